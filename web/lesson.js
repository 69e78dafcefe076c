// The working of one result line as a learner is taught it: read the
// number into base 10, divide its whole part by the base and read the
// remainders from the bottom up, multiply the part after the point by the
// base and read the whole parts from the top down. Every number comes from
// the module's records (host.js, parseWorking); this file only words them.
// The result is a list of blocks that working.js shows and copies:
//   { kind: "p", text }
//   { kind: "table", caption, heads, rows: [{ cells, note, mark }], order }
//   { kind: "answer", text }
// order is the sentence under a table that says which way to read it.

const TWO_32 = 4294967296;
const SUPERSCRIPTS = { "-": "⁻", 0: "⁰", 1: "¹", 2: "²", 3: "³", 4: "⁴", 5: "⁵", 6: "⁶", 7: "⁷", 8: "⁸", 9: "⁹" };
const power = (base, exponent) =>
  base + String(exponent).replace(/[-\d]/g, (c) => SUPERSCRIPTS[c]);
const plural = (count, word) => `${count} ${word}${count === 1 ? "" : "s"}`;
const digitValue = (c) => parseInt(c, 36);
// A sentence's last word, with its full stop unless it ends in "…".
const stop = (text) => (text.endsWith("…") ? text : `${text}.`);

// n / d in decimal, cut after at most places digits: its text, with "…"
// when digits were cut, and whether it is exact. BigInt, since the terms
// of a check pass 2^53.
export function decimal(n, d, places = 9) {
  let [whole, rest, den] = [BigInt(n) / BigInt(d), BigInt(n) % BigInt(d), BigInt(d)];
  let digits = "";
  while (rest !== 0n && digits.length < places) {
    rest *= 10n;
    digits += String(rest / den);
    rest %= den;
  }
  return { text: `${whole}${digits ? `.${digits}` : ""}${rest === 0n ? "" : "…"}`, exact: rest === 0n };
}

// Whether every fraction over d ends within a few decimal digits, as
// tenths, quarters and eighths do: then a learner sees decimals.
function shortDecimals(d) {
  const count = (p) => { let k = 0; for (; d % p === 0; d /= p) ++k; return k; };
  const twos = count(2);
  const fives = count(5);
  return d === 1 && Math.max(twos, fives) <= 9;
}

// n / d as a learner writes it: a decimal when d allows, else a fraction,
// mixed when it is 1 or more.
function amount(n, d, decimals) {
  if (decimals) return decimal(n, d).text;
  if (n < d || n % d === 0) return n % d === 0 ? String(n / d) : `${n}/${d}`;
  return `${Math.floor(n / d)} ${n % d}/${d}`;
}

// Where a typed number's fields are, for saying what was typed: the
// first minus (which the command drops), then each field's own text.
function typedFields(typed) {
  const text = typed ?? "";
  const dropped = text.startsWith("-");
  const rest = dropped ? text.slice(1) : text;
  const field = /^\s*[-+]?(0[xX])?[0-9a-zA-Z]*/.exec(rest)[0];
  const after = rest.slice(field.length);
  const parts = { dropped, whole: field, point: null, second: null, denominator: null };
  if (after[0] === "." || after[0] === ",") parts.point = after.slice(1);
  else if (after[0] === "/") parts.denominator = after.slice(1);
  else if (after) {
    const slash = after.indexOf("/", 1);
    parts.second = slash < 0 ? after.slice(1) : after.slice(1, slash);
    if (slash >= 0) parts.denominator = after.slice(slash + 1);
  }
  return parts;
}
const negative = (text) => /^\s*-/.test(text ?? "");

// A typed field that the command took as 2^32 less its digits.
function wrappedSentence(text, value, base) {
  const digits = text.trim().slice(1);
  return `You typed ${text.trim()}. A minus sign inside a number is not a minus here: the command ` +
    `takes ${power(2, 32)} − ${digits}${base === 10 ? "" : ` (in base ${base})`}, which is ${value}.`;
}

function readingBlocks(w, typed) {
  const blocks = [];
  const base = w.inputBase;
  const fields = typedFields(typed);
  if (fields.dropped)
    blocks.push({ kind: "p", text: "The minus sign at the start is dropped: the command converts the number without it." });
  for (const { part, value, digits } of w.reading) {
    // A plain fraction's numerator is its first field; a mixed one's, its second.
    const typedText = { whole: fields.whole, point: fields.point, denominator: fields.denominator,
                        units: fields.second, numerator: fields.second ?? fields.whole }[part];
    if (negative(typedText)) blocks.push({ kind: "p", text: wrappedSentence(typedText, value, base) });
    if (part === "point") blocks.push(...pointReading(w, value, digits));
    else if (base !== 10 && value !== 0) blocks.push(...wholeReading(w, part, value, digits));
  }
  return blocks;
}

