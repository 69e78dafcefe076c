// The output view: what the command wrote for a command line, both streams
// in the order written, messages set apart; the hint beside it; the exit
// status in words; and every byte kept for Copy and Download.
import { isRefusal } from "../host/checks.js";
import { groupOf } from "../bits/readings.js";
import { say, sayCount } from "../words/say.js";
import { hintFor } from "./hints.js";

const output = document.getElementById("output");
const statusBox = document.getElementById("status");
const statusWords = document.getElementById("status-words");
const hint = document.getElementById("hint");
const more = document.getElementById("more");

// The page shows this many lines of the output at most, so that a
// keystroke stays quick whatever the command writes; Copy and Download
// give all of it.
const SHOWN_LINES = 1000;
// The hints read this much of the messages, enough for any line typed by hand.
const MESSAGES_READ = 1 << 16;

// What the command wrote for the current line: every write's bytes, in
// order, how many lines they hold, the text shown, and the hint shown
// beside it (advice, null for none). No string of the whole is made until
// Copy asks for one, so that any output can be downloaded.
export let written = { chunks: [], total: 0, shown: "", advice: null };

// What the status means, in a learner's words; the status itself, as a
// script sees it, goes beside them, set apart.
function sayStatus(status, messages) {
  statusBox.textContent = String(status);
  statusWords.textContent = say(
    status === "none"
      ? "statusNotRun"
      : status === 0
        ? messages
          ? "statusDoneMessages"
          : "statusDone"
        : "statusStopped",
  );
}

// What one run wrote, gathered as it comes: every write's bytes, the
// pieces of text shown (the first SHOWN_LINES lines, each stream's in its
// own piece), how many lines there are in all, and the start of the
// messages, which the hints read.
class Gathered {
  constructor() {
    this.chunks = [];
    this.pieces = [];
    this.wrote = { 1: false, 2: false };
    this.total = 0;
    this.lines = 0;
    this.messages = "";
    this.decoder = new TextDecoder(); // a character split between writes stays whole
    this.messageDecoder = new TextDecoder();
  }

  keep(fd, bytes) {
    this.chunks.push(bytes);
    this.wrote[fd] = true;
    if (fd === 2 && this.messages.length < MESSAGES_READ)
      this.messages += this.messageDecoder.decode(bytes, { stream: true });
    for (let at = bytes.indexOf(10); at >= 0; at = bytes.indexOf(10, at + 1)) ++this.total;
    if (this.lines >= SHOWN_LINES) return;
    let text = this.decoder.decode(bytes, { stream: true });
    for (let at = text.indexOf("\n"); at >= 0; at = text.indexOf("\n", at + 1)) {
      if (++this.lines === SHOWN_LINES) {
        text = text.slice(0, at + 1);
        break;
      }
    }
    const last = this.pieces[this.pieces.length - 1];
    if (last && last.fd === fd) last.text += text;
    else this.pieces.push({ fd, text });
  }
}

// Runs words with run and gathers what it wrote; returns the gathered
// writes and the status. Words the command cannot be given, such as one
// holding a NUL, get a message and the status "none", since the command
// did not run. Any other error is the page's own, for its error handlers.
function gathered(words, run) {
  let gathering = new Gathered();
  try {
    return {
      writes: gathering,
      status: run(words, { onWrite: (fd, bytes) => gathering.keep(fd, bytes) }).status,
    };
  } catch (error) {
    if (!isRefusal(error)) throw error;
    gathering = new Gathered();
    gathering.keep(2, new TextEncoder().encode(`${error.message.replace(/^tarvex: /, "")}\n`));
    return { writes: gathering, status: "none" };
  }
}

// Whether the digits of long numbers are shown in groups (a view option).
let grouping = false;
export function groupDigits(on) {
  grouping = on;
}

// The digits of a number of base that runs past this many are grouped.
const GROUPED_PAST = 4;

// A word of a result line with its runs of digits in groups: the whole
// part's from the right, those after a point from the left, each group
// after the first in a span that the page draws a gap before.
function groupedWord(word, base, nodes) {
  const size = groupOf(base);
  let at = 0;
  for (const run of word.matchAll(/[0-9A-Z]+/g)) {
    const digits = run[0];
    if (digits.length <= GROUPED_PAST) continue;
    const afterPoint = run.index > 0 && /[.,]/.test(word[run.index - 1]);
    const first = afterPoint ? size : digits.length % size || size;
    nodes.push(word.slice(at, run.index) + digits.slice(0, first));
    for (let k = first; k < digits.length; k += size)
      nodes.push(
        Object.assign(document.createElement("span"), {
          className: "gap",
          textContent: digits.slice(k, k + size),
        }),
      );
    at = run.index + digits.length;
  }
  nodes.push(word.slice(at));
}

// A result line's nodes, its numbers grouped by the base each is written
// in: "X base A = Y base B", or "X = Y (base N)" for both.
function groupedLine(line, nodes) {
  const words = line.split(" ");
  const bases = new Array(words.length).fill(null);
  let base = null;
  let fromBrackets = false;
  for (let i = words.length - 1; i >= 0; --i) {
    const named = /^(\d+)\)?$/.exec(words[i]);
    if (named && i > 0 && (words[i - 1] === "base" || words[i - 1] === "(base")) {
      base = Number(named[1]);
      fromBrackets = words[i - 1] === "(base";
      i -= 1;
    } else if (words[i] === "=") {
      if (!fromBrackets) base = null;
    } else bases[i] = base;
  }
  words.forEach((word, i) => {
    if (i > 0) nodes.push(" ");
    if (bases[i] === null) nodes.push(word);
    else groupedWord(word, bases[i], nodes);
  });
}

