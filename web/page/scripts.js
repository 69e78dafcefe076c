// Digits and fractions that a learner's keyboard may type but the command
// reads only as ASCII: the digits of other scripts (from Arabic, Persian,
// Hindi and Bengali keyboards, and the full-width digits of Japanese and
// Chinese input) and the vulgar fractions such as "½".

// Each script's digit zero; its digits 1 to 9 follow it.
const SCRIPT_ZEROS = [
  [0x0660, "ArabicIndic"],
  [0x06f0, "Persian"],
  [0x0966, "Devanagari"],
  [0x09e6, "Bengali"],
  [0xff10, "FullWidth"],
];

// The ASCII digit that c is in another script, with the script's name as
// the words' keys end; null for any other character.
export function scriptDigit(c) {
  const code = c.codePointAt(0);
  for (const [zero, script] of SCRIPT_ZEROS) {
    if (code >= zero && code <= zero + 9) return { digit: String(code - zero), script };
  }
  return null;
}

// text with every digit of another script written as its ASCII digit.
export const asciiDigits = (text) => text.replace(/./gu, (c) => scriptDigit(c)?.digit ?? c);

// The vulgar fractions, which Unicode writes out as "1⁄2" with a fraction slash.
const VULGAR = /[\u00bc-\u00be\u2150-\u215e\u2189]/gu;

// text with each vulgar fraction typed out as the command reads it: "½"
// as "1/2", "3½" as "3 1/2"; null when it holds none.
export function fractionsTypedOut(text) {
  if (!VULGAR.test(text)) return null;
  VULGAR.lastIndex = 0;
  return text.replace(VULGAR, (c, at) => {
    const typed = c.normalize("NFKC").replace("\u2044", "/");
    return /\d/.test(text[at - 1] ?? "") ? ` ${typed}` : typed;
  });
}
