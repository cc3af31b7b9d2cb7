/*
 * Turns pointer, wheel and key events into presses, focus changes, dropdown choices and scrolling,
 * judged against the last Frame that Refresh computed. PointerDown remembers the control hit,
 * PointerMove may turn the press into a scroll, and PointerUp settles it, handing a tapped control
 * to Activate as Enter and Escape also do. The remembered pointers outlive a frame, so Refresh
 * must run after the scene changes.
 */
#include "app/gui/input_map.h"

#include <cmath>

#include "platform/engine.h"

namespace orv::gui {

const Frame& InputMap::Refresh(GameObject& copy, int width, int height) {
    frame_ = layouter_.Compute(copy, width, height);
    // Focus and an open dropdown last only while their control has a box in the topmost layer, so
    // a dialog opening above ends both; a press needs just a box in some layer.
    if (focus_ && !InTopLayer(focus_)) focus_ = nullptr;
    if (dropdown_ && !InTopLayer(dropdown_)) dropdown_ = nullptr;
    if (down_ && !frame_.Find(down_)) down_ = nullptr;
    return frame_;
}

bool InputMap::InTopLayer(const GameObject* o) const {
    const Box* b = frame_.Find(o);
    return b && b->layer == frame_.TopLayer();
}

InputField* InputMap::focused() const { return focus_ ? focus_->Get<InputField>() : nullptr; }

void InputMap::Focus(GameObject* input) { focus_ = input && input->Get<InputField>() ? input : nullptr; }

std::optional<Rect> InputMap::DropdownPopup() const { return DropdownPopupFor(dropdown_); }

std::optional<Rect> InputMap::DropdownPopupFor(GameObject* d) const {
    if (!d) return std::nullopt;
    const Box* b = frame_.Find(d);
    if (!b) return std::nullopt;
    const float n = static_cast<float>(d->Get<Dropdown>()->OptionTexts().size());
    if (n <= 0) return std::nullopt;
    // One row per option, each as tall as the control. A 40 high control at y 900 with four
    // options would reach from 940 to 1100; on a 960 high frame the list starts at 740 instead.
    Rect r{b->rect.x, b->rect.y + b->rect.h, b->rect.w, b->rect.h * n};
    if (r.y + r.h > frame_.height) r.y = b->rect.y - r.h;  // open upwards when there is no room below
    return r;
}

void InputMap::PointerDown(float x, float y) {
    pointerDown_ = true;
    dragging_ = false;
    downX_ = x;
    downY_ = y;
    lastY_ = y;
    // With a list open no control is armed: the release then picks an option or just closes the
    // list.
    down_ = dropdown_ ? nullptr : frame_.HitTest(x, y);
}

void InputMap::PointerMove(float x, float y) {
    if (!pointerDown_) return;
    const float threshold = 8 * frame_.metrics.scale;
    // A drag takes more than 8 dp of mainly vertical travel. lastY_ still holds the press position
    // at the first drag step, so the content catches up with the whole distance moved.
    if (!dragging_ && std::fabs(y - downY_) > threshold && std::fabs(y - downY_) > std::fabs(x - downX_))
        dragging_ = true;
    if (dragging_ && frame_.TopLayer() >= 0) {
        layouter_.ScrollBy(frame_.layers.back().object, lastY_ - y);
        lastY_ = y;
    }
}

void InputMap::PointerUp(float x, float y) {
    const bool wasDragging = dragging_;
    GameObject* target = down_;
    pointerDown_ = dragging_ = false;
    down_ = nullptr;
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
    // A tap counts only when it ends on the control it began on; ending on no control drops the
    // focus.
    if (target && target == frame_.HitTest(x, y)) Activate(target);
    else if (!frame_.HitTest(x, y)) focus_ = nullptr;
}

void InputMap::Wheel(float dy) {
    if (frame_.TopLayer() >= 0) layouter_.ScrollBy(frame_.layers.back().object, dy);
}

void InputMap::Activate(GameObject* o) {
    if (auto* b = o->Get<Button>()) {
        focus_ = nullptr;
        b->Press();
    } else if (o->Get<InputField>()) {
        focus_ = o;
    } else if (o->Get<Dropdown>()) {
        focus_ = nullptr;
        dropdown_ = o;
    }
}

GameObject* InputMap::FindFlagged(const char* flag) const {
    const int top = frame_.TopLayer();
    for (const Box& b : frame_.boxes)
        if (b.layer == top && b.object->Get<Button>() && StyleFlag(*b.object, flag)) return b.object;
    return nullptr;
}

void InputMap::PressKey(Key k) {
    const int top = frame_.TopLayer();
    switch (k) {
        case Key::Tab:
        case Key::BackTab: {
            std::vector<GameObject*> fields;
            for (const Box& b : frame_.boxes)
                if (b.layer == top && b.object->Get<InputField>()) fields.push_back(b.object);
            if (fields.empty()) return;
            const int n = static_cast<int>(fields.size());
            int at = -1;
            for (int i = 0; i < n; ++i)
                if (fields[i] == focus_) at = i;
            // With three fields, BackTab from the first gives (0 + 2) % 3 = 2, the last; adding n
            // - 1 instead of subtracting 1 keeps the index from going negative.
            if (at < 0) focus_ = k == Key::Tab ? fields.front() : fields.back();
            else focus_ = fields[(at + (k == Key::Tab ? 1 : n - 1)) % n];
            return;
        }
        case Key::Enter:
            if (GameObject* b = FindFlagged("default")) Activate(b);
            return;
        case Key::Escape:
            if (dropdown_) {
                dropdown_ = nullptr;
                return;
            }
            if (GameObject* b = FindFlagged("escape")) Activate(b);
            return;
    }
}

}  // namespace orv::gui
