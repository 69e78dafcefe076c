// The working that the npm package gives for each result line: it must end
// with the digits of the line itself, every row must be true arithmetic,
// its endings and periods must agree with a small model in exact rational
// arithmetic, and a few cases that show each rule are held word for word.
import assert from "node:assert/strict";
import { test } from "node:test";
import { readFileSync } from "node:fs";
import { fileURLToPath, pathToFileURL } from "node:url";

import { RECORD_FIELDS, parseWorking } from "../../web/host/records.js";

import { edgeCaseVectors, generatedVectors, randomSource } from "./vectors.mjs";

const { run, working } = await import(pathToFileURL(process.env.TARVEX_MODULE));

// The value that a result line's output side writes: "FF" of "255 base 10
// = FF base 16", "10.1" of "... = 10 1/10 (10.1) base 3", "3.333333333" of
// a fraction's own line "3 1/3 = 3.333333333 (base 10)".
function valueIn(line) {
  const own = line.match(/ = (\S+) \(base \d+\)$/);
  if (own) return own[1];
  const side = line.slice(line.lastIndexOf(" = ") + 3);
  const inBrackets = side.match(/\((\S+)\) base \d+$/);
  return inBrackets ? inBrackets[1] : side.replace(/ base \d+$/, "");
}

const digitValue = (digit) => parseInt(digit, 36);

// Every row of w is true arithmetic, and its digits are value's.
function checkWorking(w, value, where) {
  const { inputBase, outputBase: base, fraction, check } = w;
  for (const { value: field, digits } of w.reading) {
    let sum = 0;
    for (const d of digits) {
      assert.equal(d.value, digitValue(d.digit), where);
      assert.ok(d.value < inputBase, where);
      assert.equal(d.term, d.value * inputBase ** d.power, where);
      sum += d.term;
    }
    assert.equal(sum, field, where);
  }
  for (const { value: dividend, rows, digits } of w.divisions) {
    let next = dividend;
    for (const row of rows) {
      assert.equal(row.dividend, next, where);
      assert.equal(row.dividend, row.quotient * base + row.remainder, where);
      assert.ok(row.remainder < base && digitValue(row.digit) === row.remainder, where);
      next = row.quotient;
    }
    assert.equal(next, 0, where);
    assert.equal(
      digits,
      [...rows]
        .reverse()
        .map((row) => row.digit)
        .join(""),
      where,
    );
  }
  const whole = w.divisions.find((d) => d.part === "value").digits;
  assert.equal(check.whole, parseInt(whole, base), where);
  if (!fraction) {
    assert.equal(value, whole, where);
    return;
  }
  let rest = fraction.numerator;
  for (const row of [...fraction.rows, ...(fraction.cut ? [fraction.cut] : [])]) {
    assert.equal(row.remainder, rest, where);
    assert.equal(row.product, row.remainder * base, where);
    assert.equal(row.product, digitValue(row.digit) * fraction.denominator + row.next, where);
    assert.ok(row.next < fraction.denominator, where);
    rest = row.next;
  }
  assert.ok(
    fraction.rows.length <= w.places &&
      (fraction.cut === null) === (fraction.ends !== null && fraction.ends <= w.places),
    where,
  );
  // The digits the working ends with are the result line's, point and all.
  assert.equal(
    value,
    whole + value[whole.length] + fraction.rows.map((row) => row.digit).join(""),
    where,
  );
  assert.ok(value[whole.length] === "." || value[whole.length] === ",", where);
  const last = fraction.rows[fraction.rows.length - 1];
  assert.deepEqual(
    [check.numerator, check.count, check.rest],
    [fraction.numerator, fraction.rows.length, last.next],
    where,
  );
}

// Workings for every result line of args, checked against run()'s lines.
function checkArgs(args) {
  const lines = run(args).stdout.split("\n").slice(0, -1);
  const workings = working(args);
  const where = JSON.stringify(args);
  const help = args.length === 0 || ["-?", "/?", "--help"].includes(args[0]);
  assert.equal(workings.length, help ? 0 : lines.length, where);
  workings.forEach((w, i) => {
    const value = valueIn(lines[i]);
    assert.equal(w.value, value, where);
    checkWorking(w, value, `${where} line ${i}`);
  });
  return workings.length;
}

