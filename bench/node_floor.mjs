#!/usr/bin/env node
// The floor of the npm bin: a Node program started as the bin is, through
// its shebang, that takes the same arguments and writes as many bytes as
// the bin writes for them (TARVEX_FLOOR_BYTES), from a buffer made at once.
import { writeSync } from "node:fs";

const words = process.argv.slice(2);
if (words.length === 0) process.exit(2);
const bytes = Buffer.allocUnsafe(Number(process.env.TARVEX_FLOOR_BYTES)).fill(10);
for (let at = 0; at < bytes.length; ) at += writeSync(1, bytes, at);
