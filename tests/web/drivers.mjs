// Drivers of the browsers the page is tested in, each with one interface:
// open(url), phone(height), desk(), evaluate(source, arg), which runs
// source, a function of arg, in the page and returns what it returns,
// press(key), back(), settle(prelude, expression) and close(). Each is
// started with the browser's languages, { language: "es-ES" }, or its own,
// and Chromium and Firefox with a script that runs before any page's own,
// { init: source }.
// Firefox
// ESR is driven by puppeteer-core over WebDriver BiDi, WebKitGTK (Safari's
// engine) by its WebKitWebDriver over classic WebDriver, which needs a
// display (xvfb-run), and Debian's Chromium by playwright-core, which alone
// can emulate print media.
import { spawn } from "node:child_process";
import { existsSync, readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { join, resolve } from "node:path";

import { launchChromium } from "./chromium.mjs";

export const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

// Firefox ESR: a driver whose evaluate(source, arg) runs source, a function
// of arg, in the page and returns what it returns.
export async function firefox({ language, init } = {}) {
  const deps = resolve(process.env.TARVEX_WEB_DEPS);
  const puppeteer = createRequire(join(deps, "package.json"))("puppeteer-core");
  const browser = await puppeteer.launch({
    browser: "firefox",
    executablePath: process.env.TARVEX_FIREFOX ?? "/usr/bin/firefox-esr",
    headless: true,
    extraPrefsFirefox: language ? { "intl.accept_languages": language } : {},
  });
  const page = await browser.newPage();
  if (init) await page.evaluateOnNewDocument(init);
  return {
    open: (url) => page.goto(url),
    phone: (height = 740) => page.setViewport({ width: 360, height }),
    desk: () => page.setViewport({ width: 1000, height: 900 }),
    evaluate: (source, arg) => page.evaluate(`(${source})(${JSON.stringify(arg)})`),
    press: (key) => page.keyboard.press(key),
    back: () => page.goBack(),
    // Runs the script prelude, then returns what the promise that
    // expression makes settles to.
    settle: (prelude, expression) => page.evaluate(`${prelude}\n;${expression}`),
    close: () => browser.close(),
  };
}

// WebKitGTK: WebKitWebDriver on a free port, talked to over HTTP.
export async function webkit({ language } = {}) {
  const miniBrowser =
    process.env.TARVEX_MINIBROWSER ??
    [
      "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser",
      "/usr/lib/aarch64-linux-gnu/webkit2gtk-4.1/MiniBrowser",
    ].find(existsSync);
  if (!miniBrowser) throw new Error("no MiniBrowser: apt-get install webkit2gtk-driver");
  const port = 4400 + (process.pid % 500);
  // WebKitGTK takes the browser's languages from the process's own.
  const locale = language && `${language.replace("-", "_")}.UTF-8`;
  const env = language
    ? { ...process.env, LANGUAGE: locale, LANG: locale, LC_ALL: locale }
    : process.env;
  const driver = spawn("WebKitWebDriver", [`--port=${port}`], { stdio: "ignore", env });
  const call = async (method, path, body) => {
    const response = await fetch(`http://127.0.0.1:${port}${path}`, {
      method,
      headers: { "content-type": "application/json" },
      body: body && JSON.stringify(body),
    });
    const { value } = await response.json();
    if (value?.error) throw new Error(`WebDriver ${path}: ${value.error}: ${value.message}`);
    return value;
  };
  let session;
  for (let tries = 0; !session; ++tries) {
    try {
      session = await call("POST", "/session", {
        capabilities: {
          alwaysMatch: {
            "webkitgtk:browserOptions": { binary: miniBrowser, args: ["--automation"] },
          },
        },
      });
    } catch (error) {
      if (tries === 50) throw error;
      await sleep(100); // the driver is still starting
    }
  }
  const at = `/session/${session.sessionId}`;
  return {
    open: (url) => call("POST", `${at}/url`, { url }),
    phone: (height = 740) => call("POST", `${at}/window/rect`, { width: 360, height }),
    desk: () => call("POST", `${at}/window/rect`, { width: 1000, height: 900 }),
    evaluate: (source, arg) =>
      call("POST", `${at}/execute/sync`, {
        script: `return (${source})(arguments[0]);`,
        args: [arg],
      }),
    settle: (prelude, expression) =>
      call("POST", `${at}/execute/async`, {
        script: `${prelude}\n;const done = arguments[arguments.length - 1]; Promise.resolve(${expression}).then(done);`,
        args: [],
      }),
    back: () => call("POST", `${at}/back`, {}),
    // A key by its WebDriver code point (KEY_CODES).
    press: (key) =>
      call("POST", `${at}/actions`, {
        actions: [
          {
            type: "key",
            id: "keys",
            actions: [
              { type: "keyDown", value: KEY_CODES[key] },
              { type: "keyUp", value: KEY_CODES[key] },
            ],
          },
        ],
      }),
    close: async () => {
      await call("DELETE", at);
      driver.kill();
    },
  };
}

const KEY_CODES = { Enter: "\uE007", ArrowDown: "\uE015" };

export async function chromium({ language, init } = {}) {
  const browser = await launchChromium(process.env.TARVEX_WEB_DEPS);
  const page = await (language
    ? await browser.newContext({ locale: language })
    : browser
  ).newPage();
  if (init) await page.addInitScript(init);
  return {
    open: (url) => page.goto(url),
    phone: (height = 740) => page.setViewportSize({ width: 360, height }),
    desk: () => page.setViewportSize({ width: 1000, height: 900 }),
    evaluate: (source, arg) => page.evaluate(`(${source})(${JSON.stringify(arg)})`),
    press: (key) => page.keyboard.press(key),
    back: () => page.goBack(),
    settle: (prelude, expression) => page.evaluate(`${prelude}\n;${expression}`),
    // Lays the page out as for paper, or again for the screen.
    media: (media) => page.emulateMedia({ media }),
    screenshot: (path) => page.screenshot({ path, fullPage: true }),
    close: () => browser.close(),
  };
}

// The three engines by name, for a test to run in each.
export const BROWSERS = [
  ["Chromium", chromium],
  ["Firefox ESR", firefox],
  ["WebKitGTK", webkit],
];

// What axe-core finds wrong in the page as it stands: "id (impact): nodes".
export function axeViolations(engine) {
  const axe = readFileSync(
    join(process.env.TARVEX_WEB_DEPS, "node_modules", "axe-core", "axe.min.js"),
    "utf8",
  );
  return engine.settle(
    axe,
    "axe.run(document).then((result) => " +
      // biome-ignore lint/suspicious/noTemplateCurlyInString: the source of a template that runs in the page
      "result.violations.map((v) => `${v.id} (${v.impact}): ${v.nodes.length}`))",
  );
}
