// Draws the core's view as DOM: one scrolling div per layer (on its side,
// a pane for its form), one absolutely placed element per box, kept by id
// between renders and updated in place so that focus, caret and scroll
// positions survive. Every size, corner, edge
// and part of a box (its text rect, a tile's icon, a dropdown's arrow, the
// menu's bars) is the core's, as the window draws it: this file only turns
// them into CSS. Texts go in as text only; the svg markup of diagrams and
// icons comes from the core and is parsed as svg. Input events are left to
// the caller (app.js).

import { EM_PER_PX } from './text.js';

const SVG_TYPE = 'image/svg+xml';
// How long the live region stays empty before it says the same words again.
const REPEAT_MS = 100;

// Puts `nodes` as the children of `parent` in that order, moving as few as it
// can, and drops every other child.
function syncChildren(parent, nodes) {
  let cursor = parent.firstChild;
  for (const n of nodes) {
    if (n === cursor) {
      cursor = cursor.nextSibling;
      continue;
    }
    parent.insertBefore(n, cursor);
  }
  while (cursor) {
    const next = cursor.nextSibling;
    parent.removeChild(cursor);
    cursor = next;
  }
}

// The root <svg> of trusted markup from the core, or null.
function parseSvg(markup) {
  if (!markup) return null;
  const doc = new DOMParser().parseFromString(markup, SVG_TYPE);
  const svg = doc.documentElement;
  if (!svg || svg.nodeName !== 'svg' || doc.getElementsByTagName('parsererror').length) {
    console.warn('orvandel: an svg from the core did not parse');
    return null;
  }
  return document.importNode(svg, true);
}

function setSvg(container, cache, markup) {
  if (cache.svg === markup) return;
  cache.svg = markup;
  const svg = parseSvg(markup);
  if (svg) {
    svg.setAttribute('aria-hidden', 'true');
    svg.setAttribute('focusable', 'false');
    container.replaceChildren(svg);
  } else {
    container.replaceChildren();
  }
}

function setText(el, text) {
  if (el.textContent !== text) el.textContent = text;
}

function setAttr(el, name, value) {
  if (value === null || value === undefined || value === '') {
    if (el.hasAttribute(name)) el.removeAttribute(name);
  } else if (el.getAttribute(name) !== String(value)) {
    el.setAttribute(name, String(value));
  }
}

export class Renderer {
  constructor(root, metrics) {
    this.root = root;
    this.metrics = metrics;
    this.generation = undefined;
    this.layers = new Map();  // layer id -> {el, content, dim}
    this.boxes = new Map();   // box id -> {el, kind, ...}
    this.topModal = null;
    this.view = null;
    // What a press of Calculate showed, said politely by screen readers:
    // present and hidden from sight, outside the layers so a redraw keeps it.
    this.spoken = document.createElement('div');
    this.spoken.id = 'spoken';
    this.spoken.className = 'visually-hidden';
    this.spoken.setAttribute('aria-live', 'polite');
    this.spoken.setAttribute('aria-atomic', 'true');
    this.root.after(this.spoken);
    this.announced = 0;
    this.repeatTimer = 0;
    this.revealed = 0;  // the core's newest reveal scrolled to
    // Device pixels of the view per CSS pixel, when the view was made for
    // another screen than this one (the start screen drawn early); else the
    // screen's own.
    this.ratio = null;
  }

  // Where each layer is scrolled to, device pixels.
  scrolls() {
    return [...this.layers].map(([id, e]) => [id, (e.pane || e.el).scrollTop * (window.devicePixelRatio || 1)]);
  }

  reset() {
    this.root.replaceChildren();
    this.layers.clear();
    this.boxes.clear();
    this.topModal = null;
  }

  // Device pixels as CSS pixels.
  css(v) {
    return `${v / this.dpr}px`;
  }

