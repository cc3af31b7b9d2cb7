// Reads a diagram's values from the screen that solves it: a "shape" object's
// style names the solver class ("solver"), its float fields in drawing order
// ("values") and its solved flag ("solved").
#pragma once

#include "app/figures/figures.h"

namespace orv {
class Engine;
class GameObject;
}  // namespace orv

namespace orv::figures {

// The values of `shapeObject`'s diagram from the live instance of its solver;
// unsolved (the neutral drawing) when the style names no solver, the solver
// or a field is missing, the flag is off, or a value is not a finite positive
// number.
DiagramValues ValuesFor(Engine& engine, const GameObject& shapeObject);
// The same through whatever holds the engine (the app's host).
template <class Owner>
DiagramValues ValuesFor(Owner& owner, const GameObject& shapeObject) {
    return ValuesFor(owner.engine(), shapeObject);
}

}  // namespace orv::figures
