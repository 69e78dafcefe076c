// Sentences from a table of words (en.js, and the page's other languages):
// a template's holes filled in, and its plural form chosen by
// Intl.PluralRules where it has forms. English until the page chooses
// another table.
import { ENGLISH } from "./en.js";

// The rules of the language, made when first used, so that a bundle that
// never says anything leaves the table out.
const words = {
  table: ENGLISH,
  locale: "en",
  plurals: null,
  // Counts as the language groups their digits, in ASCII digits always.
  counts: null,
  // In a right-to-left language each hole is isolated left to right, so
  // that a number, a sum or a command line keeps its order inside the text.
  isolate: false,
};

// Words from table from now on, for the language locale, written right to
// left when rtl is true. A key the table lacks is said in English.
export function useWords(table, locale, rtl = false) {
  words.table = table;
  words.locale = locale;
  words.plurals = words.counts = null;
  words.isolate = rtl;
}

// The template of key: its text, or its forms by plural category.
export const templateOf = (key) => words.table[key] ?? ENGLISH[key];

// The sentence key with its holes filled in; holes.count picks the plural form.
export function say(key, holes = {}) {
  let template = templateOf(key);
  if (typeof template === "object") template = template[pluralOf(holes.count)] ?? template.other;
  const filled = template.replace(/\{(\w+)\}/g, (_, name) =>
    words.isolate ? `\u2066${holes[name]}\u2069` : String(holes[name]),
  );
  // A number cut with "…" ends the sentence by itself.
  return filled.replace(/…(\u2069?)[.।]/g, "…$1");
}

// A count of lines or the like, as the language writes it: "1,250".
export function sayCount(count) {
  words.counts ??= new Intl.NumberFormat(words.locale, { numberingSystem: "latn" });
  return words.counts.format(count);
}

function pluralOf(count) {
  words.plurals ??= new Intl.PluralRules(words.locale);
  return words.plurals.select(count);
}
