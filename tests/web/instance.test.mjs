// The one module instance that the package keeps between calls: a run
// after any failed run gives what a fresh instance gives, a call from
// inside onWrite never touches the outer one, memory stays bounded, and
// arguments or a working too large for the engine end in a tarvex: error.
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { test } from "node:test";
import { pathToFileURL } from "node:url";

import { edgeCaseVectors, runNative } from "./vectors.mjs";

const moduleUrl = pathToFileURL(process.env.TARVEX_MODULE).href;
const { run, working, OutputTooLargeError } = await import(moduleUrl);
const host = await import(new URL("../../web/host/host.js", import.meta.url));
const { KEPT_MEMORY_LIMIT } = host;
const { ARGUMENT_BYTES_LIMIT } = await import(new URL("../../web/host/checks.js", import.meta.url));
const { WORKING_TEXT_LIMIT } = await import(new URL("../../web/host/command.js", import.meta.url));
const MIB = 1024 * 1024;

// Failed runs of each kind, each cheap enough to come before every vector.
const failures = {
  "a rejected number": () => assert.equal(run(["abc", "=2"]).stderr, "Invalid number: abc\n"),
  "a bad base, which exits": () => assert.equal(run(["5", "=99"]).status, 1),
  "bad places, which exit": () => assert.equal(run(["*99", "5", "=2"]).status, 1),
  "an onWrite that throws": () =>
    assert.throws(
      () =>
        run(["7", "=2-36"], {
          onWrite() {
            throw new Error("the caller's own");
          },
        }),
      /the caller's own/,
    ),
  // What reaches the host from a trap: a RuntimeError out of the module's call.
  "a trap": () =>
    assert.throws(
      () =>
        run(["7", "=2-36"], {
          onWrite() {
            throw new WebAssembly.RuntimeError("unreachable");
          },
        }),
      WebAssembly.RuntimeError,
    ),
  "a working cut short": () => assert.equal(working(["5", "6", "=2"], 0).value, "101"),
};

test("every vector of the edge-case table, after a failed run of each kind, is the native command's", () => {
  const vectors = edgeCaseVectors();
  assert.ok(vectors.length >= 100);
  const natives = vectors.map((args) => runNative(args));
  for (const [kind, fail] of Object.entries(failures)) {
    // Many in a row first: what one leaves behind, such as stack, adds up.
    for (let i = 0; i < 2000; ++i) fail();
    let differing = 0;
    vectors.forEach((args, i) => {
      fail();
      const { stdout, stderr, output, status } = run(args);
      try {
        assert.deepEqual({ stdout, stderr, output, status }, natives[i]);
      } catch (error) {
        if (++differing <= 3)
          console.log(`after ${kind}, tarvex ${JSON.stringify(args)}:\n${error.message}`);
      }
    });
    assert.equal(differing, 0, `after ${kind}, ${differing} of ${vectors.length} vectors differ`);
  }
});

test("after output too large for a string, the next runs are the native command's", () => {
  const args = ["*31", ...Array(165000).fill("9/7"), "=2-36"];
  assert.throws(() => run(args), OutputTooLargeError);
  for (const vector of edgeCaseVectors().slice(0, 20)) {
    const { stdout, stderr, output, status } = run(vector);
    assert.deepEqual({ stdout, stderr, output, status }, runNative(vector), vector.join(" "));
  }
});

test("a run or a working called from inside onWrite is right, and so is the run around it", () => {
  const outer = [...Array.from({ length: 400 }, (_, i) => String(i * 7919)), "abc", "=2-36"];
  const inner = ["3 1/3", "0.1", "=2", "=3"];
  const innerNative = runNative(inner);
  const written = { 1: [], 2: [] };
  let calls = 0;
  const { status } = run(outer, {
    onWrite(fd, bytes) {
      written[fd].push(bytes);
      ++calls;
      const { stdout, stderr, output, status: innerStatus } = run(inner);
      assert.deepEqual({ stdout, stderr, output, status: innerStatus }, innerNative);
      assert.equal(working(inner, 2).value, "0.000110011");
    },
  });
  const native = runNative(outer);
  assert.ok(calls > 3, `only ${calls} writes`);
  assert.deepEqual(
    {
      stdout: Buffer.concat(written[1]).toString(),
      stderr: Buffer.concat(written[2]).toString(),
      status,
    },
    { stdout: native.stdout, stderr: native.stderr, status: native.status },
  );
});

