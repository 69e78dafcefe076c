// What the page says beside the output when a command line printed nothing,
// or only messages, or dropped something: why, in plain words, and what to
// write instead. Each kind of mistake is one row of HINTS.
import { quoteWord } from "../host/words.js";
import { say } from "../words/say.js";
import { asciiDigits, fractionsTypedOut, scriptDigit } from "./scripts.js";

const BASE_OF_NAME = {
  hex: 16,
  hexadecimal: 16,
  bin: 2,
  binary: 2,
  oct: 8,
  octal: 8,
  dec: 10,
  decimal: 10,
};
const PREFIXES = { x: 16, b: 2, o: 8 };
const LINK_WORDS = ["to", "in", "into", "as"];
const DIGITS = "0123456789abcdefghijklmnopqrstuvwxyz";

// The groups of a command line as the command walks them (walk_group in
// src/cli/groups.h): the numbers, each with the input base it is read in,
// and the output base words that end them.
function groupsOf(words) {
  const groups = [];
  let at = words[0]?.startsWith("*") ? 1 : 0;
  while (at < words.length) {
    const group = { numbers: [], outputs: [], inputBase: 10 };
    while (at < words.length && !words[at].startsWith("=")) {
      if (words[at].startsWith("#")) {
        group.inputBase = Number.parseInt(words[at].slice(1), 10);
        if (++at === words.length || words[at].startsWith("=")) break;
      }
      group.numbers.push({ text: words[at++], base: group.inputBase });
    }
    while (at < words.length && words[at].startsWith("=")) group.outputs.push(words[at++]);
    groups.push(group);
  }
  return groups;
}

// The smallest base whose digits a word is made of, with at most one point
// (null when it is no such word).
function baseOfDigits(text) {
  const digits = text.toLowerCase().replace(/^[+-]/, "");
  if (!/^[0-9a-z]*([.,][0-9a-z]*)?$/.test(digits) || !/[0-9a-z]/.test(digits)) return null;
  let top = 1;
  for (const c of digits) top = Math.max(top, DIGITS.indexOf(c));
  return top + 1;
}

// "=16 255": output bases, then numbers with none of their own.
const outputBaseFirst = (line) =>
  line.groups.length > 1 &&
  line.groups[0].numbers.length === 0 &&
  line.groups[0].outputs.length > 0 &&
  line.groups[1].outputs.length === 0;
const numbersOf = (line) => line.groups.flatMap((group) => group.numbers);
const rejected = (line, word) => line.ran.rejected.has(word);

