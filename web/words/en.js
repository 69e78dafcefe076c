// Every sentence the page's practice and its readings of 32 bits say, in
// English: one template a sentence, its holes named in braces, and, where
// a count changes the words, one template for each plural form
// Intl.PluralRules gives ("one", "other"). A sentence is never joined from
// pieces in the code.

export const ENGLISH = {
  question: "Change {number} from base {from} into base {to}.",

  // The answer cannot be read as a number of the base.
  empty: "Write your answer first.",
  notADigitTwo: "{digit} is not a digit of base 2: its digits are 0 and 1.",
  notADigitUpToTen: "{digit} is not a digit of base {base}: its digits are 0 to {last}.",
  notADigitLetters:
    "{digit} is not a digit of base {base}: its digits are 0 to 9 and then A to {last}.",
  notPartOfNumber: "“{character}” cannot be part of a number in base {base}.",
  space: "Your answer has a space in it. Write the number without spaces.",
  twoPoints: "Your answer has two points. A number has one point at most.",
  bracketBeforePoint: "Brackets go round the digits that repeat, after the point, as in 0.5(4631).",
  unclosedBracket: "A bracket is not closed. Close it after the digits that repeat: 0.5(4631).",
  unopenedBracket: "A bracket is closed that was never opened.",
  emptyBracket: "The brackets are empty. Put the digits that repeat inside them.",
  noDigits: "Your answer has no digits.",
  noBottom: "The fraction has no bottom number.",
  zeroBottom: "The bottom of a fraction cannot be 0.",

  // A right answer, and what was taken.
  right: "Right: {expected}.",
  rightRepeat: "Right: the digits {block} repeat forever.",
  rightCut: {
    one: "You wrote the first digit; the digits {block} repeat forever: {expected}.",
    other: "You wrote the first {count} digits; the digits {block} repeat forever: {expected}.",
  },
  rightCutEnds: {
    one: "You wrote the first digit, where the command stops: {expected}.",
    other: "You wrote the first {count} digits, where the command stops: {expected}.",
  },
  rightZeros: "Zeros at the front, or at the end after the point, do not change a number.",
  rightCase: "Small letters and capital letters are the same digits.",
  rightComma: "A comma for the point is fine too.",
  rightFraction: "{written} is the same number as {expected}.",

  // A wrong answer, shown back in base 10.
  worth: "{answer} in base {base} is {answerTen} in base 10, not {numberTen}.",
  worthTen: "Your answer is {answer}, but {number} in base {from} is {expected}.",
  worthSign: "Check the sign: the answer is {expected}.",

  // The mistakes, each naming the step of the working where it goes wrong.
  "remainders-top-down":
    "You wrote the remainders from the top down. In the division table, read them from the bottom up: the last remainder is the first digit.",
  "fraction-bottom-up":
    "You wrote the digits after the point from the bottom up. In the multiplication table, read them from the top down: the first row gives the first digit after the point.",
  "read-in-base-10":
    "You copied the digits of {number} as they stand. They are digits of base {from}: in base {to} the same number is written differently.",
  "read-in-base-10-as-ten":
    "You read {number} as if it were a number in base 10. In the reading table, its digits have the place values of base {from}.",
  "place-values-from-one":
    "Your place values start at {from} instead of 1, so your answer is {from} times too big. In the reading table, the last digit before the point has the place value 1.",
  "powers-left-to-right":
    "You gave the powers from the left. In the reading table, the digit on the right has the place value 1, and the powers grow to the left.",
  "last-digit-dropped":
    "You left out the first remainder. In the division table, the first remainder is the last digit of the answer.",
  "fraction-as-whole":
    "You changed the digits after the point as if they were a whole number. In the multiplication table, multiply the part after the point by {to} again and again.",
  "letter-value-reading":
    "A letter digit is one off. In the reading table, A is worth 10, B 11, and so on up to Z, 35.",
  "letter-value-writing":
    "A letter digit is one off. In the division table, a remainder of 10 is written A, 11 is B, and so on.",
  rounded: {
    one: "You rounded the last digit up. The command cuts the answer after 1 digit after the point and does not round: the row after it is left out.",
    other:
      "You rounded the last digit up. The command cuts the answer after {count} digits after the point and does not round: the row after them is left out.",
  },
  "repeat-block":
    "Your digits are right, but the repeat is not. In the multiplication table, the repeat starts at the row whose part came before: here {expected}.",
  "repeat-block-ends":
    "Your digits are right, but they do not repeat: in the multiplication table, the part left becomes 0, so the digits end: {expected}.",

  // The learner's own rows.
  rowRight: "Right.",
  divideFirst: "The first row divides the number, {value}.",
  dividePrevious: "This row divides {previous}, the answer of the row before.",
  divideWrong:
    "{divide} ÷ {base} = {answer} remainder {remainder}, since {answer} × {base} + {remainder} = {divide}.",
  remainderTooBig:
    "A remainder is less than {base}: {divide} ÷ {base} = {answer} remainder {remainder}.",
  multiplyFirst: "The first row multiplies the part after the point, {value}.",
  multiplyPrevious: "This row multiplies {previous}, what the row before goes on with.",
  multiplyWrong:
    "{multiply} × {base} = {product}: the digit is {digit}, and you go on with {goOn}.",
  rowUnreadable: "This row is not filled in with numbers.",
  notFinished: "Keep going: the last answer is not 0 yet.",

  // The page's practice view.
  level1: "1: whole numbers into base 2",
  level2: "2: whole numbers into 8 and 16",
  level3: "3: from 2, 8 and 16 into base 10",
  level4: "4: whole numbers between 2, 8 and 16",
  level5: "5: points whose digits end",
  level6: "6: points whose digits repeat",
  level7: "7: points into base 10",
  level8: "8: fractions and mixed numbers",
  notQuite: "Not quite.",
  tryAgain: "Try again, or ask for a hint.",
  divisionRows:
    "Divide the whole part by {base} again and again, one row at a time. Write the numbers in base 10.",
  multiplicationRows:
    "Multiply the part after the point by {base} again and again, one row at a time. Write the parts as decimals or fractions.",
  headDivide: "Divide",
  headAnswer: "Answer",
  headRemainder: "Remainder",
  headMultiply: "Multiply",
  headDigit: "Digit",
  headGoOn: "Go on with",
  rowsRight: "Every row is right so far.",
  rowsDone: "Every row is right. Now read the digits and write the answer in the box above.",
  rowsWrongDivision: "Row {row} of the division is not right: {text}",
  rowsWrongMultiplication: "Row {row} of the multiplication is not right: {text}",
  cellLabel: "{head}, row {row}",
  noRows:
    "This one is done with the place values of the reading table, not by rows: ask for a hint to see it.",
  hintsDone: "That is the whole working.",
  sheetTitle: "Worksheet: level {level}",
  sheetSeed: "Seed {seed}. Open the same link to get the same exercises.",
  sheetKey: "Key: the answers and the working",
  sheetAnswer: "Answer: {answer}",

  // The page's readings of the 32 bits of a whole result line.
  bitsNoLine: "The output has no result line {line}.",
  bitsNotWhole:
    "Line {line} is not a whole number. Only a whole number is a pattern of 32 bits: choose another line.",
  bitsOf: "Line {line}: {value} in base 10 is this pattern of 32 bits.",
  bitsCaption: "The 32 bits, bit 31 on the left: sign, exponent and fraction of a float marked",
  bitsGroup: "bits {high} to {low}: {bits}",
  bitsSigned8: "As a signed 8-bit number: {value}",
  bitsSigned16: "As a signed 16-bit number: {value}",
  bitsSigned32: "As a signed 32-bit number: {value}",
  bitsFloat: "As a 32-bit float (IEEE 754 single): {value}",
  bitsFloatFields:
    "Its sign bit is {sign}, its exponent bits are {exponent} ({power} once 127 is taken off), and its fraction bits are {fraction} in hex.",
  bitsFloatSubnormal:
    "Its sign bit is {sign}, its exponent bits are 0, so it is a subnormal number, and its fraction bits are {fraction} in hex.",
  bitsFloatSpecial:
    "Its exponent bits are all 1: with fraction bits {fraction} in hex, it stands for {value}.",
  bitsBig: "Its bytes, most significant first (big-endian): {bytes}",
  bitsLittle: "Its bytes, least significant first (little-endian): {bytes}",
  bitsCharacter: "As an ASCII character: {character}",
  bitsSpace: "As an ASCII character: a space",
  bitsControl: "As an ASCII control character: {character}",
  bitsNoCharacter: "It is past 127, so it is no ASCII character.",
  bitsFixed: "As a fixed-point number, Q{whole}.{fraction}: {unsigned}, or signed: {signed}",
};
