// The page around the command: the field's words go to run() at every
// keystroke, and what the command wrote comes back in order. Built with
// the modules it imports into the page's one inline script.
import { hintFor } from "./hints.js";
import { runModule } from "./host.js";
import { splitWords, withoutPrompt } from "./words.js";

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
const statusBox = document.getElementById("status");
const copied = document.getElementById("copied");
const hint = document.getElementById("hint");
const more = document.getElementById("more");
const announce = document.getElementById("announce");
const guided = {
  number: document.getElementById("guided-number"),
  from: document.getElementById("guided-from"),
  to: document.getElementById("guided-to"),
  swap: document.getElementById("guided-swap"),
  note: document.getElementById("guided-note"),
};

// The page shows this many lines of the output at most, so that a
// keystroke stays quick whatever the command writes; Copy and Download
// give all of it.
const SHOWN_LINES = 2000;
// Typing has settled after this long without a keystroke: the result is
// announced and becomes a history entry.
const SETTLE_MS = 700;

// What the command wrote for the current line: every write's bytes, in
// order, and how many lines they hold. The page shows the first lines;
// Copy and Download give all of it, and no string of the whole is made
// until Copy asks for one, so that any output can be downloaded.
let written = { chunks: [], total: 0, shown: "" };

// Both streams in the order written, each run of writes to one stream a
// piece of its own; messages in spans of their own. Only the first
// SHOWN_LINES lines go on the page.
function show(line) {
  const { words, dropped } = withoutPrompt(splitWords(line));
  const pieces = [];
  const chunks = [];
  const wrote = { 1: false, 2: false };
  const decoder = new TextDecoder();  // one a run: a character split between writes stays whole
  let total = 0;
  let lines = 0;
  let status;
  const keep = (fd, bytes) => {
    chunks.push(bytes);
    wrote[fd] = true;
    for (let at = bytes.indexOf(10); at >= 0; at = bytes.indexOf(10, at + 1)) ++total;
    if (lines >= SHOWN_LINES) return;
    let text = decoder.decode(bytes, { stream: true });
    for (let at = text.indexOf("\n"); at >= 0; at = text.indexOf("\n", at + 1)) {
      if (++lines === SHOWN_LINES) {
        text = text.slice(0, at + 1);
        break;
      }
    }
    const last = pieces[pieces.length - 1];
    if (last && last.fd === fd) last.text += text;
    else pieces.push({ fd, text });
  };
  try {
    status = run(words, { onWrite: keep }).status;
  } catch (error) {
    // Words the command cannot be given, such as one holding a NUL: a
    // message, and no status, since the command did not run.
    pieces.length = chunks.length = total = lines = 0;
    keep(2, new TextEncoder().encode(`${error.message.replace(/^tarvex: /, "")}\n`));
    status = "none";
  }
  written = { chunks, total, shown: pieces.map((piece) => piece.text).join("") };
  output.replaceChildren(
    ...pieces.map(({ fd, text }) => {
      if (fd === 1) return document.createTextNode(text);
      const span = document.createElement("span");
      span.className = "message";
      span.textContent = text;
      return span;
    }),
  );
  more.hidden = total <= lines;
  more.textContent = `… and ${(total - lines).toLocaleString("en")} more lines: Copy output and ` +
                     "Download give them all.";
  statusBox.textContent = String(status);
  const ran = { printed: wrote[1] && status !== "none", messages: wrote[2] };
  const advice = line.trim() === "" ? null : hintFor(words, dropped, ran);
  hint.hidden = advice === null;
  hint.textContent = advice ?? "";
  return { total, advice };
}

// What the live region says once typing settles: the hint, or the first
// line and how many more. An empty field says little: its output is the
// whole help text.
function announcement(line, shown) {
  if (line.trim() === "") return "The command line is empty: the help is below.";
  if (shown.advice) return shown.advice;
  const first = written.shown.slice(0, written.shown.indexOf("\n") + 1 || undefined).trim();
  if (first === "") return "No output.";
  return shown.total > 1 ? `${first}, and ${shown.total - 1} more lines.` : first;
}

// The guided row: a number, the base it is written in and the bases to
// show, written into the command line, which stays what runs and what a
// link holds.
for (const [value, label] of [["common", "2, 8, 10 and 16"], ["all", "all, 2 to 36"]])
  guided.to.append(new Option(label, value));
for (let base = 2; base <= 36; ++base) guided.to.append(new Option(`base ${base}`, String(base)));
guided.to.value = "common";

const OUTPUTS = { common: ["=2", "=8", "=10", "=16"], all: ["=2-36"] };
const validBase = (text) => /^\d+$/.test(text) && Number(text) >= 2 && Number(text) <= 36;

