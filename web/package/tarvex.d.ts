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
