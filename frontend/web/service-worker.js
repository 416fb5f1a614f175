// Keeps the page's files, so that it opens and calculates without a network after the first
// visit. The network comes first, so that a new version is seen as soon as it is served; the kept
// copy answers when there is none.
'use strict';

const CACHE = 'pendulix-@PROJECT_VERSION@';
// The page's address, and its files as the build lists them (frontend/web/CMakeLists.txt).
const FILES = ['./', ...'@PENDULIX_PAGE_FILES@'.split(' ')];

// On the first visit the page has just loaded its files, and they are taken from the browser's
// HTTP cache rather than fetched again over what may be a slow link. A new version's are asked of
// the server, so that no file of the old version is kept under the new one's name.
self.addEventListener('install', (event) => {
  event.waitUntil(caches.keys()
                      .then((names) => names.some((name) => name.startsWith('pendulix-')))
                      .then((updating) => caches.open(CACHE).then((cache) => cache.addAll(
                          FILES.map((file) => new Request(file, {
                            cache: updating ? 'no-cache' : 'force-cache'})))))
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
