// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// Keeps the page working offline once it has been opened over http(s):
// every file of the site is cached when the service worker is installed and
// answered from that cache first. The build writes the file list and a
// version taken from the files' contents, so a new build replaces the cache.
"use strict";

const VERSION = "__VRH_VERSION__";
const FILES = ["__VRH_FILES__"];
const CACHE = `vrh-${VERSION}`;

// A file is kept as the server's own answer, fetched afresh (the browser's
// HTTP cache may still hold the previous build's). A server may answer the
// folder's address by sending it on to index.html: that answer is kept
// without its redirect, which a browser refuses for a navigation (the page
// would not open again until the next build).
function keep(cache, file) {
  return fetch(new Request(file, { cache: "reload" })).then((response) => {
    if (!response.ok) throw new TypeError(`${file}: HTTP ${response.status}`);
    if (!response.redirected) return cache.put(file, response);
    return response.blob().then((body) => cache.put(file, new Response(body, {
      status: response.status, statusText: response.statusText, headers: response.headers,
    })));
  });
}

self.addEventListener("install", (event) => {
  event.waitUntil(
    caches.open(CACHE)
      .then((cache) => Promise.all(FILES.map((file) => keep(cache, file))))
      .then(() => self.skipWaiting()),
  );
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches.keys()
      .then((keys) => Promise.all(keys
        .filter((key) => key.startsWith("vrh-") && key !== CACHE)
        .map((key) => caches.delete(key))))
      .then(() => self.clients.claim()),
  );
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  // The cache first; whatever it lacks, or a cache that fails, the network.
  event.respondWith(
    caches.open(CACHE)
      .then((cache) => cache.match(request, { ignoreSearch: true }))
      .catch(() => undefined)
      .then((cached) => cached || fetch(request)),
  );
});
