/*
 * Builds the three formula texts for a solved square, choosing the set by case key and filling the
 * braces with the sheet's named values.
 */
#include "calculators/square/square_sheet.h"

#include "calculators/common/formula_sheet.h"

namespace orv::square {

std::optional<std::array<std::string, 3>> FormulaTexts(const std::string& caseKey, const Values& v) {
    const calc::FormulaSheet s({{"a", v.a}, {"d", v.d}, {"A", v.area}, {"P", v.perimeter}});
    if (caseKey == "A")
        return s.Texts({
            {"d = {a} * √2", "\n\nd = {d}"},
            {"A = a²", "A = ({a})²", "\n\nA = {A}"},
            {"P = 4 * a", "P = 4 * ({a})", " \n\nP = {P}"},
        });
    // From the diagonal: d = 10 gives a ≈ 7.07, A = 50 and P ≈ 28.28.
    if (caseKey == "D")
        return s.Texts({
            {"a = {d} / √2", "\n\na = {a}"},
            {"A = d²/2", "A = ({d})² / 2", "\n\nA = {A}"},
            {"P = 4d / √2", "P = 4 * ({d}) / √2", " \n\nP = {P}"},
        });
    return std::nullopt;
}

}  // namespace orv::square
