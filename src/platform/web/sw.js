// The game's files kept in the browser, so that after one visit the game
// starts without a network. scripts/web-build.sh writes the version (the
// game's and a digest of the files) and the list of files in. A new
// version caches all its files before it takes over, then deletes the old
// cache whole: a page is served one version's files, never a mix.
"use strict";
const VERSION = "@VERSION@";
const FILES = [@FILES@];
const CACHE = "kerbwick-" + VERSION;

self.addEventListener("install", function (event) {
  event.waitUntil(caches.open(CACHE).then(function (cache) {
    // Past the browser's HTTP cache: the files as the server has them now.
    return cache.addAll(FILES.map(function (f) { return new Request(f, { cache: "reload" }); }));
  }).catch(function (err) {
    return caches.delete(CACHE).then(function () { throw err; });
  }));
});

// The first version takes the page at once; a later one when the page asks
// (the player chooses when the game starts again).
self.addEventListener("message", function (event) {
  if (event.data === "take over") self.skipWaiting();
});

self.addEventListener("activate", function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (n) { return n.indexOf("kerbwick-") === 0 && n !== CACHE; })
      .map(function (n) { return caches.delete(n); }));
  }).then(function () { return self.clients.claim(); }));
});

self.addEventListener("fetch", function (event) {
  const req = event.request;
  if (req.method !== "GET" || new URL(req.url).origin !== location.origin) return;
  const page = req.mode === "navigate";
  event.respondWith(caches.open(CACHE).then(function (cache) {
    const key = page ? new URL("index.html", location.href).href : req;
    return cache.match(key, { ignoreSearch: page }).then(function (hit) { return hit || fetch(req); });
  }));
});
