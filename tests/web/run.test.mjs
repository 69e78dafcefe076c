// run() of the JavaScript host against the native command of the same
// sources: stdout, stderr, status and the order of both streams must agree
// byte for byte; what run() refuses; then the npm package, installed
// offline from its tarball.
import assert from "node:assert/strict";
import { execFileSync, spawn, spawnSync } from "node:child_process";
import { once } from "node:events";
import { mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, test } from "node:test";
import { pathToFileURL } from "node:url";
import { runInNewContext } from "node:vm";
import { inflateRawSync } from "node:zlib";

import { edgeCaseVectors, generatedVectors, runNative } from "./vectors.mjs";

const { run, working, OutputTooLargeError } = await import(
  pathToFileURL(process.env.TARVEX_MODULE)
);
// The host's own routines, for the tests that reach below run().
const host = await import(new URL("../../web/host/host.js", import.meta.url));
const { commandOf } = await import(new URL("../../web/host/command.js", import.meta.url));

function expectSameAsNative(vectors, command = run) {
  let differing = 0;
  for (const args of vectors) {
    const native = runNative(args);
    const wasm = command(args);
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
  // Some 4 MB: the staging buffer grows past its first MiB, twice.
  const more = Array.from({ length: 3000 }, (_, i) => String(i * 1299709));
  expectSameAsNative([
    [...many, "=2-36"],
    [...more, "=2-36"],
    ["é", "3 1/3", "€5", "=2"],
    [],
    ["-?"],
    ["x".repeat(5000)],
  ]);
});

test("every run starts as a new process does", () => {
  assert.equal(run(["3,5", "=2"]).stdout, "3,5 base 10 = 11,1 base 2\n");
  assert.equal(run(["1/4"]).stdout, "1/4 = 0.25 (base 10)\n"); // the point is "." again
  assert.equal(run(["*3", "1/3"]).stdout, "1/3 = 0.333 (base 10)\n");
  assert.equal(run(["1/3"]).stdout, "1/3 = 0.333333333 (base 10)\n"); // places is 9 again
  assert.equal(run(["5", "=37"]).status, 1);
  assert.equal(run(["5", "=2"]).status, 0);
});

test("run() refuses what no command line can hold", () => {
  const refusals = [
    ["255 =16", TypeError],
    [undefined, TypeError],
    [null, TypeError],
    [{ length: 1, 0: "5" }, TypeError],
    [[255, "=16"], TypeError],
    [["5", null], TypeError],
    [new String("255 =16"), TypeError],
    [Object("5"), TypeError],
    [["1\u00002", "=2"], RangeError],
    [["\u0000"], RangeError],
    [["5"], "=2", TypeError],
    [["5"], 5, TypeError],
    [["5"], { onWrite: 5 }, TypeError],
    [["5"], { onWrite: "print" }, TypeError],
    [["5"], { onwrite: () => 0 }, TypeError], // misspelled: refused, not ignored
    // Options are a plain object's own properties: an inherited onWrite is never called.
    [
      ["5"],
      Object.create({ onWrite: () => assert.fail("an inherited onWrite was called") }),
      TypeError,
    ],
    [["5"], new Map([["onWrite", () => 0]]), TypeError],
    [["5"], [() => 0], TypeError],
  ];
  for (const refusal of refusals) {
    const kind = refusal.pop();
    // The package's own words, never a message of the language's, and a
    // code that tells a refusal from any other error.
    assert.throws(
      () => run(...refusal),
      (error) =>
        error instanceof kind && /^tarvex: /.test(error.message) && error.code === "TARVEX_REFUSED",
      `run(${refusal.map((a) => JSON.stringify(a)).join(", ")})`,
    );
  }
  // An error of the caller's own passes through as it is, with no code of ours.
  assert.throws(
    () =>
      run(["5", "=2"], {
        onWrite() {
          throw new TypeError("mine");
        },
      }),
    (error) => error.message === "mine" && error.code === undefined,
  );
  // The messages show what was passed.
  assert.throws(() => run(["5", undefined]), {
    message: "tarvex: argument 2 is undefined, not a string",
  });
  assert.throws(() => run([5]), { message: "tarvex: argument 1 is the number 5, not a string" });
  assert.throws(() => run(["5"], { onWrite: true }), {
    message: "tarvex: onWrite is a function (fd, bytes), not the boolean true",
  });
  assert.throws(() => working(["5"], -1), {
    message: "tarvex: working() takes a line number from 0, not the number -1",
  });
  assert.throws(() => working(["5"], 2n), {
    message: "tarvex: working() takes a line number from 0, not the bigint 2n",
  });
  // No options at all, however they are written.
  for (const options of [undefined, null, {}, { onWrite: undefined }])
    assert.equal(run(["5", "=2"], options).stdout, "5 base 10 = 101 base 2\n");
  // Any iterable of strings is a command line.
  assert.equal(run(new Set(["5", "=2"])).stdout, "5 base 10 = 101 base 2\n");
  // A String object of another realm is refused as this realm's is, not split into characters.
  assert.throws(() => run(runInNewContext('new String("255 =16")')), {
    name: "TypeError",
    message: /takes an array/,
  });
  // The messages name what was given, with its article.
  assert.throws(() => run([{}]), { message: "tarvex: argument 1 is an object, not a string" });
  assert.throws(() => run(["5"], { onWrite: [] }), { message: /not an array$/ });
  assert.throws(() => working(["5"], "1"), {
    message: 'tarvex: working() takes a line number from 0, not the string "1"',
  });
});

