/*
 * Chooses text and fill colours from an object's kind, role and place, and works out what colour
 * lies behind it. The choosing functions return named colours, and their public wrappers pass
 * these through Themed(). SurfaceUnder() collects fills while climbing the parents and blends them
 * with Over() into one opaque colour, the form that Contrast() needs.
 */
#include "app/gui/decor.h"

#include <cmath>

#include "app/gui/layout.h"
#include "platform/object.h"

namespace orv::gui {

using namespace palette;

namespace {

// The header test comes before the roles, so even an error or hint in the header gets the ink
// meant for the primary colour.
Color NamedTextInk(const GameObject& o) {
    const std::string& role = Role(o);
    if (InHeader(o)) return kOnPrimary;
    if (role == "error") return kError;
    if (role == "label" || role == "hint") return kMuted;
    return kText;
}

Color NamedButtonInk(const GameObject& b) {
    const std::string& role = Role(b);
    if (role == "primary" || InHeader(b)) return kOnPrimary;
    if (role == "tile" || role == "item") return kText;
    return kPrimaryInk;
}

// The role "primary" is tested before the header, so such a button keeps its solid fill there
// instead of the veil.
Color NamedButtonFill(const GameObject& b) {
    const std::string& role = Role(b);
    if (role == "primary") return kPrimary;
    if (InHeader(b)) return Color{0xFFFFFF, 30};  // a light veil over the header band
    if (role == "tile" || role == "item") return kCard;
    // Fully transparent, so SurfaceUnder() looks on to what lies behind the button.
    if (role == "icon") return Color{0xFFFFFF, 0};
    return kTint;
}

}  // namespace

Color TextInk(const GameObject& o) { return Themed(NamedTextInk(o)); }

Color ButtonInk(const GameObject& b) { return Themed(NamedButtonInk(b)); }

Color ButtonFill(const GameObject& b) { return Themed(NamedButtonFill(b)); }

namespace {

// The fill an object itself paints, if any.
bool OwnFill(const GameObject& o, Color& fill) {
    // When the result is false, `fill` has not been set and must not be used.
    const std::string& role = Role(o);
    if (o.kind == "button") {
        fill = ButtonFill(o);
        return true;
    }
    if (o.kind == "input" || o.kind == "dropdown") {
        fill = Themed(kCard);
        return true;
    }
    if (o.kind == "panel" || o.kind == "group") {
        if (role == "header") fill = Themed(kPrimary);
        else if (role == "card" || role == "results") fill = Themed(kCard);
        else if (role == "notice") fill = Themed(kNotice);
        else return false;
        return true;
    }
    if (o.kind == "canvas" || IsOverlay(o)) {
        fill = Themed(Role(o) == "overlay" ? kCard : kBackground);
        return true;
    }
    return false;
}

}  // namespace

Color SurfaceUnder(const GameObject& o) {
    // Fills from the object up to the first opaque one, then laid back down.
    std::vector<Color> fills;
    // A text paints no fill of its own, so the search starts at its parent; other objects count
    // themselves.
    for (const GameObject* p = o.kind == "text" ? o.parent() : &o; p; p = p->parent()) {
        Color c;
        if (!OwnFill(*p, c)) continue;
        fills.push_back(c);
        if (c.alpha == 255) break;
    }
    // The base when no opaque fill was found; otherwise the opaque one covers it at the first
    // step.
    Color out = Themed(kBackground);
    // Blends from the outermost fill inwards. In the light theme, a header button's white veil of
    // alpha 30 over 0x3451D1 gives 0x4C65D6.
    for (auto it = fills.rbegin(); it != fills.rend(); ++it) out = Over(*it, out);
    return out;
}

// Mixes each channel separately and rounds it. `under` is taken as opaque: its alpha is ignored
// and the result has alpha 255 and no token.
Color Over(Color top, Color under) {
    const float a = top.alpha / 255.0f;
    auto mix = [&](int shift) {
        const float t = static_cast<float>((top.rgb >> shift) & 0xFF), u = static_cast<float>((under.rgb >> shift) & 0xFF);
        return static_cast<std::uint32_t>(std::lround(t * a + u * (1 - a))) << shift;
    };
    return Color{mix(16) | mix(8) | mix(0), 255};
}

// The order of the arguments does not matter. Black and white give (1 + 0.05) / (0 + 0.05) = 21.
// Alpha is ignored, so lay a translucent colour over its surface first.
float Contrast(Color a, Color b) {
    auto luminance = [](Color c) {
        auto channel = [&](int shift) {
            const double v = ((c.rgb >> shift) & 0xFF) / 255.0;
            // Undoes the sRGB curve, since luminance is a weighted sum of linear light.
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(16) + 0.7152 * channel(8) + 0.0722 * channel(0);
    };
    const double la = luminance(a), lb = luminance(b);
    return static_cast<float>((std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05));
}

}  // namespace orv::gui
