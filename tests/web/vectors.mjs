// What the web tests share: the native command run on a vector, argument
// vectors made from a fixed seed, and the driver's edge-case table.
import { spawnSync } from "node:child_process";
import { closeSync, mkdtempSync, openSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

const TIME_LIMIT_MS = 10000;
const OUTPUT_CAP = 64 << 20;

// The native command: both streams apart, then both on one file, so that
// their order can be compared too.
export function runNative(args) {
  const native = process.env.TARVEX_NATIVE;
  const options = { timeout: TIME_LIMIT_MS, maxBuffer: OUTPUT_CAP, killSignal: "SIGKILL" };
  const apart = spawnSync(native, args, { ...options, stdio: ["ignore", "pipe", "pipe"] });
  if (apart.error) throw apart.error;
  const folder = mkdtempSync(join(tmpdir(), "tarvex-web-"));
  const file = join(folder, "output");
  const fd = openSync(file, "w");
  try {
    const merged = spawnSync(native, args, { ...options, stdio: ["ignore", fd, fd] });
    if (merged.error) throw merged.error;
  } finally {
    closeSync(fd);
  }
  const output = readFileSync(file, "utf8");
  rmSync(folder, { recursive: true });
  return {
    stdout: apart.stdout.toString("utf8"),
    stderr: apart.stderr.toString("utf8"),
    output,
    status: apart.status ?? 128,
  };
}

// A small generator with a fixed seed (mulberry32): the same vectors on every run.
export function randomSource(seed) {
  let state = seed >>> 0;
  const next = () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  const below = (n) => Math.floor(next() * n);
  const pick = (items) => items[below(items.length)];
  return { next, below, pick };
}

const DIGITS = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
const TYPEABLE = " !\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~éü€中";

// One argument of any kind the command knows, and some it rejects.
function argument(r) {
  const digits = (n) => Array.from({ length: n }, () => r.pick(DIGITS.slice(0, 16))).join("");
  const field = () => digits(1 + r.below(r.next() < 0.9 ? 6 : 14));
  const kinds = [
    () => field(),
    () => `${field()}${r.pick([".", ","])}${field()}`,
    () => `${field()}/${field()}`,
    () => `${field()}${r.pick([" ", "+", "-"])}${field()}/${field()}`,
    () => `${field()}${r.pick([" ", "+", "-"])}${field()}`,
    () => `${r.pick(["-", "--", " ", "+", "0x", " -"])}${field()}`,
    () => String(r.below(4294967296) + r.pick([0, 1, 4294967296])),
    () => `#${r.pick([2, 8, 10, 16, 36, 1, 37, 0, "16x", ""])}`,
    () => `=${r.pick([2, 3, 8, 10, 16, 36, 1, 37, "", "x", "16x"])}`,
    () => `=${2 + r.below(35)}-${2 + r.below(35)}`,
    () => `*${r.pick([1, 3, 9, 31, 0, 32, "5x", ""])}`,
    () => r.pick(["", "/?", "-?", "--help", "--", "-", ".", "/", "3/0", "1 2/0", "5 "]),
    () => Array.from({ length: 1 + r.below(6) }, () => r.pick(TYPEABLE + DIGITS)).join(""),
  ];
  return r.pick(kinds)();
}

// count vectors of 0 to 8 arguments; a vector's first argument is often a
// places setting or a help request, where those count.
export function generatedVectors(count, seed) {
  const r = randomSource(seed);
  const vectors = [];
  for (let i = 0; i < count; ++i) {
    const args = Array.from({ length: r.below(9) }, () => argument(r));
    if (r.next() < 0.1) args.unshift(`*${r.pick([1, 4, 9, 31, 0, 32])}`);
    vectors.push(args);
  }
  return vectors;
}

// The C++ string literal that starts at text[at]; returns [value, end].
function literalAt(text, at) {
  const bytes = [];
  let i = at + 1;
  const escapes = { n: 10, t: 9, v: 11, f: 12, r: 13, '"': 34, "\\": 92, "'": 39, 0: 0 };
  for (; text[i] !== '"'; ++i) {
    if (text[i] !== "\\") {
      bytes.push(...Buffer.from(text[i], "utf8"));
    } else if (text[i + 1] === "x") {
      const hex = text.slice(i + 2).match(/^[0-9a-fA-F]+/)[0];
      bytes.push(parseInt(hex, 16));
      i += 1 + hex.length;
    } else {
      bytes.push(escapes[text[++i]]);
    }
  }
  return [Buffer.from(bytes), i + 1];
}

// The argument vectors of the end-to-end table in cli_test.cpp, the cases
// written as {{"arg", ...}, out, err, status}: those of valid UTF-8 text
// without NUL, which is all a page or a JavaScript caller can pass.
export function edgeCaseVectors() {
  const source = readFileSync(process.env.TARVEX_EDGE_CASES, "utf8");
  const vectors = [];
  for (const match of source.matchAll(/\{\{((?:\s*"(?:[^"\\]|\\.)*"\s*,?)*)\s*\}\s*,/g)) {
    const args = [];
    let valid = true;
    const list = match[1];
    for (let at = list.indexOf('"'); at >= 0; at = list.indexOf('"', at)) {
      // Literals with only white space between them are one, as in C++.
      const pieces = [];
      for (let more = true; more; ) {
        const [bytes, end] = literalAt(list, at);
        pieces.push(bytes);
        at = end + list.slice(end).match(/^\s*/)[0].length;
        more = list[at] === '"';
      }
      const bytes = Buffer.concat(pieces);
      const text = bytes.toString("utf8");
      valid &&= Buffer.from(text, "utf8").equals(bytes) && !text.includes("\0");
      args.push(text);
    }
    if (valid) vectors.push(args);
  }
  return vectors;
}

// A command line whose words are args, quoted in one of the ways a shell
// user writes them.
export function commandLine(args, r) {
  const bare = (a) => a !== "" && !/[\s'"\\]/.test(a);
  const single = (a) => `'${a.replaceAll("'", "'\\''")}'`;
  const double = (a) => `"${a.replace(/["\\$`]/g, "\\$&")}"`;
  const backslashed = (a) => (a === "" ? "''" : a.replace(/[\s'"\\]/g, "\\$&"));
  return args
    .map((a) => {
      const style = r.pick([single, double, backslashed, bare(a) ? (x) => x : single]);
      return style(a);
    })
    .join(r.pick([" ", "  ", "\t"]));
}
