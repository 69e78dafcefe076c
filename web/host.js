// The JavaScript host of the Tarvex command: runs the same main, reader and
// writer, built as tarvex.wasm, in a browser or in Node. It gives the module
// the WASI calls it imports and nothing else: the arguments, writes to
// standard output and standard error, the descriptors' type and the exit.
// Every pointer and length the module hands over is read as unsigned and
// checked against its memory, and every write failure goes back to the
// module as its WASI errno, so that the engine's own write rules decide
// what follows, as they do natively.
//
// This module is the common part: the Node entry, the bin, the browser
// entry and the page each import it, and load the module and say where the
// writes go themselves.

const WASI = "wasi_snapshot_preview1";

// The WASI errno names in their numeric order: "PIPE" is 64, and a Node
// error whose code is "EPIPE" goes back to the module as 64.
export const ERRNO_NAMES = [
  "SUCCESS", "2BIG", "ACCES", "ADDRINUSE", "ADDRNOTAVAIL", "AFNOSUPPORT", "AGAIN", "ALREADY",
  "BADF", "BADMSG", "BUSY", "CANCELED", "CHILD", "CONNABORTED", "CONNREFUSED", "CONNRESET",
  "DEADLK", "DESTADDRREQ", "DOM", "DQUOT", "EXIST", "FAULT", "FBIG", "HOSTUNREACH", "IDRM",
  "ILSEQ", "INPROGRESS", "INTR", "INVAL", "IO", "ISCONN", "ISDIR", "LOOP", "MFILE", "MLINK",
  "MSGSIZE", "MULTIHOP", "NAMETOOLONG", "NETDOWN", "NETRESET", "NETUNREACH", "NFILE", "NOBUFS",
  "NODEV", "NOENT", "NOEXEC", "NOLCK", "NOLINK", "NOMEM", "NOMSG", "NOPROTOOPT", "NOSPC",
  "NOSYS", "NOTCONN", "NOTDIR", "NOTEMPTY", "NOTRECOVERABLE", "NOTSOCK", "NOTSUP", "NOTTY",
  "NXIO", "OVERFLOW", "OWNERDEAD", "PERM", "PIPE", "PROTO", "PROTONOSUPPORT", "PROTOTYPE",
  "RANGE", "ROFS", "SPIPE", "SRCH", "STALE", "TIMEDOUT", "TXTBSY", "XDEV", "NOTCAPABLE",
];
const errno = (name) => ERRNO_NAMES.indexOf(name);
const SUCCESS = 0;
const BADF = errno("BADF");
const FAULT = errno("FAULT");
const IO = errno("IO");

// The WASI errno of a failed system call, from its code ("ENOSPC"); EIO
// for a failure that has none.
export function errnoOfCode(code) {
  const number = typeof code === "string" && code.startsWith("E") ? errno(code.slice(1)) : -1;
  return number > 0 ? number : IO;
}

// A terminal takes each line as it ends; anything else takes blocks. The
// module's isatty asks for a character device without seek rights.
const FILETYPE_UNKNOWN = 0;
const FILETYPE_CHARACTER_DEVICE = 2;
const FDSTAT_BYTES = 24;

// Thrown by proc_exit to leave the module at once, as exit leaves a process.
class Exit {
  constructor(status) {
    this.status = status;
  }
}

const encoder = new TextEncoder();

// The arguments as the module's argv: the program's name and each argument
// in UTF-8, each ended by a NUL, in one block, and how many there are. Only
// strings, and none that holds a NUL, which would cut it short there. One
// encoding of the whole: an encoding a word costs a hundred times more.
// What a value is, for a message: "an object", "the string \"1\"", "null".
function described(value) {
  if (value === null) return "null";
  if (typeof value === "string") return `the string ${JSON.stringify(value)}`;
  if (Array.isArray(value)) return "an array";
  const type = typeof value;
  return `${/^[aeiou]/.test(type) ? "an" : "a"} ${type}`;
}

