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
import { say } from "../words/say.js";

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
const digitValue = (c) => parseInt(c, 36);

// The decimals a value in base 10 is written with, as the command's own
// default places: a fraction whose decimals end within them is shown as
// decimals, any other is cut there.
const DECIMALS_SHOWN = 9;

// The point the working writes: the comma when the number was typed with
// one, as the command's own line writes it; set by lessonOf for the
// lesson it words.
let point = ".";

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
    text: `${whole}${digits ? `${point}${digits}` : ""}${rest === 0n ? "" : "…"}`,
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
  const key = `ownMinus${part === "point" ? "Point" : ""}${base === 10 ? "" : "Base"}`;
  const typed = digits.toString(base).toUpperCase();
  return say(key, {
    typed: `-${typed}`,
    power: power(2, 32),
    digits: typed,
    base,
    value: TWO_32 - digits,
  });
}

function readingBlocks(w, typed) {
  const blocks = [];
  const base = w.inputBase;
  // The reader drops a minus sign that starts the number.
  if (typed?.startsWith("-")) blocks.push({ kind: "p", text: say("minusDropped") });
  for (const minus of w.minus) blocks.push({ kind: "p", text: ownMinusSentence(minus, base) });
  for (const { part, value, digits } of w.reading) {
    if (part === "point") blocks.push(...pointReading(w, value, digits));
    else if (base !== 10 && value !== 0) blocks.push(...wholeReading(w, part, value, digits));
  }
  return blocks;
}

// The part a sentence is about, as its key ends: each language words
// each part in its own sentence.
const PART = {
  whole: "Whole",
  units: "Units",
  numerator: "Top",
  denominator: "Bottom",
  value: "Whole",
};

// The heads of the reading table and the sum under it.
const readingHeads = () => [say("headDigit"), say("headPlace"), say("headWorth")];

function wholeReading(w, part, value, digits) {
  const base = w.inputBase;
  const written = digits.map((d) => d.digit).join("");
  if (digits.length === 1)
    return [{ kind: "p", text: say(`readOne${PART[part]}`, { written, base, value }) }];
  return [
    {
      kind: "table",
      caption: say(`readCaption${PART[part]}`, { written, base }),
      table: "reading",
      heads: readingHeads(),
      rows: [
        ...digits.map((d) => ({
          cells: [
            d.value > 9 ? `${d.digit} = ${d.value}` : d.digit,
            `${power(base, d.power)} = ${base ** d.power}`,
            `${d.value} × ${base ** d.power} = ${d.term}`,
          ],
        })),
        { cells: [say("add"), "", String(value)] },
      ],
      order: say("readWholeOrder", { written, base, value }),
    },
  ];
}

// The digits after the point in decimals, when they are the answer's own
// (readingGivesDecimals: the command's digits, cut as its places say) or
// end within the decimals shown.
function inDecimals(w, worth) {
  if (readingGivesDecimals(w)) {
    const after = w.value.split(/[.,]/)[1] ?? "";
    return `0${point}${after}${w.fraction?.cut ? "…" : ""}`;
  }
  return worth.exact ? worth.text : null;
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
        text: say("pointTooLong", { count: places, power: power(base, places), over, value }),
      },
    ];
  }
  if (base === 10) return []; // read as typed
  const shown = digits.slice(digits.length - places);
  const written = `${point}${shown.map((d) => d.digit).join("")}`;
  const decimals = inDecimals(w, decimal(value, over, 12));
  return [
    {
      kind: "table",
      caption: say("readPointCaption", { written, base }),
      table: "reading",
      heads: readingHeads(),
      rows: [
        ...shown.map((d, i) => ({
          cells: [
            d.value > 9 ? `${d.digit} = ${d.value}` : d.digit,
            `${power(base, -(i + 1))} = 1/${base ** (i + 1)}`,
            `${d.value}/${base ** (i + 1)}`,
          ],
        })),
        { cells: [say("add"), "", `${value}/${over}`] },
      ],
      order: say(decimals === null ? "readPointOrder" : "readPointOrderDecimals", {
        written,
        base,
        fraction: `${value}/${over}`,
        decimals,
      }),
    },
  ];
}

