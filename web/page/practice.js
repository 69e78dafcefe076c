// The practice view: an exercise of a chosen level, the learner's answer
// checked (check.js), a hint that shows the working a row at a time, the
// learner's own rows checked as they are filled in, and a worksheet with
// its key for a teacher to print. Its state is the level and the seed,
// which the page keeps in its link; nothing is stored.
import { LEVELS } from "../practice/exercise.js";
import { checkBy, checkStepsBy, exerciseBy } from "../practice/practice.js";
import { valueDivision } from "../host/records.js";
import { say } from "../words/say.js";
import { lessonOf } from "./lesson.js";
import { element, focusStep, lessonNodes } from "./working.js";

const byId = (id) => document.getElementById(id);
const openButton = byId("practice-open");
const view = byId("practice");
const levelBox = byId("practice-level");
const question = byId("practice-question");
const answerBox = byId("practice-answer");
const feedback = byId("practice-feedback");
const hintButton = byId("practice-hint");
const showButton = byId("practice-show");
const stepsButton = byId("practice-steps");
const rowsBox = byId("practice-rows");
const workingBox = byId("practice-working");
const sheetCount = byId("sheet-count");
const sheetPrint = byId("sheet-print");
const sheet = byId("sheet");

const SHEET_MOST = 40;
const now = { level: 1, seed: 0, sheet: 0, exercise: null, steps: [], shown: 0 };
let workingOf;
let changed;

const freshSeed = () => crypto.getRandomValues(new Uint32Array(1))[0];

// The practice's state for the link, or null while it is closed.
export const practiceState = () =>
  view.hidden ? null : { level: now.level, seed: now.seed, sheet: now.sheet };

// The working of exercise x, without the lesson's first sentence, which
// names a result line: the question says what is changed.
const workingBlocks = (x) => lessonOf(workingOf(x.args, 0), x.number).slice(1);

function paragraph(text, className) {
  return element("p", text, className);
}

// The working of x, every step hidden until a hint shows it.
function showExercise() {
  const x = exerciseBy(workingOf, now.level, now.seed);
  now.exercise = x;
  levelBox.value = String(now.level);
  question.textContent = x.question;
  answerBox.value = "";
  answerBox.removeAttribute("aria-invalid");
  feedback.replaceChildren();
  rowsBox.replaceChildren();
  now.steps = [];
  now.shown = 0;
  workingBox.replaceChildren(...lessonNodes(workingBlocks(x), now.steps));
  showSteps();
  showButton.hidden = true;
  hintButton.disabled = false;
}

function showSteps() {
  now.steps.forEach((nodes, i) => {
    for (const node of nodes) node.hidden = i >= now.shown;
  });
  hintButton.disabled = now.shown >= now.steps.length;
}

function checkAnswer() {
  const r = checkBy(workingOf, now.exercise.args, answerBox.value);
  answerBox.setAttribute("aria-invalid", String(r.correct === null));
  const said = [];
  if (r.correct === null) said.push(paragraph(r.problem));
  else if (r.correct) said.push(paragraph(`✓ ${r.accepted}`, "right"));
  else {
    said.push(paragraph(`✗ ${say("notQuite")}`, "wrong"));
    for (const mistake of r.mistakes) said.push(paragraph(mistake.text));
    said.push(paragraph(r.worth), paragraph(say("tryAgain")));
    showButton.hidden = false;
  }
  feedback.replaceChildren(...said);
}

// A table of rows for the learner to fill in, under heads, count rows.
function rowsTable(caption, heads, count, kind) {
  const table = element("table", undefined, "practice-rows");
  table.dataset.kind = kind;
  table.appendChild(element("caption", caption));
  const head = table.appendChild(element("thead")).appendChild(element("tr"));
  for (const text of heads) head.appendChild(element("th", text)).scope = "col";
  const body = table.appendChild(element("tbody"));
  for (let row = 1; row <= count; ++row) {
    const tr = body.appendChild(element("tr", undefined, "row"));
    for (const text of heads) {
      const input = tr.appendChild(element("td")).appendChild(element("input"));
      input.type = "text";
      input.autocomplete = "off";
      input.spellcheck = false;
      input.setAttribute("aria-label", say("cellLabel", { head: text, row }));
    }
    const note = body.appendChild(element("tr", undefined, "said"));
    note.appendChild(element("td")).colSpan = heads.length;
    note.hidden = true;
  }
  return table;
}

function startRows() {
  const x = now.exercise;
  const w = workingOf(x.args, 0);
  if (x.to === 10) {
    rowsBox.replaceChildren(paragraph(say("noRows")));
    return;
  }
  const tables = [];
  const ladder = valueDivision(w);
  if (ladder.value > 0)
    tables.push(
      rowsTable(
        say("divisionRows", { base: x.to }),
        [say("headDivide"), say("headAnswer"), say("headRemainder")],
        ladder.rows.length,
        "divide",
      ),
    );
  if (w.fraction)
    tables.push(
      rowsTable(
        say("multiplicationRows", { base: x.to }),
        [say("headMultiply"), say("headDigit"), say("headGoOn")],
        w.fraction.rows.length,
        "multiply",
      ),
    );
  const status = element("p");
  status.id = "practice-rows-status";
  status.setAttribute("role", "status");
  rowsBox.replaceChildren(...tables, status);
  rowsBox.querySelector("input")?.focus();
}

