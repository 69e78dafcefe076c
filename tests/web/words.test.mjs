// The page's and the package's word splitter and its inverse: a command
// line of quoted words splits back into those words, whatever they hold.
import assert from "node:assert/strict";
import { test } from "node:test";

import { quoteWord, splitWords } from "../../web/host/words.js";
import { randomSource } from "./vectors.mjs";

test("quoted words split back into themselves", () => {
  const words = [
    "255",
    "=16",
    "3 1/3",
    "",
    "it's",
    "'",
    "''",
    '"',
    'say "hi"',
    "\\",
    "a\\b",
    "back\\",
    "tab\there",
    "line\nend",
    "  ",
    "#16",
    "*5",
    "$HOME",
    "`x`",
    "3' 1/3",
    "é ü 中",
  ];
  for (const word of words) {
    const line = quoteWord(word);
    assert.deepEqual([...splitWords(line)], [word], `${JSON.stringify(word)} as ${line}`);
  }
  assert.deepEqual([...splitWords(words.map(quoteWord).join(" "))], words);
  // A word with nothing to quote stays as typed.
  assert.equal(quoteWord("FF.8"), "FF.8");
});

test("random words of quotes, backslashes and spaces split back into themselves", () => {
  const r = randomSource(38);
  for (let i = 0; i < 2000; ++i) {
    const words = Array.from({ length: r.below(5) }, () =>
      Array.from({ length: r.below(6) }, () =>
        r.pick(["'", '"', "\\", " ", "\t", "1", "/", "a"]),
      ).join(""),
    );
    const line = words.map(quoteWord).join(r.pick([" ", "  ", "\t"]));
    assert.deepEqual([...splitWords(line)], words, line);
    assert.equal(splitWords(line).unclosedQuote, "");
  }
});
