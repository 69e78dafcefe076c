// Times the npm package in bulk, per result line, against floors measured
// beside it in the same rounds, and against the native command. Each
// side's "1 =2" is subtracted from its workload, so that start-up is off.
// The native command, the bin and the bin's floor (bench/node_floor.mjs:
// Node started through a shebang as the bin is, taking the same arguments
// and writing as many bytes from a buffer) are started by a C program,
// bench/spawn_loop.c, with standard output on /dev/null, as a script
// starts them. Every in-process side runs in a process of its own
// (bench/node_side.mjs): "cold" is its first call in that fresh process,
// warm the median of its later calls. The floors: the engine alone, its
// writes dropped (cold, warm) or each copied (sliced); and the string
// floor, a fresh region of the output's size filled and decoded once
// (cold, warm). ROUNDS interleaved rounds, each one of every side, so that
// the machine's load falls on all alike. Prints one figure a line, "name
// value", ns a line for each side, then each ratio, the median of the
// rounds' ratios.
//
//   node bench/node_timing.mjs SPAWN_LOOP NATIVE PACKAGE_DIR WASM ROUNDS ARGUMENT...
import { execFileSync } from "node:child_process";
import { resolve } from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";

const [spawnLoop, native, packageDir, wasm, rounds, ...workload] = process.argv.slice(2);
const { run } = await import(pathToFileURL(resolve(packageDir, "tarvex.mjs")));
const small = ["1", "=2"];
const workloadOutput = run(workload).stdout;
const lines = workloadOutput.split("\n").length - 1;
const bytes = { workload: workloadOutput.length, small: run(small).stdout.length };
const bin = resolve(packageDir, "cli.cjs");
const floor = fileURLToPath(new URL("node_floor.mjs", import.meta.url));
const sideScript = fileURLToPath(new URL("node_side.mjs", import.meta.url));
const WARM_CALLS = 5;

// Milliseconds of one call as spawn_loop times it: the best of three for
// the workload, of twenty calls for the one-line run.
const spawned = (program, args, kind) => () =>
  Number(
    execFileSync(spawnLoop, [kind === "workload" ? "1" : "20", "3", program, ...args], {
      maxBuffer: 1 << 20,
      env: { ...process.env, TARVEX_FLOOR_BYTES: String(bytes[kind]) },
    }).toString(),
  ) / 1000;
// Milliseconds of an in-process side, in a fresh process.
const inProcess = (side, args, kind) => () =>
  Number(
    execFileSync(process.execPath, [
      sideScript,
      side,
      packageDir,
      wasm,
      String(bytes[kind]),
      String(WARM_CALLS),
      ...args,
    ]).toString(),
  );

const both = (make) => [make(workload, "workload"), make(small, "small")];
const sides = {
  native: both((args, kind) => spawned(native, args, kind)),
  bin: both((args, kind) => spawned(bin, args, kind)),
  nodeFloor: both((args, kind) => spawned(floor, args, kind)),
};
for (const side of [
  "run-cold",
  "run-warm",
  "onwrite",
  "engine-cold",
  "engine-warm",
  "engine-sliced",
  "string-cold",
  "string-warm",
])
  sides[side] = both((args, kind) => inProcess(side, args, kind));

const RATIOS = {
  bin_floor: (d) => d.bin / (d.nodeFloor + d["engine-cold"]),
  run_cold_floor: (d) => d["run-cold"] / (d["engine-cold"] + d["string-cold"]),
  run_warm_floor: (d) => d["run-warm"] / (d["engine-warm"] + d["string-warm"]),
  onwrite_floor: (d) => d.onwrite / d["engine-sliced"],
  bin_native: (d) => d.bin / d.native,
  run_cold_native: (d) => d["run-cold"] / d.native,
  run_warm_native: (d) => d["run-warm"] / d.native,
  onwrite_native: (d) => d.onwrite / d.native,
};

const differences = Object.fromEntries(Object.keys(sides).map((name) => [name, []]));
const ratios = Object.fromEntries(Object.keys(RATIOS).map((name) => [name, []]));
for (let round = 0; round < Number(rounds); ++round) {
  const d = {};
  for (const [name, [workloadRun, smallRun]] of Object.entries(sides)) {
    d[name] = workloadRun() - smallRun();
    differences[name].push(d[name]);
  }
  for (const [name, ratio] of Object.entries(RATIOS)) ratios[name].push(ratio(d));
}
const median = (values) => values.sort((a, b) => a - b)[Math.floor(values.length / 2)];
for (const name of Object.keys(sides))
  console.log(`${name} ${((median(differences[name]) * 1e6) / lines).toFixed(1)}`);
for (const name of Object.keys(RATIOS)) console.log(`${name} ${median(ratios[name]).toFixed(2)}`);
