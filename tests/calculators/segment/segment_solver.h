// A figure that lives in the tests' build alone: the line segment, its length
// a in, its half (where the midpoint stands) out. It comes in through the
// figure table as every figure does, so the suites that go over every figure
// show that a figure is its folder and its row.
#pragma once

#include <optional>
#include <string>

#include "calculators/common/write_plan.h"

namespace orv::segment {

// The one input field.
enum class Field { A };

// "< 0" before "= 0"; nullopt when the length passes (NaN passes: the
// screen's look at the plan refuses it).
std::optional<std::string> Check(float a);

struct Solution {
    float half = 0;
    calc::WritePlan<Field> plan;  // the half, as the length result text
};

Solution Solve(float a);

// The sheet's line for a solved length.
std::string FormulaText(float a, float half);

}  // namespace orv::segment
