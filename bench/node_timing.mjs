// Times the npm package against the native command, per result line, with
// only start-up taken off each side: each side's "1 =2" is subtracted from
// its workload. The native command and the bin are started by a C program,
// bench/spawn_loop.c, with standard output on /dev/null, as a script
// starts them; their times never pass through Node's pipes, and the bin's
// include what Node spends on the arguments, which every user of the bin
// pays. run() is called in this process, three ways: with its stdout read
// on a first call, in an instance made for it ("cold"); the same on a
// later call, in the instance the call before kept ("warm"); and warm with
// onWrite taking each write. ROUNDS interleaved rounds, each one of every
// kind, so that the machine's load falls on all of them alike. Prints
// "native bin cold warm onwrite", each the ns a line then the ratio to
// native: the times are medians of the rounds', the ratios medians of
// each round's ratio.
//
//   node bench/node_timing.mjs SPAWN_LOOP NATIVE BIN MODULE ROUNDS ARGUMENT...
import { execFileSync } from "node:child_process";
import { resolve } from "node:path";
import { pathToFileURL } from "node:url";

const [spawnLoop, native, bin, module, rounds, ...workload] = process.argv.slice(2);
const { run } = await import(pathToFileURL(resolve(module)));
const small = ["1", "=2"];
const lines = run(workload).stdout.split("\n").length - 1;

// Milliseconds of one call as spawn_loop times it: the best of three for
// the workload, of twenty calls for the one-line run.
const spawned = (program, args, calls, tries) => () =>
  Number(
    execFileSync(spawnLoop, [String(calls), String(tries), program, ...args], {
      maxBuffer: 1 << 20,
    }).toString(),
  ) / 1000;
// A run whose onWrite throws lets the kept instance go: the next call
// makes a fresh one.
const freshInstance = () => {
  try {
    run(small, {
      onWrite() {
        throw new Error("let the instance go");
      },
    });
  } catch {}
};
const timed = (f) => {
  const start = process.hrtime.bigint();
  f();
  return Number(process.hrtime.bigint() - start) / 1e6;
};
// The last character: a string built of pieces is made flat to read it.
const readRun = (args) => () => {
  const { stdout } = run(args);
  if (stdout.charCodeAt(stdout.length - 1) !== 10) throw new Error("run() wrote no line");
};
const cold = (args) => () => {
  freshInstance();
  return timed(readRun(args));
};
const warm = (args) => () => {
  readRun(args)();
  return timed(readRun(args));
};
const onWrite = (args) => () => {
  // Each write is a copy the callback could keep; this one keeps none.
  const handed = () => run(args, { onWrite() {} });
  handed();
  return timed(handed);
};
const sides = {
  native: [spawned(native, workload, 1, 3), spawned(native, small, 20, 3)],
  bin: [spawned(bin, workload, 1, 3), spawned(bin, small, 20, 3)],
  cold: [cold(workload), cold(small)],
  warm: [warm(workload), warm(small)],
  onwrite: [onWrite(workload), onWrite(small)],
};

const differences = Object.fromEntries(Object.keys(sides).map((name) => [name, []]));
const ratios = Object.fromEntries(Object.keys(sides).map((name) => [name, []]));
for (let round = 0; round < Number(rounds); ++round) {
  const d = {};
  for (const [name, [workloadRun, smallRun]] of Object.entries(sides)) {
    d[name] = workloadRun() - smallRun();
    differences[name].push(d[name]);
  }
  for (const name of Object.keys(sides)) ratios[name].push(d[name] / d.native);
}
const median = (values) => values.sort((a, b) => a - b)[Math.floor(values.length / 2)];
const perLine = (name) => ((median(differences[name]) * 1e6) / lines).toFixed(1);
console.log(
  Object.keys(sides)
    .map((name) => `${perLine(name)} ${median(ratios[name]).toFixed(2)}`)
    .join(" "),
);