// Each division into the output base: of the fraction's parts as read, or,
// with ofValue, of the whole part of the value.
function divisionBlocks(w, ofValue) {
  const base = w.outputBase;
  const blocks = [];
  const whole = w.divisions.find((d) => d.part === "whole");
  for (const { part, value, rows, digits } of w.divisions.filter(
    (d) => (d.part === "value") === ofValue,
  )) {
    const name = PART[part];
    if (part === "value" && (whole?.value === value || (value === 0 && w.divisions.length > 1)))
      continue;
    if (value === 0) {
      blocks.push({ kind: "p", text: say(`partZero${name}`) });
    } else if (base === 10) {
    } else if (value < base) {
      const letter = /[A-Z]/.test(digits) ? "Letter" : "";
      blocks.push({ kind: "p", text: say(`oneDigit${letter}${name}`, { value, base, digits }) });
    } else {
      blocks.push({
        kind: "table",
        caption: say(`divideCaption${name}`, { value, base }),
        table: "division",
        heads: [say("headDivide"), say("headAnswer"), say("headRemainder"), say("headDigit")],
        rows: rows.map((r, i) => ({
          cells: [
            say("divideCell", { dividend: r.dividend, base }),
            String(r.quotient),
            String(r.remainder),
            `${r.digit} (${power(base, i)})`,
          ],
        })),
        order: say("divideOrder", { value, digits, base }),
      });
      if (/[A-Z]/.test(digits)) blocks.push({ kind: "p", text: say("lettersAfterNine", { base }) });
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
  const plain = whole + units;
  const holes = { whole, units, plain, sum, power: power(2, 32), two32: TWO_32 };
  const total = say(wraps ? "sumWraps" : "sumTotal", holes);
  if (denominator === 1 && !isFraction(w))
    return [
      {
        kind: "p",
        text: say(typed ? "sumTyped" : "sumUntyped", { typed: typed?.trim(), total }),
      },
    ];
  if (denominator === 1) {
    return [
      {
        kind: "p",
        text: say(whole || wraps ? "overOneTotal" : "overOne", { numerator, units, total }),
      },
    ];
  }
  const fraction = `${numerator}/${denominator}`;
  const split = say(rest !== 0 ? "splitRest" : units === 1 ? "splitExact" : "splitWhole", {
    fraction,
    numerator,
    denominator,
    units,
    rest,
  });
  const left = rest ? amount(rest, denominator, shortDecimals(denominator)) : null;
  const wholeKey = `wholePart${wraps ? "Wraps" : whole ? "Sum" : ""}${left === null ? "" : "Left"}`;
  return [{ kind: "p", text: `${split} ${say(wholeKey, { ...holes, left })}` }];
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
  const fraction = `${numerator}/${denominator}`;
  const blocks = [
    {
      kind: "p",
      text: say("halving", {
        limit,
        base: w.outputBase,
        count: halved.times,
        before: `${halved.numerator}/${halved.denominator}`,
        after: `${top}/${bottom}`,
      }),
    },
  ];
  if (top === bottom) blocks.push({ kind: "p", text: say("halvedEqual", { fraction }) });
  blocks.push({ kind: "p", text: say("halvedDigits", { fraction }) });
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
      say("multiplyCell", {
        part: amount(r.remainder, d, decimals),
        base,
        product: productText(r.product, d, decimals),
      }),
      `${r.digit} (${power(base, -(i + 1))})`,
      r.next ? amount(r.next, d, decimals) : say("goOnStop"),
    ],
    note,
    mark: i + 1 === repeats?.from || i + 1 === again,
  });
  const shown = rows.map((r, i) =>
    row(
      r,
      i,
      i + 1 === repeats?.from
        ? say("repeatStarts", { digit: r.digit, step: i + 1 })
        : i + 1 === again
          ? say("backTo", { part: amount(r.remainder, d, decimals), step: repeats.from })
          : "",
    ),
  );
  if (cut) shown.push(row(cut, rows.length, say("cutRow", { count: places })));
  const digits = `${point}${rows.map((r) => r.digit).join("")}`;
  const asDecimals = decimals && isFraction(w);
  return [
    {
      kind: "table",
      caption: say(asDecimals ? "productsCaptionFraction" : "productsCaption", {
        fraction: `${numerator}/${d}`,
        part: amount(numerator, d, asDecimals || decimals),
        base,
      }),
      table: "products",
      heads: [say("headStep"), say("headMultiply"), say("headDigit"), say("headGoOn")],
      rows: shown,
      order: say(ends !== null && ends <= places ? "productsOrderEnds" : "productsOrder", {
        digits,
      }),
    },
  ];
}

