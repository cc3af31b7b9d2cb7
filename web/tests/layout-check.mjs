// The layout check on the page's real DOM:
//   node tests/layout-check.mjs [SITE_DIR] [--screenshots DIR] [--report FILE] [--only TEXT]
// Opens the assembled site (default $ORVANDEL_SITE, else ../build-web/site) in
// the machine's headless Chromium as three phones (360x640 at 2x, 390x844 at
// 3x, 844x390 at 2x), in the light and the dark colour scheme and in four
// languages, and walks every screen through its states with the page's own
// controls, as the native layout check does (the history list empty, with a
// few entries and with a full hundred, solved in the core to save time). At
// each state it checks what
// the browser drew: texts inside their boxes with whole words on each line,
// whole input values, nothing past its card or the screen's sides, full touch
// targets that take every tap around their middle, text and field-edge
// contrast, diagram labels apart and inside their diagram, and each box's
// corners and parts (its lines, a tile's icon, the menu's bars, a list's
// arrow) where the core's view put them; and the notice a copy or a result
// link shows, on the screen with its lines whole, over no value or field.
// After a press of Calculate (and a result link) it checks that what the
// press showed is in view without scrolling: the first result card, and
// the area card where both fit (a card taller than the view from its top),
// or the error line, its sentence, the notices and the outlined fields;
// on a landscape screen, that the header and the diagram stay put while
// the form scrolls. The page is told to reduce motion, so a reveal jumps.
// Prints each fault once, where it was first seen, with how often (the first
// 60), and exits 1 on any.
// --screenshots DIR keeps pictures of the solved right triangle, compact and
// ellipse screens, of the ellipse's sheet and of the history list in French
// and Spanish; --report FILE writes every fault; --only
// TEXT keeps the runs whose name ("fr-FR 390x844 dark") holds TEXT.

import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { CHROMIUM_ARGS, findChromium } from '../tools/chromium.mjs';
import { startServer } from './server.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const WEB = path.join(here, '..');
const TIMEOUT = 10000;
const PRINTED = 60;
const PARALLEL = 4;

const SIZES = [
  { name: '360x640', width: 360, height: 640, scale: 2 },
  { name: '390x844', width: 390, height: 844, scale: 3 },
  { name: '844x390', width: 844, height: 390, scale: 2 },
];
const SCHEMES = ['light', 'dark'];
const LOCALES = ['en-US', 'fr-FR', 'pt-BR', 'es-ES'];
const SHOT_LOCALES = new Set(['fr-FR', 'es-ES']);

function parseArgs(argv) {
  const opts = { site: process.env.ORVANDEL_SITE || path.join(WEB, '..', 'build-web', 'site'), shots: null, report: null, only: '' };
  for (let i = 0; i < argv.length; i++) {
    if (argv[i] === '--screenshots' && i + 1 < argv.length) opts.shots = path.resolve(argv[++i]);
    else if (argv[i] === '--report' && i + 1 < argv.length) opts.report = path.resolve(argv[++i]);
    else if (argv[i] === '--only' && i + 1 < argv.length) opts.only = argv[++i];
    else if (!argv[i].startsWith('--')) opts.site = argv[i];
    else throw new Error(`unknown argument ${argv[i]} (usage: layout-check.mjs [SITE_DIR] [--screenshots DIR] [--report FILE] [--only TEXT])`);
  }
  opts.site = path.resolve(opts.site);
  return opts;
}

// ---- the walk -------------------------------------------------------------
// Each state: the actions that lead to it from the one before, and what the
// page shows once it is there. Actions: press a button, fill a field, choose
// an option, all by data-name in the live layer.

const press = (name) => ({ press: name });
const fill = (name, value) => ({ fill: name, value });
const shown = (name) => ({ shown: name });
const gone = (name) => ({ gone: name });
const said = (name) => ({ said: name });  // a text with something in it
const starts = (name, text) => ({ starts: name, text });  // a text that begins so
const noticed = { notice: true };  // the notice over the screen is up

// A result link with the most a notice names: nine parts of the longest key
// left out (six named, the rest counted).
const HOSTILE_LINK = `?f=right&a=3&b=4&${[...'cdeghijkl'].map((c) => `${c.repeat(24)}=1`).join('&')}`;

// A calculator screen reached from the figure picker and walked through its
// states: empty, missing data, solved (with its Share result button; a value
// tapped, where `copy` names one, with its notice up), formula sheet (with
// its Copy button), error, cleared.
function calculator(screen, c) {
  const fields = (pairs) => Object.entries(pairs).map(([n, v]) => fill(n, v));
  return [
    { state: `${screen}, empty`, actions: [press('BotonFiguras'), press(c.tile)], until: [shown(c.canvas), gone('CanvasFiguras')] },
    { state: `${screen}, missing data`, actions: [press(c.calc)], until: [said('textErrorFaltaDatos')], reveal: 'problem' },
    { state: `${screen}, solved`, actions: [...fields(c.solve), press(c.calc)], until: [shown(c.sheet), shown('BotonCompartirResultado')], shot: c.shot, reveal: 'results' },
    ...(c.copy ? [{ state: `${screen}, a value copied`, actions: [press(c.copy)], until: [noticed], shot: c.shot && `${c.shot}-copied` }] : []),
    { state: `${screen}, formula sheet`, actions: [press(c.sheet)], until: [shown(c.close)], shot: c.sheetShot },
    {
      state: `${screen}, error`,
      actions: [press(c.close), press(c.clear), ...fields(c.wrong), press(c.calc)],
      until: [gone(c.close), said('textError')],
      reveal: 'problem',
    },
    { state: `${screen}, cleared`, actions: [press(c.clear)], until: [gone(c.sheet)] },
  ];
}

