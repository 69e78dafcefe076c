// The npm package's entry on Node, built as tarvex.cjs: the module beside
// this file, compiled at load without waiting, and the command over it.
import { Buffer } from "node:buffer";
import { readFileSync } from "node:fs";

import { commandOf } from "../host/command.js";
import { checkBy, checkStepsBy, exerciseBy } from "../practice/practice.js";

export { OutputTooLargeError } from "../host/command.js";
export { quoteWord, splitWords } from "../host/words.js";
export { asFixed, asFloat32, asSigned, bits, bytes, character, digits } from "../bits/readings.js";

// Node reads a range of the memory as text without a view of it: a line
// costs a third less than through a TextDecoder. A staging buffer that
// grew in place is the same view, longer: its Buffer is made again. With
// no encoding named, toString decodes UTF-8 without looking one up.
let memoryBytes = null;
let memoryBuffer = null;
function decodeRange(memory, at, length) {
  if (memory !== memoryBytes || memoryBuffer.length !== memory.byteLength) {
    memoryBytes = memory;
    memoryBuffer = Buffer.from(memory.buffer, memory.byteOffset, memory.byteLength);
  }
  return memoryBuffer.toString(undefined, at, at + length);
}

const command = commandOf(
  new WebAssembly.Module(readFileSync(new URL("./tarvex.wasm", import.meta.url))),
  decodeRange,
);
export const { run, working } = command;
export const exercise = (level, seed) => exerciseBy(working, level, seed);
export const check = (args, answer) => checkBy(working, args, answer);
export const checkSteps = (args, steps) => checkStepsBy(working, args, steps);
