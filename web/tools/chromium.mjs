// Finds the machine's Chromium for playwright-core (which brings no browser
// of its own): $CHROMIUM, or `chromium` on PATH, as a full path.

import fs from 'node:fs';
import path from 'node:path';

export const CHROMIUM_ARGS = [
  '--headless',
  '--disable-gpu',
  '--disable-quic',
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
];

function executable(file) {
  try {
    fs.accessSync(file, fs.constants.X_OK);
    return fs.statSync(file).isFile();
  } catch {
    return false;
  }
}

export function findChromium(env = process.env) {
  if (env.CHROMIUM) {
    const file = path.resolve(env.CHROMIUM);
    if (!executable(file)) throw new Error(`CHROMIUM=${env.CHROMIUM} is not an executable file`);
    return file;
  }
  for (const dir of (env.PATH || '').split(path.delimiter)) {
    if (!dir) continue;
    const file = path.join(path.resolve(dir), 'chromium');
    if (executable(file)) return file;
  }
  throw new Error('chromium was not found on PATH (install the Debian package chromium, or set CHROMIUM)');
}
