// A static file server for build/web/ on 127.0.0.1 only, gzip-compressed for browsers that take it,
// with an ETag on every file so that a browser asking again (the service worker's install, right
// after the first visit fetched the same files) is told "not modified" instead of sent it twice.
// As a program: node scripts/serve_web.mjs DIR [PORT] prints the address and serves until stopped
// (port 0 picks a free one). As a module: startServer(dir, port) for the browser tests and the
// benchmark, whose `sent` counts the bytes of the bodies sent, by path.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';
import { createHash } from 'node:crypto';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
};

export function startServer(dir, port = 0) {
  const root = resolve(dir);
  const compressed = new Map(); // ETag -> gzip bytes, made once for each content a file has had
  const sent = new Map(); // path -> bytes of bodies sent
  const server = createServer(async (request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    const file = normalize(join(root, path.endsWith('/') ? path + 'index.html' : path));
    if (file !== root && !file.startsWith(root + sep)) {
      response.writeHead(403).end('outside the served folder');
      return;
    }
    let body;
    try {
      body = await readFile(file);
    } catch {
      response.writeHead(404, { 'content-type': 'text/plain' }).end('not found: ' + path);
      return;
    }
    const tag = '"' + createHash('sha256').update(body).digest('hex').slice(0, 32) + '"';
    const headers = {
      'content-type': types[extname(file)] || 'application/octet-stream',
      'cache-control': 'no-cache',
      etag: tag,
      vary: 'accept-encoding',
    };
    if (request.headers['if-none-match'] === tag) {
      response.writeHead(304, headers).end();
      return;
    }
    if (/\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
      if (!compressed.has(tag)) {
        compressed.set(tag, gzipSync(body, { level: 9 }));
      }
      body = compressed.get(tag);
      headers['content-encoding'] = 'gzip';
    }
    headers['content-length'] = body.length;
    if (request.method !== 'HEAD') {
      sent.set(path, (sent.get(path) || 0) + body.length);
    }
    response.writeHead(200, headers).end(request.method === 'HEAD' ? undefined : body);
  });
  return new Promise((resolveStart, rejectStart) => {
    server.once('error', rejectStart);
    server.listen(port, '127.0.0.1', () => {
      resolveStart({ server, url: `http://127.0.0.1:${server.address().port}/`, sent });
    });
  });
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const [dir = 'build/web', port = '8080'] = process.argv.slice(2);
  const { url } = await startServer(dir, Number(port));
  console.log(`Skyline is served at ${url} (Ctrl+C stops)`);
}
