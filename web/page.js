// The page around the command: the command line's words go to run() at
// every keystroke, and what the command wrote comes back in order. Built
// with the modules it imports into the page's one inline script: the word
// splitter (words.js), the hints (hints.js), the guided row (guided.js),
// the output view (view.js), the working (working.js) and the history
// (history.js).
import { guidedFromLine, setUpGuided } from "./guided.js";
import { keepInHistory, replaceInHistory, stateInFragment } from "./history.js";
import { runModule, workingOfModule } from "./host.js";
import { announcement, show, writtenFile, writtenText } from "./view.js";
import { splitWords, withoutPrompt } from "./words.js";
import { showWorking } from "./working.js";

performance.mark("tarvex-script-start");

// The module's bytes, inlined compressed as base64 text, which takes less
// than half its size: the browser's own decoder where it has one, else
// atob and one pass over its characters; then the browser's inflater.
function inlineModule() {
  const text = document.getElementById("tarvex-wasm").textContent.trim();
  if (Uint8Array.fromBase64) return Uint8Array.fromBase64(text);
  const binary = atob(text);
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
  return bytes;
}
const inflated = new Blob([inlineModule()]).stream().pipeThrough(new DecompressionStream("deflate-raw"));
const compiled = await WebAssembly.compile(await new Response(inflated).arrayBuffer());
const run = (args, options) => runModule(compiled, args, options);

const field = document.getElementById("command");
const output = document.getElementById("output");
const copied = document.getElementById("copied");
const announce = document.getElementById("announce");
const workingBox = document.getElementById("working-box");
const workingLine = document.getElementById("working-line");
const workingView = document.getElementById("working");

// Typing has settled after this long without a keystroke or a step in a
// box: the result is announced and becomes one history entry.
const SETTLE_MS = 700;
const EXAMPLE = "255 =16";

// The result line whose working is open, from 1; 0 while it is closed.
const workingShown = () => (workingBox.open ? Math.max(1, Math.trunc(workingLine.value) || 1) : 0);

let settleTimer = 0;
function settle() {
  clearTimeout(settleTimer);
  keepInHistory(field.value, workingShown());
  announce.textContent = announcement(field.value);
}

// The working of the chosen line, worked out only while it is open.
function updateWorking() {
  const line = workingShown();
  if (!line) return;
  let working = null;
  try {
    working = workingOfModule(compiled, withoutPrompt(splitWords(field.value)).words, line - 1);
  } catch {
    // words no command can be given: the output says so, and there is no working
  }
  showWorking(workingView, working, line - 1);
}

function update() {
  show(field.value, run);
  updateWorking();
  copied.textContent = "";
  clearTimeout(settleTimer);
  settleTimer = setTimeout(settle, SETTLE_MS);
  keepAnswerInView();
}

// With an on-screen keyboard up, the visual viewport is what shows: the
// page scrolls so that the first answer is in it, as long as the box being
// typed in stays in it too.
function keepAnswerInView() {
  const viewport = window.visualViewport;
  const typing = document.activeElement;
  // The first line's text: the output's own, or a message's in its span.
  const first = output.firstChild;
  const text = first?.nodeType === Node.TEXT_NODE ? first : first?.firstChild;
  if (!viewport || !typing || typing === document.body || !text) return;
  const range = document.createRange();
  range.selectNodeContents(text);
  const end = text.textContent.indexOf("\n");
  if (end >= 0) range.setEnd(text, end);
  const lines = range.getClientRects();
  if (lines.length === 0) return;
  const answer = lines[lines.length - 1].bottom - viewport.offsetTop;
  const box = typing.getBoundingClientRect().top - viewport.offsetTop;
  const past = answer + 8 - viewport.height;
  if (past > 0) window.scrollBy(0, Math.min(past, Math.max(0, box - 8)));
}
window.visualViewport?.addEventListener("resize", keepAnswerInView);

field.addEventListener("input", () => {
  guidedFromLine(field.value);
  update();
});
field.addEventListener("keydown", (event) => {
  if (event.key === "Enter") settle();
});
setUpGuided(field, update, settle);

// Opens or closes the working as a link or a history entry says.
function showWorkingOf(line) {
  if (line) workingLine.value = line;
  workingBox.open = line !== 0;
  updateWorking();
}

// Back and a changed link show their line, in the field and the boxes
// alike, and their working.
function showFragment() {
  const { line, working } = stateInFragment();
  if (line === field.value && working === workingShown()) return;
  field.value = line;
  guidedFromLine(line);
  show(line, run);
  showWorkingOf(working);
  announce.textContent = announcement(line);
}

// The index of the result line at a point of the output, or -1 where
// there is none, as on a message.
function resultLineAt(x, y) {
  const caret = document.caretPositionFromPoint?.(x, y);
  const range = document.caretRangeFromPoint?.(x, y);
  const node = caret ? caret.offsetNode : range?.startContainer;
  const offset = caret ? caret.offset : range?.startOffset;
  if (node?.parentNode !== output) return -1;  // a message's text sits in a span
  const breaks = (text) => text.split("\n").length - 1;
  let lines = 0;
  for (const child of output.childNodes) {
    if (child === node) return lines + breaks(child.textContent.slice(0, offset));
    if (child.nodeType === Node.TEXT_NODE) lines += breaks(child.textContent);
  }
  return -1;
}
// While the working is open, a click on a result line shows its working.
output.addEventListener("click", (event) => {
  if (!workingBox.open || getSelection().toString() !== "") return;  // a selection is for copying
  const line = resultLineAt(event.clientX, event.clientY);
  if (line < 0) return;
  workingLine.value = line + 1;
  updateWorking();
  settle();
});
workingBox.addEventListener("toggle", () => {
  updateWorking();
  settle();
});
workingLine.addEventListener("input", () => {
  updateWorking();
  clearTimeout(settleTimer);
  settleTimer = setTimeout(settle, SETTLE_MS);
});
window.addEventListener("hashchange", showFragment);
window.addEventListener("popstate", showFragment);
for (const button of document.querySelectorAll("[data-command]")) {
  button.addEventListener("click", () => {
    field.value = button.dataset.command;
    guidedFromLine(field.value);
    update();
    settle();
    field.focus();
  });
}
document.getElementById("copy").addEventListener("click", async () => {
  try {
    await navigator.clipboard.writeText(await writtenText());
  } catch {
    // Without the clipboard interface: the shown lines, selected and copied.
    const range = document.createRange();
    range.selectNodeContents(output);
    getSelection().removeAllRanges();
    getSelection().addRange(range);
    document.execCommand("copy");
    getSelection().removeAllRanges();
  }
  copied.textContent = "Copied.";
  announce.textContent = "Copied.";
});
document.getElementById("download").addEventListener("click", () => {
  const link = document.createElement("a");
  link.href = URL.createObjectURL(writtenFile());
  link.download = "tarvex-output.txt";
  link.click();
  setTimeout(() => URL.revokeObjectURL(link.href), 0);
});

const fromLink = location.href.includes("#");
const linked = stateInFragment();
field.value = fromLink ? linked.line : EXAMPLE;
guidedFromLine(field.value);
show(field.value, run);
showWorkingOf(linked.working);
replaceInHistory(field.value, workingShown());
performance.mark("tarvex-first-result");
field.focus();
// The example is selected, so that what a visitor types replaces it.
if (!fromLink) field.select();
// The help text after the first result, which is what a visitor waits for.
document.getElementById("help").textContent = run([]).stdout;
