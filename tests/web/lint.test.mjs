// The packed tarball under the linters that npm publishers run: publint in
// its strict mode and Are the Types Wrong, each pinned in the lock file.
// Either must report nothing at all, not even a suggestion.
import assert from "node:assert/strict";
import { execFileSync, spawnSync } from "node:child_process";
import { mkdtempSync, readdirSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, test } from "node:test";

const bin = (name) => join(process.env.TARVEX_WEB_DEPS, "node_modules", ".bin", name);
let scratch;
let tarball;
before(() => {
  scratch = mkdtempSync(join(tmpdir(), "tarvex-lint-"));
  execFileSync("npm", ["pack", "--pack-destination", scratch, "--loglevel=error"], {
    cwd: process.env.TARVEX_NPM_STAGE,
    stdio: ["ignore", "ignore", "inherit"],
  });
  tarball = join(
    scratch,
    readdirSync(scratch).find((file) => file.endsWith(".tgz")),
  );
});
after(() => rmSync(scratch, { recursive: true, force: true }));

function lint(name, args) {
  const result = spawnSync(bin(name), args, {
    cwd: scratch,
    env: { ...process.env, NO_COLOR: "1" },
  });
  const text = result.stdout.toString() + result.stderr.toString();
  console.log(text);
  assert.equal(result.status, 0, text);
  return text;
}

test("publint --strict finds nothing on the tarball", () => {
  const text = lint("publint", ["--strict", tarball]);
  assert.match(text, /All good!/);
  assert.doesNotMatch(text, /Suggestions|Warnings|Errors/);
});

test("attw finds no problem on the tarball", () => {
  assert.match(lint("attw", ["--no-color", tarball]), /No problems found/);
});
