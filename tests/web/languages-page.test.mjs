// The page's languages in Chromium, Firefox ESR and WebKitGTK (run under
// xvfb-run, for WebKitGTK's display): a browser set to Spanish opens in
// Spanish; the picker words the page again and the link keeps the choice
// as a lang= line; under en-XA, whose every text is accented and a third
// longer, no word outside the command's own lines comes from anywhere but
// the table, and nothing runs past 360 px; under ar-XB, the page reads
// right to left while numbers, command lines and table cells stay left
// to right.
import assert from "node:assert/strict";
import { after, test } from "node:test";
import { pathToFileURL } from "node:url";

import { GERMAN } from "../../web/words/de.js";
import { ENGLISH } from "../../web/words/en.js";
import { SPANISH } from "../../web/words/es.js";
import { accentedTable } from "../../web/words/pseudo.js";
import { BROWSERS, sleep } from "./drivers.mjs";
import { pageOverflow } from "./layout.mjs";

const pageUrl = pathToFileURL(process.env.TARVEX_PAGE).href;
const linkTo = (lines) => `${pageUrl}#${encodeURIComponent(lines.join("\n"))}`;

// Waits until the page's script has run and its Practice button says text.
async function waitForWords(engine, text) {
  for (let i = 0; ; ++i) {
    const shown = await engine.evaluate(
      String(() =>
        document.getElementById("status-words").textContent
          ? document.getElementById("practice-open").textContent
          : null,
      ),
    );
    if (shown === text) return;
    assert.ok(i < 100, `the page never said ${text}; it says ${shown}`);
    await sleep(50);
  }
}

// What the page says in words: every text outside the command's own
// lines (the output, the help, command lines in code and the examples'
// buttons, and the live region that repeats them), the name, the line
// shown only without scripts, the language names and the digit cells of
// the working's tables, and every label and title.
const pageWords = String(() => {
  const own =
    "h1, noscript, #output, #announce, #help, code, .examples, #language, .prompt, .lesson tr:not(.note) td";
  const texts = [];
  const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    const parent = node.parentElement;
    if (parent.closest(own) || parent.closest("script, style") || parent.closest("[hidden]"))
      continue;
    if (node.textContent.trim()) texts.push(node.textContent.trim());
  }
  for (const node of document.querySelectorAll("[aria-label]"))
    if (!node.closest(own)) texts.push(node.getAttribute("aria-label"));
  texts.push(document.title);
  return texts;
});

const engines = [];
after(() => Promise.all(engines.map((engine) => engine.close())));

for (const [name, start] of BROWSERS) {
  test(`${name}: Spanish from the browser, German from the picker, en-XA and ar-XB from the link`, async () => {
    const engine = await start({ language: "es-ES" });
    engines.push(engine);
    const language = await engine.evaluate(String(() => navigator.language));
    assert.equal(
      language,
      "es-ES",
      `${name}: not started in Spanish (for WebKitGTK: locale-gen es_ES.UTF-8)`,
    );

    // A browser set to Spanish opens in Spanish.
    await engine.open(linkTo(["255 =16"]));
    await waitForWords(engine, SPANISH.practice);
    const spanish = await engine.evaluate(
      String(() => ({
        lang: document.documentElement.lang,
        chosen: document.getElementById("language").value,
        label: document.querySelector("label[for=command]").textContent,
        hash: decodeURIComponent(location.hash),
      })),
    );
    assert.deepEqual(spanish, {
      lang: "es",
      chosen: "es",
      label: SPANISH.commandLine,
      hash: "#255 =16", // the browser's own language is not written into the link
    });

    // The picker words the page again, and the link keeps the choice.
    await engine.open(linkTo(["0.5 =2", "working=1"]));
    await waitForWords(engine, SPANISH.practice);
    await engine.evaluate(
      String(() => {
        const box = document.getElementById("language");
        box.value = "de";
        box.dispatchEvent(new Event("change"));
      }),
    );
    await waitForWords(engine, GERMAN.practice);
    const worded = await engine.evaluate(
      String(() => ({
        hash: decodeURIComponent(location.hash),
        first: document.querySelector("#working p").textContent,
        status: document.getElementById("status-words").textContent,
      })),
    );
    assert.equal(worded.hash, "#0.5 =2\nworking=1\nlang=de");
    assert.equal(worded.first, "Zeile 1: Wandle 0.5 von der Basis 10 in die Basis 2 um.");
    assert.equal(worded.status, GERMAN.statusDone);
    // The link opens in German wherever it is opened.
    await engine.open("about:blank");
    await engine.open(linkTo(["0.5 =2", "lang=de"]));
    await waitForWords(engine, GERMAN.practice);

    // Under en-XA every word comes from the table, and nothing runs past 360 px.
    await engine.phone();
    for (const lines of [
      ["'1 2/3' =2", "working=1", "lang=en-XA"],
      ["ff", "lang=en-XA"],
      ["255 =16", "practice=6", "seed=7", "sheet=2", "lang=en-XA"],
    ]) {
      await engine.open("about:blank");
      await engine.open(linkTo(lines));
      await waitForWords(engine, accentedTable(ENGLISH).practice);
      await engine.evaluate(
        String(() => {
          document.getElementById("bits-box").open = true;
          document.getElementById("practice-hint")?.click();
        }),
      );
      await sleep(100);
      const plain = (await engine.evaluate(pageWords)).filter((text) => /[A-Za-z]{3}/.test(text));
      assert.deepEqual(plain, [], `${name}, ${lines[0]}: words not from the table`);
      assert.equal(
        await engine.evaluate(String(pageOverflow)),
        0,
        `${name}, ${lines[0]}: overflow`,
      );
    }

    // Under ar-XB the page reads right to left, its numbers left to right.
    await engine.desk();
    await engine.open("about:blank");
    await engine.open(linkTo(["0.625 =2", "working=1", "lang=ar-XB"]));
    for (let i = 0; ; ++i) {
      const dir = await engine.evaluate(String(() => document.documentElement.dir));
      if (dir === "rtl") break;
      assert.ok(i < 100, `${name}: the page never turned right to left`);
      await sleep(50);
    }
    const turned = await engine.evaluate(
      String(() => {
        const direction = (node) => getComputedStyle(node).direction;
        const cells = [...document.querySelectorAll(".lesson tr:not(.note) td")];
        return {
          page: direction(document.body),
          command: direction(document.getElementById("command")),
          output: direction(document.getElementById("output")),
          cells: [...new Set(cells.map(direction))],
          caption: document.querySelector(".lesson caption").textContent,
        };
      }),
    );
    assert.equal(turned.page, "rtl");
    assert.equal(turned.command, "ltr");
    assert.equal(turned.output, "ltr");
    assert.deepEqual(turned.cells, ["ltr"]);
    // Each number of a sentence sits in an isolate of its own, left to right.
    assert.match(turned.caption, /\u20660\.625\u2069/);
  });
}
