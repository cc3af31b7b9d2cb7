// The page's start and its event loop: loads the fonts and the WebAssembly
// core, gives the core the browser's services, draws each view and turns the
// user's input into the core's actions. The drawing is render.js's; the
// browser services are platform.js's.

import { EM_PER_PX, TextMetrics } from './text.js';
import { paintEarly } from './prepaint.js';
import { Renderer } from './render.js';
import {
  buildConfig, copyText, keepScreenOn, onColorSchemeChange, openUrl, readText, screenSize, separators, share,
  TEXT_PREFIX, writePref, writeText,
} from './platform.js';

const PENDING_DELAY_MS = 30;

const LOG_METHODS = { info: 'info', warning: 'warn', error: 'error' };

function registerServiceWorker() {
  if (!('serviceWorker' in navigator)) return;
  navigator.serviceWorker.register('sw.js').catch((e) => {
    console.warn('orvandel: offline use is not available:', e);
  });
}

async function loadFonts() {
  if (!document.fonts) return;
  try {
    await Promise.all([
      document.fonts.load('16px "Orvandel Sans"'),
      document.fonts.load('bold 16px "Orvandel Sans"'),
    ]);
    await document.fonts.ready;
  } catch (e) {
    console.warn('orvandel: the fonts did not load; text may not fit:', e);
  }
}

function showFailure(message) {
  const box = document.getElementById('failure');
  if (!box) return;
  box.textContent = message;
  box.hidden = false;
}

class Page {
  // early: the start screen painted before the core was in (prepaint.js), or
  // null; the core takes over its elements and what the user did there.
  constructor(core, root, toastEl, numberFormat, early) {
    this.root = root;
    this.toastEl = toastEl;
    this.toastTimer = 0;
    this.toastText = null;  // the notice up now
    this.pendingTimer = 0;
    this.metrics = new TextMetrics();
    this.renderer = early ? early.renderer : new Renderer(root, this.metrics);
    this.openers = new Map();  // layer id -> box id of the control that opened it
    this.pressedId = null;     // the button pressed last, until the next input
    // The core's start part answers at once; the rest of its code streams in
    // after (core.rest). Until it is in, a press that would need it waits,
    // its button marked, rather than stall the page on a download.
    this.restIn = false;
    this.held = [];            // button ids, in the order pressed
    this.startHandlers = null; // the handlers the start part runs
    this.gestureLayer = null;  // the top layer when the pointer went down
    const platform = {
      measure: (text, fontPx, bold) => this.metrics.width(String(text), fontPx, Boolean(bold)),
      setPref: (key, valueText) => writePref(key, valueText),
      setText: (name, text) => writeText(name, text),
      getText: (name) => readText(name),
      openUrl: (url) => { openUrl(url); },
      share: (text) => share(text, () => this.app.copiedNotice(), (t) => this.toast(t)),
      copy: (text) => copyText(text, () => this.app.copyNotice(), (t) => this.toast(t)),
    };
    const config = buildConfig(numberFormat);
    this.size = config.screen;
    this.app = new core.WebApp(JSON.stringify(config), platform);
    this.app.frame();
    // From the start screen drawn early, or else the core's first picture
    // (asking the core for a view now would lay out its screen before the
    // early actions reach it).
    if (early) this.startHandlers = startHandlers(early.firstView);
    Promise.resolve(core.rest).then((ok) => this.restArrived(ok));
    // What was done on the start screen drawn early came before a result
    // link's figure replaced it.
    if (early) this.replay(early.takeOver());
    // A result link the page was opened with: its figure solved before the
    // first picture, and a notice of what it left out once it is drawn.
    const linkNotice = this.app.openLink(config.link);
    this.app.frame();
    onColorSchemeChange((scheme) => {
      this.app.setTheme(scheme);
      this.render();
    });
    this.listen();
    this.update();
    if (linkNotice) this.toast(linkNotice);
    // Another tab changed the history: a list shown here takes it in.
    window.addEventListener('storage', (e) => {
      if (e.key === null || String(e.key).startsWith(TEXT_PREFIX)) this.act(() => this.app.refreshHistory());
    });
  }

  // What the user typed, chose and pressed on the early screen, in order,
  // before the core's first picture.
  replay(actions) {
    for (const a of actions) {
      if (a.text !== undefined) this.app.typeText(a.text, a.value);
      else if (a.select !== undefined) this.app.select(a.select, a.index);
      else if (a.press !== undefined) this.pressOrHold(a.press, a.handler);
      this.app.frame();
    }
  }

