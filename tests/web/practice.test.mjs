// Practice, as installed: exercise(), check() and checkSteps(). The right
// answers and every mistake are worked out here, by this file's own
// school method in BigInt, never by the package's code: for 10,000 seeded
// exercises of each level, every right way of writing the answer is right
// and names no mistake, and each mistake made on the right method is
// named with its kind, and with no kind that no mistake here gives.
import assert from "node:assert/strict";
import { test } from "node:test";
import { pathToFileURL } from "node:url";

const { exercise, check, checkSteps } = await import(pathToFileURL(process.env.TARVEX_MODULE));

const EXERCISES = Number(process.env.TARVEX_PRACTICE_EXERCISES ?? 10000);
const PLACES = 9;
const DIGITS = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
const digitWorth = (c) => DIGITS.indexOf(c.toUpperCase());
const reversed = (text) => [...text].reverse().join("");

function wholeIn(digits, base) {
  let n = 0n;
  for (const c of digits) n = n * BigInt(base) + BigInt(digitWorth(c));
  return n;
}

// The division ladder: the remainders from the first row down.
function remaindersTopDown(n, base) {
  const out = [];
  do {
    out.push(DIGITS[Number(n % BigInt(base))]);
    n /= BigInt(base);
  } while (n > 0n);
  return out.join("");
}
const wholeText = (n, base) => reversed(remaindersTopDown(n, base));

// The multiplication rows of top/bottom (proper): the digits, and the row
// each part first came at, so that a part seen again starts the repeat.
function multiplied(top, bottom, base) {
  const seen = new Map();
  let rest = top;
  let digits = "";
  while (rest !== 0n && !seen.has(rest)) {
    seen.set(rest, digits.length);
    rest *= BigInt(base);
    digits += DIGITS[Number(rest / bottom)];
    rest %= bottom;
  }
  return rest === 0n ? { digits, from: -1 } : { digits, from: seen.get(rest) }; // digits[from..] repeat
}

// A value n/d in base as a learner writes it, and as the command cuts it.
function writtenForms(n, d, base) {
  const whole = wholeText(n / d, base);
  const { digits, from } = multiplied(n % d, d, base);
  if (digits === "") return { exact: whole, cut: null, whole, digits, from };
  if (from === -1)
    return {
      exact: `${whole}.${digits}`,
      cut: digits.length > PLACES ? `${whole}.${digits.slice(0, PLACES)}` : null,
      whole,
      digits,
      from,
    };
  let shown = digits;
  while (shown.length < PLACES + 1) shown += digits.slice(from);
  return {
    exact: `${whole}.${digits.slice(0, from)}(${digits.slice(from)})`,
    cut: `${whole}.${shown.slice(0, PLACES)}`,
    next: shown[PLACES],
    whole,
    digits,
    from,
  };
}

// The exact value of an answer written with a point and brackets, or a fraction.
function answerValue(text, base) {
  const m = /^(?:(\w+) )?(\w+)\/(\w+)$/.exec(text);
  if (m) {
    const d = wholeIn(m[3], base);
    return { n: wholeIn(m[1] ?? "", base) * d + wholeIn(m[2], base), d };
  }
  const [, whole, after = "", block = ""] = /^(\w*)[.,]?(\w*)(?:\((\w+)\))?$/.exec(text);
  const b = BigInt(base);
  const scale = b ** BigInt(after.length);
  let n = wholeIn(whole + after, base);
  let d = scale;
  if (block) {
    const k = b ** BigInt(block.length) - 1n;
    n = n * k + wholeIn(block, base);
    d = scale * k;
  }
  return { n, d };
}
const same = (a, b) => a.n * b.d === b.n * a.d;

// The typed number as a value, with its digits as typed.
function typedNumber(number, from) {
  const m = /^(?:(\d+) )?(\d+)\/(\d+)$/.exec(number);
  if (m) {
    const d = BigInt(m[3]);
    return { n: BigInt(m[1] ?? 0) * d + BigInt(m[2]), d, fraction: m };
  }
  const [whole, after = ""] = number.split(".");
  const d = BigInt(from) ** BigInt(after.length);
  return { n: wholeIn(whole, from) * d + wholeIn(after, from), d, whole, after };
}

