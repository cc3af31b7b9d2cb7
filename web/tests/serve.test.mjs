// tools/serve.mjs: which form of a file it sends for an Accept-Encoding, the
// headers that go with it, and revalidation. Uses a small folder of files
// with and without precompressed forms.

import assert from 'node:assert/strict';
import crypto from 'node:crypto';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import test from 'node:test';
import zlib from 'node:zlib';
import { createServer, MAX_TARGET } from '../tools/serve.mjs';

const APP = 'console.log("the page");\n'.repeat(40);
const STYLE = 'body { margin: 0 }\n'.repeat(20);
const CORE = Buffer.from('\0asm core bytes '.repeat(64));
const HASHED_CORE = 'orvandel-core.0123456789.wasm';

function site(t) {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'orvandel-serve-'));
  t.after(() => fs.rmSync(root, { recursive: true, force: true }));
  const write = (name, body) => fs.writeFileSync(path.join(root, name), body);
  write('app.js', APP);
  write('app.js.br', zlib.brotliCompressSync(APP));
  write('app.js.gz', zlib.gzipSync(APP));
  write('style.css', STYLE);  // no precompressed forms
  write('only-gz.js', APP);
  write('only-gz.js.gz', zlib.gzipSync(APP));
  write(HASHED_CORE, CORE);
  write(`${HASHED_CORE}.br`, zlib.brotliCompressSync(CORE));
  write(`${HASHED_CORE}.gz`, zlib.gzipSync(CORE));
  return root;
}

async function listen(t, root) {
  const server = createServer(root);
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  t.after(() => server.close());
  return server.address().port;
}

function get(port, urlPath, headers = {}, method = 'GET') {
  return new Promise((resolve, reject) => {
    const req = http.request({ host: '127.0.0.1', port, path: urlPath, method, headers }, (res) => {
      const chunks = [];
      res.on('data', (c) => chunks.push(c));
      res.on('end', () => resolve({ status: res.statusCode, headers: res.headers, body: Buffer.concat(chunks) }));
    });
    req.on('error', reject);
    req.end();
  });
}

function decode(r) {
  const enc = r.headers['content-encoding'];
  if (enc === 'br') return zlib.brotliDecompressSync(r.body);
  if (enc === 'gzip') return zlib.gunzipSync(r.body);
  assert.equal(enc, undefined, `unknown encoding ${enc}`);
  return r.body;
}

test('the best form the request takes is sent, and it decodes to the file', async (t) => {
  const root = site(t);
  const port = await listen(t, root);
  const cases = [
    // path, Accept-Encoding, encoding expected (null: the file as it is)
    ['/app.js', 'gzip, deflate, br', 'br'],
    ['/app.js', 'br;q=0.5, gzip', 'gzip'],
    ['/app.js', 'br;q=0.5, gzip;q=0.5', 'br'],
    ['/app.js', 'gzip', 'gzip'],
    ['/app.js', 'gzip, br;q=0', 'gzip'],
    ['/app.js', 'BR', 'br'],
    ['/app.js', '*', 'br'],
    ['/app.js', 'br;q=0, *', 'gzip'],
    ['/app.js', 'identity', null],
    ['/app.js', 'gzip;q=0, br;q=0', null],
    ['/app.js', undefined, null],
    ['/only-gz.js', 'br, gzip', 'gzip'],
    ['/only-gz.js', 'br', null],
    ['/style.css', 'br, gzip', null],
    [`/${HASHED_CORE}`, 'br, gzip', 'br'],
  ];
  const files = { '/app.js': APP, '/only-gz.js': APP, '/style.css': STYLE, [`/${HASHED_CORE}`]: CORE };
  for (const [p, accept, want] of cases) {
    const r = await get(port, p, accept === undefined ? {} : { 'Accept-Encoding': accept });
    const label = `${p} with ${accept}`;
    assert.equal(r.status, 200, label);
    assert.equal(r.headers['content-encoding'], want ?? undefined, label);
    assert.equal(Number(r.headers['content-length']), r.body.length, label);
    assert.deepEqual(decode(r), Buffer.from(files[p]), label);
    // Caches must keep the forms apart wherever there are forms to choose from.
    assert.equal(r.headers.vary, p === '/style.css' ? undefined : 'Accept-Encoding', label);
  }
  const wasm = await get(port, `/${HASHED_CORE}`, { 'Accept-Encoding': 'br' });
  assert.equal(wasm.headers['content-type'], 'application/wasm');
});

