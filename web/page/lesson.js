// The working of one result line as a learner is taught it: read the
// number into base 10, divide its whole part by the base and read the
// remainders from the bottom up, multiply the part after the point by the
// base and read the whole parts from the top down. Every number comes from
// the module's records (records.js, parseWorking); this file only words them.
// The result is a list of blocks that working.js shows and copies:
//   { kind: "p", text }
//   { kind: "table", table, caption, heads, rows: [{ cells, note, mark }], order }
//   { kind: "answer", text }
// table names what the table is: "reading", "division" or "products"; order
// is the sentence under a table that says which way to read it.

import { valueDivision } from "../host/records.js";

const TWO_32 = 4294967296;
const SUPERSCRIPTS = {
  "-": "⁻",
  0: "⁰",
  1: "¹",
  2: "²",
  3: "³",
  4: "⁴",
  5: "⁵",
  6: "⁶",
  7: "⁷",
  8: "⁸",
  9: "⁹",
};
const power = (base, exponent) => base + String(exponent).replace(/[-\d]/g, (c) => SUPERSCRIPTS[c]);
const plural = (count, word) => `${count} ${word}${count === 1 ? "" : "s"}`;
const digitValue = (c) => parseInt(c, 36);
// A sentence's last word, with its full stop unless it ends in "…".
const stop = (text) => (text.endsWith("…") ? text : `${text}.`);

// The decimals a value in base 10 is written with, as the command's own
// default places: a fraction whose decimals end within them is shown as
// decimals, any other is cut there.
const DECIMALS_SHOWN = 9;

// n / d in decimal, cut after at most places digits: its text, with "…"
// when digits were cut, and whether it is exact. BigInt, since the terms
// of a check pass 2^53.
export function decimal(n, d, places = DECIMALS_SHOWN) {
  let [whole, rest, den] = [BigInt(n) / BigInt(d), BigInt(n) % BigInt(d), BigInt(d)];
  let digits = "";
  while (rest !== 0n && digits.length < places) {
    rest *= 10n;
    digits += String(rest / den);
    rest %= den;
  }
  return {
    text: `${whole}${digits ? `.${digits}` : ""}${rest === 0n ? "" : "…"}`,
    exact: rest === 0n,
  };
}

// Whether every fraction over d ends within a few decimal digits, as
// tenths, quarters and eighths do: then a learner sees decimals.
function shortDecimals(d) {
  const count = (p) => {
    let k = 0;
    for (; d % p === 0; d /= p) ++k;
    return k;
  };
  const twos = count(2);
  const fives = count(5);
  return d === 1 && Math.max(twos, fives) <= DECIMALS_SHOWN;
}

// n / d as a learner writes it: a decimal when d allows, else a fraction,
// mixed when it is 1 or more.
function amount(n, d, decimals) {
  if (decimals) return decimal(n, d).text;
  if (n < d || n % d === 0) return n % d === 0 ? String(n / d) : `${n}/${d}`;
  return `${Math.floor(n / d)} ${n % d}/${d}`;
}

// A field typed with its own minus sign, which the command took as 2^32
// less its digits.
function ownMinusSentence({ part, digits }, base) {
  const typed = `-${digits.toString(base).toUpperCase()}`;
  return (
    `You typed ${typed}${part === "point" ? " after the point" : ""}. A minus sign inside a number is not ` +
    `a minus here: the command takes ${power(2, 32)} − ${typed.slice(1)}${base === 10 ? "" : ` (in base ${base})`}, ` +
    `which is ${TWO_32 - digits}.`
  );
}

function readingBlocks(w, typed) {
  const blocks = [];
  const base = w.inputBase;
  // The reader drops a minus sign that starts the number.
  if (typed?.startsWith("-"))
    blocks.push({
      kind: "p",
      text: "The minus sign at the start is dropped: the command converts the number without it.",
    });
  for (const minus of w.minus) blocks.push({ kind: "p", text: ownMinusSentence(minus, base) });
  for (const { part, value, digits } of w.reading) {
    if (part === "point") blocks.push(...pointReading(w, value, digits));
    else if (base !== 10 && value !== 0) blocks.push(...wholeReading(w, part, value, digits));
  }
  return blocks;
}

