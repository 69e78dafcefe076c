// The page in the oldest browsers it claims, as near as today's engines
// come: Chromium and Firefox ESR run it with every interface that came
// after those browsers taken away before the page's own scripts start
// (Uint8Array.fromBase64, String.prototype.toWellFormed, the ARIA
// properties, caretPositionFromPoint in Chromium, and the rest of AFTER),
// and each of the page's parts still works: a result, its working, its 32
// bits, a practice hint, another language and grouped digits.
import assert from "node:assert/strict";
import { after, test } from "node:test";
import { pathToFileURL } from "node:url";

import { FRENCH } from "../../web/words/fr.js";
import { chromium, firefox, sleep } from "./drivers.mjs";

const pageUrl = pathToFileURL(process.env.TARVEX_PAGE).href;

// What Chrome 103, Firefox 113 and Safari 16.4 lack, by where it lives.
const AFTER = String(() => {
  const gone = {
    Uint8Array: ["fromBase64", "fromHex"],
    "Uint8Array.prototype": ["toBase64", "toHex", "setFromBase64"],
    "String.prototype": ["toWellFormed", "isWellFormed"],
    "Array.prototype": ["toSorted", "toReversed", "toSpliced", "with", "group", "groupToMap"],
    Array: ["fromAsync"],
    Object: ["groupBy"],
    Map: ["groupBy"],
    Promise: ["withResolvers", "try"],
    "Set.prototype": ["union", "intersection", "difference", "symmetricDifference", "isSubsetOf"],
    globalThis: ["Iterator"],
    Intl: ["Segmenter", "DurationFormat"],
  };
  for (const [where, names] of Object.entries(gone)) {
    const owner = where.split(".").reduce((o, k) => o?.[k], globalThis);
    for (const name of names) if (owner) delete owner[name];
  }
  // Element's ARIA properties (Firefox before 119).
  for (const name of Object.getOwnPropertyNames(Element.prototype))
    if (/^aria[A-Z]|^role$/.test(name)) delete Element.prototype[name];
  // Chromium before 128 and Safari have only caretRangeFromPoint.
  if (Document.prototype.caretRangeFromPoint) delete Document.prototype.caretPositionFromPoint;
});

const engines = [];
after(() => Promise.all(engines.map((engine) => engine.close())));

async function waitFor(engine, source, what) {
  for (let i = 0; ; ++i) {
    const value = await engine.evaluate(source);
    if (value) return value;
    assert.ok(i < 100, `never: ${what}`);
    await sleep(50);
  }
}

for (const [name, start] of [
  ["Chromium", chromium],
  ["Firefox ESR", firefox],
]) {
  test(`${name}: the page works without what its oldest browsers lack`, async () => {
    const engine = await start({ init: `(${AFTER})();` });
    engines.push(engine);
    await engine.open(
      `${pageUrl}#${encodeURIComponent("65535 =16 =2\nworking=1\npractice=6\nseed=7")}`,
    );
    await waitFor(
      engine,
      String(() => document.getElementById("status-words").textContent),
      "a status",
    );
    const gone = await engine.evaluate(
      String(() => [typeof Uint8Array.fromBase64, typeof "".toWellFormed]),
    );
    assert.deepEqual(gone, ["undefined", "undefined"], `${name}: the newer interfaces taken away`);
    const shown = await engine.evaluate(
      String(async () => {
        document.getElementById("bits-box").open = true;
        document.getElementById("practice-hint").click();
        const grouping = document.getElementById("group-digits");
        grouping.checked = true;
        grouping.dispatchEvent(new Event("change"));
        const box = document.getElementById("language");
        box.value = "fr";
        box.dispatchEvent(new Event("change"));
        await new Promise((resolve) => setTimeout(resolve, 300));
        return {
          output: document.getElementById("output").textContent,
          gaps: document.querySelectorAll("#output .gap").length,
          working: document.querySelector("#working p").textContent,
          bits: document.querySelectorAll("table.bits td[aria-label]").length,
          hidden: document.querySelectorAll("table.bits [aria-hidden=true]").length,
          hint: [...document.querySelectorAll("#practice-working > *")].filter((n) => !n.hidden)
            .length,
          practice: document.getElementById("practice-open").textContent,
        };
      }),
    );
    assert.equal(
      shown.output,
      "65535 base 10 = FFFF base 16\n65535 base 10 = 1111111111111111 base 2\n",
    );
    assert.ok(shown.gaps > 0, `${name}: grouped digits`);
    const holes = { line: 1, number: 65535, from: 10, to: 16 };
    assert.equal(
      shown.working,
      FRENCH.lineIs.replace(/\{(\w+)\}/g, (_, hole) => holes[hole]),
    );
    assert.equal(shown.bits, 8);
    assert.equal(shown.hidden, 16, `${name}: the positions and patterns hidden from readers`);
    assert.ok(shown.hint >= 1, `${name}: a hint shown`);
    assert.equal(shown.practice, FRENCH.practice);
  });
}
