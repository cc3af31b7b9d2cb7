// A small static file server for the assembled site, on 127.0.0.1 only:
//   node tools/serve.mjs [--port N] [--root DIR]
// (defaults: port 8080, root build-web/site of the checkout). Prints its URL.
// Only files inside the root are served, links followed (a precompressed
// form too); anything else is a 404.
// A file's precompressed form beside it (FILE.br, FILE.gz, written by
// tools/assemble.mjs) is sent instead when the browser takes that encoding
// and the form is not older than the file.
// Files named after their content (name.<10 hex digits>.ext) may be kept by
// the browser for good; any other is checked again on every use (ETag).

import crypto from 'node:crypto';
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

// Precompressed forms, best first.
const ENCODINGS = [['br', '.br'], ['gzip', '.gz']];
// A precompressed form written this much before its file (copies made in
// one go may differ by a little) no longer matches it.
const STALE_MS = 1000;
const HASHED = /\.[0-9a-f]{10}\.[a-z0-9]+$/;

// The weight an Accept-Encoding header gives each encoding (its q, 0 for
// one it refuses or does not name); '*' stands for any not named.
export function acceptedEncodings(header) {
  const named = new Map();
  for (const part of String(header || '').split(',')) {
    const [name, ...params] = part.trim().toLowerCase().split(';').map((x) => x.trim());
    if (!name) continue;
    const q = params.find((p) => p.startsWith('q='));
    const weight = q ? Number(q.slice(2)) : 1;
    named.set(name, Number.isFinite(weight) ? weight : 0);
  }
  return (encoding) => (named.has(encoding) ? named.get(encoding) : named.get('*') || 0);
}

// What every answer says about the page's safety: where scripts, styles,
// fonts and pictures may come from (nothing from elsewhere, nothing inline
// but the page's own script and style sheet, allowed by their hashes, and
// styles set through the DOM; WebAssembly allowed), never inside a frame, no
// referrer to other sites, a window of its own, no powerful features but the
// screen wake lock. web/README.md lists the same for static hosts.
const POLICY = (scripts, styles) => `default-src 'self'; script-src 'self'${scripts} 'wasm-unsafe-eval'; ` +
  `style-src 'self'${styles}; img-src 'self' data:; font-src 'self'; connect-src 'self'; worker-src 'self'; ` +
  "manifest-src 'self'; object-src 'none'; base-uri 'none'; form-action 'none'; frame-ancestors 'none'";

export const SECURITY_HEADERS = {
  'Content-Security-Policy': POLICY('', ''),
  'Referrer-Policy': 'no-referrer',
  'Cross-Origin-Opener-Policy': 'same-origin',
  'Permissions-Policy': 'camera=(), microphone=(), geolocation=(), payment=(), usb=(), screen-wake-lock=(self)',
  'X-Content-Type-Options': 'nosniff',
  'X-Frame-Options': 'DENY',
};