// Every right way of writing the answer to x, as this file works it out.
function rightForms(x) {
  const typed = typedNumber(x.number, x.from);
  const forms = writtenForms(typed.n, typed.d, x.to);
  const values = [forms.exact];
  if (forms.cut) values.push(forms.cut, `${forms.cut}…`, `${forms.cut}...`);
  if (forms.from === -1 && forms.digits) values.push(`${forms.exact}0`);
  const out = [];
  for (const v of values) out.push(v, v.toLowerCase(), `0${v}`, v.replace(".", ","));
  if (!typed.fraction) return { forms, answer: forms.exact, all: out };
  const [, w, n, d] = typed.fraction;
  const parts = [w, n, d].map((p) => (p === undefined ? "" : wholeText(BigInt(p), x.to)));
  const fraction = `${parts[0] ? `${parts[0]} ` : ""}${parts[1]}/${parts[2]}`;
  const answer = `${fraction} (${forms.exact})`;
  return {
    forms,
    answer,
    all: [...out, fraction, answer, `${fraction} = ${forms.cut ?? forms.exact}`],
  };
}

// The answers each mistake gives on x, made by this file's own method:
// [kind, answer], several for a kind where the mistake has variants.
function mistakenAnswers(x) {
  const { from, to } = x;
  const typed = typedNumber(x.number, from);
  const { forms } = rightForms(x);
  const out = [];
  const value = (n, d) => writtenForms(n, d, to).exact;
  const pointPart = forms.cut ?? forms.exact;
  const after = pointPart.includes(".") ? pointPart.slice(pointPart.indexOf(".") + 1) : "";
  const withAfter = (whole) => (after ? `${whole}.${after}` : whole);
  const ladder = to !== 10;
  const rows = ladder && forms.digits !== "";
  const reads = from !== 10;
  const whole = typed.n / typed.d;
  const part = { n: typed.n % typed.d, d: typed.d };

  if (ladder && whole >= BigInt(to)) {
    out.push(["remainders-top-down", withAfter(remaindersTopDown(whole, to))]);
    out.push(["last-digit-dropped", withAfter(forms.whole.slice(0, -1))]);
  }
  if (ladder && typed.fraction) {
    const [, w, n, d] = typed.fraction;
    const ladders = [w, n, d].map((p) => (p === undefined ? null : BigInt(p)));
    const written = (change) => {
      const [a, b, c] = ladders.map((p, i) => (p === null ? "" : change(p, i)));
      return `${a ? `${a} ` : ""}${b}/${c}`;
    };
    ladders.forEach((p, k) => {
      if (p === null) return;
      const right = (q) => wholeText(q, to);
      out.push([
        "remainders-top-down",
        written((q, i) => (i === k ? remaindersTopDown(q, to) : right(q))),
      ]);
      if (right(p).length > 1)
        out.push([
          "last-digit-dropped",
          written((q, i) => (i === k ? right(q).slice(0, -1) : right(q))),
        ]);
    });
    out.push(["remainders-top-down", written((q) => remaindersTopDown(q, to))]);
  }
  if (rows && after.length > 1)
    out.push(["fraction-bottom-up", `${forms.whole}.${reversed(after)}`]);
  // Copied as typed, read as digits of the base asked for.
  if (from !== to && [...x.number.replace(/[ ./]/g, "")].every((c) => digitWorth(c) < to))
    out.push(["read-in-base-10", x.number]);
  // Read as if written in base 10.
  if (reads && /^[\d.]+$/.test(x.number)) {
    const [w, a = ""] = x.number.split(".");
    const d = 10n ** BigInt(a.length);
    out.push(["read-in-base-10", value(BigInt(w) * d + BigInt(a || 0), d)]);
  }
  if (reads) {
    out.push(["place-values-from-one", value(typed.n * BigInt(from), typed.d)]);
    if (typed.whole.length > 1) {
      // The leftmost digit given the place value 1, and so on to the right.
      const leftFirst = [...typed.whole].reduce(
        (n, c, i) => n + BigInt(digitWorth(c)) * BigInt(from) ** BigInt(i),
        0n,
      );
      out.push(["powers-left-to-right", value(leftFirst * part.d + part.n, part.d)]);
    }
  }
  if (typed.after && wholeIn(typed.after, from) > 0n)
    out.push(["fraction-as-whole", `${forms.whole}.${wholeText(wholeIn(typed.after, from), to)}`]);
  if (from === 16 && /[A-F]/.test(x.number)) {
    for (const shift of [1, -1]) {
      // Each letter read one off: A as 11 (or as 9).
      const [w, a = ""] = x.number.split(".");
      const worth = (digits) =>
        [...digits].reduce((n, c) => {
          const v = digitWorth(c);
          return n * 16n + BigInt(v >= 10 ? v + shift : v);
        }, 0n);
      const d = 16n ** BigInt(a.length);
      out.push(["letter-value", value(worth(w) * d + worth(a), d)]);
    }
  }
  if (to > 10 && /[A-Z]/.test(pointPart)) {
    for (const shift of [1, -1]) {
      // Each letter written one off: 11 as A (or 10 as B).
      const shifted = [...pointPart]
        .map((c) => (digitWorth(c) >= 10 ? (DIGITS[digitWorth(c) + shift] ?? "?") : c))
        .join("");
      if ([...shifted.replace(".", "")].every((c) => digitWorth(c) >= 0 && digitWorth(c) < to))
        out.push(["letter-value", shifted]);
    }
  }
  if (forms.cut && forms.from !== -1 && digitWorth(forms.next) * 2 >= to) {
    // The last digit shown rounded up, carried to the left as need be.
    const cut = answerValue(forms.cut, to);
    const scale = BigInt(to) ** BigInt(PLACES);
    const up = writtenForms((cut.n * scale) / cut.d + 1n, scale, to);
    out.push(["rounded", `${up.whole}.${up.digits.padEnd(PLACES, "0")}`]);
  }
  if (forms.from > 0)
    out.push([
      "repeat-block",
      `${forms.whole}.${forms.digits.slice(0, forms.from - 1)}(${forms.digits.slice(forms.from - 1)})`,
    ]);
  if (forms.from !== -1 && forms.digits.length - forms.from > 1)
    out.push([
      "repeat-block",
      `${forms.whole}.${forms.digits.slice(0, forms.from)}(${forms.digits.slice(forms.from, -1)})`,
    ]);
  if (forms.from === -1 && forms.digits.length > 1)
    out.push([
      "repeat-block",
      `${forms.whole}.${forms.digits.slice(0, -1)}(${forms.digits.at(-1)})`,
    ]);
  return out;
}

