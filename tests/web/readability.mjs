// Readability by the formula made for each language, over texts of one or
// more sentences. Syllables are counted by each language's vowel groups,
// the usual approximation; a number is one word of one syllable.
//   en  Flesch-Kincaid grade            0.39 ASL + 11.8 ASW − 15.59   goal ≤ 9
//   es  Fernández-Huerta                206.84 − 0.60 P − 1.02 ASL    goal ≥ 60
//       (P syllables per 100 words; with words per sentence, as the
//       formula is read since its sentence term was found misprinted)
//   pt  Flesch for Portuguese (Martins et al., 1996)
//                                       248.835 − 1.015 ASL − 84.6 ASW goal ≥ 50
//   fr  Kandel–Moles                    207 − 1.015 ASL − 73.6 ASW    goal ≥ 60
//   de  Amstad                          180 − ASL − 58.5 ASW          goal ≥ 50
//   hi, id  no formula is validated for school texts in Hindi or
//       Indonesian: the mean sentence length in words, which every
//       formula above starts from                                     goal ≤ 20
// ASL: words per sentence; ASW: syllables per word.

const VOWEL_GROUPS = {
  es: /[aeiouáéíóúü]+/g,
  pt: /[aeiouáéíóúâêôãõàü]+/g,
  fr: /[aeiouyàâäéèêëîïôöùûüÿœæ]+/g,
  de: /[aeiouyäöü]+/g,
};
// Vowels that stand apart inside a group: two strong vowels, or a
// stressed weak one (Spanish and Portuguese "ea", "ía", "oa").
const HIATUS = {
  es: /[aeoáéó](?=[aeoáéó])|[íú](?=[aeiou])|[aeiou](?=[íú])/g,
  pt: /[aeoáéóâêô](?=[aeoáéóâêô])|[íú](?=[aeiou])|[aeiou](?=[íú])/g,
};

function syllablesEn(word) {
  let w = word.toLowerCase().replace(/[^a-z]/g, "");
  if (w.length <= 3) return 1;
  w = w.replace(/(?:[^laeiouy]es|[^laeiouy]ed|[^laeiouy]e)$/, "").replace(/^y/, "");
  return Math.max(1, (w.match(/[aeiouy]{1,2}/g) ?? []).length);
}

function syllablesOf(lang, word) {
  if (/\d/.test(word)) return 1;
  if (lang === "en") return syllablesEn(word);
  let w = word.toLowerCase();
  // A final mute e is no syllable in French.
  if (lang === "fr" && w.length > 3) w = w.replace(/([^aeiouy])es?$/, "$1");
  const groups = (w.match(VOWEL_GROUPS[lang]) ?? []).length;
  const apart = HIATUS[lang] ? (w.match(HIATUS[lang]) ?? []).length : 0;
  return Math.max(1, groups + apart);
}

// Sentences, words and syllables of texts.
function counts(lang, texts) {
  let sentences = 0;
  let words = 0;
  let syllables = 0;
  for (const sentence of texts
    .flatMap((t) => t.split(/(?<=[.!?।])\s+/))
    .filter((s) => /\p{L}/u.test(s))) {
    ++sentences;
    for (const word of sentence.match(/[\p{L}\p{M}'’]+|\d[\d.,/]*/gu) ?? []) {
      ++words;
      syllables += syllablesOf(lang, word);
    }
  }
  return { asl: words / sentences, asw: syllables / words, words, sentences, syllables };
}

const by = (lang, formula, goal, holds, value) => ({
  formula,
  goal,
  holds,
  score: (texts) => value(counts(lang, texts)),
});

export const READABILITY = {
  en: by(
    "en",
    "Flesch-Kincaid grade",
    "≤ 9",
    (v) => v <= 9,
    (c) => 0.39 * c.asl + 11.8 * c.asw - 15.59,
  ),
  es: by(
    "es",
    "Fernández-Huerta",
    "≥ 60",
    (v) => v >= 60,
    (c) => 206.84 - 0.6 * ((100 * c.syllables) / c.words) - 1.02 * c.asl,
  ),
  "pt-BR": by(
    "pt",
    "Flesch for Portuguese",
    "≥ 50",
    (v) => v >= 50,
    (c) => 248.835 - 1.015 * c.asl - 84.6 * c.asw,
  ),
  fr: by(
    "fr",
    "Kandel–Moles",
    "≥ 60",
    (v) => v >= 60,
    (c) => 207 - 1.015 * c.asl - 73.6 * c.asw,
  ),
  de: by(
    "de",
    "Amstad",
    "≥ 50",
    (v) => v >= 50,
    (c) => 180 - c.asl - 58.5 * c.asw,
  ),
  hi: by(
    "hi",
    "words per sentence",
    "≤ 20",
    (v) => v <= 20,
    (c) => c.asl,
  ),
  id: by(
    "id",
    "words per sentence",
    "≤ 20",
    (v) => v <= 20,
    (c) => c.asl,
  ),
};
