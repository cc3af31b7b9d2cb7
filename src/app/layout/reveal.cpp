#include "app/layout/reveal.h"

#include <algorithm>

#include "platform/ui.h"

namespace orv::gui {

namespace {

Span Join(Span a, const Rect& r) {
    if (a.Empty()) return {r.y, r.y + r.h};
    return {std::min(a.top, r.y), std::max(a.bottom, r.y + r.h)};
}

bool ShowsText(const Box& b) {
    return std::any_of(b.lines.begin(), b.lines.end(), [](const std::string& l) { return !l.empty(); });
}

}  // namespace

float RevealScroll(float current, Span first, Span all, float viewTop, float viewH, float margin) {
    const float viewBottom = viewTop + viewH;
    auto room = [&](Span s) { return std::clamp((viewH - (s.bottom - s.top)) / 2, 0.0f, margin); };
    if (all.bottom - all.top <= viewH) {
        // All of it: the least move that shows it, with a margin.
        const float pad = room(all);
        float scroll = std::max(current, all.bottom + pad - viewBottom);
        return std::min(scroll, all.top - pad - viewTop);
    }
    // Not all of it: the first against the pane's edge on the side away
    // from the rest, and as much of the rest beside it as fits.
    if (first.bottom - first.top <= viewH && all.top < first.top - 0.5f)
        return first.bottom - viewBottom;  // the rest above (the fields an error names)
    return first.top - viewTop;
}

Outcome PressOutcome(const Frame& f, size_t from, int layer) {
    // One pass: an error line or a notice (the press showed that), the
    // fields the error outlines, and the cards that show results (a card's
    // box comes just before those of what it holds).
    Span problem, fields, first, all;
    const Box* card = nullptr;
    const Box* counted = nullptr;
    for (size_t i = from; i < f.boxes.size(); ++i) {
        const Box& b = f.boxes[i];
        if (b.layer != layer || b.fixed) continue;
        const std::string& role = Role(*b.object);
        if (role == "notice" || (role == "error" && ShowsText(b))) {
            problem = Join(problem, b.rect);
        } else if (role == "card") {
            card = &b;
        } else if (role == "value" && card && card != counted && ShowsText(b)) {
            const GameObject* p = b.object->parent();
            while (p && p != card->object) p = p->parent();
            if (!p) continue;
            counted = card;
            if (first.Empty()) first = Join(first, card->rect);
            all = Join(all, card->rect);
        } else if (StyleFlag(*b.object, "outline")) {
            fields = Join(fields, b.rect);
        }
    }
    if (problem.Empty()) return {first, all};
    return {problem, fields.Empty() ? problem : Join(problem, Rect{0, fields.top, 0, fields.bottom - fields.top})};
}

}  // namespace orv::gui
