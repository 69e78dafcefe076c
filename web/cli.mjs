#!/usr/bin/env node
// The tarvex command on Node: the same engine as the native one, its
// arguments from the command line, each write passed on as it happens, in
// order, and its exit status as the process's.
import { writeSync } from "node:fs";
import { run } from "./tarvex.mjs";

const { status } = run(process.argv.slice(2), {
  onWrite(fd, bytes) {
    for (let at = 0; at < bytes.length;) {
      try {
        at += writeSync(fd, bytes, at);
      } catch (error) {
        if (error.code !== "EAGAIN") throw error;  // a non-blocking pipe that is full: try again
      }
    }
  },
});
process.exitCode = status;