const NAMES = { whole: "the whole part", units: "the number added", numerator: "the top of the fraction",
                denominator: "the bottom of the fraction" };

function wholeReading(w, part, value, digits) {
  const base = w.inputBase;
  const written = digits.map((d) => d.digit).join("");
  if (digits.length === 1)
    return [{ kind: "p", text: `${NAMES[part][0].toUpperCase()}${NAMES[part].slice(1)} is ${written} in ` +
      `base ${base}, which is ${value} in base 10.` }];
  return [{
    kind: "table",
    caption: `Read ${NAMES[part]}, ${written}, from base ${base} into base 10: each digit times its place value.`,
    heads: ["Digit", "Place value", "Worth"],
    rows: [...digits.map((d) => ({
      cells: [d.value > 9 ? `${d.digit} = ${d.value}` : d.digit, `${power(base, d.power)} = ${base ** d.power}`,
              `${d.value} × ${base ** d.power} = ${d.term}`],
    })), { cells: ["Add", "", String(value)] }],
    order: `So ${written} in base ${base} is ${value} in base 10.`,
  }];
}

// The digits after the point: each digit over its place, then the sum.
function pointReading(w, value, digits) {
  const base = w.inputBase;
  const over = w.carry ? w.carry.denominator : base ** digits.length;
  const places = Math.round(Math.log(over) / Math.log(base));
  if (value >= over) {
    return [{ kind: "p", text: `The ${plural(places, "character")} after the point make ` +
      `${power(base, places)} = ${over} the bottom of the fraction, so that part is ${value}/${over}.` }];
  }
  if (base === 10) return [];  // read as typed
  const shown = digits.slice(digits.length - places);
  const written = shown.map((d) => d.digit).join("");
  const worth = decimal(value, over, 12);
  return [{
    kind: "table",
    caption: `Read the digits after the point, .${written}, from base ${base} into base 10: each digit ` +
      "over its place value.",
    heads: ["Digit", "Place value", "Worth"],
    rows: [...shown.map((d, i) => ({
      cells: [d.value > 9 ? `${d.digit} = ${d.value}` : d.digit, `${power(base, -(i + 1))} = 1/${base ** (i + 1)}`,
              `${d.value}/${base ** (i + 1)}`],
    })), { cells: ["Add", "", `${value}/${over}`] }],
    order: `So .${written} in base ${base} is ${value}/${over}${worth.exact ? ` = ${worth.text}` : ""} in base 10.`,
  }];
}

const DIVIDED = { whole: "the whole part", numerator: "the top of the fraction",
                  denominator: "the bottom of the fraction", value: "the whole part" };

// Each division into the output base: of the fraction's parts as read, or,
// with ofValue, of the whole part of the value.
function divisionBlocks(w, ofValue) {
  const base = w.outputBase;
  const blocks = [];
  const whole = w.divisions.find((d) => d.part === "whole");
  for (const { part, value, rows, digits } of w.divisions.filter((d) => (d.part === "value") === ofValue)) {
    const name = DIVIDED[part];
    if (part === "value" && (whole?.value === value || value === 0 && w.divisions.length > 1)) continue;
    if (value === 0) {
      blocks.push({ kind: "p", text: "The whole part is 0, so it is 0 in every base." });
    } else if (base === 10) {
      continue;  // the reading gave it in base 10 already
    } else if (value < base) {
      blocks.push({ kind: "p", text: `${name[0].toUpperCase()}${name.slice(1)}, ${value}, is less than ` +
        `${base}, so it is one digit in base ${base}: ${digits}${/[A-Z]/.test(digits) ? `, the digit for ${value}` : ""}.` });
    } else {
      blocks.push({
        kind: "table",
        caption: `Change ${name}, ${value}, into base ${base}: divide by ${base} again and again.`,
        heads: ["Divide", "Answer", "Remainder", "Digit"],
        rows: rows.map((r, i) => ({
          cells: [`${r.dividend} ÷ ${base}`, String(r.quotient), String(r.remainder),
                  `${r.digit} (${power(base, i)})`],
        })),
        order: `↑ Read the remainders from the bottom up: ${value} is ${digits} in base ${base}.`,
      });
      if (/[A-Z]/.test(digits))
        blocks.push({ kind: "p", text: `In base ${base}, the digits after 9 are letters: A is 10, B is 11, and so on.` });
    }
  }
  return blocks;
}

