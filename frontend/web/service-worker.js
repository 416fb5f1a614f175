// Keeps the page's files, so that it opens and calculates without a network after the first
// visit. The network comes first, so that a new version is seen as soon as it is served; the kept
// copy answers when there is none.
'use strict';

const CACHE = 'pendulix-@PROJECT_VERSION@';
const FILES = [
  './', 'index.html', 'page.css', 'page.js', 'Pendulix.js', 'Pendulix.wasm',
  'manifest.webmanifest', 'mainicon.svg', 'icon-48x48.png', 'icon-128x128.png',
];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES))
                      .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
                      .then((names) => Promise.all(
                          names.filter((name) => name !== CACHE).map((name) => caches.delete(name))))
                      .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET')
    return;
  event.respondWith(fetch(event.request)
                        .then((response) => {
                          if (response.ok) {
                            const copy = response.clone();
                            caches.open(CACHE).then((cache) => cache.put(event.request, copy));
                          }
                          return response;
                        })
                        .catch(() => caches.match(event.request, {ignoreSearch: true})
                                         .then((kept) => kept || Response.error())));
});
