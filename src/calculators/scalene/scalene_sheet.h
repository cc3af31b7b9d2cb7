// The scalene triangle's formula sheet texts: for a solved case and angle unit,
// the six formula lines with the values put in (number texts, and the culture's
// number format where a line calls for it). It computes nothing; the screen
// decides when to fill the sheet and writes the texts.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "calculators/scalene/scalene_solver.h"
#include "platform/culture.h"

namespace orv::scalene {

// formula1 .. formula6 for the case key; nullopt for a key that is not a case
// (the sheet then keeps its texts).
std::optional<std::array<std::string, 6>> FormulaTexts(const std::string& caseKey, bool degrees, const Values& v,
                                                       const Culture& culture);

}  // namespace orv::scalene
