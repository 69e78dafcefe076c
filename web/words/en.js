// Every sentence the page says, in English: its practice, its readings of
// 32 bits, the working, the hints, and its own labels and status. One
// template a sentence, its holes named in braces, and, where a count
// changes the words, one template for each plural form Intl.PluralRules
// gives ("one", "other"). A sentence is never joined from pieces in the
// code. The other languages' tables (es.js, pt-BR.js, fr.js, de.js, hi.js,
// id.js) hold exactly these keys.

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
    one: "You rounded the last digit up. The command cuts the answer after {count} digit after the point and does not round: the row after it is left out.",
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
  noResultLine: "The output has no result line {line}.",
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

  // The working, as lesson.js words it. A key ending in Whole, Units, Top
  // or Bottom is about that part of the number: the whole part, the
  // number added (as in 3+5), the top or the bottom of a fraction.
  lineIs: "Line {line}: change {number} from base {from} into base {to}.",
  lineIsUntyped: "Line {line}: change the number from base {from} into base {to}.",
  minusDropped:
    "The minus sign at the start is dropped: the command converts the number without it.",
  ownMinus:
    "You typed {typed}. A minus sign inside a number is not a minus here: the command takes {power} − {digits}, which is {value}.",
  ownMinusBase:
    "You typed {typed}. A minus sign inside a number is not a minus here: the command takes {power} − {digits} (in base {base}), which is {value}.",
  ownMinusPoint:
    "You typed {typed} after the point. A minus sign inside a number is not a minus here: the command takes {power} − {digits}, which is {value}.",
  ownMinusPointBase:
    "You typed {typed} after the point. A minus sign inside a number is not a minus here: the command takes {power} − {digits} (in base {base}), which is {value}.",
  headPlace: "Place value",
  headWorth: "Worth",
  headStep: "Step",
  add: "Add",
  readOneWhole: "The whole part is {written} in base {base}, which is {value} in base 10.",
  readOneUnits: "The number added is {written} in base {base}, which is {value} in base 10.",
  readOneTop: "The top of the fraction is {written} in base {base}, which is {value} in base 10.",
  readOneBottom:
    "The bottom of the fraction is {written} in base {base}, which is {value} in base 10.",
  readCaptionWhole:
    "Read the whole part, {written}, from base {base} into base 10: each digit times its place value.",
  readCaptionUnits:
    "Read the number added, {written}, from base {base} into base 10: each digit times its place value.",
  readCaptionTop:
    "Read the top of the fraction, {written}, from base {base} into base 10: each digit times its place value.",
  readCaptionBottom:
    "Read the bottom of the fraction, {written}, from base {base} into base 10: each digit times its place value.",
  readWholeOrder: "So {written} in base {base} is {value} in base 10.",
  pointTooLong: {
    one: "The {count} character after the point makes {power} = {over} the bottom of the fraction, so that part is {value}/{over}.",
    other:
      "The {count} characters after the point make {power} = {over} the bottom of the fraction, so that part is {value}/{over}.",
  },
  readPointCaption:
    "Read the digits after the point, {written}, from base {base} into base 10: each digit over its place value.",
  readPointOrder: "So {written} in base {base} is {fraction} in base 10.",
  readPointOrderDecimals: "So {written} in base {base} is {fraction} = {decimals} in base 10.",
  partZeroWhole: "The whole part is 0, so it is 0 in every base.",
  partZeroTop: "The top of the fraction is 0, so it is 0 in every base.",
  partZeroBottom: "The bottom of the fraction is 0, so it is 0 in every base.",
  oneDigitWhole:
    "The whole part, {value}, is less than {base}, so it is one digit in base {base}: {digits}.",
  oneDigitTop:
    "The top of the fraction, {value}, is less than {base}, so it is one digit in base {base}: {digits}.",
  oneDigitBottom:
    "The bottom of the fraction, {value}, is less than {base}, so it is one digit in base {base}: {digits}.",
  oneDigitLetterWhole:
    "The whole part, {value}, is less than {base}, so it is one digit in base {base}: {digits}, the digit for {value}.",
  oneDigitLetterTop:
    "The top of the fraction, {value}, is less than {base}, so it is one digit in base {base}: {digits}, the digit for {value}.",
  oneDigitLetterBottom:
    "The bottom of the fraction, {value}, is less than {base}, so it is one digit in base {base}: {digits}, the digit for {value}.",
  divideCaptionWhole:
    "Change the whole part, {value}, into base {base}: divide by {base} again and again.",
  divideCaptionTop:
    "Change the top of the fraction, {value}, into base {base}: divide by {base} again and again.",
  divideCaptionBottom:
    "Change the bottom of the fraction, {value}, into base {base}: divide by {base} again and again.",
  divideCell: "{dividend} ÷ {base}",
  divideOrder: "↑ Read the remainders from the bottom up: {value} is {digits} in base {base}.",
  lettersAfterNine: "In base {base}, the digits after 9 are letters: A is 10, B is 11, and so on.",
  sumTotal: "{whole} + {units} = {sum}.",
  sumWraps:
    "{whole} + {units} = {plain}. That is too big: the command keeps whole numbers below {power} = {two32}, so it takes off {two32} and goes on with {sum}.",
  sumTyped: "The number is a sum ({typed}): {total}",
  sumUntyped: "The number is a sum: {total}",
  overOne: "{numerator}/1 = {units}, so the whole part is {units}.",
  overOneTotal: "{numerator}/1 = {units}, so the whole part is {total}",
  splitExact:
    "{fraction} is exactly 1: {numerator} ÷ {denominator} = {units}, so {fraction} = {units}.",
  splitWhole:
    "{fraction} is more than 1: {numerator} ÷ {denominator} = {units}, so {fraction} = {units}.",
  splitRest:
    "{fraction} is more than 1: {numerator} ÷ {denominator} = {units} remainder {rest}, so {fraction} = {units} {rest}/{denominator}.",
  wholePart: "The whole part is {units}.",
  wholePartLeft: "The whole part is {units}, and {left} is left after the point.",
  wholePartSum: "The whole part is {whole} + {units} = {sum}.",
  wholePartSumLeft:
    "The whole part is {whole} + {units} = {sum}, and {left} is left after the point.",
  wholePartWraps:
    "The whole part is {whole} + {units} = {plain}. That is too big: the command keeps whole numbers below {power} = {two32}, so it takes off {two32} and goes on with {sum}.",
  wholePartWrapsLeft:
    "The whole part is {whole} + {units} = {plain}. That is too big: the command keeps whole numbers below {power} = {two32}, so it takes off {two32} and goes on with {sum}, and {left} is left after the point.",
  halving: {
    one: "The command has a rule for big fractions. While the top is {limit} or more (4294967295 ÷ {base}, rounded down), it halves the top and the bottom and drops any half. Here it halved {count} time: {before} became {after}.",
    other:
      "The command has a rule for big fractions. While the top is {limit} or more (4294967295 ÷ {base}, rounded down), it halves the top and the bottom and drops any half. Here it halved {count} times: {before} became {after}.",
  },
  halvedEqual: "Now the top and the bottom are the same, so it takes 1 off the top: {fraction}.",
  halvedDigits: "The digits come from {fraction}, so they can be a little off from the exact ones.",
  multiplyCell: "{part} × {base} = {product}",
  goOnStop: "0, stop",
  repeatStarts: "The repeat starts with the digit {digit} of step {step}.",
  backTo: "We are back to {part}, as in step {step}: from here the same digits come again.",
  cutRow: {
    one: "The answer stops at {count} digit after the point, so this digit is left out. The answer is not rounded up.",
    other:
      "The answer stops at {count} digits after the point, so this digit is left out. The answer is not rounded up.",
  },
  productsCaption:
    "After the point: change {part} into base {base}. Multiply by {base} again and again. The whole part of each answer is the next digit.",
  productsCaptionFraction:
    "After the point: {fraction} = {part}. Change that into base {base}. Multiply by {base} again and again. The whole part of each answer is the next digit.",
  productsOrder: "↓ Read the digits from the top down: {digits}.",
  productsOrderEnds:
    "↓ Read the digits from the top down: {digits}. The part left is 0, so the digits end here.",
  answerIs: "{number} in base {from} = {value} in base {to}.",
  answerIsUntyped: "The number in base {from} = {value} in base {to}.",
  asFraction: "As a fraction it is {fraction} in base {base}.",
  repeatForever: "The digits in brackets, {block}, repeat forever.",
  wouldEnd: {
    one: "The digits would end after {ends} digits, but only {count} is shown.",
    other: "The digits would end after {ends} digits, but only {count} are shown.",
  },
  repeatBlock: {
    one: "The digits repeat in a block of {count} digit, from digit {start} on.",
    other: "The digits repeat in a block of {count} digits, from digit {start} on.",
  },
  blockLonger: {
    one: "That block is longer than the {count} digit shown.",
    other: "That block is longer than the {count} digits shown.",
  },
  shownStopShort: {
    one: "The {count} digit shown stops before the block ends.",
    other: "The {count} digits shown stop before the block ends.",
  },
  seeMore: {
    one: "To see it, start the command line with *{count}.",
    other: "To see all {count}, start the command line with *{count}.",
  },
  seeMost: "To see {most} of them, the most there can be, start the command line with *{most}.",
  checkWrap:
    "Check: {value} in base {base} is {back} in base 10. That is {converted}, what the command went on with after the wrap.",
  checkWrapTen:
    "Check: the answer is {back}. That is {converted}, what the command went on with after the wrap.",
  checkTook:
    "Check: {value} in base {base} is {back} in base 10, the number the command took, as above.",
  checkTookTen: "Check: the answer is {back}, the number the command took, as above.",
  checkSame: "Check: {value} in base {base} is {back} in base 10, the same as the input.",
  checkSameTen: "Check: the answer is {back}, the same as the input.",
  checkValueOfTen: "Check: the answer is {back}, the value of {number} in base {from}.",
  checkValueOfUntypedTen: "Check: the answer is {back}, the value of the input in base {from}.",
  checkSoIs:
    "Check: {value} in base {base} is {back} in base 10, and so is {number} in base {from}.",
  checkSoIsUntyped:
    "Check: {value} in base {base} is {back} in base 10, and so is the input in base {from}.",
  checkWent:
    "Check: {value} in base {base} is {back} in base 10; the command went on with {converted}.",
  checkWentTen: "Check: the answer is {back}; the command went on with {converted}.",
  checkInput: "Check: {value} in base {base} is {back} in base 10; the input was {converted}.",
  checkInputTen: "Check: the answer is {back}; the input was {converted}.",
  firstDiffer: "They first differ at decimal place {place}.",
  halvedLessInput: {
    one: "The digits come from the halved fraction and stop at {count} digit, so they are a little less than the input.",
    other:
      "The digits come from the halved fraction and stop at {count} digits, so they are a little less than the input.",
  },
  halvedMoreInput: {
    one: "The digits come from the halved fraction and stop at {count} digit, so they are a little more than the input.",
    other:
      "The digits come from the halved fraction and stop at {count} digits, so they are a little more than the input.",
  },
  halvedLessWent: {
    one: "The digits come from the halved fraction and stop at {count} digit, so they are a little less than what the command went on with.",
    other:
      "The digits come from the halved fraction and stop at {count} digits, so they are a little less than what the command went on with.",
  },
  halvedMoreWent: {
    one: "The digits come from the halved fraction and stop at {count} digit, so they are a little more than what the command went on with.",
    other:
      "The digits come from the halved fraction and stop at {count} digits, so they are a little more than what the command went on with.",
  },
  cutLess: {
    one: "The {count} digit shown is a little less, because the rest was cut off.",
    other: "The {count} digits shown are a little less, because the rest was cut off.",
  },

  // The hints beside the output (hints.js): why a line printed nothing,
  // or only messages, and what to write instead. "From base" and "To" are
  // the names of the guided row's boxes.
  hintDigitArabicIndic:
    "“{word}” has the Arabic-Indic digit {digit}: the command reads the digits 0 to 9, so write {ascii}.",
  hintDigitPersian:
    "“{word}” has the Persian digit {digit}: the command reads the digits 0 to 9, so write {ascii}.",
  hintDigitDevanagari:
    "“{word}” has the Devanagari digit {digit}: the command reads the digits 0 to 9, so write {ascii}.",
  hintDigitBengali:
    "“{word}” has the Bengali digit {digit}: the command reads the digits 0 to 9, so write {ascii}.",
  hintDigitFullWidth:
    "“{word}” has the full-width digit {digit}: the command reads the digits 0 to 9, so write {ascii}.",
  hintVulgar: "“{word}” is written {typed} here.",
  hintHashSpace: "Write the input base with no space after “#”, as #16.",
  hintBaseFraction: "The command reads “{word}” as ={base}: a base is a whole number.",
  hintBaseWord: "Write ={base} for base {base}: leave out the word “base”.",
  hintOutputFirst: "The output base comes after the number: write {line}.",
  hintSlashes: "“{word}” has more than one “/”: a fraction takes one.",
  hintPrompt: "The page leaves out the leading “{prompt}”: the command line starts after it.",
  hintQuote:
    "A {quote} quote is not closed, so the rest of the line is one word: close it with another {quote}.",
  hintNotInBase:
    "“{word}” is not a number in base {base}. Letters are digits only in bigger bases, as F is 15 in base 16.",
  hintLargerBase:
    "“{word}” is not a base-{base} number: write #{needed} before it, or set From base to {needed}.",
  hintPrefix:
    "“{word}”: the base comes before the number here. Write #{base} {digits}, or {digits} with From base {base}.",
  hintBaseName:
    "“{word}” is written ={base} here: an output base starts with “=” and names the base by its number.",
  hintLinkWord: "Leave out “{word}”: the output base alone says where to, as in 255 =16.",
  hintEqualsSpace: "Write the output base with no space after “=”, as =16.",
  hintSpaceBefore: "Put a space before “=” in “{word}”: {fixed}.",
  hintMixed:
    "“{whole} {fraction}” is two numbers here, {whole} and {fraction}. For the mixed number, put it in quotes: '{whole} {fraction}'.",
  hintOneBase: "One base per “=”: write {bases}.",
  hintThousands:
    "A comma is a point here, so “{word}” is {point}. If you meant {plain}, write it with no comma.",
  hintThousandsNoNumber:
    "A comma is a point here, so “{word}” is {point}, which is no number. If you meant {plain}, write it with no comma.",
  hintSpaced: {
    one: "“{typed}” is {count} number here. If you meant {joined}, write it with no spaces.",
    other: "“{typed}” is {count} numbers here. If you meant {joined}, write it with no spaces.",
  },
  hintHashName: "Write #{base}, not {word}: the input base is a number from 2 to 36.",
  hintBaseRange: "Bases run from 2 to 36.",
  hintZeroBottom: "“{word}”: a denominator cannot be 0.",
  hintTooBig: "“{word}” is too big: the largest number is 4294967295.",
  hintTwoPoints: "“{word}” has more than one point: a number takes one.",
  hintPlacesFirst: "*places comes first, before the numbers, as in {word} 3.14159 =2.",
  hintPlacesRange: "*places takes 1 to 31 digits after the point, as *5.",
  hintExponent:
    "“{word}” has an exponent, which the command does not read: write the number out, as {number}.",
  hintNumberFirst: "Write a number before the output base, as in 255 =16.",
  hintNumberAfter: "Write a number after #{base}, as in #16 FF =10.",
  hintAddOutput: "Add an output base, such as =16, to see the number in that base.",
  hintSameBase:
    "The number is in base {base} already: choose another output base, such as ={other}.",
  hintMinus: "The minus sign is dropped: the command converts the number without it.",

  // The page's own words: its labels, boxes and buttons (index.html, by
  // the keys of their data-words attributes), the guided row (guided.js),
  // the output's status (view.js) and the working's controls (page.js).
  // A hole such as {box} in a label is the control that sits inside it.
  pageTitle: "Tarvex: numbers between every base from 2 to 36",
  lead: "Whole numbers, points and fractions between every base from 2 to 36, exactly. Everything runs in this page: nothing is sent anywhere.",
  language: "Language",
  practice: "Practice",
  practiceLevel: "Level",
  practiceAnswer: "Your answer",
  practiceCheck: "Check",
  practiceHint: "Hint",
  practiceShow: "Show the working",
  practiceSteps: "Do it step by step",
  practiceNext: "Next exercise",
  sheetCount: "Exercises on a worksheet",
  sheetMake: "Make a worksheet",
  sheetPrint: "Print the worksheet",
  sheet: "Worksheet",
  guidedNumber: "Number",
  guidedPlaces: "Digits after point",
  guidedFrom: "From base",
  guidedFromError:
    "A base is a whole number from 2 to 36: until then the number is read in base 10.",
  guidedSwap: "Swap the bases",
  guidedTo: "To",
  guidedNote:
    "These boxes cannot show the command line below, so they are empty: the command line is what runs, and a number typed here starts a new one.",
  toCommon: "Common: 2, 8, 10 and 16",
  toAll: "All: 2 to 36",
  toBase2: "2, binary",
  toBase8: "8, octal",
  toBase10: "10, decimal",
  toBase16: "16, hexadecimal",
  noteTwoNumbers:
    "“{typed}” is two numbers here. To see {number} in base {base}, choose {base} in the To box.",
  notePlaces: "{word} sets the places: write it in the command line, before the number.",
  noteOutputBase: "{word} is a base, not a number: choose it in the To box.",
  noteInputBase: "{word} is a base, not a number: choose it in the From base box.",
  commandLine: "Command line",
  helpSummary: "Help: the command's own text",
  helpText: "Help text",
  output: "Output",
  copyOutput: "Copy output",
  download: "Download",
  exitStatus: "For scripts: exit status {status}.",
  groupDigits: "{box} Group the digits of long numbers on screen",
  workingSummary: "Show the working",
  workingLine: "Show how answer line {box} was worked out.",
  workingClick: "You can also click a line in the output.",
  copyWorking: "Copy the working",
  previousStep: "Previous step",
  nextStep: "Next step",
  showAll: "Show all",
  bitsSummary: "32 bits: the value as a programmer reads it",
  bitsLine: "Result line",
  bitsPoint: "Bits after the point, for fixed point",
  commandHint:
    "The command line takes the same arguments as in a terminal: {a} converts 255 into base 16, {b} into every base, and {c} reads FF in base 16. Words split as a shell splits them: quote a number with a space, as in {d}. Nothing is expanded, so {e}, {f}, {g} and {h} need no quotes.",
  examples: "Examples:",
  emptyPrompt:
    "Type a number and the base to change it into, such as 255 =16, or try an example below.",
  statusNothing: "Nothing to run yet.",
  statusNotRun: "The command did not run: see the message above.",
  statusDone: "Done.",
  statusDoneMessages: "Done, with a message about the lines marked above.",
  statusStopped: "Stopped by a mistake: see the message above.",
  moreLines: {
    one: "… and {shown} more line: Copy output and Download give them all.",
    other: "… and {shown} more lines: Copy output and Download give them all.",
  },
  announceEmpty: "Empty: type a number, such as 255 =16.",
  announceNoOutput: "No output.",
  announceMore: {
    one: "{first}, and {shown} more line.",
    other: "{first}, and {shown} more lines.",
  },
  resultLineRefused: "A result line is a whole number from 1, such as 2.",
  copied: "Copied.",
  copiedWorking: "Copied the working.",
  copyBlocked:
    "This browser does not let the page copy: the text is selected, so press Ctrl+C (⌘C on a Mac) to copy it.",
  stepOf: "Step {step} of {total}.",
  stepsFinished: "Step {step} of {total}: the working is finished.",
  pageVersion: "Version {version}",
  homeScreenHint:
    "To keep Tarvex on this device and use it offline, tap Share, then Add to Home Screen.",
};
