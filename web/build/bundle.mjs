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

// The oldest browsers the page runs in, set by what it needs: the page
// inflates its parts with DecompressionStream("deflate-raw") (Chrome 103,
// Firefox 113, Safari 16.4), and its policy lets WebAssembly compile by
// 'wasm-unsafe-eval' (Chrome 97, Firefox 102, Safari 16). The page's
// script is built for these; the README names them.
export const PAGE_BROWSERS = ["chrome103", "firefox113", "safari16.4"];
