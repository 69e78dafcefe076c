// Practice over the command: exercise(), check() and checkSteps(), as the
// package's entries and the page give them. Every answer is the command's
// own, from its working.
import { checkedArguments, refusal } from "../host/checks.js";
import { checkAnswer, expectedOf } from "./check.js";
import { LEVELS, argumentsOf, exerciseNumber } from "./exercise.js";
import { checkRows } from "./steps.js";
import { say } from "../words/say.js";

const describedValue = (value) =>
  typeof value === "string" ? JSON.stringify(value) : String(value);

function checkedLevel(level) {
  if (!(Number.isInteger(level) && level >= 1 && level <= LEVELS))
    throw refusal(
      RangeError,
      `the level is a whole number from 1 to ${LEVELS}, not ${describedValue(level)}`,
    );
  return level;
}

function checkedSeed(seed) {
  if (!(Number.isInteger(seed) && seed >= 0 && seed <= 0xffffffff))
    throw refusal(
      RangeError,
      `the seed is a whole number from 0 to 4294967295, not ${describedValue(seed)}`,
    );
  return seed;
}

// The working of the one result line that args give, by working, the
// command's working().
function expected(working, args, caller) {
  const words = checkedArguments(args, caller);
  const workings = working(words);
  if (workings.length !== 1)
    throw refusal(
      RangeError,
      `${caller} takes the arguments of one conversion, such as ["0.7", "=8"], ` +
        `and these give ${workings.length} result lines`,
    );
  return expectedOf(workings[0], words[workings[0].argument]);
}

// Each takes the command's working() first, so that an entry exports it as
// a function of its own, which a bundler leaves out when it is not used.
export function exerciseBy(working, level, seed) {
  const number = exerciseNumber(checkedLevel(level), checkedSeed(seed));
  const args = argumentsOf(number);
  return {
    level,
    seed,
    args,
    ...number,
    question: say("question", number),
    answer: expected(working, args, "exercise()").answer,
  };
}

export function checkBy(working, args, answer) {
  const e = expected(working, args, "check()");
  if (typeof answer !== "string")
    throw refusal(TypeError, `check() takes the answer as a string, not ${describedValue(answer)}`);
  return checkAnswer(e, answer);
}

export function checkStepsBy(working, args, steps) {
  const e = expected(working, args, "checkSteps()");
  if (!Array.isArray(steps) || steps.some((row) => row === null || typeof row !== "object"))
    throw refusal(
      TypeError,
      'checkSteps() takes an array of rows, such as [{ divide: "45", answer: "22", remainder: "1" }]',
    );
  return checkRows(e, steps);
}