// The filled rows of each table, up to the first with an empty box, checked.
function checkRows() {
  const rows = [];
  const places = [];
  for (const table of rowsBox.querySelectorAll("table")) {
    const kind = table.dataset.kind;
    for (const [index, tr] of [...table.querySelectorAll("tr.row")].entries()) {
      const cells = [...tr.querySelectorAll("input")].map((input) => input.value.trim());
      if (cells.some((cell) => cell === "")) break;
      rows.push(
        kind === "divide"
          ? { divide: cells[0], answer: cells[1], remainder: cells[2] }
          : { multiply: cells[0], digit: cells[1], goOn: cells[2] },
      );
      places.push({ tr, kind, row: index + 1 });
    }
  }
  for (const tr of rowsBox.querySelectorAll("tr.row")) {
    tr.classList.remove("wrong-row");
    tr.nextElementSibling.hidden = true;
  }
  const r = checkStepsBy(workingOf, now.exercise.args, rows);
  r.rows.forEach((checked, i) => {
    const { tr } = places[i];
    tr.classList.toggle("wrong-row", !checked.ok);
    const note = tr.nextElementSibling;
    note.hidden = checked.ok;
    note.firstChild.textContent = checked.ok ? "" : `✗ ${checked.text}`;
  });
  const first = places[r.firstWrong];
  byId("practice-rows-status").textContent = first
    ? say(first.kind === "divide" ? "rowsWrongDivision" : "rowsWrongMultiplication", {
        row: first.row,
        text: r.rows[r.firstWrong].text,
      })
    : r.finished
      ? say("rowsDone")
      : rows.length
        ? say("rowsRight")
        : "";
}

// The worksheet: count exercises of the level from the seed on, with
// room to write, and the key, on a page of its own, with each working.
function showSheet() {
  if (!now.sheet) {
    sheet.hidden = true;
    sheetPrint.hidden = true;
    return;
  }
  const questions = element("ol");
  const answers = element("ol");
  for (let i = 0; i < now.sheet; ++i) {
    const x = exerciseBy(workingOf, now.level, (now.seed + i) >>> 0);
    const item = questions.appendChild(element("li"));
    item.append(paragraph(x.question), element("div", undefined, "room"));
    const key = answers.appendChild(element("li"));
    const lesson = element("div", undefined, "lesson");
    lesson.append(...lessonNodes(workingBlocks(x), []));
    key.append(paragraph(x.question), paragraph(say("sheetAnswer", { answer: x.answer })), lesson);
  }
  const key = element("section", undefined, "key");
  key.append(element("h2", say("sheetKey")), answers);
  sheet.replaceChildren(
    element("h2", say("sheetTitle", { level: say(`level${now.level}`) })),
    paragraph(say("sheetSeed", { seed: now.seed })),
    questions,
    key,
  );
  sheet.hidden = false;
  sheetPrint.hidden = false;
}

// Opens the practice at state (from a link), or at a fresh seed; closes it for null.
export function showPractice(state) {
  view.hidden = state === null;
  openButton.setAttribute("aria-expanded", String(!view.hidden));
  if (state === null) {
    now.sheet = 0;
    showSheet();
    return;
  }
  const level = Number.isInteger(state.level) && state.level >= 1 && state.level <= LEVELS;
  now.level = level ? state.level : 1;
  now.seed = Number.isSafeInteger(state.seed) ? state.seed >>> 0 : freshSeed();
  now.sheet = Math.min(state.sheet ?? 0, SHEET_MOST);
  if (now.sheet) sheetCount.value = String(now.sheet);
  showExercise();
  showSheet();
}

// The levels' names, and, while the practice is open, its exercise and
// worksheet, in the language now in use; the answer typed and the hints
// shown stay.
export function wordPractice() {
  levelBox.replaceChildren();
  for (let level = 1; level <= LEVELS; ++level)
    levelBox.append(new Option(say(`level${level}`), String(level)));
  levelBox.value = String(now.level);
  if (view.hidden) return;
  const answer = answerBox.value;
  const shown = now.shown;
  showExercise();
  answerBox.value = answer;
  now.shown = Math.min(shown, now.steps.length);
  showSteps();
  showSheet();
}

// onChange is called when the state for the link changes.
export function setUpPractice(command, onChange) {
  workingOf = command.working;
  changed = onChange;
  wordPractice();
  openButton.addEventListener("click", () => {
    showPractice(view.hidden ? { level: now.level, seed: freshSeed() } : null);
    if (!view.hidden) answerBox.focus();
    changed();
  });
  levelBox.addEventListener("change", () => {
    now.level = Number(levelBox.value);
    showExercise();
    if (now.sheet) showSheet();
    changed();
  });
  byId("practice-next").addEventListener("click", () => {
    now.seed = (now.seed + 1) >>> 0;
    showExercise();
    if (now.sheet) showSheet();
    answerBox.focus();
    changed();
  });
  byId("practice-form").addEventListener("submit", (event) => {
    event.preventDefault();
    checkAnswer();
  });
  hintButton.addEventListener("click", () => {
    now.shown = Math.min(now.shown + 1, now.steps.length);
    showSteps();
    focusStep(now.steps[now.shown - 1]);
    if (now.shown === now.steps.length) feedback.append(paragraph(say("hintsDone")));
  });
  showButton.addEventListener("click", () => {
    now.shown = now.steps.length;
    showSteps();
  });
  stepsButton.addEventListener("click", startRows);
  rowsBox.addEventListener("input", checkRows);
  byId("sheet-make").addEventListener("click", () => {
    const count = Number(sheetCount.value);
    now.sheet = Number.isInteger(count) && count >= 1 ? Math.min(count, SHEET_MOST) : 10;
    sheetCount.value = String(now.sheet);
    showSheet();
    sheet.scrollIntoView();
    changed();
  });
  sheetPrint.addEventListener("click", () => window.print());
}
