// Text metrics for the page: widths from a canvas in the page's own font, and
// the word wrapping that both the core's layout (through platform.measure)
// and the DOM use, so a text always takes the lines the layout made room for.
// Sizes are in device pixels; line height is the font size, as in the window.

export const FAMILY = '"Orvandel Sans"';

// The core's font size is the height from ascent to descent (as the window's
// font rasteriser takes it); CSS and the canvas take the em size. DejaVu Sans
// has 2048 units to the em and 1901 + 483 from ascent to descent.
export const EM_PER_PX = 2048 / 2384;

const MAX_CACHED = 20000;

export class TextMetrics {
  // ctx: a canvas 2D context (any object with `font` and measureText()).
  constructor(ctx = document.createElement('canvas').getContext('2d')) {
    this.ctx = ctx;
    this.widths = new Map();
    this.boldSizes = new Set();  // font sizes drawn bold (titles), learnt from the view
  }

  // Font sizes whose texts the page draws bold; measure() follows them.
  // Sizes add up until forgetBoldSizes(), since the core keeps what it measured.
  addBoldSizes(sizes) {
    for (const px of sizes) this.boldSizes.add(px);
  }

  forgetBoldSizes() {
    this.boldSizes.clear();
  }

  width(text, px, bold = false) {
    const font = `${bold ? 'bold ' : ''}${px * EM_PER_PX}px ${FAMILY}`;
    const key = font + '\u0000' + text;
    let w = this.widths.get(key);
    if (w === undefined) {
      if (this.ctx.font !== font) this.ctx.font = font;
      w = this.ctx.measureText(text).width;
      if (this.widths.size > MAX_CACHED) this.widths.clear();
      this.widths.set(key, w);
    }
    return w;
  }

  // The lines of `text` at `px`, broken at blanks to fit `wrap` pixels
  // (wrap <= 0: only at "\n"). A word wider than the line is broken between
  // characters. Lines keep inner runs of blanks and lose trailing ones.
  lines(text, px, wrap, bold = false) {
    const out = [];
    for (const paragraph of String(text).split('\n')) {
      if (!(wrap > 0)) {
        out.push(paragraph.replace(/ +$/, ''));
        continue;
      }
      // Words with the blanks that follow them.
      const tokens = paragraph.match(/^ +|[^ ]+ */g) || [];
      const first = out.length;
      let line = '';
      for (const token of tokens) {
        const candidate = line + token;
        if (line === '' || this.width(candidate.trimEnd(), px, bold) <= wrap) {
          line = candidate;
        } else {
          out.push(line.trimEnd());
          line = token;
        }
        // A single word too wide for the line: cut it where it no longer fits.
        while (this.width(line.trimEnd(), px, bold) > wrap) {
          const chars = Array.from(line.trimEnd());
          let n = 1;
          while (n < chars.length && this.width(chars.slice(0, n + 1).join(''), px, bold) <= wrap) n++;
          out.push(chars.slice(0, n).join(''));
          line = line.slice(chars.slice(0, n).join('').length);
          if (line.trim() === '') break;
        }
      }
      if (line.trim() !== '' || out.length === first) out.push(line.trimEnd());
    }
    return out;
  }

  // [width, height] of the wrapped text, for the core's layout.
  measure(text, px, wrap) {
    const bold = this.boldSizes.has(px);
    const lines = this.lines(text, px, wrap, bold);
    let w = 0;
    for (const l of lines) w = Math.max(w, this.width(l, px, bold));
    return [w, lines.length * px];
  }
}
