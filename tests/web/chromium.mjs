// Debian's Chromium, headless, driven by playwright-core from the test
// dependencies' folder: what the page test and the page benchmark share.
import { execFileSync } from "node:child_process";
import { createRequire } from "node:module";
import { join, resolve } from "node:path";

// Chromium from a setting, else from PATH: users' browsers live in many places.
export function chromiumPath() {
  if (process.env.TARVEX_CHROMIUM) return process.env.TARVEX_CHROMIUM;
  for (const name of ["chromium", "chromium-browser", "google-chrome"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`])
        .toString()
        .trim();
    } catch {
      // not this one
    }
  }
  throw new Error("no Chromium found: apt-get install chromium, or set TARVEX_CHROMIUM");
}

// deps is the folder where npm ci installed tests/web/package.json; args
// are more of Chromium's switches.
export function launchChromium(deps, args = []) {
  const { chromium } = createRequire(join(resolve(deps), "package.json"))("playwright-core");
  return chromium.launch({
    executablePath: chromiumPath(),
    // No background traffic of the browser's own: the page test counts every request.
    args: [
      "--disable-gpu",
      "--disable-quic",
      "--no-first-run",
      "--disable-background-networking",
      "--disable-component-update",
      "--disable-sync",
      ...args,
    ],
  });
}
