// A learner's answer to one conversion, graded against the command's own
// result: right in every way it may rightly be written, and when wrong,
// each known mistake that gives exactly that answer, found by redoing the
// conversion with the mistake made. The right answer and every number it
// is made from come from the module's working (records.js).
import {
  cutAfter,
  digitOf,
  digitValue,
  digitsAfterPoint,
  ratio,
  readAnswer,
  sameValue,
  sum,
  times,
  wholeValue,
  written,
  writtenValue,
} from "./answer.js";
import { valueDivision } from "../host/records.js";
import { say } from "../words/say.js";

// What the command converted into and wrote, from one line's working.
export function expectedOf(w, typed) {
  const base = w.outputBase;
  // The command's values have no sign: it reads a leading minus as nothing.
  const body = w.value;
  const whole = body.split(/[.,]/)[0];
  const after = body.slice(whole.length + 1);
  const wholePart = valueDivision(w).value;
  const { fraction } = w;
  const value = fraction
    ? sum(ratio(wholePart), ratio(fraction.numerator, fraction.denominator))
    : ratio(wholePart);
  const parts = w.divisions.filter((d) => d.part !== "value").map((d) => d.digits);
  const fractionLine = w.divisions.some((d) => d.part === "numerator");
  const shown = fraction?.repeating ?? body;
  const fractionText = fractionLine
    ? `${parts.length === 3 ? `${parts[0]} ` : ""}${parts.at(-2)}/${parts.at(-1)}`
    : "";
  const answer = fractionLine && w.inputBase !== base ? `${fractionText} (${shown})` : shown;
  return {
    w,
    typed,
    base,
    from: w.inputBase,
    places: w.places,
    whole,
    after,
    value,
    fractionLine,
    parts,
    fractionText,
    block: fraction?.repeats ? repeatBlock(w, value) : "",
    answer,
  };
}

// The repeating block's digits, worked out past those shown when need be.
function repeatBlock(w, value) {
  const { from, length } = w.fraction.repeats;
  return digitsAfterPoint(value, w.outputBase, from - 1 + length).slice(from - 1);
}

// Whether a number of the answer is value: exactly, or as its first
// digits after the point, as many as the command shows or more.
function isValue(number, value, e) {
  if (sameValue(number.value, value)) return true;
  return (
    number.form === "point" &&
    !number.block &&
    number.after.length >= e.places &&
    sameValue(cutAfter(value, e.base, number.after.length), number.value)
  );
}

const reversed = (text) => [...text].reverse().join("");

// The mistakes, each a function of the conversion e (expectedOf) that
// gives the answers the mistake makes of it, as values: [kind, sentence,
// value], the sentence naming the variant of the mistake.

// A value written in e's base: its whole digits and those after the point.
const pointIn = (e, whole, after) => writtenValue({ whole, after, block: null }, e.base);
const readingOf = (e, part) => e.w.reading.find((r) => r.part === part);

// The division's remainders read the wrong way, or the first one left out.
function divisionMistakes(e) {
  if (e.base === 10 || e.whole.length < 2) return [];
  return [
    ["remainders-top-down", "remainders-top-down", pointIn(e, reversed(e.whole), e.after)],
    ["last-digit-dropped", "last-digit-dropped", pointIn(e, e.whole.slice(0, -1), e.after)],
  ];
}

// The same of a fraction's parts: each part alone, and all of them reversed.
function fractionPartMistakes(e) {
  if (e.base === 10 || !e.fractionLine) return [];
  const { parts } = e;
  const fractionOf = (changed) => {
    if (changed.some((x) => x === "")) return null;
    const [n, d] = changed.slice(-2).map((x) => wholeValue(x, e.base));
    if (d === 0n) return null;
    return ratio((changed.length === 3 ? wholeValue(changed[0], e.base) * d : 0n) + n, d);
  };
  const out = [];
  parts.forEach((_, k) => {
    for (const [kind, change] of [
      ["remainders-top-down", reversed],
      ["last-digit-dropped", (x) => x.slice(0, -1)],
    ]) {
      const one = fractionOf(parts.map((x, i) => (i === k ? change(x) : x)));
      if (one) out.push([kind, kind, one]);
    }
  });
  const all = fractionOf(parts.map(reversed));
  if (all) out.push(["remainders-top-down", "remainders-top-down", all]);
  return out;
}

// The multiplication's digits read from the bottom up, where the working
// multiplies: not where reading the number gave its decimals already.
function multiplicationMistakes(e) {
  const multiplies = e.after.length > 1 && !(e.base === 10 && e.from !== 10);
  return multiplies
    ? [["fraction-bottom-up", "fraction-bottom-up", pointIn(e, e.whole, reversed(e.after))]]
    : [];
}

