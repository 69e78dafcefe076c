// The page's practice view in Chromium, Firefox ESR and WebKitGTK (run
// under xvfb-run, for WebKitGTK's display): an exercise opened from its
// link is the one the installed package gives in Node; a right answer, a
// wrong one with its mistake named, an answer that is no number, and a
// learner's rows with one wrong row, at 360 px with nothing cut off and
// nothing stored. The worksheets of every level hold the same text in all
// three, and in print the key starts on a page of its own.
import assert from "node:assert/strict";
import { join } from "node:path";
import { after, test } from "node:test";
import { pathToFileURL } from "node:url";

import { BROWSERS, axeViolations, sleep } from "./drivers.mjs";

const { check, exercise } = await import(pathToFileURL(process.env.TARVEX_MODULE));
const pageUrl = pathToFileURL(process.env.TARVEX_PAGE).href;
const linkTo = (state) => `${pageUrl}#${encodeURIComponent(`255 =16\n${state}`)}`;

// Opens the page at a practice link and waits for its question.
async function openAt(engine, state, question) {
  await engine.open(linkTo(state));
  for (let i = 0; ; ++i) {
    const shown = await engine.evaluate(
      String(() => document.getElementById("practice-question")?.textContent),
    );
    if (shown === question) return;
    assert.ok(i < 100, `the page never asked ${question}; it shows ${shown}`);
    await sleep(50);
  }
}

// Checks answer as a learner does: typed in the box, then Check.
const answered = String((answer) => {
  const box = document.getElementById("practice-answer");
  box.value = answer;
  document.getElementById("practice-form").requestSubmit();
  return {
    said: [...document.querySelectorAll("#practice-feedback p")].map((p) => p.textContent),
    invalid: box.getAttribute("aria-invalid"),
    live: document.getElementById("practice-feedback").getAttribute("aria-live"),
  };
});

// Fills in the learner's rows, each as typed, and returns what each row says.
const rowsFilled = String((rows) => {
  document.getElementById("practice-steps").click();
  const trs = [...document.querySelectorAll("#practice-rows tr.row")];
  rows.forEach((cells, i) => {
    const inputs = trs[i].querySelectorAll("input");
    cells.forEach((cell, k) => {
      inputs[k].value = cell;
    });
    inputs[2].dispatchEvent(new Event("input", { bubbles: true }));
  });
  return {
    count: trs.length,
    wrong: trs.map((tr) => tr.classList.contains("wrong-row")),
    notes: trs.map((tr) => (tr.nextElementSibling.hidden ? "" : tr.nextElementSibling.textContent)),
    status: document.getElementById("practice-rows-status").textContent,
  };
});

// With every hint shown: how far the page runs past the window, the
// elements of the practice cut off at its right edge, and what is stored.
const laidOut = String(() => {
  document.getElementById("practice-hint").click();
  document.getElementById("practice-show").click();
  const width = document.documentElement.clientWidth;
  let stored;
  try {
    stored = localStorage.length;
  } catch {
    stored = 0; // no storage at all for this page
  }
  return {
    overflow: document.documentElement.scrollWidth - width,
    cut: [...document.querySelectorAll("#practice *")]
      .filter(
        (node) => node.getClientRects().length && node.getBoundingClientRect().right > width + 1,
      )
      .map((node) => `${node.tagName}#${node.id}.${node.className}`),
    stored,
    cookie: document.cookie,
  };
});

const sheetText = String(() => document.getElementById("sheet").textContent);

// The rows of the division of n by base, from the top.
function ladder(n, base) {
  const rows = [];
  for (; n > 0; n = Math.floor(n / base)) rows.push([n, Math.floor(n / base), n % base]);
  return rows.map((row) => row.map(String));
}

const sheets = new Map();
const engines = [];
after(() => Promise.all(engines.map((engine) => engine.close())));