// Conversions of every form in every base, with any places.
function conversions(count, seed) {
  const r = randomSource(seed);
  const field = (base) => r.below(r.next() < 0.5 ? 1000 : 2 ** 32).toString(base);
  const forms = [
    (b) => field(b),
    (b) => `${field(b)}${r.pick([".", ","])}${r.below(b ** Math.min(3, 31)).toString(b)}`,
    (b) => `${field(b)}/${(1 + r.below(r.next() < 0.5 ? 50 : 2 ** 32 - 1)).toString(b)}`,
    (b) =>
      `${field(b)} ${field(b)}/${(1 + r.below(r.next() < 0.5 ? 50 : 2 ** 32 - 1)).toString(b)}`,
    (b) => `${field(b)}+${field(b)}`,
  ];
  return Array.from({ length: count }, () => {
    const base = 2 + r.below(35);
    const args = [`*${1 + r.below(31)}`, `#${base}`, r.pick(forms)(base), r.pick(forms)(base)];
    for (let n = 1 + r.below(3); n > 0; --n) args.push(`=${2 + r.below(35)}`);
    return args;
  });
}

test("the working ends with each result line's digits, and every row is true", () => {
  let lines = 0;
  for (const args of [...edgeCaseVectors(), ...generatedVectors(500, 5), ...conversions(3000, 23)])
    lines += checkArgs(args);
  assert.ok(lines > 9000, `only ${lines} lines were worked`);
});

test("the edges: all 32 bits, a period of 32, 31 places, denominators near 2^32", () => {
  for (const args of [
    ["4294967295", "=2", "=36"],
    ["1/4294967295", "=2", "=16"],
    ["*31", "1/3", "=2-36"],
    ["*31", "4294967295.5", "=2"],
    ["4294967294/4294967295", "=2-36"],
    ["429496730/429496731", "=10", "=16"],
    ["0.999999999", "=16"],
    ["4294967295 4294967295/1", "=2"],
    ["*31", "1/4294967291", "=2", "=3"],
  ])
    checkArgs(args);
});

// The digits of n/d in base, by the definition: the remainders, run until
// one comes back, in exact integers. Bounded by d, so only for small d.
function modelEnding(n, d, base) {
  const seen = new Map();
  let rest = BigInt(n);
  const b = BigInt(base);
  const f = BigInt(d);
  for (let digit = 1; ; ++digit) {
    if (rest === 0n) return { ends: digit - 1, repeats: null };
    const from = seen.get(rest);
    if (from !== undefined) return { ends: null, repeats: { from, length: digit - from } };
    seen.set(rest, digit);
    rest = (rest * b) % f;
  }
}

test("where the digits end or repeat agrees with running them out, for generated fractions", () => {
  const r = randomSource(31);
  const denominators = [
    2, 3, 7, 10, 12, 13, 64, 81, 97, 625, 1000, 1024, 6561, 9973, 65536, 65537, 100000, 120960,
    196608, 250000,
  ];
  for (let i = 0; i < 600; ++i) {
    const base = 2 + r.below(35);
    const d = r.next() < 0.3 ? r.pick(denominators) : 2 + r.below(r.next() < 0.5 ? 300 : 300000);
    const n = 1 + r.below(d - 1);
    const w = working([`#${base}`, `${n.toString(base)}/${d.toString(base)}`, `=${base}`], 0);
    const { ends, repeats } = w.fraction;
    assert.deepEqual({ ends, repeats }, modelEnding(n, d, base), `${n}/${d} in base ${base}`);
  }
});

