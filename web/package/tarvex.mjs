// The npm package's ES module entry on Node: the same run() as
// require("tarvex"), so that both module systems share one instance.
import tarvex from "./tarvex.cjs";

export const {
  run,
  working,
  exercise,
  check,
  checkSteps,
  OutputTooLargeError,
  splitWords,
  quoteWord,
  bits,
  digits,
  asSigned,
  asFloat32,
  bytes,
  character,
  asFixed,
} = tarvex;
