// Records which of the core's functions the page's start runs, for
// wasm-split: node runs the instrumented core (linked with -sSPLIT_MODULE)
// through what a first visit does before the rest of the code can be in:
// the app made with the page's settings (languages, screen sizes, themes, a
// result link, a stored history), its views and notices, the start screen's
// fields typed into (valid, invalid and empty values, both decimal marks),
// its unit list, its tip closed, its Calculate and Clear pressed. The page's
// services are stand-ins that answer as the browser's do (text widths from
// a fixed advance a character).
//
//   node web/tools/profile-core.mjs CORE_JS INSTRUMENTED_WASM DATA OUT_PROFILE

import fs from 'node:fs';
import path from 'node:path';
import { createRequire } from 'node:module';

const LANGUAGES = ['en-US', 'fr-FR', 'es-ES', 'pt-BR', 'de-DE'];
const SCREENS = [[360, 640], [412, 915], [1080, 1920], [720, 1600], [640, 360], [1920, 1080]];
const VALUES = ['3', '4', '5', '', 'abc', '-2', '0', '1e400', '3.5', '3,5', '1 000', '45', '90', '0.5', '12345678.9'];

function services(store) {
  return {
    measure: (text, px, bold) => String(text).length * px * (bold ? 0.62 : 0.55),
    setPref: (key, value) => { store.prefs[key] = value; return 'full'; },
    setText: (name, text) => { store.texts[name] = text; return ''; },
    getText: (name) => (name in store.texts ? store.texts[name] : null),
    openUrl: () => {},
    share: () => {},
    copy: () => {},
  };
}

// What the page does after each action: scroll positions in, a view, the
// language, the log, the notices, and the pending frames.
function draw(app) {
  const view = JSON.parse(app.view());
  for (const layer of view.layers) app.scrolled(layer.id, 0);
  app.languageTag();
  app.takeLog();
  const notice = app.takeNotice();
  if (notice) app.noticeView(notice, JSON.stringify(view.layers.map(() => 0)));
  for (let i = 0; i < 5 && app.pending(); i++) app.frame();
  return view;
}

function act(app, action) {
  action();
  app.frame();
  return draw(app);
}

const boxes = (view, kind) => view.boxes.filter((b) => b.layer === view.layers.length - 1 && b.kind === kind);
const named = (view, name) => view.boxes.find((b) => b.name === name);

function session(core, { language, screen, theme, link, store, decimal }) {
  const config = {
    prefs: store.prefs, texts: store.texts, language, decimalSeparator: decimal, groupSeparator: decimal === ',' ? '.' : ',',
    screen, consent: null, theme, address: 'https://example.org/app/', link,
  };
  const app = new core.WebApp(JSON.stringify(config), services(store));
  app.frame();
  const linkNotice = app.openLink(link);
  app.frame();
  let view = draw(app);
  if (linkNotice) app.noticeView(linkNotice, '[0]');
  // The first start's tip over the form.
  const close = named(view, 'BotonCerrarTutorial');
  if (close) view = act(app, () => app.press(close.id));
  const inputs = boxes(view, 'input');
  const calculate = named(view, 'BotonCalcular');
  const clear = named(view, 'BotonLimpiar');
  const units = boxes(view, 'dropdown');
  for (let round = 0; round < VALUES.length; round++) {
    inputs.forEach((input, i) => {
      const value = VALUES[(round + i) % VALUES.length];
      // Typed a character at a time, as an input event each.
      for (let n = 1; n <= value.length; n++) app.typeText(input.id, value.slice(0, n));
      if (!value) app.typeText(input.id, '');
      act(app, () => {});
    });
    if (round % 4 === 1) for (const u of units) act(app, () => app.select(u.id, round % 8 === 1 ? 1 : 0));
    if (calculate) view = act(app, () => app.press(calculate.id));
    if (clear && round % 3 === 2) act(app, () => app.press(clear.id));
  }
  // Two sides only, then three, in either unit.
  for (const u of units.length ? units : [null]) {
    for (const index of [0, 1]) {
      if (u) act(app, () => app.select(u.id, index));
      inputs.forEach((input, i) => app.typeText(input.id, i < 2 ? String(i + 3) : ''));
      if (calculate) act(app, () => app.press(calculate.id));
      inputs.forEach((input, i) => app.typeText(input.id, i === 0 ? '30' : i === 3 ? '40' : ''));
      if (calculate) act(app, () => app.press(calculate.id));
    }
  }
  app.resize(screen[0], Math.round(screen[1] * 0.6));  // a phone's keyboard up
  draw(app);
  app.setTheme(theme === 'dark' ? 'light' : 'dark');
  draw(app);
  app.resize(screen[0], screen[1]);
  draw(app);
  app.copiedNotice();
  app.copyNotice();
}

async function main([glue, wasm, data, out]) {
  if (!out) throw new Error('usage: node profile-core.mjs CORE_JS INSTRUMENTED_WASM DATA OUT_PROFILE');
  // The loader fetches its data file; node has no such address.
  // The rest of the core (the instrumented module has none) is not there.
  globalThis.fetch = async (url) => {
    if (!String(url).endsWith('.data')) return { ok: false, status: 404 };
    const bytes = fs.readFileSync(data);
    return { ok: true, arrayBuffer: async () => bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.length) };
  };
  const create = createRequire(import.meta.url)(path.resolve(glue));
  const core = await create({ locateFile: (f) => f, wasmBinary: fs.readFileSync(wasm), printErr: () => {} });
  for (const [i, language] of LANGUAGES.entries()) {
    const screen = SCREENS[i % SCREENS.length];
    const decimal = language.startsWith('en') ? '.' : ',';
    // A first visit, a second one on what the first stored, and a first
    // visit by a result link.
    const store = { prefs: {}, texts: {} };
    session(core, { language, screen, theme: i % 2 ? 'dark' : 'light', link: '', store, decimal });
    session(core, { language, screen: SCREENS[(i + 2) % SCREENS.length], theme: 'light', link: '', store, decimal });
    session(core, {
      language, screen: SCREENS[(i + 4) % SCREENS.length], theme: 'dark', link: '?f=right&a=3&b=4&u=deg',
      store: { prefs: {}, texts: {} }, decimal,
    });
  }
  const size = 1 << 20;
  const at = core._malloc(size);
  const written = core.asm.__write_profile(at, size);
  if (!(written > 8)) throw new Error('the core wrote no profile: was it built with -sSPLIT_MODULE?');
  fs.writeFileSync(out, core.HEAPU8.slice(at, at + written));
}

await main(process.argv.slice(2));