// A working as short lines, which a reader can check by hand.
function summary(w) {
  const { inputBase: from, outputBase: to, fraction: f, check: c } = w;
  const lines = [`${from} to ${to}, ${w.places} places: ${w.value}`];
  for (const { part, value, digits } of w.reading) {
    const terms = digits.map((d) => `${d.digit}:${d.value}*${from}^${d.power}`);
    lines.push(`read ${part} ${terms.join(" + ")} = ${value}`);
  }
  for (const { part, rows, digits } of w.divisions) {
    const steps = rows.map((row) => `${row.dividend}=${row.quotient}*${to}+${row.remainder}`);
    lines.push(`divide ${part} ${steps.join(" ")}: ${digits}`);
  }
  if (w.carry) {
    const { numerator, denominator, units, rest, whole, sum } = w.carry;
    lines.push(`carry ${numerator}=${units}*${denominator}+${rest}, ${whole}+${units}=${sum}`);
  }
  if (f) {
    if (f.halved)
      lines.push(`halved ${f.halved.numerator}/${f.halved.denominator} ${f.halved.times} times`);
    const steps = f.rows.map((row) => `${row.remainder}:${row.digit}`);
    const cut = f.cut ? `, cut ${f.cut.remainder}:${f.cut.digit}` : "";
    lines.push(`digits of ${f.numerator}/${f.denominator} ${steps.join(" ")}${cut}`);
    lines.push(
      f.ends !== null
        ? `ends after ${f.ends}`
        : `repeats from ${f.repeats.from} every ${f.repeats.length}`,
    );
  }
  const less =
    c.count === undefined
      ? ""
      : ` + ${c.numerator}/${f.denominator} less ${c.rest}/(${f.denominator}*${to}^${c.count})`;
  lines.push(`check ${c.whole}${less}`);
  return lines;
}