  // Presses the button now, or holds the press until the rest of the core
  // is in: the start screen's calculator (its fields, Calculate, Clear, the
  // tip) runs in the start part, anything else may not. Whether the press
  // acted now.
  pressOrHold(id, handler = this.handlerOf(id)) {
    if (this.restIn || (this.startHandlers && this.startHandlers.has(handler))) {
      this.pressedId = id;
      this.app.press(id);
      return true;
    }
    // Taps on a waiting button while it waits are one press.
    if (this.held[this.held.length - 1] !== id) this.held.push(id);
    return false;
  }

  handlerOf(id) {
    const box = this.view ? this.view.boxes.find((b) => b.id === id) : null;
    return box ? box.handler || '' : '';
  }

  // ok: false when the rest could not be fetched; a held press then loads
  // it there and then, which fails too when the page is offline.
  restArrived(ok) {
    this.restIn = true;
    const held = this.held;
    this.held = [];
    if (!held.length) return;
    try {
      this.act(() => {
        for (const id of held) {
          this.pressedId = id;
          this.app.press(id);
          this.app.frame();
        }
      });
    } catch (e) {
      console.error('orvandel: part of the program did not load:', e);
      if (!ok) showFailure('Orvandel could not load part of its program. Reload the page to try again.');
    }
  }

  // Draws what the core shows now and prints what it logged.
  render() {
    const active = document.activeElement;
    const selection = active && active.tagName === 'INPUT'
      ? [active.selectionStart, active.selectionEnd, active.value] : null;
    const before = this.layerIds();
    // What opens a layer: the button just pressed, else the focused control.
    const opener = this.pressedId || (active && active.classList.contains('box') ? active.dataset.id : null);
    // Where the user has scrolled: a press of Calculate moves on from there.
    for (const [id, y] of this.renderer.scrolls()) this.app.scrolled(id, Math.round(y));
    this.view = JSON.parse(this.app.view());
    if (!this.startHandlers) this.startHandlers = startHandlers(this.view);
    this.renderer.render(this.view);
    document.documentElement.lang = this.app.languageTag();
    // An element the update moved loses the focus: give it back, caret and all.
    if (active && active !== document.body && active.isConnected && document.activeElement !== active &&
        !active.closest('[inert]')) {
      active.focus({ preventScroll: true });
      if (selection && active.value === selection[2]) active.setSelectionRange(selection[0], selection[1]);
    }
    this.returnFocus(before, opener);
    // Held presses' buttons marked; once none is held, a redraw looks at the
    // marked ones only.
    for (const el of this.root.querySelectorAll('button[aria-busy]')) {
      if (!this.held.includes(el.dataset.id)) el.removeAttribute('aria-busy');
    }
    if (this.held.length) {
      for (const el of this.root.querySelectorAll('button[data-id]')) {
        if (this.held.includes(el.dataset.id)) el.setAttribute('aria-busy', 'true');
      }
    }
    this.printLog();
    this.placeToast();
  }

  layerIds() {
    return this.view ? this.view.layers.map((l) => l.id) : [];
  }

  // A layer that went away gives the focus back to the control that opened
  // it, when that is still shown and usable; a layer that comes back with it
  // (a screen that a full-screen sheet had replaced) was not opened by
  // anything.
  returnFocus(before, opener) {
    const after = this.layerIds();
    let back = null;
    let closedOpener = null;
    for (const id of [...before].reverse()) {
      if (after.includes(id) || !this.openers.has(id)) continue;
      const el = back ? null : this.shownControl(this.openers.get(id));
      if (el) back = el;
      if (!closedOpener) closedOpener = this.openers.get(id);
      this.openers.delete(id);
    }
    // A control that closed its own layer while opening another (the menu's
    // entry for the figure picker) hands on what had opened its layer.
    if (opener && closedOpener && !this.drawn(opener)) opener = closedOpener;
    for (const id of after) {
      if (before.includes(id)) continue;
      if (opener && !back) this.openers.set(id, opener);
      else this.openers.delete(id);
    }
    const lost = !document.activeElement || document.activeElement === document.body ||
      !document.activeElement.isConnected;
    if (back && lost) back.focus({ preventScroll: true });
  }

  drawn(boxId) {
    for (const el of this.root.querySelectorAll('.box[data-id]')) if (el.dataset.id === boxId) return true;
    return false;
  }

  shownControl(boxId) {
    for (const el of this.root.querySelectorAll('.box[data-id]')) {
      if (el.dataset.id === boxId && !el.closest('[inert]') && typeof el.focus === 'function' && el.tabIndex >= 0) return el;
    }
    return null;
  }

