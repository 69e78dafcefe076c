// Appended to host.js as the npm package's tarvex.cjs: the module beside
// this file, compiled at load without waiting, and run() over it.
const compiled = new WebAssembly.Module(
  require("node:fs").readFileSync(require("node:path").join(__dirname, "tarvex.wasm")));

function run(args, options) {
  return runModule(compiled, args, options);
}

module.exports = { run };