const GOLDEN = [
  [
    ["255", "=16"],
    ["10 to 16, 9 places: FF", "divide value 255=15*16+15 15=0*16+15: FF", "check 255"],
  ],
  [
    ["#16", "FF", "=2"],
    [
      "16 to 2, 9 places: 11111111",
      "read whole F:15*16^1 + F:15*16^0 = 255",
      "divide value 255=127*2+1 127=63*2+1 63=31*2+1 31=15*2+1 15=7*2+1 7=3*2+1 3=1*2+1 1=0*2+1: 11111111",
      "check 255",
    ],
  ],
  [
    ["3.5", "=2"],
    [
      "10 to 2, 9 places: 11.1",
      "read whole 3:3*10^0 = 3",
      "read point 5:5*10^0 = 5",
      "divide value 3=1*2+1 1=0*2+1: 11",
      "digits of 5/10 5:1",
      "ends after 1",
      "check 3 + 5/10 less 0/(10*2^1)",
    ],
  ],
  [
    ["1/3", "=3"],
    [
      "10 to 3, 9 places: 0.1",
      "read numerator 1:1*10^0 = 1",
      "read denominator 3:3*10^0 = 3",
      "divide numerator 1=0*3+1: 1",
      "divide denominator 3=1*3+0 1=0*3+1: 10",
      "divide value 0=0*3+0: 0",
      "digits of 1/3 1:1",
      "ends after 1",
      "check 0 + 1/3 less 0/(3*3^1)",
    ],
  ],
  [
    ["1/3", "=2"],
    [
      "10 to 2, 9 places: 0.010101010",
      "read numerator 1:1*10^0 = 1",
      "read denominator 3:3*10^0 = 3",
      "divide numerator 1=0*2+1: 1",
      "divide denominator 3=1*2+1 1=0*2+1: 11",
      "divide value 0=0*2+0: 0",
      "digits of 1/3 1:0 2:1 1:0 2:1 1:0 2:1 1:0 2:1 1:0, cut 2:1",
      "repeats from 1 every 2",
      "check 0 + 1/3 less 2/(3*2^9)",
    ],
  ],
  [
    ["0.1", "=3"],
    [
      "10 to 3, 9 places: 0.002200220",
      "read whole 0:0*10^0 = 0",
      "read point 1:1*10^0 = 1",
      "divide value 0=0*3+0: 0",
      "digits of 1/10 1:0 3:0 9:2 7:2 1:0 3:0 9:2 7:2 1:0, cut 3:0",
      "repeats from 1 every 4",
      "check 0 + 1/10 less 3/(10*3^9)",
    ],
  ],
  [
    ["14 8/13", "=3"],
    [
      "10 to 3, 9 places: 112.121121121",
      "read whole 1:1*10^1 + 4:4*10^0 = 14",
      "read numerator 8:8*10^0 = 8",
      "read denominator 1:1*10^1 + 3:3*10^0 = 13",
      "divide whole 14=4*3+2 4=1*3+1 1=0*3+1: 112",
      "divide numerator 8=2*3+2 2=0*3+2: 22",
      "divide denominator 13=4*3+1 4=1*3+1 1=0*3+1: 111",
      "divide value 14=4*3+2 4=1*3+1 1=0*3+1: 112",
      "digits of 8/13 8:1 11:2 7:1 8:1 11:2 7:1 8:1 11:2 7:1, cut 8:1",
      "repeats from 1 every 3",
      "check 14 + 8/13 less 8/(13*3^9)",
    ],
  ],
  [
    ["1/10", "=2"],
    [
      "10 to 2, 9 places: 0.000110011",
      "read numerator 1:1*10^0 = 1",
      "read denominator 1:1*10^1 + 0:0*10^0 = 10",
      "divide numerator 1=0*2+1: 1",
      "divide denominator 10=5*2+0 5=2*2+1 2=1*2+0 1=0*2+1: 1010",
      "divide value 0=0*2+0: 0",
      "digits of 1/10 1:0 2:0 4:0 8:1 6:1 2:0 4:0 8:1 6:1, cut 2:0",
      "repeats from 2 every 4",
      "check 0 + 1/10 less 2/(10*2^9)",
    ],
  ],
  [
    ["*31", "3.333333", "=3"],
    [
      "10 to 3, 31 places: 10.0222222222222110122120122110111",
      "read whole 3:3*10^0 = 3",
      "read point 3:3*10^5 + 3:3*10^4 + 3:3*10^3 + 3:3*10^2 + 3:3*10^1 + 3:3*10^0 = 333333",
      "divide value 3=1*3+0 1=0*3+1: 10",
      "digits of 333333/1000000 333333:0 999999:2 999997:2 999991:2 999973:2 999919:2 999757:2 999271:2 997813:2 993439:2 980317:2 940951:2 822853:2 468559:1 405677:1 217031:0 651093:1 953279:2 859837:2 579511:1 738533:2 215599:0 646797:1 940391:2 821173:2 463519:1 390557:1 171671:0 515013:1 545039:1 635117:1, cut 905351:2",
      "repeats from 1 every 50000",
      "check 3 + 333333/1000000 less 905351/(1000000*3^31)",
    ],
  ],
  [
    ["4294967295", "=2"],
    [
      "10 to 2, 9 places: 11111111111111111111111111111111",
      "divide value 4294967295=2147483647*2+1 2147483647=1073741823*2+1 1073741823=536870911*2+1 536870911=268435455*2+1 268435455=134217727*2+1 134217727=67108863*2+1 67108863=33554431*2+1 33554431=16777215*2+1 16777215=8388607*2+1 8388607=4194303*2+1 4194303=2097151*2+1 2097151=1048575*2+1 1048575=524287*2+1 524287=262143*2+1 262143=131071*2+1 131071=65535*2+1 65535=32767*2+1 32767=16383*2+1 16383=8191*2+1 8191=4095*2+1 4095=2047*2+1 2047=1023*2+1 1023=511*2+1 511=255*2+1 255=127*2+1 127=63*2+1 63=31*2+1 31=15*2+1 15=7*2+1 7=3*2+1 3=1*2+1 1=0*2+1: 11111111111111111111111111111111",
      "check 4294967295",
    ],
  ],
  [
    ["1/4294967295", "=2"],
    [
      "10 to 2, 9 places: 0.000000000",
      "read numerator 1:1*10^0 = 1",
      "read denominator 4:4*10^9 + 2:2*10^8 + 9:9*10^7 + 4:4*10^6 + 9:9*10^5 + 6:6*10^4 + 7:7*10^3 + 2:2*10^2 + 9:9*10^1 + 5:5*10^0 = 4294967295",
      "divide numerator 1=0*2+1: 1",
      "divide denominator 4294967295=2147483647*2+1 2147483647=1073741823*2+1 1073741823=536870911*2+1 536870911=268435455*2+1 268435455=134217727*2+1 134217727=67108863*2+1 67108863=33554431*2+1 33554431=16777215*2+1 16777215=8388607*2+1 8388607=4194303*2+1 4194303=2097151*2+1 2097151=1048575*2+1 1048575=524287*2+1 524287=262143*2+1 262143=131071*2+1 131071=65535*2+1 65535=32767*2+1 32767=16383*2+1 16383=8191*2+1 8191=4095*2+1 4095=2047*2+1 2047=1023*2+1 1023=511*2+1 511=255*2+1 255=127*2+1 127=63*2+1 63=31*2+1 31=15*2+1 15=7*2+1 7=3*2+1 3=1*2+1 1=0*2+1: 11111111111111111111111111111111",
      "divide value 0=0*2+0: 0",
      "digits of 1/4294967295 1:0 2:0 4:0 8:0 16:0 32:0 64:0 128:0 256:0, cut 512:0",
      "repeats from 1 every 32",
      "check 0 + 1/4294967295 less 512/(4294967295*2^9)",
    ],
  ],
  [
    ["3 1/3", "=3"],
    [
      "10 to 3, 9 places: 10.1",
      "read whole 3:3*10^0 = 3",
      "read numerator 1:1*10^0 = 1",
      "read denominator 3:3*10^0 = 3",
      "divide whole 3=1*3+0 1=0*3+1: 10",
      "divide numerator 1=0*3+1: 1",
      "divide denominator 3=1*3+0 1=0*3+1: 10",
      "divide value 3=1*3+0 1=0*3+1: 10",
      "digits of 1/3 1:1",
      "ends after 1",
      "check 3 + 1/3 less 0/(3*3^1)",
    ],
  ],
  [
    ["7/2", "=2"],
    [
      "10 to 2, 9 places: 11.1",
      "read numerator 7:7*10^0 = 7",
      "read denominator 2:2*10^0 = 2",
      "divide numerator 7=3*2+1 3=1*2+1 1=0*2+1: 111",
      "divide denominator 2=1*2+0 1=0*2+1: 10",
      "divide value 3=1*2+1 1=0*2+1: 11",
      "carry 7=3*2+1, 0+3=3",
      "digits of 1/2 1:1",
      "ends after 1",
      "check 3 + 1/2 less 0/(2*2^1)",
    ],
  ],
  [
    ["0.999999999", "=16"],
    [
      "10 to 16, 9 places: 0.FFFFFFEED",
      "read whole 0:0*10^0 = 0",
      "read point 9:9*10^8 + 9:9*10^7 + 9:9*10^6 + 9:9*10^5 + 9:9*10^4 + 9:9*10^3 + 9:9*10^2 + 9:9*10^1 + 9:9*10^0 = 999999999",
      "divide value 0=0*16+0: 0",
      "halved 999999999/1000000000 2 times",
      "digits of 249999999/250000000 249999999:F 249999984:F 249999744:F 249995904:F 249934464:F 248951424:F 233222784:E 231564544:E 205032704:D, cut 30523264:1",
      "repeats from 3 every 390625",
      "check 0 + 249999999/250000000 less 30523264/(250000000*16^9)",
    ],
  ],
];

