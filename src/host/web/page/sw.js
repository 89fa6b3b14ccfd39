// Keeps the game for play without a network: the page, the program and every asset are kept as
// the worker is installed, and served from what is kept whenever the network fails. The page and
// the program are asked of the network first, so a new version is played as soon as it is served.
'use strict';

const kVersion = '@VERSION@';
const kCache = 'orvik-zevor-' + kVersion;
const kShell = ['./', 'index.html', 'page.js', 'zevor.js', 'zevor.wasm', 'start.json', 'start.pack',
                'files.json', 'manifest.webmanifest', 'icon-192.png', 'icon-512.png'];

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(kCache);
    await cache.addAll(kShell);
    const files = await (await cache.match('files.json')).json();
    // Assets that the page has fetched already are taken from the browser's own cache.
    for (let at = 0; at < files.length; at += 8) {
      await Promise.all(files.slice(at, at + 8).map(async (file) => {
        if (!(await cache.match(file))) await cache.add(file);
      }));
    }
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith('orvik-zevor-') && name !== kCache) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== 'GET' || url.origin !== self.location.origin) return;
  const asset = url.pathname.includes('/assets/');
  event.respondWith((async () => {
    const cache = await caches.open(kCache);
    if (asset) {
      const kept = await cache.match(event.request);
      if (kept) return kept;
    }
    try {
      const reply = await fetch(event.request);
      if (reply.ok) cache.put(event.request, reply.clone());
      return reply;
    } catch (offline) {
      const kept = await cache.match(event.request, {ignoreSearch: true});
      if (kept) return kept;
      throw offline;
    }
  })());
});
