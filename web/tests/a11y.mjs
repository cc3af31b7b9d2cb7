// What a screen reader is given, read from Chromium's accessibility tree
// (Accessibility.getFullAXTree over the DevTools protocol):
//   node tests/a11y.mjs [SITE_DIR]
// SITE_DIR is an assembled site (default $ORVANDEL_SITE, else
// ../build-web/site), served by tools/serve.mjs on a free port of 127.0.0.1
// and opened in the machine's headless Chromium as a phone, in English,
// French and Spanish. Checks the diagram's image and its name through
// calculations, unit switches, edits, clears and a language switch; the live
// region's words after each press of Calculate and nowhere else; and that
// neither takes the focus. Prints one line per check and "N passed, N
// failed"; exits 1 on a failure.

import assert from 'node:assert/strict';
import fs from 'node:fs';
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
  const opts = { site: process.env.ORVANDEL_SITE || path.join(WEB, '..', 'build-web', 'site') };
  for (const a of argv) {
    if (a.startsWith('--')) throw new Error(`unknown argument ${a} (usage: a11y.mjs [SITE_DIR])`);
    opts.site = a;
  }
  opts.site = path.resolve(opts.site);
  return opts;
}

// ---- the accessibility tree ---------------------------------------------

// The tree as Chromium gives it to assistive technology: the nodes that are
// not ignored, each with its role, name, properties and shown children.
async function axTree(cdp) {
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  const byId = new Map(nodes.map((n) => [n.nodeId, n]));
  const shown = nodes.filter((n) => !n.ignored);
  const prop = (n, name) => {
    const p = (n.properties || []).find((x) => x.name === name);
    return p ? p.value.value : undefined;
  };
  // A node's words: its name, else its shown descendants' text.
  const text = (n) => {
    if (n.role && n.role.value === 'StaticText') return (n.name && n.name.value) || '';
    return (n.childIds || []).map((id) => byId.get(id)).filter((c) => c && !c.ignored).map(text).join('');
  };
  return { nodes: shown, byId, prop, text };
}

const roleOf = (n) => (n.role ? n.role.value : '');
const nameOf = (n) => (n.name ? n.name.value : '');

// The one image on the screen: the diagram. Anything else given as an image
// (a diagram's drawing parts, an icon) would be read out as noise.
async function diagramNode(cdp) {
  const tree = await axTree(cdp);
  const images = tree.nodes.filter((n) => roleOf(n) === 'image');
  assert.equal(images.length, 1, `images in the tree: ${images.map((n) => JSON.stringify(nameOf(n))).join(', ')}`);
  const image = images[0];
  const inside = (image.childIds || []).map((id) => tree.byId.get(id)).filter((c) => c && !c.ignored);
  assert.deepEqual(inside.map(roleOf), [], 'the diagram shows its drawing parts to the tree');
  assert.notEqual(tree.prop(image, 'focusable'), true, 'the diagram can take the focus');
  return image;
}

async function diagramName(cdp) {
  return nameOf(await diagramNode(cdp));
}

// The backend node id of the DOM element `selector`.
async function backendId(cdp, selector) {
  const { root } = await cdp.send('DOM.getDocument', { depth: 0 });
  const { nodeId } = await cdp.send('DOM.querySelector', { nodeId: root.nodeId, selector });
  assert.ok(nodeId, `no ${selector} in the page`);
  const { node } = await cdp.send('DOM.describeNode', { nodeId });
  return node.backendNodeId;
}

// The live region's node: polite, not focusable, and its words.
async function liveRegion(cdp) {
  const id = await backendId(cdp, '#spoken');
  const tree = await axTree(cdp);
  const node = tree.nodes.find((n) => n.backendDOMNodeId === id);
  assert.ok(node, 'the live region is not in the accessibility tree');
  assert.equal(tree.prop(node, 'live'), 'polite');
  assert.notEqual(tree.prop(node, 'focusable'), true, 'the live region can take the focus');
  return { node, text: tree.text(node) };
}

