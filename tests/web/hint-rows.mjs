// The mistakes newcomers make most, typed into the command line, and the
// hint that each must get beside the output: the page tests run them in
// every engine.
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
];

// The words of a row's line: none of them is quoted.
export const wordsOf = (line) => line.split(" ").filter((word) => word !== "");
