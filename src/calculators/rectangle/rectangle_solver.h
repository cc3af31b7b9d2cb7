// The rectangle's case, checks and arithmetic as plain functions over 32-bit
// floats, and the plan of the screen's writes; the screen
// (CalcularNoTrianRectangulo) reads the fields with the culture's parse and
// writes the texts.
#pragma once

#include <optional>
#include <string>

#include "calculators/common/write_plan.h"

namespace orv::rectangle {

// The one case: both sides given.
enum class Case { AB };

// "AB".
const char* CaseKey(Case c);

// The input fields.
enum class Field { A, B, D, Alpha };

// Only a and b decide: both filled make the case; the d and α fields are not
// looked at.
std::optional<Case> ChooseCase(bool aFilled, bool bFilled);

// a < 0, b < 0, b = 0, a = 0 in this order; nullopt when both sides pass.
std::optional<std::string> Check(float a, float b);

struct Values {
    float perimeter;  // (a + b) + (a + b)
    float area;       // a * b
};

// The solved values, the angle α in the current unit, and the screen's
// writes: the α field, then height (a), area and perimeter.
struct Solution : Values {
    float alpha;
    calc::WritePlan<Field> plan;
};
Solution Solve(bool degrees, float a, float b);

// The angle α: 90, or 90 × 0.017453292 in radians.
float RightAngle(bool degrees);

}  // namespace orv::rectangle
