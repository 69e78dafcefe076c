// esbuild, from the folder where npm ci installed web/build/tools, and the
// settings that every part built from web/ shares.
import { createRequire } from "node:module";
import { join, resolve } from "node:path";

export function loadEsbuild(tools) {
  return createRequire(join(resolve(tools), "package.json"))("esbuild");
}

// The browsers and Node that the built code must run in, as old as the
// ones the project tests: top-level await, ?. and ?? stay as written.
export const TARGET = ["es2022"];
