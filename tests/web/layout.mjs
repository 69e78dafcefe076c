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

// The command lines of long numbers a phone must wrap: 35, 500 and 5,000
// binary ones, too big for 32 bits, whose hint quotes them, and a number
// of as many digits with a point, which the working reads.
export const LONG_LINES = [35, 500, 5000].flatMap((n) => [
  `#2 ${"1".repeat(n)} =16`,
  `0.${"7".repeat(n)} =2`,
]);

// How far the page runs past the window's width, in pixels: above 0, it
// scrolls sideways. (A window can be wider than asked for: WebKitGTK's
// keeps a width of its own.)
export function pageOverflow() {
  return document.documentElement.scrollWidth - document.documentElement.clientWidth;
}