// What the walk does on a figure's screen of its own, beyond the states every
// figure goes through: pictures, a value to copy, states after its own.
const OWN = {
  right: { shot: 'right-triangle', copy: 'resultadoC' },
  compact: { shot: 'compact' },
  scalene: {
    after: [
      {
        state: 'scalene, two triangles',
        actions: [fill('ladoA', '2'), fill('ladoB', '1.5'), fill('anguloAlpha', '30'), press('BotonCalcularEscaleno')],
        until: [shown('BotonVerSegundoTriangulo')],
        reveal: 'results',
      },
      { state: 'scalene, second triangle shown', actions: [press('BotonVerSegundoTriangulo')], until: [shown('BotonVerPrimerTriangulo')] },
      { state: 'scalene, in radians', actions: [{ select: 'gradosORadianes', index: 1 }], until: [{ selected: 'gradosORadianes', index: 1 }] },
      {
        state: 'scalene, angles of 180° and more',
        actions: [{ select: 'gradosORadianes', index: 0 }, press('BotonLimpiarEscaleno'), fill('ladoA', '5'),
          fill('anguloAlpha', '100'), fill('anguloBeta', '100'), press('BotonCalcularEscaleno')],
        until: [said('textError'), said('textErrorExplicacion')],
        reveal: 'problem',
      },
    ],
  },
  ellipse: {
    shot: 'ellipse',
    sheetShot: 'ellipse-sheet',
    copy: 'area',
    after: [
      {
        state: 'ellipse, too much data',
        actions: [fill('semiejeA', '5'), fill('semiejeB', '3'), fill('distanciaFocal', '4'), press('BotonCalcularElipse')],
        until: [said('textoErrorDemasiadosDatos')],
        reveal: 'problem',
      },
    ],
  },
};

// The figure table as a player's `figures` prints it: the browser build's
// player beside the site, or else the native one.
function figureRows(site) {
  const core = path.dirname(site);
  const webPlayer = fs.existsSync(path.join(core, 'orvandel-player.js'));
  const [command, args] = webPlayer
    ? [process.execPath, [path.join(WEB, '..', 'tools', 'web-player.cjs'), '--core', core, '--prefs', '']]
    : [path.join(WEB, '..', 'build', 'orvandel-cli'), ['--prefs', '']];
  const out = execFileSync(command, args, { input: 'figures\n' }).toString();
  return JSON.parse(out.split('\n')[0]);
}

// The walk over every figure of the table, in the menu's order, with the
// history's few entries after the first four solves.
function walkOf(figures) {
  const values = (entries, f) => Object.fromEntries(entries.map((e) => [f.keys.find((k) => k.key === e.key).field, e.text]));
  const few = Math.min(4, figures.length);
  const walk = [
    { state: 'start, tutorial', actions: [], until: [shown('BotonCerrarTutorial')] },
    { state: 'home screen, tutorial closed', actions: [press('BotonCerrarTutorial')], until: [gone('BotonCerrarTutorial')] },
    {
      state: 'history, empty',
      actions: [press('BotonMenu'), press('BotonMenuHistorial')],
      until: [shown('CanvasHistorial'), said('Vacio')],
    },
    { state: 'history closed', actions: [press('BotonCerrarHistorial')], until: [gone('CanvasHistorial')] },
  ];
  figures.forEach((f, i) => {
    const own = OWN[f.id] || {};
    walk.push(...calculator(f.name, {
      canvas: f.canvasObject, tile: f.tile, calc: f.buttons.calculate, clear: f.buttons.clear,
      sheet: f.buttons.sheet, close: f.buttons.closeSheet, solve: values(f.example, f), wrong: values(f.refused, f),
      shot: own.shot, sheetShot: own.sheetShot, copy: own.copy,
    }));
    if (i === few - 1) {
      walk.push({
        state: 'history, a few entries',
        actions: [press('BotonMenu'), press('BotonMenuHistorial')],
        until: [shown(`BotonEntrada${few - 1}`), gone(`BotonEntrada${few}`)],
        shot: 'history',
      });
      // The oldest entry: the first figure's solve.
      walk.push({ state: 'history, an entry opened', actions: [press(`BotonEntrada${few - 1}`)], until: [gone('CanvasHistorial'), shown(figures[0].canvasObject)] });
    }
    walk.push(...(own.after || []));
  });
  walk.push(...AFTER_FIGURES);
  return walk;
}

