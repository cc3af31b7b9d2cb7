// site/prepaint.js: which made view a screen gets (the layout copy the core
// picks, the app's language for the browser's), and the views kept as the
// changes from another (tools/start-views.mjs) put together again.

import assert from 'node:assert/strict';
import test from 'node:test';
import { languageOf, layoutClass, nearestView, viewOf, withoutLayer } from '../site/prepaint.js';
import { asChanges } from '../tools/start-views.mjs';

test('the layout copy follows height / width as the core compares it, each bound in the lower range', () => {
  const cases = [
    [1000, 1400, 0], [1000, 1401, 1], [1000, 1700, 1], [1000, 1701, 2], [1000, 1990, 2], [1000, 1991, 3],
    [1080, 1920, 2], [1170, 2532, 3], [2532, 1170, 0], [1536, 2048, 0], [2400, 3840, 1],
  ];
  for (const [w, h, want] of cases) assert.equal(layoutClass(w, h), want, `${w}x${h}`);
});

test("the browser's language gives the app's, English for any other", () => {
  const cases = [['fr-CA', 'fr'], ['pt_BR', 'pt'], ['ES', 'es'], ['es-419', 'es'], ['de-DE', 'en'], ['fil', 'en'],
    ['', 'en'], [undefined, 'en']];
  for (const [tag, want] of cases) assert.equal(languageOf(tag), want, String(tag));
});

test('a screen gets the view of its layout copy with the nearest proportions', () => {
  const refs = [[1080, 1920], [1170, 2532], [1080, 2400], [2532, 1170], [2304, 3072]].map(([w, h]) => ({ w, h }));
  const cases = [[1236, 2745, 1080, 2400], [1125, 2250, 1170, 2532], [1000, 1991, 1170, 2532], [1000, 1990, 1080, 1920], [750, 1334, 1080, 1920],
    [1170, 2532, 1170, 2532], [2048, 1536, 2532, 1170], [1536, 2048, 2304, 3072], [2778, 1284, 2532, 1170]];
  for (const [w, h, rw, rh] of cases) assert.deepEqual(nearestView(refs, w, h), { w: rw, h: rh }, `${w}x${h}`);
  assert.equal(nearestView(refs, 1000, 1600), null, 'a copy without a view');
});

test('a view kept as its changes from another comes back whole, and a closed card takes only its own boxes', () => {
  const box = (id, layer, extra = {}) => ({ id, layer, kind: 'text', x: 1, ...extra });
  const light = { view: { theme: 'light', palette: { '--a': '#fff' }, layers: [{ id: 's' }, { id: 'tip', modal: true }],
    boxes: [box('s/a', 0), box('s/d', 0, { svg: '<svg fill="#fff"/>' }), box('tip/t', 1), box('tip/b', 1)] }, lang: 'en',
  closes: { 'tip/b': 'tip' } };
  const dark = structuredClone(light);
  Object.assign(dark.view, { theme: 'dark', palette: { '--a': '#000' } });
  dark.view.boxes[1].svg = '<svg fill="#000"/>';
  const kept = asChanges(dark, light, 'en light');
  assert.ok(!kept.view && kept.changes.boxes.length === 1, JSON.stringify(kept));
  assert.deepEqual(viewOf({ 'en light': light, 'en dark': kept }, 'en dark'), dark);
  // Boxes that differ in number keep the whole view.
  const other = structuredClone(dark);
  other.view.boxes.pop();
  assert.equal(asChanges(other, light, 'en light'), other);

  const closed = withoutLayer(light.view, 'tip');
  assert.deepEqual(closed.layers, [{ id: 's' }]);
  assert.deepEqual(closed.boxes.map((b) => b.id), ['s/a', 's/d']);
  assert.equal(withoutLayer(light.view, 'nothing'), light.view);
});
