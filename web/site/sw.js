// Keeps the app working offline: on install it stores the files the app
// starts from (FILES: the page, which holds its scripts and style sheet,
// the fonts and the core), then the rest of the core (AFTER), in a cache
// named after this build, answers requests from that cache first, keeps the
// others of the site (LATER: what the browser reads to install the app)
// there when they are first fetched, and on activation deletes the caches
// of older builds. tools/assemble.mjs writes the build's stamp into VERSION
// and the files' content names (orvandel-core.<hash>.wasm) into the lists.

const VERSION = 'dev';
const CACHE = `orvandel-${VERSION}`;
const FILES = [
  './',
  'fonts/DejaVuSans.woff2',
  'fonts/DejaVuSans-Bold.woff2',
  'orvandel-core.js',
  'orvandel-core.wasm',
  'orvandel-core.data',
];
// Stored once FILES are: the rest of the core, which the page fetches after
// its start, so that the install never takes the line from what the start
// needs.
const AFTER = [
  'orvandel-core.rest.wasm',
];
const LATER = [
  'index.html',
  'manifest.webmanifest',
  'icons/icon.svg',
  'icons/icon-192.png',
  'icons/icon-512.png',
];
const LATER_URLS = new Set(LATER.map((f) => new URL(f, self.location).href));

// A file named after its content never changes, so the copy the page has
// just loaded into the browser's cache will do; any other file is checked
// with the server first (a 304 when the cached copy is current).
const HASHED = /\.[0-9a-f]{10}\.[a-z0-9]+$/;

self.addEventListener('install', (event) => {
  event.waitUntil(
    caches.open(CACHE)
      .then(async (cache) => {
        const store = (list) => cache.addAll(list.map((f) => new Request(f, { cache: HASHED.test(f) ? 'default' : 'no-cache' })));
        await store(FILES);
        await store(AFTER);
      })
      .then(() => self.skipWaiting()),
  );
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((keys) => Promise.all(
        keys.filter((k) => k.startsWith('orvandel-') && k !== CACHE).map((k) => caches.delete(k)),
      ))
      .then(() => self.clients.claim()),
  );
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(
    caches.open(CACHE).then(async (cache) => {
      // One stored copy a file, whichever encoding it came over in (the
      // cache keeps the decoded body): Vary: Accept-Encoding is no reason
      // to miss.
      const hit = await cache.match(request, { ignoreSearch: true, ignoreVary: true });
      if (hit) return hit;
      // Any other page address: the network, or the app's page when offline.
      if (request.mode === 'navigate') {
        try {
          return await fetch(request);
        } catch (e) {
          const page = await cache.match('./', { ignoreVary: true });
          if (page) return page;
          throw e;
        }
      }
      const response = await fetch(request);
      const url = new URL(request.url);
      url.search = '';
      if (response.ok && LATER_URLS.has(url.href)) await cache.put(url.href, response.clone());
      return response;
    }),
  );
});