// The states after every figure's: the menu, a full history, a result link.
const AFTER_FIGURES = [
  { state: 'menu, open', actions: [press('BotonMenu')], until: [shown('CanvasMenu')] },
  { state: 'menu, options panel', actions: [press('BotonOpciones')], until: [shown('BotonCerrarOpciones')] },
  { state: 'menu, info panel', actions: [press('BotonCerrarOpciones'), press('BotonInfo')], until: [shown('BotonCerrarInfo')] },
  { state: 'menu, more apps', actions: [press('BotonCerrarInfo'), press('BotonMasApps')], until: [shown('BotonCerrarCrossPromo')] },
  {
    state: 'menu, figure picker',
    actions: [press('BotonCerrarCrossPromo'), press('BotonMenuFiguras')],
    until: [gone('BotonCerrarCrossPromo'), gone('CanvasMenu'), shown('BotonCerrarFiguras')],
  },
  {
    state: 'menu, closed',
    actions: [press('BotonCerrarFiguras')],
    until: [gone('CanvasFiguras'), shown('CanvasTrianguloRectangulo')],
  },
  {
    state: 'history, a full list',
    actions: [{ solveMany: 100 }, press('BotonMenu'), press('BotonMenuHistorial')],
    until: [starts('TextoPagina', '1-10 '), shown('BotonMasAntiguas')],
    shot: 'history-full',
  },
  {
    state: 'history, a full list, the last page',
    actions: Array(9).fill(press('BotonMasAntiguas')),
    until: [starts('TextoPagina', '91-100 '), gone('BotonMasAntiguas')],
  },
  { state: 'history, delete all?', actions: [press('BotonBorrarTodo')], until: [shown('BotonConfirmarBorrarTodo')] },
  {
    state: 'history, cleared',
    actions: [press('BotonConfirmarBorrarTodo')],
    until: [gone('BotonConfirmarBorrarTodo'), said('Vacio')],
  },
  {
    state: 'a result link, its notice shown',
    actions: [{ goto: HOSTILE_LINK }],
    until: [shown('BotonCompartirResultado'), noticed],
    shot: 'link-notice',
    reveal: 'results',
  },
];

// ---- in the page ----------------------------------------------------------

// Keeps the last view the core handed to the page (window.__orvView), so
// the check knows each box's whole text beside the lines the DOM shows.
function keepViews() {
  let factory;
  Object.defineProperty(window, 'createOrvandel', {
    configurable: true,
    get: () => factory,
    set: (make) => {
      factory = async (...args) => {
        const core = await make(...args);
        // The app itself too, for the steps that act on the core directly.
        const WebApp = core.WebApp;
        core.WebApp = function keptApp(...a) {
          window.__orvApp = new WebApp(...a);
          return window.__orvApp;
        };
        core.WebApp.prototype = WebApp.prototype;
        const view = WebApp.prototype.view;
        WebApp.prototype.view = function keptView() {
          const text = view.call(this);
          window.__orvView = text;
          return text;
        };
        return core;
      };
    },
  });
}

// Waits in the page until every condition of a state holds.
function holds(conds) {
  const live = (name) => document.querySelector(`.layer:not([inert]) [data-name="${name}"]`);
  const any = (name) => document.querySelector(`[data-name="${name}"]`);
  return conds.every((c) => {
    if (c.shown) return !!any(c.shown);
    if (c.gone) return !any(c.gone);
    if (c.said) {
      // The box or one laid out in it (boxes are flat siblings) shows text.
      const e = any(c.said);
      if (!e) return false;
      const id = e.dataset.id;
      return [...document.querySelectorAll('.box[data-id]')].some((x) =>
        (x.dataset.id === id || x.dataset.id.startsWith(`${id}/`)) && x.textContent.trim() !== '');
    }
    if (c.starts) {
      const e = any(c.starts);
      return !!e && e.textContent.trim().startsWith(c.text);
    }
    if (c.selected) {
      const e = live(c.selected);
      return !!e && e.selectedIndex === c.index;
    }
    if (c.notice) {
      const t = document.getElementById('toast');
      return !!t && !t.hidden && t.textContent.trim() !== '';
    }
    return false;
  });
}

// Solves `count` right triangles of long sides on the home screen, in the
// core itself: a full history without a hundred rounds of typing.
function solveMany(count) {
  const app = window.__orvApp;
  const idOf = (name) => {
    const view = JSON.parse(app.view());
    const top = view.layers.length - 1;
    const box = view.boxes.find((b) => b.layer === top && b.name === name);
    if (!box) throw new Error(`no ${name} on the top layer`);
    return box.id;
  };
  const [a, b, clear, calculate] = ['ladoA', 'ladoB', 'BotonLimpiar', 'BotonCalcular'].map(idOf);
  for (let i = 0; i < count; i++) {
    app.press(clear);
    app.typeText(a, String(1000 + i + 0.125));
    app.typeText(b, '2345.678');
    app.press(calculate);
    app.frame();
  }
}

