// Times the npm package one value a call, as web code calls it, against
// the libraries a web developer would reach for instead: bignumber.js and
// any-base, pinned in bench/package.json. Each row runs in processes of
// its own, PROCESSES of them one after another, so that no row times the
// garbage or the compiled state another left, and one process's luck
// (this machine's per-call times settle 30 % apart from process to
// process) does not decide a row. In a process, each side runs CALLS
// times a round, ROUNDS rounds after a warm-up, the two sides taking turns
// to go first. Prints one line a row: "name tarvex_ns peer_ns ratio
// peer", the medians over the processes of each process's medians; the
// peer's is "-" where it has none.
//
//   node bench/percall_timing.mjs MODULE [CALLS [ROUNDS [PROCESSES]]]
//   node bench/percall_timing.mjs MODULE CALLS ROUNDS --row NAME   (one process)
import { execFileSync } from "node:child_process";
import { createRequire } from "node:module";
import { resolve } from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";

const require = createRequire(import.meta.url);
const BigNumber = require("bignumber.js");
const anyBase = require("any-base");

const [module, calls = "100000", rounds = "7", processes = "3", rowName] = process.argv.slice(2);
const { run, working, exercise, check, bits, asSigned, asFloat32 } = await import(
  pathToFileURL(resolve(module))
);
const decimalToHex = anyBase(anyBase.DEC, anyBase.HEX);

// Each row: what Tarvex is timed on, and the peer it is set against.
const rows = [
  [
    "whole_16",
    (i) => run([String(i), "=16"]).stdout,
    (i) => new BigNumber(String(i)).toString(16),
    "bignumber.js",
  ],
  [
    "whole_16_anybase",
    (i) => run([String(i), "=16"]).stdout,
    (i) => decimalToHex(String(i)),
    "any-base",
  ],
  [
    "point_3",
    (i) => run([`${i}.1`, "=3"]).stdout,
    (i) => new BigNumber(`${i}.1`).toString(3),
    "bignumber.js",
  ],
  ["working_point_3", (i) => working([`${i}.1`, "=3"], 0), null, "none"],
  // Practice: an exercise of each level in turn, and a check of a wrong
  // answer to one, the slower path, since every mistake is tried.
  ["exercise", (i) => exercise(1 + (i % 8), i).answer, null, "none"],
  ["check_wrong", (i) => check(exercises[i % exercises.length].args, "101").worth, null, "none"],
  // The 32-bit readings, of patterns spread over the whole range.
  ["bits", (i) => bits((i * 2654435761) >>> 0), null, "none"],
  ["as_signed", (i) => String(asSigned((i * 2654435761) >>> 0, 32)), null, "none"],
  ["as_float32", (i) => asFloat32((i * 2654435761) >>> 0).value, null, "none"],
];
const exercises = Array.from({ length: 800 }, (_, i) => exercise(1 + (i % 8), i));

// Nanoseconds a call of f, over CALLS calls with i counting up.
let sink = 0;
function perCall(f) {
  const count = Number(calls);
  const start = process.hrtime.bigint();
  for (let i = 0; i < count; ++i) sink ^= typeof f(i) === "string" ? 1 : 0;
  return Number(process.hrtime.bigint() - start) / count;
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// One row in this process: "tarvex_ns peer_ns", the peer's NaN without one.
function timeRow([, tarvex, peer]) {
  const sides = peer ? [tarvex, peer] : [tarvex];
  const times = sides.map(() => []);
  for (const side of sides) perCall(side);
  for (let round = 0; round < Number(rounds); ++round) {
    const order = round % 2 === 0 ? sides.keys() : [...sides.keys()].reverse();
    for (const i of order) times[i].push(perCall(sides[i]));
  }
  return [median(times[0]), peer ? median(times[1]) : NaN];
}

if (processes === "--row") {
  console.log(timeRow(rows.find(([name]) => name === rowName)).join(" "));
} else {
  const script = fileURLToPath(import.meta.url);
  for (const [name, , peer, peerName] of rows) {
    const runs = Array.from({ length: Number(processes) }, () =>
      execFileSync(process.execPath, [script, module, calls, rounds, "--row", name], {
        encoding: "utf8",
      })
        .trim()
        .split(" ")
        .map(Number),
    );
    const t = median(runs.map(([tarvex]) => tarvex));
    const p = median(runs.map(([, other]) => other));
    const ratio = median(runs.map(([tarvex, other]) => tarvex / other));
    console.log(
      `${name} ${t.toFixed(0)} ${peer ? p.toFixed(0) : "-"} ${peer ? ratio.toFixed(2) : "-"} ${peerName}`,
    );
  }
}
if (sink < 0) console.log(sink);
