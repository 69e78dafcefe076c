// Exercises by level, from a seed: the same numbers on every host, since
// the generator is 32-bit integer arithmetic only. Each level picks nice
// numbers (small, with digits that end or a repeat that the command's
// digits show whole), and the answer is the command's own.

// mulberry32: a small generator of 32-bit values from a 32-bit seed.
function generatorOf(seed) {
  let state = seed >>> 0;
  return (count) => {
    state = (state + 0x6d2b79f5) | 0;
    let t = Math.imul(state ^ (state >>> 15), 1 | state);
    t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
    return ((t ^ (t >>> 14)) >>> 0) % count;
  };
}

export const LEVELS = 8;
const PLACES = 9; // the command's default, which the answers use
const pick = (random, list) => list[random(list.length)];
const written = (n, base) => n.toString(base).toUpperCase();
// A whole part: 0 half the time, so that the point's digits stand out.
const wholePart = (random, most) => (random(2) === 0 ? 0 : 1 + random(most));

// The digits of top/bottom in base, with where they repeat: whether they
// end, or their repeat ends, within the digits the command shows.
function showsWhole(top, bottom, base) {
  const seen = new Set();
  let rest = top % bottom;
  // After i digits, a part of 0 ends them, and a part seen before ends the block.
  for (let i = 0; i <= PLACES; ++i) {
    if (rest === 0 || seen.has(rest)) return true;
    seen.add(rest);
    rest = (rest * base) % bottom;
  }
  return false;
}

const gcd = (a, b) => (b === 0 ? a : gcd(b, a % b));

// Each level's number: { number, from, to }, the number written in from.
const LEVEL_MAKERS = [
  // 1: whole numbers from base 10 into base 2, up to 255.
  (random) => ({ number: String(2 + random(254)), from: 10, to: 2 }),
  // 2: whole numbers from base 10 into 8 and 16, up to 4095.
  (random) => {
    const to = pick(random, [8, 16]);
    return { number: String(to + random(4096 - to)), from: 10, to };
  },
  // 3: whole numbers from 2, 8 and 16 into base 10.
  (random) => {
    const from = pick(random, [2, 8, 16]);
    const most = from === 2 ? 255 : 4095;
    return { number: written(from + random(most - from + 1), from), from, to: 10 };
  },
  // 4: whole numbers between 2, 8 and 16.
  (random) => {
    const [from, to] = pick(random, [
      [2, 8],
      [2, 16],
      [8, 2],
      [16, 2],
      [8, 16],
      [16, 8],
    ]);
    const most = from === 2 || to === 2 ? 255 : 4095;
    const least = Math.max(from, to);
    return { number: written(least + random(most - least + 1), from), from, to };
  },
  // 5: point numbers from base 10 into 2, 8 and 16 whose digits end:
  // halves, quarters and so on, down to 64ths.
  (random) => {
    const to = pick(random, [2, 8, 16]);
    const halvings = 1 + random(to === 2 ? 4 : 6);
    const top = 1 + 2 * random(2 ** (halvings - 1));
    const decimals = String(top * 5 ** halvings).padStart(halvings, "0");
    return { number: `${wholePart(random, to === 2 ? 15 : 63)}.${decimals}`, from: 10, to };
  },
  // 6: point numbers from base 10 whose digits repeat: tenths and
  // twentieths, whose repeats the command's 9 digits show whole.
  (random) => {
    const to = pick(random, [2, 8, 16]);
    const decimals = pick(random, [
      "1",
      "2",
      "3",
      "4",
      "6",
      "7",
      "8",
      "9",
      "05",
      "15",
      "35",
      "45",
      "55",
      "65",
      "85",
      "95",
    ]);
    return { number: `${wholePart(random, 15)}.${decimals}`, from: 10, to };
  },
  // 7: point numbers from 2, 8 and 16 into base 10.
  (random) => {
    const from = pick(random, [2, 8, 16]);
    const count = 1 + random(from === 2 ? 4 : 2);
    let top = 1 + random(from ** count - 1);
    if (top % from === 0) top += 1; // the last digit is not 0
    const after = written(top, from).padStart(count, "0");
    return {
      number: `${written(wholePart(random, from === 2 ? 15 : 255), from)}.${after}`,
      from,
      to: 10,
    };
  },
  // 8: fractions and mixed numbers from base 10 into bases 2 to 16.
  (random) => {
    const to = pick(random, [2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16]);
    for (;;) {
      const bottom = 2 + random(11);
      const top = 1 + random(bottom - 1);
      if (gcd(top, bottom) !== 1 || !showsWhole(top, bottom, to)) continue;
      const whole = random(2) === 0 ? "" : `${1 + random(9)} `;
      return { number: `${whole}${top}/${bottom}`, from: 10, to };
    }
  },
];

// The command's arguments for a number of from into to.
export const argumentsOf = ({ number, from, to }) =>
  from === 10 ? [number, `=${to}`] : [`#${from}`, number, `=${to}`];

export function exerciseNumber(level, seed) {
  return LEVEL_MAKERS[level - 1](generatorOf(seed ^ Math.imul(level, 0x9e3779b9)));
}
