// The page's languages (web/words): each table has exactly the English
// keys, every plural form its language's rules list, and the holes of the
// English template; each language's working of a table of cases reads
// word for word as held in lessons.LANG.txt, with the very numbers of the
// English working; and each language's sentences read at a 15-year-old's
// level by the formula made for that language. TARVEX_UPDATE_LESSONS=1
// rewrites the held texts, to be read over before they are committed.
import assert from "node:assert/strict";
import { readFileSync, writeFileSync } from "node:fs";
import { test } from "node:test";
import { fileURLToPath, pathToFileURL } from "node:url";

import { splitWords } from "../../web/host/words.js";
import { LANGUAGES, browserLanguage, languageFor } from "../../web/page/language.js";
import { lessonOf, lessonText } from "../../web/page/lesson.js";
import { ENGLISH } from "../../web/words/en.js";
import { accentedTable } from "../../web/words/pseudo.js";
import { sayCount, useWords } from "../../web/words/say.js";
import { READABILITY } from "./readability.mjs";

const { working } = await import(pathToFileURL(process.env.TARVEX_MODULE));

const TABLES = {};
for (const [code] of LANGUAGES.filter(([c]) => c !== "en"))
  TABLES[code] = Object.values(await import(`../../web/words/${code}.js`))[0];

const holesOf = (template) =>
  new Set(
    [typeof template === "string" ? template : Object.values(template).join(" ")]
      .join("")
      .match(/\{\w+\}/g) ?? [],
  );

test("every language has the English keys, each plural form its rules list, and the English holes", () => {
  for (const [code, table] of Object.entries(TABLES)) {
    assert.deepEqual(Object.keys(table).sort(), Object.keys(ENGLISH).sort(), `${code}: its keys`);
    const forms = new Intl.PluralRules(code).resolvedOptions().pluralCategories.sort();
    for (const [key, english] of Object.entries(ENGLISH)) {
      const template = table[key];
      assert.equal(typeof template, typeof english, `${code} ${key}: a text or forms`);
      if (typeof template === "object")
        assert.deepEqual(Object.keys(template).sort(), forms, `${code} ${key}: its forms`);
      // A count may be said by the form itself ("un dígito"); no other hole may go.
      const want = holesOf(english);
      const have = holesOf(template);
      for (const hole of want)
        assert.ok(have.has(hole) || hole === "{count}", `${code} ${key}: ${hole} left out`);
      for (const hole of have) assert.ok(want.has(hole), `${code} ${key}: ${hole} is no hole`);
    }
  }
});

// The cases each language's working is held for: a whole number, a point
// whose digits end, one whose digits repeat, a fraction, a number into
// base 10, and one typed with a comma.
const CASES = ["45 =2", "0.625 =2", "0.1 =3", "'1 2/3' =2", "#16 1A.C =10", "0,6 =2"];

function blocksIn(code, line) {
  useWords(code === "en" ? ENGLISH : TABLES[code], code);
  try {
    const words = splitWords(line);
    const w = working(words, 0);
    return lessonOf(w, words[w.argument], 0);
  } finally {
    useWords(ENGLISH, "en");
  }
}
const lessonIn = (code, line) => lessonText(blocksIn(code, line));
// A lesson's sentences: its paragraphs, and each table's caption, notes and order.
const sentencesIn = (code, line) =>
  blocksIn(code, line).flatMap((b) =>
    b.kind === "table"
      ? [b.caption, b.order, ...b.rows.map((r) => r.note).filter(Boolean)]
      : [b.text],
  );

// The numbers a text writes, in order of size: its runs of digits, with
// their points and letters of a base, apart from the words around them.
const numbersOf = (text) =>
  (text.match(/[0-9][0-9A-Z.,/]*|[⁰¹²³⁴⁵⁶⁷⁸⁹⁻]+/g) ?? []).map((n) => n.replace(/[.,]$/, "")).sort();

test("each language's working reads as held, with the English working's numbers", () => {
  for (const code of Object.keys(TABLES)) {
    const texts = CASES.map((line) => `=== tarvex ${line}\n${lessonIn(code, line)}\n`);
    const golden = fileURLToPath(new URL(`lessons.${code}.txt`, import.meta.url));
    if (process.env.TARVEX_UPDATE_LESSONS) writeFileSync(golden, texts.join("\n"));
    const held = readFileSync(golden, "utf8").split(/\n(?==== tarvex )/);
    assert.equal(held.length, CASES.length, `${code}: one held text per case`);
    texts.forEach((text, i) => {
      assert.equal(`${held[i].trimEnd()}\n`, text, `${code}: ${CASES[i]}`);
      assert.doesNotMatch(text, /(?![0-9])\p{Nd}/u, `${code}: ${CASES[i]}: digits of 0 to 9 only`);
      assert.deepEqual(
        numbersOf(lessonIn(code, CASES[i])),
        numbersOf(lessonIn("en", CASES[i])),
        `${code}: ${CASES[i]}: the numbers`,
      );
    });
  }
});

