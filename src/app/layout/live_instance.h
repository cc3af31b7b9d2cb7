// Which object of the scene a front-end means by a class's name: the live
// instance, in the layout copy shown.
#pragma once

#include "platform/scene_fwd.h"

namespace orv::gui {

// The layout copy whose own flag is on, if any.
GameObject* ShownLayoutCopy(Engine& engine);

// The live instance of a class: its single-instance record when that holds a
// live object, else the first instance in scene order in the shown layout
// copy (or outside every copy).
Component* LiveInstance(Engine& engine, const ClassInfo& info);

}  // namespace orv::gui