const NAMES = {
  whole: "the whole part",
  units: "the number added",
  numerator: "the top of the fraction",
  denominator: "the bottom of the fraction",
};

function wholeReading(w, part, value, digits) {
  const base = w.inputBase;
  const written = digits.map((d) => d.digit).join("");
  if (digits.length === 1)
    return [
      {
        kind: "p",
        text:
          `${NAMES[part][0].toUpperCase()}${NAMES[part].slice(1)} is ${written} in ` +
          `base ${base}, which is ${value} in base 10.`,
      },
    ];
  return [
    {
      kind: "table",
      caption: `Read ${NAMES[part]}, ${written}, from base ${base} into base 10: each digit times its place value.`,
      table: "reading",
      heads: ["Digit", "Place value", "Worth"],
      rows: [
        ...digits.map((d) => ({
          cells: [
            d.value > 9 ? `${d.digit} = ${d.value}` : d.digit,
            `${power(base, d.power)} = ${base ** d.power}`,
            `${d.value} × ${base ** d.power} = ${d.term}`,
          ],
        })),
        { cells: ["Add", "", String(value)] },
      ],
      order: `So ${written} in base ${base} is ${value} in base 10.`,
    },
  ];
}

// The digits after the point in decimals, when they are the answer's own
// (readingGivesDecimals: the command's digits, cut as its places say) or
// end within the decimals shown.
function inDecimals(w, worth) {
  if (readingGivesDecimals(w)) {
    const after = w.value.split(/[.,]/)[1] ?? "";
    return ` = 0.${after}${w.fraction?.cut ? "…" : ""}`;
  }
  return worth.exact ? ` = ${worth.text}` : "";
}

// The digits after the point: each digit over its place, then the sum.
function pointReading(w, value, digits) {
  const base = w.inputBase;
  const over = w.carry ? w.carry.denominator : base ** digits.length;
  const places = Math.round(Math.log(over) / Math.log(base));
  if (value >= over) {
    return [
      {
        kind: "p",
        text:
          `The ${plural(places, "character")} after the point make ` +
          `${power(base, places)} = ${over} the bottom of the fraction, so that part is ${value}/${over}.`,
      },
    ];
  }
  if (base === 10) return []; // read as typed
  const shown = digits.slice(digits.length - places);
  const written = shown.map((d) => d.digit).join("");
  const worth = decimal(value, over, 12);
  return [
    {
      kind: "table",
      caption:
        `Read the digits after the point, .${written}, from base ${base} into base 10: each digit ` +
        "over its place value.",
      table: "reading",
      heads: ["Digit", "Place value", "Worth"],
      rows: [
        ...shown.map((d, i) => ({
          cells: [
            d.value > 9 ? `${d.digit} = ${d.value}` : d.digit,
            `${power(base, -(i + 1))} = 1/${base ** (i + 1)}`,
            `${d.value}/${base ** (i + 1)}`,
          ],
        })),
        { cells: ["Add", "", `${value}/${over}`] },
      ],
      order: `So .${written} in base ${base} is ${value}/${over}${inDecimals(w, worth)} in base 10.`,
    },
  ];
}

const DIVIDED = {
  whole: "the whole part",
  numerator: "the top of the fraction",
  denominator: "the bottom of the fraction",
  value: "the whole part",
};

