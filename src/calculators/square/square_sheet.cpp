#include "calculators/square/square_sheet.h"

#include "platform/cat.h"
#include "platform/numbers.h"

namespace orv::square {

std::optional<std::array<std::string, 3>> FormulaTexts(const std::string& caseKey, const Values& v) {
    const std::string a = NumberText(v.a), d = NumberText(v.d);
    if (caseKey == "A") {
        return std::array<std::string, 3>{Cat({"d = a * √2\n\nd = ", a, " * √2\n\nd = ", d}),
                                          Cat({"A = a²\n\nA = (", a, ")²\n\nA = ", NumberText(v.area)}),
                                          Cat({"P = 4 * a\n\nP = 4 * (", a, ") \n\nP = ", NumberText(v.perimeter)})};
    }
    if (caseKey == "D") {
        return std::array<std::string, 3>{
            Cat({"a = d / √2\n\na = ", d, " / √2\n\na = ", a}),
            Cat({"A = d²/2\n\nA = (", d, ")² / 2\n\nA = ", NumberText(v.area)}),
            Cat({"P = 4d / √2\n\nP = 4 * (", d, ") / √2 \n\nP = ", NumberText(v.perimeter)})};
    }
    return std::nullopt;
}

}  // namespace orv::square
