// The equilateral triangle's formula sheet texts: for a solved case, the three
// formula lines with the values put in as number texts (the literals keep their
// blanks, two before "√3" in the side case's first line). The screen decides
// when to fill the sheet and writes the texts.
#pragma once

#include <array>
#include <optional>
#include <string>

namespace orv::equi {

struct SheetValues {
    float a, h, area, perimeter;
};

// formula1 .. formula3 for the case key; nullopt for any other key (the sheet
// then keeps its texts).
std::optional<std::array<std::string, 3>> FormulaTexts(const std::string& caseKey, const SheetValues& v);

}  // namespace orv::equi