// Wrong answers that are no known mistake: the right digits with the last
// of them one more, and, into base 10 from another base, the decimals
// reversed.
function slips(x, forms) {
  const text = forms.cut ?? forms.exact;
  const at = [...text].findLastIndex((c) => digitWorth(c) >= 0);
  const more = DIGITS[(digitWorth(text[at]) + 1) % x.to];
  const out = [`${text.slice(0, at)}${more}${text.slice(at + 1)}`];
  if (x.to === 10 && x.from !== 10 && forms.digits.length > 1)
    out.push(`${forms.whole}.${reversed(forms.digits)}`);
  return out;
}

// Whether two answers stand for the same: equal values, or one the other's
// first digits, as many as the command shows or more.
function sameAnswer(a, b, base) {
  const [x, y] = [a, b].map((t) => answerValue(t.replace(/…$/, ""), base));
  if (same(x, y)) return true;
  const cutOf = (t, v, other) => {
    const m = /^\w*[.,](\w+)…?$/.exec(t);
    if (!m || m[1].length < PLACES) return false;
    const scale = BigInt(base) ** BigInt(m[1].length);
    return same(v, { n: (other.n * scale) / other.d, d: scale });
  };
  return cutOf(a, x, y) || cutOf(b, y, x);
}

const fractionValue = (text) => {
  const f = /^(.*) \((.*)\)$/.exec(text);
  return f ? f[2] : text;
};

