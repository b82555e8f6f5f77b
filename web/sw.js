// Offline: every file of the page is cached at the first visit and served from the cache after,
// the network asked only for what the cache lacks. A new build changes VERSION, which replaces the cache.
const VERSION = '__VERSION__';
const FILES = __FILES__;

self.addEventListener('install', (event) => {
    event.waitUntil(caches.open(VERSION).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
    event.waitUntil(caches.keys()
        .then((keys) => Promise.all(keys.filter((k) => k !== VERSION).map((k) => caches.delete(k))))
        .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
    if (event.request.method !== 'GET') return;
    const url = new URL(event.request.url);
    // The page itself under any fragment or query is the one cached page.
    const key = url.origin === location.origin && url.pathname.endsWith('/') ? new Request(url.pathname) : event.request;
    event.respondWith(caches.match(key, { ignoreSearch: true }).then((hit) => hit || fetch(event.request)));
});