// Polls until fn() resolves to `want`; fails with the last value.
async function until(fn, want, what) {
  const end = Date.now() + 5000;
  let got;
  for (;;) {
    try {
      got = await fn();
      if (got === want) return;
    } catch (e) {
      got = `(${e.message})`;
    }
    if (Date.now() > end) assert.fail(`${what}: ${JSON.stringify(got)}, expected ${JSON.stringify(want)}`);
    await new Promise((r) => setTimeout(r, 100));
  }
}

const expectName = (cdp, want, what) => until(() => diagramName(cdp), want, `the diagram's name ${what}`);
const expectSaid = (cdp, want, what) => until(async () => (await liveRegion(cdp)).text, want, `the live region ${what}`);

// ---- the page -------------------------------------------------------------

const byName = (page, name) => page.locator(`.layer:not([inert]) [data-name="${name}"]`);

async function textOf(page, name) {
  return ((await byName(page, name).first().textContent()) || '').replace(/\s+/g, ' ').trim();
}

// The texts of a panel's boxes (each part is a box of its own), blank-separated.
const panelText = (page, name) => page.evaluate((n) => {
  const panel = document.querySelector(`.layer:not([inert]) [data-name="${n}"]`);
  if (!panel) return '(not shown)';
  return [...document.querySelectorAll('.layer:not([inert]) .box[data-id]')]
    .filter((e) => e.dataset.id.startsWith(`${panel.dataset.id}/`))
    .map((e) => e.textContent.replace(/\s+/g, ' ').trim()).filter(Boolean).join(' ');
}, name);

const focusedName = (page) => page.evaluate(() => {
  const e = document.activeElement;
  return e ? e.dataset.name || e.id || e.tagName : null;
});

// A new phone in `locale` on a clean slate, the first-start tip closed.
async function phone(browser, base, locale) {
  const context = await browser.newContext({
    viewport: { width: 390, height: 844 },
    deviceScaleFactor: 3,
    isMobile: true,
    hasTouch: true,
    locale,
    serviceWorkers: 'block',
  });
  const page = await context.newPage();
  page.setDefaultTimeout(TIMEOUT);
  const errors = [];
  page.on('pageerror', (e) => errors.push(`page error: ${e.message}`));
  page.on('console', (m) => { if (m.type() === 'error') errors.push(`console error: ${m.text()}`); });
  await page.goto(base);
  await page.waitForSelector('body[data-state="ready"]', { timeout: TIMEOUT });
  await byName(page, 'BotonCerrarTutorial').click();
  await page.waitForSelector('[data-name="BotonCerrarTutorial"]', { state: 'detached', timeout: 5000 });
  const cdp = await context.newCDPSession(page);
  await cdp.send('DOM.enable');
  await cdp.send('Accessibility.enable');
  // Every change of the live region's words, counted in the page.
  await page.evaluate(() => {
    window.__spoken = 0;
    new MutationObserver(() => { window.__spoken++; })
      .observe(document.getElementById('spoken'), { childList: true, characterData: true, subtree: true });
  });
  return { context, page, cdp, errors };
}

const spokenChanges = (page) => page.evaluate(() => window.__spoken);

async function fill(page, values) {
  for (const [name, value] of Object.entries(values)) await byName(page, name).fill(value);
}

async function calculate(page, button = 'BotonCalcular') {
  await byName(page, button).click();
}

async function showFigure(page, tile, button) {
  await byName(page, 'BotonFiguras').click();
  await byName(page, tile).click();
  await byName(page, button).waitFor({ state: 'attached', timeout: 5000 });
}

// ---- the checks -----------------------------------------------------------

const EN_SOLVED = 'Right triangle: a = 3, b = 4, c = 5, α = 36.8699°, β = 53.1301°, h = 3, A = 6, P = 12';
const EN_RADIANS = 'Right triangle: a = 3, b = 4, c = 5, α = 0.6435011 rad, β = 0.9272953 rad, h = 3, A = 6, P = 12';
// The figure's name in each language the language button may turn to.
const RIGHT_TRIANGLE = { en: 'Right triangle', fr: 'Triangle rectangle', pt: 'Triângulo retângulo', es: 'Triángulo rectángulo' };

