// The built page in Debian's Chromium, headless, opened from file://: what
// it shows for typed command lines must be what the native command prints
// for the same words, and it must make no request of any kind.
import assert from "node:assert/strict";
import { join } from "node:path";
import { after, before, test } from "node:test";
import { pathToFileURL } from "node:url";

import { launchChromium } from "./chromium.mjs";
import { generatedVectors, randomSource, runNative } from "./vectors.mjs";

const pageUrl = pathToFileURL(process.env.TARVEX_PAGE).href;
let browser;
let page;
const requests = [];
const problems = [];

before(async () => {
  browser = await launchChromium(process.env.TARVEX_WEB_DEPS);
  page = await browser.newPage();
  page.on("request", (request) => requests.push(request.url()));
  page.on("pageerror", (error) => problems.push(error.message));
  page.on("console", (message) => {
    if (message.type() === "error" || message.type() === "warning") problems.push(message.text());
  });
  await page.goto(pageUrl);
  await page.waitForFunction(() => document.getElementById("status").textContent !== "");
});

after(async () => {
  await browser?.close();
});

const shown = () =>
  page.evaluate(() => ({
    output: document.getElementById("output").textContent,
    status: Number(document.getElementById("status").textContent),
    field: document.getElementById("command").value,
    hash: location.hash,
  }));

// A command line whose words are args, quoted in one of the ways a shell
// user writes them.
function commandLine(args, r) {
  const bare = (a) => a !== "" && !/[\s'"\\]/.test(a);
  const single = (a) => `'${a.replaceAll("'", "'\\''")}'`;
  const double = (a) => `"${a.replace(/["\\$`]/g, "\\$&")}"`;
  const backslashed = (a) => (a === "" ? "''" : a.replace(/[\s'"\\]/g, "\\$&"));
  return args
    .map((a) => {
      const style = r.pick([single, double, backslashed, bare(a) ? (x) => x : single]);
      return style(a);
    })
    .join(r.pick([" ", "  ", "\t"]));
}

test("typed command lines show what the native command prints", async () => {
  const r = randomSource(7);
  const vectors = [
    ["3 1/3", "=3"], ["*5", "#16", "ff.8", "=2"], ["-?"], ["abc", "5", "=2", "def"], [""],
    ["it's", "say \"x\"", "a\\b"], ...generatedVectors(240, 99),
  ];
  let differing = 0;
  for (const [i, args] of vectors.entries()) {
    const line = commandLine(args, r);
    if (i % 24 === 0) {
      await page.fill("#command", "");
      await page.locator("#command").pressSequentially(line);  // key by key
    } else {
      await page.fill("#command", line);
    }
    const got = await shown();
    const native = runNative(args);
    if (got.output !== native.output || got.status !== native.status) {
      if (++differing <= 5)
        console.log(`${JSON.stringify(line)}: page ${JSON.stringify(got)}, native ${JSON.stringify(native)}`);
    }
    assert.equal(got.hash, line === "" ? "" : `#${encodeURIComponent(line)}`);
  }
  assert.equal(differing, 0, `${differing} of ${vectors.length} command lines differ`);
});

test("the fragment is read at load and whenever it changes", async () => {
  const line = "'3 1/3' =3 1,5";
  await page.goto("about:blank");  // a new load, not a change of fragment
  await page.goto(`${pageUrl}#${encodeURIComponent(line)}`);
  await page.waitForFunction(() => document.getElementById("status").textContent !== "");
  let got = await shown();
  assert.equal(got.field, line);
  assert.equal(got.output, runNative(["3 1/3", "=3", "1,5"]).output);

  await page.evaluate(() => (location.hash = encodeURIComponent("#16 FF =2")));
  await page.waitForFunction(() => document.getElementById("command").value === "#16 FF =2");
  got = await shown();
  assert.equal(got.output, "FF base 16 = 11111111 base 2\n");
  assert.equal(got.status, 0);

  // A NUL no command line can hold: a message, not the result of "5".
  await page.evaluate(() => (location.hash = "5%007%20%3D2"));
  await page.waitForFunction(() => document.getElementById("command").value === "5\u00007 =2");
  got = await page.evaluate(() => ({
    messages: [...document.querySelectorAll("#output .message")].map((m) => m.textContent),
    output: document.getElementById("output").textContent,
  }));
  assert.deepEqual(got.messages, [got.output]);
  assert.match(got.output, /^argument 1 holds a NUL character/);
});

test("each example button runs its command", async () => {
  const examples = {
    "255 =16": ["255", "=16"],
    "10 =16 20 =2 =8": ["10", "=16", "20", "=2", "=8"],
    "#16 FF": ["#16", "FF"],
    "7 =5-7": ["7", "=5-7"],
    "3,5 =2": ["3,5", "=2"],
    "*3 3.14159 =16": ["*3", "3.14159", "=16"],
    "'3 1/3' =3": ["3 1/3", "=3"],
    "1/3": ["1/3"],
    "3+5 =2": ["3+5", "=2"],
    "abc 5 =2": ["abc", "5", "=2"],
    "7 =2-36": ["7", "=2-36"],
  };
  const buttons = await page.locator("[data-command]").all();
  assert.equal(buttons.length, Object.keys(examples).length);
  for (const button of buttons) {
    const command = await button.getAttribute("data-command");
    await button.click();
    const got = await shown();
    const native = runNative(examples[command]);
    assert.equal(got.field, command);
    assert.equal(got.output, native.output, command);
    assert.equal(got.status, native.status, command);
  }
});

test("messages look different from the result lines, and the help text is there", async () => {
  await page.fill("#command", "5 abc =2");
  const colours = await page.evaluate(() => {
    const output = document.getElementById("output");
    const message = output.querySelector(".message");
    return {
      message: message?.textContent,
      differs: message && getComputedStyle(message).color !== getComputedStyle(output).color,
    };
  });
  assert.deepEqual(colours, { message: "Invalid number: abc\n", differs: true });
  const help = await page.locator("#help").textContent();
  assert.equal(help, runNative([]).stdout);
});

test("the keyboard alone reaches the field and the controls", async () => {
  await page.goto(pageUrl);
  await page.keyboard.press("Tab");
  assert.equal(await page.evaluate(() => document.activeElement.id), "command");
  await page.keyboard.press("Tab");
  assert.equal(await page.evaluate(() => document.activeElement.dataset.command), "255 =16");
  await page.keyboard.press("Enter");
  assert.equal((await shown()).output, "255 base 10 = FF base 16\n");
});

test("light, dark and phone-width screenshots", async () => {
  const folder = process.env.TARVEX_SCREENSHOTS;
  await page.goto(`${pageUrl}#${encodeURIComponent("'3 1/3' abc 7 =2 =16")}`);
  await page.setViewportSize({ width: 1000, height: 900 });
  await page.emulateMedia({ colorScheme: "light" });
  await page.screenshot({ path: join(folder, "tarvex-light.png"), fullPage: true });
  await page.emulateMedia({ colorScheme: "dark" });
  await page.screenshot({ path: join(folder, "tarvex-dark.png"), fullPage: true });
  await page.setViewportSize({ width: 360, height: 780 });
  const fits = await page.evaluate(() => document.documentElement.scrollWidth <= 360);
  await page.screenshot({ path: join(folder, "tarvex-phone.png"), fullPage: true });
  assert.ok(fits, "the page is wider than a 360-pixel phone");
});

test("no request left the page, and nothing went wrong in it", () => {
  const outside = requests.filter((url) => !url.startsWith("file:") && url !== "about:blank");
  assert.deepEqual(outside, []);
  assert.deepEqual(problems, []);
});
