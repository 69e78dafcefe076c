// A learner's own rows of the working, checked one by one: the division
// of the whole part by the base, and the multiplication of the part after
// the point. Each row is judged against the learner's own row before it,
// so that one slip is marked once and the rows after it are judged on the
// numbers the learner had.
import { digitValue, ratio, sameValue, written } from "./answer.js";
import { valueDivision } from "../host/records.js";
import { say } from "../words/say.js";

// A whole number in base 10 as a row holds it, or null.
function wholeOf(cell) {
  const text = String(cell ?? "").trim();
  return /^\d+$/.test(text) ? BigInt(text) : null;
}

// A part after the point in base 10: "0.6875", "0,5", "8/13", "0"; or null.
function partOf(cell) {
  const text = String(cell ?? "").trim();
  let match = /^(\d+)\s*\/\s*(\d+)$/.exec(text);
  if (match) return BigInt(match[2]) === 0n ? null : { ...ratio(match[1], match[2]), over: true };
  match = /^(\d*)(?:[.,](\d*))?$/.exec(text);
  if (!match || text === "" || text === "." || text === ",") return null;
  const after = match[2] ?? "";
  return ratio(BigInt(`${match[1] || "0"}${after}`), 10n ** BigInt(after.length));
}

// A part as the learner wrote theirs: over the same bottom number for a
// fraction ("16/13", "3/13"), else in decimals.
function partText(value, like) {
  if (!like.over) return written(value, 10);
  if (value.n === 0n) return "0";
  const k = like.d % value.d === 0n ? like.d / value.d : 1n;
  return `${value.n * k}/${value.d * k}`;
}

function divisionRow(row, expected, first, base) {
  const [divide, answer, remainder] = [row.divide, row.answer, row.remainder].map(wholeOf);
  if (divide === null || answer === null || remainder === null)
    return { ok: false, text: say("rowUnreadable") };
  if (divide !== expected)
    return {
      ok: false,
      text: first
        ? say("divideFirst", { value: expected })
        : say("dividePrevious", { previous: expected }),
    };
  const b = BigInt(base);
  const right = { divide, base, answer: divide / b, remainder: divide % b };
  if (remainder >= b) return { ok: false, text: say("remainderTooBig", right) };
  if (answer * b + remainder !== divide) return { ok: false, text: say("divideWrong", right) };
  return { ok: true, text: say("rowRight") };
}

function multiplicationRow(row, expected, first, base) {
  const multiply = partOf(row.multiply);
  const goOn = partOf(row.goOn);
  const digit = digitValue(String(row.digit ?? "").trim() || "?");
  if (multiply === null || goOn === null || digit === -1)
    return { ok: false, text: say("rowUnreadable") };
  if (!sameValue(multiply, expected))
    return {
      ok: false,
      text: first
        ? say("multiplyFirst", { value: partText(expected, multiply) })
        : say("multiplyPrevious", { previous: partText(expected, multiply) }),
    };
  const product = ratio(multiply.n * BigInt(base), multiply.d);
  const whole = product.n / product.d;
  const rest = ratio(product.n - whole * product.d, product.d);
  if (BigInt(digit) !== whole || !sameValue(goOn, rest))
    return {
      ok: false,
      text: say("multiplyWrong", {
        multiply: partText(multiply, multiply),
        base,
        product: partText(product, multiply),
        digit: String(whole.toString(base)).toUpperCase(),
        goOn: partText(rest, multiply),
      }),
    };
  return { ok: true, text: say("rowRight") };
}

// The rows of e (expectedOf), in order: division rows first, then the
// multiplication rows. Returns { rows: [{ ok, text }], firstWrong, finished }.
export function checkRows(e, steps) {
  const { w, base } = e;
  const whole = BigInt(valueDivision(w).value);
  let dividend = whole;
  let part = w.fraction ? ratio(w.fraction.numerator, w.fraction.denominator) : ratio(0n);
  let divisions = 0;
  let multiplications = 0;
  let lastAnswer = null;
  let lastGoOn = null;
  const multiplied = [];
  const rows = steps.map((row) => {
    if ("divide" in row) {
      const checked = divisionRow(row, dividend, divisions++ === 0, base);
      const answer = wholeOf(row.answer);
      if (answer !== null) dividend = lastAnswer = answer;
      return checked;
    }
    const checked = multiplicationRow(row, part, multiplications++ === 0, base);
    multiplied.push(part);
    const goOn = partOf(row.goOn);
    if (goOn !== null) part = lastGoOn = goOn;
    return checked;
  });
  const firstWrong = rows.findIndex((row) => !row.ok);
  const finished =
    firstWrong === -1 &&
    (lastAnswer === 0n || (divisions === 0 && whole < BigInt(base))) &&
    (!w.fraction ||
      lastGoOn?.n === 0n ||
      multiplications >= e.places ||
      // A part met before: from there the same digits come again.
      (lastGoOn !== null && multiplied.some((m) => sameValue(m, lastGoOn))));
  return { rows, firstWrong, finished };
}
