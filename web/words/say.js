// Sentences from the table of words (en.js): a template's holes filled in,
// and its plural form chosen by Intl.PluralRules where it has forms.
import { ENGLISH } from "./en.js";

const pluralRules = new Intl.PluralRules("en");

// The sentence key with its holes filled in; holes.count picks the plural form.
export function say(key, holes = {}) {
  let template = ENGLISH[key];
  if (typeof template === "object") template = template[pluralRules.select(holes.count)];
  return template.replace(/\{(\w+)\}/g, (_, name) => String(holes[name]));
}
