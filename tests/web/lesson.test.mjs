// The working as a learner reads it (web/page/lesson.js): each case's text word
// for word against lessons.txt, at a reading grade a 15-year-old manages,
// free of the phrases that lost learners, and with every number it writes
// taken from the module's own records. TARVEX_UPDATE_LESSONS=1 rewrites
// lessons.txt from the cases, to be read over before it is committed.
import assert from "node:assert/strict";
import { readFileSync, writeFileSync } from "node:fs";
import { test } from "node:test";
import { fileURLToPath, pathToFileURL } from "node:url";

import { decimal, lessonOf, lessonText } from "../../web/page/lesson.js";
import { splitWords } from "../../web/host/words.js";
import { randomSource } from "./vectors.mjs";

const { working } = await import(pathToFileURL(process.env.TARVEX_MODULE));
const GOLDEN = fileURLToPath(new URL("lessons.txt", import.meta.url));

// One row a case: the command line, and which of its result lines.
const CASES = [
  ["0.1 =2"],
  ["0.1 =3"],
  ["'14 8/13' =3"],
  ["#16 FF.8 =10"],
  ["#16 0.C =10"],
  ["0.625 =2"],
  ["255 =16"],
  ["1/7 =2"],
  ["7/2 =2"],
  ["3+5 =2"],
  ["0.999999999 =16"],
  ["200000000/4294967295 =36"],
  ["429496730/429496731 =10"],
  ["3.-5 =7"],
  ["#16 --5 =10"],
  ["4294967295+1 =2"],
  ["7/7 =2"],
  ["#16 1A.C8 =3"],
  ["*3 0.1 =3"],
  ["#2 1011.011 =16"],
  ["12 0.5 =2", 1],
  ["1/3 =3"],
  ["'3 -1/3' =2"],
];

function lessonOfCase([line, index = 0]) {
  const words = splitWords(line);
  const w = working(words, index);
  return { w, blocks: lessonOf(w, words[w.argument], index) };
}

const textOf = (line) =>
  `=== tarvex ${line[0]}${line[1] ? ` (line ${line[1] + 1})` : ""}\n${lessonText(lessonOfCase(line).blocks)}\n`;

test("each case's working reads word for word as held", () => {
  const texts = CASES.map(textOf);
  if (process.env.TARVEX_UPDATE_LESSONS) writeFileSync(GOLDEN, texts.join("\n"));
  const held = readFileSync(GOLDEN, "utf8").split(/\n(?==== tarvex )/);
  assert.equal(held.length, CASES.length, "one held text per case");
  texts.forEach((text, i) => {
    assert.equal(`${held[i].trimEnd()}\n`, text);
  });
});

