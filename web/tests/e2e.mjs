// End-to-end checks of the browser page over the real WebAssembly core:
//   node tests/e2e.mjs [SITE_DIR] [--screenshots DIR]
// SITE_DIR is an assembled site (tools/assemble.mjs); without the argument
// $ORVANDEL_SITE, else ../build-web/site. The site is copied to a temporary
// folder, served by tools/serve.mjs on a free port of 127.0.0.1 and opened in
// the machine's headless Chromium as a phone (390 x 844 CSS px at 3x, touch).
// Prints one line per check and "N passed, N failed"; exits 1 on a failure.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { CHROMIUM_ARGS, findChromium } from '../tools/chromium.mjs';
import { runChecks, runMain } from './checks.mjs';
import { startServer } from './server.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const WEB = path.join(here, '..');
const TIMEOUT = 15000;

function parseArgs(argv) {
  const opts = { site: process.env.ORVANDEL_SITE || path.join(WEB, '..', 'build-web', 'site'), shots: null };
  for (let i = 0; i < argv.length; i++) {
    if (argv[i] === '--screenshots' && i + 1 < argv.length) opts.shots = path.resolve(argv[++i]);
    else if (!argv[i].startsWith('--')) opts.site = argv[i];
    else throw new Error(`unknown argument ${argv[i]} (usage: e2e.mjs [SITE_DIR] [--screenshots DIR])`);
  }
  opts.site = path.resolve(opts.site);
  return opts;
}

// ---- the server ---------------------------------------------------------

// A raw GET with the path exactly as written (no client-side normalising).
function rawGet(port, rawPath) {
  return new Promise((resolve, reject) => {
    const req = http.request({ host: '127.0.0.1', port, path: rawPath, method: 'GET' }, (res) => {
      const chunks = [];
      res.on('data', (c) => chunks.push(c));
      res.on('end', () => resolve({ status: res.statusCode, type: res.headers['content-type'], body: Buffer.concat(chunks) }));
    });
    req.on('error', reject);
    req.setTimeout(5000, () => req.destroy(new Error(`GET ${rawPath} timed out`)));
    req.end();
  });
}

// The name in dir that is `name`, or that matches it (the core and the
// fonts carry a hash of their content in their names); null when none.
function siteFile(dir, name) {
  if (typeof name === 'string') return fs.existsSync(path.join(dir, name)) ? name : null;
  return fs.existsSync(dir) ? fs.readdirSync(dir).find((f) => name.test(f)) || null : null;
}

// ---- page helpers -------------------------------------------------------

const byName = (page, name) => page.locator(`[data-name="${name}"]`);

// Waits until the element's text (lines joined by blanks) is `expected`.
async function expectText(page, name, expected) {
  const el = byName(page, name);
  try {
    await page.waitForFunction(([n, want]) => {
      const e = document.querySelector(`[data-name="${n}"]`);
      return e && e.textContent.replace(/\s+/g, ' ').trim() === want;
    }, [name, expected], { timeout: 5000 });
  } catch {
    const got = (await el.count()) ? (await el.first().textContent()) : '(no such element)';
    assert.fail(`${name} shows ${JSON.stringify(got)}, expected ${JSON.stringify(expected)}`);
  }
}

async function textOf(page, name) {
  return ((await byName(page, name).first().textContent()) || '').replace(/\s+/g, ' ').trim();
}

async function waitReady(page) {
  await page.waitForSelector('body[data-state="ready"]', { timeout: TIMEOUT });
}

// Opens the page on a clean slate: no stored preferences.
async function open(page, base) {
  await page.goto(base);
  await waitReady(page);
  await page.evaluate(() => localStorage.clear());
  await page.goto(base);
  await waitReady(page);
}

async function closeTip(page) {
  const tip = byName(page, 'BotonCerrarTutorial');
  await tip.click();
  await page.waitForSelector('[data-name="BotonCerrarTutorial"]', { state: 'detached', timeout: 5000 });
}

// A first visit in a browser of its own (no cache, no worker), with the
// core's download held back until release() is called; window.__shift
// counts the layout shift from the page's start, window.__early whether it
// drew its start screen before the core.
async function heldVisit(browser, url, viewport) {
  const context = await browser.newContext({ viewport, deviceScaleFactor: 3, isMobile: true, hasTouch: true,
    locale: 'en-US', serviceWorkers: 'block' });
  const page = await context.newPage();
  page.setDefaultTimeout(TIMEOUT);
  await page.addInitScript(() => {
    window.__shift = 0;
    window.__early = false;
    new PerformanceObserver((list) => {
      for (const e of list.getEntries()) window.__shift += e.value;
    }).observe({ type: 'layout-shift', buffered: true });
    new MutationObserver(() => {
      if (document.body && document.body.dataset.state === 'early') window.__early = true;
    }).observe(document, { attributes: true, subtree: true, attributeFilter: ['data-state'] });
  });
  let release;
  const held = new Promise((resolve) => { release = resolve; });
  await page.route(/orvandel-core\.[0-9a-f]+\.wasm$/, async (route) => {
    await held;
    await route.continue();
  });
  await page.goto(url);
  await page.waitForSelector('body[data-state="early"]', { state: 'attached' });
  return { context, page, release };
}

async function solve(page, a, b, calculate = 'BotonCalcular') {
  await byName(page, 'ladoA').fill(a);
  await byName(page, 'ladoB').fill(b);
  await byName(page, calculate).click();
}

const pref = (page, key) => page.evaluate((k) => localStorage.getItem(`orvandel.${k}`), key);

// Texts that spill out of the box the core laid out for them: the sign that
// measure() and the DOM disagree (wrong font, line height or wrapping).
async function overflowingTexts(page) {
  return page.evaluate(() => {
    const bad = [];
    for (const box of document.querySelectorAll('.layer:not([inert]) .k-text')) {
      const lines = box.querySelector('.lines');
      if (!lines || lines.textContent === '') continue;
      const b = box.getBoundingClientRect();
      const range = document.createRange();
      range.selectNodeContents(lines);
      const t = range.getBoundingClientRect();
      const slack = 1.5;
      if (t.width > b.width + slack || t.height > b.height + slack)
        bad.push(`${box.dataset.id}: text ${t.width.toFixed(1)}x${t.height.toFixed(1)} in box ${b.width.toFixed(1)}x${b.height.toFixed(1)}`);
    }
    return bad;
  });
}

// Controls of the live layer without an accessible name.
async function unnamedControls(page) {
  return page.evaluate(() => [...document.querySelectorAll(
    '.layer:not([inert]) button, .layer:not([inert]) input, .layer:not([inert]) select, .layer:not([inert]) [role="img"]')]
    .filter((e) => !(e.getAttribute('aria-label') || '').trim())
    .map((e) => e.dataset.id || e.outerHTML.slice(0, 80)));
}

// The name of the focused element (its scene object's), or its tag.
const focusedName = (page) => page.evaluate(() => {
  const e = document.activeElement;
  return e ? e.dataset.name || e.tagName : null;
});

// Dialogs without an accessible name.
async function unnamedDialogs(page) {
  return page.evaluate(() => [...document.querySelectorAll('[role="dialog"]')]
    .filter((e) => !(e.getAttribute('aria-label') || '').trim() &&
      !(e.getAttribute('aria-labelledby') || '').split(/\s+/).some((id) => {
        const l = id && document.getElementById(id);
        return l && l.textContent.trim();
      }))
    .map((e) => e.dataset.id || e.outerHTML.slice(0, 80)));
}

const AXE = path.join(WEB, 'node_modules', 'axe-core', 'axe.min.js');

