// Result values copied by a tap: on a canvas of a solved screen (a figure
// screen or its formula sheet), a shown text of role "value" that holds
// something is a copy target; before a solve the same boxes show nothing
// to copy (or a fixed angle's 90). A value whose style has the flag "copy"
// is a target wherever it is shown. The window's input map, the page and the
// player's `tap` copy through here; the clipboard itself is the platform's.
#pragma once

#include <set>
#include <string>

#include "app/layout/layout.h"

namespace orv {
class Engine;
}

namespace orv::gui {

// The copy targets of one layout copy as it is now.
class CopyTargets {
public:
    // `copy`: a layout copy, or any object whose tree holds the screens
    // (null: none, so nothing is a target).
    explicit CopyTargets(const GameObject* copy);
    bool Has(const GameObject& o) const;

private:
    // Canvases a component whose solved flag ("calculado") is up refers to:
    // its screen and its sheet.
    std::set<const GameObject*> solved_;
};

// The same for the copy `o` lies in.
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
