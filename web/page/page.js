// The page around the command: the command line's words go to run() at
// every keystroke, and what the command wrote comes back in order. Built
// with the modules it imports into one script, which the page holds
// deflated and boot.js runs: the command over the module (command.js, with
// the refusals of checks.js), the word splitter (words.js), the module's
// inflater (inline.js), the guided row (guided.js), the output view and
// its hints (view.js), the working (working.js), the history
// (history.js) and the language (language.js), whose table every word on
// the page comes from.
import { isRefusal } from "../host/checks.js";
import { commandOf } from "../host/command.js";
import { guidedFromLine, setUpGuided, wordGuided } from "./guided.js";
import { keepInHistory, replaceInHistory, stateInFragment } from "./history.js";
import { showBits } from "./bits.js";
import { inflateInline } from "./inline.js";
import { setUpInstall, wantsHomeScreenHint } from "./install.js";
import { LANGUAGES, browserLanguage, languageFor, useLanguage } from "./language.js";
import { practiceState, setUpPractice, showPractice, wordPractice } from "./practice.js";
import {
  announcement,
  firstAnswerBottom,
  groupDigits,
  resultLineAt,
  show,
  writtenFile,
  writtenText,
} from "./view.js";
import { splitWords, withoutPrompt } from "../host/words.js";
import { say } from "../words/say.js";
import {
  nextStep,
  previousStep,
  showAllSteps,
  showWorking,
  showWorkingNote,
  stepping,
  workingText,
} from "./working.js";

performance.mark("tarvex-script-start");

// The module, inlined as the script is (inline.js).
const command = commandOf(
  await WebAssembly.compile(await inflateInline("tarvex-wasm").arrayBuffer()),
);
const { run, working: workingOf } = command;

const field = document.getElementById("command");
const output = document.getElementById("output");
const nextStepButton = document.getElementById("next-step");
const showAllButton = document.getElementById("show-all");
const previousStepButton = document.getElementById("previous-step");
const stepStatus = document.getElementById("step-status");
const workingCopied = document.getElementById("working-copied");
const copied = document.getElementById("copied");
const announce = document.getElementById("announce");
const workingBox = document.getElementById("working-box");
const workingLine = document.getElementById("working-line");
const workingView = document.getElementById("working");
const bitsBox = document.getElementById("bits-box");
const bitsLine = document.getElementById("bits-line");
const bitsPoint = document.getElementById("bits-point");
const bitsView = document.getElementById("bits");

// Typing has settled after this long without a keystroke or a step in a
// box: the result is announced and becomes one history entry.
const SETTLE_MS = 700;
const EXAMPLE = "255 =16";

// The result line chosen in its box, from 1, or null when the box holds no
// such number (0, -1, 1.5, 1e+23); the one whose working is open, from 1
// (1 while the box is refused), or 0 while it is closed.
function lineChosen() {
  const text = workingLine.value.trim();
  return /^\d+$/.test(text) && Number(text) >= 1 && Number.isSafeInteger(Number(text))
    ? Number(text)
    : null;
}
const workingShown = () => (workingBox.open ? (lineChosen() ?? 1) : 0);

// The language the link holds: one chosen on the page or given by the
// link, or null while the page follows the browser's languages.
let linkLanguage = null;
const keep = () => keepInHistory(field.value, workingShown(), practiceState(), linkLanguage);

let settleTimer = 0;
function settle() {
  clearTimeout(settleTimer);
  keep();
  announce.textContent = announcement(field.value);
}

// Settles SETTLE_MS after the last keystroke or step, unless another comes first.
function settleLater() {
  clearTimeout(settleTimer);
  settleTimer = setTimeout(settle, SETTLE_MS);
}

// The command line's words, split once for each line typed: all of them
// (split, for the guided row), and those that run, with the prompt they
// dropped.
let parsed = { line: null, split: [], words: [], dropped: "" };
function wordsOf(line) {
  if (parsed.line !== line) {
    const split = splitWords(line);
    parsed = { line, split, ...withoutPrompt(split) };
  }
  return parsed;
}

// The working of the chosen line, worked out only while it is open.
function updateWorking() {
  const resultLine = workingShown();
  workingCopied.textContent = "";
  endStepping();
  if (!resultLine) return;
  const refused = lineChosen() === null;
  workingLine.setAttribute("aria-invalid", String(refused));
  if (refused) {
    showWorkingNote(workingView, say("resultLineRefused"));
    return;
  }
  const { words } = wordsOf(field.value);
  const steps = workingOfLine(resultLine);
  showWorking(workingView, steps, resultLine - 1, steps && words[steps.argument]);
}

