// The 32-bit readings of the installed package against JavaScript's own
// DataView, for 10,000 seeded patterns and the edges of every width: the
// signed values, the single's value (its exact decimals parsed back), the
// bytes in both orders; and the refusals of what is no 32-bit pattern.
import assert from "node:assert/strict";
import { test } from "node:test";
import { pathToFileURL } from "node:url";

import { randomSource } from "./vectors.mjs";

const { asFixed, asFloat32, asSigned, bits, bytes, character, digits } = await import(
  pathToFileURL(process.env.TARVEX_MODULE)
);

const EDGES = [
  // Singles whose exact decimals have 100 and 101 digits after the point,
  // and the smallest normal and subnormal ones.
  (50 << 23) | 1,
  (49 << 23) | 1,
  0x00800001,
  0x00000003,
  0,
  1,
  127,
  128,
  255,
  256,
  32767,
  32768,
  65535,
  65536,
  2 ** 31 - 1,
  2 ** 31,
  2 ** 32 - 1,
  0x3dcccccd,
  0x7f800000,
  0xff800000,
  0x7fc00000,
  0x00800000,
  0x007fffff,
  0x7f7fffff,
];
const patterns = () => {
  const r = randomSource(42);
  return [...EDGES, ...Array.from({ length: 10000 }, () => r.below(2 ** 32))];
};
const view = new DataView(new ArrayBuffer(4));

// A single's value in decimals, worked out here in BigInt: m × 2^power.
function exactly(u) {
  const exponent = (u >>> 23) & 255;
  const m = BigInt(exponent ? (u & 0x7fffff) | 0x800000 : u & 0x7fffff);
  const power = exponent ? exponent - 150 : -149;
  const sign = u >>> 31 ? "-" : "";
  if (power >= 0) return `${sign}${m << BigInt(power)}`;
  const text = (m * 5n ** BigInt(-power)).toString().padStart(-power + 1, "0");
  const after = text.slice(power).replace(/0+$/, "");
  return `${sign}${text.slice(0, power)}${after ? `.${after}` : ""}`;
}
const THIN = "\u2009";

test("every reading equals DataView's, for 10,000 patterns and the edges", () => {
  for (const u of patterns()) {
    view.setUint32(0, u);
    const where = `0x${u.toString(16)}`;
    assert.equal(asSigned(u, 32), view.getInt32(0), where);
    assert.equal(asSigned(u, 16), u < 65536 ? view.getInt16(2) : null, where);
    assert.equal(asSigned(u, 8), u < 256 ? view.getInt8(3) : null, where);
    assert.deepEqual(
      bytes(u),
      [0, 1, 2, 3].map((i) => view.getUint8(i).toString(16).toUpperCase().padStart(2, "0")),
      where,
    );
    assert.deepEqual(bytes(u, "little"), [...bytes(u)].reverse(), where);
    const single = view.getFloat32(0);
    const f = asFloat32(u);
    assert.deepEqual(
      [f.sign, f.exponent, f.fraction],
      [u >>> 31, (u >>> 23) & 255, u & 0x7fffff],
      where,
    );
    if (Number.isNaN(single)) assert.equal(f.value, "NaN", where);
    else if (Object.is(single, -0)) assert.equal(f.value, "-0", where);
    else if (!Number.isFinite(single)) assert.equal(f.value, String(single), where);
    else {
      assert.equal(Number(f.value), single, where);
      assert.equal(f.value, exactly(u), where);
      assert.match(f.value, /^-?\d+(\.\d*[1-9])?$/, where); // no exponent, no trailing zero
      assert.ok((f.value.split(".")[1] ?? "").length <= 149, where);
    }
    assert.equal(bits(u, { group: 0 }), u.toString(2).padStart(32, "0"), where);
    assert.equal(bits(u).split(THIN).join(""), bits(u, { group: 0 }), where);
    // Q16.16: the value times 2^16 is the pattern, exactly.
    const q = asFixed(u, 16);
    const [whole, after = ""] = q.split(".");
    assert.equal(BigInt(whole + after.padEnd(16, "0")) * 2n ** 16n, BigInt(u) * 10n ** 16n, where);
    assert.equal(Number(asFixed(u, 16, { signed: true })), view.getInt32(0) / 65536, where);
  }
});