function carryBlocks(w, typed) {
  const { carry } = w;
  if (!carry) return [];
  const { numerator, denominator, units, rest, whole, sum } = carry;
  const wraps = whole + units !== sum;
  const total = wraps
    ? `${whole} + ${units} = ${whole + units}. That is too big: the command keeps whole numbers below ` +
      `${power(2, 32)} = ${TWO_32}, so it takes off ${TWO_32} and goes on with ${sum}.`
    : `${whole} + ${units} = ${sum}.`;
  if (denominator === 1) {
    const added = typedFields(typed).second;
    return [{ kind: "p", text: `The number is a sum${added ? ` (${typed.trim()})` : ""}: ${total}` }];
  }
  const fraction = `${numerator}/${denominator}`;
  const left = rest ? `, and ${amount(rest, denominator, shortDecimals(denominator))} is left after the point` : "";
  const split = rest === 0 ? `${numerator} ÷ ${denominator} = ${units}, so ${fraction} = ${units}.`
    : `${numerator} ÷ ${denominator} = ${units} remainder ${rest}, so ${fraction} = ${units} ${rest}/${denominator}.`;
  const wholePart = whole || wraps ? `The whole part is ${total.slice(0, -1)}${left}.` : `The whole part is ${units}${left}.`;
  return [{ kind: "p", text: `${fraction} is ${rest === 0 && units === 1 ? "exactly" : "more than"} 1: ${split} ${wholePart}` }];
}

// The halving rule: while the top of the fraction is at or past the
// largest 32-bit number over the base, both terms are halved, any half
// dropped; when that makes them equal, the top loses 1.
function halvingBlocks(w) {
  if (!w.fraction?.halved) return [];
  const { halved, numerator, denominator } = w.fraction;
  const limit = Math.floor((TWO_32 - 1) / w.outputBase);
  const top = Math.floor(halved.numerator / 2 ** halved.times);
  const bottom = Math.floor(halved.denominator / 2 ** halved.times);
  const blocks = [{ kind: "p", text: `The command has a rule for big fractions. While the top is ` +
    `${limit} or more (4294967295 ÷ ${w.outputBase}, rounded down), it halves the top and the bottom and ` +
    `drops any half. Here it halved ${plural(halved.times, "time")}: ${halved.numerator}/` +
    `${halved.denominator} became ${top}/${bottom}.` }];
  if (top === bottom)
    blocks.push({ kind: "p", text: `Now the top and the bottom are the same, so it takes 1 off the top: ` +
      `${numerator}/${denominator}.` });
  blocks.push({ kind: "p", text: `The digits come from ${numerator}/${denominator}, so they can be a ` +
    "little off from the exact ones." });
  return blocks;
}

// The part after the point into the output base by repeated multiplication.
function multiplicationBlocks(w) {
  const { fraction, outputBase: base, places } = w;
  if (!fraction) return [];
  const { numerator, denominator: d, rows, cut, ends, repeats } = fraction;
  const decimals = shortDecimals(d);
  const again = repeats ? repeats.from + repeats.length : 0;
  const row = (r, i, note) => ({
    cells: [String(i + 1), `${amount(r.remainder, d, decimals)} × ${base} = ` +
            `${decimals ? "" : `${r.product}/${d} = `}${amount(r.product, d, decimals)}`,
            `${r.digit} (${power(base, -(i + 1))})`, r.next ? amount(r.next, d, decimals) : "0, stop"],
    note, mark: i + 1 === repeats?.from || i + 1 === again,
  });
  const shown = rows.map((r, i) => row(r, i,
    i + 1 === repeats?.from && again <= rows.length ? "The repeat starts here."
      : i + 1 === again ? `We are back to ${amount(r.remainder, d, decimals)}, as in step ${repeats.from}: ` +
        "from here the same digits come again." : ""));
  if (cut) shown.push(row(cut, rows.length, `The answer stops at ${plural(places, "digit")} after the point, ` +
    "so this digit is left out. The answer is not rounded up."));
  const digits = rows.map((r) => r.digit).join("");
  return [{
    kind: "table",
    caption: `After the point: change ${amount(numerator, d, decimals)} into base ${base}. Multiply by ${base} ` +
      "again and again. The whole part of each answer is the next digit.",
    heads: ["Step", "Multiply", "Digit", "Go on with"],
    rows: shown,
    order: `↓ Read the digits from the top down: .${digits}${ends !== null && ends <= places
      ? ". The part left is 0, so the digits end here." : "."}`,
  }];
}

