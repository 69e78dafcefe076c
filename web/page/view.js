// The output view: what the command wrote for a command line, both streams
// in the order written, messages set apart; the hint beside it; the exit
// status in words; and every byte kept for Copy and Download.
import { REFUSED } from "../host/checks.js";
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

// The status as the command gives it, and what it means, in words.
function sayStatus(status, messages) {
  statusBox.textContent = String(status);
  statusWords.textContent =
    status === "none"
      ? "The command did not run"
      : status === 0
        ? messages
          ? "Done, with messages"
          : "Done"
        : "Stopped by an error";
}

// Runs the command line, split into words (and the prompt it dropped),
// with run and shows what it wrote. Only the first SHOWN_LINES lines go on
// the page.
export function show(line, { words, dropped }, run) {
  const pieces = [];
  const chunks = [];
  const wrote = { 1: false, 2: false };
  const decoder = new TextDecoder(); // one a run: a character split between writes stays whole
  const messageDecoder = new TextDecoder();
  let messages = "";
  let total = 0;
  let lines = 0;
  const keep = (fd, bytes) => {
    chunks.push(bytes);
    wrote[fd] = true;
    // The messages name what the command rejected, which the hints read.
    if (fd === 2 && messages.length < MESSAGES_READ)
      messages += messageDecoder.decode(bytes, { stream: true });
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
  let status;
  try {
    status = run(words, { onWrite: keep }).status;
  } catch (error) {
    // Words the command cannot be given, such as one holding a NUL: a
    // message, and no status, since the command did not run. Any other
    // error is the page's own, for its error handlers.
    if (error?.code !== REFUSED) throw error;
    pieces.length = chunks.length = total = lines = 0;
    keep(2, new TextEncoder().encode(`${error.message.replace(/^tarvex: /, "")}\n`));
    status = "none";
  }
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
  more.textContent =
    `… and ${(total - lines).toLocaleString("en")} more lines: Copy output and ` +
    "Download give them all.";
  sayStatus(status, wrote[2]);
  const rejected = new Set();
  const tooBig = new Set();
  for (const [, kind, argument] of messages.matchAll(
    /^(Invalid number|Number out of range): (.*)$/gm,
  )) {
    rejected.add(argument);
    if (kind === "Number out of range") tooBig.add(argument);
  }
  const ran = {
    printed: wrote[1] && status !== "none",
    messages: wrote[2],
    rejected,
    tooBig,
    status,
  };
  const advice = line.trim() === "" ? null : hintFor(words, dropped, ran);
  hint.hidden = advice === null;
  hint.textContent = advice ?? "";
  written = { chunks, total, shown: pieces.map((piece) => piece.text).join(""), advice };
}

// What the live region says once typing settles: the hint, or the first
// line and how many more. An empty field says little: its output is the
// whole help text.
export function announcement(line) {
  if (line.trim() === "") return "The command line is empty: the help is below.";
  if (written.advice) return written.advice;
  const first = written.shown.slice(0, written.shown.indexOf("\n") + 1 || undefined).trim();
  if (first === "") return "No output.";
  return written.total > 1 ? `${first}, and ${written.total - 1} more lines.` : first;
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
  if (node?.parentNode !== output) return -1; // a message's text sits in a span
  const breaks = (text) => text.split("\n").length - 1;
  let lines = 0;
  for (const child of output.childNodes) {
    if (child === node) return lines + breaks(child.textContent.slice(0, offset));
    if (child.nodeType === Node.TEXT_NODE) lines += breaks(child.textContent);
  }
  return -1;
}