  // The width, in CSS pixels, the browser draws an edge of `px` device
  // pixels at: some round a fraction of a pixel up to a whole one. An edge
  // takes room inside its box, and what the box holds is placed from inside
  // it, so parts placed from the box's corner are moved back by it.
  edgeWidth(px) {
    if (!px) return 0;
    if (this.edgeDpr !== this.dpr) {
      this.edges = new Map();
      this.edgeDpr = this.dpr;
    }
    let w = this.edges.get(px);
    if (w === undefined) {
      const probe = document.createElement('div');
      probe.className = 'box';
      probe.style.visibility = 'hidden';
      probe.style.setProperty('--edge', this.css(px));
      this.root.appendChild(probe);
      w = parseFloat(getComputedStyle(probe).borderLeftWidth) || 0;
      probe.remove();
      this.edges.set(px, w);
    }
    return w;
  }

  // A part's place in CSS pixels from inside the edge of a box whose edge is
  // `edge` CSS pixels wide.
  part(v, edge) {
    return `${v / this.dpr - edge}px`;
  }

  // The padding that puts a field's text in its text rect, inside its edge.
  fieldPadding(b) {
    const t = b.textRect || { x: 0, w: b.w };
    const edge = this.edgeWidth(b.edge);
    const side = (v) => `${Math.max(0, v / this.dpr - edge)}px`;
    return { left: side(t.x), right: side(b.w - t.x - t.w) };
  }

  render(view) {
    if (view.generation !== this.generation) {
      this.reset();
      this.generation = view.generation;
    }
    const firstPicture = this.view === null;
    this.view = view;
    this.dpr = this.ratio || window.devicePixelRatio || 1;
    this.lineHeight = view.lineHeight;
    // The core's palette in the theme it drew the view in.
    const rootStyle = document.documentElement.style;
    for (const [name, value] of Object.entries(view.palette || {})) {
      if (rootStyle.getPropertyValue(name) !== value) rootStyle.setProperty(name, value);
    }
    document.documentElement.dataset.theme = view.theme || 'light';
    // The least touch size (48 dp) in CSS pixels, for targets CSS widens.
    const touch = this.css(48 * (view.scale || 1));
    if (rootStyle.getPropertyValue('--touch') !== touch) rootStyle.setProperty('--touch', touch);

    const layers = view.layers || [];
    const top = layers.length - 1;
    const rootNodes = [];
    const layerEntries = layers.map((l, i) => {
      const entry = this.layerEntry(l, i < top);
      if (l.modal) rootNodes.push(entry.dim);
      rootNodes.push(entry.el);
      return entry;
    });
    const shownLayers = new Set(layers.map((l) => l.id));
    for (const id of this.layers.keys()) if (!shownLayers.has(id)) this.layers.delete(id);
    syncChildren(this.root, rootNodes);

    const perLayer = layers.map(() => ({ fixed: [], pane: [] }));
    const shownBoxes = new Set();
    for (const b of view.boxes || []) {
      const layer = layers[b.layer];
      if (!layer) continue;
      const inPane = Boolean(layer.pane && !b.fixed);
      const entry = this.box(b, layer, inPane ? layer.pane : layer);
      shownBoxes.add(b.id);
      perLayer[b.layer][inPane ? 'pane' : 'fixed'].push(entry.el);
    }
    for (const id of this.boxes.keys()) if (!shownBoxes.has(id)) this.boxes.delete(id);
    layerEntries.forEach((entry, i) => {
      syncChildren(entry.content, perLayer[i].fixed);
      if (entry.pane) syncChildren(entry.paneContent, perLayer[i].pane);
    });

    // What a press of Calculate showed: scrolled to once, smoothly unless
    // motion is reduced or this is the first picture.
    const smooth = !firstPicture && !matchMedia('(prefers-reduced-motion: reduce)').matches;
    const seen = this.revealed;
    layers.forEach((l, i) => {
      if (!(l.reveal > seen)) return;
      this.revealed = Math.max(this.revealed, l.reveal);
      const scroller = layerEntries[i].pane || layerEntries[i].el;
      scroller.scrollTo({ top: l.scroll / this.dpr, behavior: smooth ? 'smooth' : 'instant' });
    });

    // A card that just opened takes the focus, so keyboards and screen
    // readers continue inside it.
    const topLayer = layers[top];
    const modalId = topLayer && topLayer.modal ? topLayer.id : null;
    if (modalId && modalId !== this.topModal) {
      const el = layerEntries[top].el;
      if (!el.contains(document.activeElement)) el.focus({ preventScroll: true });
    }
    this.topModal = modalId;
    this.announce(view.announcement);
  }