  printLog() {
    let lines;
    try {
      lines = JSON.parse(this.app.takeLog());
    } catch {
      return;
    }
    for (const { level, text } of lines) console[LOG_METHODS[String(level).toLowerCase()] || 'log'](`orvandel: ${text}`);
  }

  // One engine frame after an action, a fresh picture, and more frames
  // while the platform's answers wait for them.
  update() {
    this.render();
    this.schedulePending();
    // What the history's keeping has to tell (a save that failed, a stored
    // history kept aside), once a run.
    const notice = this.app.takeNotice();
    if (notice) this.toast(notice);
  }

  schedulePending() {
    if (this.pendingTimer || !this.app.pending()) return;
    this.pendingTimer = setTimeout(() => {
      this.pendingTimer = 0;
      this.app.frame();
      this.update();
    }, PENDING_DELAY_MS);
  }

  act(action) {
    action();
    this.app.frame();
    this.update();
  }

  // The top layer's button marked as the default (Enter) or escape one.
  topButton(flag) {
    const top = this.view.layers.length - 1;
    const b = this.view.boxes.find((x) => x.layer === top && x.kind === 'button' && x[flag]);
    return b ? b.id : null;
  }

  listen() {
    const root = this.root;
    root.addEventListener('input', (e) => {
      const el = e.target;
      if (el.tagName !== 'INPUT' || !el.dataset.id) return;
      this.act(() => this.app.typeText(el.dataset.id, el.value));
    });
    root.addEventListener('change', (e) => {
      const el = e.target;
      if (el.tagName !== 'SELECT' || !el.dataset.id) return;
      this.act(() => this.app.select(el.dataset.id, el.selectedIndex));
    });
    // A press belongs to the layer that was on top when the pointer went
    // down: if a layer closed or opened since (a tap's own click closing a
    // card, a platform answer), what lies there now gets neither its focus
    // nor its click.
    const topLayer = () => (this.view && this.view.layers.length
      ? this.view.layers[this.view.layers.length - 1].id : null);
    const stray = (e) => {
      if (this.gestureLayer === null) return false;
      const layer = e.target instanceof Element ? e.target.closest('.layer') : null;
      return !layer || layer.dataset.id !== this.gestureLayer || topLayer() !== this.gestureLayer;
    };
    const swallow = (e) => {
      if (!stray(e)) return;
      e.preventDefault();
      e.stopImmediatePropagation();
    };
    document.addEventListener('pointerdown', () => {
      this.gestureLayer = topLayer();
      this.pressedId = null;
    }, true);
    document.addEventListener('mousedown', swallow, true);
    document.addEventListener('click', (e) => {
      swallow(e);
      this.gestureLayer = null;
    }, true);
    root.addEventListener('click', (e) => {
      // A result value's button (Enter and Space click it too) copies it.
      const value = e.target.closest('.copyable[data-id]');
      if (value && root.contains(value)) {
        this.act(() => this.app.copy(value.dataset.id));
        return;
      }
      const el = e.target.closest('button[data-id]');
      if (!el || !root.contains(el)) return;
      const id = el.dataset.id;
      this.act(() => {
        if (!this.pressOrHold(id)) this.pressedId = null;
      });
    });
    document.addEventListener('keydown', (e) => {
      this.gestureLayer = null;
      if (e.key !== 'Enter' && e.key !== ' ') this.pressedId = null;
      if (e.isComposing || e.altKey || e.ctrlKey || e.metaKey) return;
      let id = null;
      if (e.key === 'Enter') {
        // A focused button or list handles Enter itself.
        const t = e.target;
        if (t.tagName === 'BUTTON' || t.tagName === 'SELECT' || t.tagName === 'A') return;
        id = this.topButton('default');
      } else if (e.key === 'Escape') {
        id = this.topButton('escape');
      }
      if (!id) return;
      e.preventDefault();
      this.act(() => this.pressOrHold(id));
    });
    let toastQueued = false;
    root.addEventListener('scroll', () => {
      if (!this.toastText || toastQueued) return;
      toastQueued = true;
      requestAnimationFrame(() => {
        toastQueued = false;
        this.placeToast();
      });
    }, true);
    let resizeQueued = false;
    window.addEventListener('resize', () => {
      if (resizeQueued) return;
      resizeQueued = true;
      requestAnimationFrame(() => {
        resizeQueued = false;
        this.resize();
      });
    });
  }

