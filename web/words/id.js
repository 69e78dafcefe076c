// Kalimat halaman dalam bahasa Indonesia, kunci demi kunci seperti en.js:
// satu templat per kalimat, bagian kosongnya di antara kurung kurawal, dan,
// di mana bilangan mengubah kata, satu bentuk untuk tiap kategori
// Intl.PluralRules (bahasa Indonesia hanya punya "other"). Siswa disapa
// "kamu", seperti di buku latihan SMP; istilahnya istilah sekolah: yang
// dibagi, hasil bagi, sisa, basis, nilai tempat, pembilang, penyebut,
// bagian bulat, angka di belakang koma, angka berulang. Pembagian ditulis
// dengan ":", seperti di buku tulis.

export const INDONESIAN = {
  question: "Ubahlah {number} dari basis {from} ke basis {to}.",

  empty: "Tulis dulu jawabanmu.",
  notADigitTwo: "{digit} bukan angka basis 2: angkanya hanya 0 dan 1.",
  notADigitUpToTen: "{digit} bukan angka basis {base}: angkanya 0 sampai {last}.",
  notADigitLetters: "{digit} bukan angka basis {base}: angkanya 0 sampai 9, lalu A sampai {last}.",
  notPartOfNumber: "“{character}” tidak bisa menjadi bagian bilangan basis {base}.",
  space: "Jawabanmu berisi spasi. Tulis bilangannya tanpa spasi.",
  twoPoints: "Jawabanmu punya dua tanda koma. Sebuah bilangan punya paling banyak satu.",
  bracketBeforePoint:
    "Tanda kurung mengapit angka yang berulang, di belakang koma, seperti pada 0.5(4631).",
  unclosedBracket:
    "Ada tanda kurung yang belum ditutup. Tutup setelah angka yang berulang: 0.5(4631).",
  unopenedBracket: "Ada tanda kurung tutup tanpa tanda kurung buka.",
  emptyBracket: "Tanda kurungnya kosong. Isi dengan angka yang berulang.",
  noDigits: "Jawabanmu tidak berisi angka.",
  noBottom: "Pecahan itu belum punya penyebut.",
  zeroBottom: "Penyebut pecahan tidak boleh 0.",

  right: "Benar: {expected}.",
  rightRepeat: "Benar: angka {block} berulang terus.",
  rightCut: {
    other: "Kamu menulis {count} angka pertama; angka {block} berulang terus: {expected}.",
  },
  rightCutEnds: {
    other: "Kamu menulis {count} angka pertama, tempat perintah berhenti: {expected}.",
  },
  rightZeros: "Nol di depan, atau di akhir angka di belakang koma, tidak mengubah bilangan.",
  rightCase: "Huruf kecil dan huruf besar adalah angka yang sama.",
  rightComma: "Koma sebagai pengganti titik juga boleh.",
  rightFraction: "{written} adalah bilangan yang sama dengan {expected}.",

  worth: "{answer} dalam basis {base} adalah {answerTen} dalam basis 10, bukan {numberTen}.",
  worthTen: "Jawabanmu {answer}, tetapi {number} dalam basis {from} adalah {expected}.",
  worthSign: "Periksa tandanya: jawabannya {expected}.",

  "remainders-top-down":
    "Kamu menulis sisa dari atas ke bawah. Di tabel pembagian, bacalah dari bawah ke atas: sisa terakhir adalah angka pertama.",
  "fraction-bottom-up":
    "Kamu menulis angka di belakang koma dari bawah ke atas. Di tabel perkalian, bacalah dari atas ke bawah: baris pertama memberi angka pertama di belakang koma.",
  "read-in-base-10":
    "Kamu menyalin angka {number} apa adanya. Itu angka basis {from}: dalam basis {to}, bilangan yang sama ditulis berbeda.",
  "read-in-base-10-as-ten":
    "Kamu membaca {number} seolah-olah bilangan basis 10. Di tabel pembacaan, angkanya memakai nilai tempat basis {from}.",
  "place-values-from-one":
    "Nilai tempatmu mulai dari {from}, bukan 1, jadi jawabanmu {from} kali terlalu besar. Di tabel pembacaan, angka terakhir sebelum koma bernilai tempat 1.",
  "powers-left-to-right":
    "Kamu memberi pangkat dari kiri. Di tabel pembacaan, angka paling kanan bernilai tempat 1, dan pangkatnya naik ke kiri.",
  "last-digit-dropped":
    "Kamu melewatkan sisa pertama. Di tabel pembagian, sisa pertama adalah angka terakhir jawaban.",
  "fraction-as-whole":
    "Kamu mengubah angka di belakang koma seolah-olah bilangan bulat. Di tabel perkalian, kalikan bagian di belakang koma dengan {to} berulang kali.",
  "letter-value-reading":
    "Satu angka huruf meleset satu. Di tabel pembacaan, A bernilai 10, B 11, dan seterusnya sampai Z, 35.",
  "letter-value-writing":
    "Satu angka huruf meleset satu. Di tabel pembagian, sisa 10 ditulis A, 11 ditulis B, dan seterusnya.",
  rounded: {
    other:
      "Kamu membulatkan angka terakhir ke atas. Perintah memotong jawaban setelah {count} angka di belakang koma dan tidak membulatkan: baris sesudahnya tidak dipakai.",
  },
  "repeat-block":
    "Angkamu benar, tetapi bagian berulangnya tidak. Di tabel perkalian, bagian berulang mulai di baris yang bagiannya sudah muncul sebelumnya: di sini {expected}.",
  "repeat-block-ends":
    "Angkamu benar, tetapi angka itu tidak berulang: di tabel perkalian, bagian yang tersisa menjadi 0, jadi angkanya berhenti: {expected}.",

  rowRight: "Benar.",
  divideFirst: "Baris pertama membagi bilangannya, {value}.",
  dividePrevious: "Baris ini membagi {previous}, hasil bagi baris sebelumnya.",
  divideWrong:
    "{divide} : {base} = {answer} sisa {remainder}, karena {answer} × {base} + {remainder} = {divide}.",
  remainderTooBig: "Sisa selalu kurang dari {base}: {divide} : {base} = {answer} sisa {remainder}.",
  multiplyFirst: "Baris pertama mengalikan bagian di belakang koma, {value}.",
  multiplyPrevious: "Baris ini mengalikan {previous}, yang dilanjutkan dari baris sebelumnya.",
  multiplyWrong:
    "{multiply} × {base} = {product}: angkanya {digit}, dan kamu lanjut dengan {goOn}.",
  rowUnreadable: "Baris ini belum diisi dengan bilangan.",
  notFinished: "Lanjutkan: hasil bagi terakhir belum 0.",

  level1: "1: bilangan bulat ke basis 2",
  level2: "2: bilangan bulat ke basis 8 dan 16",
  level3: "3: dari basis 2, 8, dan 16 ke basis 10",
  level4: "4: bilangan bulat antara basis 2, 8, dan 16",
  level5: "5: desimal yang angkanya berhenti",
  level6: "6: desimal berulang",
  level7: "7: desimal ke basis 10",
  level8: "8: pecahan dan pecahan campuran",
  notQuite: "Belum tepat.",
  tryAgain: "Coba lagi, atau minta petunjuk.",
  divisionRows:
    "Bagi bagian bulat dengan {base} berulang kali, satu baris setiap kali. Tulis bilangannya dalam basis 10.",
  multiplicationRows:
    "Kalikan bagian di belakang koma dengan {base} berulang kali, satu baris setiap kali. Tulis bagiannya sebagai desimal atau pecahan.",
  headDivide: "Pembagian",
  headAnswer: "Hasil bagi",
  headRemainder: "Sisa",
  headMultiply: "Perkalian",
  headDigit: "Angka",
  headGoOn: "Lanjut dengan",
  rowsRight: "Sejauh ini semua baris benar.",
  rowsDone: "Semua baris benar. Sekarang baca angkanya dan tulis jawabannya di kotak atas.",
  rowsWrongDivision: "Baris {row} pembagian belum benar: {text}",
  rowsWrongMultiplication: "Baris {row} perkalian belum benar: {text}",
  cellLabel: "{head}, baris {row}",
  noRows:
    "Soal ini dikerjakan dengan nilai tempat di tabel pembacaan, bukan dengan baris: minta petunjuk untuk melihatnya.",
  hintsDone: "Itulah seluruh cara pengerjaannya.",
  sheetTitle: "Lembar kerja: tingkat {level}",
  sheetSeed: "Benih {seed}. Buka tautan yang sama untuk mendapat soal yang sama.",
  sheetKey: "Kunci jawaban: jawaban dan cara pengerjaannya",
  sheetAnswer: "Jawaban: {answer}",

  noResultLine: "Keluaran tidak punya baris hasil {line}.",
  bitsNotWhole:
    "Baris {line} bukan bilangan bulat. Hanya bilangan bulat yang merupakan pola 32 bit: pilih baris lain.",
  bitsOf: "Baris {line}: {value} dalam basis 10 adalah pola 32 bit ini.",
  bitsCaption: "Ke-32 bit, bit 31 di kiri: tanda, eksponen, dan mantisa sebuah float ditandai",
  bitsGroup: "bit {high} sampai {low}: {bits}",
  bitsSigned8: "Sebagai bilangan 8 bit bertanda: {value}",
  bitsSigned16: "Sebagai bilangan 16 bit bertanda: {value}",
  bitsSigned32: "Sebagai bilangan 32 bit bertanda: {value}",
  bitsFloat: "Sebagai float 32 bit (IEEE 754 presisi tunggal): {value}",
  bitsFloatFields:
    "Bit tandanya {sign}, bit eksponennya {exponent} ({power} setelah dikurangi 127), dan bit mantisanya {fraction} dalam heksadesimal.",
  bitsFloatSubnormal:
    "Bit tandanya {sign}, bit eksponennya 0, jadi ini bilangan subnormal, dan bit mantisanya {fraction} dalam heksadesimal.",
  bitsFloatSpecial:
    "Bit eksponennya semua 1: dengan bit mantisa {fraction} dalam heksadesimal, ia berarti {value}.",
  bitsBig: "Byte-nya, yang paling signifikan lebih dulu (big-endian): {bytes}",
  bitsLittle: "Byte-nya, yang paling tidak signifikan lebih dulu (little-endian): {bytes}",
  bitsCharacter: "Sebagai karakter ASCII: {character}",
  bitsSpace: "Sebagai karakter ASCII: spasi",
  bitsControl: "Sebagai karakter kontrol ASCII: {character}",
  bitsNoCharacter: "Nilainya lebih dari 127, jadi ini bukan karakter ASCII.",
  bitsFixed:
    "Sebagai bilangan titik tetap, Q{whole}.{fraction}: {unsigned}, atau bertanda: {signed}",

  lineIs: "Baris {line}: ubahlah {number} dari basis {from} ke basis {to}.",
  lineIsUntyped: "Baris {line}: ubahlah bilangan itu dari basis {from} ke basis {to}.",
  minusDropped: "Tanda minus di depan dibuang: perintah mengubah bilangan tanpa tanda itu.",
  ownMinus:
    "Kamu mengetik {typed}. Tanda minus di dalam bilangan bukan minus di sini: perintah mengambil {power} − {digits}, yaitu {value}.",
  ownMinusBase:
    "Kamu mengetik {typed}. Tanda minus di dalam bilangan bukan minus di sini: perintah mengambil {power} − {digits} (dalam basis {base}), yaitu {value}.",
  ownMinusPoint:
    "Kamu mengetik {typed} di belakang koma. Tanda minus di dalam bilangan bukan minus di sini: perintah mengambil {power} − {digits}, yaitu {value}.",
  ownMinusPointBase:
    "Kamu mengetik {typed} di belakang koma. Tanda minus di dalam bilangan bukan minus di sini: perintah mengambil {power} − {digits} (dalam basis {base}), yaitu {value}.",
  headPlace: "Nilai tempat",
  headWorth: "Nilai",
  headStep: "Langkah",
  add: "Jumlah",
  readOneWhole: "Bagian bulatnya {written} dalam basis {base}, yaitu {value} dalam basis 10.",
  readOneUnits:
    "Bilangan yang ditambahkan {written} dalam basis {base}, yaitu {value} dalam basis 10.",
  readOneTop: "Pembilangnya {written} dalam basis {base}, yaitu {value} dalam basis 10.",
  readOneBottom: "Penyebutnya {written} dalam basis {base}, yaitu {value} dalam basis 10.",
  readCaptionWhole:
    "Baca bagian bulat, {written}, dari basis {base} ke basis 10: setiap angka dikali nilai tempatnya.",
  readCaptionUnits:
    "Baca bilangan yang ditambahkan, {written}, dari basis {base} ke basis 10: setiap angka dikali nilai tempatnya.",
  readCaptionTop:
    "Baca pembilang, {written}, dari basis {base} ke basis 10: setiap angka dikali nilai tempatnya.",
  readCaptionBottom:
    "Baca penyebut, {written}, dari basis {base} ke basis 10: setiap angka dikali nilai tempatnya.",
  readWholeOrder: "Jadi {written} dalam basis {base} adalah {value} dalam basis 10.",
  pointTooLong: {
    other:
      "Sebanyak {count} karakter di belakang koma membuat penyebutnya {power} = {over}, jadi bagian itu {value}/{over}.",
  },
  readPointCaption:
    "Baca angka di belakang koma, {written}, dari basis {base} ke basis 10: setiap angka dibagi nilai tempatnya.",
  readPointOrder: "Jadi {written} dalam basis {base} adalah {fraction} dalam basis 10.",
  readPointOrderDecimals:
    "Jadi {written} dalam basis {base} adalah {fraction} = {decimals} dalam basis 10.",
  partZeroWhole: "Bagian bulatnya 0, jadi nilainya 0 di semua basis.",
  partZeroTop: "Pembilangnya 0, jadi nilainya 0 di semua basis.",
  partZeroBottom: "Penyebutnya 0, jadi nilainya 0 di semua basis.",
  oneDigitWhole:
    "Bagian bulatnya, {value}, kurang dari {base}, jadi dalam basis {base} ia hanya satu angka: {digits}.",
  oneDigitTop:
    "Pembilangnya, {value}, kurang dari {base}, jadi dalam basis {base} ia hanya satu angka: {digits}.",
  oneDigitBottom:
    "Penyebutnya, {value}, kurang dari {base}, jadi dalam basis {base} ia hanya satu angka: {digits}.",
  oneDigitLetterWhole:
    "Bagian bulatnya, {value}, kurang dari {base}, jadi dalam basis {base} ia hanya satu angka: {digits}, angka untuk {value}.",
  oneDigitLetterTop:
    "Pembilangnya, {value}, kurang dari {base}, jadi dalam basis {base} ia hanya satu angka: {digits}, angka untuk {value}.",
  oneDigitLetterBottom:
    "Penyebutnya, {value}, kurang dari {base}, jadi dalam basis {base} ia hanya satu angka: {digits}, angka untuk {value}.",
  divideCaptionWhole:
    "Ubah bagian bulat, {value}, ke basis {base}: bagi dengan {base} berulang kali.",
  divideCaptionTop: "Ubah pembilang, {value}, ke basis {base}: bagi dengan {base} berulang kali.",
  divideCaptionBottom: "Ubah penyebut, {value}, ke basis {base}: bagi dengan {base} berulang kali.",
  divideCell: "{dividend} : {base}",
  divideOrder: "↑ Baca sisanya dari bawah ke atas: {value} adalah {digits} dalam basis {base}.",
  lettersAfterNine:
    "Dalam basis {base}, angka sesudah 9 berupa huruf: A bernilai 10, B bernilai 11, dan seterusnya.",
  sumTotal: "{whole} + {units} = {sum}.",
  sumWraps:
    "{whole} + {units} = {plain}. Itu terlalu besar: perintah menyimpan bilangan bulat di bawah {power} = {two32}, jadi ia mengurangkan {two32} dan lanjut dengan {sum}.",
  sumTyped: "Bilangan ini sebuah penjumlahan ({typed}): {total}",
  sumUntyped: "Bilangan ini sebuah penjumlahan: {total}",
  overOne: "{numerator}/1 = {units}, jadi bagian bulatnya {units}.",
  overOneTotal: "{numerator}/1 = {units}, jadi bagian bulatnya {total}",
  splitExact:
    "{fraction} tepat 1: {numerator} : {denominator} = {units}, jadi {fraction} = {units}.",
  splitWhole:
    "{fraction} lebih dari 1: {numerator} : {denominator} = {units}, jadi {fraction} = {units}.",
  splitRest:
    "{fraction} lebih dari 1: {numerator} : {denominator} = {units} sisa {rest}, jadi {fraction} = {units} {rest}/{denominator}.",
  wholePart: "Bagian bulatnya {units}.",
  wholePartLeft: "Bagian bulatnya {units}, dan {left} tersisa di belakang koma.",
  wholePartSum: "Bagian bulatnya {whole} + {units} = {sum}.",
  wholePartSumLeft:
    "Bagian bulatnya {whole} + {units} = {sum}, dan {left} tersisa di belakang koma.",
  wholePartWraps:
    "Bagian bulatnya {whole} + {units} = {plain}. Itu terlalu besar: perintah menyimpan bilangan bulat di bawah {power} = {two32}, jadi ia mengurangkan {two32} dan lanjut dengan {sum}.",
  wholePartWrapsLeft:
    "Bagian bulatnya {whole} + {units} = {plain}. Itu terlalu besar: perintah menyimpan bilangan bulat di bawah {power} = {two32}, jadi ia mengurangkan {two32} dan lanjut dengan {sum}, dan {left} tersisa di belakang koma.",
  halving: {
    other:
      "Perintah punya aturan untuk pecahan besar. Selama pembilangnya {limit} atau lebih (4294967295 : {base}, dibulatkan ke bawah), ia membagi dua pembilang dan penyebut dan membuang setengahnya. Di sini ia membagi dua sebanyak {count} kali: {before} menjadi {after}.",
  },
  halvedEqual:
    "Sekarang pembilang dan penyebutnya sama, jadi ia mengurangi pembilang dengan 1: {fraction}.",
  halvedDigits:
    "Angkanya berasal dari {fraction}, jadi bisa sedikit berbeda dari angka yang tepat.",
  multiplyCell: "{part} × {base} = {product}",
  goOnStop: "0, berhenti",
  repeatStarts: "Bagian berulang dimulai dengan angka {digit} dari langkah {step}.",
  backTo:
    "Kita kembali ke {part}, seperti di langkah {step}: mulai dari sini angka yang sama muncul lagi.",
  cutRow: {
    other:
      "Jawabannya berhenti pada {count} angka di belakang koma, jadi angka ini tidak ditulis. Jawabannya tidak dibulatkan.",
  },
  productsCaption:
    "Di belakang koma: ubah {part} ke basis {base}. Kalikan dengan {base} berulang kali. Bagian bulat setiap hasil adalah angka berikutnya.",
  productsCaptionFraction:
    "Di belakang koma: {fraction} = {part}. Ubah itu ke basis {base}. Kalikan dengan {base} berulang kali. Bagian bulat setiap hasil adalah angka berikutnya.",
  productsOrder: "↓ Baca angkanya dari atas ke bawah: {digits}.",
  productsOrderEnds:
    "↓ Baca angkanya dari atas ke bawah: {digits}. Bagian yang tersisa 0, jadi angkanya berhenti di sini.",
  answerIs: "{number} dalam basis {from} = {value} dalam basis {to}.",
  answerIsUntyped: "Bilangan dalam basis {from} = {value} dalam basis {to}.",
  asFraction: "Sebagai pecahan, nilainya {fraction} dalam basis {base}.",
  repeatForever:
    "Angka di dalam kurung, {block}, adalah bagian berulang: angka itu berulang terus.",
  wouldEnd: {
    other: "Angkanya akan berhenti setelah {ends} angka, tetapi hanya {count} yang ditampilkan.",
  },
  repeatBlock: {
    other: "Bagian berulangnya terdiri dari {count} angka, mulai dari angka ke-{start}.",
  },
  blockLonger: {
    other: "Bagian berulang itu lebih panjang daripada {count} angka yang ditampilkan.",
  },
  shownStopShort: {
    other: "Sebanyak {count} angka yang ditampilkan berhenti sebelum bagian berulangnya selesai.",
  },
  seeMore: {
    other: "Untuk melihat {count} angka itu, awali baris perintah dengan *{count}.",
  },
  seeMost:
    "Untuk melihat {most} di antaranya, sebanyak mungkin, awali baris perintah dengan *{most}.",
  checkWrap:
    "Periksa: {value} dalam basis {base} adalah {back} dalam basis 10. Itu {converted}, bilangan yang dipakai perintah setelah berputar kembali.",
  checkWrapTen:
    "Periksa: jawabannya {back}. Itu {converted}, bilangan yang dipakai perintah setelah berputar kembali.",
  checkTook:
    "Periksa: {value} dalam basis {base} adalah {back} dalam basis 10, bilangan yang diambil perintah, seperti di atas.",
  checkTookTen: "Periksa: jawabannya {back}, bilangan yang diambil perintah, seperti di atas.",
  checkSame:
    "Periksa: {value} dalam basis {base} adalah {back} dalam basis 10, sama dengan masukan.",
  checkSameTen: "Periksa: jawabannya {back}, sama dengan masukan.",
  checkValueOfTen: "Periksa: jawabannya {back}, nilai {number} dalam basis {from}.",
  checkValueOfUntypedTen: "Periksa: jawabannya {back}, nilai masukan dalam basis {from}.",
  checkSoIs:
    "Periksa: {value} dalam basis {base} adalah {back} dalam basis 10, begitu pula {number} dalam basis {from}.",
  checkSoIsUntyped:
    "Periksa: {value} dalam basis {base} adalah {back} dalam basis 10, begitu pula masukan dalam basis {from}.",
  checkWent:
    "Periksa: {value} dalam basis {base} adalah {back} dalam basis 10; perintah lanjut dengan {converted}.",
  checkWentTen: "Periksa: jawabannya {back}; perintah lanjut dengan {converted}.",
  checkInput:
    "Periksa: {value} dalam basis {base} adalah {back} dalam basis 10; masukannya {converted}.",
  checkInputTen: "Periksa: jawabannya {back}; masukannya {converted}.",
  firstDiffer: "Keduanya mulai berbeda pada angka ke-{place} di belakang koma.",
  halvedLessInput: {
    other:
      "Angkanya berasal dari pecahan yang dibagi dua dan berhenti pada {count} angka, jadi sedikit lebih kecil daripada masukan.",
  },
  halvedMoreInput: {
    other:
      "Angkanya berasal dari pecahan yang dibagi dua dan berhenti pada {count} angka, jadi sedikit lebih besar daripada masukan.",
  },
  halvedLessWent: {
    other:
      "Angkanya berasal dari pecahan yang dibagi dua dan berhenti pada {count} angka, jadi sedikit lebih kecil daripada bilangan yang dipakai perintah.",
  },
  halvedMoreWent: {
    other:
      "Angkanya berasal dari pecahan yang dibagi dua dan berhenti pada {count} angka, jadi sedikit lebih besar daripada bilangan yang dipakai perintah.",
  },
  cutLess: {
    other:
      "Sebanyak {count} angka yang ditampilkan sedikit lebih kecil, karena angka sesudahnya dipotong.",
  },

  hintDigitArabicIndic:
    "“{word}” memuat angka Arab-India {digit}: perintah membaca angka 0 sampai 9, jadi tulis {ascii}.",
  hintDigitPersian:
    "“{word}” memuat angka Persia {digit}: perintah membaca angka 0 sampai 9, jadi tulis {ascii}.",
  hintDigitDevanagari:
    "“{word}” memuat angka Dewanagari {digit}: perintah membaca angka 0 sampai 9, jadi tulis {ascii}.",
  hintDigitBengali:
    "“{word}” memuat angka Bengali {digit}: perintah membaca angka 0 sampai 9, jadi tulis {ascii}.",
  hintDigitFullWidth:
    "“{word}” memuat angka lebar penuh {digit}: perintah membaca angka 0 sampai 9, jadi tulis {ascii}.",
  hintVulgar: "Di sini “{word}” ditulis {typed}.",
  hintHashSpace: "Tulis basis masukan tanpa spasi setelah “#”, seperti #16.",
  hintBaseFraction: "Perintah membaca “{word}” sebagai ={base}: basis adalah bilangan bulat.",
  hintBaseWord: "Tulis ={base} untuk basis {base}: hapus kata “base”.",
  hintOutputFirst: "Basis keluaran ditulis setelah bilangan: tulis {line}.",
  hintSlashes: "“{word}” punya lebih dari satu “/”: pecahan hanya punya satu.",
  hintPrompt: "Halaman ini membuang “{prompt}” di depan: baris perintah dimulai sesudahnya.",
  hintQuote:
    "Tanda kutip {quote} belum ditutup, jadi sisa baris menjadi satu kata: tutup dengan {quote} lagi.",
  hintNotInBase:
    "“{word}” bukan bilangan dalam basis {base}. Huruf hanya menjadi angka di basis yang lebih besar, seperti F yang bernilai 15 dalam basis 16.",
  hintLargerBase:
    "“{word}” bukan bilangan basis {base}: tulis #{needed} di depannya, atau isi Dari basis dengan {needed}.",
  hintPrefix:
    "“{word}”: di sini basis ditulis sebelum bilangan. Tulis #{base} {digits}, atau {digits} dengan Dari basis {base}.",
  hintBaseName:
    "Di sini “{word}” ditulis ={base}: basis keluaran dimulai dengan “=” dan menyebut basis dengan angkanya.",
  hintLinkWord: "Hapus “{word}”: basis keluaran sudah menyebut tujuannya, seperti pada 255 =16.",
  hintEqualsSpace: "Tulis basis keluaran tanpa spasi setelah “=”, seperti =16.",
  hintSpaceBefore: "Beri spasi sebelum “=” pada “{word}”: {fixed}.",
  hintMixed:
    "Di sini “{whole} {fraction}” adalah dua bilangan, {whole} dan {fraction}. Untuk pecahan campuran, beri tanda kutip: '{whole} {fraction}'.",
  hintOneBase: "Satu basis untuk setiap “=”: tulis {bases}.",
  hintThousands:
    "Di sini koma adalah tanda desimal, jadi “{word}” berarti {point}. Jika maksudmu {plain}, tulis tanpa koma.",
  hintThousandsNoNumber:
    "Di sini koma adalah tanda desimal, jadi “{word}” menjadi {point}, yang bukan bilangan. Jika maksudmu {plain}, tulis tanpa koma.",
  hintSpaced: {
    other: "Di sini “{typed}” adalah {count} bilangan. Jika maksudmu {joined}, tulis tanpa spasi.",
  },
  hintHashName: "Tulis #{base}, bukan {word}: basis masukan adalah bilangan dari 2 sampai 36.",
  hintBaseRange: "Basis berkisar dari 2 sampai 36.",
  hintZeroBottom: "“{word}”: penyebut tidak boleh 0.",
  hintTooBig: "“{word}” terlalu besar: bilangan terbesar adalah 4294967295.",
  hintTwoPoints: "“{word}” punya lebih dari satu tanda desimal: bilangan hanya punya satu.",
  hintPlacesFirst: "*tempat ditulis paling depan, sebelum bilangan, seperti {word} 3.14159 =2.",
  hintPlacesRange: "*tempat menerima 1 sampai 31 angka di belakang koma, seperti *5.",
  hintExponent:
    "“{word}” memakai eksponen, yang tidak dibaca perintah: tulis bilangannya lengkap, seperti {number}.",
  hintNumberFirst: "Tulis bilangan sebelum basis keluaran, seperti 255 =16.",
  hintNumberAfter: "Tulis bilangan setelah #{base}, seperti #16 FF =10.",
  hintAddOutput: "Tambahkan basis keluaran, misalnya =16, untuk melihat bilangan dalam basis itu.",
  hintSameBase:
    "Bilangan itu sudah dalam basis {base}: pilih basis keluaran lain, misalnya ={other}.",
  hintMinus: "Tanda minus dibuang: perintah mengubah bilangan tanpa tanda itu.",

  pageTitle: "Tarvex: bilangan di antara semua basis dari 2 sampai 36",
  lead: "Bilangan bulat, desimal, dan pecahan di antara semua basis dari 2 sampai 36, dengan tepat. Semuanya berjalan di halaman ini: tidak ada yang dikirim ke mana pun.",
  language: "Bahasa",
  practice: "Latihan",
  practiceLevel: "Tingkat",
  practiceAnswer: "Jawabanmu",
  practiceCheck: "Periksa",
  practiceHint: "Petunjuk",
  practiceShow: "Lihat cara pengerjaan",
  practiceSteps: "Kerjakan langkah demi langkah",
  practiceNext: "Soal berikutnya",
  sheetCount: "Soal di lembar kerja",
  sheetMake: "Buat lembar kerja",
  sheetPrint: "Cetak lembar kerja",
  sheet: "Lembar kerja",
  guidedNumber: "Bilangan",
  guidedPlaces: "Angka di belakang koma",
  guidedFrom: "Dari basis",
  guidedFromError:
    "Basis adalah bilangan bulat dari 2 sampai 36: sampai diperbaiki, bilangan dibaca dalam basis 10.",
  guidedSwap: "Tukar basis",
  guidedTo: "Ke",
  guidedNote:
    "Kotak-kotak ini tidak bisa menampilkan baris perintah di bawah, jadi dikosongkan: yang dijalankan adalah baris perintah, dan bilangan yang diketik di sini memulai baris baru.",
  toCommon: "Umum: 2, 8, 10, dan 16",
  toAll: "Semua: 2 sampai 36",
  toBase2: "2, biner",
  toBase8: "8, oktal",
  toBase10: "10, desimal",
  toBase16: "16, heksadesimal",
  noteTwoNumbers:
    "Di sini “{typed}” adalah dua bilangan. Untuk melihat {number} dalam basis {base}, pilih {base} di kotak Ke.",
  notePlaces:
    "{word} mengatur jumlah angka di belakang koma: tulis di baris perintah, sebelum bilangan.",
  noteOutputBase: "{word} adalah basis, bukan bilangan: pilih di kotak Ke.",
  noteInputBase: "{word} adalah basis, bukan bilangan: pilih di kotak Dari basis.",
  commandLine: "Baris perintah",
  helpSummary: "Bantuan: teks dari perintah itu sendiri",
  helpText: "Teks bantuan",
  output: "Keluaran",
  copyOutput: "Salin keluaran",
  download: "Unduh",
  exitStatus: "Untuk skrip: status keluar {status}.",
  groupDigits: "{box} Kelompokkan angka bilangan panjang di layar",
  workingSummary: "Lihat cara pengerjaan",
  workingLine: "Lihat bagaimana baris jawaban {box} didapat.",
  workingClick: "Kamu juga bisa mengklik satu baris keluaran.",
  copyWorking: "Salin cara pengerjaan",
  previousStep: "Langkah sebelumnya",
  nextStep: "Langkah berikutnya",
  showAll: "Tampilkan semua",
  bitsSummary: "32 bit: nilainya seperti dibaca pemrogram",
  bitsLine: "Baris hasil",
  bitsPoint: "Bit di belakang koma, untuk titik tetap",
  commandHint:
    "Baris perintah menerima argumen yang sama seperti di terminal: {a} mengubah 255 ke basis 16, {b} ke semua basis, dan {c} membaca FF dalam basis 16. Kata-kata dipisah seperti di shell: beri tanda kutip pada bilangan yang berisi spasi, seperti {d}. Tidak ada yang diperluas, jadi {e}, {f}, {g}, dan {h} tidak perlu tanda kutip.",
  examples: "Contoh:",
  emptyPrompt:
    "Ketik bilangan dan basis tujuannya, seperti 255 =16, atau coba salah satu contoh di bawah.",
  statusNothing: "Belum ada yang dijalankan.",
  statusNotRun: "Perintah tidak berjalan: lihat pesan di atas.",
  statusDone: "Selesai.",
  statusDoneMessages: "Selesai, dengan pesan tentang baris yang ditandai di atas.",
  statusStopped: "Berhenti karena kesalahan: lihat pesan di atas.",
  moreLines: {
    other: "… dan {shown} baris lagi: Salin keluaran dan Unduh memberikan semuanya.",
  },
  announceEmpty: "Kosong: ketik bilangan, seperti 255 =16.",
  announceNoOutput: "Tidak ada keluaran.",
  announceMore: {
    other: "{first}, dan {shown} baris lagi.",
  },
  resultLineRefused: "Baris hasil adalah bilangan bulat mulai dari 1, seperti 2.",
  copied: "Disalin.",
  copiedWorking: "Cara pengerjaan disalin.",
  copyBlocked:
    "Peramban ini tidak mengizinkan halaman menyalin: teksnya sudah dipilih, jadi tekan Ctrl+C (⌘C di Mac) untuk menyalinnya.",
  stepOf: "Langkah {step} dari {total}.",
  stepsFinished: "Langkah {step} dari {total}: cara pengerjaannya selesai.",
  pageVersion: "Versi {version}",
  homeScreenHint:
    "Agar Tarvex tersimpan di perangkat ini dan bisa dipakai tanpa internet, ketuk Bagikan, lalu Tambah ke Layar Utama.",
};
