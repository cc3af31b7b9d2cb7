// The browser's side of the core's platform services: preferences in
// localStorage, opening links, sharing, the clipboard, and the start-up
// configuration.
// Everything the core hands over is treated as untrusted text.

export const PREF_PREFIX = 'orvandel.';
// Named texts (the history) have their own prefix: they are not preferences.
export const TEXT_PREFIX = 'orvandel-text.';

function storage() {
  try {
    return window.localStorage;
  } catch {
    return null;  // storage blocked (private mode, policy): run without it
  }
}

// The config goes to the core as JSON, whose parser refuses all of it for
// one lone surrogate (half a UTF-16 pair, sent as \ud800).
const LONE = /[\ud800-\udbff](?![\udc00-\udfff])|(?:^|[^\ud800-\udbff])[\udc00-\udfff]/;
export const hasLoneSurrogate = (text) => LONE.test(text);
export const wellFormed = (text) => (text.isWellFormed ? text.isWellFormed() : !hasLoneSurrogate(text));

// Every stored item under `prefix`, by its key without the prefix, but
// those the core could not read.
function readPrefixed(prefix) {
  const items = {};
  const s = storage();
  if (!s) return items;
  for (let i = 0; i < s.length; i++) {
    const key = s.key(i);
    if (!key || !key.startsWith(prefix)) continue;
    const value = String(s.getItem(key));
    if (wellFormed(key) && wellFormed(value)) items[key.slice(prefix.length)] = value;
    else console.warn(`orvandel: the stored item ${JSON.stringify(key)} is not well-formed text, left out`);
  }
  return items;
}

// '' once stored, else why not: 'full' (over the quota), or the error's
// name (storage blocked or refused).
function writePrefixed(prefix, key, text, what) {
  const s = storage();
  if (!s) return 'unavailable';
  try {
    s.setItem(prefix + String(key), String(text));
    return '';
  } catch (e) {
    console.warn(`orvandel: the ${what} could not be stored:`, e);
    const name = String((e && e.name) || 'Error');
    return /quota/i.test(name) || (e && (e.code === 22 || e.code === 1014)) ? 'full' : name;
  }
}

// Every stored preference, under its key without the prefix.
export const readPrefs = () => readPrefixed(PREF_PREFIX);
export const writePref = (key, valueText) => writePrefixed(PREF_PREFIX, key, valueText, 'preference');
// Every stored named text, under its name without the prefix.
export const readTexts = () => readPrefixed(TEXT_PREFIX);
export const writeText = (name, text) => writePrefixed(TEXT_PREFIX, name, text, 'history');
// One named text as another tab may have stored it since; null when none
// (or not one the core could read).
export function readText(name) {
  const s = storage();
  let text = null;
  try {
    text = s ? s.getItem(TEXT_PREFIX + String(name)) : null;
  } catch {
    return null;
  }
  return text !== null && wellFormed(text) ? text : null;
}

// The number format of the browser's locale.
export function separators() {
  let decimal = '.', group = ',';
  try {
    for (const part of new Intl.NumberFormat().formatToParts(12345.6)) {
      if (part.type === 'decimal') decimal = part.value;
      else if (part.type === 'group') group = part.value;
    }
  } catch {
    // keep the invariant ones
  }
  return { decimal, group };
}

// The screen in device pixels.
export function screenSize() {
  const dpr = window.devicePixelRatio || 1;
  return [Math.round(window.innerWidth * dpr), Math.round(window.innerHeight * dpr)];
}

// How the simulated consent and ads platforms answer, from the address
// (?consent={"formRequired":true}), as the player's --consent file; the core
// checks every key. Only the page's tests may set it, by marking the page
// (globalThis.orvandelTesting) before it starts: a shared link cannot force
// the consent form open or keep it away. Otherwise the defaults hold.
function consentProfile() {
  if (globalThis.orvandelTesting !== true) return null;
  const text = new URLSearchParams(window.location.search).get('consent');
  if (text === null) return null;
  try {
    return JSON.parse(text, (k, v) => {
      if (!wellFormed(k) || (typeof v === 'string' && !wellFormed(v))) throw new Error();
      return v;
    });
  } catch {
    console.warn('orvandel: the consent profile in the address is not well-formed JSON; the defaults are used');
    return null;
  }
}

// numberFormat: separators() taken earlier (the first number format of a
// page is slow to make; the page makes it while the core downloads).
export function buildConfig(numberFormat = separators()) {
  const { decimal, group } = numberFormat;
  const language = navigator.language;
  return {
    prefs: readPrefs(),
    texts: readTexts(),
    language: language && wellFormed(language) ? language : 'en',
    decimalSeparator: decimal,
    groupSeparator: group,
    screen: screenSize(),
    consent: consentProfile(),
    theme: colorScheme(),
    // Shared results carry a link back to this page.
    address: pageAddress(),
    // A result link the page was opened with: the core knows it from its start.
    link: window.location.search,
  };
}