// Each division into the output base: of the fraction's parts as read, or,
// with ofValue, of the whole part of the value.
function divisionBlocks(w, ofValue) {
  const base = w.outputBase;
  const blocks = [];
  const whole = w.divisions.find((d) => d.part === "whole");
  for (const { part, value, rows, digits } of w.divisions.filter(
    (d) => (d.part === "value") === ofValue,
  )) {
    const name = DIVIDED[part];
    if (part === "value" && (whole?.value === value || (value === 0 && w.divisions.length > 1)))
      continue;
    if (value === 0) {
      blocks.push({
        kind: "p",
        text: `${name[0].toUpperCase()}${name.slice(1)} is 0, so it is 0 in every base.`,
      });
    } else if (base === 10) {
    } else if (value < base) {
      blocks.push({
        kind: "p",
        text:
          `${name[0].toUpperCase()}${name.slice(1)}, ${value}, is less than ` +
          `${base}, so it is one digit in base ${base}: ${digits}${/[A-Z]/.test(digits) ? `, the digit for ${value}` : ""}.`,
      });
    } else {
      blocks.push({
        kind: "table",
        caption: `Change ${name}, ${value}, into base ${base}: divide by ${base} again and again.`,
        table: "division",
        heads: ["Divide", "Answer", "Remainder", "Digit"],
        rows: rows.map((r, i) => ({
          cells: [
            `${r.dividend} ÷ ${base}`,
            String(r.quotient),
            String(r.remainder),
            `${r.digit} (${power(base, i)})`,
          ],
        })),
        order: `↑ Read the remainders from the bottom up: ${value} is ${digits} in base ${base}.`,
      });
      if (/[A-Z]/.test(digits))
        blocks.push({
          kind: "p",
          text: `In base ${base}, the digits after 9 are letters: A is 10, B is 11, and so on.`,
        });
    }
  }
  return blocks;
}

// Whether the number was typed as a fraction, plain or mixed, rather than
// as a sum ("3+5") or with a point: only a fraction's parts are divided
// one by one.
const isFraction = (w) => w.divisions.some((d) => d.part === "numerator");

function carryBlocks(w, typed) {
  const { carry } = w;
  if (!carry) return [];
  const { numerator, denominator, units, rest, whole, sum } = carry;
  const wraps = whole + units !== sum;
  const total = wraps
    ? `${whole} + ${units} = ${whole + units}. That is too big: the command keeps whole numbers below ` +
      `${power(2, 32)} = ${TWO_32}, so it takes off ${TWO_32} and goes on with ${sum}.`
    : `${whole} + ${units} = ${sum}.`;
  if (denominator === 1 && !isFraction(w))
    return [
      { kind: "p", text: `The number is a sum${typed ? ` (${typed.trim()})` : ""}: ${total}` },
    ];
  if (denominator === 1) {
    return [
      {
        kind: "p",
        text:
          `${numerator}/1 = ${units}, so the whole part is ` +
          `${whole || wraps ? total : `${units}.`}`,
      },
    ];
  }
  const fraction = `${numerator}/${denominator}`;
  const left = rest
    ? `, and ${amount(rest, denominator, shortDecimals(denominator))} is left after the point`
    : "";
  const split =
    rest === 0
      ? `${numerator} ÷ ${denominator} = ${units}, so ${fraction} = ${units}.`
      : `${numerator} ÷ ${denominator} = ${units} remainder ${rest}, so ${fraction} = ${units} ${rest}/${denominator}.`;
  const wholePart =
    whole || wraps
      ? `The whole part is ${total.slice(0, -1)}${left}.`
      : `The whole part is ${units}${left}.`;
  return [
    {
      kind: "p",
      text: `${fraction} is ${rest === 0 && units === 1 ? "exactly" : "more than"} 1: ${split} ${wholePart}`,
    },
  ];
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
  const blocks = [
    {
      kind: "p",
      text:
        `The command has a rule for big fractions. While the top is ` +
        `${limit} or more (4294967295 ÷ ${w.outputBase}, rounded down), it halves the top and the bottom and ` +
        `drops any half. Here it halved ${plural(halved.times, "time")}: ${halved.numerator}/` +
        `${halved.denominator} became ${top}/${bottom}.`,
    },
  ];
  if (top === bottom)
    blocks.push({
      kind: "p",
      text:
        `Now the top and the bottom are the same, so it takes 1 off the top: ` +
        `${numerator}/${denominator}.`,
    });
  blocks.push({
    kind: "p",
    text:
      `The digits come from ${numerator}/${denominator}, so they can be a ` +
      "little off from the exact ones.",
  });
  return blocks;
}

