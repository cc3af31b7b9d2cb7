// How each laid-out object is drawn. Its shapes: paddings, corners, edges
// and the boxes of its parts, which the window draws and the page is sent,
// so that both draw one picture. Its colours, as the palette gives them:
// text inks, button fills and the surface that lies under an object; the
// layout check measures their contrast. Hover and pressed shades stay with
// the front-end that draws them.
#pragma once

#include <array>
#include <cstddef>

#include "app/layout/layout.h"
#include "app/layout/palette.h"

namespace orv {
class GameObject;
}

namespace orv::gui {

using palette::Color;

// The shapes of one box, in pixels; rects are placed as the box's rect is.
struct Decor {
    float padLeft = 0, padRight = 0;  // room the text keeps from the box's sides
    float radius = 0;                 // corners
    float edge = 0;                   // the resting outline's width (0: none)
    float ring = 0;                   // a focused control's (or a flagged field's) outline width
    Rect fill;                        // what its fill covers: a header band reaches the screen's sides
    Rect text;                        // where the lines go (a tile's caption strip)
    Rect icon;                        // a tile's or a list entry's icon
    Rect caret;                       // a dropdown's arrow, pointing down
    int bars = 0;                     // a menu button's glyph: this many bars
    std::array<Rect, 3> bar;
};

// The shapes of `o` laid out in `r`, its text `px` pixels high in `lines`
// lines. The paddings depend on the object and the metrics alone, so the
// layout asks for them before the box has a place.
Decor DecorOf(const GameObject& o, const Rect& r, float px, std::size_t lines, const Metrics& m);
inline Decor DecorOf(const Box& b, const Metrics& m) { return DecorOf(*b.object, b.rect, b.px, b.lines.size(), m); }

// The side of a list entry's icon, dp.
constexpr float kEntryIconDp = 36;

// The height of a picker tile's caption strip for its fitted text.
float CaptionHeight(float px, std::size_t lines, const Metrics& m);

// A layer's corners: a modal card's are rounder than a card's.
float LayerRadius(const Layer& l, const Metrics& m);

// Every colour is given in the theme in use.
// The ink of a text object.
Color TextInk(const GameObject& text);
// A button's caption ink and its resting fill.
Color ButtonInk(const GameObject& button);
Color ButtonFill(const GameObject& button);
// The opaque colour under an object: the nearest filled ancestor (a button,
// header band, card or notice), else the layer (a modal card or the screen).
Color SurfaceUnder(const GameObject& o);
// `top` laid over `under` by its alpha.
Color Over(Color top, Color under);
// WCAG contrast ratio of two opaque colours (1 to 21).
float Contrast(Color a, Color b);

}  // namespace orv::gui
