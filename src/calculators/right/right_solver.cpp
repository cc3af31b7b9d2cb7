// Right-triangle case table, checks and arithmetic. Every value is a float and
// every step is written out so each operation rounds to float on its own.
#include "calculators/right/right_solver.h"

#include "calculators/common/angles.h"
#include "calculators/common/case_table.h"
#include "platform/math32.h"

namespace orv::right {

namespace {

using angles::kDegToRad;  // k
using angles::kRadToDeg;  // K
using angles::kRightDeg;
using angles::kRightRad;  // Q
constexpr float kHalf = 0.5f;

using CaseRow = calc::PairCase<Case, Field>;

// Table order: ChooseCase tries the rows top to bottom.
constexpr calc::PairCaseTable<Case, Field, 9> kCases{{
    {Case::AB, "AB", Field::A, Field::B},
    {Case::AC, "AC", Field::A, Field::C},
    {Case::BC, "BC", Field::B, Field::C},
    {Case::AAlpha, "AAlpha", Field::A, Field::Alpha},
    {Case::BAlpha, "BAlpha", Field::B, Field::Alpha},
    {Case::CAlpha, "CAlpha", Field::C, Field::Alpha},
    {Case::ABeta, "ABeta", Field::A, Field::Beta},
    {Case::BBeta, "BBeta", Field::B, Field::Beta},
    {Case::CBeta, "CBeta", Field::C, Field::Beta},
}};

const CaseRow& Row(Case c) { return calc::RowOf(kCases, c); }

// Checks of a side-only case whose sides are (s, c) with s < c required.
std::optional<std::string> CheckLegHypotenuse(float s, float c, const char* geC, const char* sZero, const char* sNeg) {
    // The size comparison comes first and hides later codes: (5, 3) and (0, 0) both return geC.
    // Only a pair with s below c gets further, so (0, 5) returns sZero and (-1, 5) returns sNeg.
    if (s >= c) return geC;
    if (s == 0.0f) return sZero;
    if (c == 0.0f) return "ERR C = 0 ";
    if (s < 0.0f) return sNeg;
    if (c < 0.0f) return "ERR C < 0 ";
    return std::nullopt;
}

// Error codes of the two angle checks, per unit.
struct AngleCodes {
    // The unit selects the pair of codes and the case selects the row, because the upper limit
    // reads 90 in one unit and π/2 in the other.
    const char* degNotPositive;
    const char* degNotBelowRight;
    const char* radNotPositive;
    const char* radNotBelowRight;
};

// Only case "AAlpha" ends its degree codes with "º" (U+00BA).
constexpr AngleCodes kAlphaWithACodes{"ERR α <= 0º", "ERR α >= 90º", "ERR α <= 0", "ERR α >= (π/2)"};
constexpr AngleCodes kAlphaCodes{"ERR α <= 0", "ERR α >= 90", "ERR α <= 0", "ERR α >= (π/2)"};
constexpr AngleCodes kBetaCodes{"ERR ß <= 0", "ERR ß >= 90", "ERR ß <= 0", "ERR ß >= (π/2)"};

// Called with the first field of a side-and-angle row, which is A, B or C, so the default branch
// stands for C.
const char* SideZeroCode(Field f) {
    switch (f) {
        case Field::A: return "ERR A = 0 ";
        case Field::B: return "ERR B = 0 ";
        default: return "ERR C = 0 ";
    }
}

const char* SideNegCode(Field f) {
    switch (f) {
        case Field::A: return "ERR A < 0 ";
        case Field::B: return "ERR B < 0 ";
        default: return "ERR C < 0 ";
    }
}

// The complementary angle in the current unit.
float Complement(bool degrees, float angle) { return degrees ? kRightDeg - angle : kRightRad - angle; }

// The angle as the trigonometric functions need it (radians).
float TrigArg(bool degrees, float theta) { return degrees ? theta * kDegToRad : theta; }

}  // namespace

// Keys come from the same table that CaseFromKey searches, so a stored key leads back to its case.
const char* CaseKey(Case c) { return Row(c).key; }

std::optional<Case> CaseFromKey(const std::string& key) { return calc::CaseOfKey(kCases, key); }

// The flags are indexed by Field. With a, b and c all filled, the AB row matches first and c is
// ignored; with only the two angles filled, no row matches and the result is nullopt.
std::optional<Case> ChooseCase(const bool filled[5]) { return calc::ChoosePairCase<5>(kCases, filled); }

// The returned order is the one Check and Solve expect for first and second: the side comes before
// the angle, and a leg before the hypotenuse.
GivenPair Given(Case c) {
    const CaseRow& row = Row(c);
    return GivenPair{row.first, row.second};
}

std::optional<std::string> Check(Case c, bool degrees, float first, float second) {
    switch (c) {
        case Case::AB:
            // Two legs have no size rule between them, only a sign check each; if both are
            // negative, a is reported.
            if (first < 0.0f) return "ERR A < 0 ";
            if (second < 0.0f) return "ERR B < 0 ";
            return std::nullopt;
        case Case::AC: return CheckLegHypotenuse(first, second, "ERR A >= C", "ERR A = 0 ", "ERR A < 0 ");
        case Case::BC: return CheckLegHypotenuse(first, second, "ERR B >= C", "ERR B = 0 ", "ERR B < 0 ");
        default: break;
    }

    // Side and angle: the angle must lie strictly between 0 and the right
    // angle (written so that NaN fails), then the side must be positive.
    const CaseRow& row = Row(c);
    // AAlpha has its own row, BAlpha and CAlpha share the α codes, and the three β cases share the
    // ß codes.
    const AngleCodes& codes = c == Case::AAlpha            ? kAlphaWithACodes
                              : row.second == Field::Alpha ? kAlphaCodes
                                                           : kBetaCodes;
    const float side = first;
    const float theta = second;
    // The open range keeps Solve's divisors usable: tan and sin are 0 at angle 0, and cos reaches
    // 0 at the right angle. As the angle is tested first, a = -1 with α = 95 reports the angle,
    // not the side.
    if (degrees) {
        if (!(theta > 0.0f)) return codes.degNotPositive;
        if (!(theta < kRightDeg)) return codes.degNotBelowRight;
    } else {
        if (!(theta > 0.0f)) return codes.radNotPositive;
        if (!(theta < kRightRad)) return codes.radNotBelowRight;
    }
    if (side == 0.0f) return SideZeroCode(row.first);
    if (side < 0.0f) return SideNegCode(row.first);
    return std::nullopt;
}

// Expects a pair that passed Check, in the order from Given, with angles in the current unit. Each
// branch fills all five locals and plans writes only for the values it had to find; perimeter,
// area and height are then derived in one place for every case.
Solution Solve(Case c, bool degrees, float first, float second) {
    Solution s{};
    float a = 0.0f, b = 0.0f, hyp = 0.0f, alpha = 0.0f, beta = 0.0f;
    // Records a write without touching the screen; the order of these calls becomes the order of
    // the field updates.
    auto write = [&s](Field f, float v) { s.plan.before.push_back(Write{f, v}); };

    switch (c) {
        case Case::AB: {
            a = first;
            b = second;
            const float bb = b * b;
            const float aa = a * a;
            hyp = orv::f32::Sqrt(bb + aa);
            write(Field::C, hyp);
            // Atan2 takes both legs, so no b / a quotient is formed. For a = 3 and b = 4, t is
            // about 53.13, making β 53.13 and α 36.87.
            const float t = orv::f32::Atan2(b, a) * kRadToDeg;
            if (degrees) {
                alpha = kRightDeg - t;
                beta = t;
            } else {
                // Radians are reached by way of degrees. Using the Atan2 result directly would
                // skip two roundings and could change the last digits shown.
                beta = t * kDegToRad;
                const float restDeg = kRightDeg - t;
                alpha = restDeg * kDegToRad;
            }
            write(Field::Beta, beta);
            write(Field::Alpha, alpha);
            break;
        }
        case Case::AC: {
            a = first;
            hyp = second;
            const float cc = hyp * hyp;
            const float aa = a * a;
            // Check has ensured 0 < a < c, so the difference is not negative: 25 - 9 = 16 gives b
            // = 4.
            b = orv::f32::Sqrt(cc - aa);
            write(Field::B, b);
            const float ratio = a / hyp;
            // The side a is opposite α and adjacent to β, so one ratio serves both angles: 3 / 5
            // gives about 36.87 and 53.13 degrees.
            alpha = orv::f32::Asin(ratio) * kRadToDeg;
            beta = orv::f32::Acos(ratio) * kRadToDeg;
            if (!degrees) {
                beta = beta * kDegToRad;
                alpha = alpha * kDegToRad;
            }
            write(Field::Beta, beta);
            write(Field::Alpha, alpha);
            break;
        }
        case Case::BC: {
            b = first;
            hyp = second;
            const float cc = hyp * hyp;
            const float bb = b * b;
            a = orv::f32::Sqrt(cc - bb);
            write(Field::A, a);
            const float ratio = b / hyp;
            // Here the ratio is b / c, so sine and cosine trade places compared with case AC.
            beta = orv::f32::Asin(ratio) * kRadToDeg;
            write(Field::Beta, beta);  // the degree value, overwritten below
            alpha = orv::f32::Acos(ratio) * kRadToDeg;
            if (!degrees) {
                beta = beta * kDegToRad;
                alpha = alpha * kDegToRad;
            }
            // The plan for this case has four entries: a, β, β, α. This one must follow the degree
            // value so that the current unit's value is what remains in the field.
            write(Field::Beta, beta);
            write(Field::Alpha, alpha);
            break;
        }
        case Case::AAlpha: {
            a = first;
            alpha = second;
            // Only the function argument is converted; alpha itself keeps the current unit for the
            // complement and the stored result.
            const float r = TrigArg(degrees, alpha);
            b = a / orv::f32::Tan(r);
            write(Field::B, b);
            const float aa = a * a;
            const float bb = b * b;
            // c comes from the two legs, while the sheet prints a / sin(α); the two routes can
            // round differently. With a = 1 and α = 45 degrees, b is 1 and c about 1.414.
            hyp = orv::f32::Sqrt(aa + bb);
            write(Field::C, hyp);
            beta = Complement(degrees, alpha);
            write(Field::Beta, beta);
            break;
        }
        case Case::BAlpha: {
            b = first;
            alpha = second;
            const float r = TrigArg(degrees, alpha);
            // b is adjacent to α, so the opposite leg is a product here, where AAlpha divides.
            a = b * orv::f32::Tan(r);
            write(Field::A, a);
            const float aa = a * a;
            const float bb = b * b;
            hyp = orv::f32::Sqrt(aa + bb);
            write(Field::C, hyp);
            beta = Complement(degrees, alpha);
            write(Field::Beta, beta);
            break;
        }
        case Case::CAlpha: {
            hyp = first;
            alpha = second;
            const float r = TrigArg(degrees, alpha);
            // Both legs come directly from the hypotenuse, with no root: c = 10 and α = 30 degrees
            // give a = 5, b about 8.66 and β = 60.
            a = orv::f32::Sin(r) * hyp;
            write(Field::A, a);
            b = hyp * orv::f32::Cos(r);
            write(Field::B, b);
            beta = Complement(degrees, alpha);
            write(Field::Beta, beta);
            break;
        }
        case Case::ABeta: {
            a = first;
            beta = second;
            const float r = TrigArg(degrees, beta);
            // Unlike the α cases with a leg, c is found directly from the given side and is
            // planned before the other leg. For a = 1 and β = 60 degrees, c is 2 and b about
            // 1.732.
            hyp = a / orv::f32::Cos(r);
            write(Field::C, hyp);
            b = a * orv::f32::Tan(r);
            write(Field::B, b);
            alpha = Complement(degrees, beta);
            write(Field::Alpha, alpha);
            break;
        }
        case Case::BBeta: {
            b = first;
            beta = second;
            const float r = TrigArg(degrees, beta);
            // b is opposite β, so sine replaces the cosine of ABeta: b = 1 and β = 30 degrees give
            // c = 2 and a about 1.732.
            hyp = b / orv::f32::Sin(r);
            write(Field::C, hyp);
            a = b / orv::f32::Tan(r);
            write(Field::A, a);
            alpha = Complement(degrees, beta);
            write(Field::Alpha, alpha);
            break;
        }
        case Case::CBeta: {
            hyp = first;
            beta = second;
            const float r = TrigArg(degrees, beta);
            // Mirrors CAlpha with the legs exchanged, so b is the sine product and is planned
            // first.
            b = orv::f32::Sin(r) * hyp;
            write(Field::B, b);
            a = hyp * orv::f32::Cos(r);
            write(Field::A, a);
            alpha = Complement(degrees, beta);
            write(Field::Alpha, alpha);
            break;
        }
    }

    // Given values are copied along with the solved ones, so the Solution is complete without the
    // caller's inputs.
    s.a = a;
    s.b = b;
    s.c = hyp;
    s.alpha = alpha;
    s.beta = beta;
    // The legs are added first and the hypotenuse last; another grouping could round differently.
    // Sides 3, 4 and 5 give 7 + 5 = 12, and an area of 12 * 0.5 = 6.
    const float ab = a + b;
    s.perimeter = ab + hyp;
    const float product = a * b;
    s.area = product * kHalf;
    using calc::Result;
    // The values are the same kind in both branches and the height is side a in each; only the
    // write order differs, with AB starting at the height and the other cases at the perimeter.
    if (c == Case::AB)
        s.plan.results = {{Result::Height, s.a}, {Result::Area, s.area}, {Result::Perimeter, s.perimeter}};
    else
        s.plan.results = {{Result::Perimeter, s.perimeter}, {Result::Area, s.area}, {Result::Height, s.a}};
    return s;
}

}  // namespace orv::right
