// The working of one result line, as the module's own arithmetic gives it
// (host.js, parseWorking): tables of the reading, the divisions and the
// products, and sentences for the carry, the ending and the check. Worked
// out only while it is shown, for the line chosen.

const SUPERSCRIPTS = "⁰¹²³⁴⁵⁶⁷⁸⁹";
const power = (base, exponent) =>
  base + String(exponent).replace(/\d/g, (digit) => SUPERSCRIPTS[digit]);
const plural = (count, word) => `${count} ${word}${count === 1 ? "" : "s"}`;

function element(tag, text, className) {
  const node = document.createElement(tag);
  if (text !== undefined) node.textContent = text;
  if (className) node.className = className;
  return node;
}

// A table with its caption and column headers, in a box of its own that
// scrolls sideways on a narrow screen and takes the keyboard to do so.
// Each row is a list of cells, with, optionally, a class and a note.
function table(caption, heads, rows) {
  const box = element("div", undefined, "working-table");
  box.tabIndex = 0;
  box.setAttribute("role", "region");
  box.setAttribute("aria-label", caption);
  const grid = box.appendChild(element("table"));
  grid.appendChild(element("caption", caption));
  const head = grid.appendChild(element("thead")).appendChild(element("tr"));
  for (const text of heads) head.appendChild(element("th", text)).scope = "col";
  const body = grid.appendChild(element("tbody"));
  for (const { cells, mark } of rows) {
    const row = body.appendChild(element("tr", undefined, mark ? "marked" : ""));
    for (const text of cells) row.appendChild(element("td", String(text)));
  }
  return box;
}

const PARTS = {
  whole: "the whole part", units: "the units added to it", numerator: "the numerator",
  denominator: "the denominator", point: "the digits after the point", value: "the whole part of the value",
};

function readingTables(working) {
  const base = working.inputBase;
  return working.reading.flatMap(({ part, value, digits }) => {
    const written = digits.map((d) => d.digit).join("");
    const rows = digits.map((d) => ({
      cells: [d.value > 9 ? `${d.digit} = ${d.value}` : d.digit, `× ${power(base, d.power)}`, d.term],
    }));
    rows.push({ cells: ["Sum", "", value] });
    const nodes = [table(`Reading ${written} in base ${base}, ${PARTS[part]}: ${value}`,
                         ["Digit", "Times", "Term"], rows)];
    if (part === "point")
      nodes.push(element("p", `The ${plural(digits.length, "digit")} after the point ` +
                 `${digits.length === 1 ? "stands" : "stand"} for ` +
                 `${value}/${power(base, digits.length)}, kept so, not reduced.`));
    return nodes;
  });
}

function divisionTables(working) {
  const base = working.outputBase;
  const whole = working.divisions.find((d) => d.part === "whole");
  return working.divisions.map(({ part, value, rows, digits }) => {
    if (part === "value" && whole?.value === value)
      return element("p", `The value's whole part is ${value} again: ${digits}.`);
    let soFar = "";
    return table(
      `${value} into base ${base} by repeated division, ${PARTS[part]}: the remainders, ` +
      `read from the last row up, give ${digits}`,
      ["Dividend", "Base", "Quotient", "Remainder", "Digit", "Digits so far"],
      rows.map((row) => ({
        cells: [row.dividend, base, row.quotient, row.remainder, row.digit, soFar = row.digit + soFar],
      })));
  });
}

function carrySentence({ carry }) {
  if (!carry) return [];
  const { numerator, denominator, units, rest, whole, sum } = carry;
  const wraps = whole + units !== sum ? ", modulo 2³²" : "";
  return [element("p", `${numerator}/${denominator} holds ${plural(units, "whole unit")}: ` +
    `${numerator} = ${units} × ${denominator} + ${rest}. The whole part is ${whole} + ${units} = ` +
    `${sum}${wraps}${rest ? `, and ${rest}/${denominator} is left` : ""}.`)];
}

function fractionParts({ fraction, outputBase: base, places }) {
  if (!fraction) return [];
  const { halved, numerator, denominator, rows, cut, ends, repeats } = fraction;
  const nodes = [];
  if (halved)
    nodes.push(element("p", `To keep its products within 32 bits, the command halves both terms ` +
      `of ${halved.numerator}/${halved.denominator} ${plural(halved.times, "time")}, dropping the ` +
      `lowest bit: the digits come from ${numerator}/${denominator}.`));
  const again = repeats && repeats.from + repeats.length;
  const row = (r, i, note) => ({
    cells: [i + 1, `${r.remainder} × ${base} = ${r.product}`,
            `${parseInt(r.digit, 36)} × ${denominator} + ${r.next}`, r.digit, note],
    mark: i + 1 === repeats?.from || i + 1 === again,
  });
  const shown = rows.map((r, i) => row(r, i,
    i + 1 === repeats?.from ? `This remainder comes back in row ${again}: the digits repeat from here.`
      : i + 1 === again ? `The remainder of row ${repeats.from} again.` : ""));
  if (cut) shown.push(row(cut, rows.length, "Cut: not written, and not rounded."));
  const products = table(`${numerator}/${denominator} into base ${base} by repeated ` +
                         `multiplication: each remainder × ${base} gives a digit and the next remainder`,
                         ["Digit no.", "Remainder × base", "= digit × denominator + remainder", "Digit",
                          "Note"], shown);
  products.classList.add("with-notes");
  nodes.push(products);
  if (cut)
    nodes.push(element("p", `The digits stop at ${plural(places, "place")}: the value shown is below ` +
      `${halved ? `${numerator}/${denominator}` : "the true value"} by less than one unit in its ` +
      `last place, 1/${power(base, places)}.`));
  nodes.push(element("p", ends !== null
    ? `The digits end after ${plural(ends, "digit")}: every prime factor of the denominator, in ` +
      `lowest terms, divides ${base}.`
    : `The digits repeat every ${plural(repeats.length, "digit")} from digit ${repeats.from}` +
      `${again > rows.length + 1 ? ", far beyond the digits shown" : ""}: worked out from the ` +
      `denominator, not by running the digits to their end.`));
  return nodes;
}

function checkSentence({ check, value, outputBase: base, fraction }) {
  const { whole, numerator, count, rest } = check;
  const back = `Check: ${value} read back in base ${base} is ${whole}`;
  if (count === undefined) return element("p", `${back}, the input.`);
  const exact = fraction.halved ? "the input as halved" : "the input";
  return element("p", `${back} + ${numerator}/${fraction.denominator}` + (rest === 0 ? `: ${exact}.`
    : ` less ${rest}/(${fraction.denominator} × ${power(base, count)}): ${exact}, less the cut.`));
}

// Shows the working of result line index (from 0) in box, or says that
// there is none.
export function showWorking(box, working, index) {
  if (!working) {
    box.replaceChildren(element("p", `The output has no result line ${index + 1}.`));
    return;
  }
  box.replaceChildren(
    element("p", `Line ${index + 1}: from base ${working.inputBase} into base ` +
                 `${working.outputBase}, giving ${working.value}.`),
    ...readingTables(working), ...divisionTables(working), ...carrySentence(working),
    ...fractionParts(working), checkSentence(working));
}
