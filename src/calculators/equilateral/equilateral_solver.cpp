// Equilateral-triangle arithmetic and sheet texts. Each operation rounds to
// float on its own, in the grouping the formulas use; the sheet literals carry
// their blanks exactly as shown (two before "√3" in the side case's first line).
#include "calculators/equilateral/equilateral_solver.h"

#include "platform/numbers.h"

namespace orv::equi {

namespace {
constexpr float kSqrt3 = 1.7320508f;

float AreaOf(float a) {
    const float aa = a * a;
    const float scaled = aa * kSqrt3;
    return scaled * 0.25f;
}
}  // namespace

const char* CaseKey(Case c) { return c == Case::A ? "A" : "h"; }

Choice ChooseCase(bool aFilled, bool hFilled) {
    if (aFilled && hFilled) return {Choice::Kind::TooMany};
    if (!aFilled && !hFilled) return {Choice::Kind::Missing};
    return {Choice::Kind::Solvable, aFilled ? Case::A : Case::H};
}

std::optional<std::string> Check(Case c, float given) {
    if (c == Case::A) {
        if (given < 0.0f) return "ERR A < 0 ";  // a side of 0 passes
    } else if (given <= 0.0f) {
        return "ERR h <= 0 ";
    }
    return std::nullopt;
}

Solution Solve(Case c, float given) {
    Solution s{};
    if (c == Case::A) {
        s.a = given;
        s.area = AreaOf(s.a);
        const float scaled = s.a * kSqrt3;
        s.h = scaled * 0.5f;
    } else {
        s.h = given;
        const float twoH = s.h + s.h;
        const float scaled = twoH * kSqrt3;
        s.a = scaled / 3.0f;
        s.area = AreaOf(s.a);
    }
    s.perimeter = s.a * 3.0f;
    if (c == Case::H) s.plan.before.push_back({Field::A, s.a});
    s.plan.before.push_back({Field::H, s.h});
    s.plan.results = {
        {calc::Result::Height, s.h}, {calc::Result::Area, s.area}, {calc::Result::Perimeter, s.perimeter}};
    return s;
}

}  // namespace orv::equi
