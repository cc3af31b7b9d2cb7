// The page's text widths, which the core's layout measures with:
//   node --test tests/
import assert from 'node:assert/strict';
import test from 'node:test';
import { EM_PER_PX, TextMetrics } from '../site/text.js';

// A fake canvas: every character one pixel wide per em pixel, bold ones two.
function fakeCanvas() {
  const fonts = [];
  return {
    fonts,
    set font(f) { fonts.push(f); },
    get font() { return fonts[fonts.length - 1] || ''; },
    measureText(t) {
      const em = parseFloat(this.font.replace(/^bold /, ''));
      return { width: Array.from(t).length * em * (this.font.startsWith('bold ') ? 2 : 1) };
    },
  };
}

test('widths are taken in the asked face at the em size of the font, and cached', () => {
  const canvas = fakeCanvas();
  const m = new TextMetrics(canvas);
  assert.equal(m.width('ab', 10), 2 * 10 * EM_PER_PX);
  assert.match(canvas.font, new RegExp(`^${10 * EM_PER_PX}px `));
  assert.equal(m.width('ab', 10, true), 4 * 10 * EM_PER_PX);
  assert.match(canvas.font, new RegExp(`^bold ${10 * EM_PER_PX}px `));
  const set = canvas.fonts.length;
  assert.equal(m.width('ab', 10), 2 * 10 * EM_PER_PX);
  assert.equal(canvas.fonts.length, set, 'a measured text is not measured again');
});

test('letters outside Latin count one each', () => {
  const m = new TextMetrics(fakeCanvas());
  assert.equal(m.width('ßπα', 1 / EM_PER_PX), 3);
});
