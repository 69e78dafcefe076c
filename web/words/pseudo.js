// Two made-up languages for tests, from the English table: en-XA, each
// letter accented and every text a third longer, in brackets, which shows
// any word not taken from a table and any box too tight for a longer
// language; and ar-XB, each word written right to left, which shows any
// number or command line that a right-to-left page would turn round.
const PLAIN = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
const ACCENTED = "áƀçðéƒĝĥíĵķĺɱñöþǫŕšţúṽŵẋýžÁƁÇÐÉƑĜĤÍĴĶĹṀÑÖÞǪŔŠŢÚṼŴẊÝŽ";
const accentedOf = new Map([...PLAIN].map((c, i) => [c, [...ACCENTED][i]]));

// Each text outside the holes of a template, changed by change.
const outsideHoles = (template, change) =>
  template
    .split(/(\{\w+\})/)
    .map((piece, i) => (i % 2 ? piece : change(piece)))
    .join("");

// A template of notation alone, such as "{part} × {base} = {product}", has
// no words to lengthen, and stays as it is. The padding is words too, so
// that it wraps as a language's longer words do.
function accentedLonger(template) {
  if (!/[A-Za-z]/.test(outsideHoles(template, (piece) => piece).replace(/\{\w+\}/g, "")))
    return template;
  const text = outsideHoles(template, (piece) =>
    piece.replace(/[A-Za-z]/g, (c) => accentedOf.get(c)),
  );
  const longer = Math.ceil(template.replace(/\{\w+\}/g, "").length / 3);
  return `[${text}${" ~".repeat(Math.ceil(longer / 2))}]`;
}

// Every run of letters in a right-to-left override, as a right-to-left
// script reads.
const rightToLeft = (template) =>
  `\u200f${outsideHoles(template, (piece) => piece.replace(/[A-Za-z]+/g, (w) => `\u202e${w}\u202c`))}`;

// The table made from english by change, form by form.
function tableBy(english, change) {
  const table = {};
  for (const [key, template] of Object.entries(english))
    table[key] =
      typeof template === "string"
        ? change(template)
        : Object.fromEntries(Object.entries(template).map(([form, t]) => [form, change(t)]));
  return table;
}

export const accentedTable = (english) => tableBy(english, accentedLonger);
export const rightToLeftTable = (english) => tableBy(english, rightToLeft);