// The working of result line resultLine (from 1) of the command line, or
// null when there is none. Words that no command can be given, as one
// holding a NUL, have none: the output says so. Any other fault is the
// page's own.
function workingOfLine(resultLine) {
  try {
    return workingOf(wordsOf(field.value).words, resultLine - 1);
  } catch (error) {
    if (!isRefusal(error)) throw error;
    return null;
  }
}

// The 32 bits of the chosen line, worked out only while they are open.
// A box that holds no line or no bit count keeps what it showed.
function updateBits() {
  if (!bitsBox.open) return;
  const line = Number(bitsLine.value);
  const point = Number(bitsPoint.value);
  if (
    !(
      Number.isSafeInteger(line) &&
      line >= 1 &&
      Number.isInteger(point) &&
      point >= 0 &&
      point <= 32
    )
  )
    return;
  showBits(bitsView, workingOfLine(line), line, point);
}

function showLine() {
  show(field.value, wordsOf(field.value), run);
}

function update() {
  showLine();
  updateWorking();
  updateBits();
  copied.textContent = "";
  settleLater();
  keepAnswerInView();
}

// With an on-screen keyboard up, the visual viewport is what shows: the
// page scrolls so that the first answer is in it, as long as the box being
// typed in stays in it too.
function keepAnswerInView() {
  const viewport = window.visualViewport;
  const typing = document.activeElement;
  const bottom = firstAnswerBottom();
  if (!viewport || !typing || typing === document.body || bottom === null) return;
  const answer = bottom - viewport.offsetTop;
  const box = typing.getBoundingClientRect().top - viewport.offsetTop;
  const past = answer + 8 - viewport.height;
  if (past > 0) window.scrollBy(0, Math.min(past, Math.max(0, box - 8)));
}
window.visualViewport?.addEventListener("resize", keepAnswerInView);

// Puts line in the command line, as a button, a link, Back or the guided
// row gives it, and shows it and its working: that of result line
// openWorking (from 1, 0 for none; for a link or Back), or the one chosen.
// The guided row shows it too, unless it came from there.
function setLine(line, { openWorking, fromBoxes = false } = {}) {
  field.value = line;
  if (!fromBoxes) guidedFromLine(line, wordsOf(line).split);
  if (openWorking === undefined) {
    update();
    return;
  }
  showLine();
  showWorkingOf(openWorking);
}

field.addEventListener("input", () => {
  guidedFromLine(field.value, wordsOf(field.value).split);
  update();
});
field.addEventListener("keydown", (event) => {
  if (event.key === "Enter") settle();
});
// The guided row writes the line as typing would, and keeps its own boxes.
setUpGuided((line) => setLine(line, { fromBoxes: true }), settle);

// Opens or closes the working as a link or a history entry says.
function showWorkingOf(resultLine) {
  if (resultLine) workingLine.value = resultLine;
  workingBox.open = resultLine !== 0;
  updateWorking();
}

// Back and a changed link show their line, in the field and the boxes
// alike, and their working.
async function showFragment() {
  const { line, working: openWorking, practice, lang } = stateInFragment();
  const language = (lang && languageFor(lang)) || null;
  if (language !== linkLanguage) {
    linkLanguage = language;
    await changeLanguage(language ?? browserLanguage());
  }
  if (JSON.stringify(practice) !== JSON.stringify(practiceState())) showPractice(practice);
  if (line === field.value && openWorking === workingShown()) return;
  setLine(line, { openWorking });
  announce.textContent = announcement(line);
}

// While the working is open, a click on a result line shows its working.
// While the 32 bits are open, the same click shows that line's bits.
output.addEventListener("click", (event) => {
  if (!(workingBox.open || bitsBox.open) || getSelection().toString() !== "") return; // a selection is for copying
  const resultLine = resultLineAt(event.clientX, event.clientY);
  if (resultLine < 0) return;
  if (bitsBox.open) {
    bitsLine.value = resultLine + 1;
    updateBits();
  }
  if (!workingBox.open) return;
  workingLine.value = resultLine + 1;
  updateWorking();
  settle();
});
for (const target of [bitsBox, bitsLine, bitsPoint])
  target.addEventListener(target === bitsBox ? "toggle" : "input", updateBits);