// A String object, of this realm or another's (an iframe's, a vm
// context's), which instanceof String misses.
const isStringObject = (value) => Object.prototype.toString.call(value) === "[object String]";

export function argumentBytes(args, caller = "run()") {
  if (args == null || typeof args === "string" || isStringObject(args) ||
      typeof args[Symbol.iterator] !== "function")
    throw new TypeError(`tarvex: ${caller} takes an array of strings, such as ["255", "=16"]`);
  const words = ["tarvex"];
  for (const arg of args) {
    if (typeof arg !== "string")
      throw new TypeError(`tarvex: argument ${words.length} is ${described(arg)}, not a string`);
    if (arg.includes("\0"))
      throw new RangeError(`tarvex: argument ${words.length} holds a NUL character, which no ` +
                           "command-line argument can hold");
    words.push(arg);
  }
  words.push("");
  return { bytes: encoder.encode(words.join("\0")), count: words.length - 1 };
}

// Runs the module once, in a fresh instance as a new process starts, with
// argv (argumentBytes) and returns its exit status. write(fd, bytes) gets
// a view of the module's memory, valid during the call only, and returns
// how many bytes it took, or a negative WASI errno. isTerminal(fd) tells
// whether the descriptor is a terminal. enter(exports) calls the entry:
// the command's _start, unless another is given.
export function execute(compiled, argv, write, isTerminal, enter = (exports) => exports._start()) {
  let memory = null;
  // Views of the memory as it is now, and the check that a range lies in it.
  const view = () => new DataView(memory.buffer);
  const bytes = () => new Uint8Array(memory.buffer);
  const inside = (at, length) => at + length <= memory.buffer.byteLength;

  const imports = {
    args_sizes_get(count_at, size_at) {
      count_at >>>= 0;
      size_at >>>= 0;
      if (!inside(count_at, 4) || !inside(size_at, 4)) return FAULT;
      view().setUint32(count_at, argv.count, true);
      view().setUint32(size_at, argv.bytes.length, true);
      return SUCCESS;
    },
    args_get(pointers_at, texts_at) {
      pointers_at >>>= 0;
      texts_at >>>= 0;
      if (!inside(pointers_at, 4 * argv.count) || !inside(texts_at, argv.bytes.length))
        return FAULT;
      bytes().set(argv.bytes, texts_at);
      const v = view();
      for (let i = 0, at = 0; i < argv.count; ++i) {
        v.setUint32(pointers_at + 4 * i, texts_at + at, true);
        at = argv.bytes.indexOf(0, at) + 1;
      }
      return SUCCESS;
    },
    fd_write(fd, iovs_at, iovs_count, written_at) {
      iovs_at >>>= 0;
      iovs_count >>>= 0;
      written_at >>>= 0;
      if (fd !== 1 && fd !== 2) return BADF;
      if (!inside(iovs_at, 8 * iovs_count) || !inside(written_at, 4)) return FAULT;
      const v = view();
      for (let i = 0; i < iovs_count; ++i) {
        const at = v.getUint32(iovs_at + 8 * i, true);
        if (!inside(at, v.getUint32(iovs_at + 8 * i + 4, true))) return FAULT;
      }
      // As write(2): the bytes taken before a failure count, and the
      // failure is told at the next call.
      let total = 0;
      for (let i = 0; i < iovs_count; ++i) {
        const at = v.getUint32(iovs_at + 8 * i, true);
        const length = v.getUint32(iovs_at + 8 * i + 4, true);
        if (length === 0) continue;
        const taken = write(fd, bytes().subarray(at, at + length));
        if (taken < 0) {
          if (total === 0) return -taken;
          break;
        }
        total += taken;
        if (taken < length) break;
      }
      view().setUint32(written_at, total, true);
      return SUCCESS;
    },
    fd_fdstat_get(fd, stat_at) {
      stat_at >>>= 0;
      if (fd < 0 || fd > 2) return BADF;
      if (!inside(stat_at, FDSTAT_BYTES)) return FAULT;
      bytes().fill(0, stat_at, stat_at + FDSTAT_BYTES);
      const type = fd !== 0 && isTerminal(fd) ? FILETYPE_CHARACTER_DEVICE : FILETYPE_UNKNOWN;
      view().setUint8(stat_at, type);
      return SUCCESS;
    },
    proc_exit(status) {
      throw new Exit(status);
    },
  };
  const instance = new WebAssembly.Instance(compiled, { [WASI]: imports });
  memory = instance.exports.memory;
  try {
    enter(instance.exports);
  } catch (error) {
    if (!(error instanceof Exit)) throw error;
    return error.status;
  }
  return 0;
}