// The numbers of the number box: words, except that "3 1/3", a mixed
// fraction, is one number.
function guidedNumbers(text) {
  const trimmed = text.trim();
  if (/^[^\s/]+\s+[^\s/]+\/[^\s/]+$/.test(trimmed)) return [`'${trimmed}'`];
  return trimmed === "" ? [] : trimmed.split(/\s+/).map((w) => (/['"\\]/.test(w) ? `'${w.replaceAll("'", "'\\''")}'` : w));
}

function lineFromGuided() {
  const numbers = guidedNumbers(guided.number.value);
  if (numbers.length === 0) return "";
  const from = validBase(guided.from.value) ? Number(guided.from.value) : 10;
  const to = OUTPUTS[guided.to.value] ?? [`=${guided.to.value}`];
  return [...(from === 10 ? [] : [`#${from}`]), ...numbers, ...to].join(" ");
}

// Shows the command line in the guided row where the row can: an input
// base, numbers, and one of the row's choices of output bases.
function guidedFromLine(line) {
  const words = splitWords(line);
  let at = 0;
  let from = 10;
  if (/^#\d+$/.test(words[0] ?? "") && validBase(words[0].slice(1))) from = Number(words[at++].slice(1));
  const numbers = [];
  while (at < words.length && !/^[=#*]/.test(words[at])) numbers.push(words[at++]);
  const outputs = words.slice(at).join(" ");
  const to = Object.keys(OUTPUTS).find((key) => OUTPUTS[key].join(" ") === outputs) ??
             (/^=\d+$/.test(outputs) && validBase(outputs.slice(1)) ? outputs.slice(1) : null);
  const fits = words.unclosedQuote === "" && to !== null && numbers.length > 0 &&
               numbers.every((n) => n !== "" && (numbers.length === 1 || !/\s/.test(n)));
  guided.note.hidden = fits || line.trim() === "";
  if (!fits) return;
  guided.number.value = numbers.join(" ");
  guided.from.value = String(from);
  guided.to.value = to;
  guided.swap.disabled = !validBase(to);
}

// A link keeps the command line readable: "=", "#", "*", "/", ",", "+",
// ":" and the like stay as they are; spaces and what else a URL cannot
// hold as it stands are encoded, and "%" itself.
// A lone surrogate, which no URL can hold, goes as U+FFFD.
function fragmentOf(line) {
  const whole = line.toWellFormed ? line.toWellFormed() : line.replace(/[\uD800-\uDFFF]/g, "\uFFFD");
  return "#" + encodeURIComponent(whole).replace(/%(2[1346-9A-CF]|3[ABDF]|40)/g, decodeURIComponent);
}

// A line break in a link becomes a space: the field holds one line.
function commandInFragment() {
  const text = location.hash.slice(1);
  let line;
  try {
    line = decodeURIComponent(text);
  } catch {
    line = text;  // not percent-encoded: taken as it stands
  }
  return line.replace(/\r\n|[\r\n]/g, " ");
}

// A settled conversion is a history entry of its own, so that Back
// returns to the one before. The address changes only as typing settles:
// WebKit refuses more than some hundred history changes in a few seconds,
// which typing alone would reach; a refused change is left for the next.
let settleTimer = 0;
function keepInFragment(line) {
  const hash = fragmentOf(line);
  try {
    if (location.hash !== hash) history.pushState(null, "", hash);
  } catch {
    // refused: the address keeps what it had
  }
}

let lastShown = { total: 0, advice: null };
function settle() {
  clearTimeout(settleTimer);
  keepInFragment(field.value);
  announce.textContent = announcement(field.value, lastShown);
}

function update({ now = false } = {}) {
  lastShown = show(field.value);
  copied.textContent = "";
  clearTimeout(settleTimer);
  if (now) settle();
  else settleTimer = setTimeout(settle, SETTLE_MS);
}

field.addEventListener("input", () => {
  guidedFromLine(field.value);
  update();
});
field.addEventListener("keydown", (event) => {
  if (event.key === "Enter") settle();
});
for (const control of [guided.number, guided.from, guided.to]) {
  control.addEventListener("input", () => {
    guided.swap.disabled = !validBase(guided.to.value);
    field.value = lineFromGuided();
    guided.note.hidden = true;
    update({ now: control === guided.to });
  });
}
guided.number.addEventListener("keydown", (event) => {
  if (event.key === "Enter") settle();
});
document.getElementById("guided").addEventListener("submit", (event) => {
  event.preventDefault();
  settle();
});
guided.swap.addEventListener("click", () => {
  if (!validBase(guided.to.value)) return;
  const from = validBase(guided.from.value) ? guided.from.value : "10";
  guided.from.value = guided.to.value;
  guided.to.value = from;
  field.value = lineFromGuided();
  update({ now: true });
});

function showFragment() {
  const line = commandInFragment();
  if (line === field.value) return;
  field.value = line;
  guidedFromLine(line);
  lastShown = show(line);
  announce.textContent = announcement(line, lastShown);
}
window.addEventListener("hashchange", showFragment);
window.addEventListener("popstate", showFragment);
for (const button of document.querySelectorAll("[data-command]")) {
  button.addEventListener("click", () => {
    field.value = button.dataset.command;
    guidedFromLine(field.value);
    update({ now: true });
    field.focus();
  });
}
document.getElementById("copy").addEventListener("click", async () => {
  try {
    await navigator.clipboard.writeText(await new Blob(written.chunks).text());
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
  link.href = URL.createObjectURL(new Blob(written.chunks, { type: "text/plain" }));
  link.download = "tarvex-output.txt";
  link.click();
  setTimeout(() => URL.revokeObjectURL(link.href), 0);
});

field.value = location.href.includes("#") ? commandInFragment() : "255 =16";
guidedFromLine(field.value);
lastShown = show(field.value);
try {
  history.replaceState(null, "", fragmentOf(field.value));
} catch {
  // the address keeps what it had
}
performance.mark("tarvex-first-result");
field.focus();
// The help text after the first result, which is what a visitor waits for.
document.getElementById("help").textContent = run([]).stdout;
