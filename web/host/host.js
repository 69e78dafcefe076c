// The JavaScript host of the Tarvex command: runs the same main, reader and
// writer, built as tarvex.wasm, in a browser or in Node, in one instance
// kept from call to call. It writes each call's arguments into the room
// the module keeps for them, and gives the module the WASI calls it
// imports and nothing else: writes to standard output and standard error,
// and the exit; whether standard output is a terminal goes with each call. Every pointer and length the module
// hands over is read as unsigned and checked against its memory, and every
// write failure goes back to the module as its WASI errno, so that the
// engine's own write rules decide what follows, as they do natively.
//
// The package's entries, the bin and the page each reach it through
// command.js, or, for the bin, directly, and say where the writes go.

import { ARGUMENT_BYTES_LIMIT, argumentsTooLarge, refusal } from "./checks.js";

const WASI = "wasi_snapshot_preview1";

// The WASI errno names in their numeric order: "PIPE" is 64, and a Node
// error whose code is "EPIPE" goes back to the module as 64.
// biome-ignore format: nine names a row keep the list short to read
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

// Thrown by proc_exit to leave the module at once, as exit leaves a process.
class Exit {
  constructor(status) {
    this.status = status;
  }
}

const encoder = new TextEncoder();

// Writes words (checkedArguments, or the bin's own) into the room the
// module keeps for them, each in UTF-8 and ended by a NUL, with room after
// them for their pointers; returns how many bytes the texts take, which
// the module reads and nothing past. Short ASCII words are copied a unit
// at a time, which costs a third of an encoder call; others take the
// encoder. Room for three bytes a unit is made, the most UTF-8 needs,
// unless that is more than the exact count, made first, can take. The
// room is asked for only when it must grow, and nothing is written past it.
function writeArguments(instance, words) {
  let units = 0;
  for (let i = 0; i < words.length; ++i) units += words[i].length + 1;
  let encoded = null;
  let texts = 3 * units;
  if (texts > ROOM_ASKED_AT_MOST) {
    if (units > ARGUMENT_BYTES_LIMIT) throw argumentsTooLarge();
    encoded = words.map((word) => encoder.encode(word));
    texts = encoded.reduce((sum, bytes) => sum + bytes.length + 1, 0);
    if (texts > ARGUMENT_BYTES_LIMIT) throw argumentsTooLarge();
  }
  const needed = texts + POINTER_BYTES * (words.length + 3);
  if (needed > instance.roomBytes) {
    instance.roomAt = instance.exports.tarvex_arguments(needed) >>> 0;
    if (instance.roomAt === 0)
      throw refusal(RangeError, "the arguments do not fit in the module's memory");
    instance.roomBytes = needed;
  }
  const bytes = instance.bytes();
  const start = instance.roomAt;
  const limit = start + texts;
  let end = start;
  if (encoded === null && words.length > JOINED_FROM) {
    // Many words, as a command line brings: one join and one encoding.
    end = encodedInto(bytes, end, limit, words.join("\0"));
    bytes[end] = 0;
    return end + 1 - start;
  }
  for (let i = 0; i < words.length; ++i) {
    if (encoded !== null) {
      bytes.set(encoded[i], end);
      end += encoded[i].length;
    } else {
      end = copyWord(bytes, end, limit, words[i]);
    }
    bytes[end++] = 0;
  }
  return end - start;
}
// Past this many words, they are joined and encoded by one call: one run
// with many words would go through the unit-at-a-time copy before the
// engine compiles it, and the encoder's own loop is faster than that.
const JOINED_FROM = 16;
const POINTER_BYTES = 4;

// The room asked for at the three-byte rate, at most.
const ROOM_ASKED_AT_MOST = 64 * 1024 * 1024;
const SHORT_WORD = 64;

// Copies word into bytes at `at` in UTF-8, short of limit; returns where it ends.
function copyWord(bytes, at, limit, word) {
  if (word.length <= SHORT_WORD) {
    let end = at;
    for (let i = 0; i < word.length; ++i) {
      const unit = word.charCodeAt(i);
      if (unit >= 0x80) return encodedInto(bytes, at, limit, word);
      bytes[end++] = unit;
    }
    return end;
  }
  return encodedInto(bytes, at, limit, word);
}

// Encodes text into bytes at `at`, whole and short of limit, which keeps
// a byte for its NUL; returns where it ends. The room was made for it, so
// a text cut short is the host's own fault.
function encodedInto(bytes, at, limit, text) {
  const { read, written } = encoder.encodeInto(text, bytes.subarray(at, limit - 1));
  if (read !== text.length)
    throw new RangeError("tarvex: the arguments did not fit the room made for them");
  return at + written;
}

