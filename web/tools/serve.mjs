// A small static file server for the assembled site, on 127.0.0.1 only:
//   node tools/serve.mjs [--port N] [--root DIR]
// (defaults: port 8080, root build-web/site of the checkout). Prints its URL.
// Only files inside the root are served; anything else is a 404.

import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));

export const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json; charset=utf-8',
  '.webmanifest': 'application/manifest+json; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.ico': 'image/x-icon',
  '.ttf': 'font/ttf',
  '.woff2': 'font/woff2',
  '.txt': 'text/plain; charset=utf-8',
};

// The file under root that a request path names, or null when it would lie
// outside the root or cannot be decoded.
export function resolveInRoot(root, urlPath) {
  let decoded;
  try {
    decoded = decodeURIComponent(urlPath.split('?')[0].split('#')[0]);
  } catch {
    return null;
  }
  if (decoded.includes('\0')) return null;
  const base = path.resolve(root);
  const file = path.resolve(base, '.' + path.posix.normalize('/' + decoded));
  if (file !== base && !file.startsWith(base + path.sep)) return null;
  return file;
}

function notFound(res) {
  res.writeHead(404, { 'Content-Type': 'text/plain; charset=utf-8' });
  res.end('Not found\n');
}

export function createServer(root) {
  const base = path.resolve(root);
  return http.createServer((req, res) => {
    if (req.method !== 'GET' && req.method !== 'HEAD') {
      res.writeHead(405, { Allow: 'GET, HEAD' });
      res.end();
      return;
    }
    let file = resolveInRoot(base, req.url || '/');
    if (!file) return notFound(res);
    fs.stat(file, (err, st) => {
      if (!err && st.isDirectory()) {
        file = path.join(file, 'index.html');
        return fs.stat(file, (err2, st2) => send(err2, st2));
      }
      return send(err, st);
    });
    function send(err, st) {
      if (err || !st.isFile()) return notFound(res);
      // A link inside the root may point outside it: follow it, then check.
      fs.realpath(file, (e, real) => {
        fs.realpath(base, (e2, realBase) => {
          if (e || e2 || (real !== realBase && !real.startsWith(realBase + path.sep))) return notFound(res);
          res.writeHead(200, {
            'Content-Type': TYPES[path.extname(file).toLowerCase()] || 'application/octet-stream',
            'Content-Length': st.size,
            'Cache-Control': 'no-cache',
            'X-Content-Type-Options': 'nosniff',
          });
          if (req.method === 'HEAD') return res.end();
          fs.createReadStream(file).on('error', () => res.destroy()).pipe(res);
        });
      });
    }
  });
}

function parseArgs(argv) {
  const opts = { port: 8080, root: path.join(here, '..', '..', 'build-web', 'site') };
  for (let i = 0; i < argv.length; i++) {
    const a = argv[i];
    if (a === '--port' && i + 1 < argv.length) opts.port = Number(argv[++i]);
    else if (a === '--root' && i + 1 < argv.length) opts.root = argv[++i];
    else throw new Error(`unknown argument: ${a} (usage: serve.mjs [--port N] [--root DIR])`);
  }
  if (!Number.isInteger(opts.port) || opts.port < 0 || opts.port > 65535) throw new Error('--port takes 0..65535');
  return opts;
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  let opts;
  try {
    opts = parseArgs(process.argv.slice(2));
  } catch (e) {
    console.error(`serve: ${e.message}`);
    process.exit(2);
  }
  if (!fs.existsSync(opts.root)) {
    console.error(`serve: no folder ${opts.root} (assemble the site first: node tools/assemble.mjs OUT CORE_DIR)`);
    process.exit(1);
  }
  const server = createServer(opts.root);
  server.on('error', (e) => {
    console.error(`serve: ${e.message}`);
    process.exit(1);
  });
  server.listen(opts.port, '127.0.0.1', () => {
    console.log(`Serving ${path.resolve(opts.root)} at http://127.0.0.1:${server.address().port}/`);
  });
}