// Every fault of what the page shows now, one line each ("id: what").
function inspect() {
  const SLACK = 1.5;
  const faults = [];
  const fault = (id, what) => faults.push(`${id}: ${what}`);
  const view = JSON.parse(window.__orvView || '{"boxes":[]}');
  const viewBox = new Map(view.boxes.map((b) => [b.id, b]));
  const boxEls = new Map();
  for (const el of document.querySelectorAll('#screen .box[data-id]')) boxEls.set(el.dataset.id, el);
  const f1 = (v) => v.toFixed(1);
  const rectText = (r) => `${f1(r.left)},${f1(r.top)} ${f1(r.width)}x${f1(r.height)}`;
  const within = (inner, outer, e = SLACK) => inner.left >= outer.left - e && inner.top >= outer.top - e &&
    inner.right <= outer.right + e && inner.bottom <= outer.bottom + e;

  // Colours as [r, g, b, a] (0-255, alpha 0-1), through a canvas so that any
  // CSS colour syntax reads the same.
  const paint = document.createElement('canvas').getContext('2d', { willReadFrequently: true });
  const colours = new Map();
  const rgba = (css) => {
    let c = colours.get(css);
    if (!c) {
      paint.clearRect(0, 0, 1, 1);
      paint.fillStyle = '#000';
      paint.fillStyle = css;
      paint.fillRect(0, 0, 1, 1);
      const d = paint.getImageData(0, 0, 1, 1).data;
      c = [d[0], d[1], d[2], d[3] / 255];
      colours.set(css, c);
    }
    return c;
  };
  const over = (top, under) => {
    const a = top[3];
    return [0, 1, 2].map((i) => top[i] * a + under[i] * (1 - a)).concat(1);
  };
  const luminance = (c) => {
    const ch = c.slice(0, 3).map((v) => {
      const s = v / 255;
      return s <= 0.04045 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * ch[0] + 0.7152 * ch[1] + 0.0722 * ch[2];
  };
  const contrast = (a, b) => {
    const [l1, l2] = [luminance(a), luminance(b)].sort((x, y) => y - x);
    return (l1 + 0.05) / (l2 + 0.05);
  };

  // The boxes a box is laid out in, nearest first: the ones whose id is a
  // leading part of its own (ids are object paths).
  const containers = (id) => {
    const out = [];
    for (let cut = id.lastIndexOf('/'); cut > 0; cut = id.lastIndexOf('/', cut - 1)) {
      const el = boxEls.get(id.slice(0, cut));
      if (el) out.push(el);
    }
    return out;
  };
  // What lies under an element: its own DOM ancestors up to its box, then
  // the boxes that box is laid out in (they are its siblings in the DOM, drawn
  // before it), then its layer and what holds the layer, blended from the
  // first opaque one up. `from` is the first element whose background counts.
  const surface = (from, boxId, layerEl) => {
    const stack = [];
    for (let e = from; e && e !== layerEl; e = e.parentElement) {
      stack.push(e);
      if (e.classList.contains('box')) break;
    }
    stack.push(...containers(boxId));
    for (let e = layerEl; e; e = e.parentElement) stack.push(e);
    const backgrounds = [];
    for (const e of stack) {
      const c = rgba(getComputedStyle(e).backgroundColor);
      if (c[3] === 0) continue;
      backgrounds.push(c);
      if (c[3] >= 0.999) break;
    }
    let bg = [255, 255, 255, 1];
    for (let i = backgrounds.length - 1; i >= 0; i--) bg = over(backgrounds[i], bg);
    return bg;
  };
  const inkCheck = (id, el, colourCss, under, sample, pseudo) => {
    const cs = getComputedStyle(el, pseudo);
    const size = parseFloat(cs.fontSize);
    const bold = Number(cs.fontWeight) >= 700 || cs.fontWeight === 'bold';
    const need = size >= 24 || (bold && size >= 18.66) ? 3 : 4.5;
    const ink = rgba(colourCss || cs.color);
    const c = contrast(over(ink, under), under);
    if (c < need - 0.005) fault(id, `text contrast ${c.toFixed(2)}:1 (needs ${need}:1) on ${JSON.stringify(sample)}`);
  };
  const words = (s) => s.split(/\s+/).filter(Boolean);

  // The lines of one text element against the box's whole text.
  const linesCheck = (id, linesEl, boxEl, whole) => {
    const text = linesEl.textContent;
    if (text === '') return;
    const node = linesEl.firstChild;
    const range = document.createRange();
    range.selectNodeContents(linesEl);
    const all = range.getBoundingClientRect();
    const box = boxEl.getBoundingClientRect();
    if (!within(all, box)) fault(id, `text at ${rectText(all)} is outside its box at ${rectText(box)}`);
    const width = linesEl.getBoundingClientRect().width;
    let at = 0;
    for (const line of text.split('\n')) {
      if (line.trim() !== '' && node && node.nodeType === Node.TEXT_NODE) {
        range.setStart(node, at);
        range.setEnd(node, at + line.length);
        const w = range.getBoundingClientRect().width;
        if (w > width + SLACK) fault(id, `line ${JSON.stringify(line)} is ${f1(w)} px wide in a ${f1(width)} px box`);
        // One line of the layout is one line on the screen: CSS wraps none.
        const rows = new Set([...range.getClientRects()].filter((q) => q.width > 0).map((q) => Math.round(q.top)));
        if (rows.size > 1) fault(id, `line ${JSON.stringify(line)} is drawn on ${rows.size} lines`);
      }
      at += line.length + 1;
    }
    if (whole !== undefined && words(text).join(' ') !== words(whole).join(' '))
      fault(id, `lines ${JSON.stringify(text.split('\n'))} do not hold the words of ${JSON.stringify(whole)} whole`);
  };

  // The parts of a box where the core put them, as the window draws them:
  // its corners, its text rect, a tile's icon, the menu's bars, a
  // dropdown's arrow (all in device pixels from the box's corner).
  const dpr = window.devicePixelRatio || 1;
  const PART_SLACK = 0.05;
  const partsCheck = (id, el, b) => {
    const box = el.getBoundingClientRect();
    const place = (what, r, want, slack = PART_SLACK) => {
      if (!want) return;
      const got = [r.left - box.left, r.top - box.top, r.width, r.height];
      const sent = [want.x, want.y, want.w, want.h].map((v) => v / dpr);
      if (got.some((v, i) => Math.abs(v - sent[i]) > slack))
        fault(id, `${what} at ${got.map(f1).join(',')} where the core put it at ${sent.map(f1).join(',')}`);
    };
    const radius = parseFloat(getComputedStyle(el).borderTopLeftRadius) || 0;
    if (Math.abs(radius - (b.radius || 0) / dpr) > PART_SLACK) fault(id, `corner ${f1(radius)} px, the core's ${f1((b.radius || 0) / dpr)}`);
    const icon = el.querySelector(':scope > .tile-icon');
    if (icon) place('icon', icon.getBoundingClientRect(), b.iconRect);
    const lines = el.querySelector(':scope > .lines, :scope > .caption');
    if (lines && lines.textContent !== '' && b.textRect) {
      // Across the text rect, and centred down it; the browser rounds each
      // line's height a little.
      const t = b.textRect, block = b.lines.length * b.px * view.lineHeight;
      place('lines', lines.getBoundingClientRect(), { x: t.x, y: t.y + Math.max(0, t.h - block) / 2, w: t.w, h: block },
        PART_SLACK * Math.max(1, b.lines.length));
    }
    const bars = [...el.querySelectorAll(':scope > .bar')];
    if (b.bars && bars.length !== b.bars.length) fault(id, `${bars.length} bars, the core's ${b.bars.length}`);
    bars.forEach((bar, i) => place(`bar ${i + 1}`, bar.getBoundingClientRect(), (b.bars || [])[i]));
    if (el.tagName === 'SELECT' && b.caret) {
      const cs = getComputedStyle(el);
      const got = [cs.backgroundPositionX, cs.backgroundPositionY, ...cs.backgroundSize.split(' ')].map(parseFloat);
      const sent = [b.caret.x, b.caret.y, b.caret.w, b.caret.h].map((v) => v / dpr);
      if (cs.backgroundOrigin !== 'border-box' || got.some((v, i) => Math.abs(v - sent[i]) > PART_SLACK))
        fault(id, `arrow at ${got.map(f1).join(',')} (${cs.backgroundOrigin}), the core's ${sent.map(f1).join(',')}`);
    }
  };

  const vw = document.documentElement.clientWidth;
  const layerEls = [...document.querySelectorAll('#screen > .layer')];
  const top = layerEls.filter((l) => !l.inert).pop();
  for (const layerEl of layerEls) {
    const layerRect = layerEl.getBoundingClientRect();
    const live = layerEl === top;
    for (const el of layerEl.querySelectorAll('.box[data-id]')) {
      const id = el.dataset.id;
      const b = viewBox.get(id) || {};
      const r = el.getBoundingClientRect();
      // Nothing past its card or column, its layer, or the screen's sides.
      const parent = containers(id)[0];
      if (parent) {
        const p = parent.getBoundingClientRect();
        if (r.left < p.left - SLACK || r.right > p.right + SLACK)
          fault(id, `spans ${f1(r.left)}..${f1(r.right)} past ${parent.dataset.id} (${f1(p.left)}..${f1(p.right)})`);
      }
      if (r.left < layerRect.left - SLACK || r.right > layerRect.right + SLACK)
        fault(id, `spans ${f1(r.left)}..${f1(r.right)} past its layer (${f1(layerRect.left)}..${f1(layerRect.right)})`);
      if (r.left < -SLACK || r.right > vw + SLACK) fault(id, `spans ${f1(r.left)}..${f1(r.right)} past the screen (0..${vw})`);

      // A read-only field shows a result: not a control. A result value's
      // button keeps the value's box; its target (::after) is what is tapped.
      const control = el.matches('button:not(.copyable), input:not([readonly]), select');
      if (control && live && (r.width < 44 || r.height < 44))
        fault(id, `touch target ${f1(r.width)}x${f1(r.height)} CSS px`);
      if (el.matches('.copyable') && live) {
        const t = getComputedStyle(el, '::after');
        const [w, h] = [parseFloat(t.width), parseFloat(t.height)];
        if (!(w >= 44 && h >= 44)) fault(id, `copy target ${f1(w)}x${f1(h)} CSS px`);
      }

      partsCheck(id, el, b);

      if (el.classList.contains('k-text')) {
        const lines = el.querySelector('.lines');
        if (lines && lines.textContent !== '') {
          linesCheck(id, lines, el, b.text);
          inkCheck(id, lines, null, surface(el, id, layerEl), lines.textContent);
        }
      } else if (el.tagName === 'BUTTON') {
        const caption = el.querySelector('.caption');
        if (caption && caption.textContent !== '') {
          linesCheck(id, caption, el, b.caption);
          inkCheck(id, caption, null, surface(el, id, layerEl), caption.textContent);
        }
      } else if (el.tagName === 'INPUT' || el.tagName === 'SELECT') {
        const under = surface(el, id, layerEl);
        const cs = getComputedStyle(el);
        if (el.tagName === 'INPUT') {
          if (el.value && el.scrollWidth > el.clientWidth + 1)
            fault(id, `the value ${JSON.stringify(el.value)} needs ${el.scrollWidth} px in a ${el.clientWidth} px field`);
          if (el.value) inkCheck(id, el, null, under, el.value);
          else if (el.placeholder) inkCheck(id, el, getComputedStyle(el, '::placeholder').color, under, el.placeholder, '::placeholder');
        } else {
          const option = el.options[el.selectedIndex];
          if (option) {
            paint.font = `${cs.fontWeight} ${cs.fontSize} ${cs.fontFamily}`;
            const need = paint.measureText(option.text).width;
            const room = el.clientWidth - parseFloat(cs.paddingLeft) - parseFloat(cs.paddingRight);
            if (need > room + 1) fault(id, `the choice ${JSON.stringify(option.text)} needs ${f1(need)} px in ${f1(room)} px`);
            inkCheck(id, el, null, under, option.text);
          }
        }
        // The field's edge against the surface it sits on (a read-only one has none).
        const holder = containers(id)[0];
        const onto = holder ? surface(holder, holder.dataset.id, layerEl) : surface(layerEl, '', layerEl);
        const edge = contrast(over(rgba(cs.borderTopColor), onto), onto);
        if (!el.readOnly && edge < 3 - 0.005) fault(id, `field edge contrast ${edge.toFixed(2)}:1`);
      }

      if (el.classList.contains('k-shape')) {
        const labels = [...el.querySelectorAll('svg text')]
          .filter((t) => t.textContent.trim() !== '')
          .map((t) => ({ text: t.textContent.trim(), r: t.getBoundingClientRect() }));
        for (const l of labels)
          if (!within(l.r, r)) fault(id, `label ${JSON.stringify(l.text)} at ${rectText(l.r)} is outside the diagram at ${rectText(r)}`);
        for (let i = 0; i < labels.length; i++) {
          for (let j = i + 1; j < labels.length; j++) {
            const a = labels[i].r, c = labels[j].r;
            const w = Math.min(a.right, c.right) - Math.max(a.left, c.left);
            const h = Math.min(a.bottom, c.bottom) - Math.max(a.top, c.top);
            if (w > 0.5 && h > 0.5) fault(id, `labels ${JSON.stringify(labels[i].text)} and ${JSON.stringify(labels[j].text)} overlap`);
          }
        }
      }
    }
  }

  // Each tap target of the live layer takes every tap in the 44 px square
  // around its middle: its middle and the square's edges half a pixel in,
  // where the layer shows them, land on it and on nothing drawn over it.
  if (top) {
    // What the layer shows of itself, a pixel in (the browser rounds a point
    // on the screen's last pixel past it).
    const lr = top.getBoundingClientRect();
    const seen = { left: Math.max(0, lr.left) + 1, top: Math.max(0, lr.top) + 1, right: Math.min(vw, lr.right) - 1,
      bottom: Math.min(document.documentElement.clientHeight, lr.bottom) - 1 };
    const reach = 22 - 0.5;
    for (const el of top.querySelectorAll('button.box, input.box:not([readonly]), select.box, a[href]')) {
      const r = el.getBoundingClientRect();
      const cx = r.left + r.width / 2, cy = r.top + r.height / 2;
      const probes = [[0, 0, 'on its middle'], [-reach, 0, '22 px left of its middle'], [reach, 0, '22 px right of its middle'],
        [0, -reach, '22 px above its middle'], [0, reach, '22 px below its middle']];
      // A landscape form shows only what its pane does.
      const pane = el.closest('.pane');
      const pr = pane ? pane.getBoundingClientRect() : null;
      const shows = pr ? { left: Math.max(seen.left, pr.left), top: Math.max(seen.top, pr.top),
        right: Math.min(seen.right, pr.right), bottom: Math.min(seen.bottom, pr.bottom) } : seen;
      for (const [dx, dy, where] of probes) {
        const x = cx + dx, y = cy + dy;
        if (x < shows.left || x >= shows.right || y < shows.top || y >= shows.bottom) continue;
        const hit = document.elementFromPoint(x, y);
        if (hit && el.contains(hit)) continue;
        const other = hit && hit.closest('[data-id]');
        fault(el.dataset.id, `a tap ${where} lands on ${other ? other.dataset.id : hit ? hit.tagName : 'nothing'}`);
      }
    }
  }

  // The notice over the screen: on the screen, its lines in its band as
  // the core broke them, and standing out from the band over the page and
  // over the primary colour (it may lie on a button).
  const toast = document.getElementById('toast');
  if (toast && !toast.hidden) {
    const band = toast.getBoundingClientRect();
    const vh = document.documentElement.clientHeight;
    if (band.left < -SLACK || band.right > vw + SLACK || band.top < -SLACK || band.bottom > vh + SLACK)
      fault('notice', `band at ${rectText(band)} is past the screen`);
    // It hides nothing the user reads or types in: no shown value or error
    // line, field, list or notice panel of the live layer, where the layer
    // shows them.
    if (top) {
      const lr = top.getBoundingClientRect();
      for (const el of top.querySelectorAll('.r-value, .r-error, input.box, select.box, .r-notice')) {
        if (el.matches('.k-text') && el.textContent.trim() === '') continue;
        const r = el.getBoundingClientRect();
        const w = Math.min(band.right, r.right, lr.right) - Math.max(band.left, r.left, lr.left);
        const h = Math.min(band.bottom, r.bottom, lr.bottom) - Math.max(band.top, r.top, lr.top);
        if (w > 0.5 && h > 0.5) fault('notice', `band at ${rectText(band)} lies over ${el.dataset.id}`);
      }
    }
    const lines = toast.querySelector('.lines');
    if (!lines || lines.textContent.trim() === '') {
      fault('notice', 'shows no text');
    } else {
      linesCheck('notice', lines, toast);
      const root = getComputedStyle(document.documentElement);
      for (const name of ['--background', '--card', '--primary']) {
        const under = over(rgba(root.getPropertyValue(name).trim()), [255, 255, 255, 1]);
        inkCheck('notice', lines, null, over(rgba(getComputedStyle(toast).backgroundColor), under), lines.textContent);
      }
    }
  }
  return faults;
}

// Faults of what a press of Calculate left in view (`kind`: "results" or
// "problem"), in the live layer's scrolling part: its pane on a landscape
// screen, else the layer.
function revealFaults(kind) {
  const SLACK = 1.5;
  const faults = [];
  const layer = [...document.querySelectorAll('#screen > .layer')].filter((l) => !l.inert).pop();
  if (!layer) return ['no live layer'];
  const scroller = layer.querySelector(':scope > .pane') || layer;
  const s = scroller.getBoundingClientRect();
  const view = { top: Math.max(0, s.top), bottom: Math.min(document.documentElement.clientHeight, s.bottom) };
  const height = view.bottom - view.top;
  const rectOf = (el) => el.getBoundingClientRect();
  const inView = (r) => r.top >= view.top - SLACK && r.bottom <= view.bottom + SLACK;
  const where = (r) => `${r.top.toFixed(1)}..${r.bottom.toFixed(1)}, the view ${view.top.toFixed(1)}..${view.bottom.toFixed(1)}`;
  const named = (name) => layer.querySelector(`[data-name="${name}"]`);
  if (kind === 'results') {
    const first = named('Entradas') || named('EntradasSegundo');
    if (!first) return ['no result card'];
    const f = rectOf(first);
    if (f.height <= height + SLACK ? !inView(f) : Math.abs(f.top - view.top) > SLACK)
      faults.push(`the first result card at ${where(f)}`);
    const area = named('panelAreaDiam') || named('panelAreaDiamSegundo');
    if (area) {
      const a = rectOf(area);
      if (a.bottom - f.top <= height + SLACK && !inView(a)) faults.push(`the area card at ${where(a)}, with room for both`);
    }
    return faults;
  }
  const shownText = (el) => el && el.textContent.trim() !== '';
  const problem = [named('textError'), named('textErrorExplicacion'), ...layer.querySelectorAll('.r-notice')]
    .filter((el) => el && (el.classList.contains('r-notice') || shownText(el)));
  if (!problem.length) return ['no error line or notice shown'];
  const outlined = [...layer.querySelectorAll('input.outlined')];
  const all = [...problem, ...outlined].map(rectOf);
  const span = Math.max(...all.map((r) => r.bottom)) - Math.min(...all.map((r) => r.top));
  for (const el of span <= height + SLACK ? [...problem, ...outlined] : problem) {
    const r = rectOf(el);
    if (!inView(r)) faults.push(`${el.dataset.name} at ${where(r)}`);
  }
  return faults;
}

// Faults of a landscape screen whose header or diagram moves when its form
// scrolls; the form is scrolled to its end and back.
function stillFaults() {
  const layer = [...document.querySelectorAll('#screen > .layer')].filter((l) => !l.inert).pop();
  const header = layer && layer.querySelector('[data-name="Cabecera"]');
  const diagram = layer && layer.querySelector('[data-name="Diagrama"], [data-name="DiagramaSegundo"]');
  if (!header || !diagram) return [];
  const pane = layer.querySelector(':scope > .pane');
  if (!pane) return ['the form does not scroll apart from the header and the diagram'];
  const form = pane.querySelector('.box[data-id]');
  const at = () => [header, diagram, form].map((el) => el.getBoundingClientRect().top);
  const was = pane.scrollTop;
  const before = at();
  pane.scrollTop = pane.scrollHeight;
  const after = at();
  pane.scrollTop = was;
  const faults = [];
  if (Math.abs(after[0] - before[0]) > 0.5) faults.push(`the header moved by ${(after[0] - before[0]).toFixed(1)} px`);
  if (Math.abs(after[1] - before[1]) > 0.5) faults.push(`the diagram moved by ${(after[1] - before[1]).toFixed(1)} px`);
  if (pane.scrollHeight > pane.clientHeight + 1 && Math.abs(after[2] - before[2]) < 0.5) faults.push('the form did not scroll');
  return faults;
}

// ---- one run: a language, a size, a scheme ---------------------------------

async function run(browser, base, locale, size, scheme, opts) {
  const where = `${locale}, ${size.name}, ${scheme}`;
  const faults = [];
  const context = await browser.newContext({
    viewport: { width: size.width, height: size.height },
    deviceScaleFactor: size.scale,
    isMobile: true,
    hasTouch: true,
    locale,
    serviceWorkers: 'block',
  });
  try {
    await context.addInitScript(keepViews);
    // A copied value shows its notice once the clipboard has it.
    await context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: base.replace(/\/$/, '') });
    // The page takes a consent profile from its address only when marked so.
    await context.addInitScript(() => { globalThis.orvandelTesting = true; });
    const page = await context.newPage();
    page.setDefaultTimeout(TIMEOUT);
    page.on('pageerror', (e) => faults.push(`${where}: page error: ${e.message}`));
    page.on('console', (m) => { if (m.type() === 'error') faults.push(`${where}: console error: ${m.text()}`); });
    await page.emulateMedia({ colorScheme: scheme, reducedMotion: 'reduce' });
    const live = (name) => page.locator(`.layer:not([inert]) [data-name="${name}"]`);
    const check = async (state) => {
      for (const f of await page.evaluate(inspect)) faults.push(`${state} | ${where} | ${f}`);
    };
    // Numbers are typed as the language writes them (6,4 in French).
    let decimal = '.';
    const reach = async (step) => {
      for (const a of step.actions) {
        if (a.goto) await page.goto(`${base}${a.goto}`);
        else if (a.press) await live(a.press).click();
        else if (a.fill) await live(a.fill).fill(a.value.replace('.', decimal));
        else if (a.select) await live(a.select).selectOption({ index: a.index });
        else if (a.solveMany) await page.evaluate(solveMany, a.solveMany);
      }
      await page.waitForFunction(holds, step.until, { timeout: TIMEOUT });
    };

    // A clean slate, with the rating prompt answered: the walk presses
    // Calculate often enough to bring it up, and it is checked on its own.
    await page.goto(base);
    await page.waitForSelector('body[data-state="ready"]', { timeout: TIMEOUT });
    await page.evaluate(() => {
      localStorage.clear();
      localStorage.setItem('orvandel.Rateado', '1');
    });
    await page.goto(base);
    await page.waitForSelector('body[data-state="ready"]', { timeout: TIMEOUT });
    decimal = await page.evaluate(() => new Intl.NumberFormat().formatToParts(1.5).find((p) => p.type === 'decimal').value);
    for (const step of WALK) {
      try {
        await reach(step);
      } catch (e) {
        faults.push(`${step.state} | ${where} | the walk could not reach this state: ${String(e.message).split('\n')[0]}`);
        return faults;
      }
      await check(step.state);
      if (step.reveal) {
        for (const f of await page.evaluate(revealFaults, step.reveal)) faults.push(`${step.state} | ${where} | in view: ${f}`);
        if (size.width > size.height)
          for (const f of await page.evaluate(stillFaults)) faults.push(`${step.state} | ${where} | landscape: ${f}`);
      }
      if (step.shot && opts.shots && SHOT_LOCALES.has(locale)) {
        fs.mkdirSync(opts.shots, { recursive: true });
        // From the top: clicks scrolled the layer to the pressed button.
        await page.evaluate(() => document.querySelectorAll('.layer, .pane').forEach((l) => { l.scrollTop = 0; }));
        await page.screenshot({ path: path.join(opts.shots, `${locale}-${size.name}-${scheme}-${step.shot}.png`) });
      }
    }

    // The cards the flow shows by itself: the rating prompt after many
    // results, and the consent form where the consent platform asks for it.
    const cards = [
      {
        state: 'rating prompt',
        url: base,
        prefs: { TutorialMostrado: '1', Rating: '30' },
        actions: [fill('ladoA', '3'), fill('ladoB', '4'), press('BotonCalcular')],
        until: [shown('BotonRatearMasTarde')],
      },
      {
        state: 'consent form',
        url: `${base}?consent=${encodeURIComponent(JSON.stringify({ formRequired: true }))}`,
        prefs: {},
        actions: [],
        until: [shown('BotonAceptarConsentimiento')],
      },
    ];
    for (const card of cards) {
      try {
        await page.evaluate((prefs) => {
          localStorage.clear();
          for (const [k, v] of Object.entries(prefs)) localStorage.setItem(`orvandel.${k}`, v);
        }, card.prefs);
        await page.goto(card.url);
        await page.waitForSelector('body[data-state="ready"]', { timeout: TIMEOUT });
        await reach(card);
      } catch (e) {
        faults.push(`${card.state} | ${where} | the walk could not reach this state: ${String(e.message).split('\n')[0]}`);
        continue;
      }
      await check(card.state);
    }
  } finally {
    await context.close().catch(() => {});
  }
  return faults;
}