test("onWrite sees every write as it happens, with bytes it may keep", () => {
  const writes = [];
  const result = run(["5", "abc", "=2"], { onWrite: (fd, bytes) => writes.push([fd, bytes]) });
  const text = writes.map(([fd, bytes]) => `${fd}:${Buffer.from(bytes)}`).join("");
  assert.equal(text, "1:5 base 10 = 101 base 2\n2:Invalid number: abc\n");
  // The writes went to onWrite alone: run() kept no text of them.
  assert.deepEqual(result, { stdout: "", stderr: "", output: "", status: 0 });

  // Bytes kept from the first writes stay as written while later writes
  // fill the same memory: 21,000 lines take a dozen writes.
  const kept = [];
  const many = [...Array.from({ length: 600 }, (_, i) => String(i * 7919)), "=2-36"];
  run(many, { onWrite: (_fd, bytes) => kept.push(bytes) });
  assert.ok(kept.length > 5, `only ${kept.length} writes`);
  assert.ok(Buffer.concat(kept).equals(Buffer.from(runNative(many).stdout)), "kept bytes changed");
});

test("a character split between two writes of a long message stays whole", () => {
  // A message goes out in pieces of 256 bytes: each length of the start
  // puts the split at another byte of a two-, three- or four-byte character.
  const vectors = [];
  // A byte order mark that starts a write stays in the text.
  for (const character of ["é", "€", "𝄞", "é€𝄞", "\uFEFF"]) {
    for (let start = 0; start < 60; ++start)
      vectors.push(["x".repeat(start) + character.repeat(120), "=2"]);
  }
  // A piece that starts with a byte order mark after one that ended whole.
  for (let start = 230; start < 250; ++start)
    vectors.push(["x".repeat(start) + "\uFEFF".repeat(10) + "y".repeat(300), "=2"]);
  expectSameAsNative(vectors);
  // The same through the TextDecoder that the browser entry and the page
  // decode with, where the Node entry has Buffer.
  const compiled = new WebAssembly.Module(
    readFileSync(join(process.env.TARVEX_NPM_STAGE, "tarvex.wasm")),
  );
  expectSameAsNative(vectors, commandOf(compiled).run);
});

test("arguments that need the room for them to grow by a page are taken", () => {
  // The room for the arguments is asked for at three bytes a character:
  // a number of some 65,508 digits passes its first pages.
  for (const zeros of [65507, 65508, 65509]) {
    const number = `${"0".repeat(zeros)}7`;
    assert.equal(run([number, "=2"]).stdout, "7 base 10 = 111 base 2\n", `${zeros + 1} digits`);
  }
});

