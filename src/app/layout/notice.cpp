#include "app/layout/notice.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace orv::gui {

namespace {

// In dp: the band's paddings, its distance from the bottom and the sides,
// its widest, and the room it keeps from what it moves aside for.
constexpr float kPadX = 16, kPadY = 10, kBottom = 24, kMargin = 16, kWidest = 440, kClear = 8;

bool HasInk(const Box& b) {
    return std::any_of(b.lines.begin(), b.lines.end(),
                       [](const std::string& l) { return l.find_first_not_of(' ') != std::string::npos; });
}

// How much a notice must leave a box in sight: 2 for a value or an error
// line that shows something, a field, a dropdown, a notice panel; 1 for a
// label (a field's or a result's) that shows something; else 0.
int Keep(const Box& b) {
    const GameObject& o = *b.object;
    const std::string& role = Role(o);
    if (o.kind == "input" || o.kind == "dropdown" || role == "notice") return 2;
    if (o.kind != "text" || !HasInk(b)) return 0;
    if (role == "value" || role == "error") return 2;
    return role == "label" || role == "small" ? 1 : 0;
}

float Overlap(const Rect& a, const Rect& b) {
    const float w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
    const float h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
    return w > 0 && h > 0 ? w * h : 0;
}

struct Kept {
    Rect rect;
    int keep;
};

// The boxes a notice should leave in sight, where they are seen: clipped to
// their layers (a landscape form to its pane); of the top layer and, under a
// card, of the screens it lies over down to the first full-screen one.
std::vector<Kept> InSight(const Frame& f) {
    std::vector<Kept> out;
    for (int l = f.TopLayer(); l >= 0; --l) {
        for (const Box& b : f.boxes) {
            const int keep = b.layer == l ? Keep(b) : 0;
            if (keep == 0) continue;
            const Rect& v = b.fixed ? f.layers[l].viewport : f.layers[l].pane;
            const float x = std::max(b.rect.x, v.x), y = std::max(b.rect.y, v.y);
            const float w = std::min(b.rect.x + b.rect.w, v.x + v.w) - x;
            const float h = std::min(b.rect.y + b.rect.h, v.y + v.h) - y;
            if (w > 0 && h > 0) out.push_back({{x, y, w, h}, keep});
        }
        if (!f.layers[l].modal) break;
    }
    return out;
}

}  // namespace

NoticeBox LayOutNotice(const Frame& f, const std::string& text, const LineWidth& width) {
    const Metrics& m = f.metrics;
    NoticeBox n;
    const float padX = kPadX * m.scale, padY = kPadY * m.scale;
    const float widest = std::min(f.width - 2 * kMargin * m.scale, kWidest * m.scale) - 2 * padX;
    const TextFit fit = FitText(width, text, m.small * m.scale, std::max(1.0f, widest), false, true, kTextFloor);
    n.px = fit.px;
    n.lines = fit.lines;
    n.fits = fit.fits;
    float inner = 0;
    for (const std::string& line : n.lines) inner = std::max(inner, width(line, n.px, false));
    inner = std::min(inner, std::max(1.0f, widest));
    const float h = static_cast<float>(n.lines.size()) * n.px * kLineHeight;
    const float bw = inner + 2 * padX, bh = h + 2 * padY;

    // At the bottom, in the middle; where that would hide something the
    // user reads or types in, at the nearest place that hides nothing (or,
    // with no such place, the least): beside or above or below what it
    // would hide, within the screen's margins. Labels come second.
    const std::vector<Kept> kept = InSight(f);
    const float margin = kMargin * m.scale, clear = kClear * m.scale;
    const float x0 = (f.width - bw) / 2, y0 = f.height - bh - kBottom * m.scale;
    const float xLow = std::min(x0, margin), xHigh = std::max(x0, f.width - margin - bw);
    const float yLow = std::min(y0, margin);
    std::vector<float> xs{x0}, ys{y0, yLow};
    auto add = [](std::vector<float>& v, float at) {
        if (std::find(v.begin(), v.end(), at) == v.end()) v.push_back(at);
    };
    for (const Kept& k : kept) {
        const Rect& r = k.rect;
        add(xs, std::clamp(r.x - clear - bw, xLow, xHigh));
        add(xs, std::clamp(r.x + r.w + clear, xLow, xHigh));
        add(ys, std::clamp(r.y - clear - bh, yLow, y0));
        add(ys, std::clamp(r.y + r.h + clear, yLow, y0));
    }
    // Hidden area of what must stay in sight, of labels, and the distance
    // moved: the least first.
    Rect best{x0, y0, bw, bh};
    std::array<float, 3> bestCost{-1, 0, 0};
    for (const float y : ys)
        for (const float x : xs) {
            const Rect at{x, y, bw, bh};
            std::array<float, 3> cost{0, 0, std::fabs(x - x0) + std::fabs(y - y0)};
            for (const Kept& k : kept) cost[k.keep == 2 ? 0 : 1] += Overlap(at, k.rect);
            bool better = bestCost[0] < 0;
            for (size_t i = 0; i < cost.size() && !better; ++i) {
                if (cost[i] < bestCost[i] - 0.5f) better = true;
                if (cost[i] > bestCost[i] + 0.5f) break;
            }
            if (better) {
                best = at;
                bestCost = cost;
            }
        }
    n.box = best;
    n.text = Rect{n.box.x + padX, n.box.y + padY, inner, h};
    // A pill for one line; a rounded card for more.
    n.radius = n.lines.size() <= 1 ? n.box.h / 2 : std::min(n.box.h / 2, m.radius * m.scale);
    return n;
}

int NoticeMs(const std::string& text) {
    int letters = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++letters;
    return std::min(8000, 2500 + 40 * std::max(0, letters - 30));
}

}  // namespace orv::gui