for (let level = 1; level <= 8; ++level) {
  test(`level ${level}: ${EXERCISES} exercises, every right form right, every mistake named`, () => {
    const named = new Map();
    for (let seed = 0; seed < EXERCISES; ++seed) {
      const x = exercise(level, (seed * 2654435761) >>> 0);
      const right = rightForms(x);
      assert.equal(x.answer, right.answer, `${x.args.join(" ")}: the answer`);
      for (const form of right.all) {
        const r = check(x.args, form);
        assert.equal(r.correct, true, `${x.args.join(" ")} answered ${form}: ${r.worth}`);
        assert.deepEqual(r.mistakes, [], `${x.args.join(" ")} answered ${form}`);
      }
      const mistakes = mistakenAnswers(x);
      for (const [kind, answer] of mistakes) {
        const r = check(x.args, answer);
        const rightValue = fractionValue(right.answer);
        if (
          sameAnswer(fractionValue(answer), rightValue, x.to) ||
          (answer.includes("/") &&
            same(answerValue(answer, x.to), answerValue(right.forms.exact, x.to)))
        ) {
          assert.equal(r.correct, true, `${x.args.join(" ")} answered ${answer}`);
          continue;
        }
        const where = `${x.args.join(" ")} answered ${answer} (${kind})`;
        assert.equal(r.correct, false, where);
        const kinds = r.mistakes.map((m) => m.kind);
        assert.ok(kinds.includes(kind), `${where}: named ${kinds}`);
        // Each kind named is one that some mistake here gives.
        for (const k of kinds)
          assert.ok(
            mistakes.some(([other, a]) => other === k && sameAnswer(a, answer, x.to)),
            `${where}: also named ${k}`,
          );
        named.set(kind, (named.get(kind) ?? 0) + 1);
      }
      // Slips that no mistake here explains are named as no mistake that
      // gives another answer: a digit one more, and, where the reading
      // gives the decimals, those decimals reversed, with no table to read.
      for (const slip of slips(x, right.forms)) {
        const r = check(x.args, slip);
        if (r.correct) continue;
        for (const { kind } of r.mistakes)
          assert.ok(
            mistakes.some(([other, a]) => other === kind && sameAnswer(a, slip, x.to)),
            `${x.args.join(" ")} answered ${slip}: named ${kind}`,
          );
      }
    }
    assert.ok(named.size > 0, `level ${level} made no mistake`);
    console.log(`level ${level}: ${JSON.stringify(Object.fromEntries(named))}`);
  });
}

// The exercises of seed 1, which links and worksheets already shared hold:
// a change of the generator would change every one of them.
const SEED_ONE = [
  [1, ["251", "=2"], "11111011"],
  [2, ["2983", "=8"], "5647"],
  [3, ["#8", "5304", "=10"], "2756"],
  [4, ["#16", "E30", "=8"], "7060"],
  [5, ["0.75", "=8"], "0.6"],
  [6, ["0.7", "=8"], "0.5(4631)"],
  [7, ["#8", "0.5", "=10"], "0.625"],
  [8, ["4 1/6", "=15"], "4 1/6 (4.2(7))"],
];

// What each level asks: its bases, and its numbers as typed.
const LEVEL_SHAPES = {
  1: { pairs: ["10 2"], number: /^\d+$/, most: 255 },
  2: { pairs: ["10 8", "10 16"], number: /^\d+$/, most: 4095 },
  3: { pairs: ["2 10", "8 10", "16 10"], number: /^[\dA-F]+$/, most: 4095 },
  4: { pairs: ["2 8", "2 16", "8 2", "16 2", "8 16", "16 8"], number: /^[\dA-F]+$/, most: 4095 },
  5: { pairs: ["10 2", "10 8", "10 16"], number: /^\d+\.\d+$/, ends: true },
  6: { pairs: ["10 2", "10 8", "10 16"], number: /^\d+\.\d+$/, ends: false },
  7: { pairs: ["2 10", "8 10", "16 10"], number: /^[\dA-F]+\.[\dA-F]+$/, ends: true },
  8: {
    pairs: [2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16].map((to) => `10 ${to}`),
    number: /^(\d+ )?\d+\/\d+$/,
  },
};