// A product over the fraction's denominator as a learner writes it: the
// fraction, then, when it is 1 or more, as a mixed number too.
function productText(product, d, decimals) {
  const written = amount(product, d, decimals);
  return decimals || written === `${product}/${d}` ? written : `${product}/${d} = ${written}`;
}

// Whether the digits after the point are the reading's own: a point
// number read from another base into base 10, whose fraction the reading
// gave in decimals already, unless the halving rule changed its digits.
const readingGivesDecimals = (w) =>
  w.outputBase === 10 &&
  w.inputBase !== 10 &&
  w.reading.some((r) => r.part === "point") &&
  w.carry === null &&
  !w.fraction?.halved;

// The part after the point into the output base by repeated multiplication.
function multiplicationBlocks(w) {
  const { fraction, outputBase: base, places } = w;
  if (!fraction || readingGivesDecimals(w)) return [];
  const { numerator, denominator: d, rows, cut, ends, repeats } = fraction;
  const decimals = shortDecimals(d);
  const again = repeats ? repeats.from + repeats.length : 0;
  const row = (r, i, note) => ({
    cells: [
      String(i + 1),
      `${amount(r.remainder, d, decimals)} × ${base} = ${productText(r.product, d, decimals)}`,
      `${r.digit} (${power(base, -(i + 1))})`,
      r.next ? amount(r.next, d, decimals) : "0, stop",
    ],
    note,
    mark: i + 1 === repeats?.from || i + 1 === again,
  });
  const shown = rows.map((r, i) =>
    row(
      r,
      i,
      i + 1 === repeats?.from
        ? `The repeat starts with the digit ${r.digit} of step ${i + 1}.`
        : i + 1 === again
          ? `We are back to ${amount(r.remainder, d, decimals)}, as in step ${repeats.from}: ` +
            "from here the same digits come again."
          : "",
    ),
  );
  if (cut)
    shown.push(
      row(
        cut,
        rows.length,
        `The answer stops at ${plural(places, "digit")} after the point, ` +
          "so this digit is left out. The answer is not rounded up.",
      ),
    );
  const digits = rows.map((r) => r.digit).join("");
  return [
    {
      kind: "table",
      caption:
        `After the point: ${decimals && isFraction(w) ? `${numerator}/${d} = ${amount(numerator, d, true)}. Change that` : `change ${amount(numerator, d, decimals)}`} ` +
        `into base ${base}. Multiply by ${base} again and again. The whole part of each answer is the next digit.`,
      table: "products",
      heads: ["Step", "Multiply", "Digit", "Go on with"],
      rows: shown,
      order: `↓ Read the digits from the top down: .${digits}${
        ends !== null && ends <= places ? ". The part left is 0, so the digits end here." : "."
      }`,
    },
  ];
}

// The answer, with its repeat in brackets when the whole repeat is shown.
function answerBlocks(w, typed) {
  const { fraction, value, outputBase: base, inputBase } = w;
  const from = `${typed?.trim() || "The number"} in base ${inputBase}`;
  const fractionText =
    w.divisions.some((d) => d.part === "numerator") && inputBase !== base
      ? w.divisions.filter((d) => d.part !== "value").map((d) => d.digits)
      : null;
  const asFraction = fractionText
    ? ` As a fraction it is ${fractionText.length === 3 ? `${fractionText[0]} ` : ""}` +
      `${fractionText.at(-2)}/${fractionText.at(-1)} in base ${base}.`
    : "";
  if (!fraction?.repeats) {
    const more =
      fraction?.ends > w.places
        ? ` The digits would end after ${plural(fraction.ends, "digit")}, but only ${w.places} are shown.` +
          morePlaces(fraction.ends)
        : "";
    return [{ kind: "answer", text: `${from} = ${value} in base ${base}.${asFraction}${more}` }];
  }
  const { from: start, length } = fraction.repeats;
  const [whole, after] = value.split(/[.,]/);
  const point = value[whole.length];
  const needed = start - 1 + length;
  if (length > REPEAT_WRITTEN_AT_MOST) {
    // Longer than any places setting shows, too.
    return [
      {
        kind: "answer",
        text:
          `${from} = ${value}… in base ${base}.${asFraction} The digits repeat in ` +
          `a block of ${plural(length, "digit")}, from digit ${start} on. That block is longer ` +
          `than the ${plural(after.length, "digit")} shown.`,
      },
    ];
  }
  // The whole repeat, with digits past those shown worked out as the rows are.
  const digits = needed > after.length ? fractionDigits(fraction, base, needed) : after;
  const before = digits.slice(0, start - 1);
  const block = digits.slice(start - 1, needed);
  const cutShort =
    needed > after.length
      ? ` The ${plural(after.length, "digit")} shown stop before the block ends.${morePlaces(needed)}`
      : "";
  return [
    {
      kind: "answer",
      text:
        `${from} = ${whole}${point}${before}(${block}) in base ${base}. ` +
        `The digits in brackets, ${block}, repeat forever.${asFraction}${cutShort}`,
    },
  ];
}

