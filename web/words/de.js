// Die Sätze der Seite auf Deutsch, Schlüssel für Schlüssel wie in en.js:
// eine Vorlage je Satz, ihre Lücken in geschweiften Klammern und, wo eine
// Zahl die Wörter ändert, eine Form je Kategorie von Intl.PluralRules
// ("one", "other"). Der Schüler wird geduzt, wie in Arbeitsheften der
// Mittelstufe; die Begriffe sind die der Schule: Rest, Ergebnis, Basis,
// Stellenwert, Zähler, Nenner, Nachkommastellen, Periode. Geteilt wird mit
// ":" und mal genommen mit "·", wie es im Heft steht.

export const GERMAN = {
  question: "Wandle {number} von der Basis {from} in die Basis {to} um.",

  empty: "Schreib zuerst deine Antwort.",
  notADigitTwo: "{digit} ist keine Ziffer der Basis 2: Ihre Ziffern sind 0 und 1.",
  notADigitUpToTen:
    "{digit} ist keine Ziffer der Basis {base}: Ihre Ziffern gehen von 0 bis {last}.",
  notADigitLetters:
    "{digit} ist keine Ziffer der Basis {base}: Ihre Ziffern gehen von 0 bis 9 und dann von A bis {last}.",
  notPartOfNumber: "„{character}“ kann kein Teil einer Zahl in der Basis {base} sein.",
  space: "Deine Antwort enthält ein Leerzeichen. Schreib die Zahl ohne Leerzeichen.",
  twoPoints: "Deine Antwort hat zwei Kommas. Eine Zahl hat höchstens eins.",
  bracketBeforePoint:
    "Die Klammern stehen um die Ziffern, die sich wiederholen, nach dem Komma, wie in 0.5(4631).",
  unclosedBracket:
    "Eine Klammer ist nicht geschlossen. Schließ sie nach den Ziffern, die sich wiederholen: 0.5(4631).",
  unopenedBracket: "Eine Klammer wird geschlossen, die nie geöffnet wurde.",
  emptyBracket: "Die Klammern sind leer. Schreib die Ziffern hinein, die sich wiederholen.",
  noDigits: "Deine Antwort hat keine Ziffern.",
  noBottom: "Dem Bruch fehlt der Nenner.",
  zeroBottom: "Der Nenner eines Bruchs kann nicht 0 sein.",

  right: "Richtig: {expected}.",
  rightRepeat: "Richtig: Die Ziffern {block} wiederholen sich endlos.",
  rightCut: {
    one: "Du hast die erste Ziffer geschrieben; die Ziffern {block} wiederholen sich endlos: {expected}.",
    other:
      "Du hast die ersten {count} Ziffern geschrieben; die Ziffern {block} wiederholen sich endlos: {expected}.",
  },
  rightCutEnds: {
    one: "Du hast die erste Ziffer geschrieben, dort, wo der Befehl aufhört: {expected}.",
    other:
      "Du hast die ersten {count} Ziffern geschrieben, dort, wo der Befehl aufhört: {expected}.",
  },
  rightZeros: "Nullen vorne oder am Ende der Nachkommastellen ändern eine Zahl nicht.",
  rightCase: "Kleinbuchstaben und Großbuchstaben sind dieselben Ziffern.",
  rightComma: "Ein Komma statt des Punkts geht auch.",
  rightFraction: "{written} ist dieselbe Zahl wie {expected}.",

  worth: "{answer} in der Basis {base} ist {answerTen} in der Basis 10, nicht {numberTen}.",
  worthTen: "Deine Antwort ist {answer}, aber {number} in der Basis {from} ist {expected}.",
  worthSign: "Prüf das Vorzeichen: Die Antwort ist {expected}.",

  "remainders-top-down":
    "Du hast die Reste von oben nach unten geschrieben. Lies sie in der Tabelle der Divisionen von unten nach oben: Der letzte Rest ist die erste Ziffer.",
  "fraction-bottom-up":
    "Du hast die Nachkommastellen von unten nach oben geschrieben. Lies sie in der Tabelle der Multiplikationen von oben nach unten: Die erste Zeile gibt die erste Nachkommastelle.",
  "read-in-base-10":
    "Du hast die Ziffern von {number} einfach abgeschrieben. Es sind Ziffern der Basis {from}: In der Basis {to} schreibt man dieselbe Zahl anders.",
  "read-in-base-10-as-ten":
    "Du hast {number} gelesen, als wäre es eine Zahl in der Basis 10. In der Tabelle zum Ablesen haben ihre Ziffern die Stellenwerte der Basis {from}.",
  "place-values-from-one":
    "Deine Stellenwerte fangen bei {from} an statt bei 1, deshalb ist deine Antwort {from}-mal zu groß. In der Tabelle zum Ablesen hat die letzte Ziffer vor dem Komma den Stellenwert 1.",
  "powers-left-to-right":
    "Du hast die Potenzen von links vergeben. In der Tabelle zum Ablesen hat die Ziffer ganz rechts den Stellenwert 1, und die Potenzen wachsen nach links.",
  "last-digit-dropped":
    "Du hast den ersten Rest weggelassen. In der Tabelle der Divisionen ist der erste Rest die letzte Ziffer der Antwort.",
  "fraction-as-whole":
    "Du hast die Nachkommastellen umgewandelt, als wären sie eine ganze Zahl. Nimm in der Tabelle der Multiplikationen den Teil nach dem Komma immer wieder mal {to}.",
  "letter-value-reading":
    "Eine Ziffer mit Buchstaben ist um eins verschoben. In der Tabelle zum Ablesen ist A 10 wert, B 11, und so weiter bis Z, 35.",
  "letter-value-writing":
    "Eine Ziffer mit Buchstaben ist um eins verschoben. In der Tabelle der Divisionen schreibt man einen Rest 10 als A, 11 als B und so weiter.",
  rounded: {
    one: "Du hast die letzte Ziffer aufgerundet. Der Befehl schneidet die Antwort nach {count} Nachkommastelle ab und rundet nicht: Die Zeile danach fällt weg.",
    other:
      "Du hast die letzte Ziffer aufgerundet. Der Befehl schneidet die Antwort nach {count} Nachkommastellen ab und rundet nicht: Die Zeile danach fällt weg.",
  },
  "repeat-block":
    "Deine Ziffern stimmen, aber die Periode nicht. In der Tabelle der Multiplikationen beginnt die Periode in der Zeile, deren Teil schon einmal vorkam: hier {expected}.",
  "repeat-block-ends":
    "Deine Ziffern stimmen, aber sie wiederholen sich nicht: In der Tabelle der Multiplikationen wird der Rest nach dem Komma 0, also enden die Ziffern: {expected}.",

  rowRight: "Richtig.",
  divideFirst: "Die erste Zeile teilt die Zahl, {value}.",
  dividePrevious: "Diese Zeile teilt {previous}, das Ergebnis der Zeile davor.",
  divideWrong:
    "{divide} : {base} = {answer} Rest {remainder}, denn {answer} · {base} + {remainder} = {divide}.",
  remainderTooBig:
    "Ein Rest ist kleiner als {base}: {divide} : {base} = {answer} Rest {remainder}.",
  multiplyFirst: "Die erste Zeile nimmt den Teil nach dem Komma mal, {value}.",
  multiplyPrevious: "Diese Zeile nimmt {previous} mal, womit die Zeile davor weitermacht.",
  multiplyWrong:
    "{multiply} · {base} = {product}: Die Ziffer ist {digit}, und du machst mit {goOn} weiter.",
  rowUnreadable: "In dieser Zeile stehen keine Zahlen.",
  notFinished: "Mach weiter: Das letzte Ergebnis ist noch nicht 0.",

  level1: "1: ganze Zahlen in die Basis 2",
  level2: "2: ganze Zahlen in die Basis 8 und 16",
  level3: "3: aus den Basen 2, 8 und 16 in die Basis 10",
  level4: "4: ganze Zahlen zwischen den Basen 2, 8 und 16",
  level5: "5: Kommazahlen, deren Ziffern enden",
  level6: "6: periodische Kommazahlen",
  level7: "7: Kommazahlen in die Basis 10",
  level8: "8: Brüche und gemischte Zahlen",
  notQuite: "Noch nicht ganz.",
  tryAgain: "Versuch es noch einmal, oder hol dir einen Tipp.",
  divisionRows:
    "Teile den Teil vor dem Komma immer wieder durch {base}, Zeile für Zeile. Schreib die Zahlen in der Basis 10.",
  multiplicationRows:
    "Nimm den Teil nach dem Komma immer wieder mal {base}, Zeile für Zeile. Schreib die Teile als Kommazahlen oder als Brüche.",
  headDivide: "Division",
  headAnswer: "Ergebnis",
  headRemainder: "Rest",
  headMultiply: "Multiplikation",
  headDigit: "Ziffer",
  headGoOn: "Weiter mit",
  rowsRight: "Bis jetzt stimmt jede Zeile.",
  rowsDone:
    "Jede Zeile stimmt. Lies jetzt die Ziffern ab und schreib die Antwort oben in das Feld.",
  rowsWrongDivision: "Zeile {row} der Division stimmt nicht: {text}",
  rowsWrongMultiplication: "Zeile {row} der Multiplikation stimmt nicht: {text}",
  cellLabel: "{head}, Zeile {row}",
  noRows:
    "Diese Aufgabe löst man mit den Stellenwerten der Tabelle zum Ablesen, nicht mit Zeilen: Hol dir einen Tipp, um es zu sehen.",
  hintsDone: "Das ist der ganze Rechenweg.",
  sheetTitle: "Arbeitsblatt: Stufe {level}",
  sheetSeed: "Startwert {seed}. Öffne denselben Link, um dieselben Aufgaben zu bekommen.",
  sheetKey: "Lösungen: die Antworten und der Rechenweg",
  sheetAnswer: "Antwort: {answer}",

  noResultLine: "Die Ausgabe hat keine Ergebniszeile {line}.",
  bitsNotWhole:
    "Zeile {line} ist keine ganze Zahl. Nur eine ganze Zahl ist ein Muster aus 32 Bits: Wähle eine andere Zeile.",
  bitsOf: "Zeile {line}: {value} in der Basis 10 ist dieses Muster aus 32 Bits.",
  bitsCaption:
    "Die 32 Bits, Bit 31 links: Vorzeichen, Exponent und Mantisse einer Gleitkommazahl markiert",
  bitsGroup: "Bits {high} bis {low}: {bits}",
  bitsSigned8: "Als 8-Bit-Zahl mit Vorzeichen: {value}",
  bitsSigned16: "Als 16-Bit-Zahl mit Vorzeichen: {value}",
  bitsSigned32: "Als 32-Bit-Zahl mit Vorzeichen: {value}",
  bitsFloat: "Als 32-Bit-Gleitkommazahl (IEEE 754, einfache Genauigkeit): {value}",
  bitsFloatFields:
    "Ihr Vorzeichenbit ist {sign}, ihre Exponentenbits sind {exponent} ({power}, wenn man 127 abzieht), und ihre Mantissenbits sind {fraction} in Hexadezimal.",
  bitsFloatSubnormal:
    "Ihr Vorzeichenbit ist {sign}, ihre Exponentenbits sind 0, also ist sie eine subnormale Zahl, und ihre Mantissenbits sind {fraction} in Hexadezimal.",
  bitsFloatSpecial:
    "Ihre Exponentenbits sind alle 1: Mit den Mantissenbits {fraction} in Hexadezimal steht sie für {value}.",
  bitsBig: "Ihre Bytes, das höchstwertige zuerst (Big-Endian): {bytes}",
  bitsLittle: "Ihre Bytes, das niedrigstwertige zuerst (Little-Endian): {bytes}",
  bitsCharacter: "Als ASCII-Zeichen: {character}",
  bitsSpace: "Als ASCII-Zeichen: ein Leerzeichen",
  bitsControl: "Als ASCII-Steuerzeichen: {character}",
  bitsNoCharacter: "Sie ist größer als 127, also ist sie kein ASCII-Zeichen.",
  bitsFixed: "Als Festkommazahl, Q{whole}.{fraction}: {unsigned}, oder mit Vorzeichen: {signed}",

  lineIs: "Zeile {line}: Wandle {number} von der Basis {from} in die Basis {to} um.",
  lineIsUntyped: "Zeile {line}: Wandle die Zahl von der Basis {from} in die Basis {to} um.",
  minusDropped: "Das Minuszeichen am Anfang fällt weg: Der Befehl wandelt die Zahl ohne es um.",
  ownMinus:
    "Du hast {typed} getippt. Ein Minuszeichen mitten in einer Zahl ist hier kein Minus: Der Befehl nimmt {power} − {digits}, also {value}.",
  ownMinusBase:
    "Du hast {typed} getippt. Ein Minuszeichen mitten in einer Zahl ist hier kein Minus: Der Befehl nimmt {power} − {digits} (in der Basis {base}), also {value}.",
  ownMinusPoint:
    "Du hast {typed} nach dem Komma getippt. Ein Minuszeichen mitten in einer Zahl ist hier kein Minus: Der Befehl nimmt {power} − {digits}, also {value}.",
  ownMinusPointBase:
    "Du hast {typed} nach dem Komma getippt. Ein Minuszeichen mitten in einer Zahl ist hier kein Minus: Der Befehl nimmt {power} − {digits} (in der Basis {base}), also {value}.",
  headPlace: "Stellenwert",
  headWorth: "Wert",
  headStep: "Schritt",
  add: "Summe",
  readOneWhole:
    "Der Teil vor dem Komma ist {written} in der Basis {base}, also {value} in der Basis 10.",
  readOneUnits:
    "Die addierte Zahl ist {written} in der Basis {base}, also {value} in der Basis 10.",
  readOneTop: "Der Zähler ist {written} in der Basis {base}, also {value} in der Basis 10.",
  readOneBottom: "Der Nenner ist {written} in der Basis {base}, also {value} in der Basis 10.",
  readCaptionWhole:
    "Lies den Teil vor dem Komma, {written}, von der Basis {base} in die Basis 10: jede Ziffer mal ihren Stellenwert.",
  readCaptionUnits:
    "Lies die addierte Zahl, {written}, von der Basis {base} in die Basis 10: jede Ziffer mal ihren Stellenwert.",
  readCaptionTop:
    "Lies den Zähler, {written}, von der Basis {base} in die Basis 10: jede Ziffer mal ihren Stellenwert.",
  readCaptionBottom:
    "Lies den Nenner, {written}, von der Basis {base} in die Basis 10: jede Ziffer mal ihren Stellenwert.",
  readWholeOrder: "Also ist {written} in der Basis {base} gleich {value} in der Basis 10.",
  pointTooLong: {
    one: "Das Zeichen nach dem Komma macht {power} = {over} zum Nenner, also ist dieser Teil {value}/{over}.",
    other:
      "Die {count} Zeichen nach dem Komma machen {power} = {over} zum Nenner, also ist dieser Teil {value}/{over}.",
  },
  readPointCaption:
    "Lies die Nachkommastellen, {written}, von der Basis {base} in die Basis 10: jede Ziffer geteilt durch ihren Stellenwert.",
  readPointOrder: "Also ist {written} in der Basis {base} gleich {fraction} in der Basis 10.",
  readPointOrderDecimals:
    "Also ist {written} in der Basis {base} gleich {fraction} = {decimals} in der Basis 10.",
  partZeroWhole: "Der Teil vor dem Komma ist 0, also ist er in jeder Basis 0.",
  partZeroTop: "Der Zähler ist 0, also ist er in jeder Basis 0.",
  partZeroBottom: "Der Nenner ist 0, also ist er in jeder Basis 0.",
  oneDigitWhole:
    "Der Teil vor dem Komma, {value}, ist kleiner als {base}, also ist er in der Basis {base} eine einzige Ziffer: {digits}.",
  oneDigitTop:
    "Der Zähler, {value}, ist kleiner als {base}, also ist er in der Basis {base} eine einzige Ziffer: {digits}.",
  oneDigitBottom:
    "Der Nenner, {value}, ist kleiner als {base}, also ist er in der Basis {base} eine einzige Ziffer: {digits}.",
  oneDigitLetterWhole:
    "Der Teil vor dem Komma, {value}, ist kleiner als {base}, also ist er in der Basis {base} eine einzige Ziffer: {digits}, die Ziffer für {value}.",
  oneDigitLetterTop:
    "Der Zähler, {value}, ist kleiner als {base}, also ist er in der Basis {base} eine einzige Ziffer: {digits}, die Ziffer für {value}.",
  oneDigitLetterBottom:
    "Der Nenner, {value}, ist kleiner als {base}, also ist er in der Basis {base} eine einzige Ziffer: {digits}, die Ziffer für {value}.",
  divideCaptionWhole:
    "Wandle den Teil vor dem Komma, {value}, in die Basis {base} um: Teile immer wieder durch {base}.",
  divideCaptionTop:
    "Wandle den Zähler, {value}, in die Basis {base} um: Teile immer wieder durch {base}.",
  divideCaptionBottom:
    "Wandle den Nenner, {value}, in die Basis {base} um: Teile immer wieder durch {base}.",
  divideCell: "{dividend} : {base}",
  divideOrder: "↑ Lies die Reste von unten nach oben: {value} ist {digits} in der Basis {base}.",
  lettersAfterNine:
    "In der Basis {base} sind die Ziffern nach 9 Buchstaben: A ist 10, B ist 11 und so weiter.",
  sumTotal: "{whole} + {units} = {sum}.",
  sumWraps:
    "{whole} + {units} = {plain}. Das ist zu groß: Der Befehl hält ganze Zahlen unter {power} = {two32}, also zieht er {two32} ab und macht mit {sum} weiter.",
  sumTyped: "Die Zahl ist eine Summe ({typed}): {total}",
  sumUntyped: "Die Zahl ist eine Summe: {total}",
  overOne: "{numerator}/1 = {units}, also ist der Teil vor dem Komma {units}.",
  overOneTotal: "{numerator}/1 = {units}, also ist der Teil vor dem Komma {total}",
  splitExact:
    "{fraction} ist genau 1: {numerator} : {denominator} = {units}, also {fraction} = {units}.",
  splitWhole:
    "{fraction} ist größer als 1: {numerator} : {denominator} = {units}, also {fraction} = {units}.",
  splitRest:
    "{fraction} ist größer als 1: {numerator} : {denominator} = {units} Rest {rest}, also {fraction} = {units} {rest}/{denominator}.",
  wholePart: "Der Teil vor dem Komma ist {units}.",
  wholePartLeft: "Der Teil vor dem Komma ist {units}, und nach dem Komma bleibt {left}.",
  wholePartSum: "Der Teil vor dem Komma ist {whole} + {units} = {sum}.",
  wholePartSumLeft:
    "Der Teil vor dem Komma ist {whole} + {units} = {sum}, und nach dem Komma bleibt {left}.",
  wholePartWraps:
    "Der Teil vor dem Komma ist {whole} + {units} = {plain}. Das ist zu groß: Der Befehl hält ganze Zahlen unter {power} = {two32}, also zieht er {two32} ab und macht mit {sum} weiter.",
  wholePartWrapsLeft:
    "Der Teil vor dem Komma ist {whole} + {units} = {plain}. Das ist zu groß: Der Befehl hält ganze Zahlen unter {power} = {two32}, also zieht er {two32} ab und macht mit {sum} weiter, und nach dem Komma bleibt {left}.",
  halving: {
    one: "Der Befehl hat eine Regel für große Brüche. Solange der Zähler {limit} oder mehr ist (4294967295 : {base}, abgerundet), halbiert er Zähler und Nenner und lässt halbe weg. Hier hat er einmal halbiert: Aus {before} wurde {after}.",
    other:
      "Der Befehl hat eine Regel für große Brüche. Solange der Zähler {limit} oder mehr ist (4294967295 : {base}, abgerundet), halbiert er Zähler und Nenner und lässt halbe weg. Hier hat er {count}-mal halbiert: Aus {before} wurde {after}.",
  },
  halvedEqual: "Jetzt sind Zähler und Nenner gleich, also zieht er 1 vom Zähler ab: {fraction}.",
  halvedDigits:
    "Die Ziffern kommen von {fraction}, also können sie ein wenig von den genauen abweichen.",
  multiplyCell: "{part} · {base} = {product}",
  goOnStop: "0, Ende",
  repeatStarts: "Die Periode beginnt mit der Ziffer {digit} aus Schritt {step}.",
  backTo:
    "Wir sind wieder bei {part}, wie in Schritt {step}: Ab hier kommen dieselben Ziffern noch einmal.",
  cutRow: {
    one: "Die Antwort endet nach {count} Nachkommastelle, also fällt diese Ziffer weg. Die Antwort wird nicht aufgerundet.",
    other:
      "Die Antwort endet nach {count} Nachkommastellen, also fällt diese Ziffer weg. Die Antwort wird nicht aufgerundet.",
  },
  productsCaption:
    "Nach dem Komma: Wandle {part} in die Basis {base} um. Nimm immer wieder mal {base}. Der Teil vor dem Komma jedes Ergebnisses ist die nächste Ziffer.",
  productsCaptionFraction:
    "Nach dem Komma: {fraction} = {part}. Wandle das in die Basis {base} um. Nimm immer wieder mal {base}. Der Teil vor dem Komma jedes Ergebnisses ist die nächste Ziffer.",
  productsOrder: "↓ Lies die Ziffern von oben nach unten: {digits}.",
  productsOrderEnds:
    "↓ Lies die Ziffern von oben nach unten: {digits}. Der Rest nach dem Komma ist 0, also enden die Ziffern hier.",
  answerIs: "{number} in der Basis {from} = {value} in der Basis {to}.",
  answerIsUntyped: "Die Zahl in der Basis {from} = {value} in der Basis {to}.",
  asFraction: "Als Bruch ist sie {fraction} in der Basis {base}.",
  repeatForever: "Die Ziffern in Klammern, {block}, sind die Periode: Sie wiederholen sich endlos.",
  wouldEnd: {
    one: "Die Ziffern würden nach {ends} Stellen enden, aber nur {count} wird gezeigt.",
    other: "Die Ziffern würden nach {ends} Stellen enden, aber nur {count} werden gezeigt.",
  },
  repeatBlock: {
    one: "Die Periode hat {count} Ziffer und beginnt bei Ziffer {start}.",
    other: "Die Periode hat {count} Ziffern und beginnt bei Ziffer {start}.",
  },
  blockLonger: {
    one: "Diese Periode ist länger als die eine gezeigte Ziffer.",
    other: "Diese Periode ist länger als die {count} gezeigten Ziffern.",
  },
  shownStopShort: {
    one: "Die eine gezeigte Ziffer hört auf, bevor die Periode endet.",
    other: "Die {count} gezeigten Ziffern hören auf, bevor die Periode endet.",
  },
  seeMore: {
    one: "Um sie zu sehen, beginne die Befehlszeile mit *{count}.",
    other: "Um alle {count} zu sehen, beginne die Befehlszeile mit *{count}.",
  },
  seeMost: "Um {most} davon zu sehen, so viele wie möglich, beginne die Befehlszeile mit *{most}.",
  checkWrap:
    "Probe: {value} in der Basis {base} ist {back} in der Basis 10. Das ist {converted}, die Zahl, mit der der Befehl nach dem Überlauf weitermachte.",
  checkWrapTen:
    "Probe: Die Antwort ist {back}. Das ist {converted}, die Zahl, mit der der Befehl nach dem Überlauf weitermachte.",
  checkTook:
    "Probe: {value} in der Basis {base} ist {back} in der Basis 10, die Zahl, die der Befehl genommen hat, wie oben.",
  checkTookTen: "Probe: Die Antwort ist {back}, die Zahl, die der Befehl genommen hat, wie oben.",
  checkSame:
    "Probe: {value} in der Basis {base} ist {back} in der Basis 10, genau wie die Eingabe.",
  checkSameTen: "Probe: Die Antwort ist {back}, genau wie die Eingabe.",
  checkValueOfTen: "Probe: Die Antwort ist {back}, der Wert von {number} in der Basis {from}.",
  checkValueOfUntypedTen:
    "Probe: Die Antwort ist {back}, der Wert der Eingabe in der Basis {from}.",
  checkSoIs:
    "Probe: {value} in der Basis {base} ist {back} in der Basis 10, und {number} in der Basis {from} ebenso.",
  checkSoIsUntyped:
    "Probe: {value} in der Basis {base} ist {back} in der Basis 10, und die Eingabe in der Basis {from} ebenso.",
  checkWent:
    "Probe: {value} in der Basis {base} ist {back} in der Basis 10; der Befehl machte mit {converted} weiter.",
  checkWentTen: "Probe: Die Antwort ist {back}; der Befehl machte mit {converted} weiter.",
  checkInput:
    "Probe: {value} in der Basis {base} ist {back} in der Basis 10; die Eingabe war {converted}.",
  checkInputTen: "Probe: Die Antwort ist {back}; die Eingabe war {converted}.",
  firstDiffer: "Sie unterscheiden sich zum ersten Mal an Nachkommastelle {place}.",
  halvedLessInput: {
    one: "Die Ziffern kommen vom halbierten Bruch und hören nach {count} Stelle auf, also sind sie ein wenig kleiner als die Eingabe.",
    other:
      "Die Ziffern kommen vom halbierten Bruch und hören nach {count} Stellen auf, also sind sie ein wenig kleiner als die Eingabe.",
  },
  halvedMoreInput: {
    one: "Die Ziffern kommen vom halbierten Bruch und hören nach {count} Stelle auf, also sind sie ein wenig größer als die Eingabe.",
    other:
      "Die Ziffern kommen vom halbierten Bruch und hören nach {count} Stellen auf, also sind sie ein wenig größer als die Eingabe.",
  },
  halvedLessWent: {
    one: "Die Ziffern kommen vom halbierten Bruch und hören nach {count} Stelle auf, also sind sie ein wenig kleiner als die Zahl, mit der der Befehl weitermachte.",
    other:
      "Die Ziffern kommen vom halbierten Bruch und hören nach {count} Stellen auf, also sind sie ein wenig kleiner als die Zahl, mit der der Befehl weitermachte.",
  },
  halvedMoreWent: {
    one: "Die Ziffern kommen vom halbierten Bruch und hören nach {count} Stelle auf, also sind sie ein wenig größer als die Zahl, mit der der Befehl weitermachte.",
    other:
      "Die Ziffern kommen vom halbierten Bruch und hören nach {count} Stellen auf, also sind sie ein wenig größer als die Zahl, mit der der Befehl weitermachte.",
  },
  cutLess: {
    one: "Die eine gezeigte Ziffer ergibt etwas weniger, weil alles Weitere abgeschnitten wurde.",
    other:
      "Die {count} gezeigten Ziffern ergeben etwas weniger, weil alles Weitere abgeschnitten wurde.",
  },

  hintDigitArabicIndic:
    "„{word}“ hat die arabisch-indische Ziffer {digit}: Der Befehl liest die Ziffern 0 bis 9, schreib also {ascii}.",
  hintDigitPersian:
    "„{word}“ hat die persische Ziffer {digit}: Der Befehl liest die Ziffern 0 bis 9, schreib also {ascii}.",
  hintDigitDevanagari:
    "„{word}“ hat die Devanagari-Ziffer {digit}: Der Befehl liest die Ziffern 0 bis 9, schreib also {ascii}.",
  hintDigitBengali:
    "„{word}“ hat die bengalische Ziffer {digit}: Der Befehl liest die Ziffern 0 bis 9, schreib also {ascii}.",
  hintDigitFullWidth:
    "„{word}“ hat die Ziffer {digit} in voller Breite: Der Befehl liest die Ziffern 0 bis 9, schreib also {ascii}.",
  hintVulgar: "„{word}“ schreibt man hier {typed}.",
  hintHashSpace: "Schreib die Eingabebasis ohne Leerzeichen nach „#“, wie #16.",
  hintBaseFraction: "Der Befehl liest „{word}“ als ={base}: Eine Basis ist eine ganze Zahl.",
  hintBaseWord: "Schreib ={base} für die Basis {base}: Lass das Wort „base“ weg.",
  hintOutputFirst: "Die Ausgabebasis kommt nach der Zahl: Schreib {line}.",
  hintSlashes: "„{word}“ hat mehr als einen „/“: Ein Bruch hat nur einen.",
  hintPrompt: "Die Seite lässt das „{prompt}“ am Anfang weg: Die Befehlszeile beginnt danach.",
  hintQuote:
    "Ein Anführungszeichen {quote} ist nicht geschlossen, also ist der Rest der Zeile ein einziges Wort: Schließ es mit einem weiteren {quote}.",
  hintNotInBase:
    "„{word}“ ist keine Zahl in der Basis {base}. Buchstaben sind nur in größeren Basen Ziffern, so wie F in der Basis 16 den Wert 15 hat.",
  hintLargerBase:
    "„{word}“ ist keine Zahl zur Basis {base}: Schreib #{needed} davor, oder stell Von Basis auf {needed}.",
  hintPrefix:
    "„{word}“: Hier kommt die Basis vor der Zahl. Schreib #{base} {digits}, oder {digits} mit Von Basis {base}.",
  hintBaseName:
    "„{word}“ schreibt man hier ={base}: Eine Ausgabebasis beginnt mit „=“ und nennt die Basis mit ihrer Zahl.",
  hintLinkWord: "Lass „{word}“ weg: Die Ausgabebasis allein sagt, wohin, wie in 255 =16.",
  hintEqualsSpace: "Schreib die Ausgabebasis ohne Leerzeichen nach „=“, wie =16.",
  hintSpaceBefore: "Setz in „{word}“ ein Leerzeichen vor „=“: {fixed}.",
  hintMixed:
    "„{whole} {fraction}“ sind hier zwei Zahlen, {whole} und {fraction}. Für die gemischte Zahl setz sie in Anführungszeichen: '{whole} {fraction}'.",
  hintOneBase: "Eine Basis pro „=“: Schreib {bases}.",
  hintThousands:
    "Ein Komma trennt hier die Nachkommastellen ab, also ist „{word}“ gleich {point}. Wenn du {plain} gemeint hast, schreib es ohne Komma.",
  hintThousandsNoNumber:
    "Ein Komma trennt hier die Nachkommastellen ab, also wird „{word}“ zu {point}, und das ist keine Zahl. Wenn du {plain} gemeint hast, schreib es ohne Komma.",
  hintSpaced: {
    one: "„{typed}“ ist hier {count} Zahl. Wenn du {joined} gemeint hast, schreib es ohne Leerzeichen.",
    other:
      "„{typed}“ sind hier {count} Zahlen. Wenn du {joined} gemeint hast, schreib es ohne Leerzeichen.",
  },
  hintHashName: "Schreib #{base}, nicht {word}: Die Eingabebasis ist eine Zahl von 2 bis 36.",
  hintBaseRange: "Basen gehen von 2 bis 36.",
  hintZeroBottom: "„{word}“: Ein Nenner kann nicht 0 sein.",
  hintTooBig: "„{word}“ ist zu groß: Die größte Zahl ist 4294967295.",
  hintTwoPoints: "„{word}“ hat mehr als ein Komma: Eine Zahl hat nur eins.",
  hintPlacesFirst: "*stellen kommt zuerst, vor den Zahlen, wie in {word} 3.14159 =2.",
  hintPlacesRange: "*stellen nimmt 1 bis 31 Nachkommastellen, wie *5.",
  hintExponent:
    "„{word}“ hat einen Exponenten, den der Befehl nicht liest: Schreib die Zahl aus, wie {number}.",
  hintNumberFirst: "Schreib eine Zahl vor die Ausgabebasis, wie in 255 =16.",
  hintNumberAfter: "Schreib eine Zahl nach #{base}, wie in #16 FF =10.",
  hintAddOutput: "Füg eine Ausgabebasis hinzu, etwa =16, um die Zahl in dieser Basis zu sehen.",
  hintSameBase:
    "Die Zahl ist schon in der Basis {base}: Wähle eine andere Ausgabebasis, etwa ={other}.",
  hintMinus: "Das Minuszeichen fällt weg: Der Befehl wandelt die Zahl ohne es um.",

  pageTitle: "Tarvex: Zahlen zwischen allen Basen von 2 bis 36",
  lead: "Ganze Zahlen, Kommazahlen und Brüche zwischen allen Basen von 2 bis 36, genau. Alles läuft in dieser Seite: Nichts wird irgendwohin gesendet.",
  language: "Sprache",
  practice: "Üben",
  practiceLevel: "Stufe",
  practiceAnswer: "Deine Antwort",
  practiceCheck: "Prüfen",
  practiceHint: "Tipp",
  practiceShow: "Rechenweg zeigen",
  practiceSteps: "Schritt für Schritt lösen",
  practiceNext: "Nächste Aufgabe",
  sheetCount: "Aufgaben auf einem Arbeitsblatt",
  sheetMake: "Arbeitsblatt erstellen",
  sheetPrint: "Arbeitsblatt drucken",
  sheet: "Arbeitsblatt",
  guidedNumber: "Zahl",
  guidedPlaces: "Nachkommastellen",
  guidedFrom: "Von Basis",
  guidedFromError:
    "Eine Basis ist eine ganze Zahl von 2 bis 36: Bis dahin wird die Zahl in der Basis 10 gelesen.",
  guidedSwap: "Basen tauschen",
  guidedTo: "Nach",
  guidedNote:
    "Diese Felder können die Befehlszeile unten nicht zeigen, deshalb sind sie leer: Was läuft, ist die Befehlszeile, und eine hier getippte Zahl beginnt eine neue.",
  toCommon: "Übliche: 2, 8, 10 und 16",
  toAll: "Alle: 2 bis 36",
  toBase2: "2, binär",
  toBase8: "8, oktal",
  toBase10: "10, dezimal",
  toBase16: "16, hexadezimal",
  noteTwoNumbers:
    "„{typed}“ sind hier zwei Zahlen. Um {number} in der Basis {base} zu sehen, wähle {base} im Feld Nach.",
  notePlaces:
    "{word} legt die Nachkommastellen fest: Schreib es in die Befehlszeile, vor die Zahl.",
  noteOutputBase: "{word} ist eine Basis, keine Zahl: Wähle sie im Feld Nach.",
  noteInputBase: "{word} ist eine Basis, keine Zahl: Wähle sie im Feld Von Basis.",
  commandLine: "Befehlszeile",
  helpSummary: "Hilfe: der eigene Text des Befehls",
  helpText: "Hilfetext",
  output: "Ausgabe",
  copyOutput: "Ausgabe kopieren",
  download: "Herunterladen",
  exitStatus: "Für Skripte: Exit-Status {status}.",
  groupDigits: "{box} Ziffern langer Zahlen auf dem Bildschirm gruppieren",
  workingSummary: "Rechenweg zeigen",
  workingLine: "Zeigen, wie Antwortzeile {box} berechnet wurde.",
  workingClick: "Du kannst auch auf eine Zeile der Ausgabe klicken.",
  copyWorking: "Rechenweg kopieren",
  previousStep: "Vorheriger Schritt",
  nextStep: "Nächster Schritt",
  showAll: "Alles zeigen",
  bitsSummary: "32 Bits: der Wert, wie ein Programmierer ihn liest",
  bitsLine: "Ergebniszeile",
  bitsPoint: "Bits nach dem Komma, für Festkomma",
  commandHint:
    "Die Befehlszeile nimmt dieselben Argumente wie ein Terminal: {a} wandelt 255 in die Basis 16 um, {b} in jede Basis, und {c} liest FF in der Basis 16. Die Wörter werden wie in einer Shell getrennt: Setz eine Zahl mit Leerzeichen in Anführungszeichen, wie in {d}. Nichts wird erweitert, also brauchen {e}, {f}, {g} und {h} keine Anführungszeichen.",
  examples: "Beispiele:",
  emptyPrompt:
    "Tipp eine Zahl und die Basis, in die sie soll, etwa 255 =16, oder probier unten ein Beispiel aus.",
  statusNothing: "Noch nichts auszuführen.",
  statusNotRun: "Der Befehl ist nicht gelaufen: Sieh dir die Meldung oben an.",
  statusDone: "Fertig.",
  statusDoneMessages: "Fertig, mit einer Meldung zu den oben markierten Zeilen.",
  statusStopped: "Wegen eines Fehlers angehalten: Sieh dir die Meldung oben an.",
  moreLines: {
    one: "… und {shown} weitere Zeile: Ausgabe kopieren und Herunterladen geben alle.",
    other: "… und {shown} weitere Zeilen: Ausgabe kopieren und Herunterladen geben alle.",
  },
  announceEmpty: "Leer: Tipp eine Zahl, etwa 255 =16.",
  announceNoOutput: "Keine Ausgabe.",
  announceMore: {
    one: "{first}, und {shown} weitere Zeile.",
    other: "{first}, und {shown} weitere Zeilen.",
  },
  resultLineRefused: "Eine Ergebniszeile ist eine ganze Zahl ab 1, etwa 2.",
  copied: "Kopiert.",
  copiedWorking: "Rechenweg kopiert.",
  copyBlocked:
    "Dieser Browser lässt die Seite nicht kopieren: Der Text ist markiert, drück also Strg+C (⌘C auf dem Mac), um ihn zu kopieren.",
  stepOf: "Schritt {step} von {total}.",
  stepsFinished: "Schritt {step} von {total}: Der Rechenweg ist fertig.",
  pageVersion: "Version {version}",
  homeScreenHint:
    "Um Tarvex auf diesem Gerät zu behalten und offline zu nutzen, tippe auf Teilen und dann auf Zum Home-Bildschirm.",
};
