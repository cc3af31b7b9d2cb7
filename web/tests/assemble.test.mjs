// tools/assemble.mjs: what it puts in the site folder, the content names of
// the core and the fonts and who names them, the precompressed forms, and
// how it names the worker's cache. Uses a stand-in core folder of three small
// files (the fonts are cut from the machine's DejaVu Sans).

import assert from 'node:assert/strict';
import crypto from 'node:crypto';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import test from 'node:test';
import { fileURLToPath } from 'node:url';
import zlib from 'node:zlib';
import { bundled, inlined, withoutComments, withStartViews, workerFiles } from '../tools/assemble.mjs';

const tool = path.join(path.dirname(fileURLToPath(import.meta.url)), '..', 'tools', 'assemble.mjs');

function coreDir(root, wasmBytes = 'wasm-1') {
  const dir = path.join(root, 'core');
  fs.mkdirSync(dir, { recursive: true });
  // The loader names the wasm, the rest of it and the data as the core's does.
  fs.writeFileSync(path.join(dir, 'orvandel-core.js'),
    'var createOrvandel;var wasmBinaryFile="orvandel-core.wasm";var PACKAGE_NAME="orvandel-core.data";' +
    'var rest=locateFile("orvandel-core.rest.wasm");addRunDependency("datafile_orvandel-core.data");\n'.repeat(20));
  fs.writeFileSync(path.join(dir, 'orvandel-core.wasm'), wasmBytes);
  fs.writeFileSync(path.join(dir, 'orvandel-core.rest.wasm'), 'rest-1');
  fs.writeFileSync(path.join(dir, 'orvandel-core.data'), 'scenes');
  return dir;
}

function assemble(out, core) {
  // A stand-in core does not run: no start views.
  return spawnSync(process.execPath, [tool, out, core, '--no-start-views'], { encoding: 'utf8' });
}

const version = (out) => /const VERSION = '([^']*)';/.exec(fs.readFileSync(path.join(out, 'sw.js'), 'utf8'))[1];

test('the worker loses its comment lines and nothing else', () => {
  const cases = [
    ['.js', '// a comment\nconst a = 1;\n  // indented\nconst b = 2;', 'const a = 1;\nconst b = 2;'],
    ['.js', "const url = 'http://x'; // kept: after code\nf('//not a comment');",
      "const url = 'http://x'; // kept: after code\nf('//not a comment');"],
    ['.js', 'const t = `one\n// inside a template\ntwo`;\n// after it', 'const t = `one\n// inside a template\ntwo`;'],
    ['.js', 'const t = `a\\`b`;\n// after an escaped backtick', 'const t = `a\\`b`;'],
    ['.html', '<!-- kept -->\n// kept', '<!-- kept -->\n// kept'],
  ];
  for (const [ext, text, want] of cases) assert.equal(withoutComments(text, ext), want, `${ext}: ${JSON.stringify(text)}`);
});

test('the site, the fonts and the core land in the folder, and the cache name follows their content', (t) => {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'orvandel-assemble-'));
  t.after(() => fs.rmSync(root, { recursive: true, force: true }));
  const out = path.join(root, 'site');
  const core = coreDir(root);

  let r = assemble(out, core);
  assert.equal(r.status, 0, r.stderr);
  for (const f of ['index.html', 'sw.js', 'manifest.webmanifest', 'icons/icon-192.png']) {
    assert.ok(fs.existsSync(path.join(out, f)), `${f} is missing`);
  }
  for (const f of ['app.js', 'render.js', 'style.css']) assert.ok(!fs.existsSync(path.join(out, f)), `${f} is not in the page`);
  const first = version(out);
  assert.match(first, /^[0-9a-f]{16}$/);

  r = assemble(out, core);
  assert.equal(r.status, 0, r.stderr);
  assert.equal(version(out), first, 'the same files gave another cache name');

  coreDir(root, 'wasm-2');
  r = assemble(out, core);
  assert.equal(r.status, 0, r.stderr);
  assert.notEqual(version(out), first, 'a new core kept the old cache name');
});

test('the core and the fonts carry their content hash, and the page, the loader and the worker name them so', (t) => {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'orvandel-assemble-'));
  t.after(() => fs.rmSync(root, { recursive: true, force: true }));
  const out = path.join(root, 'site');
  const r = assemble(out, coreDir(root));
  assert.equal(r.status, 0, r.stderr);
  const read = (rel) => fs.readFileSync(path.join(out, rel));
  const names = {};
  for (const [key, dir, re] of [
    ['js', '', /^orvandel-core\.([0-9a-f]{10})\.js$/], ['wasm', '', /^orvandel-core\.([0-9a-f]{10})\.wasm$/],
    ['rest', '', /^orvandel-core\.rest\.([0-9a-f]{10})\.wasm$/],
    ['data', '', /^orvandel-core\.([0-9a-f]{10})\.data$/], ['regular', 'fonts', /^DejaVuSans\.([0-9a-f]{10})\.woff2$/],
    ['bold', 'fonts', /^DejaVuSans-Bold\.([0-9a-f]{10})\.woff2$/]]) {
    const found = fs.readdirSync(path.join(out, dir)).filter((f) => re.test(f));
    assert.equal(found.length, 1, `${key}: ${found}`);
    names[key] = dir ? `${dir}/${found[0]}` : found[0];
    const hash = crypto.createHash('sha256').update(read(names[key])).digest('hex').slice(0, 10);
    assert.equal(re.exec(found[0])[1], hash, `${names[key]} is not named after its content`);
  }
  for (const f of ['orvandel-core.js', 'orvandel-core.wasm', 'orvandel-core.rest.wasm', 'orvandel-core.data', 'fonts/DejaVuSans.ttf', 'fonts/DejaVuSans.woff2']) {
    assert.ok(!fs.existsSync(path.join(out, f)), `${f} is left under its plain name`);
  }
  assert.equal(read(names.wasm).toString(), 'wasm-1');
  const loader = read(names.js).toString();
  assert.equal(read(names.rest).toString(), 'rest-1');
  for (const n of [names.wasm, names.rest, names.data]) assert.ok(loader.includes(`"${n}"`), `the loader does not name ${n}`);
  assert.ok(!/"orvandel-core\.(wasm|rest\.wasm|data)"/.test(loader));
  assert.ok(loader.includes('"datafile_orvandel-core.data"'), 'a longer name was rewritten');
  const page = read('index.html').toString();
  for (const n of [names.js, names.wasm, names.data, names.regular, names.bold]) assert.ok(page.includes(`"${n}"`), `index.html does not name ${n}`);
  assert.ok(page.includes(`url(${names.regular})`) && page.includes(`url(${names.bold})`), 'the style sheet names the old fonts');
  assert.match(page, /<style>@font-face[^<]*<\/style>/, 'the style sheet is not in the page');
  assert.match(page, /<script type="module">[\s\S]*createOrvandel[\s\S]*<\/script>/, 'the page\'s script is not in it');
  const listed = workerFiles(read('sw.js').toString());
  for (const n of Object.values(names)) assert.ok(listed.includes(n), `the worker does not precache ${n}`);
  assert.ok(!listed.some((f) => /\.(br|gz)$/.test(f)), 'the worker precaches compressed forms');
});

