// Types of the tarvex package, the same for import and for require.

/**
 * What one run of the command wrote, and how it ended. With onWrite the
 * writes go to it alone, and the three texts are empty.
 */
export interface RunResult {
  /** Standard output: the result lines, or the help text. */
  stdout: string;
  /** Standard error: the messages, such as "Invalid number: abc\n". */
  stderr: string;
  /** Both streams in the order the command wrote them, made when first read. */
  output: string;
  /**
   * 0 after a normal run, also when some numbers were rejected, and after
   * the help text; 1 after a bad places value, a bad base or too many
   * output bases.
   */
  status: number;
}

export interface RunOptions {
  /**
   * Sees each write as it happens: fd is 1 for standard output, 2 for
   * standard error, and bytes (UTF-8) is a copy that the callback may keep.
   * run() then keeps no text of the output, which may be of any size.
   */
  onWrite?: (fd: 1 | 2, bytes: Uint8Array) => void;
}

/**
 * What a single string is given in place of, so that the compiler's
 * message says what to pass: run() and working() take the arguments as an
 * array of strings, never one string to split.
 */
export type OneStringRefused =
  "tarvex takes an array of strings, such as ['255', '=16']: split a command line with splitWords()";

/**
 * The words of a command line as a POSIX shell splits it, with no
 * expansion: quotes and backslashes as a shell reads them, so that
 * "'3 1/3' =2" is ["3 1/3", "=2"]. The page's own splitter, for an input
 * box; unclosedQuote is the quote left open at the end, or "".
 */
export function splitWords(line: string): string[] & { unclosedQuote: "" | "'" | '"' };

/**
 * word quoted so that splitWords reads it back as one word: as it stands
 * when it holds no white space, quote or backslash, else in single quotes.
 */
export function quoteWord(word: string): string;

/**
 * Runs the command with these arguments, exactly as a shell would pass
 * them after the word tarvex: `run(["255", "=16"])`. Each call starts from
 * the state a new process starts from, in one module instance kept from
 * call to call.
 *
 * @param args An array, or any other iterable, of strings. A single string
 *   such as "255 =16", or a String object, is refused, never split into
 *   words or characters.
 * @param options Null or undefined for none.
 * @throws {TypeError} when args is not an iterable of strings, or options
 *   is neither a plain object nor null, has an own option other than
 *   onWrite, or onWrite is not a function. Its code is "TARVEX_REFUSED".
 * @throws {RangeError} when an argument holds a NUL character ("\0"),
 *   which no command-line argument can hold, or the arguments come to more
 *   than 512 MiB in all. Its code is "TARVEX_REFUSED".
 * @throws {OutputTooLargeError} without onWrite, when a stream would pass
 *   the longest string the JavaScript engine can hold.
 */
export function run<Args extends Iterable<string>>(
  // biome-ignore lint/complexity/noBannedTypes: a String object is refused, as a string is
  args: Args extends string | String ? OneStringRefused : Args,
  options?: RunOptions | null,
): RunResult;

/**
 * Thrown by run() without onWrite when a stream, or the output read as one,
 * would pass the longest string the JavaScript engine can hold (some
 * 512 MiB in V8). With onWrite, any output can be taken.
 */
export class OutputTooLargeError extends Error {
  name: "OutputTooLargeError";
}

/** One digit of a field as read: value × inputBase^power = term. */
export interface ReadDigit {
  /** The digit as the result writes it, "F" for 15. */
  digit: string;
  value: number;
  power: number;
  term: number;
}

/** A field of the number as read in its input base; its terms sum to value. */
export interface Reading {
  /**
   * "whole"; "units", the second field of a sum such as 3+5; "numerator"
   * and "denominator" of a fraction; or "point", the digits after the
   * point, which stand for value / inputBase^digits.length, unreduced. A
   * field typed with its own minus, as the 5 of "3.-5", is 2^32 less its
   * digits; for a point, its digits then outnumber its characters, and the
   * carry's denominator is inputBase^characters.
   */
  part: "whole" | "units" | "numerator" | "denominator" | "point";
  value: number;
  digits: ReadDigit[];
}

