/*
 * Reduces the compact screen to the right triangle's case AB: ChooseCase admits only that input,
 * Check and Solve pass the legs on, and the answer comes back with c renamed d.
 */
#include "calculators/compact/compact_solver.h"

#include "calculators/right/right_solver.h"

namespace orv::compact {

const char* CaseKey(Case) { return "AB"; }

std::optional<Case> ChooseCase(const bool filled[5]) {
    using F = Field;
    const auto at = [&](F f) { return filled[static_cast<int>(f)]; };
    if (at(F::A) && at(F::B) && !at(F::D) && !at(F::Alpha) && !at(F::Beta)) return Case::AB;
    return std::nullopt;
}

std::optional<std::string> Check(float a, float b) { return right::Check(right::Case::AB, true, a, b); }

Solution Solve(bool degrees, float a, float b) {
    const right::Solution s = right::Solve(right::Case::AB, degrees, a, b);
    Solution out{};
    out.d = s.c, out.alpha = s.alpha, out.beta = s.beta, out.perimeter = s.perimeter, out.area = s.area;
    out.plan.before = {{Field::D, out.d}, {Field::Beta, out.beta}, {Field::Alpha, out.alpha}};
    // The height needs no arithmetic: on leg b as the base, leg a is the height. Legs 3 and 4 give
    // height 3, area 6 and perimeter 12.
    out.plan.results = {
        {calc::Result::Height, a}, {calc::Result::Area, out.area}, {calc::Result::Perimeter, out.perimeter}};
    return out;
}

}  // namespace orv::compact
