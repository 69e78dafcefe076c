// Times the built page in headless Chromium: from navigation to the first
// result (the page's own "tarvex-first-result" mark), and from the page
// script's start ("tarvex-script-start") to it, beside the same page with
// a module that does nothing but write one line in place of tarvex.wasm:
// 61 loads of each, interleaved, and the median of each pair's ratio, on
// which the machine's load weighs least. Then the median time of one run
// of "7 =2-36" in the page, the field's input handler end to end (the
// command and the rendering), over 200 runs. Prints "first_result_ms
// script_ms do_nothing_script_ms ratio run_ms", the times medians.
//
//   node bench/page_timing.mjs PAGE WEB_TEST_DEPS
import { readFileSync, rmSync, writeFileSync } from "node:fs";
import { resolve } from "node:path";
import { pathToFileURL } from "node:url";
import { deflateRawSync } from "node:zlib";

import { launchChromium } from "../tests/web/chromium.mjs";

const [page, deps] = process.argv.slice(2);
const median = (values) => values.sort((a, b) => a - b)[Math.floor(values.length / 2)];

// The do-nothing module: its tarvex_run writes one line with fd_write and
// returns 0; its tarvex_arguments puts the arguments at 1024.
function oneLineModule() {
  const line = Buffer.from("1 base 10 = 1 base 2\n");
  const text = (name) => [name.length, ...Buffer.from(name)];
  const section = (id, body) => [id, body.length, ...body];
  const data = [32, 0, 0, 0, line.length, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, ...line];
  const i32 = 0x7f;
  const run = [0, 0x41, 1, 0x41, 16, 0x41, 1, 0x41, 8, 0x10, 0, 0x1a, 0x41, 0, 0x0b];
  const room = [0, 0x41, 0x80, 0x08, 0x0b];
  return new Uint8Array([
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
      2,
      i32,
      i32,
      1,
      i32,
      0x60,
      1,
      i32,
      1,
      i32,
    ]),
    ...section(2, [1, ...text("wasi_snapshot_preview1"), ...text("fd_write"), 0, 0]),
    ...section(3, [2, 1, 2]),
    ...section(5, [1, 0, 1]),
    ...section(7, [
      3,
      ...text("memory"),
      2,
      0,
      ...text("tarvex_run"),
      0,
      1,
      ...text("tarvex_arguments"),
      0,
      2,
    ]),
    ...section(10, [2, run.length, ...run, room.length, ...room]),
    ...section(11, [1, 0, 0x41, 16, 0x0b, data.length, ...data]),
  ]);
}

const html = readFileSync(page, "utf8");
const element = /(<script type="application\/wasm\+deflate\+base64" id="tarvex-wasm">)[^<]*/;
if (!element.test(html)) throw new Error("no module element in the page");
const doNothingPage = resolve(page).replace(/\.html$/, "-do-nothing.html");
writeFileSync(
  doNothingPage,
  html.replace(element, (_, open) => open + deflateRawSync(oneLineModule()).toString("base64")),
);

const browser = await launchChromium(deps);
const tab = await browser.newPage();
async function load(file) {
  await tab.goto("about:blank");
  await tab.goto(pathToFileURL(resolve(file)).href);
  await tab.waitForFunction(() => performance.getEntriesByName("tarvex-first-result").length > 0);
  return tab.evaluate(() => {
    const at = (name) => performance.getEntriesByName(name)[0].startTime;
    return {
      first: at("tarvex-first-result"),
      script: at("tarvex-first-result") - at("tarvex-script-start"),
    };
  });
}
const firsts = [];
const scripts = [];
const doNothingScripts = [];
const ratios = [];
for (let i = 0; i < 61; ++i) {
  const real = await load(page);
  const doNothing = await load(doNothingPage);
  firsts.push(real.first);
  scripts.push(real.script);
  doNothingScripts.push(doNothing.script);
  ratios.push(real.script / Math.max(doNothing.script, 0.1));
}
rmSync(doNothingPage);
await tab.goto(pathToFileURL(resolve(page)).href);
await tab.waitForFunction(() => performance.getEntriesByName("tarvex-first-result").length > 0);
const runs = await tab.evaluate(() => {
  const field = document.getElementById("command");
  const times = [];
  for (let i = 0; i < 200; ++i) {
    field.value = i % 2 ? "7 =2-36" : "7  =2-36"; // a change each time, as typing makes
    const start = performance.now();
    field.dispatchEvent(new Event("input"));
    times.push(performance.now() - start);
  }
  return times;
});
await browser.close();
console.log(
  median(firsts).toFixed(1),
  median(scripts).toFixed(2),
  median(doNothingScripts).toFixed(2),
  median(ratios).toFixed(2),
  median(runs).toFixed(3),
);
