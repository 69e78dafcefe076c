// The working of one result line on the page: the lesson's sentences and
// tables (lesson.js), a control that copies them as plain text, and "Next
// step" and "Previous step", which show it a step at a time for a class,
// until "Show all".
import { say } from "../words/say.js";
import { lessonOf, lessonText } from "./lesson.js";

export function element(tag, text, className) {
  const node = document.createElement(tag);
  if (text !== undefined) node.textContent = text;
  if (className) node.className = className;
  return node;
}

// A table with its caption and column headers, each row's note on a row
// of its own under it, and the way to read it under the table. Each row
// and the sentence under the table are steps.
function table(block, steps) {
  const box = element("div", undefined, "working-table");
  const grid = box.appendChild(element("table", undefined, block.table));
  grid.appendChild(element("caption", block.caption));
  const head = grid.appendChild(element("thead")).appendChild(element("tr"));
  for (const text of block.heads) head.appendChild(element("th", text)).scope = "col";
  const body = grid.appendChild(element("tbody"));
  for (const { cells, note, mark } of block.rows) {
    const row = body.appendChild(element("tr", undefined, mark ? "marked" : ""));
    for (const text of cells) row.appendChild(element("td", text));
    const shown = [row];
    if (note) {
      const noteRow = body.appendChild(element("tr", undefined, "note"));
      noteRow.appendChild(element("td", note)).colSpan = cells.length;
      shown.push(noteRow);
    }
    steps.push(shown);
  }
  const order = box.appendChild(element("p", block.order, "order"));
  steps.push([order]);
  steps[steps.length - block.rows.length - 1].unshift(box); // the table shows with its first row
  return box;
}

// What is shown: the lesson, its elements by step, and how many steps are
// shown while stepping (null when all are).
const state = { blocks: [], steps: [], shown: null };

function showSteps() {
  state.steps.forEach((nodes, i) => {
    for (const node of nodes) node.hidden = state.shown !== null && i >= state.shown;
  });
}

// Shows a sentence in place of a working.
export function showWorkingNote(box, text) {
  state.steps = [];
  state.shown = null;
  state.blocks = [];
  box.replaceChildren(element("p", text));
}

// Shows the working of result line index (from 0) in box, with typed, the
// number as typed, or says that there is none.
export function showWorking(box, working, index, typed) {
  if (!working) {
    showWorkingNote(box, say("noResultLine", { line: index + 1 }));
    return;
  }
  state.steps = [];
  state.shown = null;
  state.blocks = lessonOf(working, typed, index);
  box.replaceChildren(...lessonNodes(state.blocks, state.steps));
}

// The nodes of a lesson's blocks; each step's nodes are pushed on steps.
export function lessonNodes(blocks, steps) {
  return blocks.map((block) => {
    if (block.kind === "table") return table(block, steps);
    const node = element("p", block.text, block.kind === "answer" ? "answer" : "");
    steps.push([node]);
    return node;
  });
}

// Where stepping stands: the steps shown and how many there are, or null
// when every step is shown and no stepping is going on.
export const stepping = () =>
  state.shown === null ? null : { shown: state.shown, total: state.steps.length };

// Shows the first count steps, and moves focus to the last of them.
function showUpTo(count) {
  state.shown = count;
  showSteps();
  focusStep(state.steps[count - 1]);
}

// Moves focus to a step just shown, its sentence or row rather than the
// box of its table, so that a reader hears it.
export function focusStep(step) {
  const target = step.find((node) => node.tagName !== "DIV") ?? step[0];
  target.tabIndex = -1;
  target.focus();
  // Not every engine scrolls to what a script focuses (WebKitGTK does not).
  target.scrollIntoView({ block: "nearest" });
}

// One step more; the first call starts with the first step alone. At the
// last step it stays there: the working is finished, and nothing starts again.
export function nextStep() {
  if (state.steps.length === 0) return;
  showUpTo(state.shown === null ? 1 : Math.min(state.shown + 1, state.steps.length));
}

// One step back, down to the first.
export function previousStep() {
  if (state.shown === null || state.shown <= 1) return;
  showUpTo(state.shown - 1);
}

export function showAllSteps() {
  state.shown = null;
  showSteps();
}

// The working as plain text, its tables in aligned columns.
export const workingText = () => lessonText(state.blocks);