test("each level asks what it says, in every base it names, and seed 1 stays as shared", () => {
  for (const [level, args, answer] of SEED_ONE) {
    const x = exercise(level, 1);
    assert.deepEqual([x.args, x.answer], [args, answer], `level ${level}`);
  }
  for (const [level, shape] of Object.entries(LEVEL_SHAPES)) {
    const pairs = new Set();
    for (let seed = 0; seed < EXERCISES; ++seed) {
      const x = exercise(Number(level), seed);
      const where = `level ${level}: ${x.number}`;
      pairs.add(`${x.from} ${x.to}`);
      assert.match(x.number, shape.number, where);
      const value = typedNumber(x.number, x.from);
      if (shape.most) {
        const whole = value.n / value.d;
        const most = x.from === 2 || x.to === 2 ? 255 : shape.most;
        // At least the base divided by, or read from: one row or digit more than the number.
        const least = Math.max(...[x.from, x.to].filter((base) => base !== 10));
        assert.ok(whole >= BigInt(least) && whole <= BigInt(most), where);
      }
      if (shape.ends !== undefined) assert.equal(!x.answer.includes("("), shape.ends, where);
      if (Number(level) >= 5)
        assert.ok(value.n % value.d !== 0n, `${where}: no part after the point`);
    }
    assert.deepEqual([...pairs].sort(), [...shape.pairs].sort(), `level ${level}`);
  }
  // The range of each kind of number, over the levels' exercises.
  const seen = (level, of) => {
    const kinds = new Set();
    for (let seed = 0; seed < EXERCISES; ++seed) kinds.add(of(exercise(level, seed)));
    return [...kinds].sort();
  };
  const decimals = (x) => `${x.to} ${x.number.split(".")[1].length}`;
  assert.deepEqual(seen(5, decimals), [
    "16 1",
    "16 2",
    "16 3",
    "16 4",
    "16 5",
    "16 6",
    "2 1",
    "2 2",
    "2 3",
    "2 4",
    "8 1",
    "8 2",
    "8 3",
    "8 4",
    "8 5",
    "8 6",
  ]);
  assert.deepEqual(
    seen(7, (x) => `${x.from} ${x.number.split(".")[1].length}`),
    ["16 1", "16 2", "2 1", "2 2", "2 3", "2 4", "8 1", "8 2"],
  );
  const bottoms = seen(8, (x) => Number(x.number.split("/")[1]));
  assert.deepEqual(
    bottoms.sort((a, b) => a - b),
    [2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12],
  );
  assert.deepEqual(
    seen(8, (x) => (x.number.split(" ").length === 1 ? "" : x.number.split(" ")[0])),
    ["", "1", "2", "3", "4", "5", "6", "7", "8", "9"],
  );
  // The last digit after the point is never 0: the number is written as short as it is.
  for (const level of [5, 6, 7])
    assert.deepEqual(
      seen(level, (x) => x.number.endsWith("0")),
      [false],
    );
});

test("exercises are the same for a level and seed, and differ from seed to seed", () => {
  assert.deepEqual(exercise(6, 7), exercise(6, 7));
  assert.deepEqual(exercise(1, 0), {
    level: 1,
    seed: 0,
    args: exercise(1, 0).args,
    number: exercise(1, 0).number,
    from: 10,
    to: 2,
    question: `Change ${exercise(1, 0).number} from base 10 into base 2.`,
    answer: exercise(1, 0).answer,
  });
  const numbers = new Set();
  for (let seed = 0; seed < 100; ++seed) numbers.add(exercise(2, seed).number);
  assert.ok(numbers.size > 80);
});

