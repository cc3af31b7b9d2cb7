// Result values copied by a tap: a shown text of role "value" that holds
// something is a copy target (every such text in the scene is a result or a
// sheet's value). The window's input map, the page and the player's `tap`
// copy through here; the clipboard itself is the platform's.
#pragma once

#include <string>

#include "app/gui/layout.h"

namespace orv {
class Engine;
}

namespace orv::gui {

bool IsCopyTarget(const GameObject& o);

// The label shown for a value: the first text before it in its row after
// any earlier value ("Side c", "Area"), a trailing "=" dropped ("a =" gives
// "a"); "" when there is none.
std::string ValueLabel(const GameObject& value);

// The copy target of the top layer at a point. A value's box is taken at
// least a touch target tall and wide around its middle, so a short value
// line is as easy to hit as a button; controls come first (HitTest).
GameObject* CopyTargetAt(const Frame& f, float x, float y);

// Hands the value's text, exactly as shown, to the clipboard; false when
// `o` is no copy target (then nothing is copied).
bool CopyValue(Engine& engine, const GameObject& o);

}  // namespace orv::gui