// The page's own address without its query and fragment.
export function pageAddress(loc = window.location) {
  return `${loc.origin}${loc.pathname}`;
}

const DARK = '(prefers-color-scheme: dark)';

// The system's light or dark setting.
export function colorScheme() {
  return window.matchMedia && window.matchMedia(DARK).matches ? 'dark' : 'light';
}

// Calls back with the new scheme each time the system's setting changes.
export function onColorSchemeChange(callback) {
  if (!window.matchMedia) return;
  window.matchMedia(DARK).addEventListener('change', () => callback(colorScheme()));
}

// Web links in a new tab that cannot reach back to this page; mail links go
// to the mail program; anything else (javascript:, data:, file:, ...) is
// refused.
export function openUrl(url) {
  let parsed;
  try {
    parsed = new URL(String(url));
  } catch {
    console.warn('orvandel: not a link, not opened:', url);
    return false;
  }
  if (parsed.protocol === 'http:' || parsed.protocol === 'https:') {
    window.open(parsed.href, '_blank', 'noopener,noreferrer');
    return true;
  }
  if (parsed.protocol === 'mailto:') {
    const a = document.createElement('a');
    a.href = parsed.href;
    a.rel = 'noopener';
    a.click();
    return true;
  }
  console.warn('orvandel: a link of this kind is not opened:', parsed.protocol);
  return false;
}

// The system share sheet where there is one; otherwise the clipboard and a
// notice saying so.
export function share(text, copiedNotice, toast) {
  const t = String(text);
  if (typeof navigator.share === 'function') {
    navigator.share({ text: t }).catch((e) => {
      if (e && e.name === 'AbortError') return;  // the user closed the sheet
      copy(t, copiedNotice, toast);
    });
    return;
  }
  copy(t, copiedNotice, toast);
}

// The clipboard (navigator.clipboard, else the older copy command), and a
// notice once the text is there.
export function copyText(text, notice, toast) {
  copy(String(text), notice, toast);
}

function copy(text, copiedNotice, toast) {
  const done = () => toast(copiedNotice());
  if (navigator.clipboard && typeof navigator.clipboard.writeText === 'function') {
    navigator.clipboard.writeText(text).then(done, () => {
      if (legacyCopy(text)) done();
    });
  } else if (legacyCopy(text)) {
    done();
  }
}

// For pages without the async clipboard (plain http on another host).
function legacyCopy(text) {
  const area = document.createElement('textarea');
  area.value = text;
  area.setAttribute('readonly', '');
  area.style.position = 'fixed';
  area.style.opacity = '0';
  document.body.appendChild(area);
  area.select();
  let ok = false;
  try {
    ok = document.execCommand('copy');
  } catch {
    ok = false;
  }
  area.remove();
  if (!ok) console.warn('orvandel: the text could not be copied');
  return ok;
}

// Keeps the display awake while the page is shown, as the window does: a
// screen wake lock taken when the page becomes visible and let go when it is
// hidden (the browser drops it then anyway). Without the Wake Lock API
// nothing happens. Returns { held(), stop() }, or null without the API.
export function keepScreenOn(nav = navigator, doc = document) {
  const api = nav && nav.wakeLock;
  if (!api || typeof api.request !== 'function') return null;
  let sentinel = null;
  let asking = false;
  let stopped = false;
  const wanted = () => !stopped && doc.visibilityState === 'visible';

  const release = () => {
    const s = sentinel;
    sentinel = null;
    if (s && !s.released) s.release().catch(() => {});
  };
  const take = () => {
    if (asking || sentinel || !wanted()) return;
    asking = true;
    Promise.resolve()
      .then(() => api.request('screen'))
      .then((s) => {
        asking = false;
        sentinel = s;
        s.addEventListener('release', () => {
          if (sentinel === s) sentinel = null;
        });
        // Hidden (or stopped) while the request was on its way.
        if (!wanted()) release();
      }, (e) => {
        asking = false;
        console.warn('orvandel: the display may sleep (no wake lock):', e && e.message ? e.message : e);
      });
  };
  const onVisibility = () => (doc.visibilityState === 'visible' ? take() : release());

  doc.addEventListener('visibilitychange', onVisibility);
  take();
  return {
    held: () => Boolean(sentinel && !sentinel.released),
    stop: () => {
      stopped = true;
      doc.removeEventListener('visibilitychange', onVisibility);
      release();
    },
  };
}
