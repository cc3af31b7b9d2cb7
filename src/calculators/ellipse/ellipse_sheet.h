// The ellipse's formula sheet: for a solved pair, one text per computed value
// in the order they are computed, each the formula, then the formula with the
// user's numbers put in, then the value (numbers in the culture's format). The
// perimeter shows E(e) with its value; a value found by a root search shows
// the equation it solves. The screen decides when to fill the sheet.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "calculators/ellipse/ellipse_solver.h"
#include "platform/culture.h"

namespace orv::ellipse {

// The four texts of the case key; nullopt for a key that is not a case.
std::optional<std::array<std::string, 4>> FormulaTexts(const std::string& caseKey, const Values& v,
                                                       const Culture& culture);

}  // namespace orv::ellipse
