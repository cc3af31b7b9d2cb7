// Text metrics for the page: the width of one line of text in the page's own
// font, measured on a canvas. The core lays every text out with these widths
// (through platform.measure) and sends the lines it chose, so the DOM draws
// exactly those lines and never wraps on its own. Sizes are in device pixels.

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
  }

  // The width of `text` on one line at `px`, in the bold or the regular face.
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
}
