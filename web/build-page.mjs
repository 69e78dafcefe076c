// Builds the single-file page: index.html with the module (base64) and one
// module script, host.js followed by page.js, inlined, and a
// Content-Security-Policy that lets run exactly those inline parts and
// forbids every request.
//
//   node build-page.mjs INDEX_HTML HOST_JS PAGE_JS TARVEX_WASM OUT_HTML
import { createHash } from "node:crypto";
import { readFileSync, writeFileSync } from "node:fs";

const [index, host, page, wasm, out] = process.argv.slice(2);
if (!out) {
  console.error("usage: node build-page.mjs INDEX_HTML HOST_JS PAGE_JS TARVEX_WASM OUT_HTML");
  process.exit(2);
}

const digest = (text) => `'sha256-${createHash("sha256").update(text).digest("base64")}'`;
const html = readFileSync(index, "utf8");
// The script without its comment lines and indentation, which the page
// would carry for no reader: the sources in web/ keep them. Only whole
// comment lines go; no string or template in these sources spans lines.
const lean = (text) =>
  text.split("\n").map((line) => line.trim()).filter((line) => line !== "" && !line.startsWith("//"))
    .join("\n");
const script = `\n${lean(readFileSync(host, "utf8"))}\n${lean(readFileSync(page, "utf8"))}\n`;
if (script.includes("</script")) throw new Error("the script would end its element early");
const style = html.match(/<style>([\s\S]*?)<\/style>/)[1];
const policy = [
  "default-src 'none'",
  `script-src ${digest(script)} 'wasm-unsafe-eval'`,
  `style-src ${digest(style)}`,
  "base-uri 'none'",
  "form-action 'none'",
].join("; ");

// Function replacements, so that no "$" in the texts is read as a pattern.
const built = html
  .replace("@CSP@", () => policy)
  .replace("@WASM_BASE64@", () => readFileSync(wasm).toString("base64"))
  .replace("@SCRIPT@", () => script);
writeFileSync(out, built);
