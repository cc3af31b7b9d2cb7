#include "app/layout/decor.h"

#include <algorithm>
#include <cmath>

#include "app/layout/layout.h"
#include "platform/object.h"

namespace orv::gui {

using namespace palette;

namespace {

// A focused control's outline (and a flagged field's): thicker on dense screens.
float Ring(const Metrics& m) { return 2.5f * std::max(1.0f, m.scale * 0.5f); }

}  // namespace

float CaptionHeight(float px, std::size_t lines, const Metrics& m) {
    // One line keeps the height of the full size when it shrinks, so tiles
    // side by side keep their captions level.
    const float body = m.font * m.scale;
    const float block = lines <= 1 ? body * kLineHeight : static_cast<float>(lines) * px * kLineHeight;
    return std::max(body * 1.6f, block + 0.6f * px);
}

float LayerRadius(const Layer& l, const Metrics& m) { return l.modal ? m.radius * 1.5f * m.scale : 0; }

Decor DecorOf(const GameObject& o, const Rect& r, float px, std::size_t lines, const Metrics& m) {
    Decor d;
    const std::string& role = Role(o);
    const float s = m.scale, radius = m.radius * s;
    d.fill = r;
    if (o.kind == "panel" || o.kind == "group") {
        if (role == "header") {
            // The band reaches the screen's sides and top across the canvas's padding.
            const float pad = m.pad * s;
            d.fill = Rect{r.x - pad, r.y - pad, r.w + 2 * pad, r.h + pad};
        } else if (role == "card" || role == "results") {
            d.radius = radius;
            d.edge = 1.0f;
        } else if (role == "notice") {
            d.radius = radius;
            d.edge = 1.5f;
        }
    } else if (o.kind == "input") {
        d.padLeft = d.padRight = 12 * s;
        d.radius = radius * 0.8f;
        d.edge = StyleFlag(o, "readonly") ? 0.0f : 1.0f;
        d.ring = Ring(m);
    } else if (o.kind == "dropdown") {
        d.padLeft = 12 * s;
        d.padRight = 24 * s;  // room for the arrow
        d.radius = radius;
        d.edge = 1.0f;
        d.ring = Ring(m);
        // The arrow keeps the text's distance from the right side.
        const float half = 5 * s;
        d.caret = Rect{r.x + r.w - d.padLeft - 2 * half, r.y + r.h / 2 - half / 2, 2 * half, half};
    } else if (o.kind == "button") {
        d.radius = radius;
        d.ring = Ring(m);
        if (role == "icon") {
            // A menu glyph drawn as three bars, so it never depends on a font.
            const float cx = r.x + r.w / 2, cy = r.y + r.h / 2, w = std::min(r.w, r.h) * 0.22f, t = 2.2f * s;
            d.bars = 3;
            for (int i = 0; i < 3; ++i) d.bar[i] = Rect{cx - w, cy + (i - 1) * w * 0.6f - t / 2, 2 * w, t};
        } else if (role == "entry") {
            // A list row: its icon in a square at the left, the lines after it.
            const float icon = kEntryIconDp * s, side = 12 * s;
            d.padLeft = side + icon + 10 * s;
            d.padRight = side;
            d.edge = 1.0f;
            const float h = std::max(0.0f, std::min(icon, r.h - 8 * s));
            d.icon = Rect{r.x + side, r.y + (r.h - h) / 2, h, h};
        } else {
            d.padLeft = d.padRight = (role == "tile" ? 6 : 14) * s;
            if (role == "tile" || role == "item") d.edge = 1.0f;
        }
    }
    d.text = Rect{r.x + d.padLeft, r.y, std::max(0.0f, r.w - d.padLeft - d.padRight), r.h};
    if (o.kind == "button" && role == "tile") {
        // The caption in a strip along the bottom, the icon above it.
        const float caption = CaptionHeight(px, lines, m), top = r.h * 0.1f;
        d.text = Rect{d.text.x, r.y + r.h - caption, d.text.w, caption};
        d.icon = Rect{r.x + r.w * 0.25f, r.y + top, r.w * 0.5f, std::max(0.0f, r.h - caption - top)};
    }
    return d;
}

namespace {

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
    if (role == "tile" || role == "item" || role == "entry") return kText;
    return kPrimaryInk;
}

Color NamedButtonFill(const GameObject& b) {
    const std::string& role = Role(b);
    if (role == "primary") return kPrimary;
    if (InHeader(b)) return Color{0xFFFFFF, 30};  // a light veil over the header band
    if (role == "tile" || role == "item" || role == "entry") return kCard;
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
        if (role == "header")
            fill = Themed(kPrimary);
        else if (role == "card" || role == "results")
            fill = Themed(kCard);
        else if (role == "notice")
            fill = Themed(kNotice);
        else
            return false;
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
    for (const GameObject* p = o.kind == "text" ? o.parent() : &o; p; p = p->parent()) {
        Color c;
        if (!OwnFill(*p, c)) continue;
        fills.push_back(c);
        if (c.alpha == 255) break;
    }
    Color out = Themed(kBackground);
    for (auto it = fills.rbegin(); it != fills.rend(); ++it) out = Over(*it, out);
    return out;
}

Color Over(Color top, Color under) {
    const float a = top.alpha / 255.0f;
    auto mix = [&](int shift) {
        const float t = static_cast<float>((top.rgb >> shift) & 0xFF),
                    u = static_cast<float>((under.rgb >> shift) & 0xFF);
        return static_cast<std::uint32_t>(std::lround(t * a + u * (1 - a))) << shift;
    };
    return Color{mix(16) | mix(8) | mix(0), 255};
}

float Contrast(Color a, Color b) {
    auto luminance = [](Color c) {
        auto channel = [&](int shift) {
            const double v = ((c.rgb >> shift) & 0xFF) / 255.0;
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(16) + 0.7152 * channel(8) + 0.0722 * channel(0);
    };
    const double la = luminance(a), lb = luminance(b);
    return static_cast<float>((std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05));
}

}  // namespace orv::gui