test("output past the longest string: an error of its own without onWrite, all of it with", () => {
  // 542,850,000 bytes, past V8's 536,870,888 characters of one string.
  const args = ["*31", ...Array(165000).fill("9/7"), "=2-36"];
  assert.throws(
    () => run(args),
    (error) =>
      error instanceof OutputTooLargeError &&
      /^tarvex: standard output would pass .* onWrite/.test(error.message),
  );
  let bytes = 0;
  let lines = 0;
  const status = run(args, {
    onWrite(_fd, written) {
      bytes += written.length;
      for (let at = written.indexOf(10); at >= 0; at = written.indexOf(10, at + 1)) ++lines;
    },
  }).status;
  assert.deepEqual({ bytes, lines, status }, { bytes: 542850000, lines: 165000 * 35, status: 0 });
});

test("a failed write reaches the engine as its errno, and the message names it", () => {
  const failures = [
    ["ENOSPC", "No space left on device"],
    ["EFBIG", "File too large"],
    ["EIO", "I/O error"],
    ["EDQUOT", "Quota exceeded"],
    ["EBADF", "Bad file descriptor"],
    ["EACCES", "Permission denied"],
    ["EWHAT", "I/O error"], // a code that is no errno: taken for an I/O error
    [undefined, "I/O error"], // a failure without a code
  ];
  const compiled = new WebAssembly.Module(
    readFileSync(join(process.env.TARVEX_NPM_STAGE, "tarvex.wasm")),
  );
  for (const [code, reason] of failures) {
    let messages = "";
    const errno = host.errnoOfCode(code);
    const status = host.hostOf(compiled).call(["255", "=16"], {
      write(fd, memory, at, length) {
        if (fd === 1) return -errno;
        messages += Buffer.from(memory.subarray(at, at + length));
        return length;
      },
      terminal: false,
    });
    assert.deepEqual(
      { messages, status },
      { messages: `Write error: ${reason}\n`, status: 1 },
      code,
    );
  }
  assert.equal(host.ERRNO_NAMES[host.errnoOfCode("EPIPE")], "PIPE");
});

// The host's side of each call, probed by a module of a few bytes whose
// tarvex_run calls fd_write with four values from its data and exits with
// what the call returned: a bad range or descriptor is an errno, never a
// throw. Its tarvex_arguments puts the arguments at 1024.

function fdWriteProbe(data) {
  const text = (name) => [name.length, ...Buffer.from(name)];
  const section = (id, body) => [id, body.length, ...body];
  const wasi = text("wasi_snapshot_preview1");
  const load = (offset) => [0x41, 0, 0x28, 2, offset]; // i32.load of offset
  const i32 = 0x7f;
  const bytes = [
    0,
    0x61,
    0x73,
    0x6d,
    1,
    0,
    0,
    0,
    ...section(1, [
      3,
      0x60,
      4,
      i32,
      i32,
      i32,
      i32,
      1,
      i32,
      0x60,
      1,
      i32,
      0,
      0x60,
      2,
      i32,
      i32,
      1,
      i32,
    ]),
    ...section(2, [2, ...wasi, ...text("fd_write"), 0, 0, ...wasi, ...text("proc_exit"), 0, 1]),
    ...section(3, [2, 1, 2]),
    ...section(5, [1, 0, 1]),
    ...section(7, [
      3,
      ...text("memory"),
      2,
      0,
      ...text("tarvex_run"),
      0,
      2,
      ...text("tarvex_arguments"),
      0,
      3,
    ]),
    ...section(10, [
      2,
      26,
      0,
      ...load(0),
      ...load(4),
      ...load(8),
      ...load(12),
      0x10,
      0,
      0x10,
      1,
      0x0b,
      5,
      0,
      0x41,
      0x80,
      0x08,
      0x0b,
    ]),
    ...section(11, [1, 0, 0x41, 0, 0x0b, data.byteLength, ...new Uint8Array(data.buffer)]),
  ];
  return new WebAssembly.Module(new Uint8Array(bytes));
}

