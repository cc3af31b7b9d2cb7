// The start screen drawn before the core is in, from views the core made at
// build time (tools/start-views.mjs writes them into the page): the layout
// copy the core would pick for this screen, in the browser's language and
// colour scheme, scaled to the screen's width by the page's own renderer.
// What the user types, chooses and presses meanwhile is kept, in order, and
// handed to the core when it takes over (app.js). Only a first visit is
// painted early: a visit with stored preferences may start elsewhere (and
// the service worker starts it quickly anyway).

import { Renderer } from './render.js';
import { colorScheme, PREF_PREFIX, screenSize } from './platform.js';

// The data blocks of the made views, one a screen size (data-w, data-h).
export const VIEWS_CLASS = 'start-views';

// The layout copy the core shows for a screen of w x h device pixels: by
// height / width as 32-bit floats, each bound in the lower range.
export function layoutClass(w, h) {
  const f = Math.fround;
  const ratio = f(f(h) / f(w));
  if (ratio <= f(1.4)) return 0;
  if (ratio <= f(1.7)) return 1;
  if (ratio <= f(1.99)) return 2;
  return 3;
}

// The app's language for a browser language tag, as the core picks it: the
// tag's language code, English for any the app is not written in.
export function languageOf(tag) {
  const code = String(tag || '').split(/[_.@-]/)[0].toLowerCase();
  return code === 'fr' || code === 'es' || code === 'pt' ? code : 'en';
}

// The made view nearest to this screen: one of the copy the core picks, of
// the nearest proportions.
export function nearestView(refs, w, h) {
  const wanted = layoutClass(w, h);
  let best = null;
  for (const r of refs) {
    if (layoutClass(r.w, r.h) !== wanted) continue;
    if (!best || Math.abs(r.h / r.w - h / w) < Math.abs(best.h / best.w - h / w)) best = r;
  }
  return best;
}

// The view without the layer of that id and its boxes: what the screen
// shows once a card on top has closed.
export function withoutLayer(view, layerId) {
  const index = view.layers.findIndex((l) => l.id === layerId);
  if (index < 0) return view;
  const boxes = [];
  for (const b of view.boxes) {
    if (b.layer === index) continue;
    boxes.push(b.layer > index ? { ...b, layer: b.layer - 1 } : b);
  }
  return { ...view, layers: view.layers.filter((_, i) => i !== index), boxes };
}

// A made view, put together again where it was kept as the changes from
// another (tools/start-views.mjs, asChanges).
export function viewOf(views, key) {
  const made = views[key];
  if (!made || made.view) return made || null;
  const base = views[made.from];
  if (!base || !base.view) return null;
  const { boxes, ...top } = made.changes;
  const view = { ...base.view, ...top, boxes: base.view.boxes.slice() };
  for (const [i, changes] of boxes) view.boxes[i] = { ...view.boxes[i], ...changes };
  return { lang: made.lang, closes: made.closes, view };
}

function storedPrefs(storage) {
  try {
    for (let i = 0; i < storage.length; i++) if (String(storage.key(i)).startsWith(PREF_PREFIX)) return true;
  } catch {
    // storage blocked: nothing is stored either
  }
  return false;
}

// The screen sizes the views were made at, each with its data block.
function madeSizes() {
  return [...document.getElementsByClassName(VIEWS_CLASS)]
    .map((el) => ({ w: Number(el.dataset.w), h: Number(el.dataset.h), el }))
    .filter((r) => r.w > 0 && r.h > 0);
}

// The views made at one size, by language and scheme, or null.
function viewsOf(ref) {
  try {
    return JSON.parse(ref.el.textContent);
  } catch {
    console.warn('orvandel: the start views did not parse');
    return null;
  }
}

