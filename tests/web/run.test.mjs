// run() of the JavaScript host against the native command of the same
// sources: stdout, stderr, status and the order of both streams must agree
// byte for byte. Then the npm package, installed offline from its tarball.
import assert from "node:assert/strict";
import { execFileSync, spawnSync } from "node:child_process";
import { mkdtempSync, readdirSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { test } from "node:test";
import { pathToFileURL } from "node:url";

import { edgeCaseVectors, generatedVectors, runNative } from "./vectors.mjs";

const { run } = await import(pathToFileURL(process.env.TARVEX_HOST));

function expectSameAsNative(vectors) {
  let differing = 0;
  for (const args of vectors) {
    const native = runNative(args);
    const wasm = run(args);
    try {
      assert.deepEqual(wasm, native);
    } catch (error) {
      if (++differing <= 5) console.log(`tarvex ${JSON.stringify(args)}:\n${error.message}`);
    }
  }
  assert.equal(differing, 0, `${differing} of ${vectors.length} vectors differ`);
}

test("the driver's edge-case table", () => {
  const vectors = edgeCaseVectors();
  assert.ok(vectors.length >= 100, `only ${vectors.length} cases read from the table`);
  expectSameAsNative(vectors);
});

test("2,400 generated vectors of every argument kind", () => {
  const vectors = generatedVectors(2400, 15);
  const streams = vectors.map((args) => run(args));
  // The vectors reach both streams and both statuses, not just one path.
  assert.ok(streams.filter((r) => r.stdout && r.stderr).length > 100);
  assert.ok(streams.filter((r) => r.status === 1).length > 100);
  expectSameAsNative(vectors);
});

test("large outputs, non-ASCII arguments and the help text", () => {
  const many = Array.from({ length: 300 }, (_, i) => String(i * 7919));
  expectSameAsNative([
    [...many, "=2-36"],
    ["é", "3 1/3", "€5", "=2"],
    [],
    ["-?"],
    ["x".repeat(5000)],
  ]);
});

test("every run starts as a new process does", () => {
  assert.equal(run(["3,5", "=2"]).stdout, "3,5 base 10 = 11,1 base 2\n");
  assert.equal(run(["1/4"]).stdout, "1/4 = 0.25 (base 10)\n");  // the point is "." again
  assert.equal(run(["*3", "1/3"]).stdout, "1/3 = 0.333 (base 10)\n");
  assert.equal(run(["1/3"]).stdout, "1/3 = 0.333333333 (base 10)\n");  // places is 9 again
  assert.equal(run(["5", "=37"]).status, 1);
  assert.equal(run(["5", "=2"]).status, 0);
});

test("the npm package installs offline from its tarball and runs", () => {
  const folder = mkdtempSync(join(tmpdir(), "tarvex-npm-"));
  try {
    execFileSync("npm", ["pack", "--pack-destination", folder, "--loglevel=error"], {
      cwd: process.env.TARVEX_NPM_STAGE,
      stdio: ["ignore", "ignore", "inherit"],
    });
    const tarball = readdirSync(folder).find((name) => name.endsWith(".tgz"));
    assert.match(tarball, /^tarvex-\d+\.\d+\.\d+\.tgz$/);
    execFileSync("npm", ["init", "-y"], { cwd: folder, stdio: "ignore" });
    writeFileSync(join(folder, "use.mjs"), 'import { run } from "tarvex";\n' +
                  'process.stdout.write(JSON.stringify(run(["255", "=16"])));\n');
    execFileSync("npm", ["install", "--offline", "--no-audit", "--no-fund", "--loglevel=error",
                         join(folder, tarball)], { cwd: folder, stdio: ["ignore", "ignore", "inherit"] });

    const bin = spawnSync(join(folder, "node_modules", ".bin", "tarvex"), ["5", "abc", "=2"]);
    assert.equal(bin.stdout.toString(), "5 base 10 = 101 base 2\n");
    assert.equal(bin.stderr.toString(), "Invalid number: abc\n");
    assert.equal(bin.status, 0);
    assert.equal(spawnSync(join(folder, "node_modules", ".bin", "tarvex"), ["=1"]).status, 1);

    // Nothing on stderr that the command did not write: no warning of Node's.
    const use = spawnSync(process.execPath, [join(folder, "use.mjs")], { cwd: folder });
    assert.equal(use.stderr.toString(), "");
    assert.deepEqual(JSON.parse(use.stdout.toString()), {
      stdout: "255 base 10 = FF base 16\n", stderr: "", output: "255 base 10 = FF base 16\n", status: 0,
    });
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
});
