// Command lines as a shell user types them, split into the words that
// run() takes.

// Splits a command line into words as a POSIX shell does, without any
// expansion: single quotes keep everything, double quotes keep everything
// but a backslash before $ ` " \ or a line end, a backslash outside quotes
// keeps the next character, and adjacent pieces join into one word. An
// unclosed quote runs to the end of the line; the words then carry
// unclosedQuote, the quote character.
export function splitWords(line) {
  const words = [];
  let unclosedQuote = "";
  let word = null; // null: between words; "" is an empty word, as from ''
  for (let i = 0; i < line.length; ++i) {
    const c = line[i];
    if (c === " " || c === "\t" || c === "\n") {
      if (word !== null) words.push(word);
      word = null;
    } else if (c === "'") {
      const end = line.indexOf("'", i + 1);
      if (end < 0) unclosedQuote = "'";
      const close = end < 0 ? line.length : end;
      word = (word ?? "") + line.slice(i + 1, close);
      i = close;
    } else if (c === '"') {
      word = word ?? "";
      if (line.indexOf('"', i + 1) < 0) unclosedQuote = '"';
      for (++i; i < line.length && line[i] !== '"'; ++i) {
        if (line[i] === "\\" && i + 1 < line.length && '$`"\\\n'.includes(line[i + 1])) {
          if (line[++i] !== "\n") word += line[i];
        } else {
          word += line[i];
        }
      }
    } else if (c === "\\") {
      if (i + 1 < line.length && line[i + 1] === "\n") {
        ++i; // a line continuation joins the lines
      } else {
        word = (word ?? "") + (i + 1 < line.length ? line[++i] : "");
      }
    } else {
      word = (word ?? "") + c;
    }
  }
  if (word !== null) words.push(word);
  words.unclosedQuote = unclosedQuote;
  return words;
}

// word as splitWords reads it back, one word: as it stands when it holds
// nothing a shell reads apart (white space, quotes, a backslash, or
// nothing at all), else in single quotes, each ' in it written '\''.
export function quoteWord(word) {
  if (word !== "" && !/[\s'"\\]/.test(word)) return word;
  return `'${word.replaceAll("'", "'\\''")}'`;
}

// A pasted prompt: "tarvex 255 =16" or "$ tarvex 255 =16". No number is
// ever the word "tarvex", so the page drops it.
export function withoutPrompt(words) {
  let at = words[0] === "$" ? 1 : 0;
  if (words[at] !== "tarvex") return { words, dropped: "" };
  const dropped = words.slice(0, ++at).join(" ");
  const rest = words.slice(at);
  rest.unclosedQuote = words.unclosedQuote;
  return { words: rest, dropped };
}
