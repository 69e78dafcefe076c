// The npm package in a web app: a small app that imports run() from the
// installed tarball is bundled by esbuild, Vite, webpack and Rollup, none
// with a plugin for the module, and each bundle is loaded from a local
// server in Chromium, Firefox ESR and WebKitGTK (under xvfb-run), where
// its results must be the native command's, byte for byte. The server
// sends a strict Content-Security-Policy, script-src 'self'
// 'wasm-unsafe-eval' with no 'unsafe-eval', as a Manifest V3 extension
// has: the esbuild bundle runs in such an extension's page in Chromium
// too, and no file of the package holds "new Function" or "eval(".
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { createHash, generateKeyPairSync } from "node:crypto";
import {
  cpSync,
  mkdirSync,
  mkdtempSync,
  readFileSync,
  readdirSync,
  rmSync,
  writeFileSync,
} from "node:fs";
import { createServer } from "node:http";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { extname, join, resolve } from "node:path";
import { after, before, test } from "node:test";

import { chromiumPath, launchChromium } from "./chromium.mjs";
import { sleep, webkit as webkitDriver } from "./drivers.mjs";
import { edgeCaseVectors, generatedVectors, runNative } from "./vectors.mjs";

const deps = resolve(process.env.TARVEX_WEB_DEPS);
const fromDeps = createRequire(join(deps, "package.json"));

// The first vector is the README's own; the rest reach every argument kind.
const vectors = [["255", "=16"], ...edgeCaseVectors().slice(0, 80), ...generatedVectors(120, 23)];

// After the results, the value that the working of one line ends with.
const APP = `import { run, working } from "tarvex";
const vectors = ${JSON.stringify(vectors)};
globalThis.tarvexResults = [...vectors.map((args) => run(args)), working(["14 8/13", "=3"], 0).value];
`;

// Each bundler builds app.js in project into the folder out, with a page
// that loads what it built.
const bundlers = {
  async esbuild(project, out) {
    await fromDeps("esbuild").build({
      entryPoints: [join(project, "app.js")],
      bundle: true,
      format: "esm",
      platform: "browser",
      outfile: join(out, "app.js"),
      logLevel: "warning",
      absWorkingDir: project,
    });
    writePage(out, "module");
  },
  async Vite(project, out) {
    const { build } = await import(fromDeps.resolve("vite"));
    await build({
      root: project,
      base: "./",
      configFile: false,
      logLevel: "warn",
      build: { outDir: out, emptyOutDir: true },
    });
  },
  async webpack(project, out) {
    const webpack = fromDeps("webpack");
    const stats = await new Promise((done, fail) =>
      webpack(
        {
          mode: "production",
          context: project,
          entry: "./app.js",
          target: "web",
          output: { path: out, filename: "app.js" },
        },
        (error, result) => (error ? fail(error) : done(result)),
      ),
    );
    assert.ok(!stats.hasErrors(), stats.toString("errors-only"));
    writePage(out, "text/javascript");
  },
  async Rollup(project, out) {
    const { rollup } = fromDeps("rollup");
    const { nodeResolve } = fromDeps("@rollup/plugin-node-resolve");
    const bundle = await rollup({
      input: join(project, "app.js"),
      plugins: [nodeResolve({ browser: true, rootDir: project })],
    });
    await bundle.write({ file: join(out, "app.js"), format: "es" });
    await bundle.close();
    writePage(out, "module");
  },
};

function writePage(out, type) {
  writeFileSync(
    join(out, "index.html"),
    `<!doctype html><meta charset="utf-8"><script type="${type}" src="app.js"></script>\n`,
  );
}

// The policy of every page served, and of the extension's pages: scripts
// from the page's own origin, WebAssembly compiled, and no eval of any kind.
const STRICT_POLICY = "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; object-src 'none'";