// The longest repeating block the answer writes out whole, in brackets.
const REPEAT_WRITTEN_AT_MOST = 60;

// The first count digits after the point of the fraction the rows start
// from, by the rows' own arithmetic: each remainder times the base gives a
// digit and the next remainder. Below 2^32 times 36, every number is exact.
function fractionDigits({ numerator, denominator }, base, count) {
  let digits = "";
  for (let rest = numerator, i = 0; i < count; ++i) {
    const product = rest * base;
    digits += DIGIT_CHARS[Math.floor(product / denominator)];
    rest = product % denominator;
  }
  return digits;
}
const DIGIT_CHARS = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// How to see count digits after the point, or as many as the command shows.
const MOST_PLACES = 31;
const morePlaces = (count) =>
  count <= MOST_PLACES
    ? ` To see ${count === 1 ? "it" : `all ${count}`}, start the command line with *${count}.`
    : ` To see ${MOST_PLACES} of them, the most there can be, start the command line with *${MOST_PLACES}.`;

// What the check compares, in exact fractions: the answer's digits read
// back, and the number the command converted, which is the number as
// typed unless a wrap past 2^32 or a field's own minus changed it. Under
// the halving rule, the fraction before the halving is what was converted.
function checkFacts(w) {
  const { value, outputBase: base, fraction } = w;
  const after = value.split(/[.,]/)[1] ?? "";
  let top = 0n;
  for (const c of after) top = top * BigInt(base) + BigInt(digitValue(c));
  const over = BigInt(base) ** BigInt(after.length);
  const answer = { n: BigInt(w.check.whole) * over + top, d: over };
  const sum = BigInt(valueDivision(w).value);
  const exact = fraction ? (fraction.halved ?? fraction) : { numerator: 0, denominator: 1 };
  const den = BigInt(exact.denominator);
  const converted = { n: sum * den + BigInt(exact.numerator), d: den };
  const carryWraps = w.carry !== null && w.carry.whole + w.carry.units !== w.carry.sum;
  const order = answer.n * converted.d - converted.n * answer.d;
  return {
    answer,
    converted,
    digits: after.length,
    carryWraps,
    changed: carryWraps || w.minus.length > 0,
    compared: order < 0n ? "less" : order > 0n ? "more" : "same",
  };
}

// The most decimals a check writes out; past them, it says where the two
// numbers first differ.
const CHECK_DECIMALS = 40;

// The decimal places at which a and b (exact fractions) first differ: 0
// when their whole parts do, null when they are equal.
function firstDifference(a, b) {
  let [ra, rb] = [a.n % a.d, b.n % b.d];
  if (a.n / a.d !== b.n / b.d) return 0;
  for (let place = 1; ; ++place) {
    if (ra * b.d === rb * a.d) return null;
    ra *= 10n;
    rb *= 10n;
    if (ra / a.d !== rb / b.d) return place;
    ra %= a.d;
    rb %= b.d;
  }
}

