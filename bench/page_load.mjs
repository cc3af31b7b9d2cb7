// The page's load on a phone: first visits on a slow and a good connection
// and a repeat visit through the service worker, in the machine's headless
// Chromium at 390 x 844, network and CPU throttled through the DevTools
// protocol. Each first visit gets a fresh browser context (empty HTTP cache,
// no service worker); each figure is the median of --runs runs. The repeat
// visit follows a slow first visit in the same context, with the CPU slowed
// and the network left alone: the worker answers from its cache, and the
// bytes the server sent meanwhile are counted all the same.
//   node bench/page_load.mjs [SITE_DIR] [--runs N] [--out FILE.json] [--verbose]
// SITE_DIR defaults to build-web/site. Prints the figures and, with --out,
// writes them as JSON for bench/report.py.
//
// "To ready" is the time from the start of the navigation to the page's
// body[data-state="ready"]; "paint" to its first contentful paint, with the
// bytes that had arrived by then; "field" to its first input field within
// the view; "shift" is its cumulative layout shift until just after ready. "Page bytes" is the sum of the page's
// Network.loadingFinished encodedDataLength (headers and bodies as they came
// over the wire); "wire bytes" is everything the server sent during the
// visit, the service worker's own fetches included, counted on its sockets.

import fs from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const ROOT = path.join(here, '..');
const WEB = path.join(ROOT, 'web');
const { chromium } = createRequire(path.join(WEB, 'package.json'))('playwright-core');
const { CHROMIUM_ARGS, findChromium } = await import(path.join(WEB, 'tools', 'chromium.mjs'));
const { createServer } = await import(path.join(WEB, 'tools', 'serve.mjs'));

// Round trip in ms, throughputs in bytes per second.
export const PROFILES = {
  slow: { latency: 150, download: 1.44e6 / 8, upload: 675e3 / 8 },
  good: { latency: 60, download: 9e6 / 8, upload: 3e6 / 8 },
};
const CPU_SLOWDOWN = 4;
const VIEWPORT = { width: 390, height: 844 };
const TIMEOUT = 120000;

function parseArgs(argv) {
  const opts = { site: path.join(ROOT, 'build-web', 'site'), runs: 3, out: null, verbose: false };
  for (let i = 0; i < argv.length; i++) {
    const a = argv[i];
    if (a === '--runs' && i + 1 < argv.length) opts.runs = Number(argv[++i]);
    else if (a === '--out' && i + 1 < argv.length) opts.out = path.resolve(argv[++i]);
    else if (a === '--verbose') opts.verbose = true;
    else if (!a.startsWith('--')) opts.site = a;
    else throw new Error(`unknown argument ${a} (usage: page_load.mjs [SITE_DIR] [--runs N] [--out FILE] [--verbose])`);
  }
  if (!Number.isInteger(opts.runs) || opts.runs < 1) throw new Error('--runs takes a whole number from 1');
  opts.site = path.resolve(opts.site);
  return opts;
}

export function median(values) {
  const v = values.slice().sort((a, b) => a - b);
  const mid = v.length >> 1;
  return v.length % 2 ? v[mid] : (v[mid - 1] + v[mid]) / 2;
}

// The site's server, counting the bytes it writes.
function startServer(root) {
  const server = createServer(root);
  const sockets = new Set();
  let closedBytes = 0;
  server.on('connection', (s) => {
    sockets.add(s);
    s.on('close', () => { closedBytes += s.bytesWritten; sockets.delete(s); });
  });
  const sent = () => closedBytes + [...sockets].reduce((n, s) => n + s.bytesWritten, 0);
  return new Promise((resolve, reject) => {
    server.on('error', reject);
    server.listen(0, '127.0.0.1', () => resolve({ server, sockets, sent, url: `http://127.0.0.1:${server.address().port}/` }));
  });
}