test("the exact decimals of the singles named in the issue and at the ends", () => {
  for (const [u, value] of [
    [0x3dcccccd, "0.100000001490116119384765625"],
    [0x7f800000, "Infinity"],
    [0xff800000, "-Infinity"],
    [0x7fc00000, "NaN"],
    [0x80000000, "-0"],
    [0, "0"],
    [0x3f800000, "1"],
    [0xc0490fdb, "-3.1415927410125732421875"],
    [0x7f7fffff, "340282346638528859811704183484516925440"],
    [
      1,
      `0.${"0".repeat(44)}140129846432481707092372958328991613128026194187651577175706828388979108268586060148663818836212158203125`,
    ],
  ])
    assert.equal(asFloat32(u).value, value, `0x${u.toString(16)}`);
});

test("groups, digits, characters and fixed points as a programmer reads them", () => {
  assert.equal(
    bits(0x3dcccccd),
    ["0011", "1101", "1100", "1100", "1100", "1100", "1100", "1101"].join(THIN),
  );
  assert.equal(
    bits(255, { group: 8 }),
    ["00000000", "00000000", "00000000", "11111111"].join(THIN),
  );
  for (const [u, base, text] of [
    [4294967295, 10, "4 294 967 295"],
    [4294967295, 16, "FFFF FFFF"],
    [255, 16, "FF"],
    [511, 8, "777"],
    [4096, 8, "10 000"],
    [5, 2, "101"],
    [4294967295, 36, "1 Z14 1Z3"],
    [255, 2, "1111 1111"],
    [1023, 4, "3 3333"],
    [4294967295, 32, "3VV VVVV"],
  ])
    assert.equal(digits(u, base), text.replaceAll(" ", THIN), `${u} in base ${base}`);
  assert.equal(digits(4294967295, 16, { group: 2 }), ["FF", "FF", "FF", "FF"].join(THIN));
  assert.equal(digits(4294967295, 10, { group: 0 }), "4294967295");
  assert.deepEqual([0, 9, 10, 31, 32, 65, 126, 127, 128, 255].map(character), [
    "NUL",
    "HT",
    "LF",
    "US",
    " ",
    "A",
    "~",
    "DEL",
    null,
    null,
  ]);
  for (const [u, n, signed, value] of [
    [0x00018000, 16, false, "1.5"],
    [0xffff8000, 16, true, "-0.5"],
    [0xffff8000, 16, false, "65535.5"],
    [0x80000000, 31, true, "-1"],
    [0x80000000, 32, false, "0.5"],
    [3, 1, false, "1.5"],
    [1, 32, false, "0.00000000023283064365386962890625"],
    [12345, 0, false, "12345"],
    [0, 8, true, "0"],
  ])
    assert.equal(asFixed(u, n, { signed }), value, `Q.${n} of ${u}`);
  assert.equal(bits(255n), bits(255));
  assert.equal(bits(0n), bits(0));
  assert.equal(bits(2n ** 31n), bits(2 ** 31));
  assert.equal(bits(2 ** 32 - 1, { group: 32 }), "1".repeat(32));
});

test("what is no 32-bit pattern is refused, and the message shows it", () => {
  for (const [value, Kind, shown] of [
    [-1, RangeError, "the number -1"],
    [2 ** 32, RangeError, "the number 4294967296"],
    [1.5, RangeError, "the number 1.5"],
    ["5", TypeError, 'the string "5"'],
    [Number.NaN, RangeError, "the number NaN"],
    [2n ** 32n, RangeError, "the bigint 4294967296n"],
    [-1n, RangeError, "the bigint -1n"],
    [undefined, TypeError, "undefined"],
  ])
    for (const call of [
      bits,
      (u) => digits(u, 16),
      (u) => asSigned(u, 8),
      asFloat32,
      bytes,
      character,
      (u) => asFixed(u, 8),
    ])
      assert.throws(
        () => call(value),
        (error) =>
          error instanceof Kind &&
          error.code === "TARVEX_REFUSED" &&
          error.message.startsWith("tarvex: ") &&
          error.message.endsWith(`from 0 to 4294967295, not ${shown}`),
        `${call.name || "a reading"} of ${String(value)}`,
      );
  for (const [call, message] of [
    [() => asSigned(5, 12), /width of 8, 16 or 32, not the number 12/],
    [() => digits(5, 37), /base from 2 to 36, not the number 37/],
    [() => digits(5, 1), /base from 2 to 36, not the number 1/],
    [() => bits(5, { group: 33 }), /not the number 33/],
    [() => bytes(5, "middle"), /"big" or "little", not the string "middle"/],
    [() => asFixed(5, 33), /from 0 to 32, not the number 33/],
    [() => bits(5, { group: -1 }), /not the number -1/],
    [() => bits(5, { grouping: 4 }), /no option "grouping"/],
  ])
    assert.throws(call, (error) => error.code === "TARVEX_REFUSED" && message.test(error.message));
});