  // Each press of Calculate once (the core counts them): the same words as
  // the last are taken out and put back, so they are read again.
  announce(a) {
    if (!a || a.count === this.announced) return;
    this.announced = a.count;
    const text = String(a.text || '');
    clearTimeout(this.repeatTimer);
    if (this.spoken.textContent !== text) {
      this.spoken.textContent = text;
      return;
    }
    this.spoken.textContent = '';
    this.repeatTimer = setTimeout(() => { this.spoken.textContent = text; }, REPEAT_MS);
  }

  layerEntry(l, covered) {
    let entry = this.layers.get(l.id);
    if (!entry) {
      const el = document.createElement('div');
      const content = document.createElement('div');
      content.className = 'layer-content';
      el.appendChild(content);
      const dim = document.createElement('div');
      dim.className = 'dim';
      entry = { el, content, dim };
      this.layers.set(l.id, entry);
    }
    const { el, content } = entry;
    el.className = l.modal ? 'layer modal' : 'layer';
    el.dataset.id = l.id;
    const s = el.style;
    s.left = this.css(l.x);
    s.top = this.css(l.y);
    s.width = this.css(l.w);
    s.height = this.css(l.h);
    s.borderRadius = l.radius ? this.css(l.radius) : '';
    // The header and the diagram stay; the pane beside and below them scrolls.
    const p = l.pane;
    if (p && !entry.pane) {
      entry.pane = document.createElement('div');
      entry.pane.className = 'pane';
      entry.paneContent = document.createElement('div');
      entry.paneContent.className = 'layer-content';
      entry.pane.appendChild(entry.paneContent);
    }
    if (!p) entry.pane = entry.paneContent = null;
    if (p) {
      const css = (v) => this.css(v);
      Object.assign(entry.pane.style, { left: css(p.x - l.x), top: css(p.y - l.y), width: css(p.w), height: css(p.h) });
      entry.paneContent.style.height = this.css(Math.max(l.content || 0, p.h));
    }
    content.style.height = this.css(p ? l.h : Math.max(l.content || 0, l.h));
    syncChildren(el, p ? [content, entry.pane] : [content]);
    el.classList.toggle('split', !!p);
    el.inert = covered;
    setAttr(el, 'role', l.modal ? 'dialog' : null);
    setAttr(el, 'aria-modal', l.modal ? 'true' : null);
    setAttr(el, 'tabindex', l.modal ? '-1' : null);
    setAttr(el, 'aria-label', l.modal ? this.layerTitle(l, true) : null);
    return entry;
  }

  // The first title text of a layer, to name its dialog or its diagram; a
  // dialog without a title is named by its first text.
  layerTitle(layer, orFirstText = false) {
    const index = this.view.layers.indexOf(layer);
    const texts = this.view.boxes.filter((b) => b.layer === index && b.kind === 'text' && b.text && b.text.trim());
    const title = texts.find((b) => b.role === 'title') || (orFirstText ? texts[0] : null);
    return title ? title.text : null;
  }

  // A box placed from `origin`'s corner: its layer's, or its pane's.
  box(b, layer, origin) {
    let entry = this.boxes.get(b.id);
    // A result value that copies itself is a real button.
    const kind = b.kind === 'text' && b.copy ? 'copy' : b.kind;
    if (!entry || entry.kind !== kind) {
      entry = this.create(b);
      entry.kind = kind;
      this.boxes.set(b.id, entry);
    }
    const el = entry.el;
    el.dataset.id = b.id;
    el.dataset.name = b.name || '';
    const classes = ['box', `k-${b.kind}`];
    if (b.role) classes.push(`r-${b.role}`);
    if (b.inHeader) classes.push('in-header');
    if (b.copy) classes.push('copyable');
    const className = classes.join(' ');
    if (el.className !== className) el.className = className;
    const s = el.style;
    // What the box paints: its rect, or more (a header band reaches the
    // screen's sides across the canvas's padding).
    const f = b.fill || { x: 0, y: 0, w: b.w, h: b.h };
    s.left = this.css(b.x - origin.x + f.x);
    s.top = this.css(b.y - origin.y + f.y);
    s.width = this.css(f.w);
    s.height = this.css(f.h);
    s.borderRadius = b.radius ? this.css(b.radius) : '';
    s.setProperty('--edge', this.css(b.edge || 0));
    switch (b.kind) {
      case 'text': this.text(entry, b); break;
      case 'input': this.input(entry, b); break;
      case 'dropdown': this.dropdown(entry, b); break;
      case 'button': this.button(entry, b); break;
      case 'shape': this.shape(entry, b, layer); break;
      default: break;
    }
    return entry;
  }

