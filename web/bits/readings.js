// The 32 bits of a whole number from 0 to 4294967295, read every way a
// programmer reads them: grouped, as a signed number, as an IEEE 754
// single, as bytes, as a character and as a fixed-point number. Each
// reading is exact, and each function refuses anything but such a number
// (or a bigint of one) with a "tarvex: " message that shows what it was.
import { described, refusal } from "../host/checks.js";

const TWO_32 = 2 ** 32;
const THIN_SPACE = "\u2009";

function checkedWhole(u, caller) {
  if (typeof u === "bigint" && u >= 0n && u < 2n ** 32n) return Number(u);
  if (typeof u === "number" && Number.isInteger(u) && u >= 0 && u < TWO_32) return u;
  const Kind = typeof u === "number" || typeof u === "bigint" ? RangeError : TypeError;
  throw refusal(Kind, `${caller} takes a whole number from 0 to 4294967295, not ${described(u)}`);
}

function checkedOptions(options, caller, names) {
  if (options == null) return {};
  if (typeof options !== "object")
    throw refusal(TypeError, `${caller} options are an object, not ${described(options)}`);
  for (const name of Object.keys(options))
    if (!names.includes(name))
      throw refusal(TypeError, `${caller} has no option ${JSON.stringify(name)}`);
  return options;
}

function checkedGroup(group, caller) {
  if (!(Number.isInteger(group) && group >= 0 && group <= 32))
    throw refusal(
      RangeError,
      `${caller} groups by a whole number of digits from 0 (none) to 32, not ${described(group)}`,
    );
  return group;
}

// text cut into groups of size from the right, a thin space between them.
function grouped(text, size) {
  if (size === 0 || text.length <= size) return text;
  const first = text.length % size || size;
  let out = text.slice(0, first);
  for (let at = first; at < text.length; at += size) out += THIN_SPACE + text.slice(at, at + size);
  return out;
}

// The group that fits a base: four binary or hexadecimal digits make two
// bytes' nibbles, three octal digits nine bits, three decimal ones a thousand.
const GROUP_OF_BASE = { 2: 4, 4: 4, 8: 3, 16: 4, 32: 4 };
export const groupOf = (base) => GROUP_OF_BASE[base] ?? 3;

// The bits of each value of a nibble, which the common grouping by 4 is
// made of: a third of the time of cutting a string of 32.
const NIBBLES = Array.from({ length: 16 }, (_, n) => n.toString(2).padStart(4, "0"));

// The 32 bits, from bit 31 to bit 0, grouped by 4 (or 8; 0 for none).
export function bits(u, options) {
  const value = checkedWhole(u, "bits()");
  const group = checkedGroup(checkedOptions(options, "bits()", ["group"]).group ?? 4, "bits()");
  if (group === 4) {
    let out = NIBBLES[value >>> 28];
    for (let shift = 24; shift >= 0; shift -= 4)
      out += THIN_SPACE + NIBBLES[(value >>> shift) & 15];
    return out;
  }
  return grouped(value.toString(2).padStart(32, "0"), group);
}

// u's digits in base, 2 to 36, grouped by the size that fits the base.
export function digits(u, base, options) {
  const value = checkedWhole(u, "digits()");
  if (!(Number.isInteger(base) && base >= 2 && base <= 36))
    throw refusal(RangeError, `digits() takes a base from 2 to 36, not ${described(base)}`);
  const { group = groupOf(base) } = checkedOptions(options, "digits()", ["group"]);
  return grouped(value.toString(base).toUpperCase(), checkedGroup(group, "digits()"));
}

// The two's complement value of the low width bits, for a width of 8, 16
// or 32; null when u does not fit in width bits.
export function asSigned(u, width) {
  const value = checkedWhole(u, "asSigned()");
  if (width !== 8 && width !== 16 && width !== 32)
    throw refusal(RangeError, `asSigned() takes a width of 8, 16 or 32, not ${described(width)}`);
  const range = 2 ** width;
  if (value >= range) return null;
  return value >= range / 2 ? value - range : value;
}

// Powers of 5, for the digits of the smallest singles exactly.
const fives = [1n];
const fiveTo = (k) => {
  while (fives.length <= k) fives.push(fives[fives.length - 1] * 5n);
  return fives[k];
};