for (const [name, start] of BROWSERS) {
  test(`${name}: practice from a link, checked, step by step, at 360 px`, async () => {
    const engine = await start();
    engines.push(engine);
    await engine.phone();
    const x = exercise(2, 5);
    await openAt(engine, "practice=2\nseed=5", x.question);

    const right = await engine.evaluate(answered, `0${x.answer.toLowerCase()}`);
    assert.equal(right.live, "polite");
    assert.match(right.said[0], new RegExp(`^✓ Right: ${x.answer}\\.`));

    const wrongAnswer = [...x.answer].reverse().join("");
    const expected = check(x.args, wrongAnswer);
    assert.ok(expected.mistakes.length > 0, `${x.args}: ${wrongAnswer} names no mistake`);
    const wrong = await engine.evaluate(answered, wrongAnswer);
    assert.deepEqual(wrong.said, [
      "✗ Not quite.",
      ...expected.mistakes.map((m) => m.text),
      expected.worth,
      "Try again, or ask for a hint.",
    ]);

    const unread = await engine.evaluate(answered, `${x.answer}Z`);
    assert.deepEqual(unread, {
      said: [check(x.args, `${x.answer}Z`).problem],
      invalid: "true",
      live: "polite",
    });

    // One slip in the second row; the rows after it go on from the learner's own answer.
    const n = Number(x.number);
    const rows = ladder(n, x.to);
    const slipped = [rows[0], [rows[1][0], String(Number(rows[1][1]) + 1), rows[1][2]]];
    slipped.push(...ladder(Number(slipped[1][1]), x.to).slice(0, rows.length - 2));
    const filled = await engine.evaluate(rowsFilled, slipped);
    assert.equal(filled.count, rows.length);
    assert.deepEqual(
      filled.wrong,
      rows.map((_, i) => i === 1),
    );
    assert.match(
      filled.notes[1],
      new RegExp(`^✗ ${rows[1][0]} ÷ ${x.to} = ${rows[1][1]} remainder`),
    );
    assert.match(filled.status, /^Row 2 of the division is not right: /);

    assert.deepEqual(await engine.evaluate(laidOut), {
      overflow: 0,
      cut: [],
      stored: 0,
      cookie: "",
    });
    assert.deepEqual(await axeViolations(engine), [], `${name}: axe-core, practising`);
    if (engine.screenshot && process.env.TARVEX_SCREENSHOTS)
      await engine.screenshot(join(process.env.TARVEX_SCREENSHOTS, "practice-360.png"));

    // A worksheet of each level, from its link: its questions and answers
    // are the package's, and its text is kept to compare between engines.
    const texts = [];
    for (let level = 1; level <= 8; ++level) {
      const seed = 1000 + level;
      await openAt(
        engine,
        `practice=${level}\nseed=${seed}\nsheet=3`,
        exercise(level, seed).question,
      );
      const text = await engine.evaluate(sheetText);
      for (let i = 0; i < 3; ++i) {
        const y = exercise(level, seed + i);
        assert.ok(text.includes(y.question), `${name}, level ${level}: ${y.question}`);
        assert.ok(text.includes(`Answer: ${y.answer}`), `${name}, level ${level}: ${y.answer}`);
      }
      texts.push(text);
    }
    sheets.set(name, texts);
    assert.deepEqual(await axeViolations(engine), [], `${name}: axe-core, with a worksheet`);

    if (engine.media) {
      await engine.desk();
      if (process.env.TARVEX_SCREENSHOTS)
        await engine.screenshot(join(process.env.TARVEX_SCREENSHOTS, "sheet-1000.png"));
      await engine.media("print");
      const printed = await engine.evaluate(
        String(() => ({
          key: getComputedStyle(document.querySelector("#sheet .key")).breakBefore,
          practice: getComputedStyle(document.getElementById("practice")).display,
          sheet: getComputedStyle(document.getElementById("sheet")).display,
        })),
      );
      assert.deepEqual(printed, { key: "page", practice: "none", sheet: "block" });
      await engine.media("screen");
    }
  });
}

test("every engine's worksheets hold the same text", () => {
  const [first, ...rest] = [...sheets.values()];
  assert.equal(sheets.size, 3);
  for (const texts of rest) assert.deepEqual(texts, first);
});
