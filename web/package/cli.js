// The npm package's bin, built as cli.cjs: the tarvex command on Node. Its
// arguments come from the command line, and each write goes straight to
// the process's own descriptor, so that nothing of the output is kept and
// the engine sees every failure as the native command does.
import { readFileSync, writeSync } from "node:fs";
import { isatty } from "node:tty";

import { errnoOfCode, hostOf } from "../host/host.js";

// Node ignores SIGPIPE, so a write to a pipe whose reader has gone fails
// with EPIPE instead. The command then ends as the native one does, by the
// signal: once the last listener for it is gone, Node restores the
// default action. When the signal is blocked it stays pending, and the
// status is the one a shell shows for it.
function endByBrokenPipe() {
  const nothing = () => {};
  process.on("SIGPIPE", nothing);
  process.off("SIGPIPE", nothing);
  process.kill(process.pid, "SIGPIPE");
  process.exit(128 + 13);
}

// Node has no way to wait until a descriptor can take more, so a full
// non-blocking pipe is tried again after a sleep. Each sleep costs V8 tens
// of microseconds of processor time, so its length follows the reader.
// What a write takes after a sleep is what the reader freed during it,
// measured against the most one write has taken (about what the pipe
// holds): the sleep doubles while the reader frees under an eighth of that,
// and halves once it frees over half, lest a fast reader find the pipe
// empty.
const SHORTEST_WAIT_MS = 1;
const LONGEST_WAIT_MS = 50;
const sleeper = new Int32Array(new SharedArrayBuffer(4));
let wait = SHORTEST_WAIT_MS;
let mostTaken = 0;

function waitAfter(taken, filled) {
  if (2 * taken > mostTaken) return Math.max(wait / 2, SHORTEST_WAIT_MS);
  // A write that took all it was given says only that the pipe had room.
  if (filled && 8 * taken < mostTaken) return Math.min(2 * wait, LONGEST_WAIT_MS);
  return wait;
}

function writeToDescriptor(fd, memory, at, length) {
  for (let slept = false; ; ) {
    try {
      const taken = writeSync(fd, memory, at, length);
      mostTaken = Math.max(mostTaken, taken);
      if (slept) wait = waitAfter(taken, taken < length);
      return taken;
    } catch (error) {
      if (error.code === "EAGAIN") {
        if (slept) wait = Math.min(2 * wait, LONGEST_WAIT_MS);
        Atomics.wait(sleeper, 0, 0, wait);
        slept = true;
      } else if (error.code === "EPIPE") {
        endByBrokenPipe();
      } else if (error.code !== "EINTR") {
        return -errnoOfCode(error.code);
      }
    }
  }
}

// The arguments need no check: a command line holds only strings, and
// none with a NUL.
const compiled = new WebAssembly.Module(readFileSync(new URL("./tarvex.wasm", import.meta.url)));
process.exitCode = hostOf(compiled).call(process.argv.slice(2), {
  write: writeToDescriptor,
  terminal: isatty(1),
});
