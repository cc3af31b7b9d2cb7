// The circle's formula sheet texts: for a solved case, the three formula lines
// with the values put in as the culture's number texts. The screen decides when
// to fill the sheet and writes the texts.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "calculators/circle/circle_solver.h"
#include "platform/culture.h"

namespace orv::circle {

// formula1..formula3 for a case key, numbers as local number texts; nullopt
// for any other key (the sheet keeps its lines).
std::optional<std::array<std::string, 3>> FormulaTexts(const std::string& caseKey, const Floats& f,
                                                       const Culture& culture);

}  // namespace orv::circle
