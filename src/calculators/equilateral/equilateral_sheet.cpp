#include "calculators/equilateral/equilateral_sheet.h"

#include "platform/cat.h"
#include "platform/numbers.h"

namespace orv::equi {

std::optional<std::array<std::string, 3>> FormulaTexts(const std::string& caseKey, const SheetValues& v) {
    const std::string a = NumberText(v.a), h = NumberText(v.h);
    const std::string areaLine = Cat({"A = (a² * √3)/4\n\nA = (", a, "² * √3)/4 \n\nA = ", NumberText(v.area)});
    const std::string perimeterLine = Cat({"P = 3 * a\n\nP = 3 * ", a, " \n\nP = ", NumberText(v.perimeter)});
    if (caseKey == "A")
        return std::array<std::string, 3>{Cat({"h = (a *  √3)/2\n\nh = (", a, " *  √3)/2 \n\nh = ", h}), areaLine,
                                          perimeterLine};
    if (caseKey == "h")
        return std::array<std::string, 3>{Cat({"a = (2 * h * √3) / 3\n\na = (2 * ", h, " * √3) / 3 \n\na = ", a}),
                                          areaLine, perimeterLine};
    return std::nullopt;
}

}  // namespace orv::equi