// The sentences of a lesson: its paragraphs, captions, notes and the
// sentences under its tables.
const sentencesOf = (blocks) =>
  blocks.flatMap((b) =>
    b.kind === "table"
      ? [b.caption, b.order, ...b.rows.map((r) => r.note).filter(Boolean)]
      : [b.text],
  );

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
  for (const sentence of texts
    .flatMap((t) => t.split(/(?<=[.!?])\s+/))
    .filter((s) => /\w/.test(s))) {
    ++sentences;
    for (const word of sentence.match(/[\w'’⁰¹²³⁴⁵⁶⁷⁸⁹⁻./]+/g) ?? []) {
      ++words;
      syllableCount += syllables(word);
    }
  }
  return 0.39 * (words / sentences) + 11.8 * (syllableCount / words) - 15.59;
}

test("every case reads at grade 9 or below, and none uses a phrase that lost learners", () => {
  const LOST = [
    /kept so/,
    /not reduced/,
    /Cut: not written/,
    /prime factor/,
    /less the cut/,
    /whole units?\b/,
    /within 32 bits/,
    /lowest terms/,
    /modulo/,
    /\bless \d+\/\(/,
    /read back/,
  ];
  for (const line of CASES) {
    const sentences = sentencesOf(lessonOfCase(line).blocks);
    const grade = readingGrade(sentences);
    assert.ok(grade <= 9, `${line[0]}: grade ${grade.toFixed(1)}`);
    for (const phrase of LOST)
      assert.ok(!sentences.some((s) => phrase.test(s)), `${line[0]}: ${phrase}`);
  }
});

test("the answer and the check agree with the module's own value and records", () => {
  for (const line of CASES) {
    const { w, blocks } = lessonOfCase(line);
    const answer = blocks.find((b) => b.kind === "answer").text;
    // The answer written out, brackets taken away, begins with the digits the line shows.
    const written = answer.match(/ = (\S+?)…? in base/)[1].replace(/[()]/g, "");
    assert.ok(
      written.startsWith(w.value) || w.value.startsWith(written),
      `${line[0]}: ${written} ${w.value}`,
    );
    // The multiplication rows give the digits of the value after its point, in order.
    const table = blocks.find((b) => b.table === "products");
    if (table) {
      const digits = table.rows.map((r) => r.cells[2].split(" ")[0]).join("");
      assert.ok(digits.startsWith(w.value.split(/[.,]/)[1]), `${line[0]}: ${digits}`);
    }
  }
  assert.equal(decimal(1, 3).text, "0.333333333…");
  assert.equal(decimal(5, 8).text, "0.625");
  assert.equal(decimal(2n ** 60n + 1n, 2).text, "576460752303423488.5");
});

// Inputs where a rule of the command changes the number, or an edge where
// a sentence once said what did not hold: each row a command line and
// sentences its lesson must hold word for word.
const TRUE_SENTENCES = [
  [
    "*31 1/4294198425 =30",
    "Check: 0.00000052NINEOQFIOHPR8A49PBSH89R in base 30 is " +
      "0.0000000002328723316971548654042459623881… in base 10; the input was 0.0000000002328723316971548654042459623881… " +
      "They first differ at decimal place 46. The 31 digits shown are a little less, because the rest was cut off.",
  ],
  [
    "4294965804+0/1",
    "The top of the fraction is 0, so it is 0 in every base.",
    "Check: the answer is 4294965804, the same as the input.",
  ],
  [
    "#32 2+0/3 =30",
    "The top of the fraction is 0, so it is 0 in every base.",
    "Check: 2 in base 30 is 2 in base 10, and so is 2+0/3 in base 32.",
  ],
  [
    "*31 #17 '347 4/1' =18",
    "4/1 = 4, so the whole part is 942 + 4 = 946.",
    "Check: 2GA in base 18 is 946 in base 10, and so is 347 4/1 in base 17.",
  ],
  ["4/1 =2", "4/1 = 4, so the whole part is 4."],
  [
    "'4294967295 4/3' =2",
    "Check: 0.010101010 in base 2 is 0.33203125 in base 10; the command went on with " +
      "0.333333333… The 9 digits shown are a little less, because the rest was cut off.",
  ],
  [
    "'4294967295 5/4' =2",
    "Check: 0.01 in base 2 is 0.25 in base 10. That is 0.25, what the command went on with after the wrap.",
  ],
  [
    "--5 =16",
    "You typed -5. A minus sign inside a number is not a minus here: the command takes 2³² − 5, which is 4294967291.",
    "Check: FFFFFFFB in base 16 is 4294967291 in base 10, the number the command took, as above.",
  ],
  [
    "#2 1/1010100000",
    "1/1010100000 in base 2 = 0.00148(809523) in base 10. The digits in brackets, 809523, " +
      "repeat forever. As a fraction it is 1/672 in base 10. The 9 digits shown stop before the block ends. " +
      "To see all 11, start the command line with *11.",
    "Check: the answer is 0.001488095; the input was 0.0014880952… The 9 digits shown are a little less, because the rest was cut off.",
  ],
  ["429496730/858993460 =10", "Check: the answer is 0.5, the same as the input."],
  ["#16 FF =10", "Check: the answer is 255, the value of FF in base 16."],
  [
    "#16 0/5 =10",
    "The top of the fraction is 0, so it is 0 in every base.",
    "Check: the answer is 0, the value of 0/5 in base 16.",
  ],
];

test("where a rule of the command changes the number, each sentence says what the command did", () => {
  for (const [line, ...expected] of TRUE_SENTENCES) {
    const sentences = sentencesOf(lessonOfCase([line]).blocks).flatMap((s) => s.split("\n"));
    for (const sentence of expected)
      assert.ok(
        sentences.some((s) => s.includes(sentence)),
        `${line}:\n${sentence}\nnot in:\n${sentences.join("\n")}`,
      );
  }
});

test("the whole repeat, the reading as the working into base 10, and each fraction row once", () => {
  const holds = (line, sentence) => {
    const { blocks } = lessonOfCase([line]);
    const texts = sentencesOf(blocks).flatMap((s) => s.split("\n"));
    const cells = blocks
      .filter((b) => b.kind === "table")
      .flatMap((b) => b.rows.flatMap((r) => r.cells));
    assert.ok(
      [...texts, ...cells].some((t) => t.includes(sentence)),
      `${line}: ${sentence}`,
    );
    return blocks;
  };
  holds(
    "1/11 =2",
    "1/11 in base 10 = 0.(0001011101) in base 2. The digits in brackets, 0001011101, repeat forever.",
  );
  holds(
    "1/11 =2",
    "The 9 digits shown stop before the block ends. To see all 10, start the command line with *10.",
  );
  holds("1/11 =2", "The repeat starts with the digit 0 of step 1.");
  holds("0.7 =8", "0.7 in base 10 = 0.5(4631) in base 8.");
  holds("0.7 =8", "The repeat starts with the digit 4 of step 2.");
  // Past 60 digits the block is told, not written.
  holds("1/97 =10", "The digits repeat in a block of 96 digits, from digit 1 on.");
  for (const [line, reading, check] of [
    [
      "#8 0.4 =10",
      "So .4 in base 8 is 4/8 = 0.5 in base 10.",
      "Check: the answer is 0.5, the value of 0.4 in base 8.",
    ],
    [
      "#2 0.0101 =10",
      "So .0101 in base 2 is 5/16 = 0.3125 in base 10.",
      "the value of 0.0101 in base 2.",
    ],
    [
      "#12 B.6 =10",
      "So .6 in base 12 is 6/12 = 0.5 in base 10.",
      "Check: the answer is 11.5, the value of B.6 in base 12.",
    ],
    [
      "#5 0.2 =10",
      "So .2 in base 5 is 2/5 = 0.4 in base 10.",
      "Check: the answer is 0.4, the value of 0.2 in base 5.",
    ],
    [
      "#3 0.1 =10",
      "So .1 in base 3 is 1/3 = 0.333333333… in base 10.",
      "0.1 in base 3 = 0.(3) in base 10.",
    ],
  ]) {
    holds(line, reading);
    const blocks = holds(line, check);
    assert.ok(!blocks.some((b) => b.table === "products"), `${line}: a table into base 10`);
    assert.ok(!sentencesOf(blocks).some((s) => s.includes("the same as the input")), line);
  }
  holds("'2 3/4' =2", "After the point: 3/4 = 0.75. Change that into base 2.");
  holds("1/11 =2", "1/11 × 2 = 2/11");
  const rows = lessonOfCase(["1/11 =2"]).blocks.find((b) => b.table === "products").rows;
  assert.equal(rows[0].cells[1], "1/11 × 2 = 2/11");
  assert.equal(rows[3].cells[1], "8/11 × 2 = 16/11 = 1 5/11");
});

// An exact model of what the command converts, written here from its
// rules, not from the module or the lesson: a field's own minus makes it
// 2^32 less its digits, whole units carried out of a fraction wrap past
// 2^32, a point's digits stand over the base to their characters' count.
const TWO_32N = 2n ** 32n;
const fieldValue = (text, base) => {
  const negative = text.startsWith("-");
  const digits = BigInt(parseInt(negative ? text.slice(1) : text, base));
  return negative && digits !== 0n ? TWO_32N - digits : digits;
};

// A random number of a known form, as the learner types it, with what the
// command converts (exact) and what the learner typed (exact, null when a
// field's own minus leaves nothing a learner would call its value).
function modelNumber(r) {
  const base = r.pick([2, 3, 8, 10, 10, 12, 16, 30, 36, 2 + r.below(35)]);
  const digitsOf = (value) => value.toString(base).toUpperCase();
  const fieldOf = (largest) => {
    const value = r.pick([
      0,
      1,
      base - 1,
      r.below(1000),
      r.below(largest + 1),
      largest,
      largest - r.below(5),
    ]);
    const minus = r.next() < 0.08 && value !== 0;
    return { text: `${minus ? "-" : ""}${digitsOf(Math.max(0, value))}`, minus };
  };
  const big = 4294967295;
  const form = r.pick(["whole", "point", "sum", "plain", "mixed", "mixed"]);
  const whole = fieldOf(r.next() < 0.2 ? big : 5000);
  let firstMinus = whole.minus;
  let text;
  let w;
  let n = 0n;
  let d = 1n;
  let minus = whole.minus;
  if (form === "whole") {
    text = whole.text;
    w = fieldValue(whole.text, base);
  } else if (form === "point") {
    const digits = Array.from({ length: 1 + r.below(6) }, () => digitsOf(r.below(base))).join("");
    const own = r.next() < 0.08 && /[1-9A-Z]/.test(digits);
    const after = `${own ? "-" : ""}${digits}`;
    text = `${whole.text}${r.pick([".", ","])}${after}`;
    w = fieldValue(whole.text, base);
    n = fieldValue(after, base);
    d = BigInt(base) ** BigInt(after.length);
    minus ||= own;
  } else if (form === "sum") {
    const units = fieldOf(r.next() < 0.2 ? big : 5000);
    text = `${whole.text}+${units.text}`;
    w = fieldValue(whole.text, base);
    n = fieldValue(units.text, base);
    minus ||= units.minus;
  } else {
    const top = fieldOf(r.next() < 0.3 ? big : 5000);
    const bottom = fieldOf(r.next() < 0.3 ? big : 5000);
    if (bottom.text === "0") return null;
    n = fieldValue(top.text, base);
    d = fieldValue(bottom.text, base);
    minus ||= top.minus || bottom.minus;
    if (form === "plain") {
      text = `${top.text}/${bottom.text}`;
      w = 0n;
      minus = top.minus || bottom.minus;
      firstMinus = top.minus;
    } else {
      text = `${whole.text}${r.pick([" ", "+", "-"])}${top.text}/${bottom.text}`;
      w = fieldValue(whole.text, base);
    }
  }
  // The reader drops a minus that starts the number: a first field's own
  // minus comes after it.
  if (firstMinus || r.next() < 0.05) text = `-${text}`;
  const converted = { n: ((w + n / d) % TWO_32N) * d + (n % d), d };
  const typed = minus ? null : { n: w * d + n, d };
  return { text, base, form, converted, typed, field: { whole: w, numerator: n } };
}

const order = (a, b) => Math.sign(Number(a.n * b.d - b.n * a.d));
// A number's digits after a point cut at k places: the text the lesson
// writes for it, with "…" when digits were cut.
function cutDecimal(x, k) {
  const whole = x.n / x.d;
  let rest = x.n % x.d;
  let digits = "";
  for (let i = 0; i < k && rest !== 0n; ++i) {
    rest *= 10n;
    digits += String(rest / x.d);
    rest %= x.d;
  }
  return `${whole}${digits ? `.${digits}` : ""}${rest === 0n ? "" : "…"}`;
}
function firstDecimalApart(a, b) {
  for (let k = 0; k < 200; ++k)
    if (cutDecimal(a, k).replace("…", "") !== cutDecimal(b, k).replace("…", "")) return k;
  return null;
}
const readBack = (text, base) => {
  const [whole, after = ""] = text.split(/[.,]/);
  let n = BigInt(parseInt(whole, base) || 0);
  for (const c of after) n = n * BigInt(base) + BigInt(parseInt(c, base));
  return { n, d: BigInt(base) ** BigInt(after.length) };
};

// The fraction whose digits the command writes in base: the part after
// the point of what it converts, halved while its top is at or past
// 4294967295 over the base, any half dropped, equal terms then losing 1
// off the top.
function digitSource(model, base) {
  let n = model.converted.n % model.converted.d;
  let d = model.converted.d;
  const limit = 4294967295n / BigInt(base);
  while (n >= limit) {
    n /= 2n;
    d /= 2n;
  }
  if (n === d) n -= 1n;
  return { n, d };
}

// Whether "W.P(B) in base b" is the digits of what the command converts:
// W its whole part, P then B its first digits, and B repeating: the rest
// after P comes back after B.
function repeatHolds(model, [, whole, before, block, base]) {
  const b = BigInt(base);
  const { n, d } = digitSource(model, base);
  let rest = n;
  let digits = "";
  const rests = [];
  for (let i = 0; i < before.length + block.length; ++i) {
    rests.push(rest);
    rest *= b;
    digits += (rest / d).toString(Number(b)).toUpperCase();
    rest %= d;
  }
  return (
    whole === (model.converted.n / model.converted.d).toString(Number(b)).toUpperCase() &&
    digits === before + block &&
    rest === rests[before.length]
  );
}

// Each claim of one lesson held against the model: a list of the faults.
function falseClaims(model, w, sentences) {
  const faults = [];
  const claim = (holds, what) => holds || faults.push(what);
  const answer = readBack(w.value, w.outputBase);
  const changed = model.typed === null || order(model.typed, model.converted) !== 0;
  // A number typed with a comma is worked with a comma: read as a point here.
  for (const s of sentences.map((text) => text.replace(/(\d),(\d)/g, "$1.$2"))) {
    if (s === "The whole part is 0, so it is 0 in every base.")
      claim(model.field.whole === 0n || model.converted.n / model.converted.d === 0n, s);
    if (s === "The top of the fraction is 0, so it is 0 in every base.")
      claim(model.field.numerator === 0n, s);
    if (s.startsWith("The number is a sum")) claim(model.form === "sum", s);
    const block =
      /a block of (\d+) digits?, from digit (\d+) on\. That block is longer than the (\d+)/.exec(s);
    if (block) {
      const [, length, , shown] = block.map(Number);
      claim(length > shown && shown === w.places, s);
    }
    const repeat = / = ([0-9A-Z]+)[.,]([0-9A-Z]*)\(([0-9A-Z]+)\) in base (\d+)\./.exec(s);
    if (repeat) claim(repeatHolds(model, repeat), `${s}: the repeat`);
    const check =
      /^Check: (?:the answer is|\S+ in base \d+ is) (\d+(?:\.\d+)?…?)(?: in base 10)?[;,.]? ?(.*)$/.exec(
        s,
      );
    if (!check) continue;
    const [, back, rest] = check;
    const shown = (back.split(".")[1] ?? "").replace("…", "").length;
    claim(
      back === cutDecimal(answer, Math.max(shown, 0)) || back === cutDecimal(answer, 9),
      `${s}: the answer's decimals`,
    );
    const against = /^(?:the input was|the command went on with) (\d+(?:\.\d+)?…?)/.exec(rest);
    if (against) {
      const wentOn = rest.startsWith("the command");
      claim(
        wentOn === changed,
        `${s}: says ${wentOn ? "the command went on with" : "the input was"}`,
      );
      const reference = wentOn ? model.converted : model.typed;
      if (reference === null) continue; // a field's own minus: no typed value to compare
      const places = (against[1].split(".")[1] ?? "").replace("…", "").length;
      claim(against[1] === cutDecimal(reference, places), `${s}: the compared number's decimals`);
      const apart = /They first differ at decimal place (\d+)/.exec(rest);
      if (apart)
        claim(
          Number(apart[1]) === firstDecimalApart(answer, reference) &&
            back.replace("…", "") === against[1].replace("…", ""),
          `${s}: where they differ`,
        );
      else claim(back !== against[1], `${s}: two numbers that differ written alike`);
      const compared = order(answer, reference);
      if (/a little less/.test(rest)) claim(compared < 0, `${s}: less`);
      if (/a little more/.test(rest)) claim(compared > 0, `${s}: more`);
      claim(compared !== 0, `${s}: equal numbers told apart`);
    } else {
      claim(order(answer, model.converted) === 0, `${s}: called the same`);
      if (/the same as the input|and so is|the value of/.test(rest))
        claim(!changed, `${s}: the input changed`);
      if (/went on with|the command took/.test(rest)) claim(changed, `${s}: nothing changed`);
    }
  }
  return faults;
}

test("over random numbers of every form, every claim of the lesson holds in exact arithmetic", () => {
  const r = randomSource(45);
  let lessons = 0;
  const faults = [];
  for (let i = 0; i < 3000 && faults.length < 10; ++i) {
    const model = modelNumber(r);
    if (model === null) continue;
    const to = r.next() < 0.1 ? model.base : r.pick([2, 3, 8, 10, 16, 36, 2 + r.below(35)]);
    const places = r.next() < 0.5 ? [] : [`*${1 + r.below(31)}`];
    const args = [...places, `#${model.base}`, model.text, `=${to}`];
    const w = working(args, 0);
    if (w === null) continue; // out of range, or no line of its own
    ++lessons;
    const sentences = sentencesOf(lessonOf(w, model.text, 0)).flatMap((s) => s.split("\n"));
    for (const fault of falseClaims(model, w, sentences))
      faults.push(`tarvex ${args.join(" ")}: ${fault}`);
  }
  assert.deepEqual(faults, []);
  assert.ok(lessons > 1500, `only ${lessons} lessons`);
});
