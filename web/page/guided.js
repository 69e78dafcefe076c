// The guided row: a number, the base it is written in and the bases to
// show, written into the command line, which stays what runs and what a
// link holds. The boxes show the command line whenever they can, and are
// visibly empty when they cannot: they never show what does not run.
import { quoteWord, splitWords } from "../host/words.js";
import { say } from "../words/say.js";
import { asciiDigits } from "./scripts.js";

const guided = {
  number: document.getElementById("guided-number"),
  numberNote: document.getElementById("guided-number-note"),
  from: document.getElementById("guided-from"),
  fromError: document.getElementById("guided-from-error"),
  to: document.getElementById("guided-to"),
  swap: document.getElementById("guided-swap"),
  places: document.getElementById("guided-places"),
  note: document.getElementById("guided-note"),
};

// The To list: each label starts with its base, so that typing the number
// selects it, and names the common bases. Worded again when the language
// changes, keeping what is chosen.
const NAMED_BASES = [2, 8, 10, 16];
const OUTPUTS = { common: ["=2", "=8", "=10", "=16"], all: ["=2-36"] };
export function wordGuided() {
  const chosen = guided.to.value || "common";
  guided.to.replaceChildren(new Option(say("toCommon"), "common"), new Option(say("toAll"), "all"));
  for (let base = 2; base <= 36; ++base)
    guided.to.append(
      new Option(NAMED_BASES.includes(base) ? say(`toBase${base}`) : String(base), String(base)),
    );
  guided.to.value = chosen;
  noteSyntaxInNumber();
}

// Keys typed in the To list further apart than this start a new number.
const TYPING_PAUSE_MS = 1000;

const validBase = (text) => /^\d+$/.test(text) && Number(text) >= 2 && Number(text) <= 36;
// The command's places: 1 to 31 digits after the point, 9 when none is set.
const validPlaces = (text) => /^\d+$/.test(text) && Number(text) >= 1 && Number(text) <= 31;

// The numbers of the number box, each as the command line writes it:
// words, except that "3 1/3", a mixed fraction, is one number. Digits of
// other scripts ("٢٥٥", "２５５") are the ASCII digits they stand for.
function guidedNumbers(text) {
  const trimmed = asciiDigits(text).trim();
  if (/^[^\s/]+\s+[^\s/]+\/[^\s/]+$/.test(trimmed)) return [quoteWord(trimmed)];
  return trimmed === "" ? [] : trimmed.split(/\s+/).map(quoteWord);
}

// A From base that is no base is marked, and said beside the box: until it
// is mended, the command line reads the number in base 10.
function markFrom() {
  const invalid = guided.from.value !== "" && !validBase(guided.from.value);
  guided.from.setAttribute("aria-invalid", String(invalid));
  guided.fromError.hidden = !invalid;
}

function lineFromBoxes() {
  const numbers = guidedNumbers(guided.number.value);
  if (numbers.length === 0) return "";
  const from = validBase(guided.from.value) ? Number(guided.from.value) : 10;
  const to = OUTPUTS[guided.to.value] ?? [`=${guided.to.value}`];
  const places = validPlaces(guided.places.value) ? [`*${Number(guided.places.value)}`] : [];
  return [...places, ...(from === 10 ? [] : [`#${from}`]), ...numbers, ...to].join(" ");
}

function showBoxesCleared(cleared) {
  guided.note.hidden = !cleared;
  guided.swap.disabled = cleared || !validBase(guided.to.value);
}

// Shows the command line in the boxes where they can hold it: an input
// base, numbers, and one of the row's choices of output bases. Otherwise
// they are emptied, and the note says why. words is the line split by
// splitWords, as the page splits it once a keystroke.
export function guidedFromLine(line, words) {
  let at = 0;
  let from = 10;
  let places = "";
  if (/^\*\d+$/.test(words[0] ?? "") && validPlaces(words[0].slice(1)))
    places = String(Number(words[at++].slice(1)));
  if (/^#\d+$/.test(words[0] ?? "") && validBase(words[0].slice(1)))
    from = Number(words[at++].slice(1));
  const numbers = [];
  while (at < words.length && !/^[=#*]/.test(words[at])) numbers.push(words[at++]);
  const outputs = words.slice(at).join(" ");
  // No output base is base 10, the command's own default.
  const to =
    (outputs === "" ? "10" : null) ??
    Object.keys(OUTPUTS).find((key) => OUTPUTS[key].join(" ") === outputs) ??
    (/^=\d+$/.test(outputs) && validBase(outputs.slice(1)) ? outputs.slice(1) : null);
  // The boxes show the line only if writing it back from them keeps its
  // meaning: "14 8/13", two numbers, must not come back as one.
  const rewritten = splitWords(guidedNumbers(numbers.join(" ")).join(" "));
  const fits =
    words.unclosedQuote === "" &&
    to !== null &&
    numbers.length > 0 &&
    numbers.every((n) => n !== "" && (numbers.length === 1 || !/\s/.test(n))) &&
    rewritten.length === numbers.length &&
    rewritten.every((n, i) => n === numbers[i]);
  if (fits) {
    guided.number.value = numbers.join(" ");
    guided.from.value = String(from);
    guided.to.value = to;
    guided.places.value = places;
  } else {
    guided.number.value = "";
    guided.from.value = "10";
    guided.to.value = "common";
    guided.places.value = "";
  }
  markFrom();
  noteSyntaxInNumber();
  showBoxesCleared(!fits && line.trim() !== "");
}

// Bases and places belong in their own boxes: typed in the Number box,
// they are said to go there, and so is a base typed after the number as a
// second number ("255 16").
function noteSyntaxInNumber() {
  const words = asciiDigits(guided.number.value).trim().split(/\s+/);
  const word = words.find((w) => /^[=#*]/.test(w));
  const baseAfter = words.length === 2 && /^\d+$/.test(words[0]) && validBase(words[1]);
  guided.numberNote.hidden = !word && !baseAfter;
  guided.numberNote.textContent = baseAfter
    ? say("noteTwoNumbers", { typed: words.join(" "), number: words[0], base: words[1] })
    : !word
      ? ""
      : say({ "*": "notePlaces", "=": "noteOutputBase", "#": "noteInputBase" }[word[0]], { word });
}

// Wires the row to the command line: typeLine(line) puts line in it as
// if typed and shows what it runs, settle() makes it a history entry at once.
export function setUpGuided(typeLine, settle) {
  for (const control of [guided.number, guided.from, guided.to, guided.places]) {
    control.addEventListener("input", () => {
      markFrom();
      noteSyntaxInNumber();
      // Empty boxes hold no command: a base chosen in them waits for a number.
      if (control !== guided.number && guided.number.value.trim() === "") return;
      showBoxesCleared(false);
      typeLine(lineFromBoxes());
    });
  }
  // Digits typed in the To list select the base they make: "1", "6" is 16
  // whatever is selected, where a list's own search would go to the next
  // label that starts with what was typed.
  let typed = "";
  let typedAt = 0;
  guided.to.addEventListener("keydown", (event) => {
    if (!/^\d$/.test(event.key) || event.altKey || event.ctrlKey || event.metaKey) return;
    event.preventDefault();
    typed = (event.timeStamp - typedAt < TYPING_PAUSE_MS ? typed : "") + event.key;
    typedAt = event.timeStamp;
    if (!validBase(typed) || guided.to.value === typed) return;
    guided.to.value = typed;
    guided.to.dispatchEvent(new Event("input", { bubbles: true }));
  });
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
    markFrom();
    typeLine(lineFromBoxes());
    settle();
  });
}
