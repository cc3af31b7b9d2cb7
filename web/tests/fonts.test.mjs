// tools/subset-fonts.py: the cut fonts hold every character the app shows,
// with the whole fonts' advance widths and kerning, so that text measures
// the same. Reads the fonts with fontTools (python3-fonttools).

import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import test from 'node:test';
import { fileURLToPath } from 'node:url';

const WEB = path.join(path.dirname(fileURLToPath(import.meta.url)), '..');
const ROOT = path.join(WEB, '..');
const FONT_DIR = process.env.ORVANDEL_FONT_DIR || '/usr/share/fonts/truetype/dejavu';
const PYTHON = process.env.ORVANDEL_PYTHON || (fs.existsSync('/usr/bin/python3') ? '/usr/bin/python3' : 'python3');

// Number texts in every culture, and the formula sheets' signs.
const NUMBERS = '0123456789+-−.,\u00A0\u202FE NaN Infinity';
const FORMULAS = '√²³πßºαβγθφ×·°±½=()/';

function jsonStrings(value, out) {
  if (typeof value === 'string') out.push(value);
  else if (Array.isArray(value)) for (const v of value) jsonStrings(v, out);
  else if (value && typeof value === 'object') {
    for (const [k, v] of Object.entries(value)) {
      out.push(k);
      jsonStrings(v, out);
    }
  }
  return out;
}

function appCharacters() {
  const chars = new Set([...NUMBERS, ...FORMULAS]);
  for (const folder of ['assets/scenes', 'assets/i18n']) {
    for (const name of fs.readdirSync(path.join(ROOT, folder)).filter((n) => n.endsWith('.json'))) {
      const data = JSON.parse(fs.readFileSync(path.join(ROOT, folder, name), 'utf8'));
      for (const s of jsonStrings(data, [])) for (const c of s) chars.add(c);
    }
  }
  return [...chars].map((c) => c.codePointAt(0)).filter((cp) => cp >= 0x20);
}

// {codepoint: advance width} and the GPOS features of a font file.
function readFont(file) {
  const script = `
import json, sys
from fontTools.ttLib import TTFont
f = TTFont(sys.argv[1])
cmap, hmtx = f.getBestCmap(), f['hmtx'].metrics
features = sorted({r.FeatureTag for r in f['GPOS'].table.FeatureList.FeatureRecord}) if 'GPOS' in f else []
print(json.dumps({'flavor': f.flavor, 'advances': {c: hmtx[g][0] for c, g in cmap.items()}, 'gpos': features}))
`;
  const r = spawnSync(PYTHON, ['-c', script, file], { encoding: 'utf8', maxBuffer: 64 << 20 });
  assert.equal(r.status, 0, r.stderr);
  return JSON.parse(r.stdout);
}

test('the cut fonts hold every character of the scenes, translations and numbers, at the whole fonts\' widths', (t) => {
  const out = fs.mkdtempSync(path.join(os.tmpdir(), 'orvandel-fonts-'));
  t.after(() => fs.rmSync(out, { recursive: true, force: true }));
  const r = spawnSync(PYTHON, [path.join(WEB, 'tools', 'subset-fonts.py'), out, '--font-dir', FONT_DIR], { encoding: 'utf8' });
  assert.equal(r.status, 0, r.stderr);
  const wanted = appCharacters();
  for (const name of ['DejaVuSans', 'DejaVuSans-Bold']) {
    const whole = readFont(path.join(FONT_DIR, `${name}.ttf`));
    const cut = readFont(path.join(out, `${name}.woff2`));
    assert.equal(cut.flavor, 'woff2', name);
    const missing = wanted.filter((cp) => !(cp in cut.advances) && cp in whole.advances);
    assert.deepEqual(missing.map((cp) => `U+${cp.toString(16).toUpperCase().padStart(4, '0')}`), [], `${name} lacks characters the app shows`);
    const changed = Object.keys(cut.advances).filter((cp) => cut.advances[cp] !== whole.advances[cp]);
    assert.deepEqual(changed, [], `${name}: advance widths differ from the whole font`);
    assert.ok(cut.gpos.includes('kern'), `${name} lost its kerning`);
    // The cut is a cut: a glyph the app cannot show is not carried along.
    assert.ok(!(0x0416 in cut.advances), `${name} still holds Cyrillic`);
    assert.ok(Object.keys(cut.advances).length < Object.keys(whole.advances).length / 4, `${name} is hardly smaller`);
  }
});
