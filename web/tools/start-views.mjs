// The start screens the page draws before its core is in (site/prepaint.js),
// made by the core itself: the assembled site opened in headless Chromium
// on a first visit, at each screen of REFERENCES, in each of the app's
// languages and both colour schemes, and the core's first view taken. A
// card on top of it (the first-start tip) whose button the core closes
// without changing the rest is marked, so the early screen can close it at
// once. Places and sizes are kept in whole device pixels (a third of a CSS
// pixel), font sizes and scales to a tenth.
//   node tools/start-views.mjs SITE_DIR   prints the views' JSON

import { createRequire } from 'node:module';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { withoutLayer } from '../site/prepaint.js';
import { CHROMIUM_ARGS, findChromium } from './chromium.mjs';
import { createServer } from './serve.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const { chromium } = createRequire(path.join(here, '..', 'package.json'))('playwright-core');

// Screens in CSS pixels, at 3 device pixels to one: each layout copy the
// core picks, at the proportions of common phones and tablets (the page
// scales the nearest to its screen's width).
export const REFERENCES = [
  { w: 360, h: 640 }, { w: 390, h: 844 }, { w: 360, h: 800 }, { w: 844, h: 390 }, { w: 768, h: 1024 },
  { w: 1024, h: 768 }, { w: 800, h: 1280 },
];
const SCALE = 3;
// The browser languages that give each of the app's languages.
export const LANGUAGES = { en: 'en-US', fr: 'fr-FR', es: 'es-ES', pt: 'pt-BR' };
const SCHEMES = ['light', 'dark'];
const BASE = 'en light';
const PARALLEL = 4;
const TIMEOUT = 60000;

const FINE = new Set(['px', 'lineHeight', 'scale']);

// Numbers rounded: whole ones, or tenths for those of FINE.
export function rounded(value, fine = false) {
  if (typeof value === 'number') return fine ? Math.round(value * 10) / 10 : Math.round(value);
  if (Array.isArray(value)) return value.map((v) => rounded(v));
  if (value && typeof value === 'object') {
    const out = {};
    for (const [k, v] of Object.entries(value)) out[k] = rounded(v, FINE.has(k));
    return out;
  }
  return value;
}

// What a picture shows: its layers and boxes.
const shows = (view) => JSON.stringify([view.layers, view.boxes, view.palette]);

async function makeOne(browser, url, ref, language, scheme) {
  const context = await browser.newContext({
    viewport: { width: ref.w, height: ref.h }, deviceScaleFactor: SCALE, locale: LANGUAGES[language], colorScheme: scheme,
    serviceWorkers: 'block',
  });
  try {
    const page = await context.newPage();
    await page.addInitScript(() => { globalThis.orvandelTesting = true; });
    await page.goto(url);
    await page.waitForSelector('body[data-state="ready"]', { timeout: TIMEOUT });
    const made = await page.evaluate(() => {
      const p = globalThis.orvandelPage;
      const first = globalThis.orvandelFirstView;
      const closes = [];
      for (let i = first.layers.length - 1; i > 0; i--) {
        const layer = first.layers[i];
        const button = first.boxes.find((b) => b.layer === i && b.kind === 'button' && b.escape);
        if (!layer.modal || !button) continue;
        closes.push({ button: button.id, layer: layer.id });
      }
      // Each card's button pressed on the picture as it is now, which
      // must still be the first one.
      const before = p.app.view();
      for (const c of closes) {
        p.app.press(c.button);
        p.app.frame();
        c.after = JSON.parse(p.app.view());
      }
      return { first, before: JSON.parse(before), closes, lang: p.app.languageTag() };
    });
    const view = rounded(made.first);
    if (shows(rounded(made.before)) !== shows(view)) throw new Error('the start screen changed after its first picture');
    const closes = {};
    let expected = view;
    for (const c of made.closes) {
      const rest = withoutLayer(expected, c.layer);
      if (shows(rounded(c.after)) !== shows(rest)) {
        console.warn(`start-views: closing ${c.layer} changes more than the card (${ref.w}x${ref.h} ${language} ${scheme})`);
        break;
      }
      closes[c.button] = c.layer;
      expected = rest;
    }
    return { lang: made.lang, view, closes };
  } finally {
    await context.close();
  }
}

// A made view as the changes from another (`base`, named `baseKey`): another
// language's differs in its texts and where they wrap, the dark scheme's in
// the palette and the diagrams' colours. The page puts it together again
// (site/prepaint.js, viewOf); the whole view where the boxes themselves differ.
export function asChanges(made, base, baseKey) {
  const view = made.view, from = base.view;
  const same = (a, b) => JSON.stringify(a) === JSON.stringify(b);
  // The keys of `a` whose values `b` does not share; null when b has a key a lacks.
  const changed = (a, b) => {
    if (Object.keys(b).some((k) => !(k in a))) return null;
    return Object.fromEntries(Object.entries(a).filter(([k, v]) => k !== 'boxes' && !same(v, b[k])));
  };
  const top = changed(view, from);
  if (!top || view.boxes.length !== from.boxes.length) return made;
  const boxes = [];
  for (let i = 0; i < view.boxes.length; i++) {
    const c = view.boxes[i].id === from.boxes[i].id ? changed(view.boxes[i], from.boxes[i]) : null;
    if (!c) return made;
    if (Object.keys(c).length) boxes.push([i, c]);
  }
  return { lang: made.lang, closes: made.closes, from: baseKey, changes: { ...top, boxes } };
}

export async function makeStartViews(site) {
  const server = createServer(site);
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const url = `http://127.0.0.1:${server.address().port}/`;
  const browser = await chromium.launch({ executablePath: findChromium(), args: CHROMIUM_ARGS });
  try {
    const jobs = [];
    const refs = REFERENCES.map((r) => ({ w: r.w * SCALE, h: r.h * SCALE, views: {} }));
    REFERENCES.forEach((ref, i) => {
      for (const language of Object.keys(LANGUAGES)) {
        for (const scheme of SCHEMES) jobs.push({ ref, language, scheme, into: refs[i].views });
      }
    });
    let next = 0;
    const worker = async () => {
      while (next < jobs.length) {
        const job = jobs[next++];
        job.into[`${job.language} ${job.scheme}`] = await makeOne(browser, url, job.ref, job.language, job.scheme);
      }
    };
    await Promise.all(Array.from({ length: PARALLEL }, worker));
    // Every other view of a screen as its changes from the English light one.
    for (const r of refs) {
      for (const key of Object.keys(r.views)) {
        if (key !== BASE) r.views[key] = asChanges(r.views[key], r.views[BASE], BASE);
      }
    }
    return { refs };
  } finally {
    await browser.close();
    server.close();
  }
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  if (process.argv.length !== 3) {
    console.error('usage: node tools/start-views.mjs SITE_DIR');
    process.exit(1);
  }
  process.stdout.write(JSON.stringify(await makeStartViews(path.resolve(process.argv[2]))));
}
