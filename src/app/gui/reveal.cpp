#include "app/gui/reveal.h"

#include <algorithm>
#include <map>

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
    Outcome out;
    std::map<const GameObject*, const Box*> boxOf;
    for (size_t i = from; i < f.boxes.size(); ++i)
        if (f.boxes[i].layer == layer) boxOf[f.boxes[i].object] = &f.boxes[i];
    // An error line or a notice: the press showed that.
    Span problem, fields;
    for (size_t i = from; i < f.boxes.size(); ++i) {
        const Box& b = f.boxes[i];
        if (b.layer != layer || b.fixed) continue;
        const std::string& role = Role(*b.object);
        if ((role == "error" && ShowsText(b)) || role == "notice")
            problem = Join(problem, b.rect);
        else if (b.object->Get<InputField>() && StyleFlag(*b.object, "outline"))
            fields = Join(fields, b.rect);
    }
    if (!problem.Empty()) {
        out.first = problem;
        out.all = fields.Empty() ? problem : Join(problem, Rect{0, fields.top, 0, fields.bottom - fields.top});
        return out;
    }
    // Else the cards that show results, each once.
    std::vector<const Box*> cards;
    for (size_t i = from; i < f.boxes.size(); ++i) {
        const Box& b = f.boxes[i];
        if (b.layer != layer || b.fixed || b.object->kind != "text" || Role(*b.object) != "value" || !ShowsText(b))
            continue;
        const Box* card = &b;
        for (const GameObject* p = b.object->parent(); p; p = p->parent()) {
            const auto it = boxOf.find(p);
            if (it != boxOf.end() && Role(*p) == "card") {
                card = it->second;
                break;
            }
        }
        if (std::find(cards.begin(), cards.end(), card) == cards.end()) cards.push_back(card);
    }
    if (cards.empty()) return out;
    out.first = Join({}, cards.front()->rect);
    out.all = out.first;
    for (const Box* c : cards) out.all = Join(out.all, c->rect);
    return out;
}

}  // namespace orv::gui
