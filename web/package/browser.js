// The npm package's entry in a browser, built as tarvex.browser.mjs and
// chosen by bundlers through the "browser" condition: the module's bytes
// are inlined, so that no bundler needs a plugin or a file of its own for
// them, and compiled at load without waiting, as browsers allow for a
// module this small.
import { commandOf } from "../host/command.js";
import { checkBy, checkStepsBy, exerciseBy } from "../practice/practice.js";
import moduleBytes from "./tarvex.wasm";

export { OutputTooLargeError } from "../host/command.js";
export { quoteWord, splitWords } from "../host/words.js";
export { asFixed, asFloat32, asSigned, bits, bytes, character, digits } from "../bits/readings.js";

const command = commandOf(new WebAssembly.Module(moduleBytes));
export const { run, working } = command;
export const exercise = (level, seed) => exerciseBy(working, level, seed);
export const check = (args, answer) => checkBy(working, args, answer);
export const checkSteps = (args, steps) => checkStepsBy(working, args, steps);
