/*
 * Picks the case from the filled sides, rejects sides that are zero or negative, then computes the
 * values together with the ordered list of screen writes.
 */
#include "calculators/rectangle/rectangle_solver.h"

#include "calculators/common/angles.h"

namespace orv::rectangle {

const char* CaseKey(Case) { return "AB"; }

std::optional<Case> ChooseCase(bool aFilled, bool bFilled) {
    if (aFilled && bFilled) return Case::AB;
    return std::nullopt;
}

std::optional<std::string> Check(float a, float b) {
    if (a < 0.0f) return "ERR A < 0 ";
    if (b < 0.0f) return "ERR B < 0 ";
    // b is tested for zero before a, so two zero sides report "ERR B = 0 ".
    if (b == 0.0f) return "ERR B = 0 ";
    if (a == 0.0f) return "ERR A = 0 ";
    return std::nullopt;
}

Solution Solve(bool degrees, float a, float b) {
    Solution s{};
    const float half = a + b;
    const float again = a + b;
    // Sides 3 and 4 give 7 + 7 = 14, and an area of 12.
    s.perimeter = half + again;
    s.area = a * b;
    s.alpha = RightAngle(degrees);
    s.plan.before = {{Field::Alpha, s.alpha}};
    s.plan.results = {{calc::Result::Height, a}, {calc::Result::Area, s.area}, {calc::Result::Perimeter, s.perimeter}};
    return s;
}

float RightAngle(bool degrees) {
    const float alpha = 90.0f;
    return degrees ? alpha : alpha * angles::kDegToRad;
}

}  // namespace orv::rectangle