function stdoutNodes(text) {
  if (!grouping) return [document.createTextNode(text)];
  const nodes = [];
  text.split("\n").forEach((line, i) => {
    if (i > 0) nodes.push("\n");
    groupedLine(line, nodes);
  });
  // Neighbouring texts as one node, so that a line's text is found whole.
  const merged = [];
  for (const node of nodes) {
    if (typeof node === "string" && typeof merged.at(-1) === "string")
      merged[merged.length - 1] += node;
    else merged.push(node);
  }
  return merged.map((node) => (typeof node === "string" ? document.createTextNode(node) : node));
}

// The output on the page: the text, messages in spans of their own, and
// how many lines more there are than are shown.
function paint(writes, status) {
  output.replaceChildren(
    ...writes.pieces.flatMap(({ fd, text }) => {
      if (fd === 1) return stdoutNodes(text);
      const span = document.createElement("span");
      span.className = "message";
      span.textContent = text;
      return span;
    }),
  );
  more.hidden = writes.total <= writes.lines;
  const count = writes.total - writes.lines;
  more.textContent = say("moreLines", { count, shown: sayCount(count) });
  sayStatus(status, writes.wrote[2]);
}

// The arguments the command rejected, from its messages, and those of
// them it rejected as too big. The texts mirror the command's own, as
// convert_number in src/cli/driver.cpp reports them.
function rejectedArguments(messages) {
  const rejected = new Set();
  const tooBig = new Set();
  for (const [, kind, argument] of messages.matchAll(
    /^(Invalid number|Number out of range): (.*)$/gm,
  )) {
    rejected.add(argument);
    if (kind === "Number out of range") tooBig.add(argument);
  }
  return { rejected, tooBig };
}

// Runs the command line, split into words (and the prompt it dropped),
// with run and shows what it wrote, and the hint for it. An empty line
// runs nothing: it shows what to type, and the help stays one tap away.
export function show(line, { words, dropped }, run) {
  if (line.trim() === "") {
    // What an empty command line shows: what to type, not the help.
    output.replaceChildren(say("emptyPrompt"));
    more.hidden = hint.hidden = true;
    statusBox.textContent = "";
    statusWords.textContent = say("statusNothing");
    written = { chunks: [], total: 0, shown: "", advice: null };
    return;
  }
  const { writes, status } = gathered(words, run);
  paint(writes, status);
  const ran = {
    printed: writes.wrote[1] && status !== "none",
    messages: writes.wrote[2],
    ...rejectedArguments(writes.messages),
    status,
  };
  const advice = line.trim() === "" ? null : hintFor(words, dropped, ran);
  hint.hidden = advice === null;
  hint.textContent = advice ?? "";
  const shown = writes.pieces.map((piece) => piece.text).join("");
  written = { chunks: writes.chunks, total: writes.total, shown, advice };
}

// What the live region says once typing settles: the hint, or the first
// line and how many more. An empty field says little: its output is the
// whole help text.
export function announcement(line) {
  if (line.trim() === "") return say("announceEmpty");
  if (written.advice) return written.advice;
  const first = written.shown.slice(0, written.shown.indexOf("\n") + 1 || undefined).trim();
  if (first === "") return say("announceNoOutput");
  const count = written.total - 1;
  return count > 0 ? say("announceMore", { first, count, shown: sayCount(count) }) : first;
}

// All that the command wrote, as text for the clipboard.
export function writtenText() {
  return new Blob(written.chunks).text();
}

// All that it wrote, as a file to download.
export function writtenFile() {
  return new Blob(written.chunks, { type: "text/plain" });
}

// The bottom of the first result line on the screen, or null when there
// is none: the output's own text, or a message's in its span.
export function firstAnswerBottom() {
  const first = output.firstChild;
  const text = first?.nodeType === Node.TEXT_NODE ? first : first?.firstChild;
  if (!text) return null;
  const range = document.createRange();
  range.selectNodeContents(text);
  const end = text.textContent.indexOf("\n");
  if (end >= 0) range.setEnd(text, end);
  const lines = range.getClientRects();
  return lines.length === 0 ? null : lines[lines.length - 1].bottom;
}

// The index of the result line at a point of the output, or -1 where
// there is none, as on a message.
export function resultLineAt(x, y) {
  const caret = document.caretPositionFromPoint?.(x, y);
  const range = document.caretRangeFromPoint?.(x, y);
  const node = caret ? caret.offsetNode : range?.startContainer;
  const offset = caret ? caret.offset : range?.startOffset;
  // A group of digits sits in a span of its own, and holds no line break.
  const inGroup = node?.parentNode?.className === "gap";
  const at = inGroup ? node.parentNode : node;
  if (at?.parentNode !== output) return -1; // a message's text sits in a span
  const breaks = (text) => text.split("\n").length - 1;
  let lines = 0;
  for (const child of output.childNodes) {
    if (child === at) return lines + (inGroup ? 0 : breaks(child.textContent.slice(0, offset)));
    if (child.nodeType === Node.TEXT_NODE) lines += breaks(child.textContent);
  }
  return -1;
}