test('only content-named files may be kept for good; the rest revalidate', async (t) => {
  const root = site(t);
  const port = await listen(t, root);
  const hashed = await get(port, `/${HASHED_CORE}`);
  assert.equal(hashed.headers['cache-control'], 'public, max-age=31536000, immutable');
  for (const p of ['/app.js', '/style.css', '/only-gz.js']) {
    assert.equal((await get(port, p)).headers['cache-control'], 'no-cache', p);
  }
  // A name with a short hex run is not a content name.
  fs.writeFileSync(path.join(root, 'app.12ab.js'), APP);
  assert.equal((await get(port, '/app.12ab.js')).headers['cache-control'], 'no-cache');

  // Each form has a tag of its own; the matching one gives a bodiless 304.
  const br = await get(port, '/app.js', { 'Accept-Encoding': 'br' });
  const plain = await get(port, '/app.js');
  assert.ok(br.headers.etag && plain.headers.etag);
  assert.notEqual(br.headers.etag, plain.headers.etag);
  const again = await get(port, '/app.js', { 'Accept-Encoding': 'br', 'If-None-Match': br.headers.etag });
  assert.equal(again.status, 304);
  assert.equal(again.body.length, 0);
  const other = await get(port, '/app.js', { 'If-None-Match': br.headers.etag });
  assert.equal(other.status, 200, 'the br tag validated the plain file');
  const head = await get(port, '/app.js', { 'Accept-Encoding': 'gzip' }, 'HEAD');
  assert.equal(head.headers['content-encoding'], 'gzip');
  assert.equal(head.body.length, 0);
});

test('a form left over from before an edit of its file is not sent', async (t) => {
  const root = site(t);
  const port = await listen(t, root);
  const edited = 'console.log("edited");\n'.repeat(40);
  fs.writeFileSync(path.join(root, 'app.js'), edited);
  const old = new Date(Date.now() - 60000);
  for (const ext of ['.br', '.gz']) fs.utimesSync(path.join(root, `app.js${ext}`), old, old);
  const r = await get(port, '/app.js', { 'Accept-Encoding': 'br, gzip' });
  assert.equal(r.headers['content-encoding'], undefined);
  assert.equal(r.body.toString(), edited);
});

test('documents and workers carry every safety header, loaded files the ones they use; dotfiles never', async (t) => {
  const root = site(t);
  fs.writeFileSync(path.join(root, 'index.html'), '<!doctype html><title>x</title>\n');
  fs.writeFileSync(path.join(root, 'icon.svg'), '<svg xmlns="http://www.w3.org/2000/svg"/>\n');
  fs.writeFileSync(path.join(root, 'sw.js'), 'self.addEventListener("fetch", () => {});\n');
  fs.writeFileSync(path.join(root, '.env'), 'SECRET=1\n');
  fs.mkdirSync(path.join(root, '.git'));
  fs.writeFileSync(path.join(root, '.git', 'config'), '[core]\n');
  const port = await listen(t, root);
  const documents = [['/', 200], ['/index.html', 200], ['/icon.svg', 200], ['/sw.js', 200], ['/nope.js', 404],
    ['/.env', 404], ['/.git/config', 404], ['/%2eenv', 404]];
  for (const [urlPath, status] of documents) {
    const r = await get(port, urlPath);
    assert.equal(r.status, status, urlPath);
    const csp = r.headers['content-security-policy'] || '';
    assert.match(csp, /script-src 'self' 'wasm-unsafe-eval'/, urlPath);
    assert.match(csp, /frame-ancestors 'none'/, urlPath);
    assert.doesNotMatch(csp, /'unsafe-inline'|'unsafe-eval'/, urlPath);
    assert.equal(r.headers['referrer-policy'], 'no-referrer', urlPath);
    assert.equal(r.headers['cross-origin-opener-policy'], 'same-origin', urlPath);
    assert.equal(r.headers['x-frame-options'], 'DENY', urlPath);
    assert.ok(r.headers['permissions-policy'], urlPath);
    assert.equal(r.headers['x-content-type-options'], 'nosniff', urlPath);
    assert.ok(!r.body.toString().includes('SECRET'), urlPath);
  }
  for (const urlPath of ['/app.js', '/style.css', `/${HASHED_CORE}`]) {
    const r = await get(port, urlPath, { 'Accept-Encoding': 'br' });
    assert.equal(r.status, 200, urlPath);
    assert.equal(r.headers['x-content-type-options'], 'nosniff', urlPath);
    assert.equal(r.headers['referrer-policy'], 'no-referrer', urlPath);
    assert.equal(r.headers['content-security-policy'], undefined, urlPath);
  }
});