// Records, against the navigation's start, when the page says it is ready,
// when its first field can be seen, its first contentful paint, and the
// layout shift it makes (the sum of its shifts that no input caused).
function markReady() {
  const check = () => {
    if (window.__fieldAt === undefined) {
      const field = document.querySelector('input');
      if (field) {
        const r = field.getBoundingClientRect();
        if (r.width > 0 && r.height > 0 && r.bottom > 0 && r.top < innerHeight) window.__fieldAt = performance.now();
      }
    }
    if (document.body && document.body.dataset.state === 'ready' && window.__readyAt === undefined) {
      window.__readyAt = performance.now();
    }
  };
  new MutationObserver(check).observe(document, { subtree: true, childList: true, attributes: true });
  window.__shift = 0;
  new PerformanceObserver((list) => {
    for (const e of list.getEntries()) if (!e.hadRecentInput) window.__shift += e.value;
  }).observe({ type: 'layout-shift', buffered: true });
  new PerformanceObserver((list) => {
    for (const e of list.getEntries()) if (e.name === 'first-contentful-paint') window.__paintAt = e.startTime;
  }).observe({ type: 'paint', buffered: true });
}

// One visit in a new page of the context: resolves to its figures.
async function visit(context, url, profile, verbose) {
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  const requests = new Map();
  let pageBytes = 0;
  let navigationStart;  // the document request's start, in the protocol's seconds
  const finished = [];  // [protocol seconds, bytes] of every finished request
  cdp.on('Network.requestWillBeSent', (e) => {
    if (navigationStart === undefined && e.type === 'Document') navigationStart = e.timestamp;
  });
  cdp.on('Network.responseReceived', (e) => {
    requests.set(e.requestId, { url: e.response.url, sw: e.response.fromServiceWorker, encoding: (e.response.headers['content-encoding'] || e.response.headers['Content-Encoding'] || '') });
  });
  cdp.on('Network.loadingFinished', (e) => {
    pageBytes += e.encodedDataLength;
    finished.push([e.timestamp, e.encodedDataLength]);
    const r = requests.get(e.requestId);
    if (r) r.bytes = e.encodedDataLength;
  });
  await cdp.send('Network.enable');
  if (profile) {
    await cdp.send('Network.emulateNetworkConditions', {
      offline: false,
      latency: profile.latency,
      downloadThroughput: profile.download,
      uploadThroughput: profile.upload,
    });
  }
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: CPU_SLOWDOWN });
  await page.addInitScript(markReady);
  await page.goto(url, { waitUntil: 'commit', timeout: TIMEOUT });
  await page.waitForFunction(() => window.__readyAt !== undefined, null, { timeout: TIMEOUT, polling: 50 });
  // The layout shift is read a moment after ready: the core's first view
  // replaces what was painted before it.
  await new Promise((r) => setTimeout(r, 500));
  const { readyMs, paintMs, fieldMs, shift } = await page.evaluate(() => ({
    readyMs: window.__readyAt, paintMs: window.__paintAt, fieldMs: window.__fieldAt, shift: window.__shift,
  }));
  const bytesBy = (ms) => (ms === undefined || navigationStart === undefined ? undefined :
    finished.filter(([t]) => (t - navigationStart) * 1000 <= ms).reduce((n, [, b]) => n + b, 0));
  const paintBytes = bytesBy(paintMs);
  // What the page had to fetch before the core answered: the rest of the
  // core comes after.
  const readyBytes = bytesBy(readyMs);
  if (verbose) {
    for (const r of requests.values()) {
      console.log(`    ${String(r.bytes ?? '?').padStart(8)} B ${r.sw ? 'sw ' : '   '}${(r.encoding || '-').padEnd(5)} ${r.url.replace(url, '/')}`);
    }
  }
  return { page, cdp, readyMs, pageBytes, paintMs, fieldMs, shift, paintBytes, readyBytes };
}

