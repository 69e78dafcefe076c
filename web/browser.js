// The npm package's entry in a browser, built as tarvex.browser.mjs and
// chosen by bundlers through the "browser" condition: the module's bytes
// are inlined, so that no bundler needs a plugin or a file of its own for
// them, and compiled at load without waiting, as browsers allow for a
// module this small.
import { runModule, workingOfModule } from "./host.js";

export { OutputTooLargeError } from "./host.js";
import moduleBytes from "./tarvex.wasm";

const compiled = new WebAssembly.Module(moduleBytes);

export function run(args, options) {
  return runModule(compiled, args, options);
}

export function working(args, line) {
  return workingOfModule(compiled, args, line);
}
