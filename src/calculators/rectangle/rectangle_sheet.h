// The rectangle's formula sheet texts: the two formula lines with the values
// put in as the culture's number texts. The screen decides when to fill the
// sheet and writes the texts.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/culture.h"

namespace orv::rectangle {

// formula1, formula2 for case key "AB" as local number texts; nullopt for any
// other key (the sheet keeps its lines).
std::optional<std::array<std::string, 2>> FormulaTexts(const std::string& caseKey, float a, float b, float area,
                                                       float perimeter, const Culture& culture);

}  // namespace orv::rectangle