test("answers that cannot be read get a problem, not a wrong", () => {
  for (const [args, answer, problem] of [
    [["45", "=2"], "1021", "2 is not a digit of base 2: its digits are 0 and 1."],
    [["45", "=8"], "58", "8 is not a digit of base 8: its digits are 0 to 7."],
    [["255", "=16"], "FG", "G is not a digit of base 16: its digits are 0 to 9 and then A to F."],
    [["0.7", "=8"], "0.5.4", "Your answer has two points. A number has one point at most."],
    [
      ["0.7", "=8"],
      "0.5(4631",
      "A bracket is not closed. Close it after the digits that repeat: 0.5(4631).",
    ],
    [
      ["0.7", "=8"],
      "(0.54)",
      "Brackets go round the digits that repeat, after the point, as in 0.5(4631).",
    ],
    [["0.7", "=8"], "", "Write your answer first."],
    [["0.7", "=8"], "0.5+1", "“+” cannot be part of a number in base 8."],
    [["0.7", "=8"], "0.5 1", "Your answer has a space in it. Write the number without spaces."],
    [["1/3", "=2"], "1/0", "The bottom of a fraction cannot be 0."],
    [["#2", "101", "=10"], "4A", "A is not a digit of base 10: its digits are 0 to 9."],
    [["1/3", "=2"], "1 1 1/11", "Your answer has a space in it. Write the number without spaces."],
  ]) {
    const r = check(args, answer);
    assert.deepEqual([r.correct, r.problem, r.mistakes], [null, problem, []], answer);
  }
});

test("a wrong answer no mistake gives is shown back in base 10", () => {
  assert.equal(
    check(["#2", "0.101", "=10"], "0.6").worth,
    "Your answer is 0.6, but 0.101 in base 2 is 0.625.",
  );
  assert.equal(
    check(["0.7", "=2"], "0.101").worth,
    "0.101 in base 2 is 0.625 in base 10, not 0.7.",
  );
  assert.deepEqual(check(["0.7", "=2"], "0.101").mistakes, []);
  // Digits cut before the command cuts them are not the answer.
  assert.equal(check(["0.7", "=8"], "0.5463").correct, false);
  assert.equal(check(["0.7", "=8"], "0.54631463").correct, false);
  // Values alike in their first digits are told apart by as many as it takes.
  assert.match(check(["0.7", "=8"], "0.(54631)").worth, /is 0\.700003051… in base 10, not 0\.7\./);
  assert.equal(
    check(["0.7", "=16"], "0.B33333334").worth,
    "0.B33333334 in base 16 is 0.70000000001… in base 10, not 0.7.",
  );
});

test("a minus makes an answer wrong, since the command's values have none", () => {
  assert.deepEqual(
    [check(["5", "=2"], "-101").correct, check(["5", "=2"], "-101").worth],
    [false, "Check the sign: the answer is 101."],
  );
  assert.equal(check(["5", "=2"], "-110").worth, "-110 in base 2 is -6 in base 10, not 5.");
  assert.equal(check(["0.5", "=2"], "-0").correct, false);
  assert.equal(check(["0", "=2"], "-0").correct, true);
});

test("what a right answer was taken as is said", () => {
  assert.equal(
    check(["0.7", "=8"], "0.546314631").accepted,
    "You wrote the first 9 digits; the digits 4631 repeat forever: 0.5(4631).",
  );
  assert.equal(
    check(["255", "=16"], "00ff").accepted,
    "Right: FF. Zeros at the front, or at the end after the point, do not change a number. Small letters and capital letters are the same digits.",
  );
  assert.equal(
    check(["2/4", "=2"], "1/10").accepted,
    "Right: 10/100 (0.1). 1/10 is the same number as 10/100.",
  );
  assert.equal(
    check(["0.6875", "=2"], "0.10110").accepted,
    "Right: 0.1011. Zeros at the front, or at the end after the point, do not change a number.",
  );
});

