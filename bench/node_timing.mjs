// Times the npm package against the native command, per result line with
// start-up taken off both sides: each side's run of "1 =2" is subtracted
// from its run of the workload. The bin and the native command are spawned
// with standard output on /dev/null; run() is called in this process and
// its stdout read. ROUNDS interleaved rounds, each round one of every
// kind, so that the machine's load falls on all of them alike.
// Node itself takes time for each argument before any script runs, the same
// for every Node program: a script that does nothing, given the same
// arguments, measures it. Prints "native_ns bin_ns node_ns run_ns
// bin_ratio run_ratio".
//
//   node bench/node_timing.mjs NATIVE BIN MODULE ROUNDS ARGUMENT...
import { spawnSync } from "node:child_process";
import { resolve } from "node:path";
import { pathToFileURL } from "node:url";

const [native, bin, module, rounds, ...workload] = process.argv.slice(2);
const { run } = await import(pathToFileURL(resolve(module)));
const small = ["1", "=2"];
const lines = run(workload).stdout.split("\n").length - 1;

const spawned = (program, args) => () => {
  const ended = spawnSync(program, args, { stdio: "ignore" });
  if (ended.status !== 0) throw new Error(`${program} ended with ${ended.status}`);
};
const called = (args) => () => {
  // The last character: a string built of pieces is made flat to read it.
  const { stdout } = run(args);
  if (stdout.charCodeAt(stdout.length - 1) !== 10) throw new Error("run() wrote no line");
};
const sides = {
  native: [spawned(native, workload), spawned(native, small)],
  bin: [spawned(bin, workload), spawned(bin, small)],
  node: [spawned(process.execPath, ["-e", "", ...workload]), spawned(process.execPath, ["-e", "", ...small])],
  run: [called(workload), called(small)],
};

const ms = (work) => {
  const start = process.hrtime.bigint();
  work();
  return Number(process.hrtime.bigint() - start) / 1e6;
};
// Each round gives every side the workload's time less its "1 =2" time,
// taken one right after the other, and the ratios to native of the bin
// (less Node's own cost of the arguments) and of run(). The ratios are
// the medians of the rounds', on which the machine's load weighs least: a
// difference of the best times took the best of one run and of another,
// and swung Node's own cost from 4 to 25 ns a line. The times printed are
// medians too.
const differences = Object.fromEntries(Object.keys(sides).map((name) => [name, []]));
const binRatios = [];
const runRatios = [];
for (let round = 0; round < Number(rounds); ++round) {
  const d = {};
  for (const [name, [workloadRun, smallRun]] of Object.entries(sides)) {
    d[name] = ms(workloadRun) - ms(smallRun);
    differences[name].push(d[name]);
  }
  binRatios.push((d.bin - d.node) / d.native);
  runRatios.push(d.run / d.native);
}
const median = (values) => values.sort((a, b) => a - b)[Math.floor(values.length / 2)];
const perLine = (name) => ((median(differences[name]) * 1e6) / lines).toFixed(1);
console.log(`${perLine("native")} ${perLine("bin")} ${perLine("node")} ${perLine("run")} ` +
            `${median(binRatios).toFixed(2)} ${median(runRatios).toFixed(2)}`);
