// Serves the page's folder on this computer alone:
//   node tools/web/serve.js SITE [PORT]     (port 0, or none, takes a free one)
// It prints the address to open. Files are sent as they are, never cached by the browser, so a
// rebuild is seen at the next reload; the page's worker keeps its own copies for play offline.
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';

const kTypes = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.json': 'application/json',
  '.wasm': 'application/wasm', '.webmanifest': 'application/manifest+json', '.png': 'image/png',
  '.ogg': 'audio/ogg', '.ttf': 'font/ttf', '.pack': 'application/octet-stream',
};

// `headers` go with every file, beside its own.
export function serve(site, port = 0, host = '127.0.0.1', headers = {}) {
  const root = path.resolve(site);
  const server = http.createServer((request, reply) => {
    const url = new URL(request.url, 'http://localhost');
    let file = path.normalize(path.join(root, decodeURIComponent(url.pathname)));
    if (!file.startsWith(root)) {
      reply.writeHead(403).end();
      return;
    }
    if (file.endsWith(path.sep)) file = path.join(file, 'index.html');
    fs.stat(file, (error, stat) => {
      if (error || !stat.isFile()) {
        reply.writeHead(404, {'Content-Type': 'text/plain'}).end('not found');
        return;
      }
      reply.writeHead(200, {
        'Content-Type': kTypes[path.extname(file)] || 'application/octet-stream',
        'Content-Length': stat.size,
        'Cache-Control': 'no-cache',
        ...headers,
      });
      if (request.method === 'HEAD') return reply.end();
      fs.createReadStream(file).pipe(reply);
    });
  });
  return new Promise((resolve) => {
    server.listen(port, host, () => resolve({server, url: `http://localhost:${server.address().port}/`}));
  });
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const [site, port] = process.argv.slice(2);
  const {url} = await serve(site, Number(port || 0));
  console.log(`Orvik Zevor is served at ${url}`);
  console.log('Open it in a browser; Ctrl+C stops it.');
}