  resize() {
    const [w, h] = screenSize();
    if (w === this.size[0] && h === this.size[1]) {
      this.render();  // the pixel ratio may have changed alone
      return;
    }
    this.size = [w, h];
    this.app.resize(w, h);
    this.update();
  }

  // A short notice over the screen, up for as long as the core says.
  toast(text) {
    this.toastText = String(text);
    const n = this.placeToast();
    clearTimeout(this.toastTimer);
    if (!n) return;
    this.toastTimer = setTimeout(() => {
      this.toastText = null;
      this.toastEl.hidden = true;
    }, n.ms);
  }

  // The notice laid out by the core as the window lays it out, clear of the
  // values and fields the layers show as they are scrolled now: again after
  // each picture and scroll while it is up, as the window does each frame.
  placeToast() {
    if (!this.toastText) return null;
    const dpr = window.devicePixelRatio || 1;
    const layers = this.renderer.layers;
    const scrolls = (this.view ? this.view.layers : []).map((l) => {
      const e = layers.get(l.id);
      return (e ? (e.pane || e.el).scrollTop : 0) * dpr;
    });
    let n;
    try {
      n = JSON.parse(this.app.noticeView(this.toastText, JSON.stringify(scrolls)));
    } catch {
      return null;
    }
    const el = this.toastEl;
    const css = (v) => `${v / dpr}px`;
    const lines = document.createElement('div');
    lines.className = 'lines';
    lines.textContent = n.lines.join('\n');
    const t = n.textRect;
    Object.assign(lines.style, {
      left: css(t.x), top: css(t.y), width: css(t.w), height: css(t.h),
      fontSize: css(n.px * EM_PER_PX), lineHeight: css(n.px * (this.view ? this.view.lineHeight : 1)),
    });
    el.replaceChildren(lines);
    Object.assign(el.style, {
      left: css(n.x), top: css(n.y), width: css(n.w), height: css(n.h), borderRadius: css(n.radius),
    });
    el.hidden = false;
    return n;
  }
}

// What the start screen's calculator buttons call (Calculate, Clear, the
// tip's button): the handlers of the start's buttons of the class that its
// Calculate button (the default one under the first card) calls. The build
// runs these through the start part (web/tools/profile-core.mjs).
function startHandlers(view) {
  const boxes = (view.boxes || []).filter((x) => x.kind === 'button' && x.handler);
  const calculate = boxes.find((x) => x.layer === 0 && x.default);
  const dot = calculate ? calculate.handler.indexOf('.') : -1;
  if (dot <= 0) return new Set();
  const cls = calculate.handler.slice(0, dot + 1);
  return new Set(boxes.filter((x) => x.handler.startsWith(cls)).map((x) => x.handler));
}

// The core's loader script (loaded async, so the early paint waits for
// nothing): resolves once it has run.
function coreLoader() {
  if (typeof window.createOrvandel === 'function') return Promise.resolve();
  const script = document.getElementById('core');
  if (!script) return Promise.reject(new Error('no loader script'));
  return new Promise((resolve, reject) => {
    script.addEventListener('load', () => resolve());
    script.addEventListener('error', () => reject(new Error('the loader did not load')));
  });
}

async function start() {
  const root = document.getElementById('screen');
  const toastEl = document.getElementById('toast');
  let early = null;
  try {
    early = paintEarly(root);
    if (early) document.body.dataset.state = 'early';
  } catch (e) {
    console.warn('orvandel: the start screen could not be drawn early:', e);
  }
  try {
    await coreLoader();
  } catch {
    showFailure('Orvandel could not start: its program file did not load.');
    return;
  }
  try {
    const loading = Promise.all([
      window.createOrvandel({ locateFile: (f) => f }),
      loadFonts(),
    ]);
    // Made while the core and the fonts are on their way.
    const numberFormat = separators();
    const [core] = await loading;
    const page = new Page(core, root, toastEl, numberFormat, early);
    // The page's tests and the build's start views read the core's view.
    if (globalThis.orvandelTesting === true) {
      globalThis.orvandelPage = page;
      globalThis.orvandelFirstView = page.view;
    }
    keepScreenOn();  // the display stays awake while the page is shown, as the window keeps it
    document.body.dataset.state = 'ready';
    // The offline copy is made once the page is up: its downloads would
    // otherwise share the connection with the core's.
    registerServiceWorker();
  } catch (e) {
    console.error('orvandel: start failed:', e);
    showFailure('Orvandel could not start. Reload the page to try again.');
  }
}

start();
