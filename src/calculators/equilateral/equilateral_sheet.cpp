/*
 * Picks the first line by case key, h from a or a from h, and adds the area and perimeter lines
 * that both cases share.
 */
#include "calculators/equilateral/equilateral_sheet.h"

#include "calculators/common/formula_sheet.h"

namespace orv::equi {

std::optional<std::array<std::string, 3>> FormulaTexts(const std::string& caseKey, const SheetValues& v) {
    // Names in braces below must match these keys, case included: {a} is the side, {A} the area.
    const calc::FormulaSheet s({{"a", v.a}, {"h", v.h}, {"A", v.area}, {"P", v.perimeter}});
    constexpr calc::Formula kArea{"A = ({a}² * √3)/4", " \n\nA = {A}"};
    constexpr calc::Formula kPerimeter{"P = 3 * {a}", " \n\nP = {P}"};
    if (caseKey == "A") return s.Texts({{"h = ({a} *  √3)/2", " \n\nh = {h}"}, kArea, kPerimeter});
    if (caseKey == "h") return s.Texts({{"a = (2 * {h} * √3) / 3", " \n\na = {a}"}, kArea, kPerimeter});
    return std::nullopt;
}

}  // namespace orv::equi