test("checkSteps marks one wrong row and judges the rows after it on the learner's numbers", () => {
  const ladder = [
    ["45", "22", "1"],
    ["22", "10", "0"], // 22 ÷ 2 is 11
    ["10", "5", "0"],
    ["5", "2", "1"],
    ["2", "1", "0"],
    ["1", "0", "1"],
  ].map(([divide, answer, remainder]) => ({ divide, answer, remainder }));
  const r = checkSteps(["45", "=2"], ladder);
  assert.equal(r.firstWrong, 1);
  assert.deepEqual(
    r.rows.map((row) => row.ok),
    [true, false, true, true, true, true],
  );
  assert.equal(r.rows[1].text, "22 ÷ 2 = 11 remainder 0, since 11 × 2 + 0 = 22.");
  assert.equal(r.finished, false);

  const skipped = checkSteps(
    ["45", "=2"],
    [ladder[0], { divide: "11", answer: "5", remainder: "1" }],
  );
  assert.deepEqual(
    skipped.rows.map((row) => row.ok),
    [true, false],
  );
  assert.equal(skipped.rows[1].text, "This row divides 22, the answer of the row before.");

  const rows = [
    ["8/13", "1", "3/13"],
    ["3/13", "0", "6/13"],
    ["6/13", "1", "12/13"], // 6/13 × 2 = 12/13: the digit is 0
    ["12/13", "1", "11/13"],
  ].map(([multiply, digit, goOn]) => ({ multiply, digit, goOn }));
  const m = checkSteps(["8/13", "=2"], rows);
  assert.deepEqual(
    m.rows.map((row) => row.ok),
    [true, true, false, true],
  );
  assert.equal(m.rows[2].text, "6/13 × 2 = 12/13: the digit is 0, and you go on with 12/13.");

  const done = checkSteps(
    ["0.6875", "=2"],
    [
      { multiply: "0.6875", digit: "1", goOn: "0.375" },
      { multiply: "0,375", digit: "0", goOn: ".75" },
      { multiply: "0.75", digit: "1", goOn: "0.5" },
      { multiply: "0.5", digit: "1", goOn: "0" },
    ],
  );
  assert.deepEqual([done.firstWrong, done.finished], [-1, true]);
  const right = ladder.map((row, i) =>
    i === 1
      ? { ...row, answer: "11" }
      : i === 2
        ? { divide: "11", answer: "5", remainder: "1" }
        : row,
  );
  const whole = checkSteps(["45", "=2"], right);
  assert.deepEqual([whole.firstWrong, whole.finished], [-1, true]);
  for (const [args, rows, text] of [
    [
      ["45", "=2"],
      [{ divide: "45", answer: "21", remainder: "3" }],
      "A remainder is less than 2: 45 ÷ 2 = 22 remainder 1.",
    ],
    [
      ["45", "=2"],
      [{ divide: "44", answer: "22", remainder: "0" }],
      "The first row divides the number, 45.",
    ],
    [
      ["45", "=2"],
      [{ divide: "45", answer: "22", remainder: "one" }],
      "This row is not filled in with numbers.",
    ],
    [
      ["0.7", "=8"],
      [{ multiply: "7/0", digit: "5", goOn: "0.6" }],
      "This row is not filled in with numbers.",
    ],
    [
      ["0.7", "=8"],
      [{ multiply: "0.6", digit: "4", goOn: "0.8" }],
      "The first row multiplies the part after the point, 0.7.",
    ],
    [
      ["8/13", "=2"],
      [{ multiply: "8/13", digit: "1", goOn: "4/13" }],
      "8/13 × 2 = 16/13: the digit is 1, and you go on with 3/13.",
    ],
  ])
    assert.deepEqual(checkSteps(args, rows).rows, [{ ok: false, text }], text);

  // A part met before ends the rows too: from there the digits repeat.
  const repeat = [
    { multiply: "0.7", digit: "B", goOn: "0.2" },
    { multiply: "0.2", digit: "3", goOn: "0.2" },
  ];
  assert.equal(checkSteps(["0.7", "=16"], repeat).finished, true);
  assert.equal(checkSteps(["0.7", "=16"], repeat.slice(0, 1)).finished, false);
});

test("refusals say what was passed", () => {
  for (const [call, message] of [
    [() => exercise(0, 1), /level is a whole number from 1 to 8, not 0/],
    [() => exercise(9, 1), /not 9/],
    [() => exercise(1, -1), /seed is a whole number from 0 to 4294967295, not -1/],
    [() => exercise(1, 1.5), /not 1.5/],
    [() => exercise(1, "1"), /not "1"/],
    [() => check(["1", "2", "=2"], "1"), /these give 2 result lines/],
    [() => check(["1", "=2"], 1), /answer as a string, not 1/],
    [() => check("1 =2", "1"), /takes an array of strings/],
    [() => checkSteps(["1", "=2"], [null]), /an array of rows/],
  ])
    assert.throws(call, (error) => error.code === "TARVEX_REFUSED" && message.test(error.message));
});
