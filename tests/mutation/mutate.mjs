// One-token mutation testing of src/ and web/: each mutant changes one
// operator, literal or keyword of one file, is built by the host that
// builds that file and is run against that host's tests, which must fail.
// Prints the kill score per file and every survivor that equivalent.txt,
// beside this script, does not explain.
//
//   node tests/mutation/mutate.mjs [--jobs N] [--web-jobs N] [--only PATTERN] [--native] [--list]
//                                  [--sample K]
//
// --only runs the files whose path holds PATTERN; --native leaves out what
// only the WebAssembly build compiles and web/; --list prints the
// mutants without running them; --sample K runs every K-th mutant.
// The native files are built without debug information in copies of the
// tree under build/mutation, one for each job: a mutant whose object code
// is the same as the original's changes nothing that runs and is not
// counted; one that does not build is not counted either.
import { execFileSync, spawn, spawnSync } from "node:child_process";
import { cpSync, existsSync, mkdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { cpus } from "node:os";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

const ROOT = join(dirname(fileURLToPath(import.meta.url)), "..", "..");
const WORK = join(ROOT, "build", "mutation");
const TEST_SECONDS = 120;

// Which tests of the native build run for a file, in the order that fails
// a mutant soonest: working_test runs the working's walk too.
const NATIVE_TESTS = {
  "src/working/": ["working_test", "cli_test"],
  "src/number/": ["number_test", "working_test", "cli_test", "digits_exhaustive"],
  "src/output/": ["output_test", "cli_test"],
  "src/cli/": ["cli_test", "working_test"],
  "src/check/": ["output_test", "number_test", "cli_test"],
};
const NATIVE_SKIPPED = ["src/cli/wasm_libc.cpp"]; // built for WebAssembly only: see WEB_TESTS

// The web tests that run for a file of web/ (or for any file of a folder,
// ending in "/"), by what it serves: the package's host code runs in Node,
// the page's in Chromium, the practice view's and the languages' in three
// engines.
const WEB_TESTS = {
  "web/host/host.js": ["run.test.mjs", "instance.test.mjs", "working.test.mjs"],
  "web/host/command.js": ["run.test.mjs", "instance.test.mjs", "working.test.mjs"],
  "web/host/result.js": ["run.test.mjs", "instance.test.mjs"],
  "web/host/records.js": ["working.test.mjs"],
  "web/package/node.js": ["run.test.mjs", "working.test.mjs"],
  "web/package/cli.js": ["run.test.mjs"],
  "src/cli/wasm_libc.cpp": ["run.test.mjs"],
  "web/page/lesson.js": ["lesson.test.mjs", "page.test.mjs"],
  "web/host/words.js": ["words.test.mjs", "page.test.mjs"],
  "web/practice/": ["practice.test.mjs"],
  "web/words/": ["languages.test.mjs", "practice.test.mjs", "languages-page.test.mjs"],
  "web/page/language.js": ["languages.test.mjs", "languages-page.test.mjs"],
  "web/bits/": ["bits.test.mjs"],
  "web/page/practice.js": ["practice-page.test.mjs"],
  default: ["page.test.mjs"],
};
const WEB_SKIPPED = [
  "web/build/build-page.mjs",
  "web/build/build-package.mjs",
  "web/build/bundle.mjs",
  "web/package/tarvex.mjs",
];

function parseOptions(argv) {
  const options = {
    jobs: Math.max(1, Math.min(8, cpus().length - 1)),
    webJobs: 4,
    only: "",
    list: false,
    native: false,
    sample: 1,
  };
  for (let i = 0; i < argv.length; ++i) {
    if (argv[i] === "--jobs") options.jobs = Number(argv[++i]);
    else if (argv[i] === "--only") options.only = argv[++i];
    else if (argv[i] === "--list") options.list = true;
    else if (argv[i] === "--native") options.native = true;
    else if (argv[i] === "--web-jobs") options.webJobs = Number(argv[++i]);
    else if (argv[i] === "--sample") options.sample = Number(argv[++i]);
    else throw new Error(`unknown option ${argv[i]}`);
  }
  return options;
}

// The one-token changes: each operator's replacements, tried longest first.
const OPERATORS = [
  ["<<=", [">>="]],
  [">>=", ["<<="]],
  ["&&", ["||"]],
  ["||", ["&&"]],
  ["==", ["!="]],
  ["!=", ["=="]],
  ["<=", ["<", ">"]],
  [">=", [">", "<"]],
  ["<<", [">>"]],
  [">>", ["<<"]],
  ["++", ["--"]],
  ["--", ["++"]],
  ["+=", ["-="]],
  ["-=", ["+="]],
  ["*=", ["/="]],
  ["/=", ["*="]],
  ["->", null],
  ["::", null],
  ["<", ["<=", ">"]],
  [">", [">=", "<"]],
  ["+", ["-"]],
  ["-", ["+"]],
  ["*", ["/"]],
  ["/", ["*"]],
  ["%", ["/"]],
  ["!", [""]],
  ["&", ["|"]],
  ["|", ["&"]],
  ["^", ["&"]],
];
const KEYWORDS = {
  __proto__: null,
  true: ["false"],
  false: ["true"],
  break: ["continue"],
  continue: ["break"],
};

// The mutable tokens of a C++ or JavaScript source, with their offsets:
// comments, strings, characters, preprocessor lines, regular expressions
// and the tokens of #include and template arguments are left alone.
function mutants(source, language) {
  const found = [];
  let i = 0;
  let previous = ""; // the last significant token, to tell a regular expression from a division
  let lineStart = true;
  const add = (at, from, to) => found.push({ at, from, to });
  while (i < source.length) {
    const c = source[i];
    if (c === "\n") {
      lineStart = true;
      ++i;
      continue;
    }
    if (c === " " || c === "\t" || c === "\r") {
      ++i;
      continue;
    }
    if (source.startsWith("//", i)) {
      i = source.indexOf("\n", i);
      if (i < 0) break;
      continue;
    }
    if (source.startsWith("/*", i)) {
      i = source.indexOf("*/", i) + 2;
      continue;
    }
    if (language === "cpp" && lineStart && c === "#") {
      // A directive, with its continuation lines.
      while (i < source.length && !(source[i] === "\n" && source[i - 1] !== "\\")) ++i;
      continue;
    }
    lineStart = false;
    if (c === '"' || c === "'" || c === "`") {
      let j = i + 1;
      while (j < source.length && source[j] !== c) j += source[j] === "\\" ? 2 : 1;
      i = j + 1;
      previous = "literal";
      continue;
    }
    if (
      language === "js" &&
      c === "/" &&
      /^$|[=(,:;!&|?{}[+\-*%<>~^]$|^return$|^typeof$/.test(previous)
    ) {
      let j = i + 1;
      for (let inClass = false; j < source.length && (inClass || source[j] !== "/"); ++j) {
        if (source[j] === "\\") ++j;
        else if (source[j] === "[") inClass = true;
        else if (source[j] === "]") inClass = false;
      }
      for (++j; /[a-z]/.test(source[j] ?? ""); ++j);
      i = j;
      previous = "literal";
      continue;
    }
    const word = /^[A-Za-z_$][A-Za-z0-9_$]*/.exec(source.slice(i, i + 64));
    if (word) {
      const w = word[0];
      for (const to of Object.hasOwn(KEYWORDS, w) ? KEYWORDS[w] : []) add(i, w, to);
      // static_cast<int>, std::vector<T>, template<...>: the brackets are no operators.
      if (
        /_cast$|^template$|^vector$|^array$|^initializer_list$|^numeric_limits$|^decltype$/.test(
          w,
        ) &&
        source[i + w.length] === "<"
      ) {
        i = source.indexOf(">", i) + 1;
        previous = ")";
        continue;
      }
      i += w.length;
      previous = w;
      continue;
    }
    const number = /^(0[xX][0-9a-fA-F']+|[0-9][0-9']*(\.[0-9]+)?)([uUlLn]*)/.exec(
      source.slice(i, i + 40),
    );
    if (number) {
      const text = number[1];
      if (!text.includes(".") && !/^0[xX]/.test(text)) {
        const value = BigInt(text.replaceAll("'", ""));
        add(i, number[0], `${value + 1n}${number[3]}`);
        if (value > 0n) add(i, number[0], `${value - 1n}${number[3]}`);
      }
      i += number[0].length;
      previous = "literal";
      continue;
    }
    const operator = OPERATORS.find(([op]) => source.startsWith(op, i));
    if (operator) {
      const [op, replacements] = operator;
      // "!" before "=" is "!=", found above; "&" and "*" after a type are declarators.
      const declarator =
        (op === "&" || op === "*") &&
        /^[A-Za-z_]/.test(previous) &&
        /^\s*[A-Za-z_(]/.test(source.slice(i + 1)) &&
        language === "cpp" &&
        /^(char|int|void|auto|const|std|Number|Group|Record|Carried|DigitSource|OutputBuffer|[A-Z]\w*)$/.test(
          previous,
        );
      if (replacements && !declarator) for (const to of replacements) add(i, op, to);
      i += op.length;
      previous = op;
      continue;
    }
    previous = c;
    ++i;
  }
  return found;
}

// Where a mutant stands, as equivalent.txt names it: the file, the line's
// text, which match of the token on that line, and the change. A line
// whose text the file holds more than once is told apart by its copy:
// "end_command(1); [copy 2 of 2]".
function describe(file, source, m) {
  const lineStart = source.lastIndexOf("\n", m.at - 1) + 1;
  const lineEnd = source.indexOf("\n", m.at);
  const text = source.slice(lineStart, lineEnd < 0 ? undefined : lineEnd).trim();
  const before = source.slice(lineStart, m.at);
  const lines = source.split("\n");
  const number = source.slice(0, m.at).split("\n").length;
  const copies = lines.filter((l) => l.trim() === text).length;
  const copy = lines.slice(0, number).filter((l) => l.trim() === text).length;
  const line = copies > 1 ? `${text} [copy ${copy} of ${copies}]` : text;
  let occurrence = 0;
  for (let at = before.indexOf(m.from); at >= 0; at = before.indexOf(m.from, at + 1)) ++occurrence;
  return { key: `${file} | ${line} | ${occurrence} ${m.from} -> ${m.to}`, line: number };
}

// The explanations of equivalent.txt, for the files whose path holds
// `only`, that match none of their mutants, as when a line changed or
// moved or its file went: told, so that the list holds only reasons for
// survivors there are.
function explainingNothing(equivalents, only, keys) {
  return [...equivalents.keys()].filter(
    (key) => key.split(" | ")[0].includes(only) && !keys.has(key),
  );
}

function readEquivalents() {
  const path = join(dirname(fileURLToPath(import.meta.url)), "equivalent.txt");
  const known = new Map();
  if (!existsSync(path)) return known;
  for (const line of readFileSync(path, "utf8").split("\n")) {
    if (line.startsWith("#") || line.trim() === "") continue;
    const parts = line.split(" | ");
    if (parts.length >= 4) known.set(parts.slice(0, 3).join(" | "), parts.slice(3).join(" | "));
  }
  return known;
}

// Runs a command under timeout(1), which, past its time, kills the
// command's whole process group: a test's own children too, as the
// command a hung mutant left running.
function run(command, args, options = {}) {
  const seconds = String(Math.ceil((options.timeout ?? TEST_SECONDS * 1000) / 1000));
  return spawnSync("timeout", ["-s", "KILL", seconds, command, ...args], {
    encoding: "utf8",
    maxBuffer: 64 << 20,
    ...options,
    timeout: undefined,
  });
}

// A copy of the tree for one job, configured and built once.
function nativeWorkspace(index) {
  const dir = join(WORK, `native-${index}`);
  const tree = join(dir, "tree");
  if (!existsSync(join(dir, "build", "CMakeCache.txt"))) {
    rmSync(dir, { recursive: true, force: true });
    mkdirSync(tree, { recursive: true });
    for (const part of ["CMakeLists.txt", "cmake", "doc", "src", "tests", "LICENSE", "README.md"])
      cpSync(join(ROOT, part), join(tree, part), { recursive: true });
    execFileSync(
      "cmake",
      [
        "-S",
        tree,
        "-B",
        join(dir, "build"),
        "-DCMAKE_BUILD_TYPE=",
        "-DCMAKE_CXX_FLAGS=-O1",
        "-DTARVEX_CHECKS=ON",
      ],
      { stdio: "ignore" },
    );
  }
  for (const part of ["src", "tests"])
    cpSync(join(ROOT, part), join(tree, part), { recursive: true });
  return { dir, tree, build: join(dir, "build") };
}

function buildNative(space) {
  return run("cmake", ["--build", space.build, "-j2"], { timeout: 600000 }).status === 0;
}

// The object files built from file, to tell a mutant that changes nothing.
function objectsOf(space, file) {
  const name = file.split("/").pop();
  const found = spawnSync("find", [space.build, "-name", `${name}.o`], { encoding: "utf8" }).stdout;
  const paths = found.split("\n").filter(Boolean).sort();
  if (name.endsWith(".h")) {
    const all = spawnSync("find", [space.build, "-path", "*/src/*", "-name", "*.o"], {
      encoding: "utf8",
    }).stdout;
    paths.push(...all.split("\n").filter(Boolean).sort());
  }
  return paths
    .map((p) => readFileSync(p))
    .map((b) => b.toString("base64"))
    .join("|");
}

function nativeTestsFor(file) {
  const prefix = Object.keys(NATIVE_TESTS).find((p) => file.startsWith(p));
  return NATIVE_TESTS[prefix];
}

function runNativeTests(space, file) {
  for (const test of nativeTestsFor(file)) {
    const result = run(join(space.build, "tests", test), ["--gtest_fail_fast", "--gtest_brief=1"], {
      cwd: join(space.build, "tests"),
    });
    if (result.status !== 0) return test;
  }
  return null;
}

async function main() {
  const options = parseOptions(process.argv.slice(2));
  const equivalents = readEquivalents();
  const files = [
    ...execFileSync("git", ["ls-files", "src"], { cwd: ROOT, encoding: "utf8" })
      .split("\n")
      .filter((f) => /\.(cpp|h)$/.test(f)),
    ...execFileSync("git", ["ls-files", "web"], { cwd: ROOT, encoding: "utf8" })
      .split("\n")
      .filter((f) => /\.(js|mjs)$/.test(f) && !WEB_SKIPPED.includes(f)),
  ].filter((f) => f.includes(options.only));

  const jobs = [];
  const keys = new Set();
  for (const file of files) {
    const source = readFileSync(join(ROOT, file), "utf8");
    const language = file.startsWith("web/") ? "js" : "cpp";
    const web = language === "js" || NATIVE_SKIPPED.includes(file);
    mutants(source, language).forEach((m, index) => {
      const job = { file, source, m, web, ...describe(file, source, m) };
      keys.add(job.key);
      if (index % options.sample === 0) jobs.push(job);
    });
  }
  const stale = explainingNothing(equivalents, options.only, keys);
  if (options.list) {
    for (const j of jobs) console.log(`${j.file}:${j.line}: ${j.m.from} -> ${j.m.to}`);
    console.log(`${jobs.length} mutants`);
    reportStale(stale);
    return;
  }
  const started = Date.now();
  const results = [];
  await runJobs(
    "native",
    jobs.filter((j) => !j.web),
    options.jobs,
    results,
  );
  if (!options.native)
    await runJobs(
      "web",
      jobs.filter((j) => j.web),
      options.webJobs,
      results,
    );
  report(results, equivalents, (Date.now() - started) / 1000);
  reportStale(stale);
  if (stale.length > 0) process.exitCode = 1;
}

function reportStale(stale) {
  if (stale.length === 0) return;
  console.log("\nexplanations in equivalent.txt that match no mutant (mend or remove them):");
  for (const key of stale) console.log(key);
}

// The mutants of one kind, in a worker process for each job's tree.
async function runJobs(kind, list, jobs, results) {
  const byJob = Array.from({ length: jobs }, () => []);
  // Each job takes runs of one file's mutants, so that its tree rebuilds
  // little between them.
  const CHUNK = 25;
  for (let at = 0, job = 0; at < list.length; job = (job + 1) % jobs) {
    let end = at + 1;
    while (end < list.length && end - at < CHUNK && list[end].file === list[at].file) ++end;
    byJob[job].push(...list.slice(at, end));
    at = end;
  }
  await Promise.all(
    byJob.map((part, index) =>
      part.length === 0 ? null : runWorker(kind, index, part).then((done) => results.push(...done)),
    ),
  );
}

// Runs list in the job's own tree, in a child Node process so that the jobs overlap.
function runWorker(kind, index, list) {
  const payload = JSON.stringify({ kind, index, list: list.map(({ file, m }) => ({ file, m })) });
  return new Promise((resolve, reject) => {
    const child = spawn(process.execPath, [fileURLToPath(import.meta.url), "--worker"], {
      stdio: ["pipe", "pipe", "inherit"],
    });
    let out = "";
    child.stdout.on("data", (d) => {
      out += d;
    });
    child.on("close", (code) => {
      if (code !== 0) return reject(new Error(`worker ${kind} ${index} ended with ${code}`));
      const outcomes = JSON.parse(out);
      resolve(list.map((j, i) => ({ ...j, outcome: outcomes[i] })));
    });
    child.stdin.end(payload);
  });
}

// The host that builds a file: the native build and its tests, or the
// WebAssembly build with the page and the package and the web tests.
function nativeHost(index) {
  const space = nativeWorkspace(index);
  return {
    space,
    build: () => buildNative(space),
    built: (file) => objectsOf(space, file),
    test: (file) => runNativeTests(space, file),
  };
}

function webHost(index) {
  const dir = join(WORK, `web-${index}`);
  const tree = join(dir, "tree");
  const build = join(tree, "build", "wasm");
  const fresh = !existsSync(join(build, "CMakeCache.txt"));
  if (fresh) {
    rmSync(dir, { recursive: true, force: true });
    mkdirSync(tree, { recursive: true });
  }
  for (const part of [
    "CMakeLists.txt",
    "CMakePresets.json",
    "cmake",
    "doc",
    "src",
    "tests",
    "web",
    "LICENSE",
    "README.md",
  ])
    cpSync(join(ROOT, part), join(tree, part), { recursive: true });
  if (fresh) execFileSync("cmake", ["--preset", "wasm"], { cwd: tree, stdio: "ignore" });
  let env = null;
  const space = { tree };
  return {
    space,
    build: () => run("cmake", ["--build", build, "-j2"], { timeout: 600000 }).status === 0,
    // What the build makes of the file: the module, the page and the package's files.
    built: () =>
      [
        "tarvex.wasm",
        "tarvex.html",
        "npm/tarvex.mjs",
        "npm/tarvex.cjs",
        "npm/cli.cjs",
        "npm/tarvex.browser.mjs",
      ]
        .map((name) =>
          existsSync(join(build, name)) ? readFileSync(join(build, name)).toString("base64") : "",
        )
        .join("|"),
    test: (file) => {
      env ??= webEnvironment(build);
      for (const test of WEB_TESTS[file] ?? WEB_TESTS[`${dirname(file)}/`] ?? WEB_TESTS.default) {
        const node = [process.execPath, "--test", join(tree, "tests", "web", test)];
        // WebKitGTK needs a display, which xvfb-run gives.
        const [command, ...args] = test.endsWith("-page.test.mjs")
          ? ["xvfb-run", "-a", ...node]
          : node;
        const result = run(command, args, { env, cwd: build, timeout: 300000 });
        if (result.status !== 0) return test;
      }
      return null;
    },
  };
}

// A worker: builds each mutant of its list in its tree and runs its tests.
function worker() {
  const { kind, index, list } = JSON.parse(readFileSync(0, "utf8"));
  const host = kind === "native" ? nativeHost(index) : webHost(index);
  if (!host.build()) throw new Error("the unmutated tree does not build");
  const outcomes = [];
  const pristine = new Map();
  for (const { file, m } of list) {
    const path = join(host.space.tree, file);
    if (!pristine.has(file)) {
      for (const [other, { text }] of pristine) writeFileSync(join(host.space.tree, other), text);
      pristine.clear();
      host.build();
      pristine.set(file, { text: readFileSync(path, "utf8"), built: host.built(file) });
    }
    const { text, built } = pristine.get(file);
    writeFileSync(path, text.slice(0, m.at) + m.to + text.slice(m.at + m.from.length));
    let outcome;
    const syntax =
      file.endsWith(".js") || file.endsWith(".mjs")
        ? run(process.execPath, ["--check", path]).status
        : 0;
    if (syntax !== 0 || !host.build()) outcome = "unbuilt";
    else if (host.built(file) === built) outcome = "same";
    else outcome = host.test(file) ? "killed" : "survived";
    outcomes.push(outcome);
    process.stderr.write(`${outcome === "survived" ? "S" : outcome === "killed" ? "." : "-"}`);
  }
  for (const [file, { text }] of pristine) writeFileSync(join(host.space.tree, file), text);
  host.build();
  process.stdout.write(JSON.stringify(outcomes));
}

// The environment that web/CMakeLists.txt gives the web tests.
function webEnvironment(build) {
  const ctest = run("ctest", [
    "--test-dir",
    build,
    "-R",
    "web_run_matches_native",
    "--show-only=json-v1",
  ]);
  const test = JSON.parse(ctest.stdout).tests[0];
  // A tenth of the practice test's exercises kills as many mutants, in a tenth of the time.
  const env = { ...process.env, TARVEX_PRACTICE_EXERCISES: "1000" };
  for (const property of test.properties) {
    if (property.name !== "ENVIRONMENT") continue;
    for (const entry of property.value) {
      const at = entry.indexOf("=");
      env[entry.slice(0, at)] = entry.slice(at + 1);
    }
  }
  return env;
}

function report(results, equivalents, seconds) {
  const byFile = new Map();
  for (const r of results) {
    if (!byFile.has(r.file)) byFile.set(r.file, { killed: 0, survived: [], other: 0 });
    const entry = byFile.get(r.file);
    if (r.outcome === "killed") ++entry.killed;
    else if (r.outcome === "survived") entry.survived.push(r);
    else ++entry.other;
  }
  const score = (killed, counted) => (counted === 0 ? "-" : (killed / counted).toFixed(3));
  const totals = { src: [0, 0, 0], web: [0, 0, 0] };
  console.log(
    "\nfile                                 killed  survived  listed  score  (score with listed ones left out)",
  );
  const unexplained = [];
  for (const [file, { killed, survived }] of [...byFile].sort()) {
    const listed = survived.filter((s) => equivalents.has(s.key)).length;
    unexplained.push(...survived.filter((s) => !equivalents.has(s.key)));
    const side = file.startsWith("web/") ? "web" : "src";
    totals[side][0] += killed;
    totals[side][1] += survived.length;
    totals[side][2] += listed;
    console.log(
      `${file.padEnd(36)} ${String(killed).padStart(6)}  ${String(survived.length).padStart(8)}  ` +
        `${String(listed).padStart(6)}  ${score(killed, killed + survived.length)}  ` +
        `(${score(killed, killed + survived.length - listed)})`,
    );
  }
  for (const side of ["src", "web"]) {
    const [killed, survived, listed] = totals[side];
    if (killed + survived === 0) continue;
    console.log(
      `${side}/ in all: ${killed} killed, ${survived} survived (${listed} listed as equivalent): ` +
        `score ${score(killed, killed + survived)}, ${score(killed, killed + survived - listed)} ` +
        "with the listed ones left out",
    );
  }
  const other = results.filter((r) => r.outcome !== "killed" && r.outcome !== "survived").length;
  console.log(
    `${results.length} mutants, ${other} of them not counted (no build, or the same object code); ` +
      `${Math.round(seconds)} s`,
  );
  if (unexplained.length > 0) {
    console.log("\nsurvivors that equivalent.txt does not explain (add ' | why' to list one):");
    for (const s of unexplained) console.log(`${s.key}`);
  }
}

if (process.argv[2] === "--worker") worker();
else await main();
