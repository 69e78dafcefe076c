// What the page says when a command line printed nothing or only
// messages: why, in plain words, and what to add.

const BASE_WORDS = { hex: 16, bin: 2, oct: 8, dec: 10 };

// A hint in plain words when the command printed nothing or only
// messages: why, and what to add. Null when there is nothing to say. ran
// tells whether the command printed to its output and wrote messages.
export function hintFor(words, dropped, ran) {
  const hints = [];
  if (dropped) hints.push(`The page leaves out the leading “${dropped}”: the command line starts after it.`);
  if (ran.printed) return hints.join(" ") || null;
  if (words.unclosedQuote) {
    hints.push(`A ${words.unclosedQuote} quote is not closed, so the rest of the line is one word: ` +
               `close it with another ${words.unclosedQuote}.`);
  }
  for (const word of words) {
    const base = BASE_WORDS[word.toLowerCase()];
    if (base) hints.push(`“${word}” is written =${base} here: an output base starts with “=”.`);
  }
  // Numbers, no message and no output base: the numbers went to their own base.
  const hasNumber = words.some((word) => !/^[=#*]/.test(word));
  if (!ran.messages && hasNumber && !words.some((word) => word.startsWith("=")))
    hints.push("Add an output base, such as =16, to see the number in that base.");
  return hints.join(" ") || null;
}
