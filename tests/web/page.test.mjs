// The built page in Debian's Chromium, headless, opened from file://: what
// it shows for typed command lines must be what the native command prints
// for the same words, and it must make no request of any kind. Then the
// guided row, the hints, the phone layout, the live region, a huge output,
// links and history.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { after, before, test } from "node:test";
import { pathToFileURL } from "node:url";

import { launchChromium } from "./chromium.mjs";
import { HINT_ROWS, wordsOf } from "./hint-rows.mjs";
import { LONG_LINES, pageOverflow, wordsBroken } from "./layout.mjs";
import { commandLine, generatedVectors, randomSource, runNative } from "./vectors.mjs";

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
  await page.waitForFunction(() => document.getElementById("status-words").textContent !== "");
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

test("typed command lines show what the native command prints", async () => {
  const r = randomSource(7);
  const vectors = [
    ["3 1/3", "=3"],
    ["*5", "#16", "ff.8", "=2"],
    ["-?"],
    ["abc", "5", "=2", "def"],
    [""],
    ["it's", 'say "x"', "a\\b"],
    ...generatedVectors(240, 99),
  ];
  let differing = 0;
  for (const [i, args] of vectors.entries()) {
    const line = commandLine(args, r);
    if (i % 24 === 0) {
      await page.fill("#command", "");
      await page.locator("#command").pressSequentially(line); // key by key
    } else {
      await page.fill("#command", line);
    }
    await page.keyboard.press("Enter"); // settled: the address follows
    const got = await shown();
    // An empty line asks for a number (its own test), where the command shows its help.
    const native = line.trim() === "" ? { output: got.output, status: 0 } : runNative(args);
    if (got.output !== native.output || got.status !== native.status) {
      if (++differing <= 5)
        console.log(
          `${JSON.stringify(line)}: page ${JSON.stringify(got)}, native ${JSON.stringify(native)}`,
        );
    }
    assert.equal(decodeURIComponent(got.hash.slice(1)), line);
  }
  assert.equal(differing, 0, `${differing} of ${vectors.length} command lines differ`);
});

