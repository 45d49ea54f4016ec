// The game's files kept in the browser, so that after one visit the game
// starts without a network. scripts/web-seal.py writes in the list of the
// files, each with its length and SHA-256, and the version they make.
//
// A version is kept only whole and only as built: every file is checked
// against its length and digest before any is kept, and one that does not
// match (a site in the middle of an upload, a cut or damaged file) fails
// the whole install, so the running version stays and serves its own files,
// and the next visit tries again. Only a version that installed whole takes
// over, and only then is the old one deleted. The files the page has just
// loaded are taken from the browser's cache, not fetched a second time.
//
// Everything is inside one function: a cut copy of this file is no script
// at all (never a worker with half its handlers).
"use strict";
(function () {
  const VERSION = "@VERSION@";
  const FILES = /*@FILES@*/{};
  const CACHE = "kerbwick-" + VERSION;

  function hex(buffer) {
    return Array.from(new Uint8Array(buffer), function (b) { return (b + 256).toString(16).slice(1); }).join("");
  }
  // The file's bytes when they are this version's; an error naming it when not.
  function checked(name, response) {
    if (!response.ok) throw new Error(name + ": " + response.status);
    const type = response.headers.get("Content-Type") || "application/octet-stream";
    return response.arrayBuffer().then(function (bytes) {
      if (bytes.byteLength !== FILES[name][0]) throw new Error(name + ": " + bytes.byteLength + " bytes, not " + FILES[name][0]);
      return crypto.subtle.digest("SHA-256", bytes).then(function (digest) {
        if (hex(digest) !== FILES[name][1]) throw new Error(name + ": not this version's");
        return { name: name, bytes: bytes, type: type };
      });
    });
  }
  // What the browser's cache holds (the page's own loads), else the server's.
  function take(name) {
    return fetch(name, { cache: "force-cache" }).then(function (r) { return checked(name, r); })
      .catch(function () { return fetch(name, { cache: "reload" }).then(function (r) { return checked(name, r); }); });
  }

  self.addEventListener("install", function (event) {
    event.waitUntil(Promise.all(Object.keys(FILES).map(take)).then(function (got) {
      return caches.open(CACHE).then(function (cache) {
        return Promise.all(got.map(function (f) {
          return cache.put(new Request(f.name), new Response(f.bytes, { headers: { "Content-Type": f.type } }));
        }));
      });
    }).catch(function (err) {
      // Nothing of this version is kept: the running one stays.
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
})();