/** One step of a repeated division: dividend = quotient × outputBase + remainder. */
export interface DivisionRow {
  dividend: number;
  quotient: number;
  remainder: number;
  /** The remainder's digit. */
  digit: string;
}

/** A value carried into the output base by repeated division. */
export interface Division {
  /**
   * A fraction's "whole" part, "numerator" and "denominator" as read, and
   * "value", the whole part of the positional value.
   */
  part: "whole" | "numerator" | "denominator" | "value";
  value: number;
  /** The first row's remainder is the last digit. */
  rows: DivisionRow[];
  /** The digits, read from the last row up. */
  digits: string;
}

/** Whole units carried out of numerator / denominator: numerator = units × denominator + rest. */
export interface Carry {
  numerator: number;
  denominator: number;
  units: number;
  rest: number;
  whole: number;
  /** whole + units, modulo 2^32 as the command adds. */
  sum: number;
}

/** One step of the digits after the point: remainder × outputBase = product = digit × denominator + next. */
export interface DigitRow {
  remainder: number;
  product: number;
  digit: string;
  next: number;
}

/** The digits after the point, from the proper fraction numerator / denominator. */
export interface FractionDigits {
  /**
   * Set when the command's rule halved both terms of numerator /
   * denominator, the fraction before the halving, this many times: while
   * the numerator is at least 4294967295 / outputBase, rounded down, both
   * terms are halved, any half dropped, and when that makes them equal the
   * numerator loses 1. The rule fixes the digits, which then come from the
   * halved fraction.
   */
  halved: { times: number; numerator: number; denominator: number } | null;
  numerator: number;
  denominator: number;
  /** One row a digit written, at most places of them. */
  rows: DigitRow[];
  /** The first digit not written, when the digits were cut (never rounded). */
  cut: DigitRow | null;
  /** The digits end after this many, or null when they repeat. */
  ends: number | null;
  /**
   * The digits repeat every length digits from digit from (counted from
   * 1): the remainder of row from comes back in row from + length, which
   * may lie far beyond the rows shown.
   */
  repeats: { from: number; length: number } | null;
  /**
   * The value as a learner writes it, the repeating block in brackets:
   * "0.5(4631)" for 0.7 into base 8. Null when the digits end, or when the
   * whole block is not among the digits shown (ask for more places).
   */
  repeating: string | null;
}

/**
 * The result read back: its whole digits give whole; its count digits after
 * the point, read from the last one up, give numerator / denominator less
 * rest / (denominator × outputBase^count), rest being 0 when they end.
 */
export interface Check {
  whole: number;
  numerator?: number;
  count?: number;
  rest?: number;
}

/** How the command got one result line's value, from its own arithmetic. */
export interface Working {
  inputBase: number;
  outputBase: number;
  places: number;
  /** The index in args of the number this line converts. */
  argument: number;
  /**
   * Each field typed with a minus sign of its own (the 5 of "3.-5"), which
   * the command takes as 2^32 less its digits; part is named as in reading.
   */
  minus: { part: Reading["part"]; digits: number }[];
  /** The fields as read: shown for an input base other than 10, a point or a fraction. */
  reading: Reading[];
  divisions: Division[];
  carry: Carry | null;
  /** Null for a whole value. */
  fraction: FractionDigits | null;
  check: Check;
  /** The value as the result line writes it: "112.121121121". */
  value: string;
}

/**
 * The working of the result lines that run(args) prints on standard
 * output, one for each line, in order; none for the help text.
 * @throws {TypeError} as run() does for args.
 * @throws {RangeError} as run() does for args; and when the working of
 *   every line would pass 16 MiB of records (some 90,000 lines of whole
 *   numbers, 24,000 of *31 fractions), which as objects could pass what
 *   the engine can hold: take one line at a time then, with
 *   working(args, line).
 */