// The answer, with its repeat in brackets when the whole repeat is shown.
// Its sentences, each whole, follow one another.
function answerBlocks(w, typed) {
  const { fraction, value, outputBase: base, inputBase } = w;
  const number = typed?.trim();
  const answer = (written) =>
    say(number ? "answerIs" : "answerIsUntyped", {
      number,
      from: inputBase,
      value: written,
      to: base,
    });
  const fractionText =
    w.divisions.some((d) => d.part === "numerator") && inputBase !== base
      ? w.divisions.filter((d) => d.part !== "value").map((d) => d.digits)
      : null;
  const asFraction = fractionText
    ? [
        say("asFraction", {
          fraction:
            `${fractionText.length === 3 ? `${fractionText[0]} ` : ""}` +
            `${fractionText.at(-2)}/${fractionText.at(-1)}`,
          base,
        }),
      ]
    : [];
  const sentences = (...texts) => [{ kind: "answer", text: texts.join(" ") }];
  if (!fraction?.repeats) {
    const more =
      fraction?.ends > w.places
        ? [say("wouldEnd", { ends: fraction.ends, count: w.places }), morePlaces(fraction.ends)]
        : [];
    return sentences(answer(value), ...asFraction, ...more);
  }
  const { from: start, length } = fraction.repeats;
  const [whole, after] = value.split(/[.,]/);
  const pointMark = value[whole.length];
  const needed = start - 1 + length;
  if (length > REPEAT_WRITTEN_AT_MOST) {
    // Longer than any places setting shows, too.
    return sentences(
      answer(`${value}…`),
      ...asFraction,
      say("repeatBlock", { count: length, start }),
      say("blockLonger", { count: after.length }),
    );
  }
  // The whole repeat, with digits past those shown worked out as the rows are.
  const digits = needed > after.length ? fractionDigits(fraction, base, needed) : after;
  const before = digits.slice(0, start - 1);
  const block = digits.slice(start - 1, needed);
  const cutShort =
    needed > after.length
      ? [say("shownStopShort", { count: after.length }), morePlaces(needed)]
      : [];
  return sentences(
    answer(`${whole}${pointMark}${before}(${block})`),
    say("repeatForever", { block }),
    ...asFraction,
    ...cutShort,
  );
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
  count <= MOST_PLACES ? say("seeMore", { count }) : say("seeMost", { most: MOST_PLACES });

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

// The answer's digits read back into base 10, beside what was converted.
// The sentence's key says what is compared: "Ten" when the answer is in
// base 10 already, and so needs no reading back.
function checkBlocks(w, typed) {
  const { value, outputBase: base, inputBase } = w;
  const facts = checkFacts(w);
  const differ = firstDifference(facts.answer, facts.converted);
  // Enough decimals for the two to differ where they do, up to the most.
  const places = Math.min(Math.max(DECIMALS_SHOWN, differ ?? 0), CHECK_DECIMALS);
  const back = decimal(facts.answer.n, facts.answer.d, places).text;
  const converted = decimal(facts.converted.n, facts.converted.d, places).text;
  const ten = base === 10 ? "Ten" : "";
  const number = typed?.trim();
  const holes = { value, base, back, converted, number, from: inputBase };
  const check = (key) => [{ kind: "p", text: say(`${key}${ten}`, holes) }];
  if (facts.compared === "same") {
    if (facts.carryWraps) return check("checkWrap");
    if (facts.changed) return check("checkTook");
    if (inputBase === 10) return check("checkSame");
    return check(`${base === 10 ? "checkValueOf" : "checkSoIs"}${number ? "" : "Untyped"}`);
  }
  const was = say(`${facts.changed ? "checkWent" : "checkInput"}${ten}`, holes);
  const apart = differ > CHECK_DECIMALS ? [say("firstDiffer", { place: differ })] : [];
  // What the answer is checked against: the number as typed, or the one
  // the command went on with when it changed the number.
  const why = w.fraction?.halved
    ? say(
        `halved${facts.compared === "less" ? "Less" : "More"}${facts.changed ? "Went" : "Input"}`,
        { count: facts.digits },
      )
    : say("cutLess", { count: facts.digits });
  return [{ kind: "p", text: [was, ...apart, why].join(" ") }];
}

// The lesson of one working; typed is the number as typed, when known.
export function lessonOf(w, typed, index = 0) {
  const said = new Set();
  point = typed?.includes(",") ? "," : ".";
  const number = typed?.trim();
  return [
    {
      kind: "p",
      text: say(number ? "lineIs" : "lineIsUntyped", {
        line: index + 1,
        number,
        from: w.inputBase,
        to: w.outputBase,
      }),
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
