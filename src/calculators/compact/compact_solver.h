// The compact right-triangle screen's arithmetic: the two legs only, solved as
// the right triangle's case "AB" with the third side called d. Plain functions
// over 32-bit floats; the screen (CalcularRectangulo) writes the texts.
#pragma once

#include <optional>
#include <string>

namespace orv::compact {

// a < 0, then b < 0; zero legs pass.
std::optional<std::string> Check(float a, float b);

struct Values {
    float d;            // √(b × b + a × a)
    float alpha, beta;  // in the current unit
    float perimeter;    // (a + b) + d
    float area;         // (a × b) × 0.5
};
Values Solve(bool degrees, float a, float b);

}  // namespace orv::compact