test("the host answers a bad descriptor or range with its errno", () => {
  const page = 65536;
  // fd, iovs, count, written; then one iovec at 16: 3 bytes at 24; two
  // iovecs from 40 where the case says so. The sink takes at most `take`.
  const two = (second) => [0, 0, 0, 0, 24, 3, ...second];
  const cases = [
    [[1, 16, 1, 32, 24, 3], "SUCCESS", "abc"],
    [[1, 40, 2, 32, 0, 0, ...two([25, 2])], "SUCCESS", "abcbc"],
    [[1, 40, 2, 32, 0, 0, ...two([25, 2])], "SUCCESS", "ab", 2], // a short write ends the call
    [[1, 40, 2, 32, 0, 0, ...two([page - 1, 4])], "FAULT"], // the second iovec runs past the end
    [[1, page - 8, 2, 32, 24, 3], "FAULT"], // the iovecs themselves run past the end
    [[7, 16, 1, 32, 24, 3], "BADF"],
    [[-1, 16, 1, 32, 24, 3], "BADF"],
    [[1, page - 4, 1, 32, 24, 3], "FAULT"], // the iovec runs past the end
    [[1, -8, 1, 32, 24, 3], "FAULT"], // a pointer read as unsigned: 4 GiB - 8
    [[1, 16, 0x20000000, 32, 24, 3], "FAULT"], // 8 * count wraps in 32 bits
    [[1, 16, 1, page - 2, 24, 3], "FAULT"], // nowhere to put the count
    [[1, 16, 1, 32, page - 2, 3], "FAULT"], // the bytes run past the end
    [[1, 16, 1, 32, 24, -1], "FAULT"], // a length of 4 GiB - 1
  ];
  for (const [values, name, written = "", take = Infinity] of cases) {
    const data = new Int32Array([...values, 0, 0]);
    new Uint8Array(data.buffer).set(Buffer.from("abc"), 24);
    let text = "";
    const status = host.hostOf(fdWriteProbe(data)).call([], {
      write(_fd, memory, at, length) {
        const taken = Math.min(length, take);
        text += Buffer.from(memory.subarray(at, at + taken));
        return taken;
      },
      terminal: false,
    });
    assert.equal(host.ERRNO_NAMES[status], name, `fd_write(${values.slice(0, 4)})`);
    assert.equal(text, written);
  }
});

test("the page and the browser entry carry the module that Node runs, byte for byte", () => {
  const module = readFileSync(join(process.env.TARVEX_NPM_STAGE, "tarvex.wasm"));
  const page = readFileSync(process.env.TARVEX_PAGE, "utf8");
  // Deflated in the page, which carries every byte.
  const inPage = page.match(/id="tarvex-wasm">([^<]*)</)[1].trim();
  assert.ok(
    inflateRawSync(Buffer.from(inPage, "base64")).equals(module),
    "the page's module differs",
  );
  // Inlined as base64 text, which starts with the magic bytes "\0asm".
  const entry = readFileSync(join(process.env.TARVEX_NPM_STAGE, "tarvex.browser.mjs"), "utf8");
  const inEntry = entry.match(/"(AGFzbQ[A-Za-z0-9+/=]*)"/)[1];
  assert.ok(Buffer.from(inEntry, "base64").equals(module), "the browser entry's module differs");
});

// The package as npm installs it from its tarball, offline, into a project
// of each module system, with its declarations checked by the compiler.
const exec = (file, args, cwd) =>
  execFileSync(file, args, { cwd, stdio: ["ignore", "pipe", "inherit"] }).toString();

function projectWithPackage(folder, type) {
  mkdirSync(folder);
  writeFileSync(
    join(folder, "package.json"),
    JSON.stringify({ name: "user", private: true, type }),
  );
  exec(
    "npm",
    ["install", "--offline", "--no-audit", "--no-fund", "--loglevel=error", tarball],
    folder,
  );
  return folder;
}

let scratch;
let tarball;
before(() => {
  scratch = mkdtempSync(join(tmpdir(), "tarvex-npm-"));
  exec(
    "npm",
    ["pack", "--pack-destination", scratch, "--loglevel=error"],
    process.env.TARVEX_NPM_STAGE,
  );
  const name = readdirSync(scratch).find((file) => file.endsWith(".tgz"));
  assert.match(name, /^tarvex-\d+\.\d+\.\d+\.tgz$/);
  tarball = join(scratch, name);
});
after(() => rmSync(scratch, { recursive: true, force: true }));

