// The built page in the other engines people browse with: Firefox ESR and
// WebKitGTK (Safari's engine), driven as drivers.mjs says; run under
// xvfb-run, since WebKitGTK's MiniBrowser needs a display. In each, typed
// command lines must show what the native command prints, and the guided
// row and the hints must work.
import assert from "node:assert/strict";
import { after, test } from "node:test";
import { pathToFileURL } from "node:url";

import { axeViolations, firefox, sleep, webkit } from "./drivers.mjs";
import { HINT_ROWS } from "./hint-rows.mjs";
import { LONG_LINES, pageOverflow, wordsBroken } from "./layout.mjs";
import {
  commandLine,
  edgeCaseVectors,
  generatedVectors,
  randomSource,
  runNative,
} from "./vectors.mjs";

const pageUrl = pathToFileURL(process.env.TARVEX_PAGE).href;

// What the elements of these ids show: a box's value, or the text of any other.
const shownIn = String((ids) =>
  ids.map((id) => document.getElementById(id).value ?? document.getElementById(id).textContent),
);

// The working's summary, focused; then, once Enter has opened it, what it
// shows: its first and last sentences, its tables' captions and headers,
// and whether the page is wider than the window.
const focusWorking = String(() => document.querySelector("#working-box summary").focus());
const workingShown = String(() => {
  const view = document.getElementById("working");
  return {
    open: document.getElementById("working-box").open,
    first: view.firstChild?.textContent,
    last: view.lastChild?.textContent,
    captioned: [...view.querySelectorAll("table")].every(
      (table) =>
        table.caption?.textContent &&
        [...table.tHead.rows[0].cells].every(
          (cell) => cell.tagName === "TH" && cell.scope === "col",
        ),
    ),
    tables: view.querySelectorAll("table").length,
    wide: document.documentElement.scrollWidth > innerWidth,
    tablesFit: [...view.querySelectorAll(".working-table")]
      .filter((box) => box.scrollWidth > box.clientWidth)
      .map(
        (box) =>
          `${box.scrollWidth} > ${box.clientWidth}: ${box.querySelector("caption").textContent}`,
      ),
  };
});

// Runs each command line as if typed, and returns what the page shows.
const typeEach = String((lines) => {
  const field = document.getElementById("command");
  return lines.map((line) => {
    field.value = line;
    field.dispatchEvent(new Event("input"));
    return {
      output: document.getElementById("output").textContent,
      status: document.getElementById("status").textContent,
    };
  });
});

// Fills the guided row, and returns the command line, the output and the hint.
const guide = String(({ number, from, to }) => {
  const set = (id, value) => {
    const control = document.getElementById(id);
    control.value = value;
    control.dispatchEvent(new Event("input"));
  };
  set("guided-number", number);
  set("guided-from", from);
  set("guided-to", to);
  return [document.getElementById("command").value, document.getElementById("output").textContent];
});

const hintOf = String((line) => {
  const field = document.getElementById("command");
  field.value = line;
  field.dispatchEvent(new Event("input"));
  const hint = document.getElementById("hint");
  return hint.hidden ? null : hint.textContent;
});

// Where the first line's answer ends, against the window, and whether a
// line runs past the output box or the page past the window.
const firstAnswer = String(() => {
  const output = document.getElementById("output");
  const text = output.firstChild;
  const range = document.createRange();
  range.setStart(text, text.textContent.indexOf("\n") - 1);
  range.setEnd(text, text.textContent.indexOf("\n"));
  const answer = range.getBoundingClientRect();
  return {
    inView: answer.bottom <= innerHeight && answer.right <= innerWidth,
    cut: output.scrollWidth > output.clientWidth,
    wide: document.documentElement.scrollWidth > innerWidth,
  };
});

// Types line into the command line; returns the boxes, whether the note
// shows, and the From box's aria-invalid.
const boxesAfter = String((line) => {
  const field = document.getElementById("command");
  field.value = line;
  field.dispatchEvent(new Event("input"));
  const box = (id) => document.getElementById(id);
  return [
    box("guided-number").value,
    box("guided-from").value,
    box("guided-to").value,
    !box("guided-note").hidden,
    box("guided-from").getAttribute("aria-invalid"),
  ];
});

// FF in the Number box and from in the From box; returns aria-invalid,
// whether the message beside it is hidden, and the command line.
const fromMarked = String((from) => {
  const set = (id, value) => {
    const control = document.getElementById(id);
    control.value = value;
    control.dispatchEvent(new Event("input"));
  };
  document.getElementById("guided-to").value = "common";
  set("guided-number", "FF");
  set("guided-from", from);
  return [
    document.getElementById("guided-from").getAttribute("aria-invalid"),
    document.getElementById("guided-from-error").hidden,
    document.getElementById("command").value,
  ];
});

// 255 in the Number box, then keys typed in the To list, one at a time;
// returns the command line.
const typeInTo = String((keys) => {
  document.getElementById("guided-from").value = "10";
  const number = document.getElementById("guided-number");
  number.value = "255";
  number.dispatchEvent(new Event("input"));
  const to = document.getElementById("guided-to");
  to.focus();
  for (const key of keys)
    to.dispatchEvent(new KeyboardEvent("keydown", { key, bubbles: true, cancelable: true }));
  return document.getElementById("command").value;
});

