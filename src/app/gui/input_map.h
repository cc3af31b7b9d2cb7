// Maps pointer and key input to the scene: a press goes to the topmost
// control under the pointer, Tab moves between input fields, Enter presses a
// screen's default button (calculate), Escape its escape button (close).
// The window feeds it; tests drive it without a window.
#pragma once

#include <optional>

#include "app/gui/layout.h"
#include "platform/ui.h"

namespace orv {
class Engine;
}

namespace orv::gui {

enum class Key { Tab, BackTab, Enter, Escape };

class InputMap {
public:
    InputMap(Engine& engine, Layouter& layouter) : engine_(engine), layouter_(layouter) {}

    // Lays out the shown copy again (after anything that may show or hide).
    const Frame& Refresh(GameObject& copy, int width, int height);
    const Frame& frame() const { return frame_; }

    void PointerDown(float x, float y);
    void PointerMove(float x, float y);
    void PointerUp(float x, float y);
    void Wheel(float dy);
    void PressKey(Key k);

    InputField* focused() const;
    GameObject* focusedObject() const { return focus_; }
    void Focus(GameObject* input);
    GameObject* pressed() const { return dragging_ ? nullptr : down_; }
    Dropdown* openDropdown() const { return dropdown_ ? dropdown_->Get<Dropdown>() : nullptr; }
    GameObject* openDropdownObject() const { return dropdown_; }
    // The option list of the open dropdown, one row per option.
    std::optional<Rect> DropdownPopup() const;

private:
    void Activate(GameObject* o);
    std::optional<Rect> DropdownPopupFor(GameObject* d) const;
    GameObject* FindFlagged(const char* flag) const;
    bool InTopLayer(const GameObject* o) const;

    Engine& engine_;
    Layouter& layouter_;
    Frame frame_;
    GameObject* focus_ = nullptr;
    GameObject* down_ = nullptr;
    GameObject* dropdown_ = nullptr;
    float downX_ = 0, downY_ = 0, lastY_ = 0;
    bool pointerDown_ = false, dragging_ = false;
};

}  // namespace orv::gui