// Runs a script of the project that takes run() and working() with the
// given line and prints run(["255", "=16"]) and its working's value;
// checks what it printed.
function expectRunFrom(project, takeRun) {
  writeFileSync(
    join(project, "use.js"),
    `${takeRun}\nprocess.stdout.write(JSON.stringify(` +
      '{ ...run(splitWords("255 \'=16\'")), value: working(["255", "=16"], 0).value, ' +
      'repeating: working(["0.7", "=8"], 0).fraction.repeating, quoted: quoteWord("3 1/3") }));\n',
  );
  // Nothing on stderr that the command did not write: no warning of Node's.
  const use = spawnSync(process.execPath, ["use.js"], { cwd: project });
  assert.equal(use.stderr.toString(), "");
  assert.deepEqual(JSON.parse(use.stdout.toString()), {
    stdout: "255 base 10 = FF base 16\n",
    stderr: "",
    output: "255 base 10 = FF base 16\n",
    status: 0,
    value: "FF",
    repeating: "0.5(4631)",
    quoted: "'3 1/3'",
  });
}

test("the installed package in a CommonJS project: require() and the bin", () => {
  const project = projectWithPackage(join(scratch, "commonjs"), "commonjs");
  expectRunFrom(project, 'const { run, working, splitWords, quoteWord } = require("tarvex");');

  const bin = join(project, "node_modules", ".bin", "tarvex");
  const converted = spawnSync(bin, ["5", "abc", "=2"]);
  assert.equal(converted.stdout.toString(), "5 base 10 = 101 base 2\n");
  assert.equal(converted.stderr.toString(), "Invalid number: abc\n");
  assert.equal(converted.status, 0);
  assert.equal(spawnSync(bin, ["=1"]).status, 1);
  // npx runs the same bin.
  assert.equal(
    exec("npx", ["--offline", "tarvex", "7", "=2"], project),
    "7 base 10 = 111 base 2\n",
  );
});

test("the installed bin ends by SIGPIPE when the reader of either stream goes away", async () => {
  const bin = join(scratch, "commonjs", "node_modules", ".bin", "tarvex");
  // Lines to standard output, or messages to standard error, with that
  // stream's reader gone before the first write: the parent sees the
  // signal itself, as for the native command, not an exit status.
  for (const [fd, args] of [
    [1, ["7", "=2-36"]],
    [2, ["x", "y", "=2"]],
  ]) {
    const child = spawn(bin, args, { stdio: ["ignore", "pipe", "pipe"] });
    child.stdio[fd].destroy();
    child.stdio[3 - fd].resume();
    const [status, signal] = await once(child, "exit");
    assert.deepEqual(
      { status, signal },
      { status: null, signal: "SIGPIPE" },
      `reader of ${fd} gone`,
    );
  }
});

test("the installed package in an ES module project: import", () => {
  expectRunFrom(
    projectWithPackage(join(scratch, "module"), "module"),
    'import { run, working, splitWords, quoteWord } from "tarvex";',
  );
});

