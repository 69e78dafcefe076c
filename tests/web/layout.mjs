// Checks of the output's layout, run inside the page by every browser test.

// The words of the output's first lines that wrap onto a second row: a
// line must break between words where it can.
export function wordsBroken(lineCount) {
  const text = document.getElementById("output").firstChild;
  const range = document.createRange();
  const broken = [];
  let at = 0;
  for (const line of text.textContent.split("\n").slice(0, lineCount)) {
    for (const word of line.split(" ")) {
      range.setStart(text, at);
      range.setEnd(text, at + word.length);
      const rows = [...range.getClientRects()].filter((row) => row.width > 0);
      if (new Set(rows.map((row) => Math.round(row.top))).size > 1) broken.push(word);
      at += word.length + 1;
    }
  }
  return broken;
}
