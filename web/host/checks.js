// Every check of one call, made before the module runs: its arguments, the
// options of run(), the line of working(). Each refusal is a TypeError or a
// RangeError whose message starts "tarvex: " and shows what was passed, and
// whose code, REFUSED, tells it from any other error.

export const REFUSED = "TARVEX_REFUSED";

// Whether error is such a refusal, rather than any other error.
export const isRefusal = (error) => error?.code === REFUSED;

export function refusal(Kind, message) {
  const error = new Kind(`tarvex: ${message}`);
  error.code = REFUSED;
  return error;
}

// What a value is, for a message: "undefined", "null", "the number 5",
// "the string \"1\"", "an array", "an object".
export function described(value) {
  if (value === null || value === undefined) return String(value);
  switch (typeof value) {
    case "string":
      return `the string ${JSON.stringify(value)}`;
    case "number":
    case "boolean":
      return `the ${typeof value} ${String(value)}`;
    case "bigint":
      return `the bigint ${String(value)}n`;
    case "object":
      return Array.isArray(value) ? "an array" : "an object";
    default: // a symbol, a function
      return `a ${typeof value}`;
  }
}

// A String object, of this realm or another's (an iframe's, a vm
// context's), which instanceof String misses.
const isStringObject = (value) => Object.prototype.toString.call(value) === "[object String]";

// The most that the arguments may come to in all, in UTF-8: far past any
// system's command line, and about the longest string an engine holds.
export const ARGUMENT_BYTES_LIMIT = 512 * 1024 * 1024;

export const argumentsTooLarge = () =>
  refusal(
    RangeError,
    `the arguments come to more than ${ARGUMENT_BYTES_LIMIT / 1048576} MiB, ` +
      "more than any command line holds",
  );

// The caller's args, taken once into an array of the host's own, and
// checked: "tarvex" goes before them in the module. The length is read
// once and each element once; every check is made on the value read, and
// only the copy is encoded, so that an array whose elements, length or own
// methods change between reads (a Proxy, an own join) cannot pass a check
// with one text and run with another.
//   args: an array, or any other iterable but a string, of strings;
//   each: no NUL, which would cut it short there, as in a command line;
//   all: at most ARGUMENT_BYTES_LIMIT.
export function checkedArguments(args, caller = "run()") {
  if (!Array.isArray(args)) {
    if (
      args == null ||
      typeof args === "string" ||
      isStringObject(args) ||
      typeof args[Symbol.iterator] !== "function"
    )
      throw refusal(
        TypeError,
        `${caller} takes an array of strings, such as ["255", "=16"], not ${described(args)}`,
      );
    args = [...args]; // a fresh array: the iterator runs once
  }
  const length = args.length;
  // Any real array's length is such a number; a Proxy's may be anything.
  if (!(Number.isInteger(length) && length >= 0))
    throw refusal(
      TypeError,
      `${caller} takes an array of strings, not one whose length is ${described(length)}`,
    );
  // The few words of most calls are read at once, into an array literal,
  // which the engine makes at its length: run(["255", "=16"]) then
  // allocates 136 bytes rather than 256, as an empty array grown to room
  // for sixteen words made it. More words are read one by one as they
  // are checked, so that a length of billions stops at the first bad word.
  const few = length <= FEW_WORDS;
  const words = few ? fewWordsOf(args, length) : [];
  let units = 0;
  for (let i = 0; i < length; ++i) {
    const word = few ? words[i] : args[i];
    if (typeof word !== "string")
      throw refusal(TypeError, `argument ${i + 1} is ${described(word)}, not a string`);
    if (word.includes("\0"))
      throw refusal(
        RangeError,
        `argument ${i + 1} holds a NUL character, which no command-line argument can hold`,
      );
    // Each UTF-16 unit is one UTF-8 byte or more: past the limit, stop.
    units += word.length;
    if (units > ARGUMENT_BYTES_LIMIT) throw argumentsTooLarge();
    if (!few) words[i] = word;
  }
  return words;
}

// A fresh array of args[0] to args[length - 1], for a length up to
// FEW_WORDS, each read once and in order.
const FEW_WORDS = 4;
function fewWordsOf(args, length) {
  switch (length) {
    case 0:
      return [];
    case 1:
      return [args[0]];
    case 2:
      return [args[0], args[1]];
    case 3:
      return [args[0], args[1], args[2]];
    default:
      return [args[0], args[1], args[2], args[3]];
  }
}

// The options of run():
//   none: null or undefined;
//   else a plain object (of any realm) whose own properties are its
//   options, so that an inherited onWrite is never called and a Map or a
//   class instance is not taken for one;
//   its one option, onWrite: a function, or undefined. Any other name is
//   refused, so that a misspelled { onwrite } is not quietly ignored.
export function checkedOptions(options) {
  if (options == null) return undefined;
  if (typeof options !== "object" || Array.isArray(options) || !isPlainObject(options))
    throw refusal(
      TypeError,
      `run() options are a plain object, such as { onWrite }, not ${described(options)}`,
    );
  for (const name of Reflect.ownKeys(options)) {
    if (name !== "onWrite")
      throw refusal(
        TypeError,
        `run() has no option ${describedKey(name)}; its one option is onWrite`,
      );
  }
  const { onWrite } = options;
  if (onWrite !== undefined && typeof onWrite !== "function")
    throw refusal(TypeError, `onWrite is a function (fd, bytes), not ${described(onWrite)}`);
  return onWrite;
}

// An object made by {} or Object.create(null), in this realm or another.
function isPlainObject(value) {
  const prototype = Object.getPrototypeOf(value);
  return (
    prototype === null ||
    (Object.getPrototypeOf(prototype) === null &&
      Object.prototype.toString.call(value) === "[object Object]")
  );
}

const describedKey = (name) => (typeof name === "symbol" ? String(name) : JSON.stringify(name));

// The line working() asks for: undefined for every line (-1 to the
// module), or a whole number from 0. The module counts lines in an int, so
// a line past its largest asks for one past every line, as any line past
// the last does.
const LAST_LINE_ASKED = 2 ** 31 - 1;
export function checkedLine(line) {
  if (line === undefined) return -1;
  if (!(Number.isInteger(line) && line >= 0))
    throw refusal(TypeError, `working() takes a line number from 0, not ${described(line)}`);
  return Math.min(line, LAST_LINE_ASKED);
}
