// The working as a learner reads it (web/lesson.js): each case's text word
// for word against lessons.txt, at a reading grade a 15-year-old manages,
// free of the phrases that lost learners, and with every number it writes
// taken from the module's own records. TARVEX_UPDATE_LESSONS=1 rewrites
// lessons.txt from the cases, to be read over before it is committed.
import assert from "node:assert/strict";
import { readFileSync, writeFileSync } from "node:fs";
import { test } from "node:test";
import { fileURLToPath, pathToFileURL } from "node:url";

import { decimal, lessonOf, lessonText } from "../../web/lesson.js";
import { splitWords } from "../../web/words.js";

const { working } = await import(pathToFileURL(process.env.TARVEX_MODULE));
const GOLDEN = fileURLToPath(new URL("lessons.txt", import.meta.url));

// One row a case: the command line, and which of its result lines.
const CASES = [
  ["0.1 =2"], ["0.1 =3"], ["'14 8/13' =3"], ["#16 FF.8 =10"], ["#16 0.C =10"], ["0.625 =2"], ["255 =16"],
  ["1/7 =2"], ["7/2 =2"], ["3+5 =2"], ["0.999999999 =16"], ["200000000/4294967295 =36"],
  ["429496730/429496731 =10"], ["3.-5 =7"], ["#16 --5 =10"], ["4294967295+1 =2"], ["7/7 =2"],
  ["#16 1A.C8 =3"], ["*3 0.1 =3"], ["#2 1011.011 =16"], ["12 0.5 =2", 1], ["1/3 =3"], ["'3 -1/3' =2"],
];

function lessonOfCase([line, index = 0]) {
  const words = splitWords(line);
  const w = working(words, index);
  return { w, blocks: lessonOf(w, words[w.argument], index) };
}

const textOf = (line) => `=== tarvex ${line[0]}${line[1] ? ` (line ${line[1] + 1})` : ""}\n${lessonText(lessonOfCase(line).blocks)}\n`;

test("each case's working reads word for word as held", () => {
  const texts = CASES.map(textOf);
  if (process.env.TARVEX_UPDATE_LESSONS) writeFileSync(GOLDEN, texts.join("\n"));
  const held = readFileSync(GOLDEN, "utf8").split(/\n(?==== tarvex )/);
  assert.equal(held.length, CASES.length, "one held text per case");
  texts.forEach((text, i) => assert.equal(`${held[i].trimEnd()}\n`, text));
});

// The sentences of a lesson: its paragraphs, captions, notes and the
// sentences under its tables.
const sentencesOf = (blocks) => blocks.flatMap((b) => (b.kind === "table"
  ? [b.caption, b.order, ...b.rows.map((r) => r.note).filter(Boolean)] : [b.text]));

// Syllables by the usual rule of thumb: groups of vowels, less a silent e;
// a number is read as one word.
function syllables(word) {
  if (/\d/.test(word)) return 1;
  let w = word.toLowerCase().replace(/[^a-z]/g, "");
  if (w.length <= 3) return 1;
  w = w.replace(/(?:[^laeiouy]es|[^laeiouy]ed|[^laeiouy]e)$/, "").replace(/^y/, "");
  return Math.max(1, (w.match(/[aeiouy]{1,2}/g) ?? []).length);
}

// The Flesch-Kincaid grade of some text.
export function readingGrade(texts) {
  let sentences = 0;
  let words = 0;
  let syllableCount = 0;
  for (const sentence of texts.flatMap((t) => t.split(/(?<=[.!?])\s+/)).filter((s) => /\w/.test(s))) {
    ++sentences;
    for (const word of sentence.match(/[\w'’⁰¹²³⁴⁵⁶⁷⁸⁹⁻./]+/g) ?? []) {
      ++words;
      syllableCount += syllables(word);
    }
  }
  return 0.39 * (words / sentences) + 11.8 * (syllableCount / words) - 15.59;
}

test("every case reads at grade 9 or below, and none uses a phrase that lost learners", () => {
  const LOST = [/kept so/, /not reduced/, /Cut: not written/, /prime factor/, /less the cut/, /whole units?\b/,
                /within 32 bits/, /lowest terms/, /modulo/, /\bless \d+\/\(/, /read back/];
  for (const line of CASES) {
    const sentences = sentencesOf(lessonOfCase(line).blocks);
    const grade = readingGrade(sentences);
    assert.ok(grade <= 9, `${line[0]}: grade ${grade.toFixed(1)}`);
    for (const phrase of LOST) assert.ok(!sentences.some((s) => phrase.test(s)), `${line[0]}: ${phrase}`);
  }
});

test("the answer and the check agree with the module's own value and records", () => {
  for (const line of CASES) {
    const { w, blocks } = lessonOfCase(line);
    const answer = blocks.find((b) => b.kind === "answer").text;
    // The answer written out, brackets taken away, begins with the digits the line shows.
    const written = answer.match(/ = (\S+?)…? in base/)[1].replace(/[()]/g, "");
    assert.ok(written.startsWith(w.value) || w.value.startsWith(written), `${line[0]}: ${written} ${w.value}`);
    // The multiplication rows give the digits of the value after its point, in order.
    const table = blocks.find((b) => b.kind === "table" && b.heads[1] === "Multiply");
    if (table) {
      const digits = table.rows.map((r) => r.cells[2].split(" ")[0]).join("");
      assert.ok(digits.startsWith(w.value.split(/[.,]/)[1]), `${line[0]}: ${digits}`);
    }
  }
  assert.equal(decimal(1, 3).text, "0.333333333…");
  assert.equal(decimal(5, 8).text, "0.625");
  assert.equal(decimal(2n ** 60n + 1n, 2).text, "576460752303423488.5");
});
