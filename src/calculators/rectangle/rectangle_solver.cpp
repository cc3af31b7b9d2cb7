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

}  // namespace orv::rectangle
