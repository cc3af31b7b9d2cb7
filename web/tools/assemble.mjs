// Puts the web app together in one folder:
//   node tools/assemble.mjs OUT_DIR CORE_DIR
// copies site/* into OUT_DIR, the DejaVu Sans fonts into OUT_DIR/fonts/ and
// CORE_DIR/orvandel-core.{js,wasm,data} into OUT_DIR, then stamps the service
// worker's cache name with a hash of every copied file, so that a new build
// replaces the cache of the old one. Stops with a message, and status 1,
// when a file is missing or the worker's list of files and the folder differ.

import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const SITE = path.join(here, '..', 'site');
const FONT_DIR = process.env.ORVANDEL_FONT_DIR || '/usr/share/fonts/truetype/dejavu';
const FONTS = ['DejaVuSans.ttf', 'DejaVuSans-Bold.ttf'];
const CORE = ['orvandel-core.js', 'orvandel-core.wasm', 'orvandel-core.data'];
const WORKER = 'sw.js';

function fail(message) {
  console.error(`assemble: ${message}`);
  process.exit(1);
}

function copyFile(from, to) {
  if (!fs.existsSync(from)) fail(`missing ${from}`);
  fs.mkdirSync(path.dirname(to), { recursive: true });
  fs.copyFileSync(from, to);
}

// Relative paths (with '/') of the files under dir.
function listFiles(dir, prefix = '') {
  const out = [];
  for (const e of fs.readdirSync(dir, { withFileTypes: true })) {
    const rel = prefix ? `${prefix}/${e.name}` : e.name;
    if (e.isDirectory()) out.push(...listFiles(path.join(dir, e.name), rel));
    else if (e.isFile()) out.push(rel);
  }
  return out.sort();
}

// The files the worker precaches, read from its FILES list.
export function workerFiles(source) {
  const m = /const FILES = \[([\s\S]*?)\];/.exec(source);
  if (!m) return null;
  return [...m[1].matchAll(/'([^']*)'/g)].map((x) => x[1]);
}

export function stampVersion(source, version) {
  const line = /const VERSION = '[^']*';/;
  if (!line.test(source)) return null;
  return source.replace(line, `const VERSION = '${version}';`);
}

function main(argv) {
  if (argv.length !== 2) fail('usage: node tools/assemble.mjs OUT_DIR CORE_DIR');
  const out = path.resolve(argv[0]);
  const coreDir = path.resolve(argv[1]);
  if (out === path.resolve(SITE)) fail('OUT_DIR must not be the source folder');
  // The folder is emptied first, so it has to be an earlier assembly (or new).
  if (fs.existsSync(out) && fs.readdirSync(out).length &&
      !(fs.existsSync(path.join(out, WORKER)) && fs.existsSync(path.join(out, 'index.html')))) {
    fail(`${out} is not empty and holds no assembled site: give a new or an earlier output folder`);
  }
  fs.rmSync(out, { recursive: true, force: true });
  fs.mkdirSync(out, { recursive: true });

  const copied = [];
  for (const rel of listFiles(SITE)) {
    copyFile(path.join(SITE, rel), path.join(out, rel));
    copied.push(rel);
  }
  for (const f of FONTS) {
    copyFile(path.join(FONT_DIR, f), path.join(out, 'fonts', f));
    copied.push(`fonts/${f}`);
  }
  for (const f of CORE) {
    copyFile(path.join(coreDir, f), path.join(out, f));
    copied.push(f);
  }

  const workerPath = path.join(out, WORKER);
  const worker = fs.readFileSync(workerPath, 'utf8');
  const listed = workerFiles(worker);
  if (!listed) fail(`${WORKER} has no FILES list`);
  const served = new Set(copied.filter((f) => f !== WORKER));
  const missing = listed.filter((f) => f !== './' && !served.has(f));
  const unlisted = [...served].filter((f) => !listed.includes(f));
  if (missing.length) fail(`${WORKER} lists files that are not in the site: ${missing.join(', ')}`);
  if (unlisted.length) fail(`${WORKER} does not precache: ${unlisted.join(', ')} (add them to FILES)`);

  const hash = crypto.createHash('sha256');
  for (const rel of copied.slice().sort()) {
    hash.update(rel);
    hash.update('\0');
    hash.update(fs.readFileSync(path.join(out, rel)));
    hash.update('\0');
  }
  const version = hash.digest('hex').slice(0, 16);
  const stamped = stampVersion(worker, version);
  if (stamped === null) fail(`${WORKER} has no VERSION line to stamp`);
  fs.writeFileSync(workerPath, stamped);
  console.log(`assembled ${copied.length} files in ${out} (cache orvandel-${version})`);
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) main(process.argv.slice(2));