function checks(ctx) {
  const { browser, base } = ctx;
  return [
    ['the diagram is an image named by its figure, and by its values once solved, as the screen changes', async (p) => {
      const { page, cdp } = p;
      await expectName(cdp, 'Right triangle', 'before a calculation');
      await fill(page, { ladoA: '3', ladoB: '4' });
      await expectName(cdp, 'Right triangle', 'with values typed');
      await calculate(page);
      await expectName(cdp, EN_SOLVED, 'once solved');
      await byName(page, 'gradosORadianes').selectOption({ index: 1 });
      await expectName(cdp, EN_RADIANS, 'in radians');
      await byName(page, 'gradosORadianes').selectOption({ index: 0 });
      await expectName(cdp, EN_SOLVED, 'back in degrees');
      await byName(page, 'ladoA').fill('6');
      await expectName(cdp, 'Right triangle', 'after an edit');
      await fill(page, { ladoB: '8' });
      await calculate(page);
      await expectName(cdp, 'Right triangle: a = 6, b = 8, c = 10, α = 36.8699°, β = 53.1301°, h = 6, A = 24, P = 24', 'solved again');
      await byName(page, 'BotonLimpiar').click();
      await expectName(cdp, 'Right triangle', 'after a clear');
    }],

    ['the language button renames the diagram in the new language', async (p) => {
      const { page, cdp } = p;
      await fill(page, { ladoA: '3', ladoB: '4' });
      await calculate(page);
      await expectName(cdp, EN_SOLVED, 'in English');
      await byName(page, 'BotonMenu').click();
      await byName(page, 'BotonOpciones').click();
      await byName(page, 'BotonIdioma').click();
      await page.keyboard.press('Escape');
      await page.waitForSelector('[data-name="BotonCerrarOpciones"]', { state: 'detached', timeout: 5000 });
      const lang = await page.evaluate(() => document.documentElement.lang);
      assert.notEqual(lang, 'en');
      const name = await diagramName(cdp);
      const sep = lang === 'fr' ? '\u00a0: ' : ': ';
      assert.ok(name.startsWith(RIGHT_TRIANGLE[lang] + sep + 'a = 3; b = 4; c = 5; α = 36.8699°'), `in ${lang}: ${name}`);
    }],

    ['after each press of Calculate the live region says the results, the error sentence or the notice, and only then', async (p) => {
      const { page, cdp } = p;
      const { text: before } = await liveRegion(cdp);
      assert.equal(before, '', 'something is said before a press');
      // Missing data: the notice as shown.
      await calculate(page);
      const notice = 'Enter exactly two values, at least one of them a side.';
      await expectSaid(cdp, notice, 'with no values');
      assert.equal(await panelText(page, 'textErrorFaltaDatos'), notice);
      // A broken rule: the sentence under the error line, not its code.
      await fill(page, { ladoA: '3', ladoC: '2' });
      await calculate(page);
      const sentence = 'The hypotenuse c must be longer than side a.';
      await expectSaid(cdp, sentence, 'on an error');
      assert.equal(await textOf(page, 'textErrorExplicacion'), sentence);
      await expectName(cdp, 'Right triangle', 'on an error');
      // Solved: the diagram's words.
      await fill(page, { ladoC: '5' });
      await calculate(page);
      await expectSaid(cdp, 'Right triangle: a = 3, b = 4, c = 5, α = 36.8699°, β = 53.1301°, h = 3, A = 6, P = 12', 'once solved');
      assert.equal((await liveRegion(cdp)).text, await diagramName(cdp));
      // Nothing else speaks: a unit switch, typing, a resize, the menu.
      const changes = await spokenChanges(page);
      await byName(page, 'gradosORadianes').selectOption({ index: 1 });
      await expectName(cdp, 'Right triangle: a = 3, b = 4, c = 5, α = 0.6435012 rad, β = 0.9272953 rad, h = 3, A = 6, P = 12', 'in radians');
      await page.setViewportSize({ width: 400, height: 844 });
      await byName(page, 'BotonMenu').click();
      await page.keyboard.press('Escape');
      await page.waitForSelector('[data-name="BotonCerrarMenu"]', { state: 'detached', timeout: 5000 });
      await page.waitForTimeout(300);
      assert.equal(await spokenChanges(page), changes, 'the live region changed without a press of Calculate');
      // A press says the results in radians now; the same results again are
      // said again: taken out and put back.
      const radians = 'Right triangle: a = 3, b = 4, c = 5, α = 0.6435012 rad, β = 0.9272953 rad, h = 3, A = 6, P = 12';
      await calculate(page);
      await expectSaid(cdp, radians, 'on a press in radians');
      const once = await spokenChanges(page);
      await calculate(page);
      await until(() => spokenChanges(page).then((n) => n >= once + 2), true, 'changes of the live region on a repeated press');
      await expectSaid(cdp, radians, 'on a repeated press');
      // Enter in a field presses Calculate too.
      await fill(page, { ladoA: 'x', ladoB: '4' });
      await page.keyboard.press('Enter');
      await expectSaid(cdp, '“x”, typed for side a, is not a number.', 'on a value that is no number');
      // The core logs the failed parse as an error, and the page prints it.
      const expected = p.errors.filter((e) => /"x" is not a number/.test(e));
      assert.equal(expected.length, 1, p.errors.join('\n'));
      p.errors.splice(p.errors.indexOf(expected[0]), 1);
    }],

    ['neither the diagram nor the live region takes the focus, and Calculate keeps it', async (p) => {
      const { page } = p;
      await fill(page, { ladoA: '3', ladoB: '4' });
      await calculate(page);
      await until(() => textOf(page, 'resultadoC'), '5', 'side c');
      assert.equal(await focusedName(page), 'BotonCalcular', 'a click on Calculate left the focus elsewhere');
      // Tab goes on from Calculate to what lies below it.
      const below = await byName(page, 'BotonCalcular').boundingBox();
      await page.keyboard.press('Tab');
      const next = await page.evaluate(() => {
        const e = document.activeElement;
        return { name: e.dataset.name || e.id || e.tagName, top: e.getBoundingClientRect().top };
      });
      assert.ok(next.top >= below.y, `Tab from Calculate went up to ${next.name}`);
      // Round the whole screen: every stop is a control, never the diagram or the live region.
      await byName(page, 'ladoA').focus();
      const stops = [];
      for (let i = 0; i < 30; i++) {
        await page.keyboard.press('Tab');
        stops.push(await page.evaluate(() => {
          const e = document.activeElement;
          return `${e.tagName}:${e.dataset.name || e.id || ''}:${e.getAttribute('role') || ''}`;
        }));
      }
      const bad = stops.filter((s) => /:spoken:|:img$|^DIV:/.test(s));
      assert.deepEqual(bad, [], `Tab stops: ${stops.join(' ')}`);
      // Enter in a field calculates and leaves the caret there.
      await byName(page, 'BotonLimpiar').click();
      await fill(page, { ladoA: '6', ladoB: '8' });
      await byName(page, 'ladoB').focus();
      await page.keyboard.press('Enter');
      await until(() => textOf(page, 'resultadoC'), '10', 'side c after Enter');
      assert.equal(await focusedName(page), 'ladoB');
    }],

    ['in French the right triangle is named with its point numbers and the French separators', async () => {
      const p = await phone(browser, base, 'fr-FR');
      try {
        const { page, cdp } = p;
        await expectName(cdp, 'Triangle rectangle', 'before a calculation');
        await fill(page, { ladoA: '3', ladoB: '4' });
        await calculate(page);
        // This screen writes its numbers with a point in every culture.
        await until(() => textOf(page, 'resultadoAlpha'), '36.8699', 'α as shown');
        const solved = 'Triangle rectangle\u00a0: a = 3; b = 4; c = 5; α = 36.8699°; β = 53.1301°; h = 3; A = 6; P = 12';
        await expectName(cdp, solved, 'once solved');
        await expectSaid(cdp, solved, 'once solved');
        await byName(page, 'gradosORadianes').selectOption({ index: 1 });
        await expectName(cdp, 'Triangle rectangle\u00a0: a = 3; b = 4; c = 5; α = 0.6435011 rad; β = 0.9272953 rad; h = 3; A = 6; P = 12', 'in radians');
        await fill(page, { ladoC: '2' });
        await fill(page, { ladoA: '3' });
        await calculate(page);
        const sentence = await textOf(page, 'textErrorExplicacion');
        assert.equal(sentence, 'L\'hypoténuse c doit être plus longue que le côté a.');
        await expectSaid(cdp, sentence, 'on an error');
        assert.deepEqual(p.errors, []);
      } finally {
        await p.context.close();
      }
    }],

    ['in Spanish the compact screen is named with the decimal commas it shows', async () => {
      const p = await phone(browser, base, 'es-ES');
      try {
        const { page, cdp } = p;
        await showFigure(page, 'BotonFiguraTrianguloRectanguloCompacto', 'BotonCalcularCompacto');
        await expectName(cdp, 'Triángulo rectángulo (dos catetos)', 'before a calculation');
        await fill(page, { ladoA: '3', ladoB: '4' });
        await calculate(page, 'BotonCalcularCompacto');
        await until(() => textOf(page, 'resultadoAlpha'), '36,8699', 'α as shown');
        const solved = 'Triángulo rectángulo (dos catetos): a = 3; b = 4; c = 5; α = 36,8699°; β = 53,1301°; h = 3; A = 6; P = 12';
        await expectName(cdp, solved, 'once solved');
        await expectSaid(cdp, solved, 'once solved');
        await byName(page, 'gradosORadianes').selectOption({ index: 1 });
        await expectName(cdp, 'Triángulo rectángulo (dos catetos): a = 3; b = 4; c = 5; α = 0,6435011 rad; β = 0,9272953 rad; h = 3; A = 6; P = 12', 'in radians');
        await byName(page, 'BotonLimpiarCompacto').click();
        await calculate(page, 'BotonCalcularCompacto');
        const notice = await panelText(page, 'textErrorFaltaDatos');
        assert.match(notice, /^Introduce solo los dos catetos a y b/);
        await expectSaid(cdp, notice, 'with no values');
        await expectName(cdp, 'Triángulo rectángulo (dos catetos)', 'not solved');
        assert.deepEqual(p.errors, []);
      } finally {
        await p.context.close();
      }
    }],
  ];
}