// Grouping is a view option, off unless the browser kept the box ticked
// from before a reload.
const groupBox = document.getElementById("group-digits");
groupDigits(groupBox.checked);
groupBox.addEventListener("change", () => {
  groupDigits(groupBox.checked);
  showLine();
});
workingBox.addEventListener("toggle", () => {
  updateWorking();
  settle();
});
workingLine.addEventListener("input", () => {
  updateWorking();
  settleLater();
});
window.addEventListener("hashchange", showFragment);
window.addEventListener("popstate", showFragment);
for (const button of document.querySelectorAll("[data-command]")) {
  button.addEventListener("click", () => {
    setLine(button.dataset.command);
    settle();
    field.focus();
  });
}
// Copies text: by the clipboard interface, or, where it is missing (a
// page on plain http from another host) or refused, by the browser's copy
// command, whose event is given the text itself, since a selection would
// lose its last line break. Returns whether it was copied; when neither
// way copies, the node that holds it stays selected, for the keyboard's
// own copy.
async function copyText(text, node) {
  try {
    await navigator.clipboard.writeText(text);
    return true;
  } catch (error) {
    if (navigator.clipboard && error?.name !== "NotAllowedError") throw error;
  }
  const range = document.createRange();
  range.selectNodeContents(node);
  getSelection().removeAllRanges();
  getSelection().addRange(range);
  const giveText = (event) => {
    event.clipboardData.setData("text/plain", text);
    event.preventDefault();
  };
  document.addEventListener("copy", giveText);
  let done = false;
  try {
    done = document.execCommand("copy");
  } catch {
    // refused too: the selection stays
  }
  document.removeEventListener("copy", giveText);
  if (done) getSelection().removeAllRanges();
  return done;
}
document.getElementById("copy").addEventListener("click", async () => {
  const done = await copyText(await writtenText(), output);
  copied.textContent = announce.textContent = say(done ? "copied" : "copyBlocked");
});
document.getElementById("copy-working").addEventListener("click", async () => {
  const done = await copyText(workingText(), workingView);
  workingCopied.textContent = announce.textContent = say(done ? "copiedWorking" : "copyBlocked");
});

// Stepping through the working: Next step shows one step more, from the
// first, Previous step one less, and Show all ends it, as a changed line
// or printing does. The controls say where the working stands, and at its
// last step that it is finished.
function sayStepping() {
  const where = stepping();
  nextStepButton.parentElement.classList.toggle("stepping", where !== null);
  showAllButton.hidden = previousStepButton.hidden = where === null;
  previousStepButton.disabled = where === null || where.shown <= 1;
  nextStepButton.disabled = where !== null && where.shown === where.total;
  stepStatus.textContent =
    where === null
      ? ""
      : say(where.shown === where.total ? "stepsFinished" : "stepOf", {
          step: where.shown,
          total: where.total,
        });
}
function endStepping() {
  showAllSteps();
  sayStepping();
}
for (const [button, step] of [
  [nextStepButton, nextStep],
  [previousStepButton, previousStep],
]) {
  button.addEventListener("click", () => {
    step();
    sayStepping();
  });
}
showAllButton.addEventListener("click", () => {
  endStepping();
  nextStepButton.focus();
});
window.addEventListener("beforeprint", endStepping);
document.getElementById("download").addEventListener("click", () => {
  const link = document.createElement("a");
  link.href = URL.createObjectURL(writtenFile());
  link.download = "tarvex-output.txt";
  link.click();
  setTimeout(() => URL.revokeObjectURL(link.href), 0);
});

// The language picker: the page's languages, and one that only a link
// reaches while it is in use.
const languageBox = document.getElementById("language");
function showLanguages(code) {
  const names = LANGUAGES.some(([c]) => c === code) ? LANGUAGES : [...LANGUAGES, [code, code]];
  languageBox.replaceChildren(...names.map(([c, name]) => new Option(name, c)));
  languageBox.value = code;
  for (const option of languageBox.options) option.lang = option.value;
}

// Words the whole page again in language code, keeping what it shows.
async function changeLanguage(code) {
  await useLanguage(code);
  showLanguages(code);
  wordGuided();
  wordPractice();
  showLine();
  updateWorking();
  updateBits();
  sayStepping();
}
languageBox.addEventListener("change", async () => {
  linkLanguage = languageBox.value;
  await changeLanguage(linkLanguage);
  keep();
});

// Practice keeps its state in the link, beside the command line's.
setUpPractice(command, keep);

const fromLink = location.href.includes("#");
const linked = stateInFragment();
linkLanguage = (linked.lang && languageFor(linked.lang)) || null;
await useLanguage(linkLanguage ?? browserLanguage());
showLanguages(linkLanguage ?? browserLanguage());
wordGuided();
wordPractice();
setLine(fromLink ? linked.line : EXAMPLE, { openWorking: linked.working });
if (linked.practice) showPractice(linked.practice);
replaceInHistory(field.value, workingShown(), practiceState(), linkLanguage);
performance.mark("tarvex-first-result");
field.focus();
// The example is selected, so that what a visitor types replaces it.
if (!fromLink) field.select();
if (linked.practice) document.getElementById("practice-answer").focus();
// The help text after the first result, which is what a visitor waits for.
document.getElementById("help").textContent = run([]).stdout;
document.getElementById("home-screen-hint").hidden = !wantsHomeScreenHint();
setUpInstall();
