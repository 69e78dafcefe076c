// The service worker of the page when it is served: it keeps the page and
// its manifest and icon for offline use, one cache a release, and serves
// them from there. A new release is a new worker (the build writes its
// version below), which takes over at once and drops the old cache, so
// that the page's own check (install.js) reloads into it. The version
// file is always asked of the server.
const VERSION = "@VERSION@";
const CACHE = `tarvex-${VERSION}`;
const FILES = ["./", "tarvex.webmanifest", "tarvex-icon.svg"];

self.addEventListener("install", (event) => {
  event.waitUntil(
    caches
      .open(CACHE)
      .then((cache) => cache.addAll(FILES.map((file) => new Request(file, { cache: "reload" }))))
      .then(() => self.skipWaiting()),
  );
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((keys) =>
        Promise.all(keys.filter((key) => key !== CACHE).map((key) => caches.delete(key))),
      )
      .then(() => self.clients.claim()),
  );
});

self.addEventListener("fetch", (event) => {
  const url = new URL(event.request.url);
  if (
    event.request.method !== "GET" ||
    url.origin !== location.origin ||
    url.pathname.endsWith("/tarvex-version.json")
  )
    return;
  // The page is kept as "./": index.html, however it is asked for.
  const kept = url.pathname.endsWith("/index.html") ? new URL("./", url) : url;
  event.respondWith(
    caches.match(kept, { ignoreSearch: true }).then((hit) => hit ?? fetch(event.request)),
  );
});