test("a page's own inline script and style sheet are allowed by their hashes, and nothing else inline", async (t) => {
  const root = site(t);
  const script = 'globalThis.ran = 1;';
  const style = 'body { color: red }';
  const page = (s) => `<!doctype html><style>${style}</style><script type="application/json" id="d">{"a":1}</script>` +
    `<script src="core.js" async></script><script type="module">${s}</script>`;
  fs.writeFileSync(path.join(root, 'index.html'), page(script));
  const port = await listen(t, root);
  const sha = (text) => `'sha256-${crypto.createHash('sha256').update(text).digest('base64')}'`;
  const policy = async () => (await get(port, '/')).headers['content-security-policy'];
  const csp = await policy();
  const directive = (name) => csp.split(';').map((d) => d.trim()).find((d) => d.startsWith(`${name} `));
  assert.equal(directive('script-src'), `script-src 'self' ${sha(script)} 'wasm-unsafe-eval'`);
  assert.equal(directive('style-src'), `style-src 'self' ${sha(style)}`);
  // An edited page gets the hash of what it holds now.
  fs.writeFileSync(path.join(root, 'index.html'), page('globalThis.ran = 2;'));
  const later = new Date(Date.now() + 5000);
  fs.utimesSync(path.join(root, 'index.html'), later, later);
  assert.ok((await policy()).includes(sha('globalThis.ran = 2;')));
  assert.ok(!(await policy()).includes(sha(script)));
});

test('a byte range gets exactly those bytes, a range past the end is refused', async (t) => {
  const port = await listen(t, site(t));
  const whole = Buffer.from(STYLE);
  const cases = [
    ['bytes=0-9', 206, whole.subarray(0, 10), `bytes 0-9/${whole.length}`],
    ['bytes=5-', 206, whole.subarray(5), `bytes 5-${whole.length - 1}/${whole.length}`],
    ['bytes=-4', 206, whole.subarray(whole.length - 4), `bytes ${whole.length - 4}-${whole.length - 1}/${whole.length}`],
    [`bytes=${whole.length}-`, 416, Buffer.alloc(0), `bytes */${whole.length}`],
    ['bytes=0-1,4-5', 200, whole, undefined],
    ['pages=1', 200, whole, undefined],
  ];
  for (const [range, status, body, contentRange] of cases) {
    const r = await get(port, '/style.css', { Range: range });
    assert.equal(r.status, status, range);
    assert.deepEqual(r.body, body, range);
    assert.equal(r.headers['content-range'], contentRange, range);
  }
  const stale = await get(port, '/style.css', { Range: 'bytes=0-9', 'If-Range': '"not-this-one"' });
  assert.equal(stale.status, 200, 'an If-Range that no longer matches gets the whole file');
});

