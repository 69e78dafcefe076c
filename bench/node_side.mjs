// One in-process side of the npm package's bulk timing (node_timing.mjs),
// in a process of its own: prints the milliseconds of its call. "Cold" is
// the first call in this fresh process, whose instance and pages are new;
// a warm side makes one call first and prints the median of the next
// CALLS.
//   run-cold, run-warm    run(), its stdout read
//   onwrite               run() with onWrite, each write a copy handed on
//   engine-cold, engine-warm
//                         the module alone, its writes dropped (a null sink)
//   engine-sliced         the module alone, each write copied and dropped
//   string-cold, string-warm
//                         a fresh region of BYTES bytes filled and decoded once
//
//   node bench/node_side.mjs SIDE PACKAGE_DIR WASM BYTES CALLS ARGUMENT...
import { readFileSync } from "node:fs";
import { resolve } from "node:path";
import { pathToFileURL } from "node:url";

import { checkedArguments } from "../web/host/checks.js";
import { hostOf } from "../web/host/host.js";

const [side, packageDir, wasm, bytes, calls, ...workload] = process.argv.slice(2);

const timed = (f) => {
  const start = process.hrtime.bigint();
  f();
  return Number(process.hrtime.bigint() - start) / 1e6;
};
const median = (values) => values.sort((a, b) => a - b)[Math.floor(values.length / 2)];
const warm = (f) => {
  f();
  return median(Array.from({ length: Number(calls) }, () => timed(f)));
};

// The module's writes, dropped, or each copied as onWrite's are, then dropped.
let copied = 0;
const sink = (sliced) => ({
  terminal: false,
  write: sliced
    ? (_, memory, at, length) => {
        copied += memory.slice(at, at + length).length;
        return length;
      }
    : (...write) => write[3],
});
function engine(sliced) {
  const host = hostOf(new WebAssembly.Module(readFileSync(wasm)));
  const words = checkedArguments(workload);
  return () => host.call(words, sink(sliced));
}

// A string the size of the output, from fresh memory, made as the
// package's Node entry makes its text.
const region = () => {
  const text = Buffer.allocUnsafe(Number(bytes)).fill(10).toString("utf8");
  if (text.length !== Number(bytes)) throw new Error("decoded short");
};

async function packageRun() {
  const { run } = await import(pathToFileURL(resolve(packageDir, "tarvex.mjs")));
  return {
    read: () => {
      const { stdout } = run(workload);
      if (stdout.charCodeAt(stdout.length - 1) !== 10) throw new Error("run() wrote no line");
    },
    handed: () => run(workload, { onWrite() {} }),
  };
}

const sides = {
  "run-cold": async () => timed((await packageRun()).read),
  "run-warm": async () => warm((await packageRun()).read),
  onwrite: async () => warm((await packageRun()).handed),
  "engine-cold": async () => timed(engine(false)),
  "engine-warm": async () => warm(engine(false)),
  "engine-sliced": async () => warm(engine(true)),
  "string-cold": async () => timed(region),
  "string-warm": async () => warm(region),
};
const milliseconds = await sides[side]();
if (side === "engine-sliced" && copied === 0) throw new Error("no write was copied");
console.log(String(milliseconds));