// Decodes one stream's writes as they come, so that a character split
// between two writes stays whole. A streaming decode costs twice a plain
// one, so it is used only while a character may be open: after a write
// that ends in a byte of a multi-byte character.
function streamDecoder() {
  const decoder = new TextDecoder();
  let open = false;
  return {
    decode(bytes) {
      const wasOpen = open;
      open = bytes.length > 0 ? bytes[bytes.length - 1] >= 0x80 : open;
      return wasOpen || open ? decoder.decode(bytes, { stream: true }) : decoder.decode(bytes);
    },
    end: () => decoder.decode(),
  };
}

// The options of run(): none for null or undefined, else an object whose
// one option, onWrite, when present, is a function. Any other is refused,
// so that a misspelled { onwrite } is not quietly ignored.
function checkedOptions(options) {
  if (options == null) return {};
  if (typeof options !== "object")
    throw new TypeError(`tarvex: run() options are an object, such as { onWrite }, not ${described(options)}`);
  for (const name of Object.keys(options)) {
    if (name !== "onWrite")
      throw new TypeError(`tarvex: run() has no option ${JSON.stringify(name)}; its one option is onWrite`);
  }
  if (options.onWrite !== undefined && typeof options.onWrite !== "function")
    throw new TypeError(`tarvex: onWrite is a function (fd, bytes), not ${described(options.onWrite)}`);
  return options;
}

// Thrown by run() when a stream, or both in the order written, would pass
// the longest string that the JavaScript engine can hold (some 512 MiB in
// V8): onWrite then takes the output as it comes, of any size.
export class OutputTooLargeError extends Error {
  constructor(what) {
    super(`tarvex: ${what} would pass the longest string this JavaScript engine holds; ` +
          "give run() an onWrite callback to take the output write by write");
    this.name = "OutputTooLargeError";
  }
}

// text + more, or OutputTooLargeError where the engine cannot make it.
function joined(text, more, what) {
  try {
    return text + more;
  } catch (error) {
    throw error instanceof RangeError ? new OutputTooLargeError(what) : error;
  }
}

const STREAM_NAMES = { 1: "standard output", 2: "standard error" };

// Runs the command with args, an array (or any iterable) of strings, and
// returns { stdout, stderr, output, status }, output being both streams in
// the order written, made only when it is read. Each write is decoded once,
// and the strings share the pieces: what run() keeps is the text, once.
// With onWrite(fd, bytes), each write goes to it as it happens, as a copy
// that it may keep, and no text is kept: the three strings are empty, and
// the output may be of any size.
export function runModule(compiled, args, options) {
  const { onWrite } = checkedOptions(options);
  const argv = argumentBytes(args);
  if (onWrite) {
    const status = execute(compiled, argv, (fd, bytes) => {
      onWrite(fd, bytes.slice());
      return bytes.length;
    }, () => false);
    return { stdout: "", stderr: "", output: "", status };
  }

  const decoders = { 1: streamDecoder(), 2: streamDecoder() };
  const texts = { 1: "", 2: "" };
  const pieces = [];  // fd, text, fd, text... in the order written
  const keep = (fd, text) => {
    if (text === "") return;
    texts[fd] = joined(texts[fd], text, STREAM_NAMES[fd]);
    pieces.push(fd, text);
  };
  const status = execute(compiled, argv, (fd, bytes) => {
    keep(fd, decoders[fd].decode(bytes));
    return bytes.length;
  }, () => false);
  keep(1, decoders[1].end());
  keep(2, decoders[2].end());

  const result = { stdout: texts[1], stderr: texts[2], output: "", status };
  // Most callers read stdout alone, and one stream needs no second string.
  Object.defineProperty(result, "output", {
    enumerable: true,
    configurable: true,
    get() {
      let output = texts[2] === "" ? texts[1] : texts[1] === "" ? texts[2] : "";
      if (output === "") {
        for (let i = 0; i < pieces.length; i += 2) output = joined(output, pieces[i + 1], "the output");
      }
      Object.defineProperty(result, "output", { value: output, enumerable: true, writable: true });
      return output;
    },
  });
  return result;
}

