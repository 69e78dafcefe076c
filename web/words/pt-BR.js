// As frases da página em português do Brasil, chave por chave como em
// en.js: um modelo por frase, com as lacunas entre chaves e, onde um
// número muda as palavras, uma forma para cada categoria de
// Intl.PluralRules ("one", "many", "other"). Fala-se com o aluno por
// "você", como nos livros do ensino médio; os termos são os da escola:
// dividendo, quociente, resto, base, parte inteira, parte decimal,
// algarismo, período.

export const PORTUGUESE = {
  question: "Converta {number} da base {from} para a base {to}.",

  empty: "Escreva sua resposta primeiro.",
  notADigitTwo: "{digit} não é um algarismo da base 2: seus algarismos são 0 e 1.",
  notADigitUpToTen: "{digit} não é um algarismo da base {base}: seus algarismos vão de 0 a {last}.",
  notADigitLetters:
    "{digit} não é um algarismo da base {base}: seus algarismos vão de 0 a 9 e depois de A a {last}.",
  notPartOfNumber: "“{character}” não pode fazer parte de um número na base {base}.",
  space: "Sua resposta tem um espaço. Escreva o número sem espaços.",
  twoPoints: "Sua resposta tem duas vírgulas ou pontos. Um número tem no máximo um.",
  bracketBeforePoint:
    "Os parênteses ficam em volta dos algarismos que se repetem, na parte decimal, como em 0.5(4631).",
  unclosedBracket:
    "Um parêntese não foi fechado. Feche-o depois dos algarismos que se repetem: 0.5(4631).",
  unopenedBracket: "Um parêntese foi fechado sem nunca ter sido aberto.",
  emptyBracket: "Os parênteses estão vazios. Coloque dentro deles os algarismos que se repetem.",
  noDigits: "Sua resposta não tem algarismos.",
  noBottom: "Falta o denominador da fração.",
  zeroBottom: "O denominador de uma fração não pode ser 0.",

  right: "Certo: {expected}.",
  rightRepeat: "Certo: os algarismos {block} se repetem sem fim.",
  rightCut: {
    one: "Você escreveu o primeiro algarismo; os algarismos {block} se repetem sem fim: {expected}.",
    many: "Você escreveu os primeiros {count} algarismos; os algarismos {block} se repetem sem fim: {expected}.",
    other:
      "Você escreveu os primeiros {count} algarismos; os algarismos {block} se repetem sem fim: {expected}.",
  },
  rightCutEnds: {
    one: "Você escreveu o primeiro algarismo, onde o comando para: {expected}.",
    many: "Você escreveu os primeiros {count} algarismos, onde o comando para: {expected}.",
    other: "Você escreveu os primeiros {count} algarismos, onde o comando para: {expected}.",
  },
  rightZeros: "Zeros à esquerda, ou no fim da parte decimal, não mudam um número.",
  rightCase: "Letras minúsculas e maiúsculas são os mesmos algarismos.",
  rightComma: "Usar vírgula no lugar do ponto também está certo.",
  rightFraction: "{written} é o mesmo número que {expected}.",

  worth: "{answer} na base {base} é {answerTen} na base 10, e não {numberTen}.",
  worthTen: "Sua resposta é {answer}, mas {number} na base {from} é {expected}.",
  worthSign: "Confira o sinal: a resposta é {expected}.",

  "remainders-top-down":
    "Você escreveu os restos de cima para baixo. Na tabela das divisões, leia-os de baixo para cima: o último resto é o primeiro algarismo.",
  "fraction-bottom-up":
    "Você escreveu os algarismos da parte decimal de baixo para cima. Na tabela das multiplicações, leia-os de cima para baixo: a primeira linha dá o primeiro algarismo depois da vírgula.",
  "read-in-base-10":
    "Você copiou os algarismos de {number} como estão. Eles são algarismos da base {from}: na base {to}, o mesmo número se escreve de outro jeito.",
  "read-in-base-10-as-ten":
    "Você leu {number} como se fosse um número na base 10. Na tabela de leitura, seus algarismos têm os valores posicionais da base {from}.",
  "place-values-from-one":
    "Seus valores posicionais começam em {from}, e não em 1, então sua resposta está {from} vezes grande demais. Na tabela de leitura, o último algarismo da parte inteira vale 1.",
  "powers-left-to-right":
    "Você colocou as potências a partir da esquerda. Na tabela de leitura, o algarismo da direita tem valor posicional 1, e as potências crescem para a esquerda.",
  "last-digit-dropped":
    "Você deixou de fora o primeiro resto. Na tabela das divisões, o primeiro resto é o último algarismo da resposta.",
  "fraction-as-whole":
    "Você converteu a parte decimal como se fosse um número inteiro. Na tabela das multiplicações, multiplique a parte decimal por {to} várias vezes.",
  "letter-value-reading":
    "Um algarismo com letra está errado por um. Na tabela de leitura, A vale 10, B vale 11, e assim por diante até Z, que vale 35.",
  "letter-value-writing":
    "Um algarismo com letra está errado por um. Na tabela das divisões, um resto 10 se escreve A, 11 é B, e assim por diante.",
  rounded: {
    one: "Você arredondou o último algarismo para cima. O comando corta a resposta depois de {count} casa decimal e não arredonda: a linha seguinte fica de fora.",
    many: "Você arredondou o último algarismo para cima. O comando corta a resposta depois de {count} casas decimais e não arredonda: a linha seguinte fica de fora.",
    other:
      "Você arredondou o último algarismo para cima. O comando corta a resposta depois de {count} casas decimais e não arredonda: a linha seguinte fica de fora.",
  },
  "repeat-block":
    "Seus algarismos estão certos, mas o período não. Na tabela das multiplicações, o período começa na linha cuja parte decimal já apareceu antes: aqui, {expected}.",
  "repeat-block-ends":
    "Seus algarismos estão certos, mas eles não se repetem: na tabela das multiplicações, a parte que sobra chega a 0, então os algarismos terminam: {expected}.",

  rowRight: "Certo.",
  divideFirst: "A primeira linha divide o número, {value}.",
  dividePrevious: "Esta linha divide {previous}, o quociente da linha anterior.",
  divideWrong:
    "{divide} ÷ {base} = {answer}, resto {remainder}, pois {answer} × {base} + {remainder} = {divide}.",
  remainderTooBig: "Um resto é menor que {base}: {divide} ÷ {base} = {answer}, resto {remainder}.",
  multiplyFirst: "A primeira linha multiplica a parte decimal, {value}.",
  multiplyPrevious: "Esta linha multiplica {previous}, com que a linha anterior continua.",
  multiplyWrong:
    "{multiply} × {base} = {product}: o algarismo é {digit}, e você continua com {goOn}.",
  rowUnreadable: "Esta linha não está preenchida com números.",
  notFinished: "Continue: o último quociente ainda não é 0.",

  level1: "1: números inteiros para a base 2",
  level2: "2: números inteiros para as bases 8 e 16",
  level3: "3: das bases 2, 8 e 16 para a base 10",
  level4: "4: números inteiros entre as bases 2, 8 e 16",
  level5: "5: decimais cujos algarismos terminam",
  level6: "6: dízimas periódicas",
  level7: "7: decimais para a base 10",
  level8: "8: frações e números mistos",
  notQuite: "Ainda não.",
  tryAgain: "Tente de novo, ou peça uma dica.",
  divisionRows:
    "Divida a parte inteira por {base} várias vezes, uma linha de cada vez. Escreva os números na base 10.",
  multiplicationRows:
    "Multiplique a parte decimal por {base} várias vezes, uma linha de cada vez. Escreva as partes como decimais ou frações.",
  headDivide: "Divisão",
  headAnswer: "Quociente",
  headRemainder: "Resto",
  headMultiply: "Multiplicação",
  headDigit: "Algarismo",
  headGoOn: "Continue com",
  rowsRight: "Até agora, todas as linhas estão certas.",
  rowsDone:
    "Todas as linhas estão certas. Agora leia os algarismos e escreva a resposta na caixa acima.",
  rowsWrongDivision: "A linha {row} da divisão não está certa: {text}",
  rowsWrongMultiplication: "A linha {row} da multiplicação não está certa: {text}",
  cellLabel: "{head}, linha {row}",
  noRows:
    "Este se resolve com os valores posicionais da tabela de leitura, não por linhas: peça uma dica para ver.",
  hintsDone: "Essa é a resolução inteira.",
  sheetTitle: "Lista de exercícios: nível {level}",
  sheetSeed: "Semente {seed}. Abra o mesmo link para ter os mesmos exercícios.",
  sheetKey: "Gabarito: as respostas e a resolução",
  sheetAnswer: "Resposta: {answer}",

  noResultLine: "A saída não tem a linha de resultado {line}.",
  bitsNotWhole:
    "A linha {line} não é um número inteiro. Só um número inteiro é um padrão de 32 bits: escolha outra linha.",
  bitsOf: "Linha {line}: {value} na base 10 é este padrão de 32 bits.",
  bitsCaption:
    "Os 32 bits, o bit 31 à esquerda: marcados o sinal, o expoente e a mantissa de um float",
  bitsGroup: "bits {high} a {low}: {bits}",
  bitsSigned8: "Como número de 8 bits com sinal: {value}",
  bitsSigned16: "Como número de 16 bits com sinal: {value}",
  bitsSigned32: "Como número de 32 bits com sinal: {value}",
  bitsFloat: "Como float de 32 bits (IEEE 754 simples): {value}",
  bitsFloatFields:
    "Seu bit de sinal é {sign}, seus bits de expoente são {exponent} ({power} tirando 127) e seus bits de mantissa são {fraction} em hexadecimal.",
  bitsFloatSubnormal:
    "Seu bit de sinal é {sign}, seus bits de expoente são 0, então é um número subnormal, e seus bits de mantissa são {fraction} em hexadecimal.",
  bitsFloatSpecial:
    "Seus bits de expoente são todos 1: com os bits de mantissa {fraction} em hexadecimal, ele representa {value}.",
  bitsBig: "Seus bytes, o mais significativo primeiro (big-endian): {bytes}",
  bitsLittle: "Seus bytes, o menos significativo primeiro (little-endian): {bytes}",
  bitsCharacter: "Como caractere ASCII: {character}",
  bitsSpace: "Como caractere ASCII: um espaço",
  bitsControl: "Como caractere de controle ASCII: {character}",
  bitsNoCharacter: "Passa de 127, então não é nenhum caractere ASCII.",
  bitsFixed: "Como número de ponto fixo, Q{whole}.{fraction}: {unsigned}, ou com sinal: {signed}",

  lineIs: "Linha {line}: converta {number} da base {from} para a base {to}.",
  lineIsUntyped: "Linha {line}: converta o número da base {from} para a base {to}.",
  minusDropped: "O sinal de menos do início é tirado: o comando converte o número sem ele.",
  ownMinus:
    "Você digitou {typed}. Um sinal de menos dentro de um número não é um menos aqui: o comando toma {power} − {digits}, que é {value}.",
  ownMinusBase:
    "Você digitou {typed}. Um sinal de menos dentro de um número não é um menos aqui: o comando toma {power} − {digits} (na base {base}), que é {value}.",
  ownMinusPoint:
    "Você digitou {typed} na parte decimal. Um sinal de menos dentro de um número não é um menos aqui: o comando toma {power} − {digits}, que é {value}.",
  ownMinusPointBase:
    "Você digitou {typed} na parte decimal. Um sinal de menos dentro de um número não é um menos aqui: o comando toma {power} − {digits} (na base {base}), que é {value}.",
  headPlace: "Valor posicional",
  headWorth: "Vale",
  headStep: "Passo",
  add: "Soma",
  readOneWhole: "A parte inteira é {written} na base {base}, que é {value} na base 10.",
  readOneUnits: "O número somado é {written} na base {base}, que é {value} na base 10.",
  readOneTop: "O numerador é {written} na base {base}, que é {value} na base 10.",
  readOneBottom: "O denominador é {written} na base {base}, que é {value} na base 10.",
  readCaptionWhole:
    "Leia a parte inteira, {written}, da base {base} para a base 10: cada algarismo vezes seu valor posicional.",
  readCaptionUnits:
    "Leia o número somado, {written}, da base {base} para a base 10: cada algarismo vezes seu valor posicional.",
  readCaptionTop:
    "Leia o numerador, {written}, da base {base} para a base 10: cada algarismo vezes seu valor posicional.",
  readCaptionBottom:
    "Leia o denominador, {written}, da base {base} para a base 10: cada algarismo vezes seu valor posicional.",
  readWholeOrder: "Então {written} na base {base} é {value} na base 10.",
  pointTooLong: {
    one: "O caractere da parte decimal faz do denominador {power} = {over}, então essa parte é {value}/{over}.",
    many: "Os {count} caracteres da parte decimal fazem do denominador {power} = {over}, então essa parte é {value}/{over}.",
    other:
      "Os {count} caracteres da parte decimal fazem do denominador {power} = {over}, então essa parte é {value}/{over}.",
  },
  readPointCaption:
    "Leia os algarismos da parte decimal, {written}, da base {base} para a base 10: cada algarismo dividido por seu valor posicional.",
  readPointOrder: "Então {written} na base {base} é {fraction} na base 10.",
  readPointOrderDecimals: "Então {written} na base {base} é {fraction} = {decimals} na base 10.",
  partZeroWhole: "A parte inteira é 0, então ela é 0 em qualquer base.",
  partZeroTop: "O numerador é 0, então ele é 0 em qualquer base.",
  partZeroBottom: "O denominador é 0, então ele é 0 em qualquer base.",
  oneDigitWhole:
    "A parte inteira, {value}, é menor que {base}, então na base {base} ela tem um só algarismo: {digits}.",
  oneDigitTop:
    "O numerador, {value}, é menor que {base}, então na base {base} ele tem um só algarismo: {digits}.",
  oneDigitBottom:
    "O denominador, {value}, é menor que {base}, então na base {base} ele tem um só algarismo: {digits}.",
  oneDigitLetterWhole:
    "A parte inteira, {value}, é menor que {base}, então na base {base} ela tem um só algarismo: {digits}, o algarismo que vale {value}.",
  oneDigitLetterTop:
    "O numerador, {value}, é menor que {base}, então na base {base} ele tem um só algarismo: {digits}, o algarismo que vale {value}.",
  oneDigitLetterBottom:
    "O denominador, {value}, é menor que {base}, então na base {base} ele tem um só algarismo: {digits}, o algarismo que vale {value}.",
  divideCaptionWhole:
    "Converta a parte inteira, {value}, para a base {base}: divida por {base} várias vezes.",
  divideCaptionTop:
    "Converta o numerador, {value}, para a base {base}: divida por {base} várias vezes.",
  divideCaptionBottom:
    "Converta o denominador, {value}, para a base {base}: divida por {base} várias vezes.",
  divideCell: "{dividend} ÷ {base}",
  divideOrder: "↑ Leia os restos de baixo para cima: {value} é {digits} na base {base}.",
  lettersAfterNine:
    "Na base {base}, os algarismos depois do 9 são letras: A vale 10, B vale 11, e assim por diante.",
  sumTotal: "{whole} + {units} = {sum}.",
  sumWraps:
    "{whole} + {units} = {plain}. É grande demais: o comando guarda os números inteiros abaixo de {power} = {two32}, então tira {two32} e continua com {sum}.",
  sumTyped: "O número é uma soma ({typed}): {total}",
  sumUntyped: "O número é uma soma: {total}",
  overOne: "{numerator}/1 = {units}, então a parte inteira é {units}.",
  overOneTotal: "{numerator}/1 = {units}, então a parte inteira é {total}",
  splitExact:
    "{fraction} é exatamente 1: {numerator} ÷ {denominator} = {units}, então {fraction} = {units}.",
  splitWhole:
    "{fraction} é maior que 1: {numerator} ÷ {denominator} = {units}, então {fraction} = {units}.",
  splitRest:
    "{fraction} é maior que 1: {numerator} ÷ {denominator} = {units}, resto {rest}, então {fraction} = {units} {rest}/{denominator}.",
  wholePart: "A parte inteira é {units}.",
  wholePartLeft: "A parte inteira é {units}, e sobra {left} na parte decimal.",
  wholePartSum: "A parte inteira é {whole} + {units} = {sum}.",
  wholePartSumLeft: "A parte inteira é {whole} + {units} = {sum}, e sobra {left} na parte decimal.",
  wholePartWraps:
    "A parte inteira é {whole} + {units} = {plain}. É grande demais: o comando guarda os números inteiros abaixo de {power} = {two32}, então tira {two32} e continua com {sum}.",
  wholePartWrapsLeft:
    "A parte inteira é {whole} + {units} = {plain}. É grande demais: o comando guarda os números inteiros abaixo de {power} = {two32}, então tira {two32} e continua com {sum}, e sobra {left} na parte decimal.",
  halving: {
    one: "O comando tem uma regra para frações grandes. Enquanto o numerador for {limit} ou mais (4294967295 ÷ {base}, arredondado para baixo), ele divide o numerador e o denominador por 2 e descarta as metades. Aqui ele fez isso {count} vez: {before} virou {after}.",
    many: "O comando tem uma regra para frações grandes. Enquanto o numerador for {limit} ou mais (4294967295 ÷ {base}, arredondado para baixo), ele divide o numerador e o denominador por 2 e descarta as metades. Aqui ele fez isso {count} vezes: {before} virou {after}.",
    other:
      "O comando tem uma regra para frações grandes. Enquanto o numerador for {limit} ou mais (4294967295 ÷ {base}, arredondado para baixo), ele divide o numerador e o denominador por 2 e descarta as metades. Aqui ele fez isso {count} vezes: {before} virou {after}.",
  },
  halvedEqual:
    "Agora o numerador e o denominador são iguais, então ele tira 1 do numerador: {fraction}.",
  halvedDigits:
    "Os algarismos vêm de {fraction}, então podem ficar um pouco diferentes dos exatos.",
  multiplyCell: "{part} × {base} = {product}",
  goOnStop: "0, fim",
  repeatStarts: "O período começa com o algarismo {digit} do passo {step}.",
  backTo:
    "Voltamos a {part}, como no passo {step}: daqui em diante os mesmos algarismos aparecem de novo.",
  cutRow: {
    one: "A resposta para em {count} casa decimal, então este algarismo fica de fora. A resposta não é arredondada.",
    many: "A resposta para em {count} casas decimais, então este algarismo fica de fora. A resposta não é arredondada.",
    other:
      "A resposta para em {count} casas decimais, então este algarismo fica de fora. A resposta não é arredondada.",
  },
  productsCaption:
    "A parte decimal: converta {part} para a base {base}. Multiplique por {base} várias vezes. A parte inteira de cada resultado é o próximo algarismo.",
  productsCaptionFraction:
    "A parte decimal: {fraction} = {part}. Converta isso para a base {base}. Multiplique por {base} várias vezes. A parte inteira de cada resultado é o próximo algarismo.",
  productsOrder: "↓ Leia os algarismos de cima para baixo: {digits}.",
  productsOrderEnds:
    "↓ Leia os algarismos de cima para baixo: {digits}. A parte que sobra é 0, então os algarismos terminam aqui.",
  answerIs: "{number} na base {from} = {value} na base {to}.",
  answerIsUntyped: "O número na base {from} = {value} na base {to}.",
  asFraction: "Como fração, é {fraction} na base {base}.",
  repeatForever: "Os algarismos entre parênteses, {block}, são o período: eles se repetem sem fim.",
  wouldEnd: {
    one: "Os algarismos terminariam depois de {ends} casas, mas só {count} aparece.",
    many: "Os algarismos terminariam depois de {ends} casas, mas só {count} aparecem.",
    other: "Os algarismos terminariam depois de {ends} casas, mas só {count} aparecem.",
  },
  repeatBlock: {
    one: "O período tem {count} algarismo e começa no algarismo {start}.",
    many: "O período tem {count} algarismos e começa no algarismo {start}.",
    other: "O período tem {count} algarismos e começa no algarismo {start}.",
  },
  blockLonger: {
    one: "Esse período é mais longo que o único algarismo que aparece.",
    many: "Esse período é mais longo que os {count} algarismos que aparecem.",
    other: "Esse período é mais longo que os {count} algarismos que aparecem.",
  },
  shownStopShort: {
    one: "O único algarismo que aparece para antes de o período terminar.",
    many: "Os {count} algarismos que aparecem param antes de o período terminar.",
    other: "Os {count} algarismos que aparecem param antes de o período terminar.",
  },
  seeMore: {
    one: "Para vê-lo, comece a linha de comando com *{count}.",
    many: "Para ver todos os {count}, comece a linha de comando com *{count}.",
    other: "Para ver todos os {count}, comece a linha de comando com *{count}.",
  },
  seeMost: "Para ver {most} deles, o máximo possível, comece a linha de comando com *{most}.",
  checkWrap:
    "Verificação: {value} na base {base} é {back} na base 10. Isso é {converted}, o número com que o comando continuou depois de dar a volta.",
  checkWrapTen:
    "Verificação: a resposta é {back}. Isso é {converted}, o número com que o comando continuou depois de dar a volta.",
  checkTook:
    "Verificação: {value} na base {base} é {back} na base 10, o número que o comando tomou, como acima.",
  checkTookTen: "Verificação: a resposta é {back}, o número que o comando tomou, como acima.",
  checkSame: "Verificação: {value} na base {base} é {back} na base 10, igual à entrada.",
  checkSameTen: "Verificação: a resposta é {back}, igual à entrada.",
  checkValueOfTen: "Verificação: a resposta é {back}, o valor de {number} na base {from}.",
  checkValueOfUntypedTen: "Verificação: a resposta é {back}, o valor da entrada na base {from}.",
  checkSoIs:
    "Verificação: {value} na base {base} é {back} na base 10, e {number} na base {from} também.",
  checkSoIsUntyped:
    "Verificação: {value} na base {base} é {back} na base 10, e a entrada na base {from} também.",
  checkWent:
    "Verificação: {value} na base {base} é {back} na base 10; o comando continuou com {converted}.",
  checkWentTen: "Verificação: a resposta é {back}; o comando continuou com {converted}.",
  checkInput: "Verificação: {value} na base {base} é {back} na base 10; a entrada era {converted}.",
  checkInputTen: "Verificação: a resposta é {back}; a entrada era {converted}.",
  firstDiffer: "Eles começam a diferir na casa decimal {place}.",
  halvedLessInput: {
    one: "Os algarismos vêm da fração dividida por 2 e param em {count} casa, então ficam um pouco menores que a entrada.",
    many: "Os algarismos vêm da fração dividida por 2 e param em {count} casas, então ficam um pouco menores que a entrada.",
    other:
      "Os algarismos vêm da fração dividida por 2 e param em {count} casas, então ficam um pouco menores que a entrada.",
  },
  halvedMoreInput: {
    one: "Os algarismos vêm da fração dividida por 2 e param em {count} casa, então ficam um pouco maiores que a entrada.",
    many: "Os algarismos vêm da fração dividida por 2 e param em {count} casas, então ficam um pouco maiores que a entrada.",
    other:
      "Os algarismos vêm da fração dividida por 2 e param em {count} casas, então ficam um pouco maiores que a entrada.",
  },
  halvedLessWent: {
    one: "Os algarismos vêm da fração dividida por 2 e param em {count} casa, então ficam um pouco menores que o número com que o comando continuou.",
    many: "Os algarismos vêm da fração dividida por 2 e param em {count} casas, então ficam um pouco menores que o número com que o comando continuou.",
    other:
      "Os algarismos vêm da fração dividida por 2 e param em {count} casas, então ficam um pouco menores que o número com que o comando continuou.",
  },
  halvedMoreWent: {
    one: "Os algarismos vêm da fração dividida por 2 e param em {count} casa, então ficam um pouco maiores que o número com que o comando continuou.",
    many: "Os algarismos vêm da fração dividida por 2 e param em {count} casas, então ficam um pouco maiores que o número com que o comando continuou.",
    other:
      "Os algarismos vêm da fração dividida por 2 e param em {count} casas, então ficam um pouco maiores que o número com que o comando continuou.",
  },
  cutLess: {
    one: "O único algarismo que aparece dá um pouco menos, porque o que vinha depois foi cortado.",
    many: "Os {count} algarismos que aparecem dão um pouco menos, porque o que vinha depois foi cortado.",
    other:
      "Os {count} algarismos que aparecem dão um pouco menos, porque o que vinha depois foi cortado.",
  },

  hintDigitArabicIndic:
    "“{word}” tem o algarismo arábico-índico {digit}: o comando lê os algarismos de 0 a 9, então escreva {ascii}.",
  hintDigitPersian:
    "“{word}” tem o algarismo persa {digit}: o comando lê os algarismos de 0 a 9, então escreva {ascii}.",
  hintDigitDevanagari:
    "“{word}” tem o algarismo devanágari {digit}: o comando lê os algarismos de 0 a 9, então escreva {ascii}.",
  hintDigitBengali:
    "“{word}” tem o algarismo bengali {digit}: o comando lê os algarismos de 0 a 9, então escreva {ascii}.",
  hintDigitFullWidth:
    "“{word}” tem o algarismo de largura total {digit}: o comando lê os algarismos de 0 a 9, então escreva {ascii}.",
  hintVulgar: "Aqui, “{word}” se escreve {typed}.",
  hintHashSpace: "Escreva a base de entrada sem espaço depois de “#”, como #16.",
  hintBaseFraction: "O comando lê “{word}” como ={base}: uma base é um número inteiro.",
  hintBaseWord: "Escreva ={base} para a base {base}: tire a palavra “base”.",
  hintOutputFirst: "A base de saída vem depois do número: escreva {line}.",
  hintSlashes: "“{word}” tem mais de uma “/”: uma fração tem uma só.",
  hintPrompt: "A página tira o “{prompt}” do início: a linha de comando começa depois dele.",
  hintQuote:
    "Uma aspa {quote} não foi fechada, então o resto da linha vira uma só palavra: feche-a com outra {quote}.",
  hintNotInBase:
    "“{word}” não é um número na base {base}. Letras só são algarismos em bases maiores, como F, que vale 15 na base 16.",
  hintLargerBase:
    "“{word}” não é um número na base {base}: escreva #{needed} antes dele, ou coloque {needed} em Da base.",
  hintPrefix:
    "“{word}”: aqui a base vem antes do número. Escreva #{base} {digits}, ou {digits} com Da base {base}.",
  hintBaseName:
    "Aqui, “{word}” se escreve ={base}: uma base de saída começa com “=” e diz a base pelo número.",
  hintLinkWord: "Tire “{word}”: a base de saída já diz para onde, como em 255 =16.",
  hintEqualsSpace: "Escreva a base de saída sem espaço depois de “=”, como =16.",
  hintSpaceBefore: "Coloque um espaço antes de “=” em “{word}”: {fixed}.",
  hintMixed:
    "Aqui, “{whole} {fraction}” são dois números, {whole} e {fraction}. Para o número misto, coloque-o entre aspas: '{whole} {fraction}'.",
  hintOneBase: "Uma base para cada “=”: escreva {bases}.",
  hintThousands:
    "Aqui a vírgula separa os decimais, então “{word}” é {point}. Se você quis dizer {plain}, escreva sem vírgula.",
  hintThousandsNoNumber:
    "Aqui a vírgula separa os decimais, então “{word}” é {point}, que não é número nenhum. Se você quis dizer {plain}, escreva sem vírgulas.",
  hintSpaced: {
    one: "Aqui, “{typed}” é {count} número. Se você quis dizer {joined}, escreva sem espaços.",
    many: "Aqui, “{typed}” são {count} números. Se você quis dizer {joined}, escreva sem espaços.",
    other: "Aqui, “{typed}” são {count} números. Se você quis dizer {joined}, escreva sem espaços.",
  },
  hintHashName: "Escreva #{base}, e não {word}: a base de entrada é um número de 2 a 36.",
  hintBaseRange: "As bases vão de 2 a 36.",
  hintZeroBottom: "“{word}”: um denominador não pode ser 0.",
  hintTooBig: "“{word}” é grande demais: o maior número é 4294967295.",
  hintTwoPoints: "“{word}” tem mais de uma vírgula ou ponto: um número tem um só.",
  hintPlacesFirst: "*casas vem primeiro, antes dos números, como em {word} 3.14159 =2.",
  hintPlacesRange: "*casas aceita de 1 a 31 casas decimais, como *5.",
  hintExponent:
    "“{word}” tem um expoente, que o comando não lê: escreva o número por extenso, como {number}.",
  hintNumberFirst: "Escreva um número antes da base de saída, como em 255 =16.",
  hintNumberAfter: "Escreva um número depois de #{base}, como em #16 FF =10.",
  hintAddOutput: "Acrescente uma base de saída, como =16, para ver o número nessa base.",
  hintSameBase: "O número já está na base {base}: escolha outra base de saída, como ={other}.",
  hintMinus: "O sinal de menos é tirado: o comando converte o número sem ele.",

  pageTitle: "Tarvex: números entre todas as bases de 2 a 36",
  lead: "Números inteiros, decimais e frações entre todas as bases de 2 a 36, de forma exata. Tudo roda nesta página: nada é enviado para lugar nenhum.",
  language: "Idioma",
  practice: "Praticar",
  practiceLevel: "Nível",
  practiceAnswer: "Sua resposta",
  practiceCheck: "Conferir",
  practiceHint: "Dica",
  practiceShow: "Ver a resolução",
  practiceSteps: "Fazer passo a passo",
  practiceNext: "Próximo exercício",
  sheetCount: "Exercícios na lista",
  sheetMake: "Montar uma lista de exercícios",
  sheetPrint: "Imprimir a lista",
  sheet: "Lista de exercícios",
  guidedNumber: "Número",
  guidedPlaces: "Casas decimais",
  guidedFrom: "Da base",
  guidedFromError: "Uma base é um número inteiro de 2 a 36: até lá, o número é lido na base 10.",
  guidedSwap: "Trocar as bases",
  guidedTo: "Para",
  guidedNote:
    "Estas caixas não conseguem mostrar a linha de comando abaixo, por isso estão vazias: o que roda é a linha de comando, e um número digitado aqui começa uma nova.",
  toCommon: "Comuns: 2, 8, 10 e 16",
  toAll: "Todas: de 2 a 36",
  toBase2: "2, binária",
  toBase8: "8, octal",
  toBase10: "10, decimal",
  toBase16: "16, hexadecimal",
  noteTwoNumbers:
    "Aqui, “{typed}” são dois números. Para ver {number} na base {base}, escolha {base} na caixa Para.",
  notePlaces: "{word} define as casas decimais: escreva-o na linha de comando, antes do número.",
  noteOutputBase: "{word} é uma base, não um número: escolha-a na caixa Para.",
  noteInputBase: "{word} é uma base, não um número: escolha-a na caixa Da base.",
  commandLine: "Linha de comando",
  helpSummary: "Ajuda: o texto do próprio comando",
  helpText: "Texto de ajuda",
  output: "Saída",
  copyOutput: "Copiar a saída",
  download: "Baixar",
  exitStatus: "Para scripts: status de saída {status}.",
  groupDigits: "{box} Agrupar na tela os algarismos dos números longos",
  workingSummary: "Ver a resolução",
  workingLine: "Ver como a linha de resposta {box} foi calculada.",
  workingClick: "Você também pode clicar numa linha da saída.",
  copyWorking: "Copiar a resolução",
  previousStep: "Passo anterior",
  nextStep: "Próximo passo",
  showAll: "Ver tudo",
  bitsSummary: "32 bits: o valor como um programador o lê",
  bitsLine: "Linha de resultado",
  bitsPoint: "Bits depois da vírgula, para o ponto fixo",
  commandHint:
    "A linha de comando aceita os mesmos argumentos que num terminal: {a} converte 255 para a base 16, {b} para todas as bases, e {c} lê FF na base 16. As palavras se separam como num shell: coloque entre aspas um número com espaço, como em {d}. Nada é expandido, então {e}, {f}, {g} e {h} não precisam de aspas.",
  examples: "Exemplos:",
  emptyPrompt:
    "Digite um número e a base para a qual quer convertê-lo, como 255 =16, ou experimente um exemplo abaixo.",
  statusNothing: "Ainda não há nada para rodar.",
  statusNotRun: "O comando não rodou: veja a mensagem acima.",
  statusDone: "Pronto.",
  statusDoneMessages: "Pronto, com uma mensagem sobre as linhas marcadas acima.",
  statusStopped: "Parou por causa de um erro: veja a mensagem acima.",
  moreLines: {
    one: "… e mais {shown} linha: Copiar a saída e Baixar dão todas elas.",
    many: "… e mais {shown} linhas: Copiar a saída e Baixar dão todas elas.",
    other: "… e mais {shown} linhas: Copiar a saída e Baixar dão todas elas.",
  },
  announceEmpty: "Vazio: digite um número, como 255 =16.",
  announceNoOutput: "Sem saída.",
  announceMore: {
    one: "{first}, e mais {shown} linha.",
    many: "{first}, e mais {shown} linhas.",
    other: "{first}, e mais {shown} linhas.",
  },
  resultLineRefused: "Uma linha de resultado é um número inteiro a partir de 1, como 2.",
  copied: "Copiado.",
  copiedWorking: "Resolução copiada.",
  copyBlocked:
    "Este navegador não deixa a página copiar: o texto está selecionado, então aperte Ctrl+C (⌘C no Mac) para copiá-lo.",
  stepOf: "Passo {step} de {total}.",
  stepsFinished: "Passo {step} de {total}: a resolução terminou.",
  pageVersion: "Versão {version}",
  homeScreenHint:
    "Para manter o Tarvex neste aparelho e usá-lo sem internet, toque em Compartilhar e depois em Adicionar à Tela de Início.",
};
