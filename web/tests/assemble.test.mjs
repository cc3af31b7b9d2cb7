// tools/assemble.mjs: what it puts in the site folder and how it names the
// worker's cache. Uses a stand-in core folder of three small files.

import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import test from 'node:test';
import { fileURLToPath } from 'node:url';

const tool = path.join(path.dirname(fileURLToPath(import.meta.url)), '..', 'tools', 'assemble.mjs');

function coreDir(root, wasmBytes = 'wasm-1') {
  const dir = path.join(root, 'core');
  fs.mkdirSync(dir, { recursive: true });
  fs.writeFileSync(path.join(dir, 'orvandel-core.js'), 'var createOrvandel;');
  fs.writeFileSync(path.join(dir, 'orvandel-core.wasm'), wasmBytes);
  fs.writeFileSync(path.join(dir, 'orvandel-core.data'), 'scenes');
  return dir;
}

function assemble(out, core) {
  return spawnSync(process.execPath, [tool, out, core], { encoding: 'utf8' });
}

const version = (out) => /const VERSION = '([^']*)';/.exec(fs.readFileSync(path.join(out, 'sw.js'), 'utf8'))[1];

test('the site, the fonts and the core land in the folder, and the cache name follows their content', (t) => {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'orvandel-assemble-'));
  t.after(() => fs.rmSync(root, { recursive: true, force: true }));
  const out = path.join(root, 'site');
  const core = coreDir(root);

  let r = assemble(out, core);
  assert.equal(r.status, 0, r.stderr);
  for (const f of ['index.html', 'app.js', 'sw.js', 'manifest.webmanifest', 'icons/icon-192.png',
    'fonts/DejaVuSans.ttf', 'fonts/DejaVuSans-Bold.ttf', 'orvandel-core.wasm']) {
    assert.ok(fs.existsSync(path.join(out, f)), `${f} is missing`);
  }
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
