// Builds the single-file page: index.html, its style minified, with the module and the page's
// script (page.js and what it imports, bundled and minified by esbuild),
// each deflated, in base64; the tables of words of every language but
// English, which the script holds, each as its texts in the order of the
// English keys, deflated together, in base64 too (one stream finds what
// the languages share, as Spanish and Portuguese do); boot.js, bundled
// the same way, as its one
// inline script, which runs the page's; and a Content-Security-Policy that
// lets run exactly those two scripts and forbids every request but those
// a served page makes of its own server (install.js).
//
// Beside the page, in site/ next to OUT_HTML, what a server holds to make
// it installable: the page again as index.html, its manifest, its icon,
// its service worker and the file that names its version, VERSION.
//
//   node build-page.mjs TOOLS_DIR INDEX_HTML PAGE_JS TARVEX_WASM OUT_HTML VERSION
import { createHash } from "node:crypto";
import { copyFileSync, mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { pathToFileURL } from "node:url";
import { deflateRawSync } from "node:zlib";

import { PAGE_BROWSERS, loadEsbuild } from "./bundle.mjs";

const [tools, index, page, wasm, out, version] = process.argv.slice(2);
if (!version) {
  console.error(
    "usage: node build-page.mjs TOOLS_DIR INDEX_HTML PAGE_JS TARVEX_WASM OUT_HTML VERSION",
  );
  process.exit(2);
}

const bundled = async (entry) =>
  (
    await loadEsbuild(tools).build({
      entryPoints: [entry],
      bundle: true,
      format: "esm",
      platform: "browser",
      target: PAGE_BROWSERS,
      minify: true,
      legalComments: "none",
      write: false,
      logLevel: "warning",
    })
  ).outputFiles[0].text;
const pageScript = await bundled(page);
const script = await bundled(new URL("boot.js", pathToFileURL(page)).pathname);
if (script.includes("</script")) throw new Error("the script would end its element early");
const deflated = (bytes) => deflateRawSync(bytes, { level: 9 }).toString("base64");

// The tables, in a script element that the browser never runs. A plural
// form the same as "other" is left out: the page says "other" for it.
const words = new URL("../words/", pathToFileURL(page));
const { LANGUAGES } = await import(new URL("../page/language.js", pathToFileURL(page)));
const { ENGLISH } = await import(new URL("en.js", words));
const withoutRepeats = (template) =>
  typeof template === "string"
    ? template
    : Object.fromEntries(
        Object.entries(template).filter(
          ([form, text]) => form === "other" || text !== template.other,
        ),
      );
const tables = {};
for (const [code] of LANGUAGES.filter(([c]) => c !== "en")) {
  const table = Object.values(await import(new URL(`${code}.js`, words)))[0];
  tables[code] = Object.keys(ENGLISH).map((key) => withoutRepeats(table[key]));
}
const wordsElement =
  '<script type="application/json+deflate+base64" id="tarvex-words">' +
  `${deflated(Buffer.from(JSON.stringify(tables)))}</script>`;

const digest = (text) => `'sha256-${createHash("sha256").update(text).digest("base64")}'`;
// The style as the browser needs it: without its comments, and with no
// white space where CSS needs none (it holds no strings that could care).
const minified = (css) =>
  css
    .replace(/\/\*[\s\S]*?\*\//g, "")
    .replace(/\s+/g, " ")
    .replace(/ ?([{};,>]) ?/g, "$1")
    .replace(/: /g, ":")
    .replace(/;}/g, "}")
    .trim();
const source = readFileSync(index, "utf8");
const html = source.replace(
  /<style>([\s\S]*?)<\/style>/,
  (_, css) => `<style>${minified(css)}</style>`,
);
const style = html.match(/<style>([\s\S]*?)<\/style>/)[1];
const policy = [
  "default-src 'none'",
  `script-src ${digest(script)} ${digest(pageScript)} 'wasm-unsafe-eval'`,
  `style-src ${digest(style)}`,
  // Served, the page asks its own server for its version, its manifest
  // and its worker (install.js); from a file it asks for nothing.
  "connect-src 'self'",
  "manifest-src 'self'",
  "worker-src 'self'",
  "base-uri 'none'",
  "form-action 'none'",
].join("; ");

// Function replacements, so that no "$" in the texts is read as a pattern.
const built = html
  .replace("@CSP@", () => policy)
  .replace("@WASM_BASE64@", () => deflated(readFileSync(wasm)))
  .replace("@PAGE_BASE64@", () => deflated(Buffer.from(pageScript)))
  .replace("@WORDS@", () => wordsElement)
  .replace("@SCRIPT@", () => script)
  .replaceAll("@VERSION@", () => version);
writeFileSync(out, built);

const site = join(dirname(out), "site");
const beside = new URL("../site/", pathToFileURL(page));
mkdirSync(site, { recursive: true });
writeFileSync(join(site, "index.html"), built);
writeFileSync(join(site, "tarvex-version.json"), `${JSON.stringify({ version })}\n`);
for (const file of ["tarvex.webmanifest", "tarvex-icon.svg"])
  copyFileSync(new URL(file, beside), join(site, file));
writeFileSync(
  join(site, "tarvex-sw.js"),
  readFileSync(new URL("tarvex-sw.js", beside), "utf8").replace("@VERSION@", () => version),
);
