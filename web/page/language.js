// The page's language: English, held in the script, or one of the other
// tables, which the page holds deflated (one script element of JSON, each
// language's texts in the order of the English keys) and inflates when
// one is first chosen. The language follows the browser's languages unless the
// link or the picker names one; en-XA and ar-XB, made from English for
// tests, are reached through the link only.
import { ENGLISH } from "../words/en.js";
import { accentedTable, rightToLeftTable } from "../words/pseudo.js";
import { say, useWords } from "../words/say.js";
import { inflateInline } from "./inline.js";

// The languages of the picker, each named in itself.
export const LANGUAGES = [
  ["en", "English"],
  ["es", "Español"],
  ["pt-BR", "Português (Brasil)"],
  ["fr", "Français"],
  ["de", "Deutsch"],
  ["hi", "हिन्दी"],
  ["id", "Bahasa Indonesia"],
];
const MADE_FROM_ENGLISH = { "en-XA": accentedTable, "ar-XB": rightToLeftTable };
const RIGHT_TO_LEFT = new Set(["ar-XB"]);

// The code of the page's language for a code as a browser or a link gives
// it ("es-MX", "pt", "EN"), or null when the page has no such language.
export function languageFor(code) {
  const lower = code.toLowerCase();
  const exact = [...LANGUAGES.map(([c]) => c), ...Object.keys(MADE_FROM_ENGLISH)].find(
    (c) => c.toLowerCase() === lower,
  );
  if (exact) return exact;
  const primary = lower.split("-")[0];
  return LANGUAGES.find(([c]) => c.split("-")[0] === primary)?.[0] ?? null;
}

// The first of the browser's languages that the page has, else English.
export function browserLanguage() {
  for (const code of navigator.languages ?? [navigator.language]) {
    const found = code && languageFor(code);
    if (found && !(found in MADE_FROM_ENGLISH)) return found;
  }
  return "en";
}

// The table of a language: English, one made from it, or one inflated
// from the page, its texts paired with the English keys.
let heldTables = null;
async function tableOf(code) {
  if (code === "en") return ENGLISH;
  if (code in MADE_FROM_ENGLISH) return MADE_FROM_ENGLISH[code](ENGLISH);
  heldTables ??= await inflateInline("tarvex-words").json();
  const texts = heldTables[code];
  return Object.fromEntries(Object.keys(ENGLISH).map((key, i) => [key, texts[i]]));
}

// Each element's words from the table: its text, or, where it holds
// controls (data-hole), its text around them; and its label.
function wordElements() {
  for (const node of document.querySelectorAll("[data-words]")) {
    const holes = new Map(
      [...node.querySelectorAll("[data-hole]")].map((hole) => [hole.dataset.hole, hole]),
    );
    const template = say(
      node.dataset.words,
      Object.fromEntries([...holes.keys()].map((k) => [k, `{${k}}`])),
    );
    node.replaceChildren(
      ...template
        .split(/\{(\w+)\}/)
        .map((piece, i) => (i % 2 ? holes.get(piece) : piece))
        .filter((piece) => piece !== ""),
    );
  }
  for (const node of document.querySelectorAll("[data-words-label]"))
    node.setAttribute("aria-label", say(node.dataset.wordsLabel));
  document.title = say("pageTitle");
}

// Makes code the page's language: its table in use, the page's own
// elements worded, and the document's language and direction set.
export async function useLanguage(code) {
  const rtl = RIGHT_TO_LEFT.has(code);
  useWords(await tableOf(code), code, rtl);
  document.documentElement.lang = code;
  document.documentElement.dir = rtl ? "rtl" : "ltr";
  wordElements();
}