export function working<Args extends Iterable<string>>(
  // biome-ignore lint/complexity/noBannedTypes: a String object is refused, as a string is
  args: Args extends string | String ? OneStringRefused : Args,
): Working[];
/**
 * The working of result line `line`, counted from 0 as run(args).stdout's
 * lines are, or null when there is no such line.
 * @throws {TypeError} as run() does for args, and when line is not a whole
 *   number from 0.
 * @throws {RangeError} as run() does for args.
 */
export function working<Args extends Iterable<string>>(
  // biome-ignore lint/complexity/noBannedTypes: a String object is refused, as a string is
  args: Args extends string | String ? OneStringRefused : Args,
  line: number,
): Working | null;

/** A level of practice, from easy to hard. */
export type Level = 1 | 2 | 3 | 4 | 5 | 6 | 7 | 8;

/** One conversion for a learner to do, the same for a level and seed on every host. */
export interface Exercise {
  level: Level;
  seed: number;
  /** The command's arguments: ["0.7", "=8"], or ["#16", "FF", "=10"]. */
  args: string[];
  /** The number as written in base from: "0.7", "FF", "3 1/3". */
  number: string;
  from: number;
  to: number;
  /** "Change 0.7 from base 10 into base 8." */
  question: string;
  /**
   * The command's answer as a learner writes it: "101101"; "0.5(4631)",
   * its repeat in brackets; a fraction as the fraction in base to and its
   * value, "11 1/11 (11.(01))".
   */
  answer: string;
}

/**
 * The known mistakes, each named by the step of the working where it goes
 * wrong.
 */
export type MistakeKind =
  | "remainders-top-down"
  | "fraction-bottom-up"
  | "read-in-base-10"
  | "place-values-from-one"
  | "powers-left-to-right"
  | "last-digit-dropped"
  | "fraction-as-whole"
  | "letter-value"
  | "rounded"
  | "repeat-block";

export interface Mistake {
  kind: MistakeKind;
  /** In a learner's words, naming the table of the working it concerns. */
  text: string;
}

export interface CheckResult {
  /**
   * true for a right answer, however it is rightly written; false for a
   * wrong one; null when the answer cannot be read as a number of the
   * base, which problem explains: that is neither right nor wrong.
   */
  correct: boolean | null;
  /** The right answer, as Exercise.answer writes it. */
  expected: string;
  /** For a right answer, what was taken: "You wrote the first 9 digits; …". */
  accepted: string;
  /** Every known mistake that gives exactly this wrong answer; often none. */
  mistakes: Mistake[];
  /** For a wrong answer, its worth in base 10 beside the number's: "0.101 in base 2 is 0.625 in base 10, not 0.7." */
  worth: string;
  /** Why the answer cannot be read: "2 is not a digit of base 2: …"; else "". */
  problem: string;
}

/** A row of the division of the whole part: divide ÷ base = answer, remainder left. In base 10. */
export interface DivisionStep {
  divide: string;
  answer: string;
  remainder: string;
}

/**
 * A row of the multiplication of the part after the point: multiply ×
 * base = digit + goOn. multiply and goOn in base 10, as decimals ("0.6875")
 * or fractions ("8/13"); digit a digit of the base.
 */
export interface MultiplicationStep {
  multiply: string;
  digit: string;
  goOn: string;
}

export interface StepsResult {
  /** One for each row, each judged on the learner's own row before it. */
  rows: { ok: boolean; text: string }[];
  /** The index of the first row that is not ok, or -1. */
  firstWrong: number;
  /**
   * Whether the rows are all right and go as far as the answer needs: the
   * division to an answer of 0, and the multiplication to a part of 0, to
   * a part met before (from there the digits repeat), or to as many digits
   * as the command writes.
   */
  finished: boolean;
}

