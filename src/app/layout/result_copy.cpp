/*
 * Decides which shown values can be copied, finds the one under a point, names it and hands its
 * text to the clipboard. CopyTargets gathers the solved canvases of a tree once, and Has then
 * tests single objects against that set. CopyTargetAt builds the set once for all boxes it tries,
 * while IsCopyTarget and CopyValue build a new one per call.
 */
#include "app/layout/result_copy.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/engine_error.h"
#include "platform/reflection.h"
#include "platform/ui.h"

namespace orv::gui {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

bool HasInk(const std::string& s) {
    return std::any_of(s.begin(), s.end(), [](char c) { return !IsBlank(c); });
}

// The canvas an object lies on.
const GameObject* CanvasOf(const GameObject& o) {
    // Starts at the object itself, so a canvas is its own canvas; the nearest one upwards wins.
    for (const GameObject* p = &o; p; p = p->parent())
        if (p->kind == "canvas") return p;
    return nullptr;
}

// Outside any layout copy the scope is the root of the object's tree.
const GameObject& ScopeOf(const GameObject& o) {
    if (const GameObject* copy = const_cast<GameObject&>(o).LayoutCopy()) return *copy;
    const GameObject* top = &o;
    while (top->parent()) top = top->parent();
    return *top;
}

void CollectSolved(const GameObject& o, std::set<const GameObject*>& out) {
    for (const auto& c : o.components()) {
        const bool* solved = BoolFieldOf(*c, "calculado");
        // A component without the flag gives null here and is passed over like an unsolved one.
        if (!solved || !*solved) continue;
        for (const FieldInfo& f : c->classInfo().fields) {
            // The kind is tested before the cast below, which is valid for reference fields alone.
            if (f.kind != FieldKind::Ref || f.classWide || f.refType != "GameObject") continue;
            const GameObject* target = static_cast<const RefBase*>(f.address(c.get()))->object();
            if (target && target->kind == "canvas") out.insert(target);
        }
    }
    // Goes into inactive children too; whether a value is shown is tested later, in Has.
    for (const auto& child : o.children()) CollectSolved(*child, out);
}

}  // namespace

// The set is a snapshot holding bare pointers: after a solve, a clear or a change of scene, build
// a new one.
CopyTargets::CopyTargets(const GameObject* copy) {
    if (copy) CollectSolved(*copy, solved_);
}

bool CopyTargets::Has(const GameObject& o) const {
    if (o.kind != "text" || Role(o) != "value" || !o.activeInHierarchy()) return false;
    const Text* t = o.Get<Text>();
    // A value marked "copy" (the support address) can be copied whenever it is shown.
    return t && HasInk(t->text()) && (solved_.count(CanvasOf(o)) > 0 || StyleFlag(o, "copy"));
}

bool IsCopyTarget(const GameObject& o) { return CopyTargets(&ScopeOf(o)).Has(o); }

// In a row "a =", value, "Area", value, the first value gets "a"; for the second, the earlier
// value clears "a =" and "Area" is taken.
std::string ValueLabel(const GameObject& value) {
    const GameObject* row = value.parent();
    if (!row) return "";
    std::string label;
    for (const auto& c : row->children()) {
        if (c.get() == &value) break;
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
    const CopyTargets targets(&ScopeOf(*f.layers[top].object));
    // Runs from the last box to the first, so where enlarged touch areas overlap, the box later in
    // the frame wins.
    for (auto it = f.boxes.rbegin(); it != f.boxes.rend(); ++it)
        if (it->layer == top && targets.Has(*it->object) && TouchRect(it->rect, f.metrics).Contains(x, y) &&
            f.Shows(*it, x, y))
            return it->object;
    return nullptr;
}

bool CopyValue(Engine& engine, const GameObject& o) {
    // Passing this test also proves that the object has a Text, which the copy below uses
    // unchecked. A missing clipboard throws, so false keeps the one meaning of no copy target.
    if (!IsCopyTarget(o)) return false;
    Clipboard* clipboard = engine.services().clipboard;
    if (!clipboard) throw EngineError("no clipboard to copy " + o.name() + " to");
    clipboard->Copy(o.Get<Text>()->text());
    return true;
}

}  // namespace orv::gui
