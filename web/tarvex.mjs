// The npm package's ES module entry: the same run() as require("tarvex").
import tarvex from "./tarvex.cjs";

export const { run } = tarvex;
