// Appended to host.js, after a "#!/usr/bin/env node" line, as the npm
// package's cli.cjs: the tarvex command on Node. Its arguments come from
// the command line, and each write goes straight to the process's own
// descriptor, so that nothing of the output is kept and the engine sees
// every failure as the native command does.
const { writeSync } = require("node:fs");
const { isatty } = require("node:tty");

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
// non-blocking pipe is tried again after a sleep that doubles up to this,
// which keeps the processor idle while a slow reader catches up.
const LONGEST_WAIT_MS = 50;
const sleeper = new Int32Array(new SharedArrayBuffer(4));

function writeToDescriptor(fd, bytes) {
  for (let wait = 1; ;) {
    try {
      return writeSync(fd, bytes);
    } catch (error) {
      if (error.code === "EAGAIN") {
        Atomics.wait(sleeper, 0, 0, wait);
        wait = Math.min(2 * wait, LONGEST_WAIT_MS);
      } else if (error.code === "EPIPE") {
        endByBrokenPipe();
      } else if (error.code !== "EINTR") {
        return -errnoOfCode(error.code);
      }
    }
  }
}

const compiled = new WebAssembly.Module(
  require("node:fs").readFileSync(require("node:path").join(__dirname, "tarvex.wasm")));
process.exitCode = execute(compiled, argumentBytes(process.argv.slice(2)), writeToDescriptor,
                           (fd) => isatty(fd));
