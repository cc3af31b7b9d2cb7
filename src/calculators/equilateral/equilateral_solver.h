// The equilateral triangle's two cases as plain functions over 32-bit floats:
// which field makes the case, the check that refuses a given side or height,
// the solved values and the plan of the screen's writes. Reading fields and
// writing texts is the screen's job (CalcularTrianguloEquilatero).
#pragma once

#include <optional>
#include <string>

#include "calculators/common/write_plan.h"

namespace orv::equi {

// "A": the side is given; "H": the height is given.
enum class Case { A, H };

// The two input fields.
enum class Field { A, H };

// What the filled fields make: a case, both fields (too many values), or
// neither (missing values).
struct Choice {
    enum class Kind { Solvable, TooMany, Missing } kind;
    Case c = Case::A;
};
Choice ChooseCase(bool aFilled, bool hFilled);

// "A" or "h".
const char* CaseKey(Case c);

// The error code of a refused value (exact text), or nullopt.
std::optional<std::string> Check(Case c, float given);

// The solved values and the screen's writes: the height field (after the side
// field when the height was given), then height, area and perimeter.
struct Solution {
    float a, h, area, perimeter;
    calc::WritePlan<Field> plan;
};

Solution Solve(Case c, float given);

// The fixed angle of the figure in each unit.
constexpr float kAngleDeg = 60.0f;
constexpr float kAngleRad = 1.0471976f;

}  // namespace orv::equi
