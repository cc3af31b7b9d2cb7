// The compact right-triangle screen's arithmetic: the two legs only, solved as
// the right triangle's case "AB" with the third side called d. Plain functions
// over 32-bit floats and the plan of the screen's writes; the screen
// (CalcularRectangulo) writes the texts. It has no formula sheet of its own:
// the sheet shows the result texts.
#pragma once

#include <optional>
#include <string>

#include "calculators/common/write_plan.h"

namespace orv::compact {

// The one case: both legs given.
enum class Case { AB };

// "AB".
const char* CaseKey(Case c);

// The five input fields, in declared order.
enum class Field { A, B, D, Alpha, Beta };

// filled[i]: whether field i (in Field order) holds text. Both legs and
// nothing else make the case.
std::optional<Case> ChooseCase(const bool filled[5]);

// a < 0, then b < 0; zero legs pass.
std::optional<std::string> Check(float a, float b);

struct Values {
    float d;            // √(b × b + a × a)
    float alpha, beta;  // in the current unit
    float perimeter;    // (a + b) + d
    float area;         // (a × b) × 0.5
};

// The solved values and the screen's writes: the d, β and α fields, then
// height (a), area and perimeter.
struct Solution : Values {
    calc::WritePlan<Field> plan;
};
Solution Solve(bool degrees, float a, float b);

}  // namespace orv::compact
