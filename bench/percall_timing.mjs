// Times the npm package one value a call, as web code calls it, against
// the libraries a web developer would reach for instead: bignumber.js and
// any-base, pinned in bench/package.json. Each kind of call runs CALLS
// times a round, ROUNDS interleaved rounds, after a warm-up, so that the
// machine's load falls on all of them alike. Prints one line a row:
// "name tarvex_ns peer_ns ratio", the times medians of the rounds', per
// call; the peer's is "-" where it has none.
//
//   node bench/percall_timing.mjs MODULE [CALLS [ROUNDS]]
import { createRequire } from "node:module";
import { resolve } from "node:path";
import { pathToFileURL } from "node:url";

const require = createRequire(import.meta.url);
const BigNumber = require("bignumber.js");
const anyBase = require("any-base");

const [module, calls = "100000", rounds = "7"] = process.argv.slice(2);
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

const times = rows.map(() => ({ tarvex: [], peer: [] }));
for (const [, tarvex, peer] of rows) {
  perCall(tarvex);
  if (peer) perCall(peer);
}
for (let round = 0; round < Number(rounds); ++round) {
  rows.forEach(([, tarvex, peer], i) => {
    times[i].tarvex.push(perCall(tarvex));
    if (peer) times[i].peer.push(perCall(peer));
  });
}
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
rows.forEach(([name, , peer, peerName], i) => {
  const t = median(times[i].tarvex);
  const p = peer ? median(times[i].peer) : NaN;
  console.log(
    `${name} ${t.toFixed(0)} ${peer ? p.toFixed(0) : "-"} ${peer ? (t / p).toFixed(2) : "-"} ${peerName}`,
  );
});
if (sink < 0) console.log(sink);