// axe-core's serious and critical findings on the page as it is.
async function axeFindings(page) {
  // Run through the debugging protocol: the page's security policy rightly
  // refuses an injected script tag.
  if (!(await page.evaluate(() => typeof window.axe === 'object'))) await page.evaluate(fs.readFileSync(AXE, 'utf8'));
  const violations = await page.evaluate(async () => (await window.axe.run(document)).violations);
  return violations.filter((v) => v.impact === 'serious' || v.impact === 'critical')
    .map((v) => `${v.id} (${v.impact}): ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
}

// Polls fn (in node) until it returns a truthy value; fails with what
// describe() says about the last state.
async function poll(fn, describe, timeout = TIMEOUT) {
  const end = Date.now() + timeout;
  for (;;) {
    if (await fn()) return;
    if (Date.now() > end) assert.fail(await describe());
    await new Promise((r) => setTimeout(r, 200));
  }
}

// The calculator on a clean slate with its first-start tip closed.
async function home(page, base) {
  await open(page, base);
  await closeTip(page);
}

async function shoot(page, shots, name) {
  if (!shots) return;
  await page.evaluate(() => document.fonts.ready);
  fs.mkdirSync(shots, { recursive: true });
  await page.screenshot({ path: path.join(shots, name) });
}

// ---- the checks ---------------------------------------------------------

function checks(ctx) {
  const { base, port, shots, siteCopy } = ctx;
  return [
    ['the server gives the right content types and nothing outside its root', async () => {
      const cases = [
        ['/', 200, 'text/html'],
        [`/${siteFile(siteCopy, /^orvandel-core\.[0-9a-f]+\.wasm$/)}`, 200, 'application/wasm'],
        ['/manifest.webmanifest', 200, 'application/manifest+json'],
        [`/${siteFile(siteCopy, /^orvandel-core\.[0-9a-f]+\.js$/)}`, 200, 'text/javascript'],
        [`/fonts/${siteFile(path.join(siteCopy, 'fonts'), /^DejaVuSans\.[0-9a-f]+\.woff2$/)}`, 200, 'font/woff2'],
        ['/no-such-file.js', 404],
        ['/../../../../etc/passwd', 404],
        ['/%2e%2e/%2e%2e/%2e%2e/etc/passwd', 404],
        ['/..%2f..%2f..%2fetc%2fpasswd', 404],
        ['/icons/..%5c..%5c..%5cetc/passwd', 404],
        ['/%E0%A4%A', 404],
      ];
      for (const [p, status, type] of cases) {
        const r = await rawGet(port, p);
        assert.equal(r.status, status, `GET ${p}: status ${r.status}`);
        if (type) assert.ok((r.type || '').startsWith(type), `GET ${p}: type ${r.type}, expected ${type}`);
      }
    }],

    ['the manifest makes the app installable', async () => {
      const m = JSON.parse((await rawGet(port, '/manifest.webmanifest')).body.toString('utf8'));
      assert.equal(m.name, 'Orvandel');
      assert.ok(m.short_name);
      assert.deepEqual([m.start_url, m.scope, m.display, m.orientation], ['.', '.', 'standalone', 'any']);
      assert.deepEqual([m.theme_color, m.background_color], ['#3451D1', '#F3F5FA']);
      for (const size of [192, 512]) {
        const icon = m.icons.find((i) => i.sizes === `${size}x${size}` && i.type === 'image/png');
        assert.ok(icon, `no ${size}px png icon`);
        const png = (await rawGet(port, `/${icon.src}`)).body;
        assert.equal(png.readUInt32BE(16), size, `${icon.src} is not ${size} px wide`);
        assert.equal(png.readUInt32BE(20), size, `${icon.src} is not ${size} px high`);
      }
      const purposes = m.icons.map((i) => i.purpose).join(' ');
      assert.match(purposes, /maskable/);
      assert.ok(m.icons.some((i) => i.type === 'image/svg+xml'), 'no svg icon');
    }],

    ['the first start shows the right-triangle screen under its tip, which Escape closes', async () => {
      const page = ctx.page;
      await open(page, base);
      assert.equal(await page.evaluate(() => document.fonts.check('16px "Orvandel Sans"') &&
        document.fonts.check('bold 16px "Orvandel Sans"')), true, 'the page fonts are not loaded');
      assert.equal(await page.evaluate(() => document.documentElement.lang), 'en');
      await byName(page, 'CanvasTrianguloRectangulo').waitFor({ state: 'attached' });
      await byName(page, 'BotonCerrarTutorial').waitFor({ state: 'attached' });
      for (const n of ['ladoA', 'ladoB', 'BotonCalcular', 'gradosORadianes']) assert.equal(await byName(page, n).count(), 1, n);
      // The tip is a card over the screen: what lies below cannot be used.
      assert.equal(await byName(page, 'ladoA').evaluate((e) => e.closest('.layer').inert), true, 'the screen under the tip is usable');
      assert.equal(await byName(page, 'BotonCerrarTutorial').evaluate((e) => e.closest('.layer').matches('.modal:not([inert])')), true);
      assert.equal(await page.locator('.dim').count(), 1, 'no dimming under the tip');
      assert.deepEqual(await overflowingTexts(page), []);
      await page.keyboard.press('Escape');
      await page.waitForSelector('[data-name="BotonCerrarTutorial"]', { state: 'detached', timeout: 5000 });
      assert.equal(await byName(page, 'ladoA').evaluate((e) => e.closest('.layer').inert), false);
      assert.equal(await page.locator('.dim').count(), 0);
      assert.deepEqual(await unnamedControls(page), []);
      assert.deepEqual(await overflowingTexts(page), []);
      assert.equal(await pref(page, 'TutorialMostrado'), '1', 'the tip, once shown, was not stored');
      await shoot(page, shots, 'web-home.png');
    }],

    ['a tap or a click on the button of the tip closes it and focuses nothing under it', async () => {
      const page = ctx.page;
      for (const how of ['tap', 'click']) {
        await open(page, base);
        const box = await byName(page, 'BotonCerrarTutorial').boundingBox();
        const x = box.x + box.width / 2, y = box.y + box.height / 2;
        if (how === 'tap') await page.touchscreen.tap(x, y);
        else await page.mouse.click(x, y);
        await page.waitForSelector('[data-name="BotonCerrarTutorial"]', { state: 'detached', timeout: 5000 });
        const under = await page.evaluate(([px, py]) => {
          const e = document.elementFromPoint(px, py);
          return e ? e.tagName : null;
        }, [x, y]);
        assert.equal(under, 'INPUT', `${how}: the tip's button does not lie over a field (${under})`);
        assert.notEqual(await page.evaluate(() => document.activeElement.tagName), 'INPUT',
          `${how}: the field under the button took the focus`);
      }
    }],

    ['closing the formula sheet, the side menu or the figure picker gives the focus back to its opener', async () => {
      const page = ctx.page;
      await home(page, base);
      await solve(page, '3', '4');
      await expectText(page, 'resultadoC', '5');
      const cases = [
        ['botonFormulas', 'BotonCerrarFormulas'],
        ['BotonMenu', 'BotonCerrarMenu'],
        ['BotonFiguras', 'BotonCerrarFiguras'],
      ];
      for (const [opener, closer] of cases) {
        for (const how of ['click', 'Escape']) {
          await byName(page, opener).click();
          await byName(page, closer).waitFor({ state: 'attached', timeout: 5000 });
          if (how === 'click') await byName(page, closer).click();
          else await page.keyboard.press('Escape');
          await page.waitForSelector(`[data-name="${closer}"]`, { state: 'detached', timeout: 5000 });
          assert.equal(await focusedName(page), opener, `closed by ${how}`);
        }
      }
      // From the keyboard: the menu's "Figures" entry closes the menu and
      // opens the picker over the home screen; closing the picker gives the
      // focus back to what opened the menu.
      await byName(page, 'BotonMenu').focus();
      await page.keyboard.press('Enter');
      await byName(page, 'BotonMenuFiguras').waitFor({ state: 'attached', timeout: 5000 });
      await byName(page, 'BotonMenuFiguras').focus();
      await page.keyboard.press('Enter');
      await byName(page, 'BotonCerrarFiguras').waitFor({ state: 'attached', timeout: 5000 });
      assert.equal(await page.locator('[data-name="BotonCerrarMenu"]').count(), 0, 'the menu closed');
      await page.keyboard.press('Escape');
      await page.waitForSelector('[data-name="BotonCerrarFiguras"]', { state: 'detached', timeout: 5000 });
      assert.equal(await focusedName(page), 'BotonMenu');
    }],

    ['the unit list shows a focus outline when reached by the keyboard', async () => {
      const page = ctx.page;
      await home(page, base);
      await byName(page, 'anguloBeta').focus();
      await page.keyboard.press('Tab');
      assert.equal(await focusedName(page), 'gradosORadianes');
      const ring = await byName(page, 'gradosORadianes').evaluate((e) => {
        const s = getComputedStyle(e);
        return { width: parseFloat(s.outlineWidth), style: s.outlineStyle, visible: e.matches(':focus-visible') };
      });
      assert.ok(ring.visible, 'the list is not :focus-visible');
      assert.notEqual(ring.style, 'none');
      assert.ok(ring.width >= 2, `outline ${ring.width}px`);
    }],

    ['every dialog has a name, and axe finds nothing serious on the main views', async () => {
      const page = ctx.page;
      const views = [
        ['the tip', async () => open(page, base)],
        ['a solved right triangle', async () => {
          await home(page, base);
          await solve(page, '3', '4');
          await expectText(page, 'resultadoC', '5');
        }],
        ['the formula sheet', async () => {
          await byName(page, 'botonFormulas').click();
          await byName(page, 'formula1').waitFor({ state: 'attached', timeout: 5000 });
        }],
        ['the side menu', async () => {
          await page.keyboard.press('Escape');
          await byName(page, 'BotonMenu').click();
          await byName(page, 'BotonCerrarMenu').waitFor({ state: 'attached', timeout: 5000 });
        }],
        ['the figure picker', async () => {
          await byName(page, 'BotonMenuFiguras').click();
          await byName(page, 'BotonCerrarFiguras').waitFor({ state: 'attached', timeout: 5000 });
        }],
      ];
      const found = [];
      for (const [view, show] of views) {
        await show();
        for (const d of await unnamedDialogs(page)) found.push(`${view}: unnamed dialog ${d}`);
        for (const f of await axeFindings(page)) found.push(`${view}: ${f}`);
      }
      assert.deepEqual(found, []);
    }],

    ['typing keeps the focus and the caret of the field across redraws', async () => {
      const page = ctx.page;
      await home(page, base);
      const a = byName(page, 'ladoA');
      await a.click();
      await a.pressSequentially('12');
      await page.keyboard.press('Home');
      await page.keyboard.type('3');
      assert.equal(await a.inputValue(), '312', 'the caret did not stay where it was put');
      assert.equal(await a.evaluate((e) => document.activeElement === e), true, 'the field lost the focus');
    }],

    ['before the core is in, the start screen is drawn where the core draws it, and what is typed and pressed there is acted on', async () => {
      const browser = await chromium.launch({ executablePath: findChromium(), args: CHROMIUM_ARGS });
      try {
        const rects = (page) => page.evaluate(() => Object.fromEntries([...document.querySelectorAll('.box[data-id]')]
          .map((e) => {
            const r = e.getBoundingClientRect();
            return [e.dataset.id, [r.x, r.y, r.width, r.height]];
          })));
        // Untouched, at a size the page was made for and at one it scales a
        // view to: the core takes over with every box where it was.
        for (const size of [{ width: 390, height: 844 }, { width: 412, height: 915 }]) {
          const { context, page, release } = await heldVisit(browser, base, size);
          const early = await rects(page);
          assert.ok(await byName(page, 'ladoA').isVisible(), 'no field in view before the core');
          release();
          await waitReady(page);
          const ready = await rects(page);
          const moved = Object.keys(early).filter((id) => !ready[id] ||
            early[id].some((v, i) => Math.abs(v - ready[id][i]) > 1)).map((id) => `${id}: ${early[id]} -> ${ready[id]}`);
          assert.deepEqual(moved, [], `${size.width}x${size.height}: boxes moved when the core took over`);
          const shift = await page.evaluate(() => window.__shift);
          assert.ok(shift <= 0.02, `${size.width}x${size.height}: layout shift ${shift}`);
          await context.close();
        }
        const { context, page, release } = await heldVisit(browser, base, { width: 390, height: 844 });
        // The tip's button closes it at once; Calculate waits, marked, for the core.
        await byName(page, 'BotonCerrarTutorial').click();
        assert.equal(await byName(page, 'BotonCerrarTutorial').count(), 0, 'the tip stayed up');
        await byName(page, 'ladoA').fill('3');
        await byName(page, 'ladoB').fill('4');
        await byName(page, 'BotonCalcular').click();
        assert.equal(await byName(page, 'BotonCalcular').getAttribute('aria-busy'), 'true');
        await byName(page, 'BotonCalcular').click();  // tapped again while it waits: one press
        await byName(page, 'ladoB').focus();
        await page.waitForTimeout(300);
        assert.equal(await textOf(page, 'resultadoC'), '', 'a result before the core');
        release();
        await waitReady(page);
        await expectText(page, 'resultadoC', '5');
        await expectText(page, 'area', '6');
        assert.equal(await byName(page, 'BotonCalcular').getAttribute('aria-busy'), null);
        assert.equal(await pref(page, 'Rating'), '1', 'the waiting taps counted as more than one press');
        assert.equal(await pref(page, 'TutorialMostrado'), '1', "the tip's press was lost");
        assert.equal(await byName(page, 'BotonCerrarTutorial').count(), 0);
        // The fields are the same elements: the focused one keeps the focus.
        assert.equal(await page.evaluate(() => document.activeElement.dataset.name), 'ladoB');
        // A return visit (stored preferences) waits for the core.
        await page.reload();
        await waitReady(page);
        assert.equal(await page.evaluate(() => window.__early), false, 'a return visit was drawn early');
        await context.close();
      } finally {
        await browser.close();
      }
    }],

    ['sides 3 and 4 give hypotenuse 5 with Calculate, and 6 and 8 give 10 with Enter', async () => {
      const page = ctx.page;
      await home(page, base);
      await solve(page, '3', '4');
      await expectText(page, 'resultadoC', '5');
      await expectText(page, 'area', '6');
      await expectText(page, 'perimetro', '12');
      assert.deepEqual(await overflowingTexts(page), []);
      assert.equal(await pref(page, 'Rating'), '1', 'the rating count was not stored');
      await shoot(page, shots, 'web-solved.png');
      await byName(page, 'BotonLimpiar').click();
      await expectText(page, 'resultadoC', '');
      await byName(page, 'ladoA').fill('6');
      await byName(page, 'ladoB').fill('8');
      await page.keyboard.press('Enter');
      await expectText(page, 'resultadoC', '10');
      await expectText(page, 'area', '24');
    }],

    ['the formula sheet shows each formula with the numbers put in', async () => {
      const page = ctx.page;
      await home(page, base);
      await solve(page, '3', '4');
      await expectText(page, 'resultadoC', '5');
      await byName(page, 'botonFormulas').click();
      await byName(page, 'formula1').waitFor({ state: 'attached', timeout: 5000 });
      const cases = [
        ['formula1', ['c = √(b² + a²)', 'c = √(4² + 3²)', 'c = 5']],
        ['formula2', ['A = (b * a) / 2', 'A = (4 * 3) / 2', 'A = 6']],
        ['formula3', ['P = a + b + c', 'P = 3 + 4 + 5', 'P = 12']],
      ];
      for (const [name, lines] of cases) {
        const text = await textOf(page, name);
        for (const l of lines) assert.ok(text.includes(l), `${name} lacks "${l}": ${text}`);
      }
      assert.deepEqual(await overflowingTexts(page), []);
      await shoot(page, shots, 'web-formulas.png');
      await page.keyboard.press('Escape');
      await byName(page, 'ladoA').waitFor({ state: 'attached', timeout: 5000 });
      await expectText(page, 'resultadoC', '5');
    }],

    ['the history list is used from the keyboard: each row a named button that opens its figure solved', async () => {
      const page = ctx.page;
      await home(page, base);
      await solve(page, '3', '4');
      await expectText(page, 'resultadoC', '5');
      await byName(page, 'BotonLimpiar').click();
      await solve(page, '6', '8');
      await expectText(page, 'resultadoC', '10');
      await byName(page, 'BotonMenu').focus();
      await page.keyboard.press('Enter');
      await byName(page, 'BotonMenuHistorial').waitFor({ state: 'attached', timeout: 5000 });
      await byName(page, 'BotonMenuHistorial').focus();
      await page.keyboard.press('Enter');
      await byName(page, 'BotonEntrada1').waitFor({ state: 'attached', timeout: 5000 });
      const names = await page.evaluate(() => ['BotonEntrada0', 'BotonBorrarEntrada0', 'BotonEntrada1'].map((n) => {
        const e = document.querySelector(`[data-name="${n}"]`);
        return `${e.tagName} ${e.getAttribute('aria-label')}`;
      }));
      assert.match(names[0], /^BUTTON Right triangle: a = 6, b = 8 — c = 10 — \d/);
      assert.match(names[1], /^BUTTON Delete: Right triangle: a = 6, b = 8 — c = 10 — /);
      assert.match(names[2], /^BUTTON Right triangle: a = 3, b = 4 — c = 5 — /);
      assert.deepEqual(await unnamedControls(page), []);
      assert.deepEqual(await axeFindings(page), []);
      // Tab walks "Delete all", then the rows in order: each row, then its
      // delete button.
      await byName(page, 'BotonCerrarHistorial').focus();
      const order = [];
      for (let i = 0; i < 4; i++) {
        await page.keyboard.press('Tab');
        order.push(await focusedName(page));
      }
      assert.deepEqual(order, ['BotonBorrarTodo', 'BotonEntrada0', 'BotonBorrarEntrada0', 'BotonEntrada1']);
      await page.keyboard.press('Enter');
      await page.waitForSelector('[data-name="CanvasHistorial"]', { state: 'detached', timeout: 5000 });
      assert.equal(await byName(page, 'ladoA').inputValue(), '3');
      assert.equal(await byName(page, 'ladoB').inputValue(), '4');
      await expectText(page, 'resultadoC', '5');
      // The delete button by the keyboard; Escape closes the list.
      await byName(page, 'BotonMenu').click();
      await byName(page, 'BotonMenuHistorial').click();
      await byName(page, 'BotonBorrarEntrada0').focus();
      await page.keyboard.press('Enter');
      await poll(async () => (await byName(page, 'BotonEntrada2').count()) === 0,
        async () => 'the row was not deleted');
      const rows = () => page.evaluate(() => [...document.querySelectorAll('[data-name^="BotonEntrada"]')]
        .map((e) => e.getAttribute('aria-label')));
      const kept = await rows();
      assert.ok(kept.length > 0);
      await page.keyboard.press('Escape');
      await page.waitForSelector('[data-name="CanvasHistorial"]', { state: 'detached', timeout: 5000 });
      // The history is in the page's storage: a reload brings it back.
      await page.reload();
      await page.waitForSelector('body[data-state="ready"]', { timeout: TIMEOUT });
      await byName(page, 'BotonMenu').click();
      await byName(page, 'BotonMenuHistorial').click();
      await byName(page, 'BotonEntrada0').waitFor({ state: 'attached', timeout: 5000 });
      assert.deepEqual(await rows(), kept, 'the history was lost on reload');
      await page.keyboard.press('Escape');
    }],

    ['two tabs on one origin keep each other\'s history, and a deletion in one holds in the other', async () => {
      const a = ctx.page;
      await home(a, base);
      const b = await ctx.context.newPage();
      try {
        await b.goto(base);
        await waitReady(b);
        await solve(a, '3', '4');
        await expectText(a, 'resultadoC', '5');
        await byName(a, 'BotonLimpiar').click();
        await solve(a, '5', '12');
        await expectText(a, 'resultadoC', '13');
        await solve(b, '6', '8');
        await expectText(b, 'resultadoC', '10');
        const stored = () => a.evaluate(() => (localStorage.getItem('orvandel-text.history') || '')
          .split('\n').slice(1).filter(Boolean).map((l) => JSON.parse(l).inputs[0][1]));
        await poll(async () => JSON.stringify(await stored()) === '["6","5","3"]',
          async () => `storage holds ${JSON.stringify(await stored())}`);
        // A's list takes in B's solve; a row deleted in A stays deleted
        // when B writes again.
        await byName(a, 'BotonMenu').click();
        await byName(a, 'BotonMenuHistorial').click();
        await byName(a, 'BotonEntrada2').waitFor({ state: 'attached', timeout: 5000 });
        await byName(a, 'BotonBorrarEntrada0').click();
        await poll(async () => (await byName(a, 'BotonEntrada2').count()) === 0, async () => 'the row was not deleted');
        await byName(b, 'BotonLimpiar').click();
        await solve(b, '7', '24');
        await expectText(b, 'resultadoC', '25');
        await poll(async () => JSON.stringify(await stored()) === '["7","5","3"]',
          async () => `storage holds ${JSON.stringify(await stored())}`);
        await a.keyboard.press('Escape');
      } finally {
        await b.close();
      }
    }],

    ['a stored item the core cannot read costs only itself; a full storage is said once', async () => {
      const page = ctx.page;
      await home(page, base);
      await solve(page, '3', '4');
      await expectText(page, 'resultadoC', '5');
      await page.evaluate(() => localStorage.setItem('orvandel.zzz', '\ud800'));
      await page.reload();
      await waitReady(page);
      assert.equal(await byName(page, 'BotonCerrarTutorial').count(), 0, 'the preferences were ignored');
      await byName(page, 'BotonMenu').click();
      await byName(page, 'BotonMenuHistorial').click();
      await byName(page, 'BotonEntrada0').waitFor({ state: 'attached', timeout: 5000 });
      await page.keyboard.press('Escape');
      await page.evaluate(() => localStorage.removeItem('orvandel.zzz'));
      // Storage that refuses every write: the next solve is kept in memory
      // and the page says the history could not be saved, once.
      await page.evaluate(() => {
        Storage.prototype.setItem = function () {
          throw new DOMException('full', 'QuotaExceededError');
        };
      });
      await byName(page, 'BotonLimpiar').click();
      await solve(page, '6', '8');
      await page.waitForFunction(() => /could not be saved: the storage is full/.test(
        document.getElementById('toast').textContent.replace(/\s+/g, ' ')), null, { timeout: 5000 });
      await page.reload();  // the real setItem back
      await waitReady(page);
      // The failed writes are logged as errors, as they should be.
      const expected = /Could not save (the text "history"|preferences): the page's storage is full/;
      ctx.errors.splice(0, ctx.errors.length, ...ctx.errors.filter((e) => !expected.test(e)));
    }],

    ['texts cross between the page and its core whole: UTF-8 both ways, empty, a NUL, 100 KB, and no text', async () => {
      const page = ctx.page;
      await home(page, base);
      // Two more apps on a core of their own, on services that record their
      // calls: the second starts from the history the first stored.
      const r = await page.evaluate(async () => {
        const core = await window.createOrvandel({ locateFile: (f) => f });
        const run = (stored, prefAnswer) => {
          const calls = [];
          const services = {
            measure: (t, px, bold) => { calls.push(['measure', t, bold]); return t.length * px * 0.5; },
            setPref: (k, v) => { calls.push(['setPref', k, v]); return prefAnswer; },
            setText: (k, v) => { calls.push(['setText', k, v]); return ''; },
            getText: (k) => { calls.push(['getText', k]); return stored; },
            openUrl: (u) => calls.push(['openUrl', u]),
            share: (t) => calls.push(['share', t]),
            copy: (t) => calls.push(['copy', t]),
          };
          const config = { language: 'es-ES', screen: [1080, 1920], prefs: { TutorialMostrado: '1' } };
          const app = new core.WebApp(JSON.stringify(config), services);
          app.frame();
          const box = (n) => JSON.parse(app.view()).boxes.find((b) => b.name === n);
          const values = [];
          for (const text of ['ñ€𝔸\0é' + 'x'.repeat(100 * 1024), '']) {
            app.typeText(box('ladoA').id, text);
            values.push(box('ladoA').value === text);
          }
          app.typeText(box('ladoA').id, stored ? '6' : '3');
          app.typeText(box('ladoB').id, stored ? '8' : '4');
          app.press(box('BotonCalcular').id);
          app.frame();
          const written = calls.filter((c) => c[0] === 'setText').map((c) => c[2]).pop();
          return { calls, values, written, notice: app.takeNotice(), lang: app.languageTag() };
        };
        const first = run(null, 'full');
        return { first, second: run(first.written, '') };
      });
      const { first, second } = r;
      assert.deepEqual(first.values, [true, true], 'a typed text came back changed');
      assert.ok(first.calls.some((c) => c[0] === 'measure' && c[1] === 'Triángulo rectángulo' && c[2] === true),
        'the core measured no whole Spanish title');
      assert.equal(first.lang, 'es');
      assert.deepEqual(first.calls[0], ['getText', 'history']);
      // The services' answers reach the core: a full storage is said, an
      // empty answer is not, and the second app keeps the first one's solve.
      assert.match(first.notice, /almacenamiento está lleno/);
      assert.equal(second.notice, '');
      const ids = (h) => h.split('\n').filter((l) => l.includes('"figure"')).map((l) => JSON.parse(l).id);
      assert.equal(ids(first.written).length, 1);
      assert.deepEqual(ids(second.written).slice(-1), ids(first.written), 'the stored history did not reach the core');
      assert.equal(ids(second.written).length, 2);
    }],

    ['the unit switch turns the angles into radians and back', async () => {
      const page = ctx.page;
      await home(page, base);
      await solve(page, '3', '4');
      await expectText(page, 'resultadoAlpha', '36.8699');
      await byName(page, 'gradosORadianes').selectOption({ index: 1 });
      await expectText(page, 'resultadoAlpha', '0.6435011');
      await expectText(page, 'resultadoBeta', '0.9272953');
      await expectText(page, 'resultadoC', '5');
      await byName(page, 'gradosORadianes').selectOption({ index: 0 });
      await expectText(page, 'resultadoAlpha', '36.8699');
    }],

    ['links open in a new tab without access to the page', async () => {
      const page = ctx.page;
      await home(page, base);
      await page.evaluate(() => {
        window.__opened = [];
        window.open = (...args) => { window.__opened.push(args); return null; };
      });
      await byName(page, 'BotonMenu').click();
      await byName(page, 'BotonMasApps').click();
      await byName(page, 'BotonPromocion1').click();
      const opened = await page.evaluate(() => window.__opened);
      assert.equal(opened.length, 1, `window.open calls: ${JSON.stringify(opened)}`);
      const [url, target, features] = opened[0];
      assert.match(url, /^https?:\/\//);
      assert.equal(target, '_blank');
      assert.match(features, /noopener/);
    }],

    ['sharing uses the share sheet, or else the clipboard with a notice', async () => {
      const page = ctx.page;
      await home(page, base);
      await page.evaluate(() => {
        window.__shared = [];
        Object.defineProperty(navigator, 'share', {
          configurable: true, value: (data) => { window.__shared.push(data); return Promise.resolve(); },
        });
      });
      await byName(page, 'BotonMenu').click();
      await byName(page, 'BotonCompartir').click();
      const shared = await page.evaluate(() => window.__shared);
      assert.equal(shared.length, 1);
      assert.match(shared[0].text, /https:\/\//);
      await page.evaluate(() => Object.defineProperty(navigator, 'share', { configurable: true, value: undefined }));
      await byName(page, 'BotonCompartir').click();
      await page.waitForSelector('#toast:not([hidden])', { timeout: 5000 });
      assert.equal(await page.locator('#toast').textContent(), 'Copied to clipboard');
      const clip = await page.evaluate(() => navigator.clipboard.readText());
      assert.equal(clip, shared[0].text);
      await page.waitForSelector('#toast[hidden]', { state: 'attached', timeout: 5000 });
    }],

    ['a result copies itself by a tap, Enter or Space, with a notice that goes', async () => {
      const page = ctx.page;
      await home(page, base);
      await solve(page, '3', '4');
      await expectText(page, 'resultadoC', '5');
      const clip = () => page.evaluate(() => navigator.clipboard.readText());
      const c = byName(page, 'resultadoC');
      assert.equal(await c.evaluate((e) => e.tagName), 'BUTTON');
      assert.equal(await c.getAttribute('aria-label'), 'Copy Side c = 5');
      await c.click();
      await page.waitForSelector('#toast:not([hidden])', { timeout: 5000 });
      assert.equal(await page.locator('#toast').textContent(), 'Copied');
      assert.equal(await clip(), '5');
      // Reached from the keyboard, in the order they are shown, and pressed
      // by Enter or Space without pressing Calculate.
      await byName(page, 'ladoC').focus();
      await page.keyboard.press('Tab');
      assert.equal(await focusedName(page), 'resultadoC');
      await byName(page, 'resultadoAlpha').focus();
      await page.keyboard.press('Enter');
      await poll(async () => (await clip()) === '36.8699', async () => `the clipboard holds ${JSON.stringify(await clip())}`);
      await byName(page, 'area').focus();
      await page.keyboard.press(' ');
      await poll(async () => (await clip()) === '6', async () => `the clipboard holds ${JSON.stringify(await clip())}`);
      assert.equal(await pref(page, 'Rating'), '1', 'Enter on a value did not calculate again');
      assert.deepEqual(await unnamedControls(page), []);
      await page.waitForSelector('#toast[hidden]', { state: 'attached', timeout: 5000 });
      // The sheet's Copy button: the whole sheet, as plain text.
      await byName(page, 'botonFormulas').click();
      await byName(page, 'BotonCopiarFormulas').click();
      await poll(async () => (await clip()).endsWith('γ = 90'), async () => `the clipboard holds ${JSON.stringify(await clip())}`);
      const sheet = await clip();
      assert.ok(sheet.startsWith('c = √(b² + a²)\n\nc = √(4² + 3²)\n\nc = 5\n\nA = (b * a) / 2'), sheet);
      assert.ok(sheet.includes('\na = 3\nb = 4\nc = 5\n'), sheet);
    }],

    ['Share result sends the result and its link; the link opens the same solve', async () => {
      const page = ctx.page;
      await home(page, base);
      assert.equal(await byName(page, 'BotonCompartirResultado').count(), 0, 'hidden until solved');
      await solve(page, '3', '4');
      await page.evaluate(() => {
        window.__shared = [];
        Object.defineProperty(navigator, 'share', {
          configurable: true, value: (data) => { window.__shared.push(data); return Promise.resolve(); },
        });
      });
      await byName(page, 'BotonCompartirResultado').click();
      const shared = await page.evaluate(() => window.__shared);
      const link = `${base}?f=right&a=3&b=4&u=deg`;
      assert.deepEqual(shared, [{
        text: `Right triangle: a = 3, b = 4, c = 5, α = 36.8699°, β = 53.1301°, h = 3, A = 6, P = 12\n${link}`,
      }]);
      // No share sheet: the clipboard, and the notice.
      await page.evaluate(() => Object.defineProperty(navigator, 'share', { configurable: true, value: undefined }));
      await byName(page, 'BotonCompartirResultado').click();
      await page.waitForSelector('#toast:not([hidden])', { timeout: 5000 });
      assert.equal(await page.evaluate(() => navigator.clipboard.readText()), shared[0].text);
      // The link on a new start: the same values typed and solved.
      await page.goto(link);
      await waitReady(page);
      await expectText(page, 'resultadoC', '5');
      assert.equal(await byName(page, 'ladoA').inputValue(), '3');
      assert.equal(await byName(page, 'ladoB').inputValue(), '4');
      assert.equal(await byName(page, 'BotonCompartirResultado').count(), 1);
      assert.equal(await page.locator('#toast').isHidden(), true, 'nothing was left out: no notice');
    }],

    ['a first visit by a result link shows the solve, never the tip, which waits for the next plain visit', async () => {
      const page = ctx.page;
      const link = `${base}?f=right&a=3&b=4&u=deg`;
      // Whether the tip was ever in the page, if only for a moment.
      await page.addInitScript(() => {
        new MutationObserver(() => {
          if (document.querySelector('[data-name="BotonCerrarTutorial"]')) window.__tipSeen = true;
        }).observe(document, { childList: true, subtree: true });
      });
      await open(page, link);
      await expectText(page, 'resultadoC', '5');
      assert.equal(await byName(page, 'BotonCerrarTutorial').count(), 0, 'the tip is over the solve');
      assert.equal(await page.evaluate(() => window.__tipSeen), undefined, 'the tip was shown and then hidden');
      assert.equal(await pref(page, 'TutorialMostrado'), null, 'a tip never shown was stored');
      await page.goto(base);
      await waitReady(page);
      await byName(page, 'BotonCerrarTutorial').waitFor({ state: 'attached' });
      assert.equal(await pref(page, 'TutorialMostrado'), '1');
    }],

    ['a hostile link opens with what is valid and a notice; none of it runs or becomes markup', async () => {
      const page = ctx.page;
      await open(page, base);
      await page.goto(`${base}?f=right&a=3&b=4&x=%3Cimg%20src%3Dx%20onerror%3D%22window.__ran%3D1%22%3E` +
        '&%3Cb%3Eb%3C%2Fb%3E=1&alpha=%3Csvg%20onload%3Dalert(1)%3E');
      await waitReady(page);
      await expectText(page, 'resultadoC', '5');
      await page.waitForSelector('#toast:not([hidden])', { timeout: 5000 });
      assert.equal((await page.locator('#toast').textContent()).replace(/\s+/g, ' '),
        'Some parts of the link were left out: x (unknown), ?b?b??b? (unknown), alpha (not a number)');
      const injected = await page.evaluate(() => ({
        ran: window.__ran,
        markup: document.querySelectorAll('#screen img, #screen b, #toast *:not(.lines), #screen svg [onload]').length,
      }));
      assert.deepEqual(injected, { ran: undefined, markup: 0 });
      // A query too long to read opens nothing and says so; one that is no
      // result link changes nothing.
      await page.goto(`${base}?f=right&a=3&b=4&pad=${'x'.repeat(3000)}`);
      await waitReady(page);
      await page.waitForSelector('#toast:not([hidden])', { timeout: 5000 });
      assert.equal((await page.locator('#toast').textContent()).replace(/\s+/g, ' '),
        'Some parts of the link were left out: the link is too long');
      assert.equal(await byName(page, 'ladoA').inputValue(), '');
      await page.goto(`${base}?utm_source=news&a=3`);
      await waitReady(page);
      assert.equal(await byName(page, 'ladoA').inputValue(), '');
      assert.equal(await page.locator('#toast').isHidden(), true);
    }],

    ['the language button changes the texts, and a reload keeps the language and the rating count', async () => {
      const page = ctx.page;
      await home(page, base);
      await solve(page, '3', '4');
      await expectText(page, 'resultadoC', '5');
      await byName(page, 'BotonMenu').click();
      assert.equal(await textOf(page, 'BotonCerrarMenu'), 'Close');
      await byName(page, 'BotonOpciones').click();
      const before = await textOf(page, 'BotonIdioma');
      await byName(page, 'BotonIdioma').click();
      const after = await textOf(page, 'BotonIdioma');
      assert.notEqual(after, before, 'the language did not change');
      const lang = await page.evaluate(() => document.documentElement.lang);
      assert.notEqual(lang, 'en');
      const closeWord = await textOf(page, 'BotonCerrarOpciones');
      assert.notEqual(closeWord, 'Close');
      const language = await pref(page, 'Language');
      assert.ok(language, 'the language was not stored');
      const rating = Number(await pref(page, 'Rating'));
      assert.equal(rating, 1);

      await page.reload();
      await waitReady(page);
      assert.equal(await page.evaluate(() => document.documentElement.lang), lang, 'the language was lost on reload');
      assert.equal(await byName(page, 'BotonCerrarTutorial').count(), 0, 'the tip came back');
      await solve(page, '3', '4');
      await expectText(page, 'resultadoC', '5');
      // The count went on from the stored one: the core read it back.
      assert.equal(Number(await pref(page, 'Rating')), rating + 1);
      await byName(page, 'BotonMenu').click();
      await byName(page, 'BotonOpciones').click();
      assert.equal(await textOf(page, 'BotonCerrarOpciones'), closeWord);
      assert.deepEqual(await unnamedControls(page), []);
      assert.deepEqual(await overflowingTexts(page), []);
    }],

    ['Options offers the four languages, each in its own language, the current one pressed', async () => {
      const page = ctx.page;
      await home(page, base);
      await byName(page, 'BotonMenu').click();
      await byName(page, 'BotonOpciones').click();
      const choices = () => page.evaluate(() => ['En', 'Es', 'Fr', 'Pt'].map((s) => {
        const e = document.querySelector(`[data-name="BotonIdioma${s}"]`);
        return `${e.tagName} ${e.getAttribute('aria-label')} ${e.getAttribute('lang')} ${e.getAttribute('aria-pressed')}`;
      }));
      assert.deepEqual(await choices(), ['BUTTON English en true', 'BUTTON Español es false',
        'BUTTON Français fr false', 'BUTTON Português pt false']);
      assert.equal(await byName(page, 'BotonIdioma').getAttribute('aria-pressed'), null);
      await byName(page, 'BotonIdiomaFr').click();
      await poll(async () => (await page.evaluate(() => document.documentElement.lang)) === 'fr',
        async () => 'the page is not in French');
      assert.equal(await pref(page, 'Language'), '14');
      assert.equal(await textOf(page, 'BotonCerrarOpciones'), 'Fermer');
      assert.deepEqual((await choices()).map((c) => c.split(' ').pop()), ['false', 'false', 'true', 'false']);
      // The language button steps on from the language chosen.
      await byName(page, 'BotonIdioma').click();
      await poll(async () => (await pref(page, 'Language')) === '28', async () => 'the button did not step to Portuguese');
      assert.deepEqual((await choices()).map((c) => c.split(' ').pop()), ['false', 'false', 'false', 'true']);
      assert.deepEqual(await unnamedControls(page), []);
      assert.deepEqual(await axeFindings(page), []);
      assert.deepEqual(await overflowingTexts(page), []);
    }],

    ['a consent profile (tests only) that requires a form shows the consent panel, and the answer is kept', async () => {
      const page = ctx.page;
      const url = `${base}?consent=${encodeURIComponent(JSON.stringify({ formRequired: true }))}`;
      // A link alone cannot set the consent platforms' answers...
      await open(page, url);
      await page.waitForTimeout(300);
      assert.equal(await byName(page, 'BotonAceptarConsentimiento').count(), 0, 'the address set the consent profile');
      // ...only a page the tests mark.
      await page.addInitScript(() => { globalThis.orvandelTesting = true; });
      await open(page, url);
      const accept = byName(page, 'BotonAceptarConsentimiento');
      await accept.waitFor({ timeout: TIMEOUT });
      assert.equal(await pref(page, 'ConsentAdsAllowed'), null);
      await accept.click();
      await page.waitForSelector('[data-name="BotonAceptarConsentimiento"]', { state: 'detached', timeout: 5000 });
      assert.equal(await pref(page, 'ConsentAdsAllowed'), '1');
      await page.goto(url);
      await waitReady(page);
      assert.equal(await byName(page, 'BotonAceptarConsentimiento').count(), 0, 'the stored answer stands');
    }],

    ['before the rest of the core is in, the start screen works, other presses wait marked, and a call that needs it loads it there and then',
      async () => {
        // A browser of its own without the worker, whose cache would answer
        // for the network.
        const browser = await chromium.launch({ executablePath: findChromium(), args: CHROMIUM_ARGS, headless: true });
        try {
          const visit = async () => {
            const context = await browser.newContext({ serviceWorkers: 'block' });
            await context.addInitScript(() => { globalThis.orvandelTesting = true; });
            const page = await context.newPage();
            const failures = [];
            page.on('pageerror', (e) => failures.push(e.message));
            const requests = [];
            let held = null;
            await page.route(/orvandel-core\.rest\.[0-9a-f]+\.wasm$/, (route) => {
              requests.push(route.request().resourceType());
              // The loader's own fetch waits; what comes after goes through.
              if (!held) held = route;
              else route.continue();
            });
            await page.goto(base);
            await waitReady(page);
            return { context, page, failures, requests, release: () => held.continue() };
          };

          // The start screen solves, and Figures waits for the rest.
          let v = await visit();
          await closeTip(v.page);
          await solve(v.page, '3', '4');
          await expectText(v.page, 'resultadoC', '5');
          assert.deepEqual(v.requests, ['fetch'], 'the start needed the rest of the core');
          await byName(v.page, 'BotonFiguras').click();
          assert.equal(await byName(v.page, 'BotonFiguras').getAttribute('aria-busy'), 'true');
          await v.page.waitForTimeout(300);
          assert.equal(await byName(v.page, 'BotonFiguraRectangulo').count(), 0, 'the picker opened before the rest');
          await v.release();
          await byName(v.page, 'BotonFiguraRectangulo').click();
          assert.equal(await byName(v.page, 'BotonFiguras').getAttribute('aria-busy'), null);
          await byName(v.page, 'BotonCalcularRectangulo').waitFor({ state: 'attached', timeout: 5000 });
          await solve(v.page, '3', '4', 'BotonCalcularRectangulo');
          await poll(async () => (await byName(v.page, 'anguloAlpha').inputValue()) === '90',
            async () => `anguloAlpha holds "${await byName(v.page, 'anguloAlpha').inputValue()}"`);
          assert.deepEqual(v.requests, ['fetch'], 'the rest was fetched twice');
          assert.deepEqual(v.failures, []);
          await v.context.close();

          // A call into the rest before it is in (past the page's hold) loads
          // it on the spot, and the core goes on right.
          v = await visit();
          await closeTip(v.page);
          const shown = await v.page.evaluate(() => {
            const p = globalThis.orvandelPage;
            const figures = p.view.boxes.find((b) => b.name === 'BotonFiguras');
            p.app.press(figures.id);
            p.app.frame();
            return JSON.parse(p.app.view()).boxes.some((b) => b.name === 'BotonFiguraRectangulo');
          });
          assert.ok(shown, 'the picker did not open');
          assert.deepEqual(v.requests, ['fetch', 'xhr'], 'the rest was not loaded on the spot');
          await v.release();
          await v.page.waitForLoadState('networkidle');
          assert.deepEqual(v.failures, []);
          await v.context.close();
        } finally {
          await browser.close();
        }
      }],

    ['once the rest of the core is in, no action loads anything more', async () => {
      const page = ctx.page;
      const late = [];
      const onRequest = (r) => late.push(r.url());
      await home(page, base);
      await page.waitForLoadState('networkidle');
      page.on('request', onRequest);
      try {
        await byName(page, 'BotonFiguras').click();
        await byName(page, 'BotonFiguraRectangulo').click();
        await byName(page, 'BotonCalcularRectangulo').waitFor({ state: 'attached', timeout: 5000 });
        await solve(page, '3', '4', 'BotonCalcularRectangulo');
        await poll(async () => (await byName(page, 'anguloAlpha').inputValue()) === '90',
          async () => `anguloAlpha holds "${await byName(page, 'anguloAlpha').inputValue()}"`);
      } finally {
        page.off('request', onRequest);
      }
      assert.deepEqual(late, []);
    }],

    ['fields a screen never reads are shown as results: read-only, borderless, not in the tab order', async () => {
      const page = ctx.page;
      const screens = [
        ['BotonFiguraRectangulo', 'BotonCalcularRectangulo', ['ladoD', 'anguloAlpha'], { anguloAlpha: '90' }],
        ['BotonFiguraTrianguloRectanguloCompacto', 'BotonCalcularCompacto', ['ladoD', 'anguloAlpha', 'anguloBeta'],
          { ladoD: '5' }],
      ];
      for (const [tile, calculate, readOnly, results] of screens) {
        await home(page, base);
        await byName(page, 'BotonFiguras').click();
        await byName(page, tile).click();
        await byName(page, calculate).waitFor({ state: 'attached', timeout: 5000 });
        await solve(page, '3', '4', calculate);
        for (const [name, value] of Object.entries(results)) {
          await poll(async () => (await byName(page, name).inputValue()) === value,
            async () => `${tile}: ${name} holds "${await byName(page, name).inputValue()}", expected "${value}"`);
        }
        const looks = await page.evaluate((names) => names.map((n) => {
          const e = document.querySelector(`[data-name="${n}"]`);
          const st = getComputedStyle(e);
          return { n, readOnly: e.readOnly, tab: e.tabIndex, border: st.borderTopColor };
        }), readOnly);
        for (const l of looks) {
          assert.equal(l.readOnly, true, `${tile}: ${l.n} can be typed into`);
          assert.equal(l.tab, -1, `${tile}: ${l.n} is in the tab order`);
          assert.match(l.border, /rgba\(0, 0, 0, 0\)|transparent/, `${tile}: ${l.n} has a field border`);
        }
        // Tab from side b passes the read-only fields by.
        await byName(page, 'ladoB').focus();
        for (let i = 0; i < 3; i++) {
          await page.keyboard.press('Tab');
          assert.ok(!readOnly.includes(await focusedName(page)), `${tile}: Tab reached ${await focusedName(page)}`);
        }
      }
    }],

    ['the display is kept awake while the page is shown, and let sleep while it is hidden', async () => {
      const page = ctx.page;
      // Every screen wake lock the page takes, recorded on its way through.
      await page.addInitScript(() => {
        if (!navigator.wakeLock) return;
        const request = navigator.wakeLock.request.bind(navigator.wakeLock);
        window.__wakeLocks = [];
        navigator.wakeLock.request = async (type) => {
          const s = await request(type);
          window.__wakeLocks.push({ type, sentinel: s });
          return s;
        };
      });
      // The clipboard grant above denies every other permission: allow this one.
      const cdp = await ctx.context.newCDPSession(page);
      await cdp.send('Browser.setPermission', {
        permission: { name: 'screen-wake-lock' }, setting: 'granted', origin: base.replace(/\/$/, ''),
      });
      await cdp.detach();
      await open(page, base);
      const locks = () => page.evaluate(() => (window.__wakeLocks || []).map((l) => `${l.type}:${l.sentinel.released ? 'released' : 'held'}`).join(' '));
      const visibility = (state) => page.evaluate((st) => {
        Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => st });
        document.dispatchEvent(new Event('visibilitychange'));
      }, state);
      await poll(async () => (await locks()) === 'screen:held', async () => `after the start: "${await locks()}", the page ${await page.evaluate(() => document.visibilityState)}`);
      await visibility('hidden');
      await poll(async () => (await locks()) === 'screen:released', async () => `hidden: "${await locks()}"`);
      await visibility('visible');
      await poll(async () => (await locks()) === 'screen:released screen:held', async () => `shown again: "${await locks()}"`);
      await page.evaluate(() => { delete document.visibilityState; });
    }],

    ['Calculate scrolls to what it showed, smoothly unless motion is reduced; nothing else moves the scroll', async () => {
      const page = ctx.page;
      await home(page, base);
      await byName(page, 'BotonFiguras').click();
      await byName(page, 'BotonFiguraTrianguloEscaleno').click();
      await page.waitForSelector('[data-name="CanvasTrianguloEscaleno"]');
      for (const [name, value] of [['ladoA', '7'], ['ladoB', '5'], ['ladoC', '9']]) await byName(page, name).fill(value);
      // From the top, Calculate pressed in the page: where the layer stands
      // as the press returns, and once it has settled.
      const pressFromTop = () => page.evaluate(() => {
        const layer = document.querySelector('.layer:not([inert])');
        layer.scrollTop = 0;
        layer.querySelector('[data-name="BotonCalcularEscaleno"]').click();
        return layer.scrollTop;
      });
      const areaInView = () => page.evaluate(() => {
        const r = document.querySelector('[data-name="panelAreaDiam"]').getBoundingClientRect();
        return r.top >= 0 && r.bottom <= document.documentElement.clientHeight + 1;
      });
      const scrollTop = () => page.evaluate(() => document.querySelector('.layer:not([inert])').scrollTop);
      assert.equal(await pressFromTop(), 0, 'a smooth scroll starts after the press');
      await poll(areaInView, async () => `the area card is not in view at scroll ${await scrollTop()}`);
      await page.emulateMedia({ reducedMotion: 'reduce' });
      try {
        assert.ok(await pressFromTop() > 0, 'with less motion the layer jumps at once');
        assert.ok(await areaInView(), 'the area card is in view');
      } finally {
        await page.emulateMedia({ reducedMotion: null });
      }
      // The user's scroll stays through typing and the unit switch.
      const kept = await page.evaluate(() => {
        const layer = document.querySelector('.layer:not([inert])');
        layer.scrollTop = 0;
        const field = layer.querySelector('[data-name="ladoA"]');
        field.value = '8';
        field.dispatchEvent(new Event('input', { bubbles: true }));
        const unit = layer.querySelector('[data-name="gradosORadianes"]');
        unit.selectedIndex = 1;
        unit.dispatchEvent(new Event('change', { bubbles: true }));
        return layer.scrollTop;
      });
      await new Promise((r) => setTimeout(r, 300));
      assert.equal(kept, 0);
      assert.equal(await scrollTop(), 0, 'nothing scrolled after typing and the unit switch');
    }],
    ['a change of screen size lays the screen out again', async () => {
      const page = ctx.page;
      await home(page, base);
      await byName(page, 'ladoA').fill('3');
      const layer = page.locator('.layer').first();
      const portrait = await layer.boundingBox();
      await page.setViewportSize({ width: 844, height: 390 });
      await page.waitForFunction((w) => document.querySelector('.layer').getBoundingClientRect().width !== w,
        portrait.width, { timeout: 5000 });
      // On its side the screen holds the diagram and the form in two columns.
      const diagram = await page.locator('.layer:not([inert]) .k-shape').first().boundingBox();
      const field = await byName(page, 'ladoA').boundingBox();
      assert.ok(diagram.x + diagram.width <= field.x + 0.5, `the diagram ${JSON.stringify(diagram)} lies beside the form`);
      assert.ok(diagram.height > 390 * 0.5, 'the diagram takes the height of the screen below the header');
      assert.equal(await byName(page, 'ladoA').inputValue(), '3');
      assert.deepEqual(await overflowingTexts(page), []);
      await page.setViewportSize({ width: 390, height: 844 });
      await page.waitForFunction(() => document.querySelector('.layer').getBoundingClientRect().x === 0, null, { timeout: 5000 });
    }],

    ['after the first visit the app starts offline, and a new build replaces the old cache', async () => {
      const page = ctx.page;
      await open(page, base);
      await page.evaluate(() => navigator.serviceWorker.ready);
      if (!(await page.evaluate(() => !!navigator.serviceWorker.controller))) {
        await page.reload();
        await waitReady(page);
      }
      assert.equal(await page.evaluate(() => !!navigator.serviceWorker.controller), true, 'no service worker controls the page');
      const firstCaches = await page.evaluate(() => caches.keys());
      assert.equal(firstCaches.length, 1, `caches: ${firstCaches}`);
      await ctx.context.setOffline(true);
      try {
        await page.reload();
        await waitReady(page);
        await solve(page, '3', '4');
        await expectText(page, 'resultadoC', '5');
      } finally {
        await ctx.context.setOffline(false);
      }
      // A new build: its worker takes over and drops the old cache.
      const sw = path.join(siteCopy, 'sw.js');
      fs.writeFileSync(sw, fs.readFileSync(sw, 'utf8').replace(/const VERSION = '[^']*';/, "const VERSION = 'e2e-next';"));
      await page.evaluate(async () => {
        const reg = await navigator.serviceWorker.getRegistration();
        await reg.update();
      });
      const keys = () => page.evaluate(() => caches.keys());
      await poll(async () => { const k = await keys(); return k.length === 1 && k[0] === 'orvandel-e2e-next'; },
        async () => `caches after the update: ${await keys()} (before: ${firstCaches})`);
    }],
  ];
}

