// The rectangle's checks, arithmetic and formula-sheet texts as plain
// functions over 32-bit floats; the screen (CalcularNoTrianRectangulo) reads
// the fields with the culture's parse and writes everything else.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/culture.h"

namespace orv::rectangle {

// a < 0, b < 0, b = 0, a = 0 in this order; nullopt when both sides pass.
std::optional<std::string> Check(float a, float b);

struct Values {
    float perimeter;  // (a + b) + (a + b)
    float area;       // a * b
};
Values Solve(float a, float b);

// The angle α: 90, or 90 × 0.017453292 in radians.
float RightAngle(bool degrees);

}  // namespace orv::rectangle