// The answer, with its repeat in brackets when the whole repeat is shown.
function answerBlocks(w, typed) {
  const { fraction, value, outputBase: base, inputBase } = w;
  const from = `${typed?.trim() || "The number"} in base ${inputBase}`;
  const fractionText = w.divisions.some((d) => d.part === "numerator") && inputBase !== base
    ? w.divisions.filter((d) => d.part !== "value").map((d) => d.digits) : null;
  const asFraction = fractionText
    ? ` As a fraction it is ${fractionText.length === 3 ? `${fractionText[0]} ` : ""}` +
      `${fractionText.at(-2)}/${fractionText.at(-1)} in base ${base}.` : "";
  if (!fraction?.repeats) {
    const more = fraction?.ends > w.places
      ? ` The digits would end after ${plural(fraction.ends, "digit")}, but only ${w.places} are shown.` : "";
    return [{ kind: "answer", text: `${from} = ${value} in base ${base}.${asFraction}${more}` }];
  }
  const { from: start, length } = fraction.repeats;
  const [whole, after] = value.split(/[.,]/);
  const point = value[whole.length];
  if (start - 1 + length > after.length) {
    return [{ kind: "answer", text: `${from} = ${value}… in base ${base}.${asFraction} The digits repeat in ` +
      `a block of ${plural(length, "digit")}, from digit ${start} on. That is longer than the ` +
      `${plural(after.length, "digit")} shown.` }];
  }
  const before = after.slice(0, start - 1);
  const block = after.slice(start - 1, start - 1 + length);
  return [{ kind: "answer", text: `${from} = ${whole}${point}${before}(${block}) in base ${base}. ` +
    `The digits in brackets, ${block}, repeat forever.${asFraction}` }];
}

// The answer's digits read back into base 10, beside what was converted.
function checkBlocks(w) {
  const { value, outputBase: base, fraction } = w;
  const after = value.split(/[.,]/)[1] ?? "";
  let top = 0n;
  for (const c of after) top = top * BigInt(base) + BigInt(digitValue(c));
  const over = BigInt(base) ** BigInt(after.length);
  const backTop = BigInt(w.check.whole) * over + top;
  const checked = (back) => (base === 10 ? `Check: the answer is ${back.text}`
    : `Check: ${value} in base ${base} is ${back.text} in base 10`);
  let back = decimal(backTop, over);
  const sum = w.divisions.find((d) => d.part === "value").value;
  const wrapped = w.carry && w.carry.whole + w.carry.units !== w.carry.sum;
  if (!fraction) {
    return [{ kind: "p", text: wrapped ? `${checked(back)}. That is ${sum}, what the command went on with after the wrap.`
      : base === 10 && w.inputBase !== 10 ? `${checked(back)}, the sum of the digits' worth above.`
        : `${checked(back)}, the same as the input.` }];
  }
  if (fraction.cut === null && !fraction.halved) return [{ kind: "p", text: `${checked(back)}, the same as the input.` }];
  const exact = fraction.halved ?? fraction;
  const convertedTop = BigInt(sum) * BigInt(exact.denominator) + BigInt(exact.numerator);
  let converted = decimal(convertedTop, exact.denominator);
  // Enough decimals to see the two differ, as 31 digits in base 2 need.
  for (let places = 10; back.text === converted.text && places <= 40; ++places) {
    back = decimal(backTop, over, places);
    converted = decimal(convertedTop, exact.denominator, places);
  }
  // The halved fraction can be a little more than the input, as
  // 100000000/2147483647 is more than 200000000/4294967295.
  const more = backTop * BigInt(exact.denominator) > convertedTop * over;
  const why = fraction.halved
    ? `The digits come from the halved fraction and stop at ${plural(after.length, "digit")}, so they are a ` +
      `little ${more ? "more" : "less"}.`
    : `The ${plural(after.length, "digit")} shown are a little less, because the rest was cut off.`;
  return [{ kind: "p", text: `${checked(back)}; the input was ${stop(converted.text)} ${why}` }];
}

// The lesson of one working; typed is the number as typed, when known.
export function lessonOf(w, typed, index = 0) {
  const said = new Set();
  return [
    { kind: "p", text: `Line ${index + 1}: change ${typed?.trim() || "the number"} from base ${w.inputBase} into ` +
      `base ${w.outputBase}.` },
    ...readingBlocks(w, typed), ...divisionBlocks(w, false), ...carryBlocks(w, typed), ...divisionBlocks(w, true),
    ...halvingBlocks(w),
    ...multiplicationBlocks(w), ...answerBlocks(w, typed), ...checkBlocks(w),
  ].filter((b) => b.kind === "table" || !said.has(b.text) && said.add(b.text));
}

// The lesson as plain text: sentences as they are, tables as aligned
// columns under their caption, each note under its row.
export function lessonText(blocks) {
  return blocks.map((block) => {
    if (block.kind !== "table") return block.text;
    const lines = [block.heads, ...block.rows.map((r) => r.cells)];
    const widths = block.heads.map((_, i) => Math.max(...lines.map((cells) => [...cells[i]].length)));
    const line = (cells) => cells.map((c, i) => c + " ".repeat(widths[i] - [...c].length)).join("  ").trimEnd();
    return [block.caption, line(block.heads), ...block.rows.flatMap((r) => [line(r.cells), ...(r.note ? [`  ${r.note}`] : [])]),
      block.order].join("\n");
  }).join("\n\n");
}