// m × 2^-k (m odd, k > 0) exactly in decimals: k digits after the point.
function binaryFraction(m, k, negative) {
  // toFixed is exact for a double to 100 digits, and a single's value
  // is a double.
  if (k <= 100) return ((negative ? -m : m) * 2 ** -k).toFixed(k);
  const text = (BigInt(m) * fiveTo(k)).toString().padStart(k + 1, "0");
  return `${negative ? "-" : ""}${text.slice(0, -k)}.${text.slice(-k)}`;
}

// The pattern as an IEEE 754 single: its value exactly, as a decimal, or
// NaN, Infinity, -Infinity or -0, with its three fields.
export function asFloat32(u) {
  const value = checkedWhole(u, "asFloat32()");
  const sign = value >>> 31;
  const exponent = (value >>> 23) & 0xff;
  const fraction = value & 0x7fffff;
  const fields = { sign, exponent, fraction };
  if (exponent === 0xff)
    return { value: fraction ? "NaN" : sign ? "-Infinity" : "Infinity", ...fields };
  if (exponent === 0 && fraction === 0) return { value: sign ? "-0" : "0", ...fields };
  // The significand with its hidden bit, and the power of 2 it is scaled by.
  let m = exponent ? fraction | 0x800000 : fraction;
  let power = exponent ? exponent - 150 : -149;
  const zeros = 31 - Math.clz32(m & -m); // trailing zero bits
  m >>>= zeros;
  power += zeros;
  if (power >= 0) {
    const whole = m * 2 ** power;
    const text = whole < 2 ** 53 ? String(whole) : (BigInt(m) << BigInt(power)).toString();
    return { value: sign ? `-${text}` : text, ...fields };
  }
  return { value: binaryFraction(m, -power, sign === 1), ...fields };
}

// The four bytes, in hex, most significant first ("big") or last ("little").
export function bytes(u, order = "big") {
  const value = checkedWhole(u, "bytes()");
  if (order !== "big" && order !== "little")
    throw refusal(RangeError, `bytes() takes the order "big" or "little", not ${described(order)}`);
  const out = [24, 16, 8, 0].map((shift) =>
    ((value >>> shift) & 0xff).toString(16).toUpperCase().padStart(2, "0"),
  );
  return order === "big" ? out : out.reverse();
}

// The names of ASCII's control characters, 0 to 31; 127 is DEL.
const CONTROLS = [
  "NUL",
  "SOH",
  "STX",
  "ETX",
  "EOT",
  "ENQ",
  "ACK",
  "BEL",
  "BS",
  "HT",
  "LF",
  "VT",
  "FF",
  "CR",
  "SO",
  "SI",
  "DLE",
  "DC1",
  "DC2",
  "DC3",
  "DC4",
  "NAK",
  "SYN",
  "ETB",
  "CAN",
  "EM",
  "SUB",
  "ESC",
  "FS",
  "GS",
  "RS",
  "US",
];

// The ASCII character u stands for, or its control character's name;
// null past 127.
export function character(u) {
  const value = checkedWhole(u, "character()");
  if (value > 127) return null;
  if (value === 127) return "DEL";
  return CONTROLS[value] ?? String.fromCharCode(value);
}

// The Qm.n value of the pattern, n = fraction bits after the point,
// exactly: u / 2^n, or its two's complement value over 2^n when signed.
export function asFixed(u, fraction, options) {
  const value = checkedWhole(u, "asFixed()");
  if (!(Number.isInteger(fraction) && fraction >= 0 && fraction <= 32))
    throw refusal(
      RangeError,
      `asFixed() takes the bits after the point, from 0 to 32, not ${described(fraction)}`,
    );
  const { signed = false } = checkedOptions(options, "asFixed()", ["signed"]);
  if (typeof signed !== "boolean")
    throw refusal(TypeError, `asFixed() takes signed as true or false, not ${described(signed)}`);
  const whole = signed ? (asSigned(value, 32) ?? value) : value;
  if (whole === 0) return "0";
  const zeros = Math.min(fraction, 31 - Math.clz32(Math.abs(whole) & -Math.abs(whole)));
  const m = Math.abs(whole) / 2 ** zeros;
  const k = fraction - zeros;
  if (k === 0) return String(whole / 2 ** fraction);
  return binaryFraction(m, k, whole < 0);
}