test("memory stays bounded over 1,000,000 calls, a third of which exit early", () => {
  const before = process.memoryUsage().rss;
  for (let i = 0; i < 1000000; ++i) {
    const kind = i % 3;
    const result =
      kind === 0
        ? run([String(i), "=16"])
        : kind === 1
          ? run([String(i), "=99"])
          : run([`${i}.5`, "=2"]);
    if (kind === 0 && result.stdout !== `${i} base 10 = ${i.toString(16).toUpperCase()} base 16\n`)
      assert.fail(`call ${i}: ${JSON.stringify(result)}`);
    if (kind === 1 && result.status !== 1) assert.fail(`call ${i}: ${JSON.stringify(result)}`);
  }
  const grown = (process.memoryUsage().rss - before) / 1048576;
  assert.ok(grown < 64, `the process grew by ${grown.toFixed(0)} MiB`);
});

test("an instance grown past its limit by big arguments is let go, and the next call gets a small one", () => {
  const compiled = new WebAssembly.Module(
    readFileSync(join(process.env.TARVEX_NPM_STAGE, "tarvex.wasm")),
  );
  const command = host.hostOf(compiled);
  let text = "";
  const sink = {
    terminal: false,
    write(_fd, memory, at, length) {
      text += Buffer.from(memory.subarray(at, at + length));
      return length;
    },
  };
  assert.equal(command.call(["7", "=2"], sink), 0);
  const small = command.keptMemoryBytes();
  assert.ok(small > 0 && small < KEPT_MEMORY_LIMIT / 4, `${small} bytes kept`);
  // Digits whose room passes the kept limit by half.
  assert.equal(command.call([`${"0".repeat(1.5 * KEPT_MEMORY_LIMIT)}7`, "=2"], sink), 0);
  assert.equal(command.keptMemoryBytes(), 0, "the grown instance was kept");
  assert.equal(command.call(["7", "=2"], sink), 0);
  assert.equal(command.keptMemoryBytes(), small);
  assert.equal(text, "7 base 10 = 111 base 2\n".repeat(3));
});

// A script in a child process of its own, where a fault could end Node.
function inChild(script) {
  const child = spawnSync(process.execPath, ["--input-type=module", "-e", script], {
    encoding: "utf8",
    timeout: 120000,
    killSignal: "SIGKILL",
  });
  return { status: child.status, signal: child.signal, stdout: child.stdout, stderr: child.stderr };
}

test("arguments past the limit in all get a tarvex: error, in a child process", () => {
  // Two of a text a little past half the limit, and the text held once.
  const half = ARGUMENT_BYTES_LIMIT / 2 + 16 * MIB;
  const child = inChild(`
    const { run } = await import(${JSON.stringify(moduleUrl)});
    const big = "7".repeat(${half});
    try { run([big, big]); console.log("taken"); } catch (error) { console.log(error.name, error.message); }
    console.log(run(["5", "=2"]).stdout.trim());
    // Refused before any of them is encoded: the big text alone is held.
    console.log(process.resourceUsage().maxRSS < ${(2 * half) / 1024} ? "small" : "encoded");`);
  assert.deepEqual(child, {
    status: 0,
    signal: null,
    stderr: "",
    stdout:
      `RangeError tarvex: the arguments come to more than ${ARGUMENT_BYTES_LIMIT / MIB} MiB, ` +
      "more than any command line holds\n" +
      "5 base 10 = 101 base 2\nsmall\n",
  });
});

test("the working of a huge run gets a tarvex: error early, in a child process", () => {
  // 100,000 numbers into 35 bases: records far past the limit.
  assert.ok(WORKING_TEXT_LIMIT < 100 * MIB, "the run passes the limit");
  const child = inChild(`
    const { working } = await import(${JSON.stringify(moduleUrl)});
    const numbers = Array.from({ length: 100000 }, (_, i) => String(i * 7919));
    try { working([...numbers, "=2-36"]); console.log("taken"); } catch (error) { console.log(error.name, error.message); }
    console.log(working([...numbers, "=2-36"], 3499999).value);`);
  assert.deepEqual(child, {
    status: 0,
    signal: null,
    stderr: "",
    stdout:
      `RangeError tarvex: the working of every line would pass ${WORKING_TEXT_LIMIT / MIB} MiB; ` +
      "ask for one line at a time with working(args, line)\n" +
      `${(99999 * 7919).toString(36).toUpperCase()}\n`,
  });
});

