// Stages the npm package's files: the Node entry as tarvex.cjs, with the
// ES module entry tarvex.mjs over it, the bin as cli.cjs and the browser
// entry as tarvex.browser.mjs, each bundled by esbuild with what it imports; the
// type declarations for both module systems, the module, the manifest
// with the project's version, the package's README and the licence.
//
//   node build-package.mjs TOOLS_DIR PACKAGE_DIR TARVEX_WASM LICENSE VERSION STAGE_DIR
import { chmodSync, copyFileSync, readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";

import { TARGET, loadEsbuild } from "./bundle.mjs";

const [tools, entries, wasm, license, version, stage] = process.argv.slice(2);
if (!stage) {
  console.error(
    "usage: node build-package.mjs TOOLS_DIR PACKAGE_DIR TARVEX_WASM LICENSE VERSION STAGE_DIR",
  );
  process.exit(2);
}

const esbuild = loadEsbuild(tools);
const common = { bundle: true, target: TARGET, legalComments: "none", logLevel: "warning" };

// On Node as CommonJS, where import.meta.url, which finds tarvex.wasm
// beside the entry, is the file's own URL.
const forNode = {
  ...common,
  format: "cjs",
  platform: "node",
  define: { "import.meta.url": "moduleUrl" },
  banner: {
    js: '"use strict";\nconst moduleUrl = require("node:url").pathToFileURL(__filename).href;',
  },
};
await esbuild.build({
  ...forNode,
  entryPoints: [join(entries, "node.js")],
  outfile: join(stage, "tarvex.cjs"),
});
const cli = join(stage, "cli.cjs");
await esbuild.build({
  ...forNode,
  entryPoints: [join(entries, "cli.js")],
  outfile: cli,
  banner: { js: `#!/usr/bin/env node\n${forNode.banner.js}` },
});
chmodSync(cli, 0o755);

// In a browser, with the module's bytes inlined: the entry imports
// "./tarvex.wasm", which is the module built beside it.
const builtModule = {
  name: "tarvex-wasm",
  setup(build) {
    build.onResolve({ filter: /^\.\/tarvex\.wasm$/ }, () => ({ path: wasm }));
  },
};
await esbuild.build({
  ...common,
  format: "esm",
  platform: "browser",
  loader: { ".wasm": "binary" },
  plugins: [builtModule],
  entryPoints: [join(entries, "browser.js")],
  outfile: join(stage, "tarvex.browser.mjs"),
});

// The manifest as written, with the version set in place: no key moves,
// since the order of the exports conditions is what resolvers read.
const manifest = readFileSync(join(entries, "package.json"), "utf8");
const versioned = manifest.replace(
  /^(\s*"version":\s*)"[^"]*"/m,
  (_, key) => `${key}${JSON.stringify(version)}`,
);
if (JSON.parse(versioned).version !== version)
  throw new Error("package.json has no version to set");
writeFileSync(join(stage, "package.json"), versioned);

copyFileSync(join(entries, "tarvex.mjs"), join(stage, "tarvex.mjs"));
// One declaration file read as an ES module and as CommonJS by its extension.
copyFileSync(join(entries, "tarvex.d.ts"), join(stage, "tarvex.d.mts"));
copyFileSync(join(entries, "tarvex.d.ts"), join(stage, "tarvex.d.cts"));
copyFileSync(join(entries, "README.md"), join(stage, "README.md"));
copyFileSync(wasm, join(stage, "tarvex.wasm"));
copyFileSync(license, join(stage, "LICENSE"));
