// Maps pointer and key input to the scene: a press goes to the topmost
// control under the pointer (a tap on a result value, where no control is,
// copies it), Tab moves the keyboard focus between the top
// layer's controls, Enter or Space presses the focused button (Enter in a
// field presses a screen's default button, calculate), Escape its escape
// button (close). A layer that goes away gives the focus back to the control
// that opened it. The window feeds it; tests drive it without a window.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "app/layout/layout.h"
#include "platform/ui.h"

namespace orv {
class Engine;
}

namespace orv::gui {

enum class Key { Tab, BackTab, Enter, Space, Escape, Up, Down };

// A left-button press or release handed on to a field's text editing.
struct FieldPointerEvent {
    float x, y;
    bool down;
    GameObject* field;
};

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
    // Whether the key was used; a key that was not (Space or an arrow in a
    // field) belongs to the text editing.
    bool PressKey(Key k);

    // The presses and releases, in order, that the text editing may see:
    // only a press that began on an input field of the top layer, and its
    // release. Every other press is ours alone, so a tap that closes a layer
    // never reaches what lay under it. A press whose field left the top layer
    // before it was taken is dropped with its release.
    std::vector<FieldPointerEvent> TakeFieldEvents();

    InputField* focused() const { return focus_ ? focus_->Get<InputField>() : nullptr; }
    // The control holding the keyboard focus: a field, a button or a dropdown.
    GameObject* focusedObject() const { return focus_; }
    // Whether the focus came by the keyboard, so it is shown with a ring.
    bool focusVisible() const { return focus_ && focusVisible_; }
    void Focus(GameObject* control);
    GameObject* pressed() const { return dragging_ ? nullptr : down_; }
    Dropdown* openDropdown() const { return dropdown_ ? dropdown_->Get<Dropdown>() : nullptr; }
    GameObject* openDropdownObject() const { return dropdown_; }
    // The option list of the open dropdown, one row per option.
    std::optional<Rect> DropdownPopup() const;

private:
    void Activate(GameObject* o, bool byKey);
    void PressFlagged(GameObject* b);
    void Step(Dropdown* d, int by);
    std::optional<Rect> DropdownPopupFor(GameObject* d) const;
    GameObject* FindFlagged(const char* flag) const;
    bool InTopLayer(const GameObject* o) const;

    Engine& engine_;
    Layouter& layouter_;
    Frame frame_;
    GameObject* focus_ = nullptr;
    GameObject* down_ = nullptr;
    GameObject* copyDown_ = nullptr;  // the result value the pointer went down on
    GameObject* dropdown_ = nullptr;
    GameObject* lastPressed_ = nullptr;           // the button pressed last, until the next input
    std::map<GameObject*, GameObject*> openers_;  // layer -> the control that opened it
    std::vector<FieldPointerEvent> fieldEvents_;
    bool fieldPress_ = false;  // the pointer went down on a field
    float downX_ = 0, downY_ = 0, lastY_ = 0;
    bool pointerDown_ = false, dragging_ = false;
    bool focusVisible_ = false, byKeyboard_ = false;
};

}  // namespace orv::gui