test("counts are grouped as the language groups them, in the digits 0 to 9", () => {
  const counts = {};
  for (const code of ["en", ...Object.keys(TABLES)]) {
    useWords(code === "en" ? ENGLISH : TABLES[code], code);
    counts[code] = sayCount(1234567);
  }
  useWords(ENGLISH, "en");
  assert.equal(counts.en, "1,234,567");
  assert.equal(counts.hi, "12,34,567");
  assert.equal(counts.de, "1.234.567");
  for (const count of Object.values(counts)) assert.match(count, /^[0-9.,\s\u00a0\u202f]+$/);
});

test("a number typed with a comma keeps its comma in every number of the working", () => {
  for (const code of ["en", ...Object.keys(TABLES)]) {
    const text = lessonIn(code, "0,6 =2");
    assert.doesNotMatch(text, /\d\.\d/, code);
    assert.match(text, /0,6 × 2 = 1,2|0,6 · 2 = 1,2/, code);
  }
});

test("every sentence of each language reads at a 15-year-old's level by its own formula", () => {
  const lines = [...CASES, "255 =16", "'14 8/13' =3", "#2 1011.011 =16", "1/7 =2"];
  for (const code of ["en", ...Object.keys(TABLES)]) {
    const { formula, score, holds, goal } = READABILITY[code];
    const table = code === "en" ? ENGLISH : TABLES[code];
    const lessons = lines.flatMap((line) => sentencesIn(code, line));
    // The page's own sentences: every text of the table, holes read as a number.
    const sentences = Object.values(table)
      .flatMap((t) => (typeof t === "string" ? [t] : [t.other]))
      .map((t) => t.replace(/\{\w+\}/g, "7"));
    for (const [what, texts] of [
      ["the lessons", lessons],
      ["the table", sentences],
    ]) {
      const value = score(texts);
      assert.ok(holds(value), `${code}, ${what}: ${formula} ${value.toFixed(1)}, goal ${goal}`);
      if (process.env.TARVEX_SHOW_READABILITY)
        console.log(`${code}\t${what}\t${formula}\t${value.toFixed(1)}\t${goal}`);
    }
  }
});

test("en-XA is every English text accented, in brackets, a third longer, holes kept", () => {
  const pseudo = accentedTable(ENGLISH);
  for (const [key, english] of Object.entries(ENGLISH)) {
    const forms = typeof english === "string" ? { text: english } : english;
    for (const [form, text] of Object.entries(forms)) {
      const made = typeof english === "string" ? pseudo[key] : pseudo[key][form];
      if (!/[A-Za-z]/.test(text.replace(/\{\w+\}/g, ""))) {
        assert.equal(made, text, `${key}: notation stays as it is`);
        continue;
      }
      const words = (t) => t.replace(/\{\w+\}/g, "").length;
      assert.match(made, /^\[.*\]$/s, key);
      assert.ok(words(made) - 2 >= (words(text) * 4) / 3, `${key}: ${made}`);
      assert.doesNotMatch(made.replace(/\{\w+\}/g, ""), /[A-Za-z]/, key);
      assert.deepEqual(holesOf(made), holesOf(text), key);
    }
  }
});

test("a browser's or a link's language is found by its code, then by its first part", () => {
  const found = Object.fromEntries(
    ["es-MX", "PT", "pt-br", "de-AT", "en-XA", "ar-XB", "fr", "zh-CN", "x"].map((code) => [
      code,
      languageFor(code),
    ]),
  );
  assert.deepEqual(found, {
    "es-MX": "es",
    PT: "pt-BR",
    "pt-br": "pt-BR",
    "de-AT": "de",
    "en-XA": "en-XA",
    "ar-XB": "ar-XB",
    fr: "fr",
    "zh-CN": null,
    x: null,
  });
  // The browser's first language the page has; the made-up ones only by a link.
  // Node 21 and later have a navigator of their own, put back after.
  const languagesOf = (languages) => {
    const own = Object.getOwnPropertyDescriptor(globalThis, "navigator");
    Object.defineProperty(globalThis, "navigator", { value: { languages }, configurable: true });
    try {
      return browserLanguage();
    } finally {
      if (own) Object.defineProperty(globalThis, "navigator", own);
      else delete globalThis.navigator;
    }
  };
  assert.equal(languagesOf(["en-XA", "zh-CN", "id-ID", "fr"]), "id");
  assert.equal(languagesOf(["zh-CN", "ja"]), "en");
});
