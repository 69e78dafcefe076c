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
 * Runs the command with these arguments, exactly as a shell would pass
 * them after the word tarvex: `run(["255", "=16"])`. Each call starts a
 * fresh instance, as a new process starts.
 *
 * @param args An array, or any other iterable, of strings. A single string
 *   such as "255 =16", or a String object, is refused, never split into
 *   words or characters.
 * @param options Null or undefined for none.
 * @throws {TypeError} when args is not an iterable of strings, or options
 *   is neither an object nor null, or onWrite is not a function.
 * @throws {RangeError} when an argument holds a NUL character ("\0"),
 *   which no command-line argument can hold.
 * @throws {OutputTooLargeError} without onWrite, when a stream would pass
 *   the longest string the JavaScript engine can hold.
 */
export function run<Args extends Iterable<string>>(
  args: Args extends string | String ? never : Args,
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