// An instance of the module with its WASI calls, and the sink that its writes go
// to during a call: sink.write(fd, memory, at, length) gets the length
// bytes at `at` of memory, a view of the module's memory valid during the
// call only, and returns how many it took, or a negative WASI errno;
// sink.terminal tells whether standard output is a terminal.
function instanceOf(compiled) {
  const instance = { exports: null, sink: null, stackTop: 0, bytes: null, roomAt: 0, roomBytes: 0 };
  let memory = null;
  let bytes = new Uint8Array(0);
  let view = null;
  // Views of the memory as it is now. When it grows, its old buffer is
  // detached, and views of it have no bytes left.
  const current = () => {
    if (bytes.length === 0) {
      bytes = new Uint8Array(memory.buffer);
      view = new DataView(memory.buffer);
    }
  };
  instance.bytes = () => {
    current();
    return bytes;
  };
  const inside = (at, length) => at + length <= bytes.length;

  const imports = {
    fd_write(fd, iovs_at, iovs_count, written_at) {
      iovs_at >>>= 0;
      iovs_count >>>= 0;
      written_at >>>= 0;
      current();
      if (fd !== 1 && fd !== 2) return BADF;
      if (!inside(iovs_at, 8 * iovs_count) || !inside(written_at, 4)) return FAULT;
      for (let i = 0; i < iovs_count; ++i) {
        const at = view.getUint32(iovs_at + 8 * i, true);
        if (!inside(at, view.getUint32(iovs_at + 8 * i + 4, true))) return FAULT;
      }
      // As write(2): the bytes taken before a failure count, and the
      // failure is told at the next call.
      let total = 0;
      for (let i = 0; i < iovs_count; ++i) {
        const at = view.getUint32(iovs_at + 8 * i, true);
        const length = view.getUint32(iovs_at + 8 * i + 4, true);
        if (length === 0) continue;
        const taken = instance.sink.write(fd, bytes, at, length);
        if (taken < 0) {
          if (total === 0) return -taken;
          break;
        }
        total += taken;
        if (taken < length) break;
      }
      view.setUint32(written_at, total, true);
      return SUCCESS;
    },
    proc_exit(status) {
      throw new Exit(status);
    },
  };
  const wasm = new WebAssembly.Instance(compiled, { [WASI]: imports });
  instance.exports = wasm.exports;
  memory = wasm.exports.memory;
  wasm.exports._initialize?.();
  instance.stackTop = wasm.exports.__stack_pointer?.value;
  return instance;
}

// An instance grown past this is let go after its call, and the next call
// makes a fresh one: memory stays bounded, whatever one call brought.
export const KEPT_MEMORY_LIMIT = 16 * 1024 * 1024;

// The command over one compiled module, in one instance kept from call to
// call and made ready again before each: the module starts every call from
// the state a new process would, so a call gives what a fresh instance
// would give. An instance that a call left by a throw (a sink's, a trap's)
// is let go, as is one whose memory grew past KEPT_MEMORY_LIMIT. The kept
// instance is taken out for a call, so that a call made during another,
// from its sink, finds none and runs in an instance of its own.
//
// call(words, sink, line) runs the command with words (checkedArguments),
// or, when line is a number, writes the working of that line (-1: every
// line); it returns the exit status.
export function hostOf(compiled) {
  let kept = null;
  const callIn = (instance, words, sink, line) => {
    instance.sink = sink;
    const bytes = writeArguments(instance, words);
    try {
      return line === undefined
        ? instance.exports.tarvex_run(words.length, bytes, sink.terminal ? 1 : 0)
        : instance.exports.tarvex_working(words.length, bytes, line);
    } catch (error) {
      if (!(error instanceof Exit)) throw error;
      // exit() left the stack pointer where the frames it unwound had it.
      if (instance.exports.__stack_pointer)
        instance.exports.__stack_pointer.value = instance.stackTop;
      return error.status;
    } finally {
      instance.sink = null;
    }
  };
  return {
    // The bytes of the kept instance's memory, 0 when none is kept.
    keptMemoryBytes: () => (kept === null ? 0 : kept.bytes().length),
    call(words, sink, line) {
      const instance = kept ?? instanceOf(compiled);
      kept = null;
      const status = callIn(instance, words, sink, line);
      if (instance.bytes().length <= KEPT_MEMORY_LIMIT) kept = instance;
      return status;
    },
  };
}
