// The command line in the page's address: a link holds it, and each
// settled result is a history entry that Back returns to.

// A link keeps the command line readable: "=", "#", "*", "/", ",", "+",
// ":" and the like stay as they are; spaces and what else a URL cannot
// hold as it stands are encoded, and "%" itself.
// A lone surrogate, which no URL can hold, goes as U+FFFD. An open working
// follows on a line of its own, "working=N" for result line N, which no
// command line can be mistaken for: the field holds one line.
function fragmentOf(line, working) {
  const whole = line.toWellFormed
    ? line.toWellFormed()
    : line.replace(/[\uD800-\uDFFF]/g, "\uFFFD");
  const text = working ? `${whole}\nworking=${working}` : whole;
  return `#${encodeURIComponent(text).replace(/%(2[1346-9A-CF]|3[ABDF]|40)/g, decodeURIComponent)}`;
}

// The command line that the address holds, and the result line whose
// working is open (0 for none). Any other line break in a link becomes a
// space.
export function stateInFragment() {
  const text = location.hash.slice(1);
  let line;
  try {
    line = decodeURIComponent(text);
  } catch {
    line = text; // not percent-encoded: taken as it stands
  }
  const working = line.match(/\nworking=(\d+)$/);
  if (working) line = line.slice(0, working.index);
  return { line: line.replace(/\r\n|[\r\n]/g, " "), working: working ? Number(working[1]) : 0 };
}

// Makes line the address's own as a new history entry, unless it is so
// already. WebKit refuses more than some hundred history changes in a few
// seconds; a refused change is left for the next.
export function keepInHistory(line, working) {
  const hash = fragmentOf(line, working);
  try {
    if (location.hash !== hash) history.pushState(null, "", hash);
  } catch {
    // refused: the address keeps what it had
  }
}

// The same, in place of the current entry, as for the first result.
export function replaceInHistory(line, working) {
  try {
    history.replaceState(null, "", fragmentOf(line, working));
  } catch {
    // the address keeps what it had
  }
}