// A first visit in a fresh context; with `repeat`, then a visit through the
// service worker the first one installed.
async function firstVisit(browser, server, profile, { repeat, verbose }) {
  const context = await browser.newContext({
    viewport: VIEWPORT,
    deviceScaleFactor: 3,
    isMobile: true,
    hasTouch: true,
    locale: 'en-US',
    serviceWorkers: 'allow',
  });
  try {
    const before = server.sent();
    const first = await visit(context, server.url, profile, verbose);
    // The worker's install fetches belong to the first visit's bytes.
    await first.page.evaluate(() => navigator.serviceWorker.ready.then(() => undefined));
    await new Promise((r) => setTimeout(r, 300));
    const wireBytes = server.sent() - before;
    const out = {
      readyMs: first.readyMs, pageBytes: first.pageBytes, wireBytes, paintMs: first.paintMs, fieldMs: first.fieldMs,
      shift: first.shift, paintBytes: first.paintBytes, readyBytes: first.readyBytes,
    };
    if (repeat) {
      await first.page.close();
      const beforeRepeat = server.sent();
      const again = await visit(context, server.url, null, verbose);
      out.repeatMs = again.readyMs;
      out.repeatWireBytes = server.sent() - beforeRepeat;
      out.repeatControlled = await again.page.evaluate(() => !!navigator.serviceWorker.controller);
    }
    return out;
  } finally {
    await context.close();
  }
}

async function main() {
  const opts = parseArgs(process.argv.slice(2));
  if (!fs.existsSync(path.join(opts.site, 'index.html'))) {
    console.error(`page_load: ${opts.site} holds no assembled site (make web)`);
    process.exit(1);
  }
  const server = await startServer(opts.site);
  const browser = await chromium.launch({ executablePath: findChromium(), args: CHROMIUM_ARGS, headless: true });
  const runs = { slow: [], good: [] };
  try {
    for (const name of ['slow', 'good']) {
      for (let i = 0; i < opts.runs; i++) {
        if (opts.verbose) console.log(`  ${name} run ${i + 1}`);
        const r = await firstVisit(browser, server, PROFILES[name], { repeat: name === 'slow', verbose: opts.verbose });
        if (r.repeatControlled === false) throw new Error('the repeat visit was not served by the service worker');
        runs[name].push(r);
        console.log(`  ${name} run ${i + 1}: paint ${r.paintMs.toFixed(0)} ms (${r.paintBytes} B before it), ` +
          `field ${r.fieldMs.toFixed(0)} ms, ready ${r.readyMs.toFixed(0)} ms (${r.readyBytes} B before it), shift ${r.shift.toFixed(3)}, ` +
          `page ${r.pageBytes} B, wire ${r.wireBytes} B` +
          (r.repeatMs !== undefined ? `, repeat ready ${r.repeatMs.toFixed(0)} ms (${r.repeatWireBytes} B)` : ''));
      }
    }
  } finally {
    await browser.close();
    for (const s of server.sockets) s.destroy();
    server.server.close();
  }
  const pick = (list, key) => median(list.map((r) => r[key]));
  const result = {
    runs: opts.runs,
    cpuSlowdown: CPU_SLOWDOWN,
    profiles: PROFILES,
    firstPageBytes: pick(runs.slow, 'pageBytes'),
    firstWireBytes: pick(runs.slow, 'wireBytes'),
    slowReadyMs: pick(runs.slow, 'readyMs'),
    goodReadyMs: pick(runs.good, 'readyMs'),
    repeatReadyMs: pick(runs.slow, 'repeatMs'),
  };
  for (const name of ['slow', 'good']) {
    result[`${name}PaintMs`] = pick(runs[name], 'paintMs');
    result[`${name}PaintBytes`] = pick(runs[name], 'paintBytes');
    result[`${name}ReadyBytes`] = pick(runs[name], 'readyBytes');
    result[`${name}FieldMs`] = pick(runs[name], 'fieldMs');
    result[`${name}Shift`] = pick(runs[name], 'shift');
  }
  console.log(`first visit: page ${(result.firstPageBytes / 1024).toFixed(1)} KB, wire ${(result.firstWireBytes / 1024).toFixed(1)} KB; ` +
    `ready: slow ${result.slowReadyMs.toFixed(0)} ms, good ${result.goodReadyMs.toFixed(0)} ms, repeat ${result.repeatReadyMs.toFixed(0)} ms`);
  if (opts.out) fs.writeFileSync(opts.out, JSON.stringify(result, null, 2) + '\n');
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  main().catch((e) => {
    console.error(`page_load: ${e && e.stack ? e.stack : e}`);
    process.exit(1);
  });
}
