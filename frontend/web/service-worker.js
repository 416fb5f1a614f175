// Keeps the page's files, so that it opens and calculates without a network after the first
// visit. The network comes first, so that a new version is seen as soon as it is served; the kept
// copy answers when there is none.
'use strict';

const CACHE = 'pendulix-@PROJECT_VERSION@';
// The page, kept under its address and its file name from one answer, and its other files as the
// build lists them (frontend/web/CMakeLists.txt): what it needs to open and calculate. The
// installed app's icons, which a browser fetches by itself when it installs the page, are kept as
// they pass through (below), not fetched for the cache.
const FILES = '@PENDULIX_KEPT_FILES@'.split(' ');

// On the first visit the page has just loaded its files, and they are taken from the browser's
// HTTP cache rather than fetched again over what may be a slow link. A new version's are asked of
// the server, so that no file of the old version is kept under the new one's name.
self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const updating = (await caches.keys()).some((name) => name.startsWith('pendulix-'));
    const ask = (file) => new Request(file, {cache: updating ? 'no-cache' : 'force-cache'});
    const cache = await caches.open(CACHE);
    const keepPage = fetch(ask('./')).then((page) => {
      if (!page.ok)
        throw new TypeError(`the page could not be kept: ${page.status}`);
      const copy = page.clone();
      return Promise.all([cache.put('./', page), cache.put('index.html', copy)]);
    });
    await Promise.all([keepPage, cache.addAll(FILES.map(ask))]);
    await self.skipWaiting();
  })());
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
