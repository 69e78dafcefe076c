// The npm package's entry on Node, built as tarvex.cjs: the module beside
// this file, compiled at load without waiting, and run() over it.
import { readFileSync } from "node:fs";

import { runModule, workingOfModule } from "./host.js";

export { OutputTooLargeError } from "./host.js";

const compiled = new WebAssembly.Module(readFileSync(new URL("./tarvex.wasm", import.meta.url)));

export function run(args, options) {
  return runModule(compiled, args, options);
}

export function working(args, line) {
  return workingOfModule(compiled, args, line);
}