// ---- the run ----------------------------------------------------------------

let WALK = [];

async function main() {
  const opts = parseArgs(process.argv.slice(2));
  WALK = walkOf(figureRows(opts.site));
  // The core's files carry a hash of their content in their names.
  for (const f of ['index.html', /^orvandel-core\.[0-9a-f]+\.js$/, /^orvandel-core\.[0-9a-f]+\.wasm$/, /^orvandel-core\.[0-9a-f]+\.data$/]) {
    if (typeof f === 'string' ? !fs.existsSync(path.join(opts.site, f)) : !fs.readdirSync(opts.site).some((n) => f.test(n))) {
      console.error(`layout-check: ${path.join(opts.site, f)} is missing: assemble the site first (make web)`);
      process.exit(1);
    }
  }
  const started = Date.now();
  const server = await startServer(opts.site);
  let browser;
  const faults = [];
  try {
    browser = await chromium.launch({ executablePath: findChromium(), args: CHROMIUM_ARGS, headless: true });
    const runs = [];
    for (const locale of LOCALES) for (const size of SIZES) for (const scheme of SCHEMES) {
      if (`${locale} ${size.name} ${scheme}`.includes(opts.only)) runs.push([locale, size, scheme]);
    }
    let next = 0;
    const worker = async () => {
      while (next < runs.length) {
        const [locale, size, scheme] = runs[next++];
        try {
          faults.push(...await run(browser, server.url, locale, size, scheme, opts));
        } catch (e) {
          faults.push(`${locale}, ${size.name}, ${scheme}: the run failed: ${e && e.message ? e.message : e}`);
        }
      }
    };
    await Promise.all(Array.from({ length: PARALLEL }, worker));
    const seconds = ((Date.now() - started) / 1000).toFixed(0);
    if (opts.report) fs.writeFileSync(opts.report, faults.map((f) => f + '\n').join(''));
    if (faults.length) {
      // A fault seen in many states, languages or schemes is printed once,
      // where it was first seen, with how often it was seen.
      const seen = new Map();
      for (const f of faults) {
        const key = f.split(' | ').pop();
        const entry = seen.get(key);
        if (entry) entry.count++;
        else seen.set(key, { first: f, count: 1 });
      }
      const lines = [...seen.values()].map(({ first, count }) => (count > 1 ? `${first} (${count} times)` : first));
      console.log(lines.slice(0, PRINTED).join('\n'));
      if (lines.length > PRINTED) console.log(`... and ${lines.length - PRINTED} more`);
      console.log(`layout check: ${faults.length} faults in ${runs.length} runs of ${WALK.length + 2} states (${seconds} s)`);
    } else {
      console.log(`layout check: ${runs.length} runs of ${WALK.length + 2} states, no faults (${seconds} s)`);
    }
  } finally {
    if (browser) await browser.close().catch(() => {});
    server.child.kill();
  }
  process.exit(faults.length ? 1 : 0);
}

main().catch((e) => {
  console.error(`layout-check: ${e && e.stack ? e.stack : e}`);
  process.exit(1);
});
