// Square arithmetic: √2 is the written constant 1.4142135; each operation
// rounds to float on its own line.
#include "calculators/square/square_solver.h"

#include "platform/numbers.h"

namespace orv::square {

namespace {
constexpr float kSqrt2 = 1.4142135f;
}

const char* CaseKey(Case c) { return c == Case::A ? "A" : "D"; }

std::optional<Case> ChooseCase(bool aFilled, bool dFilled) {
    if (aFilled && !dFilled) return Case::A;
    if (!aFilled && dFilled) return Case::D;
    return std::nullopt;
}

std::optional<std::string> Check(Case c, float given) {
    if (given < 0.0f) return c == Case::A ? "ERR a < 0 " : "ERR d < 0 ";
    // Negative zero is caught here: -0.0f < 0.0f is false, but -0.0f == 0.0f is true.
    if (given == 0.0f) return c == Case::A ? "ERR a = 0 " : "ERR d = 0 ";
    return std::nullopt;
}

Solution Solve(Case c, float given) {
    Solution v{};
    if (c == Case::A) {
        v.a = given;
        v.d = given * kSqrt2;
        v.perimeter = given * 4.0f;
        v.area = given * given;
    } else {
        v.d = given;
        v.a = given / kSqrt2;
        // The perimeter is 4d / √2 from the given diagonal rather than 4 times v.a, so it does not
        // carry the side's rounding. For d = 10, 40 / 1.4142135 gives about 28.28.
        const float fourD = given * 4.0f;
        v.perimeter = fourD / kSqrt2;
        // Squares the already rounded side, so v.a must be set first: d = 10 gives a side of about
        // 7.07 and an area of about 50.
        v.area = v.a * v.a;
    }
    v.plan.results = {
        {calc::Result::Height, v.a}, {calc::Result::Area, v.area}, {calc::Result::Perimeter, v.perimeter}};
    v.plan.after = {c == Case::A ? calc::Write<Field>{Field::D, v.d} : calc::Write<Field>{Field::A, v.a}};
    return v;
}

}  // namespace orv::square
