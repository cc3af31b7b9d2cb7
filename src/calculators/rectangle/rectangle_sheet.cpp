/*
 * Fills the area and perimeter formula lines with values the caller has already computed, so
 * nothing is recalculated here.
 */
#include "calculators/rectangle/rectangle_sheet.h"

#include "calculators/common/formula_sheet.h"

namespace orv::rectangle {

std::optional<std::array<std::string, 2>> FormulaTexts(const std::string& caseKey, float a, float b, float area,
                                                       float perimeter, const Culture& culture) {
    if (caseKey != "AB") return std::nullopt;
    // Names are case-sensitive: {a} is the side, {A} the area.
    const calc::FormulaSheet s({{"a", a}, {"b", b}, {"A", area}, {"P", perimeter}}, culture, calc::SheetNumbers::Local);
    return s.Texts({{"A = {a} * {b}", "\n\nA = {A}"}, {"P = ({a} + {b}) * 2", " \n\nP = {P}"}});
}

}  // namespace orv::rectangle
