#include "app/layout/input_map.h"

#include <algorithm>
#include <cmath>

#include "app/layout/result_copy.h"
#include "platform/engine.h"

namespace orv::gui {

namespace {

// A field marked "readonly" in the scene shows a value the screen writes and
// never reads: it takes no focus, no typing and no tap.
bool IsReadOnly(const GameObject* o) { return o && o->Get<InputField>() && StyleFlag(*o, "readonly"); }

bool IsControl(const GameObject* o) {
    return o && !IsReadOnly(o) && (o->Get<Button>() || o->Get<InputField>() || o->Get<Dropdown>());
}

// The control under a point, a read-only field counting as none.
GameObject* Hit(const Frame& f, float x, float y) {
    GameObject* o = f.HitTest(x, y);
    return IsReadOnly(o) ? nullptr : o;
}

bool Holds(const std::vector<Layer>& layers, const GameObject* o) {
    return std::any_of(layers.begin(), layers.end(), [o](const Layer& l) { return l.object == o; });
}

}  // namespace

const Frame& InputMap::Refresh(GameObject& copy, int width, int height) {
    // What opens a layer: the button just pressed, else what had the focus.
    GameObject* opener = lastPressed_ && InTopLayer(lastPressed_) ? lastPressed_ : focus_;
    const std::vector<Layer> before = frame_.layers;
    frame_ = layouter_.Compute(copy, width, height);

    GameObject* restore = nullptr;
    GameObject* closedOpener = nullptr;
    for (auto it = before.rbegin(); it != before.rend(); ++it) {
        if (Holds(frame_.layers, it->object)) continue;
        auto o = openers_.find(it->object);
        if (o == openers_.end()) continue;
        if (!restore && InTopLayer(o->second)) restore = o->second;
        if (!closedOpener) closedOpener = o->second;
        openers_.erase(o);
    }
    // A control that closed its own layer while opening another (the menu's
    // entry for the figure picker) hands on what had opened its layer.
    if (opener && !frame_.Find(opener) && closedOpener) opener = closedOpener;
    // A layer that comes back as the focus returns to it (a screen that a
    // full-screen sheet had replaced) was not opened by anything.
    for (const Layer& l : frame_.layers) {
        if (Holds(before, l.object)) continue;
        if (opener && !restore)
            openers_[l.object] = opener;
        else
            openers_.erase(l.object);
    }

    if (focus_ && !InTopLayer(focus_)) focus_ = nullptr;
    if (!focus_ && restore) {
        focus_ = restore;
        focusVisible_ = byKeyboard_;
    }
    if (dropdown_ && !InTopLayer(dropdown_)) dropdown_ = nullptr;
    if (down_ && !frame_.Find(down_)) down_ = nullptr;
    if (copyDown_ && !frame_.Find(copyDown_)) copyDown_ = nullptr;

    // A press still waiting for the text editing whose field has left the
    // top layer (the press or another input closed or opened a layer) goes
    // nowhere, and neither does its release.
    std::vector<FieldPointerEvent> kept;
    bool dropRelease = false;
    for (const FieldPointerEvent& e : fieldEvents_) {
        if (e.down) {
            dropRelease = !InTopLayer(e.field);
            if (dropRelease) continue;
        } else if (dropRelease) {
            dropRelease = false;
            continue;
        }
        kept.push_back(e);
    }
    fieldEvents_.swap(kept);
    return frame_;
}

bool InputMap::InTopLayer(const GameObject* o) const {
    const Box* b = frame_.Find(o);
    return b && b->layer == frame_.TopLayer();
}

void InputMap::Focus(GameObject* control) {
    if (control == focus_) return;
    focus_ = IsControl(control) ? control : nullptr;
    focusVisible_ = false;
}

std::vector<FieldPointerEvent> InputMap::TakeFieldEvents() {
    std::vector<FieldPointerEvent> out;
    out.swap(fieldEvents_);
    return out;
}

std::optional<Rect> InputMap::DropdownPopup() const { return DropdownPopupFor(dropdown_); }

std::optional<Rect> InputMap::DropdownPopupFor(GameObject* d) const {
    if (!d) return std::nullopt;
    const Box* b = frame_.Find(d);
    if (!b) return std::nullopt;
    const float n = static_cast<float>(d->Get<Dropdown>()->OptionTexts().size());
    if (n <= 0) return std::nullopt;
    Rect r{b->rect.x, b->rect.y + b->rect.h, b->rect.w, b->rect.h * n};
    if (r.y + r.h > frame_.height) r.y = b->rect.y - r.h;  // open upwards when there is no room below
    return r;
}

void InputMap::PointerDown(float x, float y) {
    pointerDown_ = true;
    dragging_ = false;
    byKeyboard_ = false;
    lastPressed_ = nullptr;
    downX_ = x;
    downY_ = y;
    lastY_ = y;
    down_ = dropdown_ ? nullptr : Hit(frame_, x, y);
    copyDown_ = down_ || dropdown_ ? nullptr : CopyTargetAt(frame_, x, y);
    fieldPress_ = down_ && down_->Get<InputField>();
    if (fieldPress_) fieldEvents_.push_back({x, y, true, down_});
}

void InputMap::PointerMove(float x, float y) {
    if (!pointerDown_) return;
    const float threshold = 8 * frame_.metrics.scale;
    // A drag scrolls the top layer's pane when it began there (not on a
    // landscape header or diagram, which stay put).
    const int top = frame_.TopLayer();
    if (!dragging_ && std::fabs(y - downY_) > threshold && std::fabs(y - downY_) > std::fabs(x - downX_) && top >= 0 &&
        frame_.layers[top].pane.Contains(downX_, downY_))
        dragging_ = true;
    if (dragging_ && frame_.TopLayer() >= 0) {
        layouter_.ScrollBy(frame_.layers.back().object, lastY_ - y);
        lastY_ = y;
    }
}

void InputMap::PointerUp(float x, float y) {
    const bool wasDragging = dragging_;
    GameObject* target = down_;
    GameObject* copyTarget = copyDown_;
    if (fieldPress_) fieldEvents_.push_back({x, y, false, target});
    pointerDown_ = dragging_ = fieldPress_ = false;
    down_ = copyDown_ = nullptr;
    if (wasDragging) return;
    if (dropdown_) {
        GameObject* d = dropdown_;
        dropdown_ = nullptr;
        auto popup = DropdownPopupFor(d);
        if (popup && popup->Contains(x, y)) {
            const int option = static_cast<int>((y - popup->y) / (popup->h / d->Get<Dropdown>()->OptionTexts().size()));
            Dropdown* dd = d->Get<Dropdown>();
            engine_.Guard("select " + d->name(), [&] { dd->SetValue(option); });
        }
        return;
    }
    if (target && target == Hit(frame_, x, y))
        Activate(target, false);
    else if (!Hit(frame_, x, y))
        focus_ = nullptr;
    // A tap on a result value copies it.
    if (copyTarget && copyTarget == CopyTargetAt(frame_, x, y))
        engine_.Guard("copy " + copyTarget->name(), [&] { CopyValue(engine_, *copyTarget); });
}

void InputMap::Wheel(float dy) {
    if (frame_.TopLayer() >= 0) layouter_.ScrollBy(frame_.layers.back().object, dy);
}

// A tap on a button presses it and ends the editing; a key press keeps the
// focus on it. A field takes the focus; a dropdown takes it and opens.
void InputMap::Activate(GameObject* o, bool byKey) {
    focusVisible_ = byKey;
    if (auto* b = o->Get<Button>()) {
        focus_ = byKey ? o : nullptr;
        lastPressed_ = o;
        b->Press();
    } else if (o->Get<InputField>()) {
        focus_ = o;
    } else if (o->Get<Dropdown>()) {
        focus_ = o;
        dropdown_ = o;
    }
}

// The default or escape button, pressed from wherever the focus is: the
// focus stays (a field keeps its editing) and is what a layer opened by the
// press gives the focus back to.
void InputMap::PressFlagged(GameObject* b) {
    lastPressed_ = focus_ ? nullptr : b;
    b->Get<Button>()->Press();
}

void InputMap::Step(Dropdown* d, int by) {
    const int n = static_cast<int>(d->OptionTexts().size());
    const int v = std::clamp(d->value() + by, 0, std::max(0, n - 1));
    if (n > 0 && v != d->value()) engine_.Guard("select " + focus_->name(), [&] { d->SetValue(v); });
}

GameObject* InputMap::FindFlagged(const char* flag) const {
    const int top = frame_.TopLayer();
    for (const Box& b : frame_.boxes)
        if (b.layer == top && b.object->Get<Button>() && StyleFlag(*b.object, flag)) return b.object;
    return nullptr;
}

bool InputMap::PressKey(Key k) {
    const int top = frame_.TopLayer();
    byKeyboard_ = true;
    lastPressed_ = nullptr;
    Dropdown* list = focus_ ? focus_->Get<Dropdown>() : nullptr;
    switch (k) {
        case Key::Tab:
        case Key::BackTab: {
            dropdown_ = nullptr;
            std::vector<GameObject*> controls;
            for (const Box& b : frame_.boxes)
                if (b.layer == top && IsControl(b.object)) controls.push_back(b.object);
            if (controls.empty()) return true;
            const int n = static_cast<int>(controls.size());
            const auto at = std::find(controls.begin(), controls.end(), focus_);
            if (at == controls.end())
                focus_ = k == Key::Tab ? controls.front() : controls.back();
            else
                focus_ = controls[(at - controls.begin() + (k == Key::Tab ? 1 : n - 1)) % n];
            focusVisible_ = true;
            return true;
        }
        case Key::Enter:
        case Key::Space:
            if (dropdown_) {
                dropdown_ = nullptr;  // the arrows have picked already
                return true;
            }
            if (focus_ && (focus_->Get<Button>() || list)) {
                Activate(focus_, true);
                return true;
            }
            if (k == Key::Space) return false;
            if (GameObject* b = FindFlagged("default")) PressFlagged(b);
            return true;
        case Key::Up:
        case Key::Down:
            if (!list) return false;
            Step(list, k == Key::Up ? -1 : 1);
            focusVisible_ = true;
            return true;
        case Key::Escape:
            if (dropdown_) {
                dropdown_ = nullptr;
                return true;
            }
            if (GameObject* b = FindFlagged("escape")) PressFlagged(b);
            return true;
    }
    return false;
}

}  // namespace orv::gui