// Serves the scratch folder on a free port of the loopback interface.
function serve(root) {
  const types = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm" };
  const server = createServer((request, response) => {
    const path = join(root, decodeURIComponent(new URL(request.url, "http://x").pathname));
    try {
      const body = readFileSync(path.endsWith("/") ? join(path, "index.html") : path);
      response.writeHead(200, {
        "content-type": types[extname(path) || ".html"] ?? "application/octet-stream",
        "content-security-policy": STRICT_POLICY,
      });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  return new Promise((done) => server.listen(0, "127.0.0.1", () => done(server)));
}

let scratch;
let server;
const built = [];
before(async () => {
  scratch = mkdtempSync(join(tmpdir(), "tarvex-bundlers-"));
  const exec = (file, args, cwd) =>
    execFileSync(file, args, { cwd, stdio: ["ignore", "pipe", "inherit"] });
  exec(
    "npm",
    ["pack", "--pack-destination", scratch, "--loglevel=error"],
    process.env.TARVEX_NPM_STAGE,
  );
  const tarball = join(
    scratch,
    readdirSync(scratch).find((file) => file.endsWith(".tgz")),
  );
  const project = join(scratch, "app");
  execFileSync("mkdir", [project]);
  writeFileSync(
    join(project, "package.json"),
    JSON.stringify({ name: "app", private: true, type: "module" }),
  );
  exec(
    "npm",
    ["install", "--offline", "--no-audit", "--no-fund", "--loglevel=error", tarball],
    project,
  );
  writeFileSync(join(project, "app.js"), APP);
  writeFileSync(
    join(project, "index.html"),
    '<!doctype html><meta charset="utf-8"><script type="module" src="/app.js"></script>\n',
  );
  for (const [name, bundle] of Object.entries(bundlers)) {
    const out = join(scratch, `dist-${name}`);
    await bundle(project, out);
    built.push(name);
  }
  server = await serve(scratch);
});
after(() => {
  server?.close();
  rmSync(scratch, { recursive: true, force: true });
});

test("every bundle is built for the browser, without Node's modules or what the app leaves unused", () => {
  assert.deepEqual(built, Object.keys(bundlers));
  for (const name of built) {
    const out = join(scratch, `dist-${name}`);
    const code = readdirSync(out, { recursive: true })
      .filter((file) => file.endsWith(".js"))
      .map((file) => readFileSync(join(out, file), "utf8"))
      .join("\n");
    assert.doesNotMatch(code, /node:fs|require\(["']fs["']\)/, `${name}'s bundle reaches for Node`);
    // An app that imports run() and working() alone leaves the practice
    // and the 32-bit readings out of its bundle.
    assert.doesNotMatch(
      code,
      /remainders-top-down|asFloat32\(\) takes/,
      `${name} keeps what is not used`,
    );
  }
});

const expected = vectors.map(runNative);

// A driver's browser as the tests use it: results(url) loads the app at
// url in a new page and returns what it computed; waitForResults(page)
// waits for them, as each driver's own waitForFunction is called.
function appLoader(browser, waitForResults) {
  return {
    async results(url) {
      const page = await browser.newPage();
      const errors = [];
      page.on("pageerror", (error) => errors.push(error.message));
      await page.goto(url);
      await waitForResults(page).catch(() => assert.fail(`no results: ${errors.join("; ")}`));
      const results = await page.evaluate(() => globalThis.tarvexResults);
      await page.close();
      return results;
    },
    close: () => browser.close(),
  };
}

async function chromium() {
  return appLoader(await launchChromium(deps), (page) =>
    page.waitForFunction(() => globalThis.tarvexResults, null, { timeout: 20000 }),
  );
}

async function firefox() {
  const puppeteer = fromDeps("puppeteer-core");
  const browser = await puppeteer.launch({
    browser: "firefox",
    executablePath: process.env.TARVEX_FIREFOX ?? "/usr/bin/firefox-esr",
    headless: true,
  });
  return appLoader(browser, (page) =>
    page.waitForFunction(() => globalThis.tarvexResults, { timeout: 20000 }),
  );
}

// WebKitGTK through its WebDriver, which has no pages of its own: one
// window, navigated to each app in turn.
async function webkit() {
  const engine = await webkitDriver();
  return {
    async results(url) {
      await engine.open(url);
      for (let i = 0; i < 400; ++i) {
        const results = await engine.evaluate(String(() => globalThis.tarvexResults ?? null));
        if (results) return results;
        await sleep(50);
      }
      assert.fail(`no results from ${url}`);
    },
    close: () => engine.close(),
  };
}

for (const [browserName, start] of [
  ["Chromium", chromium],
  ["Firefox ESR", firefox],
  ["WebKitGTK", webkit],
]) {
  test(`${browserName}: each bundle gives what the native command gives`, async () => {
    const browser = await start();
    try {
      for (const name of built) {
        const { port } = server.address();
        const results = await browser.results(`http://127.0.0.1:${port}/dist-${name}/`);
        assert.equal(results[0].stdout, "255 base 10 = FF base 16\n", `${name} in ${browserName}`);
        let differing = 0;
        for (const [i, args] of vectors.entries()) {
          try {
            assert.deepEqual(results[i], expected[i]);
          } catch (error) {
            if (++differing <= 3)
              console.log(`${name} in ${browserName}, ${JSON.stringify(args)}:\n${error.message}`);
          }
        }
        assert.equal(
          differing,
          0,
          `${name} in ${browserName}: ${differing} of ${vectors.length} vectors differ`,
        );
        assert.equal(
          results[vectors.length],
          "112.121121121",
          `the working, ${name} in ${browserName}`,
        );
      }
    } finally {
      await browser.close();
    }
  });
}

// A Manifest V3 extension whose page loads the esbuild bundle: its policy
// is the strictest an extension may have, and Chromium refuses any eval.
// The extension's key fixes its id, so that its page has a known address.
test("Chromium: the esbuild bundle runs in a Manifest V3 extension's page", async () => {
  const extension = join(scratch, "extension");
  mkdirSync(extension);
  cpSync(join(scratch, "dist-esbuild", "app.js"), join(extension, "app.js"));
  const { publicKey } = generateKeyPairSync("rsa", { modulusLength: 2048 });
  const key = publicKey.export({ type: "spki", format: "der" });
  const id = [...createHash("sha256").update(key).digest("hex").slice(0, 32)]
    .map((c) => String.fromCharCode(97 + Number.parseInt(c, 16)))
    .join("");
  writeFileSync(
    join(extension, "manifest.json"),
    JSON.stringify({
      manifest_version: 3,
      name: "tarvex in an extension",
      version: "1.0",
      key: key.toString("base64"),
      content_security_policy: {
        extension_pages: "script-src 'self' 'wasm-unsafe-eval'; object-src 'self'",
      },
    }),
  );
  writeFileSync(
    join(extension, "page.html"),
    '<!doctype html><meta charset="utf-8"><script type="module" src="app.js"></script>\n',
  );
  const { chromium: playwright } = fromDeps("playwright-core");
  const context = await playwright.launchPersistentContext(join(scratch, "profile"), {
    executablePath: chromiumPath(),
    headless: true,
    args: [
      `--disable-extensions-except=${extension}`,
      `--load-extension=${extension}`,
      "--disable-gpu",
      "--no-first-run",
    ],
  });
  try {
    const page = await context.newPage();
    const errors = [];
    page.on("pageerror", (error) => errors.push(error.message));
    await page.goto(`chrome-extension://${id}/page.html`);
    await page
      .waitForFunction(() => globalThis.tarvexResults, null, { timeout: 20000 })
      .catch(() => assert.fail(`no results in the extension: ${errors.join("; ")}`));
    const results = await page.evaluate(() => globalThis.tarvexResults);
    assert.equal(results[0].stdout, "255 base 10 = FF base 16\n");
    assert.deepEqual(results.slice(0, vectors.length), expected);
  } finally {
    await context.close();
  }
});

test("no file of the package calls eval or new Function", () => {
  const stage = process.env.TARVEX_NPM_STAGE;
  const files = readdirSync(stage, { recursive: true }).filter((file) => !file.endsWith(".wasm"));
  assert.ok(files.length > 3, files.join());
  for (const file of files) {
    const text = readFileSync(join(stage, file), "utf8");
    assert.doesNotMatch(text, /new Function\b|\beval\(/, file);
  }
});