// The typed digits taken as they stand in the base asked for, or read as
// if they were in base 10.
function copyingMistakes(e) {
  const out = [];
  for (const [readBase, sentence] of [
    [e.base, "read-in-base-10"],
    [10, "read-in-base-10-as-ten"],
  ]) {
    if (readBase === e.from) continue;
    const read = readAnswer(e.typed, readBase);
    if (!read.problem && read.numbers.length === 1)
      out.push(["read-in-base-10", sentence, read.numbers[0].value]);
  }
  return out;
}

// The reading's place values started at the base, or given from the left.
function readingMistakes(e) {
  if (e.from === 10) return [];
  const out = [["place-values-from-one", "place-values-from-one", times(e.value, e.from)]];
  const digits =
    readingOf(e, "whole")
      ?.digits.map((d) => d.digit)
      .join("") ?? "";
  if (digits.length > 1) {
    const after = ratio(e.value.n % e.value.d, e.value.d);
    const value = sum(ratio(wholeValue(reversed(digits), e.from)), after);
    out.push(["powers-left-to-right", "powers-left-to-right", value]);
  }
  return out;
}

// The typed digits after the point changed as a whole number.
function asWholeMistakes(e) {
  const typed = readingOf(e, "point");
  if (!(typed?.value > 0) || e.after === "") return [];
  const digits = BigInt(typed.value).toString(e.base).toUpperCase();
  const value = sum(ratio(e.value.n / e.value.d), pointIn(e, "0", digits));
  return [["fraction-as-whole", "fraction-as-whole", value]];
}

// Each letter digit one off, where the number is read and where the
// answer is written.
function letterMistakes(e) {
  const out = [];
  for (const shift of [1, -1]) {
    const read = e.from > 10 ? readShifted(e.w, shift) : null;
    if (read) out.push(["letter-value", "letter-value-reading", read]);
    if (e.base <= 10 || !/[A-Z]/.test(e.whole + e.after)) continue;
    const shifted = (text) =>
      [...text]
        .map((c) => (digitValue(c) < 10 ? c : (digitOf(digitValue(c) + shift) ?? "?")))
        .join("");
    const [whole, after] = [shifted(e.whole), shifted(e.after)];
    if ([...whole, ...after].every((c) => digitValue(c) >= 0 && digitValue(c) < e.base))
      out.push(["letter-value", "letter-value-writing", pointIn(e, whole, after)]);
  }
  return out;
}

// The last digit rounded up where the command cuts: only where the first
// digit cut would round it up, at half the base or more.
function roundingMistakes(e) {
  const cut = e.w.fraction?.cut;
  if (!cut || digitValue(cut.digit) * 2 < e.base) return [];
  const last = ratio(1n, BigInt(e.base) ** BigInt(e.places));
  return [["rounded", "rounded", sum(cutAfter(e.value, e.base, e.places), last)]];
}

const MISTAKES = [
  divisionMistakes,
  fractionPartMistakes,
  multiplicationMistakes,
  copyingMistakes,
  readingMistakes,
  asWholeMistakes,
  letterMistakes,
  roundingMistakes,
];
const mistakenValues = (e) => MISTAKES.flatMap((mistakes) => mistakes(e));

// The typed number's value with each letter digit worth shift more.
function readShifted(w, shift) {
  const base = BigInt(w.inputBase);
  let value = ratio(0n);
  let any = false;
  for (const part of w.reading) {
    if (part.part !== "whole" && part.part !== "point") return null;
    let n = 0n;
    for (const { value: v, power } of part.digits) {
      const worth = v >= 10 ? v + shift : v;
      if (v >= 10) any = true;
      n += BigInt(worth) * base ** BigInt(power);
    }
    value = sum(value, ratio(n, part.part === "point" ? base ** BigInt(part.digits.length) : 1n));
  }
  return any ? value : null;
}

// Whether number, a wrong answer, has the right digits but its repeat in
// the wrong place or round the wrong block.
function isRepeatWrong(number, e) {
  if (number.form !== "point" || !number.block) return false;
  const digits = (number.after + number.block).toUpperCase();
  return (
    wholeValue(number.whole, e.base) === e.value.n / e.value.d &&
    digitsAfterPoint(e.value, e.base, digits.length) === digits
  );
}

