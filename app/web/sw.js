// Skyline's service worker, for one build (@BUILD@): it keeps that build's files in a cache of its
// name, so a second visit starts with no network. The page itself is asked of the network first and
// taken from the cache when there is none, so a new build reaches the player on the next start; the
// program's files carry the build's version in their URLs and come from the cache. A new build's
// worker takes over at once and drops the caches of the builds before it.
const cacheName = 'skyline-@BUILD@';
const files = [@CACHED_FILES@];
// A network that neither answers nor fails (a train in a tunnel) must not keep the game from starting.
const pageWaitMs = 4000;

self.addEventListener('install', (event) => {
  // Asked again of the server, which answers "not modified" for what this visit has just fetched.
  event.waitUntil(caches.open(cacheName)
    .then((cache) => cache.addAll(files.map((file) => new Request(file, { cache: 'no-cache' }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith('skyline-') && name !== cacheName)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

function cachedPage() {
  return caches.open(cacheName).then((cache) => cache.match('./'));
}

function pageFromNetworkOrCache(request) {
  const network = fetch(request);
  const late = new Promise((resolve) => setTimeout(resolve, pageWaitMs)).then(cachedPage);
  return Promise.race([network, late.then((page) => page || network)])
    .catch(() => cachedPage().then((page) => page || Response.error()));
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) {
    return;
  }
  if (request.mode === 'navigate') {
    event.respondWith(pageFromNetworkOrCache(request));
    return;
  }
  event.respondWith(caches.open(cacheName)
    .then((cache) => cache.match(request))
    .then((cached) => cached || fetch(request)));
});