// ---- the run ------------------------------------------------------------

async function main() {
  const opts = parseArgs(process.argv.slice(2));
  if (!fs.existsSync(path.join(opts.site, 'index.html'))) {
    console.error(`a11y: ${opts.site}/index.html is missing: assemble the site first (node tools/assemble.mjs OUT CORE_DIR)`);
    process.exit(1);
  }
  const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'orvandel-a11y-'));
  const siteCopy = path.join(tmp, 'site');
  fs.cpSync(opts.site, siteCopy, { recursive: true });
  let server, browser;
  let failed = 0;
  try {
    server = await startServer(siteCopy);
    browser = await chromium.launch({ executablePath: findChromium(), args: CHROMIUM_ARGS, headless: true });
    const ctx = { browser, base: server.url };
    failed = await runChecks(checks(ctx), async (run) => {
      // A check that takes an argument runs on a fresh English phone.
      const p = run.length ? await phone(browser, server.url, 'en-US') : null;
      try {
        await run(p);
        if (p && p.errors.length) throw new Error(p.errors.join('\n'));
      } finally {
        if (p) await p.context.close().catch(() => {});
      }
    });
  } finally {
    if (browser) await browser.close().catch(() => {});
    if (server) server.child.kill();
    fs.rmSync(tmp, { recursive: true, force: true });
  }
  return failed;
}

runMain('a11y', main);
