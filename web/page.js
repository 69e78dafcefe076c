// The page around the command: the command line's words go to run() at
// every keystroke, and what the command wrote comes back in order. Built
// with the modules it imports into the page's one inline script: the word
// splitter (words.js), the hints (hints.js), the guided row (guided.js),
// the output view (view.js) and the history (history.js).
import { guidedFromLine, setUpGuided } from "./guided.js";
import { commandInFragment, keepInHistory, replaceInHistory } from "./history.js";
import { runModule } from "./host.js";
import { announcement, show, writtenFile, writtenText } from "./view.js";

performance.mark("tarvex-script-start");

// The module's bytes, inlined as base64 text: the browser's own decoder
// where it has one, else atob and one pass over its characters.
function inlineModule() {
  const text = document.getElementById("tarvex-wasm").textContent.trim();
  if (Uint8Array.fromBase64) return Uint8Array.fromBase64(text);
  const binary = atob(text);
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
  return bytes;
}

const compiled = await WebAssembly.compile(inlineModule());
const run = (args, options) => runModule(compiled, args, options);

const field = document.getElementById("command");
const output = document.getElementById("output");
const copied = document.getElementById("copied");
const announce = document.getElementById("announce");

// Typing has settled after this long without a keystroke or a step in a
// box: the result is announced and becomes one history entry.
const SETTLE_MS = 700;
const EXAMPLE = "255 =16";

let settleTimer = 0;
function settle() {
  clearTimeout(settleTimer);
  keepInHistory(field.value);
  announce.textContent = announcement(field.value);
}

function update() {
  show(field.value, run);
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

// Back and a changed link show their line, in the field and the boxes alike.
function showFragment() {
  const line = commandInFragment();
  if (line === field.value) return;
  field.value = line;
  guidedFromLine(line);
  show(line, run);
  announce.textContent = announcement(line);
}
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
field.value = fromLink ? commandInFragment() : EXAMPLE;
guidedFromLine(field.value);
show(field.value, run);
replaceInHistory(field.value);
performance.mark("tarvex-first-result");
field.focus();
// The example is selected, so that what a visitor types replaces it.
if (!fromLink) field.select();
// The help text after the first result, which is what a visitor waits for.
document.getElementById("help").textContent = run([]).stdout;