const ORDINAL_ENDINGS = { one: "st", two: "nd", few: "rd", other: "th" };
const ordinalRules = new Intl.PluralRules("en", { type: "ordinal" });
const ordinal = (n) => `${n}${ORDINAL_ENDINGS[ordinalRules.select(n)]}`;

// The answer's digits read back into base 10, beside what was converted.
function checkBlocks(w, typed) {
  const { value, outputBase: base, inputBase } = w;
  const facts = checkFacts(w);
  const differ = firstDifference(facts.answer, facts.converted);
  // Enough decimals for the two to differ where they do, up to the most.
  const places = Math.min(Math.max(DECIMALS_SHOWN, differ ?? 0), CHECK_DECIMALS);
  const back = decimal(facts.answer.n, facts.answer.d, places);
  const converted = decimal(facts.converted.n, facts.converted.d, places);
  const checked =
    base === 10
      ? `Check: the answer is ${back.text}`
      : `Check: ${value} in base ${base} is ${back.text} in base 10`;
  // What the answer is checked against: the number as typed, or the one
  // the command went on with when it changed the number.
  const against = facts.changed ? "what the command went on with" : "the input";
  if (facts.compared === "same") {
    if (facts.carryWraps)
      return [
        {
          kind: "p",
          text: `${checked}. That is ${converted.text}, what the command went on with after the wrap.`,
        },
      ];
    if (facts.changed)
      return [{ kind: "p", text: `${checked}, the number the command took, as above.` }];
    if (inputBase === 10) return [{ kind: "p", text: `${checked}, the same as the input.` }];
    const typedIn = typed?.trim()
      ? `${typed.trim()} in base ${inputBase}`
      : `the input in base ${inputBase}`;
    return [
      {
        kind: "p",
        text:
          base === 10
            ? `${checked}, the value of ${typedIn}.`
            : `${checked}, and so is ${typedIn}.`,
      },
    ];
  }
  const was = facts.changed
    ? `the command went on with ${stop(converted.text)}`
    : `the input was ${stop(converted.text)}`;
  const apart =
    differ > CHECK_DECIMALS ? ` They first differ at the ${ordinal(differ)} decimal.` : "";
  const why = w.fraction?.halved
    ? `The digits come from the halved fraction and stop at ${plural(facts.digits, "digit")}, so they are a ` +
      `little ${facts.compared} than ${against}.`
    : `The ${plural(facts.digits, "digit")} shown are a little less, because the rest was cut off.`;
  return [{ kind: "p", text: `${checked}; ${was}${apart} ${why}` }];
}

// The lesson of one working; typed is the number as typed, when known.
export function lessonOf(w, typed, index = 0) {
  const said = new Set();
  return [
    {
      kind: "p",
      text:
        `Line ${index + 1}: change ${typed?.trim() || "the number"} from base ${w.inputBase} into ` +
        `base ${w.outputBase}.`,
    },
    ...readingBlocks(w, typed),
    ...divisionBlocks(w, false),
    ...carryBlocks(w, typed),
    ...divisionBlocks(w, true),
    ...halvingBlocks(w),
    ...multiplicationBlocks(w),
    ...answerBlocks(w, typed),
    ...checkBlocks(w, typed),
  ].filter((b) => b.kind === "table" || (!said.has(b.text) && said.add(b.text)));
}

// The lesson as plain text: sentences as they are, tables as aligned
// columns under their caption, each note under its row.
export function lessonText(blocks) {
  return blocks
    .map((block) => {
      if (block.kind !== "table") return block.text;
      const lines = [block.heads, ...block.rows.map((r) => r.cells)];
      const widths = block.heads.map((_, i) =>
        Math.max(...lines.map((cells) => [...cells[i]].length)),
      );
      const line = (cells) =>
        cells
          .map((c, i) => c + " ".repeat(widths[i] - [...c].length))
          .join("  ")
          .trimEnd();
      return [
        block.caption,
        line(block.heads),
        ...block.rows.flatMap((r) => [line(r.cells), ...(r.note ? [`  ${r.note}`] : [])]),
        block.order,
      ].join("\n");
    })
    .join("\n\n");
}
