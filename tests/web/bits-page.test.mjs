// The page's 32 bits in Chromium, Firefox ESR and WebKitGTK (under
// xvfb-run): for each value, the panel of its result line says what the
// installed package's readings give, at 360 px with nothing past the
// window; a line that is not a whole number says so; and with the digits
// grouped, the output's text and what copying it gives are the command's
// own, without the gaps.
import assert from "node:assert/strict";
import { after, test } from "node:test";
import { pathToFileURL } from "node:url";

import { BROWSERS, axeViolations, sleep } from "./drivers.mjs";

const { asFixed, asFloat32, asSigned, bytes, run } = await import(
  pathToFileURL(process.env.TARVEX_MODULE)
);
const pageUrl = pathToFileURL(process.env.TARVEX_PAGE).href;
const VALUES = [0, 255, 0x3dcccccd, 0x80000000, 0xffffffff];
const minus = (text) => String(text).replace(/^-/, "\u2212");

// Opens the 32 bits of the first line, with the digits grouped; returns
// what the panel says, and what the output and a selection of it hold.
const opened = String(() => {
  const group = document.getElementById("group-digits");
  group.checked = true;
  group.dispatchEvent(new Event("change"));
  const box = document.getElementById("bits-box");
  box.open = true;
  box.dispatchEvent(new Event("toggle"));
  const output = document.getElementById("output");
  const range = document.createRange();
  range.selectNodeContents(output);
  getSelection().removeAllRanges();
  getSelection().addRange(range);
  const copied = getSelection().toString();
  getSelection().removeAllRanges();
  return {
    said: [...document.querySelectorAll("#bits li")].map((li) => li.textContent),
    groups: [...document.querySelectorAll("#bits td")].map((td) => td.getAttribute("aria-label")),
    note: document.querySelector("#bits > p")?.textContent,
    output: output.textContent,
    gaps: output.querySelectorAll(".gap").length,
    copied,
    overflow: document.documentElement.scrollWidth - document.documentElement.clientWidth,
  };
});

// What the panel must say for u, from the package's readings.
function expectedFor(u) {
  const said = [];
  for (const width of [8, 16, 32]) {
    const value = asSigned(u, width);
    if (value !== null) said.push(`As a signed ${width}-bit number: ${minus(value)}`);
  }
  said.push(`As a 32-bit float (IEEE 754 single): ${minus(asFloat32(u).value)}`);
  said.push(
    `Its bytes, most significant first (big-endian): ${bytes(u).join(" ")}`,
    `Its bytes, least significant first (little-endian): ${bytes(u, "little").join(" ")}`,
    `As a fixed-point number, Q16.16: ${minus(asFixed(u, 16))}, or signed: ${minus(asFixed(u, 16, { signed: true }))}`,
  );
  return said;
}

const engines = [];
after(() => Promise.all(engines.map((engine) => engine.close())));

for (const [name, start] of BROWSERS) {
  test(`${name}: the 32 bits of each value, at 360 px, and grouped digits copied whole`, async () => {
    const engine = await start();
    engines.push(engine);
    await engine.phone();
    for (const u of VALUES) {
      const line = `${u} =2 =16`;
      await engine.open(`${pageUrl}#${encodeURIComponent(line)}`);
      let shown;
      for (let i = 0; shown?.note !== `Line 1: ${u} in base 10 is this pattern of 32 bits.`; ++i) {
        assert.ok(i < 100, `${name}: no 32 bits for ${u}`);
        await sleep(50);
        shown = await engine.evaluate(opened);
      }
      const native = run(line.split(" ")).stdout;
      assert.equal(shown.output, native, `${name}, ${u}: the output`);
      assert.equal(
        shown.copied.replace(/\r\n/g, "\n").trimEnd(),
        native.trimEnd(),
        `${name}, ${u}: copied`,
      );
      assert.ok(u < 100000 || shown.gaps > 0, `${name}, ${u}: no digits grouped`);
      for (const sentence of expectedFor(u))
        assert.ok(shown.said.includes(sentence), `${name}, ${u}: ${sentence} in ${shown.said}`);
      const bits = u.toString(2).padStart(32, "0");
      assert.deepEqual(
        shown.groups,
        Array.from(
          { length: 8 },
          (_, g) => `bits ${31 - 4 * g} to ${28 - 4 * g}: ${bits.slice(4 * g, 4 * g + 4)}`,
        ),
      );
      assert.equal(shown.overflow, 0, `${name}, ${u}: the page runs past 360 px`);
      if (u === 0x3dcccccd)
        assert.deepEqual(
          await axeViolations(engine),
          [],
          `${name}: axe-core, with the 32 bits open`,
        );
    }
    await engine.open(`${pageUrl}#${encodeURIComponent("0.5 =2")}`);
    let note = "";
    for (let i = 0; !note.startsWith("Line 1 is not a whole number."); ++i) {
      assert.ok(i < 100, `${name}: 0.5 is taken for a whole number: ${note}`);
      await sleep(50);
      note = (await engine.evaluate(opened)).note;
    }
  });
}
