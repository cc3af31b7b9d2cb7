/*
 * Finds the value text under a point, names it from its row and hands its text to the clipboard.
 * CopyTargetAt and CopyValue share the test in IsCopyTarget, so what can be hit is also what can
 * be copied.
 */
#include "app/gui/result_copy.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/engine_error.h"
#include "platform/ui.h"

namespace orv::gui {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

bool HasInk(const std::string& s) {
    return std::any_of(s.begin(), s.end(), [](char c) { return !IsBlank(c); });
}

}  // namespace

bool IsCopyTarget(const GameObject& o) {
    if (o.kind != "text" || Role(o) != "value" || !o.activeInHierarchy()) return false;
    const Text* t = o.Get<Text>();
    return t && HasInk(t->text());
}

std::string ValueLabel(const GameObject& value) {
    const GameObject* row = value.parent();
    if (!row) return "";
    std::string label;
    for (const auto& c : row->children()) {
        if (c.get() == &value) break;
        // Hidden siblings never supply a label. In a row "a =", "3", "b =", "4", the "3" clears "a
        // =", so the label for "4" is "b".
        if (!c->activeSelf() || c->kind != "text") continue;
        const Text* t = c->Get<Text>();
        if (!t) continue;
        if (Role(*c) == "value")
            label.clear();  // what came before belongs to that value
        else if (label.empty() && HasInk(t->text()))
            label = t->text();
    }
    while (!label.empty() && (IsBlank(label.back()) || label.back() == '=')) label.pop_back();
    size_t from = 0;
    while (from < label.size() && IsBlank(label[from])) ++from;
    return label.substr(from);
}

GameObject* CopyTargetAt(const Frame& f, float x, float y) {
    const int top = f.TopLayer();
    if (top < 0 || !f.layers[top].viewport.Contains(x, y)) return nullptr;
    const float least = kTouchDp * f.metrics.scale;
    for (auto it = f.boxes.rbegin(); it != f.boxes.rend(); ++it) {
        if (it->layer != top || !IsCopyTarget(*it->object)) continue;
        Rect r = it->rect;
        // If the least size is 48, a 20 high line moves up by 14 and becomes 48 high. Widened
        // boxes can overlap; the one placed last wins.
        if (r.h < least) {
            r.y -= (least - r.h) / 2;
            r.h = least;
        }
        if (r.w < least) {
            r.x -= (least - r.w) / 2;
            r.w = least;
        }
        if (r.Contains(x, y)) return it->object;
    }
    return nullptr;
}

bool CopyValue(Engine& engine, const GameObject& o) {
    if (!IsCopyTarget(o)) return false;
    Clipboard* clipboard = engine.services().clipboard;
    // Checked after the target test, so a missing clipboard raises an error only when there is
    // something to copy.
    if (!clipboard) throw EngineError("no clipboard to copy " + o.name() + " to");
    clipboard->Copy(o.Get<Text>()->text());
    return true;
}

}  // namespace orv::gui
