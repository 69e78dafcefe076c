// Copy output and Copy the working in Chromium, wherever the page is
// opened: from a file, from localhost, and over plain http from another
// host name, where the page is no secure context and has no clipboard
// interface. Each time the output's text reaches the clipboard, by the
// interface or by the browser's copy command; where the browser refuses both, the page
// says so and leaves the text selected for the keyboard's copy.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { createServer } from "node:http";
import { after, before, test } from "node:test";
import { pathToFileURL } from "node:url";

import { ENGLISH } from "../../web/words/en.js";
import { launchChromium } from "./chromium.mjs";

const pagePath = process.env.TARVEX_PAGE;
const LINE = "255 =16 =2";
const OUTPUT = "255 base 10 = FF base 16\n255 base 10 = 11111111 base 2\n";

let server;
let browser;
before(async () => {
  const page = readFileSync(pagePath);
  server = createServer((_, response) => {
    response.writeHead(200, { "content-type": "text/html" });
    response.end(page);
  });
  await new Promise((done) => server.listen(0, "127.0.0.1", done));
  // Another host name for the loopback, as a school's server on the network would be.
  browser = await launchChromium(process.env.TARVEX_WEB_DEPS, [
    "--host-resolver-rules=MAP tarvex.test 127.0.0.1",
  ]);
});
after(async () => {
  await browser?.close();
  server?.close();
});

// Opens the page at url, records what each copy puts on the clipboard by
// either way, and clicks Copy output.
async function copyAt(url, { refuse = false } = {}) {
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.goto(`${url}#${encodeURIComponent(LINE)}`);
  await page.waitForFunction(() => document.getElementById("status-words").textContent !== "");
  return page.evaluate(
    async ({ refuse }) => {
      const copies = [];
      const clipboard = navigator.clipboard;
      const secure = window.isSecureContext;
      if (clipboard)
        clipboard.writeText = async (text) => {
          if (refuse) throw new DOMException("refused", "NotAllowedError");
          copies.push(["interface", text]);
        };
      // After the page's own listener: what the copy command put on the clipboard.
      window.addEventListener("copy", (event) =>
        copies.push(["command", event.clipboardData.getData("text/plain")]),
      );
      if (refuse) document.execCommand = () => false;
      document.getElementById("copy").click();
      await new Promise((resolve) => setTimeout(resolve, 100));
      return {
        secure,
        clipboard: Boolean(clipboard),
        copies,
        said: document.getElementById("copied").textContent,
        selected: getSelection().toString(),
      };
    },
    { refuse },
  );
}

test("from a file, from localhost and over http from another host, the output is copied", async () => {
  const { port } = server.address();
  for (const [where, url, secure] of [
    ["a file", pathToFileURL(pagePath).href, true],
    ["localhost", `http://127.0.0.1:${port}/`, true],
    ["another host over http", `http://tarvex.test:${port}/`, false],
  ]) {
    const copied = await copyAt(url);
    assert.equal(copied.secure, secure, `${where}: a secure context`);
    assert.equal(copied.clipboard, secure, `${where}: the clipboard interface`);
    assert.deepEqual(copied.copies, [[secure ? "interface" : "command", OUTPUT]], where);
    assert.equal(copied.said, ENGLISH.copied, where);
    assert.equal(copied.selected, "", `${where}: the selection is put back`);
  }
});

test("where the browser refuses both ways, the page says so and leaves the output selected", async () => {
  const { port } = server.address();
  for (const url of [pathToFileURL(pagePath).href, `http://tarvex.test:${port}/`]) {
    const copied = await copyAt(url, { refuse: true });
    assert.equal(copied.said, ENGLISH.copyBlocked, url);
    assert.equal(copied.selected.trimEnd(), OUTPUT.trimEnd(), url);
  }
});
