// The page's screen wake lock (platform.js keepScreenOn) on a fake navigator
// and document:   node --test tests/
import assert from 'node:assert/strict';
import test from 'node:test';
import { keepScreenOn } from '../site/platform.js';

function fakeDocument(state = 'visible') {
  const listeners = new Set();
  return {
    visibilityState: state,
    addEventListener(type, fn) { if (type === 'visibilitychange') listeners.add(fn); },
    removeEventListener(type, fn) { if (type === 'visibilitychange') listeners.delete(fn); },
    show(s) { this.visibilityState = s; for (const fn of listeners) fn(); },
    listeners,
  };
}

// A wake lock API whose requests resolve when `settle()` is called.
function fakeWakeLock() {
  const waiting = [];
  const api = {
    asked: 0,
    request(type) {
      assert.equal(type, 'screen');
      api.asked++;
      return new Promise((resolve) => waiting.push(resolve));
    },
    settle() {
      for (const resolve of waiting.splice(0)) {
        const s = { released: false, onRelease: [], addEventListener(t, fn) { if (t === 'release') s.onRelease.push(fn); } };
        s.release = async () => { s.released = true; for (const fn of s.onRelease) fn(); };
        resolve(s);
      }
    },
  };
  return api;
}

const tick = () => new Promise((r) => setTimeout(r, 0));

test('without the Wake Lock API nothing happens', () => {
  for (const nav of [{}, { wakeLock: {} }, { wakeLock: { request: 1 } }, null]) {
    const doc = fakeDocument();
    assert.equal(keepScreenOn(nav, doc), null);
    assert.equal(doc.listeners.size, 0);
  }
});

test('taken while shown, let go when hidden, taken again when shown', async () => {
  const api = fakeWakeLock();
  const doc = fakeDocument();
  const lock = keepScreenOn({ wakeLock: api }, doc);
  await tick();
  api.settle();
  await tick();
  assert.equal(lock.held(), true);
  doc.show('hidden');
  assert.equal(lock.held(), false);
  doc.show('visible');
  await tick();
  api.settle();
  await tick();
  assert.equal(lock.held(), true);
  assert.equal(api.asked, 2);
  lock.stop();
  assert.equal(lock.held(), false);
  doc.show('visible');
  await tick();
  assert.equal(api.asked, 2, 'stopped: not asked again');
});

test('a lock granted after the page was hidden is let go at once, and a hidden start asks nothing', async () => {
  const api = fakeWakeLock();
  const doc = fakeDocument();
  const lock = keepScreenOn({ wakeLock: api }, doc);
  await tick();
  doc.show('hidden');
  api.settle();
  await tick();
  assert.equal(lock.held(), false);

  const later = fakeWakeLock();
  const hidden = fakeDocument('hidden');
  const second = keepScreenOn({ wakeLock: later }, hidden);
  await tick();
  assert.equal(later.asked, 0);
  hidden.show('visible');
  await tick();
  later.settle();
  await tick();
  assert.equal(second.held(), true);
});
