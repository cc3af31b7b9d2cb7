// The engine's scene types by name only, for headers that take them by
// reference or pointer.
#pragma once

namespace orv {
class Component;
class Engine;
class GameObject;
struct ClassInfo;
}  // namespace orv
