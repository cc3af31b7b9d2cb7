// The colours each kind of laid-out object is drawn in, as the palette gives
// them: text inks, button fills and the surface that lies under an object.
// The window draws with them and the layout check measures their contrast;
// hover and pressed shades stay with the front-end that draws them.
#pragma once

#include "app/figures/palette.h"

namespace orv {
class GameObject;
}

namespace orv::gui {

using palette::Color;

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
