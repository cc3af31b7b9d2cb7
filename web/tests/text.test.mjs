// The page's word wrapping, which the core's layout and the DOM share:
//   node --test tests/
// A fake canvas whose every character is one pixel wide makes the cases
// readable.

import assert from 'node:assert/strict';
import test from 'node:test';
import { EM_PER_PX, TextMetrics } from '../site/text.js';

function fakeCanvas() {
  const fonts = [];
  return {
    fonts,
    set font(f) { fonts.push(f); },
    get font() { return fonts[fonts.length - 1] || ''; },
    measureText: (t) => ({ width: Array.from(t).length }),
  };
}

test('lines break at blanks, keep inner runs of blanks and lose trailing ones', () => {
  const cases = [
    // [name, text, wrap, lines]
    ['fits on one line', 'abc def', 7, ['abc def']],
    ['breaks at the blank', 'abc def', 5, ['abc', 'def']],
    ['a fractional width', 'abc def', 3.5, ['abc', 'def']],
    ['two blanks inside stay', 'x =  5', 6, ['x =  5']],
    ['leading blanks stay', '  ab', 4, ['  ab']],
    ['trailing blanks go', 'ab  ', 3, ['ab']],
    ['a word wider than the line is cut', 'abcdefgh', 3, ['abc', 'def', 'gh']],
    ['a cut word goes on with the next', 'ab cdefgh ij', 4, ['ab', 'cdef', 'gh', 'ij']],
    ['one character wider than the line', 'W', 0.5, ['W']],
    ['line breaks and empty lines', 'a\n\nb', 10, ['a', '', 'b']],
    ['no wrap width: only line breaks', 'α = arctan(3 / 4) \n\nα = 36.8699', 0, ['α = arctan(3 / 4)', '', 'α = 36.8699']],
    ['empty text is one empty line', '', 5, ['']],
    ['non-Latin letters count as one each', 'ßß ππ', 2, ['ßß', 'ππ']],
  ];
  const m = new TextMetrics(fakeCanvas());
  for (const [name, text, wrap, lines] of cases) assert.deepEqual(m.lines(text, 10, wrap), lines, name);
});

test('measure gives the widest line and a line height of the font size per line', () => {
  const m = new TextMetrics(fakeCanvas());
  assert.deepEqual(m.measure('abc de\nfghij', 20, 0), [6, 40]);
  assert.deepEqual(m.measure('abc de fghij', 20, 5), [5, 60]);
});

test('sizes marked bold are measured in the bold face, at the em size of the font', () => {
  const canvas = fakeCanvas();
  const m = new TextMetrics(canvas);
  m.addBoldSizes([30]);
  m.measure('Title', 30, 0);
  assert.match(canvas.font, new RegExp(`^bold ${30 * EM_PER_PX}px `));
  m.measure('Body', 20, 0);
  assert.match(canvas.font, new RegExp(`^${20 * EM_PER_PX}px `));
  m.forgetBoldSizes();
  m.measure('Title', 30, 0);
  assert.match(canvas.font, new RegExp(`^${30 * EM_PER_PX}px `));
});