// The early screen: its renderer, the view it shows and what the user did.
class EarlyScreen {
  constructor(root, renderer, view, closes) {
    this.root = root;
    this.renderer = renderer;
    this.view = view;
    this.firstView = view;  // as drawn first, before a card closed
    this.closes = closes;  // button id -> the id of the layer its press closes
    this.actions = [];     // {text: id, value} | {select: id, index} | {press: id, handler}
    this.stop = new AbortController();
    const on = (target, type, handler) => target.addEventListener(type, handler, { signal: this.stop.signal });
    on(root, 'input', (e) => {
      const el = e.target;
      if (el.tagName === 'INPUT' && el.dataset.id) this.record({ text: el.dataset.id, value: el.value });
    });
    on(root, 'change', (e) => {
      const el = e.target;
      if (el.tagName === 'SELECT' && el.dataset.id) this.record({ select: el.dataset.id, index: el.selectedIndex });
    });
    on(root, 'click', (e) => {
      const el = e.target.closest('button[data-id]');
      if (el && root.contains(el)) this.press(el.dataset.id);
    });
    on(document, 'keydown', (e) => {
      if (e.isComposing || e.altKey || e.ctrlKey || e.metaKey) return;
      const t = e.target;
      if (e.key === 'Enter' && (t.tagName === 'BUTTON' || t.tagName === 'SELECT' || t.tagName === 'A')) return;
      const flag = e.key === 'Enter' ? 'default' : e.key === 'Escape' ? 'escape' : null;
      const top = this.view.layers.length - 1;
      const b = flag && this.view.boxes.find((x) => x.layer === top && x.kind === 'button' && x[flag]);
      if (!b) return;
      e.preventDefault();
      this.press(b.id);
    });
  }

  // Typing into the same field again replaces what it had typed since the
  // last other action: the core gets the field's whole text either way.
  record(action) {
    const last = this.actions[this.actions.length - 1];
    if (last && action.text !== undefined && last.text === action.text) last.value = action.value;
    else this.actions.push(action);
  }

  // A card's closing button closes it at once (the build checked that the
  // core shows the rest unchanged); any other press waits for the core,
  // its button marked as getting ready. Taps on a waiting button while it
  // waits are one press.
  press(id) {
    const last = this.actions[this.actions.length - 1];
    if (last && last.press === id) return;
    const box = this.view.boxes.find((b) => b.id === id);
    this.actions.push({ press: id, handler: box ? box.handler || '' : '' });
    if (Object.prototype.hasOwnProperty.call(this.closes, id)) {
      this.view = withoutLayer(this.view, this.closes[id]);
      delete this.closes[id];
      this.renderer.render(this.view);
      return;
    }
    const el = [...this.root.querySelectorAll('button[data-id]')].find((x) => x.dataset.id === id);
    if (el) el.setAttribute('aria-busy', 'true');
  }

  // Stops listening and hands over what the user did, in order.
  takeOver() {
    this.stop.abort();
    for (const el of this.root.querySelectorAll('[aria-busy]')) el.removeAttribute('aria-busy');
    this.renderer.ratio = null;
    return this.actions;
  }
}

// Paints the start screen into root when this visit can have it; the early
// screen, or null.
export function paintEarly(root, storage = window.localStorage, search = window.location.search) {
  if (storedPrefs(storage)) return null;
  const [w, h] = screenSize();
  if (!w || !h) return null;
  const ref = nearestView(madeSizes(), w, h);
  const views = ref && viewsOf(ref);
  const made = views && viewOf(views, `${languageOf(navigator.language)} ${colorScheme()}`);
  if (!made) return null;
  let view = made.view;
  let closes = { ...made.closes };
  // A result link's visit starts without the first-start card.
  if (new URLSearchParams(search).has('f')) {
    for (const layer of Object.values(closes)) view = withoutLayer(view, layer);
    closes = {};
  }
  const renderer = new Renderer(root);
  // The view's device pixels per CSS pixel of this screen.
  renderer.ratio = ref.w / window.innerWidth;
  renderer.render(view);
  document.documentElement.lang = made.lang;
  return new EarlyScreen(root, renderer, view, closes);
}
