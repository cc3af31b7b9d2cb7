// The other triangle that ambiguous scalene data fit: for a solved case whose
// angle came from an arcsine, the triangle with that angle's supplement, as
// plain float arithmetic. When to show it and how is the screen's job.
#pragma once

#include <optional>

#include "calculators/scalene/scalene_solver.h"

namespace orv::scalene {

// `first` is the solved first triangle of case c (angles in the current unit).
// Returns the second triangle when every side, angle, h, area and perimeter of
// it is finite and positive and it is not the first one again; its n is 0.
std::optional<Values> SecondTriangle(Case c, bool degrees, const Values& first);

}  // namespace orv::scalene
