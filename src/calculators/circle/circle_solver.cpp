// Circle arithmetic: every step on its own line so each operation rounds to
// float; π, 2π and 4π are written constants, not computed.
#include "calculators/circle/circle_solver.h"

#include "calculators/common/angles.h"
#include "platform/numbers.h"

namespace orv::circle {

namespace {
constexpr float kPi = angles::kHalfTurnRad;
// Twice kPi in float, and kFourPi is twice this; change them together, or case L stops agreeing
// with cases R and D.
constexpr float kTwoPi = 6.2831855f;
constexpr float kFourPi = 12.566371f;
}  // namespace

// The spelling matters, with a small d between capitals: circle::FormulaTexts compares these keys
// exactly to find the sheet's formulas.
const char* CaseKey(Case c) {
    switch (c) {
        case Case::R: return "R";
        case Case::D: return "d";
        default: return "L";
    }
}

std::optional<Case> ChooseCase(bool rFilled, bool dFilled, bool lFilled) {
    if (rFilled && !dFilled && !lFilled) return Case::R;
    if (!rFilled && dFilled && !lFilled) return Case::D;
    if (!rFilled && !dFilled && lFilled) return Case::L;
    return std::nullopt;
}

// The enum value indexes both arrays, so they must keep the order R, D, L. Negative zero isn't
// below 0 and gets the "= 0" code.
std::optional<std::string> Check(Case c, float given) {
    const char* const negative[] = {"ERR r < 0 ", "ERR d < 0 ", "ERR L < 0 "};
    const char* const zero[] = {"ERR r = 0 ", "ERR d = 0 ", "ERR L = 0 "};
    const int i = static_cast<int>(c);
    if (given < 0.0f) return negative[i];
    if (given == 0.0f) return zero[i];
    return std::nullopt;
}

// Starts from a copy of the held floats, so values the case doesn't compute may be left from an
// earlier solve. The plan therefore shows only the given float and fresh ones: case D shows ladoD
// because diametro isn't updated there.
Solution Solve(Case c, const Floats& held) {
    Floats f = held;
    calc::WritePlan<Field> plan;
    using calc::Result;
    switch (c) {
        case Case::R: {
            const float r = f.ladoR;
            const float half = r * kPi;
            // Doubling by addition loses nothing beyond the rounding of half: r = 3 gives 9.42 and
            // then 18.85.
            f.longitud = half + half;
            const float square = r * r;
            f.area = square * kPi;
            f.diametro = r + r;
            plan.before = {{Field::D, f.diametro}, {Field::L, f.longitud}};
            plan.results = {{Result::Diameter, f.diametro}, {Result::Area, f.area}, {Result::Length, f.longitud}};
            break;
        }
        case Case::D: {
            const float d = f.ladoD;
            const float square = d * d;
            const float scaled = square * kPi;
            // A quarter is a power of two, so this step normally adds no rounding: d = 5 gives 25,
            // 78.54, then 19.63.
            f.area = scaled * 0.25f;
            f.longitud = d * kPi;
            f.ladoR = d * 0.5f;
            plan.before = {{Field::R, f.ladoR}, {Field::L, f.longitud}};
            plan.results = {{Result::Diameter, f.ladoD}, {Result::Area, f.area}, {Result::Length, f.longitud}};
            break;
        }
        case Case::L: {
            const float l = f.ladoL;
            const float square = l * l;
            // L = 10 gives an area of about 7.96, r about 1.59 and d about 3.18. The square
            // overflows to infinity from about 1.8e19, while r and d remain finite.
            f.area = square / kFourPi;
            f.ladoR = l / kTwoPi;
            f.ladoD = l / kPi;
            plan.before = {{Field::R, f.ladoR}, {Field::D, f.ladoD}};
            plan.results = {{Result::Diameter, f.ladoD}, {Result::Area, f.area}, {Result::Length, f.ladoL}};
            break;
        }
    }
    return {f, plan};
}

}  // namespace orv::circle
