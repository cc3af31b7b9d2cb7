// A solved screen handed on: its one-line text (with its result link where
// the share sheet has an address to put before it) to the share sheet, and
// its formula sheet as plain text to the clipboard. Both read what the scene
// shows; nothing is computed again.
#pragma once

#include <string>

namespace orv {

class Component;
class Engine;
class GameObject;

namespace calc {

// Shares the solve `screen` shows in the current language; nothing when it
// shows none.
void ShareResult(Component& screen);

// The formula sheet as plain text, in the order it is shown: each card's
// lines (a formula's own lines, blanks at their ends dropped; a label and
// its value on one line, "a = 3"), cards apart by a blank line. Hidden
// objects, the header and the buttons are left out.
std::string SheetText(const GameObject& sheet);

// Copies SheetText(sheet) to the clipboard (an empty sheet copies nothing).
void CopySheet(Engine& engine, const GameObject& sheet);

}  // namespace calc
}  // namespace orv
