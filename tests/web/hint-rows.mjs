// The mistakes newcomers make most, typed into the command line, and the
// hint that each must get beside the output: the page tests run them in
// every engine. A third column, when there is one, is what the hint must
// not say.
import { splitWords } from "../../web/host/words.js";

export const HINT_ROWS = [
  ["ff", /“ff” is not a base-10 number: write #16 before it, or set From base to 16/],
  ["FF =10", /“FF” is not a base-10 number: write #16 before it/],
  ["0xFF", /Write #16 FF, or FF with From base 16/],
  ["0b1010 =10", /Write #2 1010, or 1010 with From base 2/],
  ["255 =hex", /“=hex” is written =16/],
  ["255 = 16", /no space after “=”, as =16/],
  ["255=16", /Put a space before “=” in “255=16”: 255 =16/],
  ["1e3", /exponent.*write the number out, as 1000/],
  ["255 in binary", /“binary” is written =2.*Leave out “in”/],
  ["255 =10", /in base 10 already: choose another output base, such as =16/],
  ["#16 FF =16", /in base 16 already: choose another output base, such as =10/],
  ["=16", /Write a number before the output base/],
  ["#16", /Write a number after #16/],
  ["-5 =2", /The minus sign is dropped/],
  [
    "14 8/13 =3",
    /“14 8\/13” is two numbers here, 14 and 8\/13\. For the mixed number, put it in quotes: '14 8\/13'/,
  ],
  ["255 =2,8,16", /One base per “=”: write =2 =8 =16\./],
  [
    "1,000 =16",
    /A comma is a point here, so “1,000” is 1\.000\. If you meant 1000, write it with no comma/,
  ],
  [
    "1 000 000 =16",
    /“1 000 000” is 3 numbers here\. If you meant 1000000, write it with no spaces/,
  ],
  ["#hex FF", /Write #16, not #hex/, /Bases run/],
  ["1/0", /“1\/0”: a denominator cannot be 0/],
  ["99999999999", /“99999999999” is too big: the largest number is 4294967295/],
  ["12 =1", /Bases run from 2 to 36/],
  ["12 =37", /Bases run from 2 to 36/],
  ["3.5.1", /“3\.5\.1” has more than one point: a number takes one/],
  ["*0 5", /\*places takes 1 to 31 digits after the point/],
  ["5 *3", /\*places comes first, before the numbers/],
  ["'3 1/3 =3", /' quote is not closed/, /space before/],
  ["255 =octal", /“=octal” is written =8/],
  ["0o17", /Write #8 17, or 17 with From base 8/],
  ["#8 19", /“19” is not a base-8 number: write #10 before it/],
  ["ff = 16", /no space after “=”, as =16/],
  ["hello", /“hello” is not a number in base 10\. Letters are digits only in bigger bases/, /#\d/],
  ["# 16 FF", /Write the input base with no space after “#”, as #16/],
  ["½ =2", /“½” is written 1\/2 here/],
  ["3½ =2", /“3½” is written '3 1\/2' here/],
  ["٣ =2", /“٣” has the Arabic-Indic digit 3: the command reads the digits 0 to 9, so write 3/],
  ["۲۵۵ =16", /Persian digit 2.*write 255/],
  ["२५५ =16", /Devanagari digit 2.*write 255/],
  ["২৫৫ =16", /Bengali digit 2.*write 255/],
  ["２５５ =16", /full-width digit 2.*write 255/],
  ["1/3/4", /“1\/3\/4” has more than one “\/”: a fraction takes one/],
  ["'1 1/2/3' =2", /“1 1\/2\/3” has more than one “\/”/],
  ["255 =16.5", /The command reads “=16\.5” as =16: a base is a whole number/],
  ["0.7 base 8", /Write =8 for base 8: leave out the word “base”/, /Letters are digits/],
  ["=16 255", /The output base comes after the number: write 255 =16/, /Add an output base/],
];

// The words of a row's line, as the page splits them.
export const wordsOf = (line) => [...splitWords(line)];
