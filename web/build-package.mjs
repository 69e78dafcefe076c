// Stages the npm package's files: tarvex.cjs and cli.cjs, each host.js with
// its Node part appended, the ES module entry, the type declarations for
// both module systems, the module, its README and the licence.
//
//   node build-package.mjs WEB_DIR TARVEX_WASM LICENSE STAGE_DIR
import { chmodSync, copyFileSync, readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";

const [web, wasm, license, stage] = process.argv.slice(2);
if (!stage) {
  console.error("usage: node build-package.mjs WEB_DIR TARVEX_WASM LICENSE STAGE_DIR");
  process.exit(2);
}

const source = (name) => readFileSync(join(web, name), "utf8");
const host = source("host.js");
writeFileSync(join(stage, "tarvex.cjs"), `"use strict";\n${host}\n${source("node-run.js")}`);
const cli = join(stage, "cli.cjs");
writeFileSync(cli, `#!/usr/bin/env node\n"use strict";\n${host}\n${source("node-cli.js")}`);
chmodSync(cli, 0o755);
copyFileSync(join(web, "tarvex.mjs"), join(stage, "tarvex.mjs"));
// One declaration file read as an ES module and as CommonJS by its extension.
copyFileSync(join(web, "tarvex.d.ts"), join(stage, "tarvex.d.mts"));
copyFileSync(join(web, "tarvex.d.ts"), join(stage, "tarvex.d.cts"));
copyFileSync(join(web, "README.md"), join(stage, "README.md"));
copyFileSync(wasm, join(stage, "tarvex.wasm"));
copyFileSync(license, join(stage, "LICENSE"));
