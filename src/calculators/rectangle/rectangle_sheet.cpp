#include "calculators/rectangle/rectangle_sheet.h"

#include "platform/cat.h"
#include "platform/numbers.h"

namespace orv::rectangle {

std::optional<std::array<std::string, 2>> FormulaTexts(const std::string& caseKey, float a, float b, float area,
                                                       float perimeter, const Culture& culture) {
    if (caseKey != "AB") return std::nullopt;
    const std::string as = LocalNumberText(a, culture), bs = LocalNumberText(b, culture);
    return std::array<std::string, 2>{
        Cat({"A = a * b\n\nA = ", as, " * ", bs, "\n\nA = ", LocalNumberText(area, culture)}),
        Cat({"P = (a + b) * 2\n\nP = (", as, " + ", bs, ") * 2 \n\nP = ", LocalNumberText(perimeter, culture)})};
}

}  // namespace orv::rectangle
