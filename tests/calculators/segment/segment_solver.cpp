/*
 * Refuses a length of zero or below, puts half of an accepted length in the plan as its Length
 * result, and words that division for the sheet.
 */
#include "calculators/segment/segment_solver.h"

#include "platform/numbers.h"

namespace orv::segment {

std::optional<std::string> Check(float a) {
    if (a < 0.0f) return "ERR a < 0 ";
    if (a == 0.0f) return "ERR a = 0 ";
    return std::nullopt;
}

Solution Solve(float a) {
    Solution s;
    s.half = a / 2.0f;
    s.plan.results.push_back({calc::Result::Length, s.half});
    return s;
}

std::string FormulaText(float a, float half) {
    return "m = a / 2\n\nm = " + NumberText(a) + " / 2\n\nm = " + NumberText(half);
}

}  // namespace orv::segment