// The hashes of a page's inline scripts (data blocks, of a type that is no
// script, run nothing and need none) and inline style sheets, as the policy
// names them.
export function inlineHashes(html) {
  const hash = (text) => ` 'sha256-${crypto.createHash('sha256').update(text, 'utf8').digest('base64')}'`;
  let scripts = '', styles = '';
  for (const m of String(html).matchAll(/<script(\s[^>]*)?>([\s\S]*?)<\/script\s*>/gi)) {
    const attrs = m[1] || '';
    if (/\ssrc\s*=/i.test(attrs)) continue;
    const type = /\stype\s*=\s*["']?([^"'\s>]+)/i.exec(attrs);
    if (type && !/^(module|text\/javascript|application\/javascript)$/i.test(type[1])) continue;
    scripts += hash(m[2]);
  }
  for (const m of String(html).matchAll(/<style(\s[^>]*)?>([\s\S]*?)<\/style\s*>/gi)) styles += hash(m[2]);
  return { scripts, styles };
}

// The policy for a page with these contents.
export function pagePolicy(html) {
  const { scripts, styles } = inlineHashes(html);
  return POLICY(scripts, styles);
}

// What a browser reads from the answer for a file a page loads (a script, a
// style sheet, a font, the core): the policy, the frame and the permission
// headers act only on documents and workers, so these answers go without
// them (over half a kilobyte each, some twenty answers on a first visit).
export const SUBRESOURCE_HEADERS = {
  'Referrer-Policy': SECURITY_HEADERS['Referrer-Policy'],
  'X-Content-Type-Options': SECURITY_HEADERS['X-Content-Type-Options'],
};

// A file that a browser may show as a document (a page, a picture opened on
// its own, a text) or run as a worker gets every safety header.
export function safetyHeaders(file) {
  const ext = path.extname(file).toLowerCase();
  const document = ext === '.html' || ext === '.svg' || ext === '.txt' || path.basename(file) === 'sw.js';
  return document ? SECURITY_HEADERS : SUBRESOURCE_HEADERS;
}

// The response headers for a file: its type, and how long it may be kept.
export function cacheControl(file) {
  return HASHED.test(path.basename(file)) ? 'public, max-age=31536000, immutable' : 'no-cache';
}

// A page's policy, made again when the page changes.
const policies = new Map();
function policyOfFile(file, st) {
  const known = policies.get(file);
  if (known && known.mtimeMs === st.mtimeMs && known.size === st.size) return known.policy;
  let policy = SECURITY_HEADERS['Content-Security-Policy'];
  try {
    policy = pagePolicy(fs.readFileSync(file, 'utf8'));
  } catch {
    // unreadable now: the answer fails on its own, with the strict policy
  }
  policies.set(file, { mtimeMs: st.mtimeMs, size: st.size, policy });
  return policy;
}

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

// The one byte range a Range header asks for, as {start, end} inclusive;
// null for none (or an If-Range that no longer matches, or several
// ranges); 'unsatisfiable' for a range wholly past the end.
export function byteRange(header, size, ifRange, etag) {
  if (!header) return null;
  if (ifRange && ifRange !== etag) return null;
  const m = /^bytes=(\d*)-(\d*)$/.exec(String(header).trim());
  if (!m || (m[1] === '' && m[2] === '')) return null;
  let start, end;
  if (m[1] === '') {
    const suffix = Number(m[2]);
    if (suffix === 0) return 'unsatisfiable';
    start = Math.max(0, size - suffix);
    end = size - 1;
  } else {
    start = Number(m[1]);
    end = m[2] === '' ? size - 1 : Math.min(Number(m[2]), size - 1);
    if (m[2] !== '' && Number(m[2]) < start) return null;
  }
  if (start >= size || size === 0) return 'unsatisfiable';
  return { start, end };
}

// Whether a real path (links followed) is the real root or lies inside it.
function inside(realBase, real) {
  return real === realBase || real.startsWith(realBase + path.sep);
}

// Request targets up to MAX_TARGET bytes get the page, whose core reads a
// link of up to 2 KB and says when one is longer. A longer one is refused
// with a page in the app's languages (a 414). Node's parser refuses a
// request head over MAX_HEAD bytes on its own (a 431, which it would send
// without a body); that one gets the same page.
export const MAX_TARGET = 16 * 1024;
const MAX_HEAD = 64 * 1024;

export const TOO_LONG_PAGE = `<!doctype html>
<html lang="en">
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Orvandel: link too long</title>
<h1>Orvandel</h1>
<p>This link is too long to open. <a href="/">Open Orvandel</a> and enter the values again.</p>
<p lang="fr">Ce lien est trop long pour être ouvert. <a href="/">Ouvrez Orvandel</a> et saisissez à nouveau les valeurs.</p>
<p lang="es">Este enlace es demasiado largo para abrirlo. <a href="/">Abre Orvandel</a> e introduce de nuevo los valores.</p>
<p lang="pt">Este link é longo demais para ser aberto. <a href="/">Abra o Orvandel</a> e digite os valores de novo.</p>
</html>
`;

function tooLongHeaders() {
  return {
    ...SECURITY_HEADERS,
    'Content-Type': 'text/html; charset=utf-8',
    'Content-Length': Buffer.byteLength(TOO_LONG_PAGE),
    'Cache-Control': 'no-store',
  };
}

// Answers what node's parser refuses before there is a request. The socket
// is ended, not destroyed: the parser goes on reading (and dropping) what
// the client still sends, so the answer is not lost to a reset; the socket
// is dropped for good a little later.
function onClientError(err, socket) {
  if (err.code === 'ECONNRESET' || !socket.writable) return;  // gone, or answered already
  const [status, body] = err.code === 'HPE_HEADER_OVERFLOW'
    ? ['431 Request Header Fields Too Large', TOO_LONG_PAGE]
    : [err.code === 'ERR_HTTP_REQUEST_TIMEOUT' ? '408 Request Timeout' : '400 Bad Request', ''];
  const headers = body ? { ...tooLongHeaders(), Connection: 'close' } : { Connection: 'close' };
  const head = Object.entries(headers).map(([k, v]) => `${k}: ${v}\r\n`).join('');
  socket.end(`HTTP/1.1 ${status}\r\n${head}\r\n${body}`);
  setTimeout(() => socket.destroy(), 5000).unref();
}

function notFound(res) {
  res.writeHead(404, { ...SECURITY_HEADERS, 'Content-Type': 'text/plain; charset=utf-8' });
  res.end('Not found\n');
}

export function createServer(root) {
  const base = path.resolve(root);
  const server = http.createServer({ maxHeaderSize: MAX_HEAD }, (req, res) => {
    if (req.url.length > MAX_TARGET) {
      res.writeHead(414, tooLongHeaders());
      return res.end(TOO_LONG_PAGE);  // no body for a HEAD: node leaves it out
    }
    if (req.method !== 'GET' && req.method !== 'HEAD') {
      res.writeHead(405, { ...SECURITY_HEADERS, Allow: 'GET, HEAD' });
      res.end();
      return;
    }
    let file = resolveInRoot(base, req.url || '/');
    if (!file) return notFound(res);
    // Dotfiles (.env, .git, ...) are never part of the page.
    if (path.relative(base, file).split(path.sep).some((part) => part.startsWith('.'))) return notFound(res);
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
          if (e || e2 || !inside(realBase, real)) return notFound(res);
          pickEncoding(realBase, real, st, (body, bodySt, encoding, hasForms) => {
            const headers = {
              ...safetyHeaders(file),
              ...(path.extname(file).toLowerCase() === '.html'
                ? { 'Content-Security-Policy': policyOfFile(real, st) } : {}),
              'Content-Type': TYPES[path.extname(file).toLowerCase()] || 'application/octet-stream',
              'Content-Length': bodySt.size,
              'Cache-Control': cacheControl(file),
              'ETag': `"${bodySt.size.toString(16)}-${Math.floor(bodySt.mtimeMs).toString(16)}${encoding ? `-${encoding}` : ''}"`,
              'Accept-Ranges': 'bytes',
            };
            if (encoding) headers['Content-Encoding'] = encoding;
            if (hasForms) headers.Vary = 'Accept-Encoding';
            const tags = String(req.headers['if-none-match'] || '').split(',').map((t) => t.trim().replace(/^W\//, ''));
            if (tags.includes(headers.ETag) || tags.includes('*')) {
              delete headers['Content-Length'];
              delete headers['Content-Type'];
              res.writeHead(304, headers);
              return res.end();
            }
            // One byte range of what is sent (RFC 9110); several ranges get
            // the whole file, which the standard allows.
            const range = byteRange(req.headers.range, bodySt.size, req.headers['if-range'], headers.ETag);
            if (range === 'unsatisfiable') {
              res.writeHead(416, { ...SECURITY_HEADERS, 'Content-Range': `bytes */${bodySt.size}` });
              return res.end();
            }
            if (range) {
              headers['Content-Range'] = `bytes ${range.start}-${range.end}/${bodySt.size}`;
              headers['Content-Length'] = range.end - range.start + 1;
              res.writeHead(206, headers);
              if (req.method === 'HEAD') return res.end();
              fs.createReadStream(body, range).on('error', () => res.destroy()).pipe(res);
              return;
            }
            res.writeHead(200, headers);
            if (req.method === 'HEAD') return res.end();
            fs.createReadStream(body).on('error', () => res.destroy()).pipe(res);
          });
        });
      });
    }

    // Calls done(file to send, its stat, its Content-Encoding or null,
    // whether precompressed forms exist) with the form the request weighs
    // highest, brotli before gzip on a tie. A form goes through the same
    // real-path check as its file: one that is a link out of the root
    // counts as missing.
    function pickEncoding(realBase, real, st, done) {
      const weight = acceptedEncodings(req.headers['accept-encoding']);
      const found = [];
      let pending = ENCODINGS.length;
      const settle = () => {
        if (--pending) return;
        const forms = found.filter(Boolean);
        let best = null;
        for (const f of forms) if (weight(f[0]) > 0 && (!best || weight(f[0]) > weight(best[0]))) best = f;
        if (best) return done(best[1], best[2], best[0], true);
        return done(real, st, null, forms.length > 0);
      };
      ENCODINGS.forEach(([encoding, ext], i) => {
        fs.realpath(real + ext, (err, form) => {
          if (err || !inside(realBase, form)) return settle();
          fs.stat(form, (err2, fst) => {
            // A form older than its file is left over from before an edit.
            if (!err2 && fst.isFile() && fst.mtimeMs + STALE_MS >= st.mtimeMs) found[i] = [encoding, form, fst];
            settle();
          });
        });
      });
    }
  });
  server.on('clientError', onClientError);
  return server;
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
