// The command line in the page's address: a link holds it, and each
// settled result is a history entry that Back returns to.

// A link keeps the command line readable: "=", "#", "*", "/", ",", "+",
// ":" and the like stay as they are; spaces and what else a URL cannot
// hold as it stands are encoded, and "%" itself.
// A lone surrogate, which no URL can hold, goes as U+FFFD. The rest of the
// page's state follows on lines of their own, which no command line can be
// mistaken for, since the field holds one line: "working=N" for the open
// working of result line N; "practice=LEVEL" and "seed=SEED" while
// practising, "sheet=N" for a worksheet of N exercises, and "lang=CODE"
// for a language chosen on the page or by the link.
function fragmentOf(line, working, practice, lang) {
  const whole = line.toWellFormed
    ? line.toWellFormed()
    : line.replace(/[\uD800-\uDFFF]/g, "\uFFFD");
  let text = working ? `${whole}\nworking=${working}` : whole;
  if (practice) text += `\npractice=${practice.level}\nseed=${practice.seed}`;
  if (practice?.sheet) text += `\nsheet=${practice.sheet}`;
  if (lang) text += `\nlang=${lang}`;
  return `#${encodeURIComponent(text).replace(/%(2[1346-9A-CF]|3[ABDF]|40)/g, decodeURIComponent)}`;
}

// The command line that the address holds, the result line whose working
// is open (0 for none), the practice (null for none) and the language
// (null for none). Any other line break in a link becomes a space.
export function stateInFragment() {
  const text = location.hash.slice(1);
  let line;
  try {
    line = decodeURIComponent(text);
  } catch {
    line = text; // not percent-encoded: taken as it stands
  }
  const state = {};
  const STATE_LINE =
    /\n(?:(working|practice|seed|sheet)=(\d+)|lang=([A-Za-z]{2,3}(?:-[A-Za-z0-9]{2,8})*))$/;
  for (let last = line.match(STATE_LINE); last; last = line.match(STATE_LINE)) {
    if (last[3]) state.lang ??= last[3];
    else state[last[1]] ??= Number(last[2]);
    line = line.slice(0, last.index);
  }
  const practice =
    state.practice === undefined
      ? null
      : { level: state.practice, seed: state.seed ?? 0, sheet: state.sheet ?? 0 };
  return {
    line: line.replace(/\r\n|[\r\n]/g, " "),
    working: state.working ?? 0,
    practice,
    lang: state.lang ?? null,
  };
}

// Makes line the address's own as a new history entry, unless it is so
// already. WebKit refuses more than some hundred history changes in a few
// seconds; a refused change is left for the next.
export function keepInHistory(line, working, practice, lang) {
  const hash = fragmentOf(line, working, practice, lang);
  try {
    if (location.hash !== hash) history.pushState(null, "", hash);
  } catch {
    // refused: the address keeps what it had
  }
}

// The same, in place of the current entry, as for the first result.
export function replaceInHistory(line, working, practice, lang) {
  try {
    history.replaceState(null, "", fragmentOf(line, working, practice, lang));
  } catch {
    // the address keeps what it had
  }
}
