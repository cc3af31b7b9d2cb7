// Puts the web app together in one folder:
//   node tools/assemble.mjs OUT_DIR CORE_DIR [--no-start-views]
// copies site/* into OUT_DIR, writes the page's fonts (DejaVu Sans cut to the
// app's characters, as WOFF2, by tools/subset-fonts.py) into OUT_DIR/fonts/
// and copies CORE_DIR/orvandel-core.{js,wasm,rest.wasm,data} into OUT_DIR. The fonts
// and the core get names with a hash of their content (orvandel-core.<hash>.wasm),
// so that a server may let browsers keep them for good; the page, the core's
// loader and the service worker are rewritten to those names. The page's
// modules are bundled (esbuild) and minified (terser) and go into index.html
// with the style sheet (minified by esbuild), so that the page draws its start screen from the one answer;
// the start screens themselves (tools/start-views.mjs, made by running the
// assembled page in headless Chromium; --no-start-views leaves them out) go
// in beside them. The worker loses its comment lines. Then it stamps
// the worker's cache name with a hash of every file, so that a new build
// replaces the cache of the old one, and writes a brotli (.br) and a gzip
// (.gz) copy beside every file that compresses. Stops with a message, and
// status 1, when a file is missing or the worker's list of files and the
// folder differ.

import crypto from 'node:crypto';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import zlib from 'node:zlib';

import { minify } from 'terser';

import { makeStartViews } from './start-views.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const SITE = path.join(here, '..', 'site');
const SUBSET = path.join(here, 'subset-fonts.py');
const FONTS = ['DejaVuSans.woff2', 'DejaVuSans-Bold.woff2'];
// The loader last: it names the others, the first part of the code, the rest
// of it and the data.
const CORE = ['orvandel-core.wasm', 'orvandel-core.rest.wasm', 'orvandel-core.data', 'orvandel-core.js'];
const WORKER = 'sw.js';
// The page's modules from app.js down, and its style sheet: inlined.
const PAGE_SCRIPT = 'app.js';
const STYLE = 'style.css';
// What gets precompressed; fonts and pictures are compressed already.
const COMPRESSIBLE = new Set(['.html', '.js', '.mjs', '.css', '.json', '.webmanifest', '.svg', '.txt', '.wasm', '.data']);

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