// Each row: a function of the line, { words, groups, ran, dropped }, that
// says its hint, or nothing. ran holds what the command did: whether it
// printed (printed), wrote messages (messages), the arguments it rejected
// (rejected), those of them too big (tooBig) and its status.
const HINTS = [
  // Digits of another script, and vulgar fractions: the command reads ASCII.
  (line) =>
    numbersOf(line)
      .filter(({ text }) => rejected(line, text))
      .flatMap(({ text }) => {
        const digit = [...text].map(scriptDigit).find(Boolean);
        if (digit)
          return [
            say(`hintDigit${digit.script}`, {
              word: text,
              digit: digit.digit,
              ascii: asciiDigits(text),
            }),
          ];
        const typedOut = fractionsTypedOut(text);
        return typedOut ? [say("hintVulgar", { word: text, typed: quoteWord(typedOut) })] : [];
      })
      .join(" "),
  // "# 16 FF": the base is part of its "#".
  (line) =>
    line.words.some((word, at) => word === "#" && /^\d+$/.test(line.words[at + 1] ?? "")) &&
    say("hintHashSpace"),
  // "=16.5": the command reads the base's whole number and leaves the rest.
  (line) =>
    line.words
      .filter((word) => /^=\d+[^\d-]/.test(word))
      .map((word) => say("hintBaseFraction", { word, base: Number.parseInt(word.slice(1), 10) }))
      .join(" "),
  // "0.7 base 8": the base goes in an "=".
  (line) =>
    line.words
      .map((word, at) =>
        word.toLowerCase() === "base" && /^\d+$/.test(line.words[at + 1] ?? "")
          ? line.words[at + 1]
          : null,
      )
      .filter(Boolean)
      .map((base) => say("hintBaseWord", { base }))
      .join(" "),
  // "=16 255": the output base comes after the number.
  (line) =>
    outputBaseFirst(line) &&
    say("hintOutputFirst", {
      line: [...line.groups[1].numbers.map((n) => n.text), ...line.groups[0].outputs].join(" "),
    }),
  // "1/3/4", "1 1/2/3": one "/" to a fraction.
  (line) =>
    numbersOf(line)
      .filter(({ text }) => rejected(line, text) && /\/.*\//.test(text))
      .map(({ text }) => say("hintSlashes", { word: text }))
      .join(" "),
  // A pasted prompt.
  (line) => line.dropped && say("hintPrompt", { prompt: line.dropped }),
  (line) => line.words.unclosedQuote && say("hintQuote", { quote: line.words.unclosedQuote }),
  // "ff" in base 10: its digits belong to a larger base.
  (line) =>
    numbersOf(line)
      .filter(
        ({ text, base }) =>
          rejected(line, text) &&
          !/^[+-]?0[xbo]/i.test(text) &&
          baseOfDigits(text) > base &&
          !/^\d+(\.\d*)?e[+-]?\d+$/i.test(text) &&
          !(text.toLowerCase() in BASE_OF_NAME) &&
          !LINK_WORDS.includes(text) &&
          text.toLowerCase() !== "base",
      )
      .map(({ text, base }) => {
        const digits = baseOfDigits(text);
        // A word such as "hello" is no number in any base a learner meets.
        if (digits > 16) return say("hintNotInBase", { word: text, base });
        return say("hintLargerBase", { word: text, base, needed: digits <= 10 ? 10 : 16 });
      })
      .join(" "),
  // "0xFF", "0b1010", "0o17": the prefix says the base, which the command takes from #.
  (line) =>
    numbersOf(line)
      .filter(({ text }) => rejected(line, text) && /^[+-]?0[xbo]./i.test(text))
      .map(({ text }) =>
        say("hintPrefix", {
          word: text,
          base: PREFIXES[text.replace(/^[+-]/, "")[1].toLowerCase()],
          digits: text.replace(/^([+-]?)0[xbo]/i, "$1"),
        }),
      )
      .join(" "),
  // Base names, bare or after "=": "hex", "=hex", "in binary".
  (line) =>
    line.words
      .filter((word) => word.replace(/^=/, "").toLowerCase() in BASE_OF_NAME)
      .map((word) =>
        say("hintBaseName", { word, base: BASE_OF_NAME[word.replace(/^=/, "").toLowerCase()] }),
      )
      .join(" "),
  (line) =>
    line.words
      .filter((word) => LINK_WORDS.includes(word.toLowerCase()))
      .map((word) => say("hintLinkWord", { word }))
      .join(" "),
  // "255 = 16": the "=" stands alone; "255=16": nothing before it.
  (line) =>
    line.words.some((word, at) => word === "=" && /^\d+$/.test(line.words[at + 1] ?? "")) &&
    say("hintEqualsSpace"),
  (line) =>
    line.words
      .filter(
        (word) =>
          rejected(line, word) && /^[^=#*]/.test(word) && /\S=\d/.test(word) && !/\s=/.test(word),
      )
      .map((word) => say("hintSpaceBefore", { word, fixed: word.replace("=", " =") }))
      .join(" "),
  // "14 8/13": a whole number, then a fraction, is two numbers unless quoted.
  (line) =>
    line.groups
      .flatMap((group) => group.numbers.slice(1).map((n, i) => [group.numbers[i].text, n.text]))
      .filter(([whole, fraction]) => /^\d+$/.test(whole) && /^\d+\/\d+$/.test(fraction))
      .map(([whole, fraction]) => say("hintMixed", { whole, fraction }))
      .join(" "),
  // "=2,8,16": one base to each "=".
  (line) =>
    line.words
      .filter((word) => /^=\d+([,;]\d+)+$/.test(word))
      .map((word) =>
        say("hintOneBase", {
          bases: word
            .slice(1)
            .split(/[,;]/)
            .map((b) => `=${b}`)
            .join(" "),
        }),
      )
      .join(" "),
  // "1,000" and "1 000 000": thousands written apart.
  (line) =>
    numbersOf(line)
      .filter(({ text }) => /^\d{1,3}(,\d{3})+$/.test(text))
      .map(({ text }) =>
        say(/^\d+,\d+$/.test(text) ? "hintThousands" : "hintThousandsNoNumber", {
          word: text,
          point: text.replace(",", "."),
          plain: text.replaceAll(",", ""),
        }),
      )
      .join(" "),
  (line) =>
    line.groups
      .map((group) => {
        const texts = group.numbers.map((n) => n.text);
        const start = texts.findIndex(
          (t, i) => /^\d{1,3}$/.test(t) && /^0\d\d$/.test(texts[i + 1] ?? ""),
        );
        if (start < 0) return "";
        let end = start + 1;
        while (/^\d{3}$/.test(texts[end] ?? "")) ++end;
        const typed = texts.slice(start, end);
        return say("hintSpaced", {
          typed: typed.join(" "),
          count: typed.length,
          joined: typed.join(""),
        });
      })
      .join(" "),
  // "#hex": an input base is its number.
  (line) =>
    line.words
      .filter((word) => /^#./.test(word) && !/^#\d+$/.test(word))
      .map((word) =>
        say("hintHashName", { word, base: BASE_OF_NAME[word.slice(1).toLowerCase()] ?? 16 }),
      )
      .join(" "),
  // "=1", "=37", "#40": no such base.
  (line) =>
    line.words.some(
      (word) =>
        /^[=#]\d+(-\d+)?$/.test(word) &&
        word
          .slice(1)
          .split("-")
          .some((b) => Number(b) < 2 || Number(b) > 36),
    ) && say("hintBaseRange"),
  // "1/0", "99999999999", "3.5.1": no value, too big, two points.
  (line) =>
    numbersOf(line)
      .filter(({ text }) => rejected(line, text) && /\/\s*[-+]?0+$/.test(text))
      .map(({ text }) => say("hintZeroBottom", { word: text }))
      .join(" "),
  (line) => [...line.ran.tooBig].map((text) => say("hintTooBig", { word: text })).join(" "),
  (line) =>
    numbersOf(line)
      .filter(
        ({ text }) =>
          rejected(line, text) && /[.,].*[.,]/.test(text) && !/^\d{1,3}(,\d{3})+$/.test(text),
      )
      .map(({ text }) => say("hintTwoPoints", { word: text }))
      .join(" "),
  // "*0", "5 *3": places from 1 to 31, before the numbers.
  (line) =>
    line.words
      .map((word, at) => {
        if (!/^\*/.test(word)) return "";
        if (at > 0) return say("hintPlacesFirst", { word });
        const places = Number(word.slice(1));
        return Number.isInteger(places) && places >= 1 && places <= 31
          ? ""
          : say("hintPlacesRange");
      })
      .filter(Boolean)
      .join(" "),
  // "1e3": no exponents.
  (line) =>
    numbersOf(line)
      .filter(({ text }) => rejected(line, text) && /^\d+(\.\d*)?e[+-]?\d+$/i.test(text))
      .map(({ text }) => say("hintExponent", { word: text, number: Number(text) }))
      .join(" "),
  // An input base or output bases without a number.
  (line) =>
    !line.ran.printed &&
    !outputBaseFirst(line) &&
    line.groups
      .filter((group) => group.numbers.length === 0)
      .map((group) =>
        group.outputs.length > 0
          ? say("hintNumberFirst")
          : say("hintNumberAfter", { base: group.inputBase }),
      )[0],
  // Numbers, no output base and no fraction: they went to their own base.
  (line) =>
    !line.ran.printed &&
    !outputBaseFirst(line) &&
    !line.ran.messages &&
    line.ran.status === 0 &&
    line.groups.some((group) => group.numbers.length > 0 && group.outputs.length === 0) &&
    say("hintAddOutput"),
  // "255 =10", "#16 FF =16": the same base in and out.
  (line) =>
    !line.ran.printed &&
    !line.ran.messages &&
    line.ran.status === 0 &&
    line.groups
      .filter(
        (group) =>
          group.numbers.length > 0 &&
          group.outputs.length === 1 &&
          Number.parseInt(group.outputs[0].slice(1), 10) === group.inputBase,
      )
      .map((group) =>
        say("hintSameBase", { base: group.inputBase, other: group.inputBase === 16 ? 10 : 16 }),
      )[0],
  // "-5": the minus is dropped, and the line says so only by its absence.
  (line) =>
    numbersOf(line).some(({ text }) => /^-[^-]/.test(text) && !rejected(line, text)) &&
    say("hintMinus"),
];

// The hints for a line, joined, or null when there is nothing to say.
export function hintFor(words, dropped, ran) {
  const line = { words, dropped, ran: { tooBig: new Set(), ...ran }, groups: groupsOf(words) };
  const said = [];
  for (const row of HINTS) {
    const hint = row(line);
    if (hint && !said.includes(hint)) said.push(hint);
  }
  return said.join(" ") || null;
}