// ---- the run ------------------------------------------------------------

async function main() {
  const opts = parseArgs(process.argv.slice(2));
  for (const f of ['index.html', 'sw.js', /^orvandel-core\.[0-9a-f]+\.js$/, /^orvandel-core\.[0-9a-f]+\.wasm$/, /^orvandel-core\.rest\.[0-9a-f]+\.wasm$/, /^orvandel-core\.[0-9a-f]+\.data$/]) {
    if (!siteFile(opts.site, f)) {
      console.error(`e2e: ${path.join(opts.site, String(f))} is missing: assemble the site first (node tools/assemble.mjs OUT CORE_DIR)`);
      process.exit(1);
    }
  }
  const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'orvandel-e2e-'));
  const siteCopy = path.join(tmp, 'site');
  fs.cpSync(opts.site, siteCopy, { recursive: true });
  let server, context;
  let failed = 0;
  const errors = [];
  try {
    server = await startServer(siteCopy);
    const base = server.url;
    context = await chromium.launchPersistentContext(path.join(tmp, 'profile'), {
      executablePath: findChromium(),
      args: CHROMIUM_ARGS,
      headless: true,
      viewport: { width: 390, height: 844 },
      deviceScaleFactor: 3,
      isMobile: true,
      hasTouch: true,
      locale: 'en-US',
      serviceWorkers: 'allow',
    });
    await context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: base.replace(/\/$/, '') });
    const page = context.pages()[0] || (await context.newPage());
    page.setDefaultTimeout(TIMEOUT);
    page.on('pageerror', (e) => errors.push(`page error: ${e.message}`));
    page.on('console', (m) => {
      if (m.type() === 'error') errors.push(`console error: ${m.text()}`);
    });
    const ctx = { base, port: server.port, shots: opts.shots, siteCopy, context, page, errors };
    failed = await runChecks(checks(ctx), async (run) => {
      errors.length = 0;
      await run();
      if (errors.length) throw new Error(errors.join('\n'));
    });
  } finally {
    if (context) await context.close().catch(() => {});
    if (server) server.child.kill();
    fs.rmSync(tmp, { recursive: true, force: true });
  }
  return failed;
}

runMain('e2e', main);
