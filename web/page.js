// The page around the command: the field's words go to run() at every
// keystroke, and what the command wrote comes back in order. Inlined after
// host.js into one module script, so runModule() is in scope.

performance.mark("tarvex-script-start");

// The module's bytes, inlined as base64 text: the browser's own decoder
// where it has one, else atob and one pass over its characters.
function inlineModule() {
  const text = document.getElementById("tarvex-wasm").textContent.trim();
  if (Uint8Array.fromBase64) return Uint8Array.fromBase64(text);
  const binary = atob(text);
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
  return bytes;
}

const compiled = await WebAssembly.compile(inlineModule());
const run = (args, options) => runModule(compiled, args, options);

// Splits a command line into words as a POSIX shell does, without any
// expansion: single quotes keep everything, double quotes keep everything
// but a backslash before $ ` " \ or a line end, a backslash outside quotes
// keeps the next character, and adjacent pieces join into one word. An
// unclosed quote runs to the end of the line.
function splitWords(line) {
  const words = [];
  let word = null;  // null: between words; "" is an empty word, as from ''
  for (let i = 0; i < line.length; ++i) {
    const c = line[i];
    if (c === " " || c === "\t" || c === "\n") {
      if (word !== null) words.push(word);
      word = null;
    } else if (c === "'") {
      const end = line.indexOf("'", i + 1);
      const close = end < 0 ? line.length : end;
      word = (word ?? "") + line.slice(i + 1, close);
      i = close;
    } else if (c === '"') {
      word = word ?? "";
      for (++i; i < line.length && line[i] !== '"'; ++i) {
        if (line[i] === "\\" && i + 1 < line.length && '$`"\\\n'.includes(line[i + 1])) {
          if (line[++i] !== "\n") word += line[i];
        } else {
          word += line[i];
        }
      }
    } else if (c === "\\") {
      if (i + 1 < line.length && line[i + 1] === "\n") {
        ++i;  // a line continuation joins the lines
      } else {
        word = (word ?? "") + (i + 1 < line.length ? line[++i] : "");
      }
    } else {
      word = (word ?? "") + c;
    }
  }
  if (word !== null) words.push(word);
  return words;
}

const field = document.getElementById("command");
const output = document.getElementById("output");
const status = document.getElementById("status");
const copied = document.getElementById("copied");

// Both streams in the order written, each run of writes to one stream a
// piece of its own; messages in spans of their own.
function show(line) {
  const pieces = [];
  const decoder = new TextDecoder();  // one a run: a character split between writes stays whole
  let result;
  try {
    result = run(splitWords(line), {
      onWrite(fd, bytes) {
        const last = pieces[pieces.length - 1];
        if (last && last.fd === fd) last.text += decoder.decode(bytes, { stream: true });
        else pieces.push({ fd, text: decoder.decode(bytes, { stream: true }) });
      },
    });
  } catch (error) {
    // Words the command cannot be given, such as one holding a NUL: a
    // message, and no status, since the command did not run.
    pieces.length = 0;
    pieces.push({ fd: 2, text: `${error.message.replace(/^tarvex: /, "")}\n` });
    result = { status: "none" };
  }
  output.replaceChildren(
    ...pieces.map(({ fd, text }) => {
      if (fd === 1) return document.createTextNode(text);
      const span = document.createElement("span");
      span.className = "message";
      span.textContent = text;
      return span;
    }),
  );
  status.textContent = String(result.status);
}

function commandInFragment() {
  try {
    return decodeURIComponent(location.hash.slice(1));
  } catch {
    return location.hash.slice(1);  // not percent-encoded: taken as it stands
  }
}

// An empty command line keeps a bare "#", so that a reload shows it again
// rather than the first example.
function keepInFragment(line) {
  const hash = "#" + encodeURIComponent(line);
  const at = location.href.indexOf("#");
  if (at < 0 || location.href.slice(at) !== hash) history.replaceState(null, "", hash);
}

function update() {
  keepInFragment(field.value);
  show(field.value);
  copied.textContent = "";
}

field.addEventListener("input", update);
window.addEventListener("hashchange", () => {
  const line = commandInFragment();
  if (line !== field.value) {
    field.value = line;
    show(line);
  }
});
for (const button of document.querySelectorAll("[data-command]")) {
  button.addEventListener("click", () => {
    field.value = button.dataset.command;
    update();
    field.focus();
  });
}
document.getElementById("copy").addEventListener("click", async () => {
  try {
    await navigator.clipboard.writeText(output.textContent);
  } catch {
    const range = document.createRange();
    range.selectNodeContents(output);
    getSelection().removeAllRanges();
    getSelection().addRange(range);
    document.execCommand("copy");
    getSelection().removeAllRanges();
  }
  copied.textContent = "Copied.";
});

field.value = location.href.includes("#") ? commandInFragment() : "255 =16";
update();
performance.mark("tarvex-first-result");
// The help text after the first result, which is what a visitor waits for.
document.getElementById("help").textContent = run([]).stdout;
