// The start-up config the page hands the core (platform.js buildConfig) on a
// fake window, storage and navigator: a text the core's JSON parser would
// refuse (a lone surrogate) costs only its own item.   node --test tests/
import assert from 'node:assert/strict';
import test from 'node:test';
import { buildConfig, hasLoneSurrogate, wellFormed } from '../site/platform.js';

// What the core refuses in the config's JSON: an escaped lone surrogate
// (JSON.stringify writes a pair as it is and a lone half as \udXXX).
const LONE_ESCAPE = /\\u[dD][89a-fA-F][0-9a-fA-F]{2}/;

test('a lone surrogate is found wherever it stands; pairs and other text pass', () => {
  const cases = [
    // text, well-formed
    ['', true],
    ['deg', true],
    ['é ∠ α', true],
    ['😀', true],
    ['a😀b😀', true],
    ['\ud800', false],
    ['\udc00', false],
    ['a\ud800b', false],
    ['ab\udfff', false],
    ['\ud800\ud800\udc00', false],
    ['\udc00\ud800', false],
    ['😀\udc00', false],
    ['😀\ud800', false],
    ['\udbff😀', false],
  ];
  for (const [text, ok] of cases) {
    const label = JSON.stringify(text);
    assert.equal(hasLoneSurrogate(text), !ok, label);
    assert.equal(wellFormed(text), ok, label);
  }
});

function fakeStorage(items) {
  const keys = Object.keys(items);
  return { length: keys.length, key: (i) => keys[i] ?? null, getItem: (k) => (k in items ? items[k] : null) };
}

// Puts a fake browser in place for one test; returns the warnings logged.
function browser(t, { items = {}, language = 'fr-FR', search = '', testing = false } = {}) {
  const saved = Object.getOwnPropertyDescriptor(globalThis, 'navigator');
  Object.defineProperty(globalThis, 'navigator', { value: { language }, configurable: true, writable: true });
  globalThis.window = {
    localStorage: fakeStorage(items),
    location: { origin: 'http://127.0.0.1:8080', pathname: '/', search },
    innerWidth: 390,
    innerHeight: 844,
    devicePixelRatio: 2,
  };
  if (testing) globalThis.orvandelTesting = true;
  const warn = t.mock.method(console, 'warn', () => {});
  t.after(() => {
    delete globalThis.window;
    delete globalThis.orvandelTesting;
    if (saved) Object.defineProperty(globalThis, 'navigator', saved);
    else delete globalThis.navigator;
  });
  return () => warn.mock.calls.map((c) => c.arguments.join(' '));
}

const FORMAT = { decimal: ',', group: '.' };

test('a stored item that cannot be sent is left out on its own, with a warning naming it', (t) => {
  const warnings = browser(t, {
    items: {
      'orvandel.angleUnit': 'deg',
      'orvandel.zzz': '\ud800',
      'orvandel.\udc00key': 'rad',
      'orvandel-text.history': 'a😀b\n3;4;5',
      'orvandel-text.old': 'x\udfff',
      'other.\ud800': '\ud800',  // not the app's: neither read nor warned about
    },
  });
  const config = buildConfig(FORMAT);
  assert.deepEqual(config.prefs, { angleUnit: 'deg' });
  assert.deepEqual(config.texts, { history: 'a😀b\n3;4;5' });
  assert.equal(config.language, 'fr-FR');
  assert.doesNotMatch(JSON.stringify(config), LONE_ESCAPE);
  const said = warnings();
  assert.equal(said.length, 3, said.join('\n'));
  for (const key of ['orvandel.zzz', 'orvandel.\udc00key', 'orvandel-text.old']) {
    assert.ok(said.some((w) => w.includes(JSON.stringify(key))), `a warning names ${JSON.stringify(key)}`);
  }
  for (const w of said) assert.ok(wellFormed(w), `the warning itself is well-formed: ${JSON.stringify(w)}`);
});

test('the language and the test consent profile cannot carry a lone surrogate into the config either', async (t) => {
  const cases = [
    // language, consent text, language expected, consent expected
    ['es-MX', '{"formRequired":true}', 'es-MX', { formRequired: true }],
    ['\ud800', null, 'en', null],
    ['', null, 'en', null],
    ['pt-BR', '{"formRequired":true,"name":"\\ud800"}', 'pt-BR', null],
    ['pt-BR', '{"\\udc00":1}', 'pt-BR', null],
    ['pt-BR', '{"list":["ok","\\udbff"]}', 'pt-BR', null],
    ['pt-BR', '{"name":"\\ud83d\\ude00"}', 'pt-BR', { name: '😀' }],
  ];
  for (const [language, consent, wantLanguage, wantConsent] of cases) {
    await t.test(`${JSON.stringify(language)} ${consent}`, (st) => {
      browser(st, { language, testing: true, search: consent === null ? '' : `?consent=${encodeURIComponent(consent)}` });
      const config = buildConfig(FORMAT);
      assert.equal(config.language, wantLanguage);
      assert.deepEqual(config.consent, wantConsent);
      assert.doesNotMatch(JSON.stringify(config), LONE_ESCAPE);
    });
  }
});