// The working's records (the module's tarvex_working entry) as objects:
// one for each result line, in order.
export function parseWorking(text) {
  const workings = [];
  let working;
  let table;  // the reading or division being filled
  let halved = null;  // the fraction before the halving, when the next digits come from a halved one
  for (const line of text.split("\n")) {
    const [kind, ...words] = line.split(" ");
    const n = words.map(Number);
    switch (kind) {
      case "line":
        working = { inputBase: n[0], outputBase: n[1], places: n[2], argument: n[3], reading: [], divisions: [],
                    carry: null, fraction: null, check: null, value: "" };
        workings.push(working);
        break;
      case "read":
        working.reading.push(table = { part: words[0], value: n[1], digits: [] });
        break;
      case "digit":
        table.digits.push({ digit: words[0], value: n[1], power: n[2], term: n[3] });
        break;
      case "divide":
        working.divisions.push(table = { part: words[0], value: n[1], rows: [], digits: "" });
        break;
      case "row":
        table.rows.push({ dividend: n[1], quotient: n[2], remainder: n[3], digit: words[0] });
        table.digits = words[0] + table.digits;  // read from the last row up
        break;
      case "carry":
        working.carry = { numerator: n[0], denominator: n[1], units: n[2], rest: n[3], whole: n[4],
                          sum: n[5] };
        break;
      case "halve":
        halved = { times: n[0], numerator: n[1], denominator: n[2] };
        break;
      case "fraction":
        working.fraction = { halved, numerator: n[0], denominator: n[1], rows: [], cut: null, ends: null,
                             repeats: null };
        halved = null;
        break;
      case "times":
      case "cut": {
        const row = { remainder: n[1], product: n[2], digit: words[0], next: n[3] };
        if (kind === "cut") working.fraction.cut = row;
        else working.fraction.rows.push(row);
        break;
      }
      case "ends":
        working.fraction.ends = n[0];
        break;
      case "repeats":
        working.fraction.repeats = { from: n[0], length: n[1] };
        break;
      case "check":
        working.check = n.length === 1 ? { whole: n[0] }
          : { whole: n[0], numerator: n[1], count: n[2], rest: n[3] };
        break;
      case "value":
        working.value = words[0];
        break;
      case "end":
      case "":
        break;
      default:
        // A record this parser does not know: the module and the host disagree.
        throw new Error(`tarvex: the working has a record of unknown kind ${JSON.stringify(kind)}`);
    }
  }
  return workings;
}

// The working of result line `line` (from 0) of the command with args, or
// null when it prints no such line; of every line when line is undefined.
export function workingOfModule(compiled, args, line) {
  if (line !== undefined && !(Number.isInteger(line) && line >= 0))
    throw new TypeError(`tarvex: working() takes a line number from 0, not ${typeof line === "number" ? line : described(line)}`);
  const argv = argumentBytes(args, "working()");
  const decoder = new TextDecoder();
  let text = "";
  const wanted = line === undefined ? -1 : Math.min(line, 0x7fffffff);
  execute(compiled, argv, (fd, bytes) => {
    if (fd === 1) text += decoder.decode(bytes, { stream: true });
    return bytes.length;
  }, () => false, (exports) => exports.tarvex_working(wanted));
  const workings = parseWorking(text + decoder.decode());
  return line === undefined ? workings : workings[0] ?? null;
}
