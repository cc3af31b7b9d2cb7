// Where a layer scrolls to show what a press of Calculate showed. After a
// solve: the first card that shows a result, and the other result cards
// (the area card) with it where they fit; when they do not, the first card's
// top comes first. After an error or a notice: the error line, the sentence
// under it and the notices, and the fields the error outlines with them
// where they fit. The scroll moves as little as it can, not at all when all
// of it is in view. Which press happened and where is the front-end's to say
// (Layouter::Reveal).
#pragma once

#include <cstddef>

#include "app/layout/layout.h"

namespace orv::gui {

// A stretch down a layer's content, in pixels.
struct Span {
    float top = 0, bottom = 0;
    bool Empty() const { return bottom <= top; }
};

// The scroll at which a pane whose top edge is `viewTop` on the screen and
// `viewH` tall shows `first`, and `all` (which holds it) where that fits,
// then keeping `margin` clear at either edge where there is room; `current`
// is the scroll now. Both spans are unscrolled screen positions. Not clamped.
float RevealScroll(float current, Span first, Span all, float viewTop, float viewH, float margin);

// The spans of what a press showed among the boxes of layer `layer` of `f`
// from index `from` on (placed unscrolled), as above: `first` is empty when
// the layer shows nothing a press shows.
struct Outcome {
    Span first, all;
};
Outcome PressOutcome(const Frame& f, size_t from, int layer);

}  // namespace orv::gui
