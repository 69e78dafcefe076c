// Las frases de la página en español, clave por clave como en en.js: una
// plantilla por frase, con sus huecos entre llaves y, donde un número
// cambia las palabras, una forma por cada categoría de Intl.PluralRules
// ("one", "many", "other"). Se tutea al alumno, como en los libros de
// secundaria; los términos son los de la escuela: dividendo, cociente,
// resto, base, parte entera, parte decimal, período.

export const SPANISH = {
  question: "Convierte {number} de base {from} a base {to}.",

  empty: "Escribe primero tu respuesta.",
  notADigitTwo: "{digit} no es un dígito de la base 2: sus dígitos son 0 y 1.",
  notADigitUpToTen: "{digit} no es un dígito de la base {base}: sus dígitos van del 0 al {last}.",
  notADigitLetters:
    "{digit} no es un dígito de la base {base}: sus dígitos van del 0 al 9 y luego de la A a la {last}.",
  notPartOfNumber: "«{character}» no puede formar parte de un número en base {base}.",
  space: "Tu respuesta tiene un espacio. Escribe el número sin espacios.",
  twoPoints: "Tu respuesta tiene dos separadores decimales. Un número tiene uno como mucho.",
  bracketBeforePoint:
    "Los paréntesis rodean los dígitos que se repiten, en la parte decimal, como en 0.5(4631).",
  unclosedBracket:
    "Falta cerrar un paréntesis. Ciérralo después de los dígitos que se repiten: 0.5(4631).",
  unopenedBracket: "Se cierra un paréntesis que nunca se abrió.",
  emptyBracket: "Los paréntesis están vacíos. Pon dentro los dígitos que se repiten.",
  noDigits: "Tu respuesta no tiene dígitos.",
  noBottom: "A la fracción le falta el denominador.",
  zeroBottom: "El denominador de una fracción no puede ser 0.",

  right: "Correcto: {expected}.",
  rightRepeat: "Correcto: los dígitos {block} se repiten sin fin.",
  rightCut: {
    one: "Escribiste el primer dígito; los dígitos {block} se repiten sin fin: {expected}.",
    many: "Escribiste los primeros {count} dígitos; los dígitos {block} se repiten sin fin: {expected}.",
    other:
      "Escribiste los primeros {count} dígitos; los dígitos {block} se repiten sin fin: {expected}.",
  },
  rightCutEnds: {
    one: "Escribiste el primer dígito, donde se detiene el comando: {expected}.",
    many: "Escribiste los primeros {count} dígitos, donde se detiene el comando: {expected}.",
    other: "Escribiste los primeros {count} dígitos, donde se detiene el comando: {expected}.",
  },
  rightZeros: "Los ceros a la izquierda, o al final de la parte decimal, no cambian el número.",
  rightCase: "Las letras minúsculas y las mayúsculas son los mismos dígitos.",
  rightComma: "También vale escribir una coma en lugar del punto.",
  rightFraction: "{written} es el mismo número que {expected}.",

  worth: "{answer} en base {base} es {answerTen} en base 10, no {numberTen}.",
  worthTen: "Tu respuesta es {answer}, pero {number} en base {from} es {expected}.",
  worthSign: "Revisa el signo: la respuesta es {expected}.",

  "remainders-top-down":
    "Escribiste los restos de arriba abajo. En la tabla de divisiones, léelos de abajo arriba: el último resto es el primer dígito.",
  "fraction-bottom-up":
    "Escribiste los dígitos decimales de abajo arriba. En la tabla de multiplicaciones, léelos de arriba abajo: la primera fila da el primer dígito decimal.",
  "read-in-base-10":
    "Copiaste los dígitos de {number} tal cual. Son dígitos de la base {from}: en base {to} el mismo número se escribe de otra forma.",
  "read-in-base-10-as-ten":
    "Leíste {number} como si fuera un número en base 10. En la tabla de lectura, sus dígitos tienen los valores posicionales de la base {from}.",
  "place-values-from-one":
    "Tus valores posicionales empiezan en {from} y no en 1, así que tu respuesta es {from} veces demasiado grande. En la tabla de lectura, el último dígito de la parte entera vale 1.",
  "powers-left-to-right":
    "Pusiste las potencias desde la izquierda. En la tabla de lectura, el dígito de la derecha tiene valor posicional 1, y las potencias crecen hacia la izquierda.",
  "last-digit-dropped":
    "Te dejaste el primer resto. En la tabla de divisiones, el primer resto es el último dígito de la respuesta.",
  "fraction-as-whole":
    "Convertiste la parte decimal como si fuera un número entero. En la tabla de multiplicaciones, multiplica la parte decimal por {to} una y otra vez.",
  "letter-value-reading":
    "Un dígito con letra está mal por uno. En la tabla de lectura, A vale 10, B vale 11, y así hasta Z, que vale 35.",
  "letter-value-writing":
    "Un dígito con letra está mal por uno. En la tabla de divisiones, un resto de 10 se escribe A, 11 es B, y así sucesivamente.",
  rounded: {
    one: "Redondeaste el último dígito hacia arriba. El comando corta la respuesta tras {count} dígito decimal y no redondea: la fila siguiente no cuenta.",
    many: "Redondeaste el último dígito hacia arriba. El comando corta la respuesta tras {count} dígitos decimales y no redondea: la fila siguiente no cuenta.",
    other:
      "Redondeaste el último dígito hacia arriba. El comando corta la respuesta tras {count} dígitos decimales y no redondea: la fila siguiente no cuenta.",
  },
  "repeat-block":
    "Tus dígitos están bien, pero el período no. En la tabla de multiplicaciones, el período empieza en la fila cuya parte decimal ya salió antes: aquí {expected}.",
  "repeat-block-ends":
    "Tus dígitos están bien, pero no se repiten: en la tabla de multiplicaciones, la parte que queda llega a 0, así que los dígitos terminan: {expected}.",

  rowRight: "Correcto.",
  divideFirst: "La primera fila divide el número, {value}.",
  dividePrevious: "Esta fila divide {previous}, el cociente de la fila anterior.",
  divideWrong:
    "{divide} ÷ {base} = {answer}, resto {remainder}, porque {answer} × {base} + {remainder} = {divide}.",
  remainderTooBig: "Un resto es menor que {base}: {divide} ÷ {base} = {answer}, resto {remainder}.",
  multiplyFirst: "La primera fila multiplica la parte decimal, {value}.",
  multiplyPrevious: "Esta fila multiplica {previous}, con lo que sigue la fila anterior.",
  multiplyWrong: "{multiply} × {base} = {product}: el dígito es {digit}, y sigues con {goOn}.",
  rowUnreadable: "Esta fila no está rellena con números.",
  notFinished: "Sigue: el último cociente todavía no es 0.",

  level1: "1: números enteros a base 2",
  level2: "2: números enteros a base 8 y 16",
  level3: "3: de base 2, 8 y 16 a base 10",
  level4: "4: números enteros entre las bases 2, 8 y 16",
  level5: "5: decimales cuyos dígitos terminan",
  level6: "6: decimales periódicos",
  level7: "7: decimales a base 10",
  level8: "8: fracciones y números mixtos",
  notQuite: "Todavía no.",
  tryAgain: "Inténtalo otra vez, o pide una pista.",
  divisionRows:
    "Divide la parte entera entre {base} una y otra vez, fila a fila. Escribe los números en base 10.",
  multiplicationRows:
    "Multiplica la parte decimal por {base} una y otra vez, fila a fila. Escribe las partes como decimales o como fracciones.",
  headDivide: "División",
  headAnswer: "Cociente",
  headRemainder: "Resto",
  headMultiply: "Multiplicación",
  headDigit: "Dígito",
  headGoOn: "Sigue con",
  rowsRight: "Por ahora, todas las filas están bien.",
  rowsDone:
    "Todas las filas están bien. Ahora lee los dígitos y escribe la respuesta en la casilla de arriba.",
  rowsWrongDivision: "La fila {row} de la división no está bien: {text}",
  rowsWrongMultiplication: "La fila {row} de la multiplicación no está bien: {text}",
  cellLabel: "{head}, fila {row}",
  noRows:
    "Este se hace con los valores posicionales de la tabla de lectura, no por filas: pide una pista para verlo.",
  hintsDone: "Ese es todo el desarrollo.",
  sheetTitle: "Hoja de ejercicios: nivel {level}",
  sheetSeed: "Semilla {seed}. Abre el mismo enlace para obtener los mismos ejercicios.",
  sheetKey: "Soluciones: las respuestas y el desarrollo",
  sheetAnswer: "Respuesta: {answer}",

  noResultLine: "La salida no tiene una línea de resultado {line}.",
  bitsNotWhole:
    "La línea {line} no es un número entero. Solo un número entero es un patrón de 32 bits: elige otra línea.",
  bitsOf: "Línea {line}: {value} en base 10 es este patrón de 32 bits.",
  bitsCaption:
    "Los 32 bits, el bit 31 a la izquierda: marcados el signo, el exponente y la mantisa de un float",
  bitsGroup: "bits {high} a {low}: {bits}",
  bitsSigned8: "Como número de 8 bits con signo: {value}",
  bitsSigned16: "Como número de 16 bits con signo: {value}",
  bitsSigned32: "Como número de 32 bits con signo: {value}",
  bitsFloat: "Como float de 32 bits (IEEE 754 simple): {value}",
  bitsFloatFields:
    "Su bit de signo es {sign}, sus bits de exponente son {exponent} ({power} al restar 127) y sus bits de mantisa son {fraction} en hexadecimal.",
  bitsFloatSubnormal:
    "Su bit de signo es {sign}, sus bits de exponente son 0, así que es un número subnormal, y sus bits de mantisa son {fraction} en hexadecimal.",
  bitsFloatSpecial:
    "Sus bits de exponente son todos 1: con los bits de mantisa {fraction} en hexadecimal, representa {value}.",
  bitsBig: "Sus bytes, el más significativo primero (big-endian): {bytes}",
  bitsLittle: "Sus bytes, el menos significativo primero (little-endian): {bytes}",
  bitsCharacter: "Como carácter ASCII: {character}",
  bitsSpace: "Como carácter ASCII: un espacio",
  bitsControl: "Como carácter de control ASCII: {character}",
  bitsNoCharacter: "Pasa de 127, así que no es ningún carácter ASCII.",
  bitsFixed: "Como número en coma fija, Q{whole}.{fraction}: {unsigned}, o con signo: {signed}",

  lineIs: "Línea {line}: convierte {number} de base {from} a base {to}.",
  lineIsUntyped: "Línea {line}: convierte el número de base {from} a base {to}.",
  minusDropped: "El signo menos del principio se quita: el comando convierte el número sin él.",
  ownMinus:
    "Escribiste {typed}. Un signo menos dentro de un número no es un menos aquí: el comando toma {power} − {digits}, que es {value}.",
  ownMinusBase:
    "Escribiste {typed}. Un signo menos dentro de un número no es un menos aquí: el comando toma {power} − {digits} (en base {base}), que es {value}.",
  ownMinusPoint:
    "Escribiste {typed} en la parte decimal. Un signo menos dentro de un número no es un menos aquí: el comando toma {power} − {digits}, que es {value}.",
  ownMinusPointBase:
    "Escribiste {typed} en la parte decimal. Un signo menos dentro de un número no es un menos aquí: el comando toma {power} − {digits} (en base {base}), que es {value}.",
  headPlace: "Valor posicional",
  headWorth: "Vale",
  headStep: "Paso",
  add: "Suma",
  readOneWhole: "La parte entera es {written} en base {base}, que es {value} en base 10.",
  readOneUnits: "El número sumado es {written} en base {base}, que es {value} en base 10.",
  readOneTop: "El numerador es {written} en base {base}, que es {value} en base 10.",
  readOneBottom: "El denominador es {written} en base {base}, que es {value} en base 10.",
  readCaptionWhole:
    "Lee la parte entera, {written}, de base {base} a base 10: cada dígito por su valor posicional.",
  readCaptionUnits:
    "Lee el número sumado, {written}, de base {base} a base 10: cada dígito por su valor posicional.",
  readCaptionTop:
    "Lee el numerador, {written}, de base {base} a base 10: cada dígito por su valor posicional.",
  readCaptionBottom:
    "Lee el denominador, {written}, de base {base} a base 10: cada dígito por su valor posicional.",
  readWholeOrder: "Así que {written} en base {base} es {value} en base 10.",
  pointTooLong: {
    one: "El carácter de la parte decimal hace que el denominador sea {power} = {over}, así que esa parte es {value}/{over}.",
    many: "Los {count} caracteres de la parte decimal hacen que el denominador sea {power} = {over}, así que esa parte es {value}/{over}.",
    other:
      "Los {count} caracteres de la parte decimal hacen que el denominador sea {power} = {over}, así que esa parte es {value}/{over}.",
  },
  readPointCaption:
    "Lee los dígitos decimales, {written}, de base {base} a base 10: cada dígito entre su valor posicional.",
  readPointOrder: "Así que {written} en base {base} es {fraction} en base 10.",
  readPointOrderDecimals: "Así que {written} en base {base} es {fraction} = {decimals} en base 10.",
  partZeroWhole: "La parte entera es 0, así que es 0 en cualquier base.",
  partZeroTop: "El numerador es 0, así que es 0 en cualquier base.",
  partZeroBottom: "El denominador es 0, así que es 0 en cualquier base.",
  oneDigitWhole:
    "La parte entera, {value}, es menor que {base}, así que en base {base} es un solo dígito: {digits}.",
  oneDigitTop:
    "El numerador, {value}, es menor que {base}, así que en base {base} es un solo dígito: {digits}.",
  oneDigitBottom:
    "El denominador, {value}, es menor que {base}, así que en base {base} es un solo dígito: {digits}.",
  oneDigitLetterWhole:
    "La parte entera, {value}, es menor que {base}, así que en base {base} es un solo dígito: {digits}, el dígito que vale {value}.",
  oneDigitLetterTop:
    "El numerador, {value}, es menor que {base}, así que en base {base} es un solo dígito: {digits}, el dígito que vale {value}.",
  oneDigitLetterBottom:
    "El denominador, {value}, es menor que {base}, así que en base {base} es un solo dígito: {digits}, el dígito que vale {value}.",
  divideCaptionWhole:
    "Convierte la parte entera, {value}, a base {base}: divide entre {base} una y otra vez.",
  divideCaptionTop:
    "Convierte el numerador, {value}, a base {base}: divide entre {base} una y otra vez.",
  divideCaptionBottom:
    "Convierte el denominador, {value}, a base {base}: divide entre {base} una y otra vez.",
  divideCell: "{dividend} ÷ {base}",
  divideOrder: "↑ Lee los restos de abajo arriba: {value} es {digits} en base {base}.",
  lettersAfterNine:
    "En base {base}, los dígitos después del 9 son letras: A vale 10, B vale 11, y así sucesivamente.",
  sumTotal: "{whole} + {units} = {sum}.",
  sumWraps:
    "{whole} + {units} = {plain}. Es demasiado grande: el comando guarda los números enteros por debajo de {power} = {two32}, así que resta {two32} y sigue con {sum}.",
  sumTyped: "El número es una suma ({typed}): {total}",
  sumUntyped: "El número es una suma: {total}",
  overOne: "{numerator}/1 = {units}, así que la parte entera es {units}.",
  overOneTotal: "{numerator}/1 = {units}, así que la parte entera es {total}",
  splitExact:
    "{fraction} es exactamente 1: {numerator} ÷ {denominator} = {units}, así que {fraction} = {units}.",
  splitWhole:
    "{fraction} es mayor que 1: {numerator} ÷ {denominator} = {units}, así que {fraction} = {units}.",
  splitRest:
    "{fraction} es mayor que 1: {numerator} ÷ {denominator} = {units}, resto {rest}, así que {fraction} = {units} {rest}/{denominator}.",
  wholePart: "La parte entera es {units}.",
  wholePartLeft: "La parte entera es {units}, y en la parte decimal queda {left}.",
  wholePartSum: "La parte entera es {whole} + {units} = {sum}.",
  wholePartSumLeft:
    "La parte entera es {whole} + {units} = {sum}, y en la parte decimal queda {left}.",
  wholePartWraps:
    "La parte entera es {whole} + {units} = {plain}. Es demasiado grande: el comando guarda los números enteros por debajo de {power} = {two32}, así que resta {two32} y sigue con {sum}.",
  wholePartWrapsLeft:
    "La parte entera es {whole} + {units} = {plain}. Es demasiado grande: el comando guarda los números enteros por debajo de {power} = {two32}, así que resta {two32} y sigue con {sum}, y en la parte decimal queda {left}.",
  halving: {
    one: "El comando tiene una regla para las fracciones grandes. Mientras el numerador sea {limit} o más (4294967295 ÷ {base}, redondeado hacia abajo), divide a la mitad el numerador y el denominador y descarta los medios. Aquí lo hizo {count} vez: {before} pasó a ser {after}.",
    many: "El comando tiene una regla para las fracciones grandes. Mientras el numerador sea {limit} o más (4294967295 ÷ {base}, redondeado hacia abajo), divide a la mitad el numerador y el denominador y descarta los medios. Aquí lo hizo {count} veces: {before} pasó a ser {after}.",
    other:
      "El comando tiene una regla para las fracciones grandes. Mientras el numerador sea {limit} o más (4294967295 ÷ {base}, redondeado hacia abajo), divide a la mitad el numerador y el denominador y descarta los medios. Aquí lo hizo {count} veces: {before} pasó a ser {after}.",
  },
  halvedEqual:
    "Ahora el numerador y el denominador son iguales, así que resta 1 al numerador: {fraction}.",
  halvedDigits: "Los dígitos salen de {fraction}, así que pueden diferir un poco de los exactos.",
  multiplyCell: "{part} × {base} = {product}",
  goOnStop: "0, fin",
  repeatStarts: "El período empieza con el dígito {digit} del paso {step}.",
  backTo:
    "Volvemos a {part}, como en el paso {step}: desde aquí vuelven a salir los mismos dígitos.",
  cutRow: {
    one: "La respuesta se detiene en {count} dígito decimal, así que este dígito no se escribe. La respuesta no se redondea.",
    many: "La respuesta se detiene en {count} dígitos decimales, así que este dígito no se escribe. La respuesta no se redondea.",
    other:
      "La respuesta se detiene en {count} dígitos decimales, así que este dígito no se escribe. La respuesta no se redondea.",
  },
  productsCaption:
    "La parte decimal: convierte {part} a base {base}. Multiplica por {base} una y otra vez. La parte entera de cada resultado es el siguiente dígito.",
  productsCaptionFraction:
    "La parte decimal: {fraction} = {part}. Conviértela a base {base}. Multiplica por {base} una y otra vez. La parte entera de cada resultado es el siguiente dígito.",
  productsOrder: "↓ Lee los dígitos de arriba abajo: {digits}.",
  productsOrderEnds:
    "↓ Lee los dígitos de arriba abajo: {digits}. La parte que queda es 0, así que los dígitos terminan aquí.",
  answerIs: "{number} en base {from} = {value} en base {to}.",
  answerIsUntyped: "El número en base {from} = {value} en base {to}.",
  asFraction: "Como fracción es {fraction} en base {base}.",
  repeatForever: "Los dígitos entre paréntesis, {block}, son el período: se repiten sin fin.",
  wouldEnd: {
    one: "Los dígitos terminarían tras {ends} dígitos, pero solo se muestra {count}.",
    many: "Los dígitos terminarían tras {ends} dígitos, pero solo se muestran {count}.",
    other: "Los dígitos terminarían tras {ends} dígitos, pero solo se muestran {count}.",
  },
  repeatBlock: {
    one: "El período tiene {count} dígito y empieza en el dígito {start}.",
    many: "El período tiene {count} dígitos y empieza en el dígito {start}.",
    other: "El período tiene {count} dígitos y empieza en el dígito {start}.",
  },
  blockLonger: {
    one: "Ese período es más largo que el único dígito que se muestra.",
    many: "Ese período es más largo que los {count} dígitos que se muestran.",
    other: "Ese período es más largo que los {count} dígitos que se muestran.",
  },
  shownStopShort: {
    one: "El único dígito que se muestra se detiene antes de que acabe el período.",
    many: "Los {count} dígitos que se muestran se detienen antes de que acabe el período.",
    other: "Los {count} dígitos que se muestran se detienen antes de que acabe el período.",
  },
  seeMore: {
    one: "Para verlo, empieza la línea de comandos con *{count}.",
    many: "Para ver los {count}, empieza la línea de comandos con *{count}.",
    other: "Para ver los {count}, empieza la línea de comandos con *{count}.",
  },
  seeMost: "Para ver {most} de ellos, el máximo posible, empieza la línea de comandos con *{most}.",
  checkWrap:
    "Comprobación: {value} en base {base} es {back} en base 10. Eso es {converted}, el número con el que siguió el comando tras dar la vuelta.",
  checkWrapTen:
    "Comprobación: la respuesta es {back}. Eso es {converted}, el número con el que siguió el comando tras dar la vuelta.",
  checkTook:
    "Comprobación: {value} en base {base} es {back} en base 10, el número que tomó el comando, como arriba.",
  checkTookTen: "Comprobación: la respuesta es {back}, el número que tomó el comando, como arriba.",
  checkSame: "Comprobación: {value} en base {base} es {back} en base 10, igual que la entrada.",
  checkSameTen: "Comprobación: la respuesta es {back}, igual que la entrada.",
  checkValueOfTen: "Comprobación: la respuesta es {back}, el valor de {number} en base {from}.",
  checkValueOfUntypedTen:
    "Comprobación: la respuesta es {back}, el valor de la entrada en base {from}.",
  checkSoIs:
    "Comprobación: {value} en base {base} es {back} en base 10, y también {number} en base {from}.",
  checkSoIsUntyped:
    "Comprobación: {value} en base {base} es {back} en base 10, y también la entrada en base {from}.",
  checkWent:
    "Comprobación: {value} en base {base} es {back} en base 10; el comando siguió con {converted}.",
  checkWentTen: "Comprobación: la respuesta es {back}; el comando siguió con {converted}.",
  checkInput:
    "Comprobación: {value} en base {base} es {back} en base 10; la entrada era {converted}.",
  checkInputTen: "Comprobación: la respuesta es {back}; la entrada era {converted}.",
  firstDiffer: "Se diferencian por primera vez en la cifra decimal {place}.",
  halvedLessInput: {
    one: "Los dígitos salen de la fracción dividida a la mitad y se detienen en {count} dígito, así que son un poco menos que la entrada.",
    many: "Los dígitos salen de la fracción dividida a la mitad y se detienen en {count} dígitos, así que son un poco menos que la entrada.",
    other:
      "Los dígitos salen de la fracción dividida a la mitad y se detienen en {count} dígitos, así que son un poco menos que la entrada.",
  },
  halvedMoreInput: {
    one: "Los dígitos salen de la fracción dividida a la mitad y se detienen en {count} dígito, así que son un poco más que la entrada.",
    many: "Los dígitos salen de la fracción dividida a la mitad y se detienen en {count} dígitos, así que son un poco más que la entrada.",
    other:
      "Los dígitos salen de la fracción dividida a la mitad y se detienen en {count} dígitos, así que son un poco más que la entrada.",
  },
  halvedLessWent: {
    one: "Los dígitos salen de la fracción dividida a la mitad y se detienen en {count} dígito, así que son un poco menos que el número con el que siguió el comando.",
    many: "Los dígitos salen de la fracción dividida a la mitad y se detienen en {count} dígitos, así que son un poco menos que el número con el que siguió el comando.",
    other:
      "Los dígitos salen de la fracción dividida a la mitad y se detienen en {count} dígitos, así que son un poco menos que el número con el que siguió el comando.",
  },
  halvedMoreWent: {
    one: "Los dígitos salen de la fracción dividida a la mitad y se detienen en {count} dígito, así que son un poco más que el número con el que siguió el comando.",
    many: "Los dígitos salen de la fracción dividida a la mitad y se detienen en {count} dígitos, así que son un poco más que el número con el que siguió el comando.",
    other:
      "Los dígitos salen de la fracción dividida a la mitad y se detienen en {count} dígitos, así que son un poco más que el número con el que siguió el comando.",
  },
  cutLess: {
    one: "El único dígito que se muestra da un poco menos, porque se cortó lo que seguía.",
    many: "Los {count} dígitos que se muestran dan un poco menos, porque se cortó lo que seguía.",
    other: "Los {count} dígitos que se muestran dan un poco menos, porque se cortó lo que seguía.",
  },

  hintDigitArabicIndic:
    "«{word}» tiene el dígito arábigo-índico {digit}: el comando lee los dígitos del 0 al 9, así que escribe {ascii}.",
  hintDigitPersian:
    "«{word}» tiene el dígito persa {digit}: el comando lee los dígitos del 0 al 9, así que escribe {ascii}.",
  hintDigitDevanagari:
    "«{word}» tiene el dígito devanagari {digit}: el comando lee los dígitos del 0 al 9, así que escribe {ascii}.",
  hintDigitBengali:
    "«{word}» tiene el dígito bengalí {digit}: el comando lee los dígitos del 0 al 9, así que escribe {ascii}.",
  hintDigitFullWidth:
    "«{word}» tiene el dígito de ancho completo {digit}: el comando lee los dígitos del 0 al 9, así que escribe {ascii}.",
  hintVulgar: "«{word}» se escribe {typed} aquí.",
  hintHashSpace: "Escribe la base de entrada sin espacio después de «#», como #16.",
  hintBaseFraction: "El comando lee «{word}» como ={base}: una base es un número entero.",
  hintBaseWord: "Escribe ={base} para la base {base}: quita la palabra «base».",
  hintOutputFirst: "La base de salida va después del número: escribe {line}.",
  hintSlashes: "«{word}» tiene más de una «/»: una fracción lleva una.",
  hintPrompt: "La página quita el «{prompt}» del principio: la línea de comandos empieza después.",
  hintQuote:
    "Falta cerrar una comilla {quote}, así que el resto de la línea es una sola palabra: ciérrala con otra {quote}.",
  hintNotInBase:
    "«{word}» no es un número en base {base}. Las letras solo son dígitos en bases mayores, como F, que vale 15 en base 16.",
  hintLargerBase:
    "«{word}» no es un número en base {base}: escribe #{needed} delante, o pon {needed} en De base.",
  hintPrefix:
    "«{word}»: aquí la base va antes del número. Escribe #{base} {digits}, o {digits} con De base {base}.",
  hintBaseName:
    "«{word}» se escribe ={base} aquí: una base de salida empieza con «=» y nombra la base por su número.",
  hintLinkWord: "Quita «{word}»: la base de salida ya dice a qué base pasar, como en 255 =16.",
  hintEqualsSpace: "Escribe la base de salida sin espacio después de «=», como =16.",
  hintSpaceBefore: "Pon un espacio antes de «=» en «{word}»: {fixed}.",
  hintMixed:
    "«{whole} {fraction}» son dos números aquí, {whole} y {fraction}. Para el número mixto, ponlo entre comillas: '{whole} {fraction}'.",
  hintOneBase: "Una base por cada «=»: escribe {bases}.",
  hintThousands:
    "Aquí una coma es un separador decimal, así que «{word}» es {point}. Si querías decir {plain}, escríbelo sin coma.",
  hintThousandsNoNumber:
    "Aquí una coma es un separador decimal, así que «{word}» es {point}, que no es ningún número. Si querías decir {plain}, escríbelo sin comas.",
  hintSpaced: {
    one: "«{typed}» es {count} número aquí. Si querías decir {joined}, escríbelo sin espacios.",
    many: "«{typed}» son {count} números aquí. Si querías decir {joined}, escríbelo sin espacios.",
    other: "«{typed}» son {count} números aquí. Si querías decir {joined}, escríbelo sin espacios.",
  },
  hintHashName: "Escribe #{base}, no {word}: la base de entrada es un número del 2 al 36.",
  hintBaseRange: "Las bases van del 2 al 36.",
  hintZeroBottom: "«{word}»: un denominador no puede ser 0.",
  hintTooBig: "«{word}» es demasiado grande: el número más grande es 4294967295.",
  hintTwoPoints: "«{word}» tiene más de un separador decimal: un número lleva uno.",
  hintPlacesFirst: "*cifras va primero, antes de los números, como en {word} 3.14159 =2.",
  hintPlacesRange: "*cifras admite de 1 a 31 dígitos decimales, como *5.",
  hintExponent:
    "«{word}» tiene un exponente, que el comando no lee: escribe el número completo, como {number}.",
  hintNumberFirst: "Escribe un número antes de la base de salida, como en 255 =16.",
  hintNumberAfter: "Escribe un número después de #{base}, como en #16 FF =10.",
  hintAddOutput: "Añade una base de salida, como =16, para ver el número en esa base.",
  hintSameBase: "El número ya está en base {base}: elige otra base de salida, como ={other}.",
  hintMinus: "El signo menos se quita: el comando convierte el número sin él.",

  pageTitle: "Tarvex: números entre todas las bases del 2 al 36",
  lead: "Números enteros, decimales y fracciones entre todas las bases del 2 al 36, de forma exacta. Todo funciona en esta página: no se envía nada a ninguna parte.",
  language: "Idioma",
  practice: "Practicar",
  practiceLevel: "Nivel",
  practiceAnswer: "Tu respuesta",
  practiceCheck: "Comprobar",
  practiceHint: "Pista",
  practiceShow: "Ver el desarrollo",
  practiceSteps: "Hacerlo paso a paso",
  practiceNext: "Siguiente ejercicio",
  sheetCount: "Ejercicios en una hoja",
  sheetMake: "Crear una hoja de ejercicios",
  sheetPrint: "Imprimir la hoja",
  sheet: "Hoja de ejercicios",
  guidedNumber: "Número",
  guidedPlaces: "Cifras decimales",
  guidedFrom: "De base",
  guidedFromError:
    "Una base es un número entero del 2 al 36: mientras tanto, el número se lee en base 10.",
  guidedSwap: "Intercambiar las bases",
  guidedTo: "A",
  guidedNote:
    "Estas casillas no pueden mostrar la línea de comandos de abajo, así que están vacías: lo que se ejecuta es la línea de comandos, y un número escrito aquí empieza una nueva.",
  toCommon: "Comunes: 2, 8, 10 y 16",
  toAll: "Todas: del 2 al 36",
  toBase2: "2, binario",
  toBase8: "8, octal",
  toBase10: "10, decimal",
  toBase16: "16, hexadecimal",
  noteTwoNumbers:
    "«{typed}» son dos números aquí. Para ver {number} en base {base}, elige {base} en la casilla A.",
  notePlaces:
    "{word} fija las cifras decimales: escríbelo en la línea de comandos, antes del número.",
  noteOutputBase: "{word} es una base, no un número: elígela en la casilla A.",
  noteInputBase: "{word} es una base, no un número: elígela en la casilla De base.",
  commandLine: "Línea de comandos",
  helpSummary: "Ayuda: el texto del propio comando",
  helpText: "Texto de ayuda",
  output: "Salida",
  copyOutput: "Copiar la salida",
  download: "Descargar",
  exitStatus: "Para scripts: estado de salida {status}.",
  groupDigits: "{box} Agrupar en pantalla los dígitos de los números largos",
  workingSummary: "Ver el desarrollo",
  workingLine: "Ver cómo se calculó la línea de respuesta {box}.",
  workingClick: "También puedes hacer clic en una línea de la salida.",
  copyWorking: "Copiar el desarrollo",
  previousStep: "Paso anterior",
  nextStep: "Paso siguiente",
  showAll: "Verlo todo",
  bitsSummary: "32 bits: el valor como lo lee un programador",
  bitsLine: "Línea de resultado",
  bitsPoint: "Bits tras la coma, para la coma fija",
  commandHint:
    "La línea de comandos admite los mismos argumentos que en una terminal: {a} convierte 255 a base 16, {b} a todas las bases, y {c} lee FF en base 16. Las palabras se separan como en una shell: pon entre comillas un número con un espacio, como en {d}. No se expande nada, así que {e}, {f}, {g} y {h} no necesitan comillas.",
  examples: "Ejemplos:",
  emptyPrompt:
    "Escribe un número y la base a la que quieres pasarlo, como 255 =16, o prueba un ejemplo de abajo.",
  statusNothing: "Todavía no hay nada que ejecutar.",
  statusNotRun: "El comando no se ejecutó: mira el mensaje de arriba.",
  statusDone: "Hecho.",
  statusDoneMessages: "Hecho, con un mensaje sobre las líneas marcadas arriba.",
  statusStopped: "Se detuvo por un error: mira el mensaje de arriba.",
  moreLines: {
    one: "… y {shown} línea más: Copiar la salida y Descargar las dan todas.",
    many: "… y {shown} líneas más: Copiar la salida y Descargar las dan todas.",
    other: "… y {shown} líneas más: Copiar la salida y Descargar las dan todas.",
  },
  announceEmpty: "Vacío: escribe un número, como 255 =16.",
  announceNoOutput: "Sin salida.",
  announceMore: {
    one: "{first}, y {shown} línea más.",
    many: "{first}, y {shown} líneas más.",
    other: "{first}, y {shown} líneas más.",
  },
  resultLineRefused: "Una línea de resultado es un número entero desde 1, como 2.",
  copied: "Copiado.",
  copiedWorking: "Desarrollo copiado.",
  copyBlocked:
    "Este navegador no deja copiar a la página: el texto está seleccionado, así que pulsa Ctrl+C (⌘C en un Mac) para copiarlo.",
  stepOf: "Paso {step} de {total}.",
  stepsFinished: "Paso {step} de {total}: el desarrollo está terminado.",
  pageVersion: "Versión {version}",
  homeScreenHint:
    "Para tener Tarvex en este dispositivo y usarlo sin conexión, toca Compartir y luego Añadir a pantalla de inicio.",
};
