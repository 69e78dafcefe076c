// run()'s result: each stream's writes decoded into its text, and both
// streams in the order written, or, with onWrite, each write handed on.

// A byte order mark stays: a write may start with one that a message quotes.
const decoder = new TextDecoder("utf-8", { ignoreBOM: true });

// The text of the length bytes at `at` of memory, whole characters.
const decodedWithView = (memory, at, length) => decoder.decode(memory.subarray(at, at + length));
const STREAM = { stream: true };

// Thrown by run() when a stream would pass the longest string that the
// JavaScript engine can hold (some 512 MiB in V8), and by the first read
// of a result's output when both streams together would: onWrite then
// takes the output as it comes, of any size.
export class OutputTooLargeError extends Error {
  constructor(what) {
    super(
      `tarvex: ${what} would pass the longest string this JavaScript engine holds; ` +
        "give run() an onWrite callback to take the output write by write",
    );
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

// The text of a write of SHORT_WRITE bytes or fewer, all of them ASCII, as
// a single conversion's line is; null for any other. String.fromCharCode,
// given each byte as an argument, makes the string within the engine, with
// no call out to a decoder: run(["255", "=16"]) takes some seven eighths
// of the time it takes through Node's decoder. Written out for SHORT_WRITE
// bytes and cut to the write's length, it reads no byte outside memory and
// keeps none past the write.
const SHORT_WRITE = 32;
function shortAscii(b, at, length) {
  if (length > SHORT_WRITE || at + SHORT_WRITE > b.length) return null;
  let bits = 0;
  for (let i = at; i < at + length; ++i) bits |= b[i];
  if (bits >= 0x80) return null;
  // biome-ignore format: the bytes in rows of eight
  const text = String.fromCharCode(
    b[at + 0], b[at + 1], b[at + 2], b[at + 3], b[at + 4], b[at + 5], b[at + 6], b[at + 7],
    b[at + 8], b[at + 9], b[at + 10], b[at + 11], b[at + 12], b[at + 13], b[at + 14], b[at + 15],
    b[at + 16], b[at + 17], b[at + 18], b[at + 19], b[at + 20], b[at + 21], b[at + 22], b[at + 23],
    b[at + 24], b[at + 25], b[at + 26], b[at + 27], b[at + 28], b[at + 29], b[at + 30], b[at + 31],
  );
  return length === SHORT_WRITE ? text : text.slice(0, length);
}

// The text of a write of whole characters: shortAscii's, or decode's.
const wholeText = (bytes, at, length, decode) =>
  shortAscii(bytes, at, length) ?? decode(bytes, at, length);

const STREAM_NAMES = { 1: "standard output", 2: "standard error" };

// Each write to onWrite as a copy that it may keep.
class HandedOn {
  constructor(onWrite) {
    this.onWrite = onWrite;
    this.terminal = false;
  }

  write(fd, memory, at, length) {
    this.onWrite(fd, memory.slice(at, at + length));
    return length;
  }
}

// Standard output of a long run is gathered as bytes and decoded once: a
// decode and a join of each 64 KiB write cost twice as much. Staging starts
// at a write of STAGE_FROM bytes or more, and holds at most STAGED_AT_MOST
// bytes before they are decoded. One buffer is kept from run to run, up to
// that size, so that a second long run finds its pages ready. With a
// decoder of its own (Node's), the buffer grows in place, as a resizable
// ArrayBuffer: doubling with a copy would touch some 2.5 times the
// output's bytes of fresh memory on a first run.
const STAGE_FROM = 16 * 1024;
const STAGED_AT_MOST = 64 * 1024 * 1024;
const FIRST_STAGING_BYTES = 1024 * 1024;
const CAN_RESIZE = "resize" in ArrayBuffer.prototype;
let spareStaging = null;

// The texts of both streams and, once both have some, the pieces in the
// order written: fd, text, fd, text... A write that ends in ASCII, with
// nothing staged and no character left split, is decoded at once, as
// nearly every write of a run is; the first other one (long, or ending
// inside a character) hands itself and every later write to a Decoding,
// which keeps them in order. A run that needs no Decoding, as one of a
// few numbers does, costs this small object and this short write alone.
class Collected {
  constructor(decode) {
    this.decode = decode;
    this.stdout = "";
    this.stderr = "";
    this.pieces = null;
    this.decoding = null;
    this.terminal = false;
  }

  write(fd, memory, at, length) {
    if (this.decoding === null) {
      if (length < STAGE_FROM && memory[at + length - 1] < 0x80) {
        this.keep(fd, wholeText(memory, at, length, this.decode));
        return length;
      }
      this.decoding = new Decoding(this.decode);
    }
    this.decoding.write(this, fd, memory, at, length);
    return length;
  }

  keep(fd, text) {
    if (text === "") return;
    if (this.pieces !== null) {
      this.pieces.push(fd, text);
    } else if (fd === 1 ? this.stderr !== "" : this.stdout !== "") {
      // Until now only the other stream had text: it all came first.
      this.pieces = fd === 1 ? [2, this.stderr, 1, text] : [1, this.stdout, 2, text];
    }
    if (fd === 1) this.stdout = joined(this.stdout, text, STREAM_NAMES[1]);
    else this.stderr = joined(this.stderr, text, STREAM_NAMES[2]);
  }

  end() {
    if (this.decoding !== null) this.decoding.end(this);
  }
}

// A Collected's writes from its first long one, or its first that ends
// inside a character: each decoded as it comes, or staged (above), so that
// a character split between two writes stays whole. A streaming decode
// costs twice a plain one, so a stream gets a decoder of its own only once
// a write to it ends inside a character. decode is the host's decoder of
// whole characters, or decodedWithView, whose TextDecoder takes no view of
// a buffer that grows in place.
class Decoding {
  constructor(decode) {
    this.decode = decode;
    this.growsInPlace = decode !== decodedWithView && CAN_RESIZE;
    this.outDecoder = null;
    this.errDecoder = null;
    this.staging = null;
    this.staged = 0;
  }

  write(collected, fd, memory, at, length) {
    if (fd === 1 && (this.staged > 0 || length >= STAGE_FROM)) {
      this.stage(collected, memory, at, length);
    } else {
      this.unstage(collected); // what was staged came first
      this.decodeAndKeep(collected, fd, memory, at, length);
    }
  }

  decodeAndKeep(collected, fd, bytes, at, length) {
    const streaming = fd === 1 ? this.outDecoder : this.errDecoder;
    if (streaming === null && bytes[at + length - 1] < 0x80)
      collected.keep(fd, wholeText(bytes, at, length, this.decode));
    else
      collected.keep(
        fd,
        (streaming ?? this.streamingDecoder(fd)).decode(bytes.subarray(at, at + length), STREAM),
      );
  }

  stage(collected, memory, at, length) {
    if (this.staged + length > STAGED_AT_MOST) {
      this.unstage(collected);
      if (length > STAGED_AT_MOST) {
        this.decodeAndKeep(collected, 1, memory, at, length);
        return;
      }
    }
    if (this.staging === null) {
      const spare = spareStaging?.buffer.resizable === this.growsInPlace ? spareStaging : null;
      this.staging = spare ?? this.freshStaging();
      spareStaging = null;
    }
    if (this.staged + length > this.staging.length) {
      let size = this.staging.length;
      while (size < this.staged + length) size *= 2;
      size = Math.min(size, STAGED_AT_MOST);
      if (this.growsInPlace) {
        this.staging.buffer.resize(size); // the view tracks the buffer's length
      } else {
        const larger = new Uint8Array(size);
        larger.set(this.staging.subarray(0, this.staged));
        this.staging = larger;
      }
    }
    this.staging.set(memory.subarray(at, at + length), this.staged);
    this.staged += length;
  }

  freshStaging() {
    if (!this.growsInPlace) return new Uint8Array(FIRST_STAGING_BYTES);
    return new Uint8Array(new ArrayBuffer(FIRST_STAGING_BYTES, { maxByteLength: STAGED_AT_MOST }));
  }

  // Decodes what is staged, if anything, into standard output's text.
  unstage(collected) {
    const staged = this.staged;
    if (staged === 0) return;
    this.staged = 0;
    this.decodeAndKeep(collected, 1, this.staging, 0, staged);
  }

  streamingDecoder(fd) {
    const streaming = new TextDecoder("utf-8", { ignoreBOM: true });
    if (fd === 1) this.outDecoder = streaming;
    else this.errDecoder = streaming;
    return streaming;
  }

  end(collected) {
    this.unstage(collected);
    if (this.staging !== null) spareStaging = this.staging;
    if (this.outDecoder !== null) collected.keep(1, this.outDecoder.decode());
    if (this.errDecoder !== null) collected.keep(2, this.errDecoder.decode());
  }
}

// Runs the command on host with words (checkedArguments) and returns
// { stdout, stderr, output, status }, output being both streams in the
// order written. Each write is decoded once, and the strings share the
// pieces: what run() keeps is the text, once. With onWrite, no text is
// kept: the three strings are empty, and the output may be of any size.
// decode(memory, at, length) gives the text of whole characters, where a
// host has a faster way than a view and a TextDecoder.
export function runResult(host, words, onWrite, decode = undefined) {
  if (onWrite) {
    const status = host.call(words, new HandedOn(onWrite));
    return { stdout: "", stderr: "", output: "", status };
  }
  const collected = new Collected(decode ?? decodedWithView);
  const status = host.call(words, collected);
  collected.end();
  const { stdout, stderr } = collected;
  // Most runs write to one stream, whose text is then the output too.
  if (stdout === "" || stderr === "") return { stdout, stderr, output: stdout || stderr, status };
  return withOutputWhenRead({ stdout, stderr, output: "", status }, collected.pieces);
}

// result, its output made from the pieces when first read.
function withOutputWhenRead(result, pieces) {
  Object.defineProperty(result, "output", {
    enumerable: true,
    configurable: true,
    get() {
      let output = "";
      for (let i = 0; i < pieces.length; i += 2)
        output = joined(output, pieces[i + 1], "the output");
      Object.defineProperty(result, "output", { value: output, enumerable: true, writable: true });
      return output;
    },
  });
  return result;
}
