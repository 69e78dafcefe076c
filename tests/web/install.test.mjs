// The page installed from a server, in Chromium: served with what
// build/wasm/site holds, its service worker takes control and its
// manifest is linked; when the server holds the next release, a copy that
// the worker serves runs that release after one reload of its own, with no
// step by hand; from a file, or hosted alone, the page asks for none of
// it and the console stays clean; and an iPhone's Safari, which installs
// a page only by hand, is told how.
import assert from "node:assert/strict";
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { createServer } from "node:http";
import { tmpdir } from "node:os";
import { dirname, extname, join } from "node:path";
import { after, before, test } from "node:test";
import { pathToFileURL } from "node:url";

import { launchChromium } from "./chromium.mjs";

const built = join(dirname(process.env.TARVEX_PAGE), "site");
const TYPES = {
  ".html": "text/html",
  ".js": "text/javascript",
  ".json": "application/json",
  ".svg": "image/svg+xml",
  ".webmanifest": "application/manifest+json",
};

let root;
let server;
let browser;
const asked = [];
before(async () => {
  root = mkdtempSync(join(tmpdir(), "tarvex-site-"));
  cpSync(built, root, { recursive: true });
  server = createServer((request, response) => {
    const path = new URL(request.url, "http://x").pathname;
    asked.push(path);
    try {
      const body = readFileSync(join(root, path.endsWith("/") ? `${path}index.html` : path));
      response.writeHead(200, {
        "content-type": TYPES[extname(path) || ".html"],
        "cache-control": "no-cache",
      });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((done) => server.listen(0, "127.0.0.1", done));
  browser = await launchChromium(process.env.TARVEX_WEB_DEPS);
});
after(async () => {
  await browser?.close();
  server?.close();
  rmSync(root, { recursive: true, force: true });
});

const shownVersion = (page) =>
  page.evaluate(() => document.getElementById("page-version")?.textContent ?? null);

// The release after this one: every file that names the version names the next.
function releaseNext(from, to) {
  for (const file of ["index.html", "tarvex-sw.js", "tarvex-version.json"]) {
    const path = join(root, file);
    writeFileSync(path, readFileSync(path, "utf8").replaceAll(from, to));
  }
}

test("served, the page installs, and an installed copy runs the next release after one reload of its own", async () => {
  const context = await browser.newContext();
  const page = await context.newPage();
  const errors = [];
  page.on("console", (message) => message.type() === "error" && errors.push(message.text()));
  const { port } = server.address();
  const url = `http://127.0.0.1:${port}/`;
  await page.goto(url);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, {
    timeout: 20000,
  });
  const first = await shownVersion(page);
  assert.match(first, /^\d+\.\d+$/);
  assert.equal(
    await page.evaluate(() => document.querySelector('link[rel="manifest"]')?.href),
    `${url}tarvex.webmanifest`,
  );

  // The server now holds the next release; the copy the worker kept is the old one.
  releaseNext(first, "99.01");
  let loads = 0;
  page.on("load", () => ++loads);
  await page.reload();
  await page.waitForFunction(
    () => document.getElementById("page-version")?.textContent === "99.01",
    null,
    {
      timeout: 20000,
    },
  );
  assert.ok(loads <= 2, `the page loaded ${loads} times to reach the next release`);
  // And it stays there: the worker that controls it is the new one.
  await page.waitForTimeout(500);
  assert.equal(await shownVersion(page), "99.01");
  assert.deepEqual(errors, []);
  await context.close();
  releaseNext("99.01", first);
});

test("from a file, the page asks for no manifest, no worker and no version, and logs no error", async () => {
  const context = await browser.newContext();
  const page = await context.newPage();
  const errors = [];
  const requests = [];
  page.on("console", (message) => message.type() === "error" && errors.push(message.text()));
  page.on("request", (request) => requests.push(request.url()));
  await page.goto(pathToFileURL(process.env.TARVEX_PAGE).href);
  await page.waitForFunction(() => document.getElementById("status-words").textContent !== "");
  await page.waitForTimeout(300);
  assert.deepEqual(errors, []);
  assert.deepEqual(
    requests.filter((r) => !r.startsWith("file:")),
    [],
  );
  assert.equal(await page.evaluate(() => document.querySelector('link[rel="manifest"]')), null);
  assert.match(await shownVersion(page), /^\d+\.\d+$/);
  await context.close();
});

test("hosted alone, the page asks for its version file once and for nothing else", async () => {
  const alone = mkdtempSync(join(tmpdir(), "tarvex-alone-"));
  cpSync(join(root, "index.html"), join(alone, "index.html"));
  const previous = root;
  root = alone;
  asked.length = 0;
  const context = await browser.newContext();
  const page = await context.newPage();
  const { port } = server.address();
  await page.goto(`http://127.0.0.1:${port}/`);
  await page.waitForFunction(() => document.getElementById("status-words").textContent !== "");
  await page.waitForTimeout(500);
  assert.deepEqual(asked, ["/", "/tarvex-version.json"]);
  assert.equal(await page.evaluate(() => navigator.serviceWorker.controller), null);
  await context.close();
  root = previous;
  rmSync(alone, { recursive: true, force: true });
});

test("on an iPhone, not yet on its home screen, the page says how to put it there", async () => {
  const { port } = server.address();
  const iPhone =
    "Mozilla/5.0 (iPhone; CPU iPhone OS 17_5 like Mac OS X) AppleWebKit/605.1.15 " +
    "(KHTML, like Gecko) Version/17.5 Mobile/15E148 Safari/604.1";
  for (const [userAgent, url, shown] of [
    [iPhone, `http://127.0.0.1:${port}/`, true],
    [iPhone, pathToFileURL(process.env.TARVEX_PAGE).href, false],
    [undefined, `http://127.0.0.1:${port}/`, false],
  ]) {
    const context = await browser.newContext(userAgent ? { userAgent } : {});
    const page = await context.newPage();
    await page.goto(url);
    await page.waitForFunction(() => document.getElementById("status-words").textContent !== "");
    const hint = await page.evaluate(() => {
      const line = document.getElementById("home-screen-hint");
      return line.hidden ? null : line.textContent;
    });
    assert.equal(hint !== null, shown, `${userAgent ? "iPhone" : "a desk"}, ${url}`);
    if (shown) assert.match(hint, /Share, then Add to Home Screen/);
    await context.close();
  }
});
