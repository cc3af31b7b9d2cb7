#include "calculators/rectangle/rectangle_solver.h"

#include "calculators/common/common.h"
#include "platform/numbers.h"

namespace orv::rectangle {

std::optional<std::string> Check(float a, float b) {
    if (a < 0.0f) return "ERR A < 0 ";
    if (b < 0.0f) return "ERR B < 0 ";
    if (b == 0.0f) return "ERR B = 0 ";
    if (a == 0.0f) return "ERR A = 0 ";
    return std::nullopt;
}

Values Solve(float a, float b) {
    const float half = a + b;
    const float again = a + b;
    return {half + again, a * b};
}

float RightAngle(bool degrees) {
    const float alpha = 90.0f;
    return degrees ? alpha : alpha * calc::kDegToRad;
}

std::optional<std::array<std::string, 2>> FormulaTexts(const std::string& caseKey, float a, float b, float area,
                                                       float perimeter, const Culture& culture) {
    if (caseKey != "AB") return std::nullopt;
    const std::string as = LocalNumberText(a, culture), bs = LocalNumberText(b, culture);
    return std::array<std::string, 2>{
        "A = a * b\n\nA = " + as + " * " + bs + "\n\nA = " + LocalNumberText(area, culture),
        "P = (a + b) * 2\n\nP = (" + as + " + " + bs + ") * 2 \n\nP = " + LocalNumberText(perimeter, culture)};
}

}  // namespace orv::rectangle