test('a link inside the folder that leads out of it is not followed, through a compressed form neither', async (t) => {
  const root = site(t);
  const outside = fs.mkdtempSync(path.join(os.tmpdir(), 'orvandel-outside-'));
  t.after(() => fs.rmSync(outside, { recursive: true, force: true }));
  const secret = 'SECRET outside the site\n';
  for (const ext of ['', '.br', '.gz']) fs.writeFileSync(path.join(outside, `secret.txt${ext}`), secret);
  const link = (name, target) => fs.symlinkSync(path.join(outside, target), path.join(root, name));
  fs.writeFileSync(path.join(root, 'x.txt'), 'the plain file\n');
  // The plain file older than the forms, so that they are not left out as stale.
  const old = new Date(Date.now() - 60000);
  fs.utimesSync(path.join(root, 'x.txt'), old, old);
  link('x.txt.br', 'secret.txt.br');
  link('x.txt.gz', 'secret.txt.gz');
  link('y.txt.br', 'secret.txt.br');  // a form without its file
  link('z.txt', 'secret.txt');
  const port = await listen(t, root);
  const cases = [
    // path, Accept-Encoding, status, body
    ['/x.txt', 'br', 200, 'the plain file\n'],
    ['/x.txt', 'gzip', 200, 'the plain file\n'],
    ['/x.txt', 'br, gzip', 200, 'the plain file\n'],
    ['/y.txt', 'br', 404, 'Not found\n'],
    ['/z.txt', 'br', 404, 'Not found\n'],
  ];
  for (const [p, accept, status, body] of cases) {
    const r = await get(port, p, { 'Accept-Encoding': accept });
    const label = `${p} with ${accept}`;
    assert.equal(r.status, status, label);
    assert.equal(r.headers['content-encoding'], undefined, label);
    assert.equal(r.body.toString(), body, label);
  }
  // A form linked to a file inside the folder is still sent.
  fs.rmSync(path.join(root, 'x.txt.br'));
  fs.writeFileSync(path.join(root, 'kept.br'), zlib.brotliCompressSync('the plain file\n'));
  fs.symlinkSync('kept.br', path.join(root, 'x.txt.br'));
  const inside = await get(port, '/x.txt', { 'Accept-Encoding': 'br' });
  assert.equal(inside.headers['content-encoding'], 'br');
  assert.equal(decode(inside).toString(), 'the plain file\n');
});

test('an address too long to read gets a page saying so in the four languages', async (t) => {
  const root = site(t);
  const page = '<!doctype html><title>the app</title>\n';
  fs.writeFileSync(path.join(root, 'index.html'), page);
  const port = await listen(t, root);
  const query = (n) => `/?f=right&a=${'3'.repeat(n)}`;
  const cases = [
    // path, status (null: the app's page), extra request headers
    [query(10 * 1024), null],
    [query(MAX_TARGET), 414],
    [query(20 * 1024), 414],
    [`/${'a'.repeat(20 * 1024)}.js`, 414],
    [query(80 * 1024), 431],
    [query(800 * 1024), 431],
    ['/', 431, { Cookie: 'c'.repeat(80 * 1024) }],
  ];
  for (const [p, status, headers] of cases) {
    const r = await get(port, p, headers);
    const label = `${p.length} bytes of address`;
    if (status === null) {
      assert.equal(r.status, 200, label);
      assert.equal(r.body.toString(), page, label);
      continue;
    }
    assert.equal(r.status, status, label);
    assert.match(r.headers['content-type'], /^text\/html; charset=utf-8/, label);
    assert.equal(Number(r.headers['content-length']), r.body.length, label);
    assert.match(r.headers['content-security-policy'], /default-src 'self'/, label);
    const html = r.body.toString();
    for (const text of ['This link is too long', 'Ce lien est trop long', 'Este enlace es demasiado largo',
      'Este link é longo demais']) assert.ok(html.includes(text), `${label}: ${text}`);
    assert.equal(html.match(/<a href="\/">/g).length, 4, label);
  }
  const head = await get(port, query(20 * 1024), {}, 'HEAD');
  assert.equal(head.status, 414);
  assert.equal(head.body.length, 0);
});