  create(b) {
    let el;
    const entry = { kind: b.kind };
    switch (b.kind) {
      case 'input':
        el = document.createElement('input');
        el.type = 'text';
        el.setAttribute('inputmode', 'decimal');
        el.setAttribute('autocomplete', 'off');
        el.setAttribute('autocorrect', 'off');
        el.setAttribute('autocapitalize', 'off');
        el.setAttribute('enterkeyhint', 'done');
        el.spellcheck = false;
        break;
      case 'dropdown':
        el = document.createElement('select');
        break;
      case 'button':
        el = document.createElement('button');
        el.type = 'button';
        break;
      case 'text':
        if (b.copy) {
          el = document.createElement('button');
          el.type = 'button';
        } else {
          el = document.createElement('div');
        }
        entry.inner = document.createElement('div');
        entry.inner.className = 'lines';
        el.appendChild(entry.inner);
        break;
      case 'shape':
        el = document.createElement('div');
        el.setAttribute('role', 'img');
        break;
      default:
        el = document.createElement('div');
    }
    entry.el = el;
    return entry;
  }

  // Places the lines the core laid out in `el`, inside the box's text rect
  // (relative to the box), centred vertically when they fit.
  placeLines(el, b, align) {
    const lines = b.lines || [];
    const t = b.textRect || { x: 0, y: 0, w: b.w, h: b.h };
    const line = b.px * this.lineHeight, total = lines.length * line;
    const edge = this.edgeWidth(b.edge);
    const s = el.style;
    s.left = this.part(t.x, edge);
    s.width = this.css(t.w);
    s.top = this.part(t.y + (total < t.h ? (t.h - total) / 2 : 0), edge);
    s.fontSize = this.css(b.px * EM_PER_PX);
    s.lineHeight = this.css(line);
    s.fontWeight = b.bold ? 'bold' : 'normal';
    s.textAlign = align;
    const text = lines.join('\n');
    setText(el, text.trim() === '' ? '' : text);
  }

  text(entry, b) {
    this.placeLines(entry.inner, b, b.align || (b.role === 'value' ? 'right' : 'left'));
    // A result value copies itself: its button is named for what it copies.
    if (b.copy) setAttr(entry.el, 'aria-label', b.copy);
  }

  input(entry, b) {
    const el = entry.el;
    const value = b.value || '';
    // Only a real difference is written: rewriting the same text would move
    // the caret of the field being typed in.
    if (el.value !== value) {
      const focused = document.activeElement === el;
      el.value = value;
      if (focused) el.setSelectionRange(value.length, value.length);
    }
    if (el.placeholder !== (b.placeholder || '')) el.placeholder = b.placeholder || '';
    setAttr(el, 'aria-label', b.label || b.placeholder || b.name);
    // A field the error under the form names.
    el.classList.toggle('outlined', Boolean(b.outline));
    setAttr(el, 'aria-invalid', b.outline ? 'true' : null);
    // A value the screen writes and never reads: shown as a result, not a
    // field: no typing, no border, not in the tab order.
    const readOnly = Boolean(b.readonly);
    if (el.readOnly !== readOnly) {
      el.readOnly = readOnly;
      el.tabIndex = readOnly ? -1 : 0;
      if (readOnly) el.setAttribute('inputmode', 'none');
      else el.setAttribute('inputmode', 'decimal');
    }
    const s = el.style;
    s.borderColor = readOnly ? 'transparent' : '';
    s.pointerEvents = readOnly ? 'none' : '';
    s.setProperty('--field-font', this.css(b.px * EM_PER_PX));
    const pad = this.fieldPadding(b);
    s.padding = `0 ${pad.right} 0 ${readOnly ? '0' : pad.left}`;
    s.setProperty('--focus-width', this.css(b.ring || 0));
  }

