// The JavaScript host of the Tarvex command: runs the same main, reader and
// writer, built as tarvex.wasm, in a browser or in Node. It gives the module
// the eight WASI calls it imports and nothing else: the arguments, writes to
// standard output and standard error, the descriptors' type and the exit.
//
//   import { run } from "./tarvex.mjs";
//   run(["255", "=16"])  // { stdout: "255 base 10 = FF base 16\n", stderr: "", output: ..., status: 0 }

const WASI = "wasi_snapshot_preview1";
const SUCCESS = 0;
const BADF = 8;
const NOSYS = 52;
const SPIPE = 70;
const FILETYPE_UNKNOWN = 0;  // neither a terminal nor a file: output is handed over in blocks

// Thrown by proc_exit to leave the module at once, as exit leaves a process.
class Exit {
  constructor(status) {
    this.status = status;
  }
}

// The module's bytes: inlined in the page (a base64 text in the element
// with id tarvex-wasm), else the file beside this one.
async function moduleBytes() {
  const inline = globalThis.document?.getElementById("tarvex-wasm");
  if (inline) {
    const text = atob(inline.textContent.trim());
    return Uint8Array.from(text, (c) => c.charCodeAt(0));
  }
  const url = new URL("./tarvex.wasm", import.meta.url);
  if (url.protocol === "file:" && globalThis.process?.versions?.node) {
    const { readFile } = await import("node:fs/promises");
    return readFile(url);
  }
  return new Uint8Array(await (await fetch(url)).arrayBuffer());
}

const compiled = await WebAssembly.compile(await moduleBytes());
const encoder = new TextEncoder();
const decoder = new TextDecoder();

function joined(chunks) {
  const bytes = new Uint8Array(chunks.reduce((sum, chunk) => sum + chunk.length, 0));
  let at = 0;
  for (const chunk of chunks) {
    bytes.set(chunk, at);
    at += chunk.length;
  }
  return bytes;
}

// The WASI calls, over the instance's memory once it exists.
function wasiImports(argv, write) {
  let memory = null;
  const view = () => new DataView(memory.buffer);
  const bytes = () => new Uint8Array(memory.buffer);
  const imports = {
    args_sizes_get(count_at, size_at) {
      view().setUint32(count_at, argv.length, true);
      view().setUint32(size_at, argv.reduce((sum, arg) => sum + arg.length + 1, 0), true);
      return SUCCESS;
    },
    args_get(pointers_at, texts_at) {
      argv.forEach((arg, i) => {
        view().setUint32(pointers_at + 4 * i, texts_at, true);
        bytes().set(arg, texts_at);
        bytes()[texts_at + arg.length] = 0;
        texts_at += arg.length + 1;
      });
      return SUCCESS;
    },
    fd_write(fd, iovs_at, iovs_count, written_at) {
      if (fd !== 1 && fd !== 2) return BADF;
      let total = 0;
      for (let i = 0; i < iovs_count; ++i) {
        const base = view().getUint32(iovs_at + 8 * i, true);
        const length = view().getUint32(iovs_at + 8 * i + 4, true);
        write(fd, bytes().slice(base, base + length));
        total += length;
      }
      view().setUint32(written_at, total, true);
      return SUCCESS;
    },
    fd_fdstat_get(fd, stat_at) {
      if (fd > 2) return BADF;
      bytes().fill(0, stat_at, stat_at + 24);
      view().setUint8(stat_at, FILETYPE_UNKNOWN);
      return SUCCESS;
    },
    fd_seek: () => SPIPE,
    fd_close: () => SUCCESS,
    poll_oneoff: () => NOSYS,  // a write never waits here, so nothing polls
    proc_exit(status) {
      throw new Exit(status);
    },
  };
  return { imports, attach: (instance) => (memory = instance.exports.memory) };
}

// Runs the command with args (strings, passed as UTF-8) in a fresh instance,
// so that every run starts as a process does. onWrite(fd, bytes), when
// given, sees each write as it happens. Returns what the command wrote to
// each stream, both streams in the order written, and its exit status.
export function run(args, { onWrite } = {}) {
  const argv = ["tarvex", ...args].map((arg) => encoder.encode(String(arg)));
  const streams = { 1: [], 2: [] };
  const both = [];
  const wasi = wasiImports(argv, (fd, chunk) => {
    streams[fd].push(chunk);
    both.push(chunk);
    onWrite?.(fd, chunk);
  });
  const instance = new WebAssembly.Instance(compiled, { [WASI]: wasi.imports });
  wasi.attach(instance);
  let status = 0;
  try {
    instance.exports._start();
  } catch (error) {
    if (!(error instanceof Exit)) throw error;
    status = error.status;
  }
  return {
    stdout: decoder.decode(joined(streams[1])),
    stderr: decoder.decode(joined(streams[2])),
    output: decoder.decode(joined(both)),
    status,
  };
}