function mistakesIn(numbers, e) {
  const holes = {
    number: e.typed,
    from: e.from,
    to: e.base,
    expected: e.answer,
    count: e.places,
  };
  const found = new Map();
  const wrong = numbers.filter((number) => !isValue(number, e.value, e));
  for (const number of wrong) {
    if (isRepeatWrong(number, e))
      found.set(
        "repeat-block",
        say(e.w.fraction?.repeats ? "repeat-block" : "repeat-block-ends", holes),
      );
    for (const [kind, sentence, value] of mistakenValues(e)) {
      if (found.has(kind)) continue;
      if (isValue(number, value, e)) found.set(kind, say(sentence, holes));
    }
  }
  return [...found].map(([kind, text]) => ({ kind, text }));
}

// What was taken from a right answer, in sentences.
function acceptedOf(text, numbers, e) {
  const sentences = [];
  const cut = numbers.find((n) => n.form === "point" && !n.block && !sameValue(n.value, e.value));
  const repeat = numbers.find((n) => n.block);
  if (cut)
    sentences.push(
      say(e.block ? "rightCut" : "rightCutEnds", {
        count: cut.after.length,
        block: e.block,
        expected: e.answer,
      }),
    );
  else if (repeat) sentences.push(say("rightRepeat", { block: repeat.block.toUpperCase() }));
  else sentences.push(say("right", { expected: e.answer }));
  const zeros = numbers.some(
    (n) =>
      (n.whole.length > 1 && n.whole[0] === "0") ||
      (n.form === "point" &&
        !n.block &&
        n.after.endsWith("0") &&
        n.after.length > e.after.length) ||
      (n.form === "fraction" && /^0./.test(n.numerator + n.denominator)),
  );
  if (zeros) sentences.push(say("rightZeros"));
  if (/[a-z]/.test(text)) sentences.push(say("rightCase"));
  if (numbers.some((n) => n.point === "," && !e.answer.includes(",")))
    sentences.push(say("rightComma"));
  const fraction = numbers.find((n) => n.form === "fraction");
  if (fraction) {
    const writtenFraction =
      `${fraction.whole ? `${fraction.whole} ` : ""}${fraction.numerator}/${fraction.denominator}`.toUpperCase();
    if (e.fractionText && writtenFraction.replace(/^0+(?=\d)/, "") !== e.fractionText)
      sentences.push(say("rightFraction", { written: writtenFraction, expected: e.fractionText }));
  }
  return sentences.join(" ");
}

// Two different values in decimals, with as many digits as it takes for
// their texts to differ, and at least as many as the command shows.
const DECIMALS_SHOWN = 9;
const DECIMALS_COMPARED = 200;
function apart(a, b) {
  let digits = DECIMALS_SHOWN;
  if (a.n / a.d === b.n / b.d) {
    const [x, y] = [a, b].map((v) => digitsAfterPoint(v, 10, DECIMALS_COMPARED));
    let k = 0;
    while (k < DECIMALS_COMPARED && x[k] === y[k]) ++k;
    digits = Math.max(digits, k + 1);
  }
  return [written(a, 10, digits), written(b, 10, digits)];
}

// The answer's worth in base 10, shown back beside the number's.
function worthOf(text, numbers, negative, e) {
  if (negative && numbers.every((n) => isValue(n, e.value, e)))
    return say("worthSign", { expected: e.answer });
  const number = numbers.find((n) => !isValue(n, e.value, e)) ?? numbers[0];
  const [answerTen, numberTen] = apart(number.value, e.value);
  return e.base === 10
    ? say("worthTen", { answer: text, number: e.typed, from: e.from, expected: numberTen })
    : say("worth", {
        answer: text,
        base: e.base,
        answerTen: negative ? `-${answerTen}` : answerTen,
        numberTen,
      });
}

// The learner's answer text to the conversion e (expectedOf).
export function checkAnswer(e, answer) {
  const text = String(answer).trim();
  const read = readAnswer(text, e.base);
  if (read.problem) {
    const last = digitOf(e.base - 1);
    const key =
      read.problem !== "notADigit"
        ? read.problem
        : e.base === 2
          ? "notADigitTwo"
          : e.base <= 10
            ? "notADigitUpToTen"
            : "notADigitLetters";
    return {
      correct: null,
      expected: e.answer,
      accepted: "",
      mistakes: [],
      worth: "",
      problem: say(key, { ...read, base: e.base, last }),
    };
  }
  const { numbers, sign } = read;
  // A minus makes any answer but 0 wrong: the command's values are never below 0.
  const negative = sign < 0n && numbers.some((n) => n.value.n !== 0n);
  const correct = !negative && numbers.every((n) => isValue(n, e.value, e));
  return {
    correct,
    expected: e.answer,
    accepted: correct ? acceptedOf(text, numbers, e) : "",
    mistakes: correct || negative ? [] : mistakesIn(numbers, e),
    worth: correct ? "" : worthOf(text, numbers, negative, e),
    problem: "",
  };
}
