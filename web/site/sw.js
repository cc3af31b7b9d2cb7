// Keeps the app working offline: on install it stores every file of the
// page in a cache named after this build, answers requests from that cache
// first, and on activation deletes the caches of older builds.
// tools/assemble.mjs writes the build's stamp into VERSION.

const VERSION = 'dev';
const CACHE = `orvandel-${VERSION}`;
const FILES = [
  './',
  'index.html',
  'app.js',
  'platform.js',
  'render.js',
  'text.js',
  'style.css',
  'manifest.webmanifest',
  'icons/icon.svg',
  'icons/icon-192.png',
  'icons/icon-512.png',
  'fonts/DejaVuSans.ttf',
  'fonts/DejaVuSans-Bold.ttf',
  'orvandel-core.js',
  'orvandel-core.wasm',
  'orvandel-core.data',
];

self.addEventListener('install', (event) => {
  event.waitUntil(
    caches.open(CACHE)
      .then((cache) => cache.addAll(FILES.map((f) => new Request(f, { cache: 'reload' }))))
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
      const hit = await cache.match(request, { ignoreSearch: true });
      if (hit) return hit;
      // Any other page address: the network, or the app's page when offline.
      if (request.mode === 'navigate') {
        try {
          return await fetch(request);
        } catch (e) {
          const page = await cache.match('index.html');
          if (page) return page;
          throw e;
        }
      }
      return fetch(request);
    }),
  );
});
