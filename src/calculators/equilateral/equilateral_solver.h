// The equilateral triangle's two cases as plain functions over 32-bit floats:
// the check that refuses a given side or height, the solved values, and the
// formula sheet texts. Reading fields and writing texts is the screen's job
// (CalcularTrianguloEquilatero).
#pragma once

#include <array>
#include <optional>
#include <string>

namespace orv::equi {

// "A": the side is given; "H": the height is given.
enum class Case { A, H };

// "A" or "h".
const char* CaseKey(Case c);

// The error code of a refused value (exact text), or nullopt.
std::optional<std::string> Check(Case c, float given);

struct Solution {
    float a, h, area, perimeter;
};

Solution Solve(Case c, float given);

// The fixed angle of the figure in each unit.
constexpr float kAngleDeg = 60.0f;
constexpr float kAngleRad = 1.0471976f;

}  // namespace orv::equi
