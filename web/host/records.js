// The working's records, as the module's tarvex_working entry writes them
// (src/working/working.h), parsed into one object for each result line.

// Each record's fields in order, named as the objects name them. The
// comment in working.h that the writer follows lists the same names, and
// the objects below are built with them; a test holds all three to each
// other. part, digit and text are words, the rest numbers; check has its
// last three only when the result has digits after the point.
export const RECORD_FIELDS = {
  line: ["inputBase", "outputBase", "places", "argument"],
  minus: ["part", "digits"],
  read: ["part", "value", "count"],
  digit: ["digit", "value", "power", "term"],
  divide: ["part", "value"],
  row: ["digit", "dividend", "quotient", "remainder"],
  carry: ["numerator", "denominator", "units", "rest", "whole", "sum"],
  fraction: ["numerator", "denominator"],
  halve: ["times", "numerator", "denominator"],
  times: ["digit", "remainder", "product", "next"],
  cut: ["digit", "remainder", "product", "next"],
  ends: ["count"],
  repeats: ["from", "length"],
  check: ["whole", "numerator", "count", "rest"],
  value: ["text"],
  end: [],
};
// The kinds whose first field is a word.
const WORDS = new Set(["part", "digit", "text"]);
const WORD_FIRST = new Set(
  Object.keys(RECORD_FIELDS).filter((kind) => WORDS.has(RECORD_FIELDS[kind][0])),
);

// The fields of the record being read: its first word, when its kind has
// one, and its numbers at their places (fields[0] unused after a word). Objects
// built with literal names from these cost a third of objects grown field
// by field from the table.
const fields = [0, 0, 0, 0, 0, 0];
let word = "";
const SPACE = 0x20;
const ZERO = 0x30;

// Reads the fields of a record of kind from text, start to end, after its
// kind; returns how many it has. Numbers of up to 15 digits are read a
// digit at a time, exactly, which costs a fifth of Number() on a slice;
// longer ones are left to Number().
function readFields(kind, text, start, end) {
  const names = RECORD_FIELDS[kind];
  // A record this parser does not know: the module and the host disagree.
  if (names === undefined)
    throw new Error(`tarvex: the working has a record of unknown kind ${JSON.stringify(kind)}`);
  const wordFirst = WORD_FIRST.has(kind);
  let i = 0;
  for (let at = start; i < names.length && at < end; ++i) {
    let space = at;
    let value = 0;
    for (; space < end; ++space) {
      const unit = text.charCodeAt(space);
      if (unit === SPACE) break;
      value = value * 10 + (unit - ZERO);
    }
    if (i === 0 && wordFirst) word = text.slice(at, space);
    else fields[i] = space - at <= 15 ? value : Number(text.slice(at, space));
    at = space + 1;
  }
  return i;
}

// The value as a learner writes it, its repeating block in brackets
// ("0.5(4631)"), when the whole block is among its digits; else null.
function repeating(value, repeats) {
  if (repeats === null) return null;
  const point = value.search(/[.,]/);
  const after = value.slice(point + 1);
  const end = repeats.from - 1 + repeats.length;
  if (end > after.length) return null;
  return `${value.slice(0, point + 1)}${after.slice(0, repeats.from - 1)}(${after.slice(repeats.from - 1, end)})`;
}

// The division of the value's whole part: its value is the whole number
// the line converted, its rows the ladder, its digits the whole part's.
export const valueDivision = (w) => w.divisions.find((d) => d.part === "value");

// The records as objects: one for each result line, in order.
export function parseWorking(text) {
  const workings = [];
  let working;
  let table; // the reading or division being filled
  for (let start = 0; start < text.length; ) {
    let end = text.indexOf("\n", start);
    if (end === -1) end = text.length;
    let space = text.indexOf(" ", start);
    if (space === -1 || space > end) space = end;
    const kind = text.slice(start, space);
    const count = readFields(kind, text, space + 1, end);
    start = end + 1;
    switch (kind) {
      case "line":
        working = {
          inputBase: fields[0],
          outputBase: fields[1],
          places: fields[2],
          argument: fields[3],
          minus: [],
          reading: [],
          divisions: [],
          carry: null,
          fraction: null,
          check: null,
          value: "",
        };
        workings.push(working);
        break;
      case "minus":
        working.minus.push({ part: word, digits: fields[1] });
        break;
      case "read":
        table = { part: word, value: fields[1], digits: [] };
        working.reading.push(table);
        break;
      case "digit":
        table.digits.push({ digit: word, value: fields[1], power: fields[2], term: fields[3] });
        break;
      case "divide":
        table = { part: word, value: fields[1], rows: [], digits: "" };
        working.divisions.push(table);
        break;
      case "row":
        table.rows.push({
          dividend: fields[1],
          quotient: fields[2],
          remainder: fields[3],
          digit: word,
        });
        table.digits = word + table.digits; // read from the last row up
        break;
      case "carry":
        working.carry = {
          numerator: fields[0],
          denominator: fields[1],
          units: fields[2],
          rest: fields[3],
          whole: fields[4],
          sum: fields[5],
        };
        break;
      case "fraction":
        working.fraction = {
          halved: null,
          numerator: fields[0],
          denominator: fields[1],
          rows: [],
          cut: null,
          ends: null,
          repeats: null,
          repeating: null,
        };
        break;
      case "halve":
        working.fraction.halved = {
          times: fields[0],
          numerator: fields[1],
          denominator: fields[2],
        };
        break;
      case "times":
        working.fraction.rows.push({
          remainder: fields[1],
          product: fields[2],
          digit: word,
          next: fields[3],
        });
        break;
      case "cut":
        working.fraction.cut = {
          remainder: fields[1],
          product: fields[2],
          digit: word,
          next: fields[3],
        };
        break;
      case "ends":
        working.fraction.ends = fields[0];
        break;
      case "repeats":
        working.fraction.repeats = { from: fields[0], length: fields[1] };
        break;
      case "check":
        working.check =
          count === 1
            ? { whole: fields[0] }
            : { whole: fields[0], numerator: fields[1], count: fields[2], rest: fields[3] };
        break;
      case "value":
        working.value = word;
        if (working.fraction !== null)
          working.fraction.repeating = repeating(word, working.fraction.repeats);
        break;
      default: // end
    }
  }
  return workings;
}