test('every text and wasm file gets brotli and gzip forms that decode to it, where they are smaller', (t) => {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'orvandel-assemble-'));
  t.after(() => fs.rmSync(root, { recursive: true, force: true }));
  const out = path.join(root, 'site');
  const r = assemble(out, coreDir(root));
  assert.equal(r.status, 0, r.stderr);
  const files = fs.readdirSync(out, { recursive: true }).filter((f) => fs.statSync(path.join(out, f)).isFile());
  const loader = files.find((f) => /^orvandel-core\..*\.js$/.test(f));
  for (const f of ['index.html', 'sw.js', loader]) {
    const body = fs.readFileSync(path.join(out, f));
    assert.deepEqual(zlib.brotliDecompressSync(fs.readFileSync(path.join(out, `${f}.br`))), body, `${f}.br`);
    assert.deepEqual(zlib.gunzipSync(fs.readFileSync(path.join(out, `${f}.gz`))), body, `${f}.gz`);
  }
  // Six bytes of stand-in wasm do not shrink; fonts and pictures are compressed already.
  const wasm = files.find((f) => /\.wasm$/.test(f));
  for (const f of [wasm, 'icons/icon-192.png', files.find((x) => x.endsWith('.woff2'))]) {
    assert.ok(!files.includes(`${f}.br`) && !files.includes(`${f}.gz`), `${f} has compressed forms`);
  }
});

test('a missing core file or an unrelated output folder stops it with a message', (t) => {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'orvandel-assemble-'));
  t.after(() => fs.rmSync(root, { recursive: true, force: true }));
  const core = coreDir(root);
  fs.rmSync(path.join(core, 'orvandel-core.data'));
  let r = assemble(path.join(root, 'site'), core);
  assert.equal(r.status, 1);
  assert.match(r.stderr, /orvandel-core\.data/);

  const other = path.join(root, 'other');
  fs.mkdirSync(other);
  fs.writeFileSync(path.join(other, 'keep.txt'), 'mine');
  r = assemble(other, coreDir(root));
  assert.equal(r.status, 1);
  assert.ok(fs.existsSync(path.join(other, 'keep.txt')), 'a folder that was no site was emptied');
});

test("the page's modules go into the page as one shorter module that runs, and views in a data block cannot end it", async (t) => {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'orvandel-assemble-'));
  t.after(() => fs.rmSync(root, { recursive: true, force: true }));
  fs.writeFileSync(path.join(root, 'geometry.js'), [
    '// how far apart',
    'export const distanceBetween = (first, second) => {',
    '  const horizontal = second.x - first.x, vertical = second.y - first.y;',
    '  return Math.hypot(horizontal, vertical);',
    '};',
  ].join('\n'));
  fs.writeFileSync(path.join(root, 'main.js'),
    "import { distanceBetween } from './geometry.js';\nglobalThis.answer = distanceBetween({ x: 0, y: 0 }, { x: 3, y: 4 });\n");
  const script = await bundled(path.join(root, 'main.js'));
  assert.doesNotMatch(script, /how far|horizontal|import/);
  const page = withStartViews(inlined(
    '<head><!-- a note -->\n<link rel="stylesheet" href="style.css"></head><body><script type="module" src="app.js"></script></body>',
    script, '.a { color: red; }'), { refs: [{ w: 1080, h: 1920, views: { text: '</script><b>' } }, { w: 9, h: 16, views: {} }] });
  assert.doesNotMatch(page, /a note|src=|href=/);
  const blocks = [...page.matchAll(/<script type="application\/json" class="start-views" data-w="(\d+)" data-h="(\d+)">([^<]*)<\/script>/g)];
  assert.deepEqual(blocks.map((b) => [b[1], b[2], JSON.parse(b[3])]),
    [['1080', '1920', { text: '</script><b>' }], ['9', '16', {}]], page);
  const code = /<script type="module">([\s\S]*?)<\/script>/.exec(page)[1];
  await import(`data:text/javascript,${encodeURIComponent(code)}`);
  assert.equal(globalThis.answer, 5);
});
