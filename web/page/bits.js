// The 32 bits of a whole result line, read every way a programmer reads
// them (readings.js): the bits by fours with their positions, the float's
// three fields marked in them, and each reading as a sentence. The
// output's own lines never change.
import { asFixed, asFloat32, asSigned, bits, bytes, character } from "../bits/readings.js";
import { valueDivision } from "../host/records.js";
import { say } from "../words/say.js";
import { element } from "./working.js";

// A value as the page writes it: with a true minus sign.
const shown = (value) => String(value).replace(/^-/, "\u2212");
const hex = (n, width) => n.toString(16).toUpperCase().padStart(width, "0");

// Which field of a float bit k (31 to 0) belongs to.
const fieldOf = (k) => (k === 31 ? "sign" : k >= 23 ? "exponent" : "fraction");

// The bits in two rows of four groups of four, each group under its positions.
function bitsTable(u) {
  const table = element("table", undefined, "bits");
  table.appendChild(element("caption", say("bitsCaption")));
  const groups = bits(u).split("\u2009");
  const body = table.appendChild(element("tbody"));
  for (const half of [0, 1]) {
    const row = body.appendChild(element("tr"));
    for (let g = half * 4; g < half * 4 + 4; ++g) {
      const high = 31 - 4 * g;
      const cell = row.appendChild(element("td"));
      cell.setAttribute("aria-label", say("bitsGroup", { high, low: high - 3, bits: groups[g] }));
      // Set as attributes: Firefox before 119 has no ARIA properties.
      cell
        .appendChild(element("span", `${high}–${high - 3}`, "at"))
        .setAttribute("aria-hidden", "true");
      const pattern = cell.appendChild(element("span", undefined, "pattern"));
      pattern.setAttribute("aria-hidden", "true");
      [...groups[g]].forEach((bit, i) => {
        pattern.appendChild(element("span", bit, fieldOf(high - i)));
      });
    }
  }
  return table;
}

function floatSentences(u) {
  const f = asFloat32(u);
  const fraction = hex(f.fraction, 6);
  const value = shown(f.value);
  const fields =
    f.exponent === 255
      ? say("bitsFloatSpecial", { fraction, value })
      : f.exponent === 0
        ? say("bitsFloatSubnormal", { sign: f.sign, fraction })
        : say("bitsFloatFields", {
            sign: f.sign,
            exponent: f.exponent,
            power: shown(f.exponent - 127),
            fraction,
          });
  return [say("bitsFloat", { value }), fields];
}

function characterSentence(u) {
  const c = character(u);
  if (c === null) return say("bitsNoCharacter");
  if (c === " ") return say("bitsSpace");
  return say(c.length > 1 ? "bitsControl" : "bitsCharacter", { character: c });
}

// Shows in box the readings of result line `line` (from 1), whose
// working is working (null for none), with fractionBits after the point
// for the fixed-point reading.
export function showBits(box, working, line, fractionBits) {
  if (!working) {
    box.replaceChildren(element("p", say("noResultLine", { line })));
    return;
  }
  if (working.fraction) {
    box.replaceChildren(element("p", say("bitsNotWhole", { line })));
    return;
  }
  const u = valueDivision(working).value;
  const sentences = [];
  for (const [width, key] of [
    [8, "bitsSigned8"],
    [16, "bitsSigned16"],
    [32, "bitsSigned32"],
  ]) {
    const value = asSigned(u, width);
    if (value !== null) sentences.push(say(key, { value: shown(value) }));
  }
  sentences.push(
    ...floatSentences(u),
    say("bitsBig", { bytes: bytes(u, "big").join(" ") }),
    say("bitsLittle", { bytes: bytes(u, "little").join(" ") }),
    characterSentence(u),
    say("bitsFixed", {
      whole: 32 - fractionBits,
      fraction: fractionBits,
      unsigned: shown(asFixed(u, fractionBits)),
      signed: shown(asFixed(u, fractionBits, { signed: true })),
    }),
  );
  const list = element("ul", undefined, "readings");
  for (const text of sentences) list.appendChild(element("li", text));
  box.replaceChildren(element("p", say("bitsOf", { line, value: u })), bitsTable(u), list);
}