// Arrays that change between reads or bring methods of their own, as a
// server or a page with others' scripts can meet. Each case gives the
// array and what taking it once must give: the words its first reads
// held, or the error the caller sees. Before each, a call fills the
// module's room with a secret, which no later output may hold.
const SECRET = "SECRET-1234";
const fillRoom = () => run([SECRET, "#16", "DEADBEEF", "=10", ...Array(20).fill("x")]);
const withJoin = (words, join) => Object.assign([...words], { join });
// A Proxy of words whose element `at` (or length, for "length") reads as
// reads[0] the first time and reads[1] after.
function changing(words, at, reads) {
  let count = 0;
  return new Proxy([...words], {
    get(target, key) {
      if (key === String(at)) return reads[Math.min(count++, 1)];
      return target[key];
    },
  });
}
const getterThatThrows = () =>
  Object.defineProperty(["5", "=16"], 1, {
    get() {
      throw new Error("the caller's getter");
    },
  });
const nested = { toString: () => run(["1", "=2"]).stdout };

// Made afresh for each test, as the Proxies count their reads.
const hostileCases = () => [
  [
    "an own join that returns less",
    withJoin(Array(21).fill("x"), () => "1\0=2"),
    Array(21).fill("x"),
  ],
  [
    "an own join that returns more",
    withJoin(Array(20).fill("x"), () => "9".repeat(300000)),
    Array(20).fill("x"),
  ],
  [
    "an own join that adds a NUL",
    withJoin(["5", ...Array(19).fill("7"), "=2"], () => "5\0=16"),
    ["5", ...Array(19).fill("7"), "=2"],
  ],
  ["a short own join", withJoin(["3", "=2"], () => "3\0=16"), ["3", "=2"]],
  [
    "an own toString and join on a word list",
    Object.assign(["8", "=2"], { toString: () => "8 =16", join: () => "8" }),
    ["8", "=2"],
  ],
  [
    "an element that gains a NUL after its first read",
    changing(["5", "=16"], 0, ["5", "5\0=2"]),
    ["5", "=16"],
  ],
  [
    "an element that changes after its first read",
    changing(["5", "=16"], 1, ["=16", "=2"]),
    ["5", "=16"],
  ],
  [
    "a length that grows after its first read",
    changing(["5", "=16"], "length", [2, 3]),
    ["5", "=16"],
  ],
  [
    "a length that shrinks after its first read",
    changing(["5", "6", "=16"], "length", [3, 1]),
    ["5", "6", "=16"],
  ],
  [
    "a length of billions, over no words",
    changing([], "length", [2 ** 40, 2 ** 40]),
    /^TypeError: tarvex: argument 1 is undefined, not a string$/,
  ],
  [
    "a length that is not a number",
    changing(["5"], "length", ["2", "2"]),
    /^TypeError: tarvex: run\(\) takes an array of strings, not one whose length is the string "2"$/,
  ],
  ["a getter that throws", getterThatThrows(), /^Error: the caller's getter$/],
  [
    "an element whose toString calls run()",
    ["5", nested, "=2"],
    /^TypeError: tarvex: argument 2 is an object, not a string$/,
  ],
  [
    "an iterable that yields a NUL",
    new Set(["5", "\0"]),
    /^RangeError: tarvex: argument 2 holds a NUL character/,
  ],
];

// What call gives after a call that fills the room with the secret: its
// result, or its error as "Name: message".
function afterTheSecret(call) {
  fillRoom();
  try {
    return call();
  } catch (error) {
    return `${error.name}: ${error.message}`;
  }
}
const streams = ({ stdout, stderr, output, status }) => ({ stdout, stderr, output, status });

test("hostile argument arrays are taken once: run() gives what their first reads held, or a tarvex: error", () => {
  const plain = ["0.1", "'3 1/3'", "=2", "=16"];
  const plainNative = runNative(plain);
  for (const [name, args, expected] of hostileCases()) {
    const result = afterTheSecret(() => streams(run(args)));
    if (expected instanceof RegExp) assert.match(String(result), expected, name);
    else assert.deepEqual(result, runNative(expected), name);
    assert.ok(
      !JSON.stringify(result).includes("SECRET") && !JSON.stringify(result).includes("T-1234"),
      name,
    );
    assert.deepEqual(streams(run(plain)), plainNative, `the plain call after ${name}`);
  }
});

test("hostile argument arrays are taken once by working() too", () => {
  for (const [name, args, expected] of hostileCases()) {
    const result = afterTheSecret(() => working(args));
    if (expected instanceof RegExp)
      assert.match(String(result), new RegExp(expected.source.replace("run", "working")), name);
    else assert.deepEqual(result, working(expected), name);
    assert.ok(!JSON.stringify(result).includes("SECRET"), name);
    assert.equal(working(["5", "=2"], 0).value, "101", `the plain working after ${name}`);
  }
});
