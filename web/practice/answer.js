// A learner's answer read as a number of one base, exactly: its parts as
// written and their values as fractions of BigInts. Reading is apart from
// grading: an answer that is not a number of the base gets a problem, the
// name of a sentence in words.js, never a wrong.

// An exact value: n / d, d > 0, not reduced.
export const ratio = (n, d = 1n) => ({ n: BigInt(n), d: BigInt(d) });
export const sameValue = (a, b) => a.n * b.d === b.n * a.d;
export const sum = (a, b) => ratio(a.n * b.d + b.n * a.d, a.d * b.d);
export const times = (a, k) => ratio(a.n * BigInt(k), a.d);

const DIGITS = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
export const digitValue = (c) => DIGITS.indexOf(c.toUpperCase());
export const digitOf = (value) => DIGITS[value];

// digits (a string of digits of base) as a whole number.
export function wholeValue(digits, base) {
  const b = BigInt(base);
  let n = 0n;
  for (const c of digits) n = n * b + BigInt(digitValue(c));
  return n;
}

// The value of a written point number: whole "." after, and, when block
// is not null, block repeating forever after them.
export function writtenValue({ whole, after, block }, base) {
  const b = BigInt(base);
  const scale = b ** BigInt(after.length);
  const plain = ratio(wholeValue(whole + after, base), scale);
  if (!block) return plain;
  // 0.(B) in base b is B / (b^len - 1), here shifted past the digits before it.
  return sum(plain, ratio(wholeValue(block, base), scale * (b ** BigInt(block.length) - 1n)));
}

// The first count digits after the point of value (not negative) in base.
export function digitsAfterPoint(value, base, count) {
  const b = BigInt(base);
  let rest = value.n % value.d;
  let digits = "";
  for (let i = 0; i < count; ++i) {
    rest *= b;
    digits += DIGITS[Number(rest / value.d)];
    rest %= value.d;
  }
  return digits;
}

// value cut after count digits in base, as the command cuts: never rounded.
export function cutAfter(value, base, count) {
  const scale = BigInt(base) ** BigInt(count);
  return ratio((value.n * scale) / value.d, scale);
}

// value (not negative) in base as a learner writes it: its digits after
// the point with the repeat in brackets, or cut with "…" when the block is
// longer than longest digits.
export function written(value, base, longest = 60) {
  const b = BigInt(base);
  const whole = (value.n / value.d).toString(base).toUpperCase();
  let rest = value.n % value.d;
  const seen = new Map();
  let digits = "";
  while (rest !== 0n && !seen.has(rest) && digits.length < longest) {
    seen.set(rest, digits.length);
    rest *= b;
    digits += DIGITS[Number(rest / value.d)];
    rest %= value.d;
  }
  if (rest === 0n) return digits ? `${whole}.${digits}` : whole;
  if (!seen.has(rest)) return `${whole}.${digits}…`;
  const from = seen.get(rest);
  return `${whole}.${digits.slice(0, from)}(${digits.slice(from)})`;
}

// One number of an answer: a whole number, a point number (with its repeat
// in brackets, or "…" or "..." for digits left out), a plain fraction or a
// mixed number. Its value is null for a fraction whose bottom is 0.
//   { form: "point", whole, after, block, point, cut, value }
//   { form: "fraction", whole, numerator, denominator, value }
function readNumber(text, base) {
  const slash = text.indexOf("/");
  if (slash !== -1) return readFraction(text, slash, base);
  let at = 0;
  let whole = "";
  let after = null;
  let block = null;
  let point = "";
  for (; at < text.length; ++at) {
    const c = text[at];
    if (c === "." || c === ",") {
      if (text.startsWith("..", at) && at === text.length - 3) break;
      if (after !== null) return { problem: "twoPoints" };
      after = "";
      point = c;
    } else if (c === "(") {
      if (after === null) return { problem: "bracketBeforePoint" };
      const close = text.indexOf(")", at);
      if (close === -1) return { problem: "unclosedBracket" };
      block = text.slice(at + 1, close);
      const bad = badDigit(block, base);
      if (bad) return bad;
      if (block === "") return { problem: "emptyBracket" };
      at = close + 1;
      break;
    } else if (c === ")") {
      return { problem: "unopenedBracket" };
    } else if (c === "…") {
      break;
    } else {
      const bad = badDigit(c, base);
      if (bad) return bad;
      if (after === null) whole += c;
      else after += c;
    }
  }
  const tail = text.slice(at);
  const cut = tail === "…" || tail === "...";
  if (!cut && tail !== "") return badCharacter(tail, base);
  if (whole === "" && !after) return { problem: "noDigits" };
  const parts = { whole: whole || "0", after: after ?? "", block };
  return { form: "point", ...parts, point, cut, value: writtenValue(parts, base) };
}

function readFraction(text, slash, base) {
  const top = text.slice(0, slash).trim().split(/\s+/);
  const bottom = text.slice(slash + 1).trim();
  if (top.length > 2 || top[0] === "") return badCharacter(text, base);
  const whole = top.length === 2 ? top[0] : "";
  const numerator = top.at(-1);
  for (const part of [whole, numerator, bottom]) {
    const bad = badDigit(part, base);
    if (bad) return bad;
  }
  if (bottom === "") return { problem: "noBottom" };
  const d = wholeValue(bottom, base);
  if (d === 0n) return { problem: "zeroBottom" };
  const n = wholeValue(numerator, base);
  const value = ratio(wholeValue(whole, base) * d + n, d);
  return { form: "fraction", whole, numerator, denominator: bottom, value };
}

// The first character of text that is not a digit of base, as a problem.
function badDigit(text, base) {
  for (const c of text) {
    const value = digitValue(c);
    if (value === -1) return badCharacter(c, base);
    if (value >= base) return { problem: "notADigit", digit: c };
  }
  return null;
}

function badCharacter(text, base) {
  const c = [...text].find((x) => digitValue(x) === -1 || digitValue(x) >= base) ?? text[0];
  if (/\s/.test(c)) return { problem: "space" };
  return digitValue(c) === -1
    ? { problem: "notPartOfNumber", character: c }
    : { problem: "notADigit", digit: c };
}

// A whole answer: one number, or a fraction line, the fraction and then
// its value in brackets or after "=" ("1/11 (0.(01))", "1/11 = 0.(01)").
// Returns { numbers, sign } or { problem, ... }.
export function readAnswer(text, base) {
  let body = String(text).trim();
  if (body === "") return { problem: "empty" };
  const sign = body[0] === "-" || body[0] === "−" ? -1n : 1n;
  if (sign < 0n) body = body.slice(1).trim();
  const slash = body.indexOf("/");
  let valueText = "";
  if (slash !== -1) {
    const rest = body.slice(slash + 1);
    const end = rest.search(/[(=]/);
    if (end !== -1) {
      valueText = rest.slice(end).trim();
      body = body.slice(0, slash + 1 + end).trim();
      valueText =
        valueText[0] === "="
          ? valueText.slice(1).trim()
          : valueText.endsWith(")")
            ? valueText.slice(1, -1).trim()
            : null;
      if (valueText === null) return { problem: "unclosedBracket" };
    }
  }
  const numbers = [readNumber(body, base)];
  if (valueText) numbers.push(readNumber(valueText, base));
  const problem = numbers.find((number) => number.problem);
  if (problem) return problem;
  return { numbers, sign };
}
