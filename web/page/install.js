// The page as an installed app, when it is served over http(s): its
// manifest and its service worker (tarvex-sw.js), used only where the
// server holds them, so that a page opened from a file, or hosted alone,
// asks for nothing. A copy that the worker serves checks the version the
// server holds; when that is newer, the worker is updated, and once the
// new worker controls the page, the page reloads into the new release,
// by itself and once.
const SERVED = /^https?:$/.test(location.protocol);

// The release this page is, as the build wrote it.
export const pageVersion = () =>
  document.querySelector('meta[name="tarvex-version"]').getAttribute("content");

export async function setUpInstall() {
  if (!SERVED || !("serviceWorker" in navigator)) return;
  // Listened for first: a new worker may take over before the check ends.
  const controlled = Boolean(navigator.serviceWorker.controller);
  navigator.serviceWorker.addEventListener("controllerchange", () => {
    if (controlled) location.reload();
  });
  let held;
  try {
    const response = await fetch("tarvex-version.json", { cache: "no-store" });
    if (!response.ok) return; // the page is hosted alone
    held = (await response.json()).version;
  } catch {
    held = null; // offline: the installed copy runs as it is
  }
  if (held !== null) {
    const manifest = document.createElement("link");
    manifest.rel = "manifest";
    manifest.href = "tarvex.webmanifest";
    document.head.append(manifest);
  }
  try {
    const registration = await navigator.serviceWorker.register("tarvex-sw.js", {
      updateViaCache: "none",
    });
    if (held !== null && held !== pageVersion()) await registration.update();
  } catch {
    // refused, as in a private window: the page runs without it
  }
}

// Whether to say how to keep the page on an iPhone or iPad: iOS's Safari
// installs it only by Share, then Add to Home Screen, and says nothing.
export const wantsHomeScreenHint = () =>
  SERVED &&
  (/iPhone|iPad|iPod/.test(navigator.userAgent) ||
    (/Macintosh/.test(navigator.userAgent) && navigator.maxTouchPoints > 1)) &&
  !navigator.standalone;
