// The right triangle's formula sheet texts: for a solved case and angle unit,
// the five formula lines with the values put in as number texts. The screen
// decides when to fill the sheet and writes the texts.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "calculators/right/right_solver.h"

namespace orv::right {

struct SheetValues {
    float a, b, c, alpha, beta, gamma, area, perimeter;
};

// formula1 .. formula5 for the case; nullopt for a key that is not a case
// (the sheet then keeps its texts).
std::optional<std::array<std::string, 5>> FormulaTexts(const std::string& caseKey, bool degrees, const SheetValues& v);

}  // namespace orv::right