test("the working of cases that show each rule, word for word", () => {
  for (const [args, expected] of GOLDEN)
    assert.deepEqual(summary(working(args, 0)), expected, args.join(" "));
});

// The native working test's golden records (tests/working_golden.txt):
// "tarvex ARGS", an argument with a space in single quotes, then the
// records up to a blank line. working() gives what they say, field for field.
function goldenRecords() {
  const text = readFileSync(
    fileURLToPath(new URL("../working_golden.txt", import.meta.url)),
    "utf8",
  );
  return text
    .split("\n\n")
    .filter((block) => block.startsWith("tarvex "))
    .map((block) => {
      const [command, ...records] = block.split("\n");
      const args = [...command.slice("tarvex ".length).matchAll(/'([^']*)'|(\S+)/g)].map(
        (m) => m[1] ?? m[2],
      );
      return { args, records: `${records.filter(Boolean).join("\n")}\n` };
    });
}

test("the edges as the native working test holds them, record for record", () => {
  const cases = goldenRecords();
  assert.ok(cases.length >= 10);
  for (const { args, records } of cases)
    assert.deepEqual(working(args), parseWorking(records), args.join(" "));
});

test("working() takes what run() takes, and a line number from 0", () => {
  assert.deepEqual(working([]), []);
  assert.deepEqual(working(["-?"]), []);
  assert.equal(working(["5", "=2"], 1), null);
  assert.equal(working(["abc", "5", "=2"], 0).value, "101"); // a rejected number has no line
  assert.equal(working(["3 1/3"], 0).value, "3.333333333"); // a fraction's own line
  assert.equal(working(["5", "=10"]).length, 0); // a whole number in its own base has none
  // A group's bad base ends the command: the lines before it have their working.
  assert.deepEqual(
    working(["5", "=2", "6", "=99"]).map((w) => w.value),
    ["101"],
  );
  assert.throws(() => working("255 =16"), {
    name: "TypeError",
    message: /^tarvex: working\(\) takes an array/,
  });
  assert.throws(() => working(["5"], -1), {
    name: "TypeError",
    message: /^tarvex: working\(\) takes a line/,
  });
  assert.throws(() => working(["5"], 1.5), TypeError);
  assert.throws(() => working(["5\0"]), RangeError);
});

