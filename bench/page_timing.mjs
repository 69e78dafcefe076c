// Times the built page in headless Chromium: from navigation to the first
// result (the page's own "tarvex-first-result" mark), the median of 15
// loads, and the median time of one run of "7 =2-36" in the page, the
// field's input handler end to end (the command and the rendering), over
// 200 runs. Prints "first_result_ms run_ms".
//
//   node bench/page_timing.mjs PAGE WEB_TEST_DEPS
import { resolve } from "node:path";
import { pathToFileURL } from "node:url";

import { launchChromium } from "../tests/web/chromium.mjs";

const [page, deps] = process.argv.slice(2);
const median = (values) => values.sort((a, b) => a - b)[Math.floor(values.length / 2)];

const browser = await launchChromium(deps);
const tab = await browser.newPage();
const firsts = [];
for (let i = 0; i < 15; ++i) {
  await tab.goto("about:blank");
  await tab.goto(pathToFileURL(resolve(page)).href);
  await tab.waitForFunction(() => performance.getEntriesByName("tarvex-first-result").length > 0);
  firsts.push(await tab.evaluate(() => performance.getEntriesByName("tarvex-first-result")[0].startTime));
}
const runs = await tab.evaluate(() => {
  const field = document.getElementById("command");
  const times = [];
  for (let i = 0; i < 200; ++i) {
    field.value = i % 2 ? "7 =2-36" : "7  =2-36";  // a change each time, as typing makes
    const start = performance.now();
    field.dispatchEvent(new Event("input"));
    times.push(performance.now() - start);
  }
  return times;
});
await browser.close();
console.log(median(firsts).toFixed(1), median(runs).toFixed(3));