// Types number into the Number box, and tells whether its first answer
// and the box itself are in the visual viewport.
const typeNumber = String((number) => {
  const box = document.getElementById("guided-number");
  box.focus();
  box.value = number;
  box.dispatchEvent(new Event("input"));
  const view = window.visualViewport ?? { offsetTop: 0, height: innerHeight };
  const text = document.getElementById("output").firstChild;
  const range = document.createRange();
  range.setStart(text, 0);
  range.setEnd(text, text.textContent.indexOf("\n"));
  const lines = range.getClientRects();
  return {
    answerInView: lines[lines.length - 1].bottom - view.offsetTop <= view.height,
    boxInView: box.getBoundingClientRect().top - view.offsetTop >= 0,
  };
});

const engines = [];
after(() => Promise.all(engines.map((engine) => engine.close())));

for (const [name, start] of [
  ["Firefox ESR", firefox],
  ["WebKitGTK", webkit],
]) {
  test(`${name}: typed command lines, the guided row and the hints`, async () => {
    const engine = await start();
    engines.push(engine);
    await engine.open(`${pageUrl}#`);
    for (
      let i = 0;
      !(await engine.evaluate(String(() => document.getElementById("status-words").textContent)));
      ++i
    ) {
      assert.ok(i < 100, "the page never showed a first result");
      await sleep(50);
    }

    const r = randomSource(11);
    // The field holds one line: vectors with a line break in a word stay
    // out, and so do those of no word, where the page asks for a number.
    const vectors = [...edgeCaseVectors().slice(0, 100), ...generatedVectors(220, 17)].filter(
      (args) => args.length > 0 && !args.some((arg) => /[\r\n]/.test(arg)),
    );
    const lines = vectors.map((args) => commandLine(args, r));
    const shown = await engine.evaluate(typeEach, lines);
    let differing = 0;
    for (const [i, args] of vectors.entries()) {
      const native = runNative(args);
      if (shown[i].output !== native.output || shown[i].status !== String(native.status)) {
        if (++differing <= 5)
          console.log(`${name} ${JSON.stringify(lines[i])}: ${JSON.stringify(shown[i])}`);
      }
    }
    assert.equal(
      differing,
      0,
      `${differing} of ${vectors.length} lines differ from the native command`,
    );

    assert.deepEqual(await engine.evaluate(guide, { number: "FF", from: "16", to: "10" }), [
      "#16 FF =10",
      "FF base 16 = 255 base 10\n",
    ]);
    assert.match(await engine.evaluate(hintOf, "255"), /Add an output base, such as =16/);
    assert.match(await engine.evaluate(hintOf, "255 to hex"), /“hex” is written =16/);
    for (const [line, hint, wrong] of HINT_ROWS) {
      const said = (await engine.evaluate(hintOf, line)) ?? "";
      assert.match(said, hint, line);
      if (wrong) assert.doesNotMatch(said, wrong, line);
    }

    // The boxes: what the line holds, or empty; a From base that is none, marked.
    assert.deepEqual(await engine.evaluate(boxesAfter, "#8 17 =2-36"), [
      "17",
      "8",
      "all",
      false,
      "false",
    ]);
    assert.deepEqual(await engine.evaluate(boxesAfter, "10 =16 20 =2"), [
      "",
      "10",
      "common",
      true,
      "false",
    ]);
    assert.deepEqual(await engine.evaluate(fromMarked, "40"), ["true", false, "FF =2 =8 =10 =16"]);
    assert.deepEqual(await engine.evaluate(fromMarked, "16"), [
      "false",
      true,
      "#16 FF =2 =8 =10 =16",
    ]);
    // Digits typed in the To list select the base they make.
    assert.equal(await engine.evaluate(typeInTo, ["1", "6"]), "255 =16");
    await sleep(1100); // a pause: the next keys make a new number
    assert.equal(await engine.evaluate(typeInTo, ["2"]), "255 =2");

    // Arrow steps through the To list settle into one history entry, and
    // Back brings the line and the boxes back together.
    const boxesNow = String(() =>
      ["guided-number", "guided-from", "guided-to", "command"].map(
        (id) => document.getElementById(id).value,
      ),
    );
    await engine.open(`${pageUrl}#${encodeURIComponent("255 =2 =8 =10 =16")}`);
    await sleep(300);
    await engine.evaluate(String(() => document.getElementById("guided-to").focus()));
    for (let i = 0; i < 16; ++i) await engine.press("ArrowDown");
    await sleep(900);
    assert.deepEqual(await engine.evaluate(boxesNow), ["255", "10", "16", "255 =16"]);
    await engine.back();
    await sleep(300);
    assert.deepEqual(await engine.evaluate(boxesNow), ["255", "10", "common", "255 =2 =8 =10 =16"]);

    // On a fresh page the example is selected, so that typing replaces it.
    await engine.open(pageUrl.replace(/#.*$/, ""));
    await sleep(500);
    assert.deepEqual(
      await engine.evaluate(
        String(() => {
          const field = document.getElementById("command");
          return [
            field.value,
            field.selectionStart,
            field.selectionEnd,
            document.activeElement === field,
          ];
        }),
      ),
      ["255 =16", 0, 7, true],
    );

    // A phone: the first answer in view, no line cut, nothing sideways.
    await engine.phone();
    await engine.open(`${pageUrl}#${encodeURIComponent("*31 '3 1/7' =2-36")}`);
    await sleep(500);
    assert.deepEqual(await engine.evaluate(firstAnswer), { inView: true, cut: false, wide: false });
    // Its longest words, of 36 characters, are answers of 31 places: each fits one row.
    assert.deepEqual(
      await engine.evaluate(String(wordsBroken), 35),
      [],
      "a number of 31 places broken across rows",
    );

    // Long numbers wrap on the phone, in the output, the hint and the working.
    for (const line of LONG_LINES) {
      await engine.open(`${pageUrl}#${encodeURIComponent(`${line}\nworking=1`)}`);
      await sleep(500);
      const past = await engine.evaluate(String(pageOverflow));
      assert.equal(
        past,
        0,
        `${name}, ${line.length} characters: the page runs ${past} pixels past the window`,
      );
    }

    // Stepping on the phone: the controls stay in view to the last step,
    // which says the working is finished; Previous goes back one.
    await engine.open(`${pageUrl}#${encodeURIComponent("*31 '14 8/13' =2\nworking=1")}`);
    await sleep(500);
    const stepped = await engine.evaluate(
      String(() => {
        const next = document.getElementById("next-step");
        let outOfView = 0;
        let steps = 0;
        for (; !next.disabled && steps < 200; ++steps) {
          next.click();
          const box = next.getBoundingClientRect();
          if (box.top < 0 || box.bottom > innerHeight) ++outOfView;
        }
        const finished = document.getElementById("step-status").textContent;
        document.getElementById("previous-step").click();
        return {
          outOfView,
          finished,
          back: document.getElementById("step-status").textContent,
          steps,
        };
      }),
    );
    assert.deepEqual(
      stepped,
      {
        outOfView: 0,
        finished: `Step ${stepped.steps} of ${stepped.steps}: the working is finished.`,
        back: `Step ${stepped.steps - 1} of ${stepped.steps}.`,
        steps: stepped.steps,
      },
      name,
    );

    // An empty line asks for a number; a line with no output base fills the boxes, into 10.
    await engine.open(`${pageUrl}#${encodeURIComponent("#8 0.4")}`);
    await sleep(500);
    assert.deepEqual(
      await engine.evaluate(shownIn, ["guided-number", "guided-from", "guided-to"]),
      ["0.4", "8", "10"],
    );
    await engine.open(`${pageUrl}#`);
    await sleep(500);
    assert.deepEqual(await engine.evaluate(shownIn, ["output", "status-words"]), [
      "Type a number and the base to change it into, such as 255 =16, or try an example below.",
      "Nothing to run yet.",
    ]);

    // The working, opened by keyboard, on the phone: every table fits its
    // box, and the page its width.
    await engine.open(`${pageUrl}#${encodeURIComponent("*31 '14 8/13' =2")}`);
    await sleep(500);
    await engine.evaluate(focusWorking);
    await engine.press("Enter");
    await sleep(300);
    const working = await engine.evaluate(workingShown);
    assert.deepEqual(working, {
      open: true,
      first: "Line 1: change 14 8/13 from base 10 into base 2.",
      last:
        "Check: 1110.1001110110001001110110001001110 in base 2 is 14.6153846150… in base 10; the input " +
        "was 14.6153846153… The 31 digits shown are a little less, because the rest was cut off.",
      captioned: true,
      tables: 4,
      wide: false,
      tablesFit: [],
    });
    for (const line of ["200000000/4294967295 =36", "429496730/429496731 =10", "#16 --5 =10"]) {
      await engine.open(`${pageUrl}#${encodeURIComponent(`${line}\nworking=1`)}`);
      await sleep(500);
      const { tablesFit, wide } = await engine.evaluate(workingShown);
      assert.deepEqual({ tablesFit, wide }, { tablesFit: [], wide: false }, line);
    }

    // axe-core, with Help and the working open, on the phone and on a desk.
    for (const height of [740, 0]) {
      if (height) await engine.phone(height);
      else await engine.desk();
      await engine.open(`${pageUrl}#${encodeURIComponent("'14 8/13' =3\nworking=1")}`);
      await sleep(500);
      await engine.evaluate(String(() => (document.getElementById("help-box").open = true)));
      assert.deepEqual(await axeViolations(engine), [], `axe-core, ${height ? "phone" : "desk"}`);
    }
    await engine.evaluate(String(() => (document.getElementById("help-box").open = false)));

    // With an on-screen keyboard's 420 pixels left, typing in the Number box.
    await engine.phone(420);
    await engine.open(`${pageUrl}#`);
    await sleep(500);
    assert.deepEqual(await engine.evaluate(typeNumber, "255"), {
      answerInView: true,
      boxInView: true,
    });
  });
}