// The files the worker caches: its FILES and AFTER lists (stored on install,
// one after the other) and its LATER list (stored when first used).
export function workerFiles(source) {
  const m = /const FILES = \[([\s\S]*?)\];/.exec(source);
  if (!m) return null;
  const more = ['AFTER', 'LATER'].map((name) => new RegExp(`const ${name} = \\[([\\s\\S]*?)\\];`).exec(source));
  return [m[1], ...more.map((x) => (x ? x[1] : ''))].flatMap((list) => [...list.matchAll(/'([^']*)'/g)].map((x) => x[1]));
}

// A script (the worker) without its lines that hold only a // comment (a
// line inside a multi-line template literal stays); any other text as it is.
export function withoutComments(text, ext) {
  if (ext !== '.js') return text;
  let inTemplate = false;
  return text.split('\n').filter((line) => {
    const keep = inTemplate || !/^\s*\/\//.test(line);
    if ((line.replace(/\\./g, '').match(/`/g) || []).length % 2) inTemplate = !inTemplate;
    return keep;
  }).join('\n');
}

export function stampVersion(source, version) {
  const line = /const VERSION = '[^']*';/;
  if (!line.test(source)) return null;
  return source.replace(line, `const VERSION = '${version}';`);
}

// name.ext -> name.<first 10 hex digits of the content's sha-256>.ext
export function hashedName(rel, content) {
  const hash = crypto.createHash('sha256').update(content).digest('hex').slice(0, 10);
  const ext = path.posix.extname(rel);
  return `${rel.slice(0, rel.length - ext.length)}.${hash}${ext}`;
}

// Every mention of a file's name in text, as a whole name (not a part of a
// longer one), replaced by its new name.
export function renameReferences(text, renames) {
  let out = text;
  for (const [from, to] of renames) {
    const escaped = from.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
    out = out.replace(new RegExp(`(?<![\\w./-])${escaped}(?![\\w.-])`, 'g'), to);
  }
  return out;
}

// The brotli and gzip forms of a file, at their strongest.
export function compressions(content) {
  return {
    br: zlib.brotliCompressSync(content, {
      params: {
        [zlib.constants.BROTLI_PARAM_QUALITY]: zlib.constants.BROTLI_MAX_QUALITY,
        [zlib.constants.BROTLI_PARAM_SIZE_HINT]: content.length,
      },
    }),
    gz: zlib.gzipSync(content, { level: 9 }),
  };
}

function python() {
  if (process.env.ORVANDEL_PYTHON) return process.env.ORVANDEL_PYTHON;
  // Debian's own interpreter, where python3-fonttools is installed (a
  // python3 earlier on PATH may be another one).
  return fs.existsSync('/usr/bin/python3') ? '/usr/bin/python3' : 'python3';
}

function writeFonts(dir) {
  const r = spawnSync(python(), [SUBSET, dir], { encoding: 'utf8' });
  if (r.error || r.status !== 0) {
    fail(`the fonts could not be made (${(r.error && r.error.message) || (r.stderr || '').trim()}); ` +
      'they need python3-fonttools and python3-brotli (make web-deps)');
  }
}

function esbuild(args, input) {
  const r = spawnSync('esbuild', [...args, '--log-level=warning'], { input, encoding: 'utf8', maxBuffer: 64 << 20 });
  if (r.error || r.status !== 0) {
    fail(`esbuild failed (${(r.error && r.error.message) || (r.stderr || '').trim()}); the page needs it (make web-deps)`);
  }
  return r.stdout.trim();
}

// The page's modules as one module (esbuild, a Debian package), minified by
// terser, which makes it a little smaller than esbuild does.
export async function bundled(entry) {
  const code = esbuild([entry, '--bundle', '--format=esm', '--target=es2020', '--legal-comments=none']);
  const r = await minify(code, { module: true, compress: { passes: 2 }, mangle: true, format: { comments: false } });
  return r.code;
}

// A style sheet without its comments and blanks.
export const minifiedStyle = (text) => esbuild(['--loader=css', '--minify'], text);

// The page with its module script and its style sheet written into it, and
// without its comments (<!-- -->).
export function inlined(page, script, style) {
  if (/<\/script/i.test(script)) fail(`${PAGE_SCRIPT} cannot go inline: it holds "</script"`);
  if (/<\/style/i.test(style)) fail(`${STYLE} cannot go inline: it holds "</style"`);
  const scriptTag = `<script type="module" src="${PAGE_SCRIPT}"></script>`;
  const styleTag = `<link rel="stylesheet" href="${STYLE}">`;
  if (!page.includes(scriptTag) || !page.includes(styleTag)) fail(`index.html must hold ${scriptTag} and ${styleTag}`);
  return page.replace(/<!--[\s\S]*?-->\s*/g, '')
    .replace(styleTag, () => `<style>${style.trim()}</style>`)
    .replace(scriptTag, () => `<script type="module">${script}</script>`);
}

// The start views before the page's script, a JSON data block for each
// screen they were made at (its size in data-w and data-h), so that the page
// reads only the one it draws; '<' written as \u003c, so no text in them can
// end its block.
export function withStartViews(page, views) {
  const blocks = views.refs.map((r) => `<script type="application/json" class="start-views" data-w="${r.w}" ` +
    `data-h="${r.h}">${JSON.stringify(r.views).replace(/</g, '\\u003c')}</script>`).join('');
  return page.replace('<script type="module">', () => `${blocks}<script type="module">`);
}

async function main(argv) {
  const startViews = !argv.includes('--no-start-views');
  argv = argv.filter((a) => a !== '--no-start-views');
  if (argv.length !== 2) fail('usage: node tools/assemble.mjs OUT_DIR CORE_DIR [--no-start-views]');
  const out = path.resolve(argv[0]);
  const coreDir = path.resolve(argv[1]);
  if (out === path.resolve(SITE)) fail('OUT_DIR must not be the source folder');
  // The folder is emptied first, so it has to be an earlier assembly (or new).
  if (fs.existsSync(out) && fs.readdirSync(out).length &&
      !(fs.existsSync(path.join(out, WORKER)) && fs.existsSync(path.join(out, 'index.html')))) {
    fail(`${out} is not empty and holds no assembled site: give a new or an earlier output folder`);
  }
  for (const f of CORE) if (!fs.existsSync(path.join(coreDir, f))) fail(`missing ${path.join(coreDir, f)}`);
  fs.rmSync(out, { recursive: true, force: true });
  fs.mkdirSync(out, { recursive: true });

  const copied = [];
  for (const rel of listFiles(SITE)) {
    const ext = path.posix.extname(rel);
    // The modules and the style sheet go into the page below.
    if (ext === '.js' && rel !== WORKER) continue;
    if (rel === STYLE) continue;
    if (rel === WORKER) {
      fs.writeFileSync(path.join(out, rel), withoutComments(fs.readFileSync(path.join(SITE, rel), 'utf8'), ext));
    } else {
      copyFile(path.join(SITE, rel), path.join(out, rel));
    }
    copied.push(rel);
  }
  writeFonts(path.join(out, 'fonts'));
  for (const f of FONTS) {
    if (!fs.existsSync(path.join(out, 'fonts', f))) fail(`the font cutter wrote no fonts/${f}`);
    copied.push(`fonts/${f}`);
  }
  for (const f of CORE) {
    copyFile(path.join(coreDir, f), path.join(out, f));
    copied.push(f);
  }

  // Content names, in an order where a file is renamed after the files it
  // names: the loader after the wasm and the data it loads. The page, the
  // style sheet and the worker name the rest.
  const renames = new Map();
  for (const rel of [...FONTS.map((f) => `fonts/${f}`), ...CORE]) {
    const file = path.join(out, rel);
    if (rel === 'orvandel-core.js') {
      fs.writeFileSync(file, renameReferences(fs.readFileSync(file, 'utf8'), renames));
    }
    const to = hashedName(rel, fs.readFileSync(file));
    fs.renameSync(file, path.join(out, to));
    renames.set(rel, to);
    copied[copied.indexOf(rel)] = to;
  }
  for (const rel of ['index.html', WORKER]) {
    const file = path.join(out, rel);
    fs.writeFileSync(file, renameReferences(fs.readFileSync(file, 'utf8'), renames));
  }
  const style = minifiedStyle(renameReferences(fs.readFileSync(path.join(SITE, STYLE), 'utf8'), renames));
  const pagePath = path.join(out, 'index.html');
  fs.writeFileSync(pagePath, inlined(fs.readFileSync(pagePath, 'utf8'), await bundled(path.join(SITE, PAGE_SCRIPT)), style));
  if (startViews) {
    let views;
    try {
      views = await makeStartViews(out);
    } catch (e) {
      fail(`the start views could not be made (${e.message}); they need chromium (make web-deps), ` +
        'or --no-start-views');
    }
    fs.writeFileSync(pagePath, withStartViews(fs.readFileSync(pagePath, 'utf8'), views));
  }

  const workerPath = path.join(out, WORKER);
  const worker = fs.readFileSync(workerPath, 'utf8');
  const listed = workerFiles(worker);
  if (!listed) fail(`${WORKER} has no FILES list`);
  const served = new Set(copied.filter((f) => f !== WORKER));
  const missing = listed.filter((f) => f !== './' && !served.has(f));
  const unlisted = [...served].filter((f) => !listed.includes(f));
  if (missing.length) fail(`${WORKER} lists files that are not in the site: ${missing.join(', ')}`);
  if (unlisted.length) fail(`${WORKER} does not cache: ${unlisted.join(', ')} (add them to FILES or LATER)`);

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

  // Precompressed forms, kept only where they are smaller.
  let packed = 0;
  for (const rel of copied) {
    if (!COMPRESSIBLE.has(path.posix.extname(rel).toLowerCase())) continue;
    const content = fs.readFileSync(path.join(out, rel));
    for (const [ext, body] of Object.entries(compressions(content))) {
      if (body.length < content.length) {
        fs.writeFileSync(path.join(out, `${rel}.${ext}`), body);
        packed++;
      }
    }
  }
  console.log(`assembled ${copied.length} files (${packed} compressed forms) in ${out} (cache orvandel-${version})`);
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) await main(process.argv.slice(2));