test("the fragment is read at load and whenever it changes", async () => {
  const line = "'3 1/3' =3 1,5";
  await page.goto("about:blank"); // a new load, not a change of fragment
  await page.goto(`${pageUrl}#${encodeURIComponent(line)}`);
  await page.waitForFunction(() => document.getElementById("status-words").textContent !== "");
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

test("the field has focus on load, and the keyboard alone reaches the controls", async () => {
  await page.goto(pageUrl);
  await page.waitForFunction(() => document.getElementById("status-words").textContent !== "");
  assert.equal(await page.evaluate(() => document.activeElement.id), "command");
  await page.keyboard.press("Tab"); // the help, just below the field
  await page.keyboard.press("Enter");
  assert.equal(await page.evaluate(() => document.getElementById("help-box").open), true);
  await page.keyboard.press("Tab"); // the help text, which scrolls by keyboard
  assert.equal(await page.evaluate(() => document.activeElement.id), "help");
  await page.keyboard.press("Tab");
  assert.equal(await page.evaluate(() => document.activeElement.id), "copy");
  for (
    let i = 0;
    i < 6 && !(await page.evaluate(() => document.activeElement.dataset.command));
    ++i
  )
    await page.keyboard.press("Tab"); // Download, the output box, grouping, the working, the 32 bits
  assert.equal(await page.evaluate(() => document.activeElement.dataset.command), "255 =16");
  await page.keyboard.press("Enter");
  assert.equal((await shown()).output, "255 base 10 = FF base 16\n");
});

// From an empty page to FF base 16 by the guided row alone: no command
// syntax typed.
test("the guided row, by keyboard: a number, its base and the bases to show", async () => {
  await page.goto("about:blank");
  await page.goto(`${pageUrl}#`);
  await page.waitForFunction(() => document.getElementById("status-words").textContent !== "");
  const active = () => page.evaluate(() => document.activeElement.id);
  for (let i = 0; i < 6 && (await active()) !== "guided-number"; ++i) {
    await page.keyboard.press("Shift+Tab");
  }
  assert.equal(await active(), "guided-number");
  await page.keyboard.type("255");
  let got = await shown();
  assert.equal(got.field, "255 =2 =8 =10 =16");
  assert.equal(got.output, runNative(["255", "=2", "=8", "=10", "=16"]).output);
  await page.keyboard.press("Tab");
  assert.equal(await active(), "guided-places");
  await page.keyboard.press("Tab");
  assert.equal(await active(), "guided-from");
  await page.keyboard.press("Tab"); // the swap is off while several bases are shown
  assert.equal(await active(), "guided-to");
  for (let i = 0; i < 16; ++i) await page.keyboard.press("ArrowDown"); // base 16
  got = await shown();
  assert.equal(got.field, "255 =16");
  assert.equal(got.output, "255 base 10 = FF base 16\n");

  // The swap reads FF in base 16 back into base 10.
  await page.keyboard.press("Shift+Tab");
  assert.equal(await active(), "guided-swap");
  await page.fill("#guided-number", "FF");
  await page.focus("#guided-swap");
  await page.keyboard.press("Enter");
  got = await shown();
  assert.equal(got.field, "#16 FF =10");
  assert.equal(got.output, "FF base 16 = 255 base 10\n");
});

const boxes = () =>
  page.evaluate(() => ({
    number: document.getElementById("guided-number").value,
    from: document.getElementById("guided-from").value,
    to: document.getElementById("guided-to").value,
    note: !document.getElementById("guided-note").hidden,
    line: document.getElementById("command").value,
  }));

// The boxes show the command line where they can, and are empty, with a
// note that says so, where they cannot: they never show what does not run.
test("the boxes agree with the command line after each kind of edit, and after Back", async () => {
  await page.goto("about:blank");
  await page.goto(`${pageUrl}#`);
  await page.waitForFunction(() => document.getElementById("status-words").textContent !== "");
  await page.fill("#command", "#8 17 =2-36");
  assert.deepEqual(await boxes(), {
    number: "17",
    from: "8",
    to: "all",
    note: false,
    line: "#8 17 =2-36",
  });
  await page.keyboard.press("Enter");
  // A line that says more than the boxes can hold, and one that says less.
  for (const line of ["*3 1/3 =2 =3", "10 =16 20 =2", "=16"]) {
    await page.fill("#command", line);
    await page.keyboard.press("Enter");
    assert.deepEqual(
      await boxes(),
      { number: "", from: "10", to: "common", note: true, line },
      line,
    );
  }
  // A base chosen in the empty row leaves the hand-typed line alone.
  await page.fill("#command", "10 =16 20 =2");
  await page.keyboard.press("Enter");
  await page.focus("#guided-to");
  await page.keyboard.press("ArrowDown");
  assert.equal((await boxes()).line, "10 =16 20 =2");
  await page.focus("#guided-from");
  await page.keyboard.type("2");
  assert.equal((await boxes()).line, "10 =16 20 =2");
  // Back brings the line and the boxes back together, at every step.
  for (const line of ["=16", "10 =16 20 =2", "*3 1/3 =2 =3"]) {
    await page.goBack();
    await page.waitForFunction((want) => document.getElementById("command").value === want, line);
    assert.deepEqual(
      await boxes(),
      { number: "", from: "10", to: "common", note: true, line },
      line,
    );
  }
  await page.goBack();
  await page.waitForFunction(() => document.getElementById("command").value === "#8 17 =2-36");
  assert.deepEqual(await boxes(), {
    number: "17",
    from: "8",
    to: "all",
    note: false,
    line: "#8 17 =2-36",
  });
  // Two numbers that the boxes would write back as one mixed number stay out of them.
  await page.fill("#command", "14 8/13 =3");
  assert.deepEqual(await boxes(), {
    number: "",
    from: "10",
    to: "common",
    note: true,
    line: "14 8/13 =3",
  });
  await page.selectOption("#guided-to", "2");
  assert.equal((await boxes()).line, "14 8/13 =3");
  // The digits after the point: a box of their own, which writes *places.
  await page.fill("#command", "*10 1/11 =2");
  assert.equal(await page.locator("#guided-places").inputValue(), "10");
  await page.fill("#guided-places", "31");
  assert.equal((await boxes()).line, "*31 1/11 =2");
  await page.fill("#guided-places", "");
  assert.equal((await boxes()).line, "1/11 =2");
  // A line with no output base goes into base 10, which the To list has.
  await page.fill("#command", "#8 0.4");
  assert.deepEqual(await boxes(), {
    number: "0.4",
    from: "8",
    to: "10",
    note: false,
    line: "#8 0.4",
  });
  // Command syntax in the Number box is pointed to its own box.
  await page.fill("#guided-number", "255 =16");
  assert.equal(
    await page.locator("#guided-number-note").textContent(),
    "=16 is a base, not a number: choose it in the To box.",
  );
  await page.fill("#guided-number", "255");
  assert.equal(await page.locator("#guided-number-note").isHidden(), true);
  // A base typed as a second number is pointed to the To box.
  await page.fill("#guided-number", "255 16");
  assert.equal(
    await page.locator("#guided-number-note").textContent(),
    "“255 16” is two numbers here. To see 255 in base 16, choose 16 in the To box.",
  );
  // Digits of other scripts are read as the ASCII digits they are.
  await page.fill("#guided-from", "10");
  await page.selectOption("#guided-to", "16");
  for (const typed of ["٢٥٥", "۲۵۵", "२५५", "২৫৫", "２５５"]) {
    await page.fill("#guided-number", typed);
    assert.equal((await boxes()).line, "255 =16", typed);
  }
  // A quote typed in a number stays inside its one word: the output bases stay output bases.
  await page.fill("#guided-from", "10");
  await page.selectOption("#guided-to", "2");
  await page.fill("#guided-number", "3' 1/3");
  assert.equal((await boxes()).line, "'3'\\'' 1/3' =2");
  assert.equal(await page.locator("#output").textContent(), "Invalid number: 3' 1/3\n");
});

test("an invalid From base is marked beside its box, and the line says what runs", async () => {
  await page.selectOption("#guided-to", "common");
  for (const from of ["1", "40", "-16", "16.5", "1e1"]) {
    await page.fill("#guided-number", "FF");
    await page.fill("#guided-from", from);
    const got = await page.evaluate(() => ({
      invalid: document.getElementById("guided-from").getAttribute("aria-invalid"),
      said: !document.getElementById("guided-from-error").hidden,
      line: document.getElementById("command").value,
    }));
    assert.deepEqual(got, { invalid: "true", said: true, line: "FF =2 =8 =10 =16" }, from);
  }
  await page.fill("#guided-from", "16");
  assert.equal(
    await page.evaluate(() => document.getElementById("guided-from").getAttribute("aria-invalid")),
    "false",
  );
  assert.equal(
    await page.evaluate(() => document.getElementById("guided-from-error").hidden),
    true,
  );
});

test("the To list by keyboard: typing a base's number selects it", async () => {
  for (const [typed, base] of [
    ["16", "16"],
    ["2", "2"],
    ["8", "8"],
    ["36", "36"],
    ["10", "10"],
  ]) {
    await page.fill("#guided-number", "255");
    await page.focus("#guided-to");
    await page.keyboard.type(typed);
    assert.equal(
      await page.evaluate(() => document.getElementById("guided-to").value),
      base,
      typed,
    );
    await page.waitForTimeout(1100); // a pause: the next keys make a new number
  }
  const labels = await page.evaluate(() =>
    [...document.getElementById("guided-to").options].map((o) => o.text),
  );
  assert.deepEqual(labels.slice(0, 3), ["Common: 2, 8, 10 and 16", "All: 2 to 36", "2, binary"]);
  assert.ok(labels.includes("16, hexadecimal"));
});

test("arrow steps through a box make one history entry once they settle", async () => {
  await page.goto("about:blank");
  await page.goto(`${pageUrl}#255 =2 =8 =10 =16`);
  await page.waitForFunction(() => document.getElementById("status-words").textContent !== "");
  await page.focus("#guided-to");
  for (let i = 0; i < 16; ++i) await page.keyboard.press("ArrowDown");
  await page.waitForTimeout(900);
  assert.equal((await boxes()).line, "255 =16");
  // One Back returns to where the steps began.
  await page.goBack();
  await page.waitForFunction(() => document.getElementById("command").value !== "255 =16");
  assert.equal((await boxes()).line, "255 =2 =8 =10 =16");
});

test("typing on a fresh page replaces the example", async () => {
  await page.goto("about:blank");
  await page.goto(pageUrl);
  await page.waitForFunction(() => document.getElementById("status-words").textContent !== "");
  assert.equal((await shown()).field, "255 =16");
  await page.keyboard.type("1000 =2");
  assert.equal((await shown()).output, "1000 base 10 = 1111101000 base 2\n");
});

test("hints beside the output say why nothing came and what to add", async () => {
  const cases = [
    ["255", "", /Add an output base, such as =16/],
    ["255 16", "", /Add an output base, such as =16/],
    ["255 to hex", "Invalid number: to\nInvalid number: hex\n", /“hex” is written =16/],
    ["255 =2 BIN", "255 base 10 = 11111111 base 2\nInvalid number: BIN\n", /“BIN” is written =2/],
    ["7 oct", "Invalid number: oct\n", /“oct” is written =8/],
    ["'3 1/3 =3", "Invalid number: 3 1/3 =3\n", /' quote is not closed/],
    ["$ tarvex 255 =16", "255 base 10 = FF base 16\n", /leaves out the leading “\$ tarvex”/],
    ["tarvex 255 =16", "255 base 10 = FF base 16\n", /leaves out the leading “tarvex”/],
    ["255 =16", "255 base 10 = FF base 16\n", null],
    ...HINT_ROWS.map(([line, hint, wrong]) => [line, runNative(wordsOf(line)).output, hint, wrong]),
  ];
  for (const [line, output, hint, wrong] of cases) {
    await page.fill("#command", line);
    const got = await page.evaluate(() => ({
      output: document.getElementById("output").textContent,
      hint: document.getElementById("hint").hidden
        ? null
        : document.getElementById("hint").textContent,
    }));
    assert.equal(got.output, output, line); // the output box holds what the command wrote
    if (hint === null) assert.equal(got.hint, null, line);
    else assert.match(got.hint ?? "", hint, line);
    if (wrong) assert.doesNotMatch(got.hint, wrong, line);
  }
});

test("on a 360 by 740 phone the first answer is in view and no line is cut", async () => {
  await page.setViewportSize({ width: 360, height: 740 });
  await page.goto("about:blank");
  await page.goto(`${pageUrl}#`);
  await page.waitForFunction(() => document.getElementById("status-words").textContent !== "");
  await page.locator("#command").pressSequentially("*31 '3 1/7' =2-36");
  const layout = await page.evaluate(() => {
    const output = document.getElementById("output");
    const range = document.createRange();
    const text = output.firstChild;
    const end = text.textContent.indexOf("\n");
    range.setStart(text, end - 1); // the first line's last character: its answer
    range.setEnd(text, end);
    const answer = range.getBoundingClientRect();
    return {
      answer: { bottom: answer.bottom, right: answer.right },
      pageWidth: document.documentElement.scrollWidth,
      cut: output.scrollWidth > output.clientWidth,
    };
  });
  assert.ok(
    layout.answer.bottom <= 740 && layout.answer.right <= 360,
    `the first answer ends at ${JSON.stringify(layout.answer)}`,
  );
  assert.ok(layout.pageWidth <= 360, `the page is ${layout.pageWidth} pixels wide`);
  assert.equal(layout.cut, false, "a line runs past the output box");
  // Its longest words, of 36 characters, are answers of 31 places: each fits one row.
  assert.deepEqual(
    await page.evaluate(wordsBroken, 35),
    [],
    "a number of 31 places broken across rows",
  );
  await page.setViewportSize({ width: 1000, height: 900 });
});

test("on a 360 pixel phone, long numbers wrap: in the command line, the Number box and the working", async () => {
  await page.setViewportSize({ width: 360, height: 740 });
  for (const line of LONG_LINES) {
    await page.goto(`${pageUrl}#${encodeURIComponent(`${line}\nworking=1`)}`);
    await page.waitForFunction(() => document.getElementById("status-words").textContent !== "");
    const past = await page.evaluate(pageOverflow);
    assert.equal(
      past,
      0,
      `${line.length} characters: the page runs ${past} pixels past the window`,
    );
  }
  await page.fill("#guided-number", "1".repeat(5000));
  assert.equal(
    await page.evaluate(pageOverflow),
    0,
    "the Number box's 5,000 digits widened the page",
  );
  await page.setViewportSize({ width: 1000, height: 900 });
});

// An on-screen keyboard leaves a phone some 420 pixels: typing in the
// Number box, the first answer and the box itself both stay in view.
test("on a 360 by 420 phone, typing a number keeps its first answer in view", async () => {
  await page.setViewportSize({ width: 360, height: 420 });
  await page.goto("about:blank");
  await page.goto(`${pageUrl}#`);
  await page.waitForFunction(() => document.getElementById("status-words").textContent !== "");
  await page.focus("#guided-number");
  await page.keyboard.type("255");
  const layout = await page.evaluate(() => {
    const view = window.visualViewport;
    const text = document.getElementById("output").firstChild;
    const range = document.createRange();
    range.setStart(text, 0);
    range.setEnd(text, text.textContent.indexOf("\n"));
    const lineBoxes = range.getClientRects();
    return {
      answer: lineBoxes[lineBoxes.length - 1].bottom - view.offsetTop,
      height: view.height,
      box: document.getElementById("guided-number").getBoundingClientRect().top - view.offsetTop,
    };
  });
  assert.ok(
    layout.answer <= layout.height,
    `the first answer ends at ${layout.answer} of ${layout.height}`,
  );
  assert.ok(layout.box >= 0, `the Number box starts at ${layout.box}`);
  await page.setViewportSize({ width: 1000, height: 900 });
});

test("an empty line, in the Number box or the command line, asks for a number, not the help", async () => {
  for (const box of ["#guided-number", "#command"]) {
    await page.fill("#command", "255 =16");
    await page.fill(box, "");
    const got = await page.evaluate(() => ({
      output: document.getElementById("output").textContent,
      status: document.getElementById("status-words").textContent,
      hint: document.getElementById("hint").hidden,
    }));
    assert.deepEqual(
      got,
      {
        output:
          "Type a number and the base to change it into, such as 255 =16, or try an example below.",
        status: "Nothing to run yet.",
        hint: true,
      },
      box,
    );
  }
  // The help is one tap away.
  assert.match(await page.locator("#help").textContent(), /^tarvex /m);
});

test("the live region speaks once typing settles, and briefly for an empty field", async () => {
  await page.evaluate(() => {
    window.announced = [];
    new MutationObserver(() =>
      window.announced.push(document.getElementById("announce").textContent),
    ).observe(document.getElementById("announce"), {
      childList: true,
      characterData: true,
      subtree: true,
    });
  });
  await page.fill("#command", "");
  await page.locator("#command").pressSequentially("255 =16", { delay: 30 });
  await page.waitForFunction(() => window.announced.length > 0);
  await page.waitForTimeout(900);
  let announced = await page.evaluate(() => window.announced);
  assert.deepEqual(announced, ["255 base 10 = FF base 16"]);
  await page.evaluate(() => (window.announced = []));
  await page.fill("#command", "");
  await page.keyboard.press("Enter"); // Enter speaks at once
  announced = await page.evaluate(() => window.announced);
  assert.equal(announced.length, 1);
  assert.ok(announced[0].length < 60, `an empty field announced ${announced[0].length} characters`);
});

test("a 70,000-line command line paints each keystroke within 50 ms, and Download gives every line", async () => {
  const numbers = Array.from({ length: 2000 }, (_, i) => String(i * 7919));
  const line = `${numbers.join(" ")} =2-36`;
  await page.fill("#command", line);
  // From the keystroke to the next paint: the frame after the one that
  // renders what the input handler changed.
  const times = await page.evaluate(async () => {
    const field = document.getElementById("command");
    const spent = [];
    for (let i = 0; i < 9; ++i) {
      field.value = i % 2 ? field.value.slice(0, -1) : `${field.value} `;
      const start = performance.now();
      field.dispatchEvent(new Event("input"));
      await new Promise((painted) => requestAnimationFrame(() => setTimeout(painted, 0)));
      spent.push(performance.now() - start);
    }
    return spent.sort((a, b) => a - b);
  });
  assert.ok(times[4] < 50, `a keystroke took ${times[4]} ms to the next paint`);
  // Measured with the working closed, as a page opens: then it costs nothing.
  assert.equal(await page.evaluate(() => document.getElementById("working-box").open), false);
  assert.match(await page.locator("#more").textContent(), /69,000 more lines/);
  const [download] = await Promise.all([page.waitForEvent("download"), page.click("#download")]);
  const { readFile } = await import("node:fs/promises");
  const saved = await readFile(await download.path(), "utf8");
  assert.ok(
    saved === runNative([...numbers, "=2-36"]).output,
    "the download is not the whole output",
  );
});

test("links stay readable, a line break is a space, and Back returns to the last result", async () => {
  await page.goto("about:blank");
  await page.goto(`${pageUrl}#255%0A=16`);
  await page.waitForFunction(() => document.getElementById("status-words").textContent !== "");
  assert.equal((await shown()).field, "255 =16");
  await page.fill("#command", "");
  await page.locator("#command").pressSequentially("#16 FF =2");
  await page.keyboard.press("Enter");
  assert.equal((await shown()).hash, "##16%20FF%20=2");
  await page.fill("#command", "1/3 =3");
  await page.keyboard.press("Enter");
  await page.goBack();
  await page.waitForFunction(() => document.getElementById("command").value === "#16 FF =2");
  assert.equal((await shown()).output, "FF base 16 = 11111111 base 2\n");
  // A lone surrogate, which no link can hold, still runs, and once it
  // settles the link and the live region follow it, as U+FFFD.
  // Set in the page: the driver would send it as U+FFFD already.
  await page.evaluate(() => {
    const field = document.getElementById("command");
    field.value = "5\uD800 =2";
    field.dispatchEvent(new Event("input"));
  });
  await page.keyboard.press("Enter");
  assert.deepEqual(await shown(), {
    output: "Invalid number: 5\uFFFD\n",
    status: 0,
    field: "5\uD800 =2",
    hash: "#5%EF%BF%BD%20=2",
  });
  assert.equal(await page.locator("#announce").textContent(), "Invalid number: 5\uFFFD");
  // A NUL, which no argument can hold: a message of the page's, and no
  // count of lines beyond it.
  await page.goto("about:blank");
  await page.goto(`${pageUrl}#%00`);
  await page.waitForFunction(() => document.getElementById("status-words").textContent !== "");
  assert.equal(await page.evaluate(() => document.getElementById("more").hidden), true);
  assert.equal(
    await page.locator("#status-words").textContent(),
    "The command did not run: see the message above.",
  );
});

test("the working opens by keyboard, as tables, for the line chosen by keyboard or pointer", async () => {
  await page.goto("about:blank");
  await page.goto(`${pageUrl}#${encodeURIComponent("'14 8/13' 0.1 =3")}`);
  await page.waitForFunction(() => document.getElementById("status-words").textContent !== "");
  const summaryFocused = () =>
    page.evaluate(() => document.activeElement?.parentElement?.id === "working-box");
  for (let tabs = 0; !(await summaryFocused()); ++tabs) {
    assert.ok(tabs < 30, "Tab never reached Show the working");
    await page.keyboard.press("Tab");
  }
  await page.keyboard.press("Enter");
  await page.waitForFunction(() => document.getElementById("working").firstChild); // toggle is a task
  const working = () =>
    page.evaluate(() => {
      const view = document.getElementById("working");
      const visible = [...view.children].filter((node) => !node.hidden);
      return {
        open: document.getElementById("working-box").open,
        hash: location.hash,
        first: view.firstChild?.textContent,
        last: visible.at(-1)?.textContent,
        tables: [...view.querySelectorAll("table")].map((table) => ({
          caption: table.caption?.textContent ?? "",
          heads: [...table.tHead.rows[0].cells].map((cell) => `${cell.tagName} ${cell.scope}`),
        })),
        announced: document.getElementById("announce").textContent,
      };
    });
  const shownNow = await working();
  assert.equal(shownNow.open, true);
  assert.equal(shownNow.first, "Line 1: change 14 8/13 from base 10 into base 3.");
  assert.equal(
    shownNow.last,
    "Check: 112.121121121 in base 3 is 14.615353350… in base 10; the input was " +
      "14.615384615… The 9 digits shown are a little less, because the rest was cut off.",
  );
  assert.equal(shownNow.tables.length, 4);
  for (const { caption, heads } of shownNow.tables) {
    assert.ok(caption.length > 20, caption);
    assert.ok(
      heads.every((head) => head === "TH col"),
      heads.join(),
    );
  }
  assert.match(shownNow.hash, /%0Aworking=1$/); // a link holds it open
  assert.doesNotMatch(shownNow.announced, /Change|Check/); // it stays out of the live region

  // Copied, it is plain text, its tables in aligned columns and each note under its row.
  const copied = await page.evaluate(async () => {
    let text = null;
    navigator.clipboard.writeText = async (written) => {
      text = written;
    };
    document.getElementById("copy-working").click();
    await new Promise((resolve) => setTimeout(resolve, 50));
    return { text, said: document.getElementById("working-copied").textContent };
  });
  assert.equal(copied.said, "Copied the working.");
  assert.match(copied.text, /^14 ÷ 3 {2}4 {7}2 {10}2 \(3⁰\)$/m);
  assert.match(
    copied.text,
    /^1 {5}8\/13 × 3 = 24\/13 = 1 11\/13 {2}1 \(3⁻¹\) {3}11\/13\n {2}The repeat starts with the digit 1 of step 1\.$/m,
  );

  // Next step shows one step at a time, from the first, and moves focus to it; Show all ends it.
  const steps = () =>
    page.evaluate(() => {
      const view = document.getElementById("working");
      const shownRows = [...view.querySelectorAll("p, tr")].filter(
        (node) => node.offsetParent !== null && !node.closest("thead"),
      );
      return {
        shown: shownRows.length,
        focused: document.activeElement?.textContent,
        showAll: !document.getElementById("show-all").hidden,
      };
    });
  await page.click("#next-step");
  assert.deepEqual(await steps(), {
    shown: 1,
    focused: "Line 1: change 14 8/13 from base 10 into base 3.",
    showAll: true,
  });
  await page.click("#next-step");
  assert.deepEqual(await steps(), { shown: 2, focused: "14 ÷ 3422 (3⁰)", showAll: true });
  await page.click("#next-step");
  assert.equal((await steps()).shown, 3);
  // Printing shows every step, and no control.
  await page.emulateMedia({ media: "print" });
  await page.evaluate(() => window.dispatchEvent(new Event("beforeprint")));
  const printed = await page.evaluate(() => ({
    controls: getComputedStyle(document.querySelector(".working-controls")).display,
    form: getComputedStyle(document.getElementById("guided")).display,
    page: getComputedStyle(document.body).backgroundColor,
    last: [...document.getElementById("working").children].at(-1).hidden,
  }));
  assert.deepEqual(printed, {
    controls: "none",
    form: "none",
    page: "rgb(255, 255, 255)",
    last: false,
  });
  await page.emulateMedia({ media: "screen" });
  await page.click("#next-step");
  await page.click("#next-step");
  await page.click("#show-all");
  assert.deepEqual((await steps()).showAll, false);
  assert.equal((await working()).last, shownNow.last);

  // Another line by keyboard, then by pointer.
  await page.focus("#working-line");
  await page.keyboard.press("Control+a");
  await page.keyboard.type("2");
  assert.equal((await working()).first, "Line 2: change 0.1 from base 10 into base 3.");
  const box = await page.locator("#output").boundingBox();
  await page.mouse.click(box.x + 40, box.y + 12); // on the first line
  assert.equal((await working()).first, "Line 1: change 14 8/13 from base 10 into base 3.");
  await page.screenshot({
    path: join(process.env.TARVEX_SCREENSHOTS, "tarvex-working-14-8-13.png"),
    fullPage: true,
  });

  // A link opens it on its line; typing keeps it on that line.
  await page.goto("about:blank");
  await page.goto(`${pageUrl}#${encodeURIComponent("'14 8/13' 0.1 =3\nworking=2")}`);
  await page.waitForFunction(() => document.getElementById("status-words").textContent !== "");
  assert.equal((await working()).first, "Line 2: change 0.1 from base 10 into base 3.");
  await page.fill("#command", "7 =2 =3");
  assert.equal((await working()).first, "Line 2: change 7 from base 10 into base 3.");
  await page.fill("#command", "7 =2");
  assert.equal((await working()).first, "The output has no result line 2.");
  // A box that holds no line number is refused, with a note.
  for (const refused of ["0", "-1", "1e+23", "1.5"]) {
    await page.fill("#working-line", refused);
    assert.equal(
      (await working()).first,
      "A result line is a whole number from 1, such as 2.",
      refused,
    );
    assert.equal(await page.getAttribute("#working-line", "aria-invalid"), "true", refused);
  }
  await page.fill("#working-line", "1");
  assert.equal(await page.getAttribute("#working-line", "aria-invalid"), "false");

  // A phone: every table fits its box and the page its width, with no sideways scroll.
  await page.setViewportSize({ width: 360, height: 740 });
  await page.fill("#working-line", "1");
  for (const line of PHONE_LINES) {
    await page.fill("#command", line);
    const layout = await page.evaluate(() => ({
      page: document.documentElement.scrollWidth,
      wide: [...document.querySelectorAll(".working-table")].filter(
        (box) => box.scrollWidth > box.clientWidth,
      ).length,
    }));
    assert.deepEqual(layout, { page: 360, wide: 0 }, line);
  }
  await page.setViewportSize({ width: 1000, height: 900 });
});

// The workings that a phone finds widest: long fractions, 31 places, base 36.
const PHONE_LINES = [
  "*31 4294967295.5 =2",
  "255 =16",
  "200000000/4294967295 =36",
  "429496730/429496731 =10",
  "#16 --5 =10",
  "*31 '14 8/13' =2",
  "#36 ZZZZZZ.ZZZZZ =2",
];

// Screenshots of the working for the closing note of a change: desk and phone.
test("on a phone, the step controls stay in view through a whole working, which ends, and steps back", async () => {
  await page.setViewportSize({ width: 360, height: 740 });
  await page.goto(`${pageUrl}#${encodeURIComponent("*31 '14 8/13' =2\nworking=1")}`);
  await page.waitForFunction(() => document.querySelector("#working table") !== null);
  const controls = () =>
    page.evaluate(() => {
      const next = document.getElementById("next-step");
      const box = next.getBoundingClientRect();
      return {
        inView: box.top >= 0 && box.bottom <= innerHeight,
        nextOff: next.disabled,
        status: document.getElementById("step-status").textContent,
      };
    });
  let clicks = 0;
  for (; !(await controls()).nextOff; ++clicks) {
    await page.click("#next-step");
    const now = await controls();
    assert.ok(now.inView, `after step ${clicks + 1} the controls are out of view`);
    assert.ok(clicks < 200, "the working never ends");
  }
  const total = clicks;
  assert.ok(total > 20, `only ${total} steps`);
  assert.equal((await controls()).status, `Step ${total} of ${total}: the working is finished.`);
  // Previous goes back a step; Next then goes on, never back to the start.
  await page.click("#previous-step");
  assert.equal((await controls()).status, `Step ${total - 1} of ${total}.`);
  await page.click("#next-step");
  assert.equal((await controls()).status, `Step ${total} of ${total}: the working is finished.`);
  await page.click("#show-all");
  assert.equal((await controls()).status, "");
  await page.setViewportSize({ width: 1000, height: 900 });
});

test("on paper, the working: the question, the repeat's mark, and none of the command line's chrome", async () => {
  await page.goto(`${pageUrl}#${encodeURIComponent("0.7 =8\nworking=1")}`);
  await page.waitForFunction(() => document.querySelector("#working table") !== null);
  await page.emulateMedia({ media: "print" });
  const paper = await page.evaluate(() => {
    const shown = (selector) =>
      [...document.querySelectorAll(selector)].some((e) => getComputedStyle(e).display !== "none");
    const marked = document.querySelector("#working .marked td");
    return {
      question: document.getElementById("working").firstChild.textContent,
      mark: marked ? getComputedStyle(marked).borderLeftWidth : null,
      chrome: [
        "#guided",
        "label[for=command]",
        ".line",
        "#status-line",
        ".lead",
        "#output",
        "#command-hint",
      ].filter(shown),
    };
  });
  await page.emulateMedia({ media: "screen" });
  assert.deepEqual(paper, {
    question: "Line 1: change 0.7 from base 10 into base 8.",
    mark: "4px",
    chrome: [],
  });
});

test("screenshots of the working, on a desk and a phone", async () => {
  for (const [name, line] of [
    ["0.1", "0.1 =2"],
    ["14-8-13", "'14 8/13' =3"],
    ["0.C", "#16 0.C =10"],
    ["0.625", "0.625 =2"],
  ]) {
    for (const width of [1280, 360]) {
      await page.setViewportSize({ width, height: 900 });
      await page.goto("about:blank");
      await page.goto(`${pageUrl}#${encodeURIComponent(`${line}\nworking=1`)}`);
      await page.waitForFunction(() => document.getElementById("working").firstChild);
      await page.locator("#working-box").screenshot({
        path: join(process.env.TARVEX_SCREENSHOTS, `tarvex-working-${name}-${width}.png`),
      });
    }
  }
  await page.setViewportSize({ width: 1000, height: 900 });
});

// axe-core, run in the page itself: evaluated by the driver, which the
// page's Content-Security-Policy does not reach.
test("axe-core finds no violation with Help and the working open, on a desk and a phone, light and dark", async () => {
  const axe = readFileSync(
    join(process.env.TARVEX_WEB_DEPS, "node_modules", "axe-core", "axe.min.js"),
    "utf8",
  );
  for (const [width, height] of [
    [1000, 900],
    [360, 740],
  ]) {
    for (const colorScheme of ["light", "dark"]) {
      await page.setViewportSize({ width, height });
      await page.emulateMedia({ colorScheme });
      // A hint, and the working of a fraction whose digits repeat and are cut.
      for (const fragment of ["FF =10", "'14 8/13' =3\nworking=1"]) {
        await page.goto("about:blank");
        await page.goto(`${pageUrl}#${encodeURIComponent(fragment)}`);
        await page.waitForFunction(
          () => document.getElementById("status-words").textContent !== "",
        );
        await page.evaluate(() => (document.getElementById("help-box").open = true));
        await page.evaluate(axe);
        const violations = await page.evaluate(async () =>
          (await window.axe.run(document)).violations.map(
            (v) => `${v.id} (${v.impact}): ${v.nodes.length}`,
          ),
        );
        assert.deepEqual(violations, [], `${fragment}: ${width} x ${height}, ${colorScheme}`);
      }
    }
  }
  await page.emulateMedia({ colorScheme: "light" });
  await page.setViewportSize({ width: 1000, height: 900 });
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

// Every engine here has Uint8Array.fromBase64; the decoder for those
// without it is tested by taking it away.
test("without Uint8Array.fromBase64 the page decodes the module itself", async () => {
  const bare = await browser.newPage();
  await bare.addInitScript(() => delete Uint8Array.fromBase64);
  await bare.goto(`${pageUrl}#${encodeURIComponent("255 =16")}`);
  await bare.waitForFunction(() => document.getElementById("status-words").textContent !== "");
  assert.deepEqual(
    await bare.evaluate(() => [
      typeof Uint8Array.fromBase64,
      document.getElementById("output").textContent,
    ]),
    ["undefined", "255 base 10 = FF base 16\n"],
  );
  await bare.close();
});

test("no request left the page, and nothing went wrong in it", () => {
  const outside = requests.filter((url) => !url.startsWith("file:") && url !== "about:blank");
  assert.deepEqual(outside, []);
  assert.deepEqual(problems, []);
});