test("the declarations, checked by the TypeScript compiler from both module systems and for bundlers", () => {
  const project = projectWithPackage(join(scratch, "typescript"), "module");
  const uses =
    'const result: RunResult = run(["255", "=16"], {\n' +
    "  onWrite: (fd: 1 | 2, bytes: Uint8Array) => void [fd, bytes],\n});\n" +
    "const status: number = result.status;\n" +
    "const text: string = result.stdout + result.stderr + result.output;\n" +
    "run(new Set([text]));\n" +
    "// @ts-expect-error: one string is not a command line\n" +
    'run("255 =16");\n' +
    "// @ts-expect-error: nor is a String object\n" +
    'run(new String("255 =16"));\n' +
    "run([text], null);\n" +
    "// @ts-expect-error: every argument is a string\n" +
    'run([255, "=16"]);\n' +
    'const steps: Working[] = working(["14 8/13", "=3"]);\n' +
    'const one: Working | null = working(["255", "=16"], 0);\n' +
    'const digits: string = steps[0].divisions[0].digits + (one?.fraction?.rows[0]?.digit ?? "");\n' +
    "// @ts-expect-error: a line is a number\n" +
    'working(["5"], "0");\n' +
    "const words: string[] = splitWords(\"'3 1/3' =2\");\n" +
    'const open: "" | "\'" | \'"\' = splitWords(quoteWord(words[0])).unclosedQuote;\n' +
    "const repeat: string | null = one?.fraction?.repeating ?? null;\n" +
    "const x: Exercise = exercise(6, 7);\n" +
    "// @ts-expect-error: the levels are 1 to 8\n" +
    "exercise(9, 7);\n" +
    "const graded: CheckResult = check(x.args, x.answer);\n" +
    "const right: boolean | null = graded.correct;\n" +
    "const kinds: MistakeKind[] = graded.mistakes.map((m) => m.kind);\n" +
    'const rows = checkSteps(["45", "=2"], [{ divide: "45", answer: "22", remainder: "1" }]);\n' +
    "const first: number = rows.firstWrong;\n" +
    "const single: Float32Reading = asFloat32(0x3dcccccd);\n" +
    "const signed: number | null = asSigned(255, 8);\n" +
    "// @ts-expect-error: the widths are 8, 16 and 32\n" +
    "asSigned(255, 12);\n" +
    'const grouped: string = bits(255n, { group: 8 }) + digitsOf(255, 16) + bytes(255, "little")[0];\n' +
    "const named: string | null = character(10);\n" +
    "const fixed: string = asFixed(0xffff8000, 16, { signed: true });\n" +
    "export { status, digits, open, repeat, right, kinds, first, single, signed, grouped, named, fixed };\n";
  const named =
    "import { run, working, splitWords, quoteWord, exercise, check, checkSteps,\n" +
    "  bits, digits as digitsOf, asSigned, asFloat32, bytes, character, asFixed,\n" +
    "  type RunResult, type Working, type Exercise, type CheckResult, type MistakeKind,\n" +
    '  type Float32Reading } from "tarvex";\n';
  writeFileSync(join(project, "esm.mts"), named + uses);
  writeFileSync(
    join(project, "cjs.cts"),
    'import tarvex = require("tarvex");\n' +
      "const { run, working, splitWords, quoteWord, exercise, check, checkSteps } = tarvex;\n" +
      "const { bits, digits: digitsOf, asSigned, asFloat32, bytes, character, asFixed } = tarvex;\n" +
      "type Float32Reading = tarvex.Float32Reading;\n" +
      "type RunResult = tarvex.RunResult;\ntype Working = tarvex.Working;\n" +
      "type Exercise = tarvex.Exercise;\ntype CheckResult = tarvex.CheckResult;\n" +
      "type MistakeKind = tarvex.MistakeKind;\n" +
      uses,
  );
  const tsc = join(process.env.TARVEX_WEB_DEPS, "node_modules", "typescript", "bin", "tsc");
  writeFileSync(join(project, "app.ts"), named + uses);
  // Node's own resolution from both module systems, and a bundler's.
  for (const resolution of [
    ["--module", "node16", "esm.mts", "cjs.cts"],
    ["--module", "esnext", "--moduleResolution", "bundler", "app.ts"],
  ]) {
    const compiled = spawnSync(
      process.execPath,
      [tsc, "--noEmit", "--strict", "--types", "tarvex", "--target", "es2022", ...resolution],
      { cwd: project },
    );
    assert.equal(compiled.stdout.toString() + compiled.stderr.toString(), "", resolution.join(" "));
    assert.equal(compiled.status, 0);
  }
  // One string in place of the array: the compiler's message says what to pass.
  writeFileSync(join(project, "one.ts"), `${named}run("255 =16");\n`);
  const refused = spawnSync(
    process.execPath,
    [tsc, "--noEmit", "--strict", "--types", "tarvex", "--module", "node16", "one.ts"],
    { cwd: project },
  );
  assert.match(
    refused.stdout.toString(),
    /tarvex takes an array of strings, such as \['255', '=16'\]: split a command line with splitWords\(\)/,
  );
});
