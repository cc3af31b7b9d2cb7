// The square's formula sheet texts: for a solved case, the three formula lines
// with the values put in as number texts. The screen decides when to fill the
// sheet and writes the texts.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "calculators/square/square_solver.h"

namespace orv::square {

// formula1..formula3 for a case key, numbers as number texts; nullopt for any
// other key (the sheet keeps its lines).
std::optional<std::array<std::string, 3>> FormulaTexts(const std::string& caseKey, const Values& v);

}  // namespace orv::square