test("a record of a kind the parser does not know is an error, never dropped", () => {
  assert.throws(() => parseWorking("line 10 2 9 0\nvalue 5\nrounded 1\nend\n"), {
    message: 'tarvex: the working has a record of unknown kind "rounded"',
  });
  assert.equal(parseWorking("line 10 2 9 0\nvalue 5\nend\n")[0].value, "5");
  assert.equal(parseWorking("line 10 2 9 0\nvalue 5")[0].value, "5"); // no line end after the last
});

test("the records' fields have one set of names: the writer's comment, the parser's table and the objects", () => {
  // The comment in working.h: "//   kind field field..." for each kind.
  const header = readFileSync(
    fileURLToPath(new URL("../../src/working/working.h", import.meta.url)),
    "utf8",
  );
  const commented = Object.fromEntries(
    [...header.matchAll(/^\/\/ {3}([a-z]+)((?: [a-zA-Z]+| \[[a-zA-Z ]+\])*)$/gm)].map(
      ([, kind, fields]) => [kind, fields.replace(/[[\]]/g, "").split(" ").filter(Boolean)],
    ),
  );
  assert.deepEqual(commented, RECORD_FIELDS);

  // The objects of each kind carry the fields by those names.
  const objects = {
    line: [],
    read: [],
    digit: [],
    divide: [],
    row: [],
    carry: [],
    fraction: [],
    halve: [],
    times: [],
    repeats: [],
    check: [],
  };
  for (const { records } of goldenRecords()) {
    for (const w of parseWorking(records)) {
      objects.line.push(w);
      objects.read.push(...w.reading);
      objects.digit.push(...w.reading.flatMap((r) => r.digits));
      objects.divide.push(...w.divisions);
      objects.row.push(...w.divisions.flatMap((d) => d.rows));
      if (w.carry) objects.carry.push(w.carry);
      if (w.fraction) {
        objects.fraction.push(w.fraction);
        if (w.fraction.halved) objects.halve.push(w.fraction.halved);
        objects.times.push(...w.fraction.rows, ...(w.fraction.cut ? [w.fraction.cut] : []));
        if (w.fraction.repeats) objects.repeats.push(w.fraction.repeats);
      }
      if (w.check?.numerator !== undefined) objects.check.push(w.check);
    }
  }
  for (const [kind, found] of Object.entries(objects)) {
    assert.ok(found.length > 0, `the golden records have no ${kind}`);
    // A reading's digit count is its digits' length.
    const names = RECORD_FIELDS[kind].filter((name) => !(kind === "read" && name === "count"));
    for (const object of found)
      assert.deepEqual(
        names.filter((name) => !(name in object)),
        [],
        kind,
      );
  }
});