  dropdown(entry, b) {
    const el = entry.el;
    const options = (b.options || []).map(String);
    const key = JSON.stringify(options);
    if (entry.options !== key) {
      entry.options = key;
      el.replaceChildren(...options.map((text, i) => {
        const o = document.createElement('option');
        o.value = String(i);
        o.textContent = text;
        return o;
      }));
    }
    const selected = Number.isInteger(b.selected) ? b.selected : -1;
    if (el.selectedIndex !== selected) el.selectedIndex = selected;
    setAttr(el, 'aria-label', b.label || b.name);
    const pad = this.fieldPadding(b), caret = b.caret || { x: 0, y: 0, w: 0, h: 0 };
    const s = el.style;
    s.setProperty('--field-font', this.css(b.px * EM_PER_PX));
    s.paddingLeft = pad.left;
    s.paddingRight = pad.right;
    // The arrow is a background picture placed from the box's corner.
    s.backgroundSize = `${this.css(caret.w)} ${this.css(caret.h)}`;
    s.backgroundPosition = `${this.css(caret.x)} ${this.css(caret.y)}`;
  }

  button(entry, b) {
    const el = entry.el;
    const caption = b.caption || '';
    setAttr(el, 'aria-label', b.label || caption || b.name);
    el.dataset.handler = b.handler || '';
    setAttr(el, 'data-default', b.default ? 'true' : null);
    setAttr(el, 'data-escape', b.escape ? 'true' : null);
    // One of a choice (a language): whether it is the current one, and the language it is named in.
    setAttr(el, 'aria-pressed', typeof b.pressed === 'boolean' ? String(b.pressed) : null);
    setAttr(el, 'lang', b.lang || null);
    const role = b.role || '';
    // A list entry holds its icon as a tile does, at its left.
    const layout = role === 'icon' ? 'icon' : role === 'tile' || role === 'entry' ? 'tile' : 'caption';
    if (entry.layout !== layout) {
      entry.layout = layout;
      entry.icon = entry.caption = null;
      entry.cache = {};
      if (layout === 'icon') {
        el.replaceChildren();
      } else {
        entry.caption = document.createElement('span');
        entry.caption.className = 'caption';
        entry.caption.setAttribute('aria-hidden', 'true');
        if (layout === 'tile') {
          entry.icon = document.createElement('span');
          entry.icon.className = 'tile-icon';
          el.replaceChildren(entry.icon, entry.caption);
        } else {
          el.replaceChildren(entry.caption);
        }
      }
    }
    const edge = this.edgeWidth(b.edge);
    if (layout === 'icon') {
      // The menu glyph: bars with round ends, drawn where the core put them.
      const bars = b.bars || [];
      while (el.children.length > bars.length) el.lastChild.remove();
      while (el.children.length < bars.length) {
        const bar = document.createElement('span');
        bar.className = 'bar';
        el.appendChild(bar);
      }
      bars.forEach((r, i) => {
        const s = el.children[i].style;
        s.left = this.part(r.x, edge);
        s.top = this.part(r.y, edge);
        s.width = this.css(r.w);
        s.height = this.css(r.h);
        s.borderRadius = this.css(r.h);
      });
      return;
    }
    if (layout === 'tile') {
      // The icon above the caption, where the core placed both.
      const ir = b.iconRect || { x: 0, y: 0, w: 0, h: 0 };
      const is = entry.icon.style;
      is.left = this.part(ir.x, edge);
      is.top = this.part(ir.y, edge);
      is.width = this.css(ir.w);
      is.height = this.css(ir.h);
      setSvg(entry.icon, entry.cache, b.icon || '');
      this.placeLines(entry.caption, b, role === 'entry' ? 'left' : 'center');
      return;
    }
    this.placeLines(entry.caption, b, role === 'item' ? 'left' : 'center');
  }

  shape(entry, b, layer) {
    entry.cache = entry.cache || {};
    setSvg(entry.el, entry.cache, b.svg || '');
    setAttr(entry.el, 'aria-label', b.label || this.layerTitle(layer) || b.name);
  }
}
