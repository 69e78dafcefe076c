// Les phrases de la page en français, clé par clé comme dans en.js : un
// modèle par phrase, ses trous entre accolades et, là où un nombre change
// les mots, une forme pour chaque catégorie d'Intl.PluralRules ("one",
// "many", "other"). On tutoie l'élève, comme les cahiers d'exercices du
// collège ; les termes sont ceux de l'école : dividende, quotient, reste,
// base, partie entière, partie décimale, chiffre, période.

export const FRENCH = {
  question: "Convertis {number} de la base {from} vers la base {to}.",

  empty: "Écris d'abord ta réponse.",
  notADigitTwo: "{digit} n'est pas un chiffre de la base 2 : ses chiffres sont 0 et 1.",
  notADigitUpToTen:
    "{digit} n'est pas un chiffre de la base {base} : ses chiffres vont de 0 à {last}.",
  notADigitLetters:
    "{digit} n'est pas un chiffre de la base {base} : ses chiffres vont de 0 à 9, puis de A à {last}.",
  notPartOfNumber: "« {character} » ne peut pas faire partie d'un nombre en base {base}.",
  space: "Ta réponse contient une espace. Écris le nombre sans espace.",
  twoPoints: "Ta réponse a deux virgules. Un nombre en a une au plus.",
  bracketBeforePoint:
    "Les parenthèses entourent les chiffres qui se répètent, dans la partie décimale, comme dans 0.5(4631).",
  unclosedBracket:
    "Une parenthèse n'est pas fermée. Ferme-la après les chiffres qui se répètent : 0.5(4631).",
  unopenedBracket: "Une parenthèse est fermée sans avoir été ouverte.",
  emptyBracket: "Les parenthèses sont vides. Mets-y les chiffres qui se répètent.",
  noDigits: "Ta réponse n'a aucun chiffre.",
  noBottom: "Il manque le dénominateur de la fraction.",
  zeroBottom: "Le dénominateur d'une fraction ne peut pas être 0.",

  right: "Juste : {expected}.",
  rightRepeat: "Juste : les chiffres {block} se répètent à l'infini.",
  rightCut: {
    one: "Tu as écrit le premier chiffre ; les chiffres {block} se répètent à l'infini : {expected}.",
    many: "Tu as écrit les {count} premiers chiffres ; les chiffres {block} se répètent à l'infini : {expected}.",
    other:
      "Tu as écrit les {count} premiers chiffres ; les chiffres {block} se répètent à l'infini : {expected}.",
  },
  rightCutEnds: {
    one: "Tu as écrit le premier chiffre, là où la commande s'arrête : {expected}.",
    many: "Tu as écrit les {count} premiers chiffres, là où la commande s'arrête : {expected}.",
    other: "Tu as écrit les {count} premiers chiffres, là où la commande s'arrête : {expected}.",
  },
  rightZeros: "Les zéros au début, ou à la fin de la partie décimale, ne changent pas un nombre.",
  rightCase: "Les minuscules et les majuscules sont les mêmes chiffres.",
  rightComma: "Une virgule à la place du point convient aussi.",
  rightFraction: "{written} est le même nombre que {expected}.",

  worth: "{answer} en base {base} vaut {answerTen} en base 10, et non {numberTen}.",
  worthTen: "Ta réponse est {answer}, mais {number} en base {from} vaut {expected}.",
  worthSign: "Vérifie le signe : la réponse est {expected}.",

  "remainders-top-down":
    "Tu as écrit les restes de haut en bas. Dans le tableau des divisions, lis-les de bas en haut : le dernier reste est le premier chiffre.",
  "fraction-bottom-up":
    "Tu as écrit les chiffres de la partie décimale de bas en haut. Dans le tableau des multiplications, lis-les de haut en bas : la première ligne donne le premier chiffre après la virgule.",
  "read-in-base-10":
    "Tu as recopié les chiffres de {number} tels quels. Ce sont des chiffres de la base {from} : en base {to}, le même nombre s'écrit autrement.",
  "read-in-base-10-as-ten":
    "Tu as lu {number} comme un nombre en base 10. Dans le tableau de lecture, ses chiffres ont les valeurs de position de la base {from}.",
  "place-values-from-one":
    "Tes valeurs de position commencent à {from} au lieu de 1 : ta réponse est donc {from} fois trop grande. Dans le tableau de lecture, le dernier chiffre de la partie entière vaut 1.",
  "powers-left-to-right":
    "Tu as mis les puissances à partir de la gauche. Dans le tableau de lecture, le chiffre de droite a la valeur de position 1, et les puissances grandissent vers la gauche.",
  "last-digit-dropped":
    "Tu as oublié le premier reste. Dans le tableau des divisions, le premier reste est le dernier chiffre de la réponse.",
  "fraction-as-whole":
    "Tu as converti la partie décimale comme un nombre entier. Dans le tableau des multiplications, multiplie la partie décimale par {to}, encore et encore.",
  "letter-value-reading":
    "Un chiffre en lettre est décalé d'un. Dans le tableau de lecture, A vaut 10, B vaut 11, et ainsi de suite jusqu'à Z, qui vaut 35.",
  "letter-value-writing":
    "Un chiffre en lettre est décalé d'un. Dans le tableau des divisions, un reste de 10 s'écrit A, 11 s'écrit B, et ainsi de suite.",
  rounded: {
    one: "Tu as arrondi le dernier chiffre au-dessus. La commande coupe la réponse après {count} chiffre après la virgule et n'arrondit pas : la ligne suivante ne compte pas.",
    many: "Tu as arrondi le dernier chiffre au-dessus. La commande coupe la réponse après {count} chiffres après la virgule et n'arrondit pas : la ligne suivante ne compte pas.",
    other:
      "Tu as arrondi le dernier chiffre au-dessus. La commande coupe la réponse après {count} chiffres après la virgule et n'arrondit pas : la ligne suivante ne compte pas.",
  },
  "repeat-block":
    "Tes chiffres sont justes, mais pas la période. Dans le tableau des multiplications, la période commence à la ligne dont la partie décimale est déjà apparue : ici, {expected}.",
  "repeat-block-ends":
    "Tes chiffres sont justes, mais ils ne se répètent pas : dans le tableau des multiplications, la partie qui reste devient 0, donc les chiffres s'arrêtent : {expected}.",

  rowRight: "Juste.",
  divideFirst: "La première ligne divise le nombre, {value}.",
  dividePrevious: "Cette ligne divise {previous}, le quotient de la ligne d'avant.",
  divideWrong:
    "{divide} ÷ {base} = {answer}, reste {remainder}, car {answer} × {base} + {remainder} = {divide}.",
  remainderTooBig:
    "Un reste est plus petit que {base} : {divide} ÷ {base} = {answer}, reste {remainder}.",
  multiplyFirst: "La première ligne multiplie la partie décimale, {value}.",
  multiplyPrevious: "Cette ligne multiplie {previous}, ce avec quoi la ligne d'avant continue.",
  multiplyWrong:
    "{multiply} × {base} = {product} : le chiffre est {digit}, et tu continues avec {goOn}.",
  rowUnreadable: "Cette ligne n'est pas remplie avec des nombres.",
  notFinished: "Continue : le dernier quotient n'est pas encore 0.",

  level1: "1 : nombres entiers en base 2",
  level2: "2 : nombres entiers en base 8 et 16",
  level3: "3 : des bases 2, 8 et 16 vers la base 10",
  level4: "4 : nombres entiers entre les bases 2, 8 et 16",
  level5: "5 : nombres décimaux dont les chiffres s'arrêtent",
  level6: "6 : nombres décimaux périodiques",
  level7: "7 : nombres décimaux vers la base 10",
  level8: "8 : fractions et nombres fractionnaires",
  notQuite: "Pas tout à fait.",
  tryAgain: "Réessaie, ou demande un indice.",
  divisionRows:
    "Divise la partie entière par {base}, encore et encore, une ligne à la fois. Écris les nombres en base 10.",
  multiplicationRows:
    "Multiplie la partie décimale par {base}, encore et encore, une ligne à la fois. Écris les parties en nombres décimaux ou en fractions.",
  headDivide: "Division",
  headAnswer: "Quotient",
  headRemainder: "Reste",
  headMultiply: "Multiplication",
  headDigit: "Chiffre",
  headGoOn: "On continue avec",
  rowsRight: "Pour l'instant, toutes les lignes sont justes.",
  rowsDone:
    "Toutes les lignes sont justes. Lis maintenant les chiffres et écris la réponse dans la case du haut.",
  rowsWrongDivision: "La ligne {row} de la division n'est pas juste : {text}",
  rowsWrongMultiplication: "La ligne {row} de la multiplication n'est pas juste : {text}",
  cellLabel: "{head}, ligne {row}",
  noRows:
    "Celui-ci se fait avec les valeurs de position du tableau de lecture, pas par lignes : demande un indice pour le voir.",
  hintsDone: "C'est toute la démarche.",
  sheetTitle: "Fiche d'exercices : niveau {level}",
  sheetSeed: "Graine {seed}. Ouvre le même lien pour avoir les mêmes exercices.",
  sheetKey: "Corrigé : les réponses et la démarche",
  sheetAnswer: "Réponse : {answer}",

  noResultLine: "La sortie n'a pas de ligne de résultat {line}.",
  bitsNotWhole:
    "La ligne {line} n'est pas un nombre entier. Seul un nombre entier est un motif de 32 bits : choisis une autre ligne.",
  bitsOf: "Ligne {line} : {value} en base 10 est ce motif de 32 bits.",
  bitsCaption:
    "Les 32 bits, le bit 31 à gauche : le signe, l'exposant et la mantisse d'un flottant sont marqués",
  bitsGroup: "bits {high} à {low} : {bits}",
  bitsSigned8: "En entier signé sur 8 bits : {value}",
  bitsSigned16: "En entier signé sur 16 bits : {value}",
  bitsSigned32: "En entier signé sur 32 bits : {value}",
  bitsFloat: "En flottant sur 32 bits (IEEE 754 simple précision) : {value}",
  bitsFloatFields:
    "Son bit de signe est {sign}, ses bits d'exposant valent {exponent} ({power} une fois 127 retiré), et ses bits de mantisse sont {fraction} en hexadécimal.",
  bitsFloatSubnormal:
    "Son bit de signe est {sign}, ses bits d'exposant valent 0 : c'est donc un nombre dénormalisé, et ses bits de mantisse sont {fraction} en hexadécimal.",
  bitsFloatSpecial:
    "Ses bits d'exposant valent tous 1 : avec les bits de mantisse {fraction} en hexadécimal, il représente {value}.",
  bitsBig: "Ses octets, le poids fort d'abord (gros-boutiste) : {bytes}",
  bitsLittle: "Ses octets, le poids faible d'abord (petit-boutiste) : {bytes}",
  bitsCharacter: "En caractère ASCII : {character}",
  bitsSpace: "En caractère ASCII : une espace",
  bitsControl: "En caractère de contrôle ASCII : {character}",
  bitsNoCharacter: "Il dépasse 127 : ce n'est donc aucun caractère ASCII.",
  bitsFixed: "En virgule fixe, Q{whole}.{fraction} : {unsigned}, ou signé : {signed}",

  lineIs: "Ligne {line} : convertis {number} de la base {from} vers la base {to}.",
  lineIsUntyped: "Ligne {line} : convertis le nombre de la base {from} vers la base {to}.",
  minusDropped: "Le signe moins du début est retiré : la commande convertit le nombre sans lui.",
  ownMinus:
    "Tu as tapé {typed}. Un signe moins à l'intérieur d'un nombre n'est pas un moins ici : la commande prend {power} − {digits}, soit {value}.",
  ownMinusBase:
    "Tu as tapé {typed}. Un signe moins à l'intérieur d'un nombre n'est pas un moins ici : la commande prend {power} − {digits} (en base {base}), soit {value}.",
  ownMinusPoint:
    "Tu as tapé {typed} dans la partie décimale. Un signe moins à l'intérieur d'un nombre n'est pas un moins ici : la commande prend {power} − {digits}, soit {value}.",
  ownMinusPointBase:
    "Tu as tapé {typed} dans la partie décimale. Un signe moins à l'intérieur d'un nombre n'est pas un moins ici : la commande prend {power} − {digits} (en base {base}), soit {value}.",
  headPlace: "Valeur de position",
  headWorth: "Vaut",
  headStep: "Étape",
  add: "Somme",
  readOneWhole: "La partie entière est {written} en base {base}, soit {value} en base 10.",
  readOneUnits: "Le nombre ajouté est {written} en base {base}, soit {value} en base 10.",
  readOneTop: "Le numérateur est {written} en base {base}, soit {value} en base 10.",
  readOneBottom: "Le dénominateur est {written} en base {base}, soit {value} en base 10.",
  readCaptionWhole:
    "Lis la partie entière, {written}, de la base {base} vers la base 10 : chaque chiffre fois sa valeur de position.",
  readCaptionUnits:
    "Lis le nombre ajouté, {written}, de la base {base} vers la base 10 : chaque chiffre fois sa valeur de position.",
  readCaptionTop:
    "Lis le numérateur, {written}, de la base {base} vers la base 10 : chaque chiffre fois sa valeur de position.",
  readCaptionBottom:
    "Lis le dénominateur, {written}, de la base {base} vers la base 10 : chaque chiffre fois sa valeur de position.",
  readWholeOrder: "Donc {written} en base {base} vaut {value} en base 10.",
  pointTooLong: {
    one: "Le caractère de la partie décimale donne le dénominateur {power} = {over} : cette partie vaut donc {value}/{over}.",
    many: "Les {count} caractères de la partie décimale donnent le dénominateur {power} = {over} : cette partie vaut donc {value}/{over}.",
    other:
      "Les {count} caractères de la partie décimale donnent le dénominateur {power} = {over} : cette partie vaut donc {value}/{over}.",
  },
  readPointCaption:
    "Lis les chiffres de la partie décimale, {written}, de la base {base} vers la base 10 : chaque chiffre divisé par sa valeur de position.",
  readPointOrder: "Donc {written} en base {base} vaut {fraction} en base 10.",
  readPointOrderDecimals: "Donc {written} en base {base} vaut {fraction} = {decimals} en base 10.",
  partZeroWhole: "La partie entière vaut 0 : elle vaut donc 0 dans toutes les bases.",
  partZeroTop: "Le numérateur vaut 0 : il vaut donc 0 dans toutes les bases.",
  partZeroBottom: "Le dénominateur vaut 0 : il vaut donc 0 dans toutes les bases.",
  oneDigitWhole:
    "La partie entière, {value}, est plus petite que {base} : en base {base}, elle s'écrit donc avec un seul chiffre, {digits}.",
  oneDigitTop:
    "Le numérateur, {value}, est plus petit que {base} : en base {base}, il s'écrit donc avec un seul chiffre, {digits}.",
  oneDigitBottom:
    "Le dénominateur, {value}, est plus petit que {base} : en base {base}, il s'écrit donc avec un seul chiffre, {digits}.",
  oneDigitLetterWhole:
    "La partie entière, {value}, est plus petite que {base} : en base {base}, elle s'écrit donc avec un seul chiffre, {digits}, le chiffre qui vaut {value}.",
  oneDigitLetterTop:
    "Le numérateur, {value}, est plus petit que {base} : en base {base}, il s'écrit donc avec un seul chiffre, {digits}, le chiffre qui vaut {value}.",
  oneDigitLetterBottom:
    "Le dénominateur, {value}, est plus petit que {base} : en base {base}, il s'écrit donc avec un seul chiffre, {digits}, le chiffre qui vaut {value}.",
  divideCaptionWhole:
    "Convertis la partie entière, {value}, en base {base} : divise par {base}, encore et encore.",
  divideCaptionTop:
    "Convertis le numérateur, {value}, en base {base} : divise par {base}, encore et encore.",
  divideCaptionBottom:
    "Convertis le dénominateur, {value}, en base {base} : divise par {base}, encore et encore.",
  divideCell: "{dividend} ÷ {base}",
  divideOrder: "↑ Lis les restes de bas en haut : {value} s'écrit {digits} en base {base}.",
  lettersAfterNine:
    "En base {base}, les chiffres après 9 sont des lettres : A vaut 10, B vaut 11, et ainsi de suite.",
  sumTotal: "{whole} + {units} = {sum}.",
  sumWraps:
    "{whole} + {units} = {plain}. C'est trop grand : la commande garde les nombres entiers en dessous de {power} = {two32}, elle retire donc {two32} et continue avec {sum}.",
  sumTyped: "Le nombre est une somme ({typed}) : {total}",
  sumUntyped: "Le nombre est une somme : {total}",
  overOne: "{numerator}/1 = {units}, donc la partie entière est {units}.",
  overOneTotal: "{numerator}/1 = {units}, donc la partie entière est {total}",
  splitExact:
    "{fraction} vaut exactement 1 : {numerator} ÷ {denominator} = {units}, donc {fraction} = {units}.",
  splitWhole:
    "{fraction} est plus grand que 1 : {numerator} ÷ {denominator} = {units}, donc {fraction} = {units}.",
  splitRest:
    "{fraction} est plus grand que 1 : {numerator} ÷ {denominator} = {units}, reste {rest}, donc {fraction} = {units} {rest}/{denominator}.",
  wholePart: "La partie entière est {units}.",
  wholePartLeft: "La partie entière est {units}, et il reste {left} dans la partie décimale.",
  wholePartSum: "La partie entière est {whole} + {units} = {sum}.",
  wholePartSumLeft:
    "La partie entière est {whole} + {units} = {sum}, et il reste {left} dans la partie décimale.",
  wholePartWraps:
    "La partie entière est {whole} + {units} = {plain}. C'est trop grand : la commande garde les nombres entiers en dessous de {power} = {two32}, elle retire donc {two32} et continue avec {sum}.",
  wholePartWrapsLeft:
    "La partie entière est {whole} + {units} = {plain}. C'est trop grand : la commande garde les nombres entiers en dessous de {power} = {two32}, elle retire donc {two32} et continue avec {sum}, et il reste {left} dans la partie décimale.",
  halving: {
    one: "La commande a une règle pour les grandes fractions. Tant que le numérateur vaut {limit} ou plus (4294967295 ÷ {base}, arrondi en dessous), elle divise le numérateur et le dénominateur par 2 et laisse tomber les demis. Ici, elle l'a fait {count} fois : {before} est devenu {after}.",
    many: "La commande a une règle pour les grandes fractions. Tant que le numérateur vaut {limit} ou plus (4294967295 ÷ {base}, arrondi en dessous), elle divise le numérateur et le dénominateur par 2 et laisse tomber les demis. Ici, elle l'a fait {count} fois : {before} est devenu {after}.",
    other:
      "La commande a une règle pour les grandes fractions. Tant que le numérateur vaut {limit} ou plus (4294967295 ÷ {base}, arrondi en dessous), elle divise le numérateur et le dénominateur par 2 et laisse tomber les demis. Ici, elle l'a fait {count} fois : {before} est devenu {after}.",
  },
  halvedEqual:
    "Maintenant le numérateur et le dénominateur sont égaux : elle retire donc 1 au numérateur, {fraction}.",
  halvedDigits:
    "Les chiffres viennent de {fraction} : ils peuvent donc être un peu différents des chiffres exacts.",
  multiplyCell: "{part} × {base} = {product}",
  goOnStop: "0, fin",
  repeatStarts: "La période commence avec le chiffre {digit} de l'étape {step}.",
  backTo:
    "On retrouve {part}, comme à l'étape {step} : à partir d'ici, les mêmes chiffres reviennent.",
  cutRow: {
    one: "La réponse s'arrête à {count} chiffre après la virgule : ce chiffre n'est donc pas écrit. La réponse n'est pas arrondie.",
    many: "La réponse s'arrête à {count} chiffres après la virgule : ce chiffre n'est donc pas écrit. La réponse n'est pas arrondie.",
    other:
      "La réponse s'arrête à {count} chiffres après la virgule : ce chiffre n'est donc pas écrit. La réponse n'est pas arrondie.",
  },
  productsCaption:
    "La partie décimale : convertis {part} en base {base}. Multiplie par {base}, encore et encore. La partie entière de chaque résultat est le chiffre suivant.",
  productsCaptionFraction:
    "La partie décimale : {fraction} = {part}. Convertis-la en base {base}. Multiplie par {base}, encore et encore. La partie entière de chaque résultat est le chiffre suivant.",
  productsOrder: "↓ Lis les chiffres de haut en bas : {digits}.",
  productsOrderEnds:
    "↓ Lis les chiffres de haut en bas : {digits}. La partie qui reste vaut 0 : les chiffres s'arrêtent donc ici.",
  answerIs: "{number} en base {from} = {value} en base {to}.",
  answerIsUntyped: "Le nombre en base {from} = {value} en base {to}.",
  asFraction: "En fraction, c'est {fraction} en base {base}.",
  repeatForever:
    "Les chiffres entre parenthèses, {block}, sont la période : ils se répètent à l'infini.",
  wouldEnd: {
    one: "Les chiffres s'arrêteraient après {ends} chiffres, mais un seul est affiché.",
    many: "Les chiffres s'arrêteraient après {ends} chiffres, mais seuls {count} sont affichés.",
    other: "Les chiffres s'arrêteraient après {ends} chiffres, mais seuls {count} sont affichés.",
  },
  repeatBlock: {
    one: "La période a {count} chiffre et commence au chiffre {start}.",
    many: "La période a {count} chiffres et commence au chiffre {start}.",
    other: "La période a {count} chiffres et commence au chiffre {start}.",
  },
  blockLonger: {
    one: "Cette période est plus longue que le seul chiffre affiché.",
    many: "Cette période est plus longue que les {count} chiffres affichés.",
    other: "Cette période est plus longue que les {count} chiffres affichés.",
  },
  shownStopShort: {
    one: "Le seul chiffre affiché s'arrête avant la fin de la période.",
    many: "Les {count} chiffres affichés s'arrêtent avant la fin de la période.",
    other: "Les {count} chiffres affichés s'arrêtent avant la fin de la période.",
  },
  seeMore: {
    one: "Pour le voir, commence la ligne de commande par *{count}.",
    many: "Pour les voir tous les {count}, commence la ligne de commande par *{count}.",
    other: "Pour les voir tous les {count}, commence la ligne de commande par *{count}.",
  },
  seeMost: "Pour en voir {most}, le plus possible, commence la ligne de commande par *{most}.",
  checkWrap:
    "Vérification : {value} en base {base} vaut {back} en base 10. C'est {converted}, le nombre avec lequel la commande a continué après le tour complet.",
  checkWrapTen:
    "Vérification : la réponse est {back}. C'est {converted}, le nombre avec lequel la commande a continué après le tour complet.",
  checkTook:
    "Vérification : {value} en base {base} vaut {back} en base 10, le nombre que la commande a pris, comme plus haut.",
  checkTookTen:
    "Vérification : la réponse est {back}, le nombre que la commande a pris, comme plus haut.",
  checkSame:
    "Vérification : {value} en base {base} vaut {back} en base 10, comme le nombre de départ.",
  checkSameTen: "Vérification : la réponse est {back}, comme le nombre de départ.",
  checkValueOfTen: "Vérification : la réponse est {back}, la valeur de {number} en base {from}.",
  checkValueOfUntypedTen:
    "Vérification : la réponse est {back}, la valeur du nombre de départ en base {from}.",
  checkSoIs:
    "Vérification : {value} en base {base} vaut {back} en base 10, et {number} en base {from} aussi.",
  checkSoIsUntyped:
    "Vérification : {value} en base {base} vaut {back} en base 10, et le nombre de départ en base {from} aussi.",
  checkWent:
    "Vérification : {value} en base {base} vaut {back} en base 10 ; la commande a continué avec {converted}.",
  checkWentTen: "Vérification : la réponse est {back} ; la commande a continué avec {converted}.",
  checkInput:
    "Vérification : {value} en base {base} vaut {back} en base 10 ; le nombre de départ était {converted}.",
  checkInputTen: "Vérification : la réponse est {back} ; le nombre de départ était {converted}.",
  firstDiffer: "Ils diffèrent pour la première fois à la décimale numéro {place}.",
  halvedLessInput: {
    one: "Les chiffres viennent de la fraction divisée par 2 et s'arrêtent à {count} chiffre : ils sont donc un peu plus petits que le nombre de départ.",
    many: "Les chiffres viennent de la fraction divisée par 2 et s'arrêtent à {count} chiffres : ils sont donc un peu plus petits que le nombre de départ.",
    other:
      "Les chiffres viennent de la fraction divisée par 2 et s'arrêtent à {count} chiffres : ils sont donc un peu plus petits que le nombre de départ.",
  },
  halvedMoreInput: {
    one: "Les chiffres viennent de la fraction divisée par 2 et s'arrêtent à {count} chiffre : ils sont donc un peu plus grands que le nombre de départ.",
    many: "Les chiffres viennent de la fraction divisée par 2 et s'arrêtent à {count} chiffres : ils sont donc un peu plus grands que le nombre de départ.",
    other:
      "Les chiffres viennent de la fraction divisée par 2 et s'arrêtent à {count} chiffres : ils sont donc un peu plus grands que le nombre de départ.",
  },
  halvedLessWent: {
    one: "Les chiffres viennent de la fraction divisée par 2 et s'arrêtent à {count} chiffre : ils sont donc un peu plus petits que le nombre avec lequel la commande a continué.",
    many: "Les chiffres viennent de la fraction divisée par 2 et s'arrêtent à {count} chiffres : ils sont donc un peu plus petits que le nombre avec lequel la commande a continué.",
    other:
      "Les chiffres viennent de la fraction divisée par 2 et s'arrêtent à {count} chiffres : ils sont donc un peu plus petits que le nombre avec lequel la commande a continué.",
  },
  halvedMoreWent: {
    one: "Les chiffres viennent de la fraction divisée par 2 et s'arrêtent à {count} chiffre : ils sont donc un peu plus grands que le nombre avec lequel la commande a continué.",
    many: "Les chiffres viennent de la fraction divisée par 2 et s'arrêtent à {count} chiffres : ils sont donc un peu plus grands que le nombre avec lequel la commande a continué.",
    other:
      "Les chiffres viennent de la fraction divisée par 2 et s'arrêtent à {count} chiffres : ils sont donc un peu plus grands que le nombre avec lequel la commande a continué.",
  },
  cutLess: {
    one: "Le seul chiffre affiché donne un peu moins, parce que la suite a été coupée.",
    many: "Les {count} chiffres affichés donnent un peu moins, parce que la suite a été coupée.",
    other: "Les {count} chiffres affichés donnent un peu moins, parce que la suite a été coupée.",
  },

  hintDigitArabicIndic:
    "« {word} » contient le chiffre arabe oriental {digit} : la commande lit les chiffres de 0 à 9, écris donc {ascii}.",
  hintDigitPersian:
    "« {word} » contient le chiffre persan {digit} : la commande lit les chiffres de 0 à 9, écris donc {ascii}.",
  hintDigitDevanagari:
    "« {word} » contient le chiffre devanagari {digit} : la commande lit les chiffres de 0 à 9, écris donc {ascii}.",
  hintDigitBengali:
    "« {word} » contient le chiffre bengali {digit} : la commande lit les chiffres de 0 à 9, écris donc {ascii}.",
  hintDigitFullWidth:
    "« {word} » contient le chiffre pleine chasse {digit} : la commande lit les chiffres de 0 à 9, écris donc {ascii}.",
  hintVulgar: "Ici, « {word} » s'écrit {typed}.",
  hintHashSpace: "Écris la base de départ sans espace après « # », comme #16.",
  hintBaseFraction: "La commande lit « {word} » comme ={base} : une base est un nombre entier.",
  hintBaseWord: "Écris ={base} pour la base {base} : enlève le mot « base ».",
  hintOutputFirst: "La base d'arrivée vient après le nombre : écris {line}.",
  hintSlashes: "« {word} » a plus d'une « / » : une fraction n'en a qu'une.",
  hintPrompt: "La page enlève le « {prompt} » du début : la ligne de commande commence après.",
  hintQuote:
    "Un guillemet {quote} n'est pas fermé, donc le reste de la ligne forme un seul mot : ferme-le avec un autre {quote}.",
  hintNotInBase:
    "« {word} » n'est pas un nombre en base {base}. Les lettres ne sont des chiffres que dans les bases plus grandes, comme F, qui vaut 15 en base 16.",
  hintLargerBase:
    "« {word} » n'est pas un nombre en base {base} : écris #{needed} devant, ou mets {needed} dans De la base.",
  hintPrefix:
    "« {word} » : ici, la base vient avant le nombre. Écris #{base} {digits}, ou {digits} avec De la base {base}.",
  hintBaseName:
    "Ici, « {word} » s'écrit ={base} : une base d'arrivée commence par « = » et donne la base par son nombre.",
  hintLinkWord: "Enlève « {word} » : la base d'arrivée suffit à dire vers où, comme dans 255 =16.",
  hintEqualsSpace: "Écris la base d'arrivée sans espace après « = », comme =16.",
  hintSpaceBefore: "Mets une espace avant « = » dans « {word} » : {fixed}.",
  hintMixed:
    "Ici, « {whole} {fraction} » fait deux nombres, {whole} et {fraction}. Pour le nombre fractionnaire, mets-le entre guillemets : '{whole} {fraction}'.",
  hintOneBase: "Une base par « = » : écris {bases}.",
  hintThousands:
    "Ici, la virgule sépare les décimales : « {word} » vaut donc {point}. Si tu voulais {plain}, écris-le sans virgule.",
  hintThousandsNoNumber:
    "Ici, la virgule sépare les décimales : « {word} » donne donc {point}, qui n'est pas un nombre. Si tu voulais {plain}, écris-le sans virgule.",
  hintSpaced: {
    one: "Ici, « {typed} » fait {count} nombre. Si tu voulais {joined}, écris-le sans espace.",
    many: "Ici, « {typed} » fait {count} nombres. Si tu voulais {joined}, écris-le sans espace.",
    other: "Ici, « {typed} » fait {count} nombres. Si tu voulais {joined}, écris-le sans espace.",
  },
  hintHashName: "Écris #{base}, et non {word} : la base de départ est un nombre de 2 à 36.",
  hintBaseRange: "Les bases vont de 2 à 36.",
  hintZeroBottom: "« {word} » : un dénominateur ne peut pas être 0.",
  hintTooBig: "« {word} » est trop grand : le plus grand nombre est 4294967295.",
  hintTwoPoints: "« {word} » a plus d'une virgule : un nombre n'en a qu'une.",
  hintPlacesFirst: "*chiffres vient en premier, avant les nombres, comme dans {word} 3.14159 =2.",
  hintPlacesRange: "*chiffres prend de 1 à 31 chiffres après la virgule, comme *5.",
  hintExponent:
    "« {word} » a un exposant, que la commande ne lit pas : écris le nombre en entier, comme {number}.",
  hintNumberFirst: "Écris un nombre avant la base d'arrivée, comme dans 255 =16.",
  hintNumberAfter: "Écris un nombre après #{base}, comme dans #16 FF =10.",
  hintAddOutput: "Ajoute une base d'arrivée, comme =16, pour voir le nombre dans cette base.",
  hintSameBase:
    "Le nombre est déjà en base {base} : choisis une autre base d'arrivée, comme ={other}.",
  hintMinus: "Le signe moins est retiré : la commande convertit le nombre sans lui.",

  pageTitle: "Tarvex : les nombres entre toutes les bases de 2 à 36",
  lead: "Nombres entiers, décimaux et fractions entre toutes les bases de 2 à 36, de façon exacte. Tout se passe dans cette page : rien n'est envoyé nulle part.",
  language: "Langue",
  practice: "S'entraîner",
  practiceLevel: "Niveau",
  practiceAnswer: "Ta réponse",
  practiceCheck: "Vérifier",
  practiceHint: "Indice",
  practiceShow: "Voir la démarche",
  practiceSteps: "Le faire étape par étape",
  practiceNext: "Exercice suivant",
  sheetCount: "Exercices sur une fiche",
  sheetMake: "Créer une fiche d'exercices",
  sheetPrint: "Imprimer la fiche",
  sheet: "Fiche d'exercices",
  guidedNumber: "Nombre",
  guidedPlaces: "Chiffres après la virgule",
  guidedFrom: "De la base",
  guidedFromError:
    "Une base est un nombre entier de 2 à 36 : en attendant, le nombre est lu en base 10.",
  guidedSwap: "Échanger les bases",
  guidedTo: "Vers",
  guidedNote:
    "Ces cases ne peuvent pas montrer la ligne de commande ci-dessous, elles sont donc vides : c'est la ligne de commande qui s'exécute, et un nombre tapé ici en commence une nouvelle.",
  toCommon: "Courantes : 2, 8, 10 et 16",
  toAll: "Toutes : de 2 à 36",
  toBase2: "2, binaire",
  toBase8: "8, octal",
  toBase10: "10, décimal",
  toBase16: "16, hexadécimal",
  noteTwoNumbers:
    "Ici, « {typed} » fait deux nombres. Pour voir {number} en base {base}, choisis {base} dans la case Vers.",
  notePlaces:
    "{word} fixe le nombre de chiffres : écris-le dans la ligne de commande, avant le nombre.",
  noteOutputBase: "{word} est une base, pas un nombre : choisis-la dans la case Vers.",
  noteInputBase: "{word} est une base, pas un nombre : choisis-la dans la case De la base.",
  commandLine: "Ligne de commande",
  helpSummary: "Aide : le texte de la commande elle-même",
  helpText: "Texte d'aide",
  output: "Sortie",
  copyOutput: "Copier la sortie",
  download: "Télécharger",
  exitStatus: "Pour les scripts : code de sortie {status}.",
  groupDigits: "{box} Grouper à l'écran les chiffres des grands nombres",
  workingSummary: "Voir la démarche",
  workingLine: "Voir comment la ligne de réponse {box} a été calculée.",
  workingClick: "Tu peux aussi cliquer sur une ligne de la sortie.",
  copyWorking: "Copier la démarche",
  previousStep: "Étape précédente",
  nextStep: "Étape suivante",
  showAll: "Tout voir",
  bitsSummary: "32 bits : la valeur telle qu'un programmeur la lit",
  bitsLine: "Ligne de résultat",
  bitsPoint: "Bits après la virgule, pour la virgule fixe",
  commandHint:
    "La ligne de commande prend les mêmes arguments que dans un terminal : {a} convertit 255 en base 16, {b} dans toutes les bases, et {c} lit FF en base 16. Les mots se séparent comme dans un shell : mets entre guillemets un nombre qui a une espace, comme dans {d}. Rien n'est développé, donc {e}, {f}, {g} et {h} n'ont pas besoin de guillemets.",
  examples: "Exemples :",
  emptyPrompt:
    "Tape un nombre et la base vers laquelle le convertir, comme 255 =16, ou essaie un exemple ci-dessous.",
  statusNothing: "Rien à exécuter pour l'instant.",
  statusNotRun: "La commande ne s'est pas exécutée : vois le message ci-dessus.",
  statusDone: "Terminé.",
  statusDoneMessages: "Terminé, avec un message sur les lignes marquées ci-dessus.",
  statusStopped: "Arrêté par une erreur : vois le message ci-dessus.",
  moreLines: {
    one: "… et {shown} ligne de plus : Copier la sortie et Télécharger les donnent toutes.",
    many: "… et {shown} lignes de plus : Copier la sortie et Télécharger les donnent toutes.",
    other: "… et {shown} lignes de plus : Copier la sortie et Télécharger les donnent toutes.",
  },
  announceEmpty: "Vide : tape un nombre, comme 255 =16.",
  announceNoOutput: "Aucune sortie.",
  announceMore: {
    one: "{first}, et {shown} ligne de plus.",
    many: "{first}, et {shown} lignes de plus.",
    other: "{first}, et {shown} lignes de plus.",
  },
  resultLineRefused: "Une ligne de résultat est un nombre entier à partir de 1, comme 2.",
  copied: "Copié.",
  copiedWorking: "Démarche copiée.",
  copyBlocked:
    "Ce navigateur ne laisse pas la page copier : le texte est sélectionné, appuie donc sur Ctrl+C (⌘C sur un Mac) pour le copier.",
  stepOf: "Étape {step} sur {total}.",
  stepsFinished: "Étape {step} sur {total} : la démarche est terminée.",
  pageVersion: "Version {version}",
  homeScreenHint:
    "Pour garder Tarvex sur cet appareil et l'utiliser hors ligne, touche Partager, puis Sur l'écran d'accueil.",
};