/**
 * A reproducible exercise of a level, from a seed.
 * @throws {RangeError} when level is not a whole number from 1 to 8, or
 *   seed not one from 0 to 4294967295. Its code is "TARVEX_REFUSED".
 */
export function exercise(level: Level, seed: number): Exercise;

/**
 * A learner's answer to the conversion args gives (as for run()), graded
 * against the command's own result.
 * @throws {TypeError} as run() does for args, and when answer is not a string.
 * @throws {RangeError} as run() does for args, and when args give other
 *   than one result line.
 */
export function check<Args extends Iterable<string>>(
  // biome-ignore lint/complexity/noBannedTypes: a String object is refused, as a string is
  args: Args extends string | String ? OneStringRefused : Args,
  answer: string,
): CheckResult;

/**
 * A learner's own rows of the working, division rows first, then
 * multiplication rows, each checked against the row before it.
 * @throws as check() does for args; {TypeError} when steps is not an
 *   array of objects.
 */
export function checkSteps<Args extends Iterable<string>>(
  // biome-ignore lint/complexity/noBannedTypes: a String object is refused, as a string is
  args: Args extends string | String ? OneStringRefused : Args,
  steps: (DivisionStep | MultiplicationStep)[],
): StepsResult;

/**
 * The readings of a 32-bit pattern below each take u, a whole number from
 * 0 to 4294967295 (or a bigint of one), which is what every whole number
 * the command converts is. Each throws a TypeError when u is not a number
 * or a bigint, and a RangeError when it is not such a whole number, or an
 * argument after it is out of its range; each with the code
 * "TARVEX_REFUSED" and a message that shows what was passed.
 */
export type Whole32 = number | bigint;

/** Options of bits() and digits(): digits in a group, 0 for none. */
export interface GroupOptions {
  group?: number;
}

/**
 * The 32 bits, bit 31 first, grouped by 4 with a thin space (U+2009):
 * "0000 0000 … 1111 1111"; { group: 8 } for bytes, 0 for none.
 */
export function bits(u: Whole32, options?: GroupOptions): string;

/**
 * u's digits in base (2 to 36), letters in capitals, grouped from the
 * right with a thin space by the size that fits the base: 4 for 2, 4, 16
 * and 32, else 3 ("4 294 967 295").
 */
export function digits(u: Whole32, base: number, options?: GroupOptions): string;

/**
 * The two's complement value of the pattern at 8, 16 or 32 bits: -1 for
 * 255 at 8 bits; null when u does not fit in width bits.
 */
export function asSigned(u: Whole32, width: 8 | 16 | 32): number | null;

/** The pattern read as an IEEE 754 single, with its three fields. */
export interface Float32Reading {
  /**
   * The value exactly, in decimals ("0.100000001490116119384765625" for
   * 0x3DCCCCCD, at most 149 digits after the point), or "NaN",
   * "Infinity", "-Infinity" or "-0".
   */
  value: string;
  /** Bit 31. */
  sign: 0 | 1;
  /** Bits 30 to 23, biased by 127; 0 for zeros and subnormals, 255 for the infinities and NaN. */
  exponent: number;
  /** Bits 22 to 0. */
  fraction: number;
}
export function asFloat32(u: Whole32): Float32Reading;

/** The four bytes in hex, most significant first ("big") or last ("little"). */
export function bytes(u: Whole32, order?: "big" | "little"): [string, string, string, string];

/**
 * The ASCII character u stands for ("A" for 65), or the name of its
 * control character ("NUL", "LF", "DEL"); null past 127.
 */
export function character(u: Whole32): string | null;

/**
 * The pattern as a fixed-point Qm.n number with fraction bits after the
 * point (0 to 32), exactly: u / 2^fraction, or, when signed, its two's
 * complement value over 2^fraction ("-0.5" for 0xFFFF8000 at 16).
 */
export function asFixed(u: Whole32, fraction: number, options?: { signed?: boolean }): string;
