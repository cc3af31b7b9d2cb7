// Scalene case table, checks and the cases without the height. Every value is
// a float and each step is written out so each operation rounds to float in
// the formula's grouping. The cases with the height live in
// scalene_solver_height.cpp; both share scalene_solver_internal.h.
#include "calculators/scalene/scalene_solver.h"

#include <array>
#include <cmath>

#include "calculators/scalene/scalene_solver_internal.h"

namespace orv::scalene {

namespace {

using F = Field;

// key is the string that FormulaTexts compares against. The order inside given matters only to the
// function Given, which returns the fields as listed.
struct CaseRow {
    Case id;
    const char* key;
    Field given[3];
};

// Table order: ChooseCase tries the rows top to bottom.
constexpr std::array<CaseRow, kCaseCount> kCases{{
    {Case::ABC, "ABC", {F::A, F::B, F::C}},
    {Case::ABH, "ABH", {F::A, F::B, F::H}},
    {Case::ABAlpha, "ABAlpha", {F::A, F::B, F::Alpha}},
    {Case::ABBeta, "ABBeta", {F::A, F::B, F::Beta}},
    {Case::ABGamma, "ABGamma", {F::A, F::B, F::Gamma}},
    {Case::ACH, "ACH", {F::A, F::C, F::H}},
    {Case::ACAlpha, "ACAlpha", {F::A, F::C, F::Alpha}},
    {Case::ACBeta, "ACBeta", {F::A, F::C, F::Beta}},
    {Case::ACGamma, "ACGamma", {F::A, F::C, F::Gamma}},
    {Case::AHAlpha, "AHAlpha", {F::A, F::H, F::Alpha}},
    {Case::AHBeta, "AHBeta", {F::A, F::H, F::Beta}},
    {Case::BCH, "BCH", {F::B, F::C, F::H}},
    {Case::BCAlpha, "BCAlpha", {F::B, F::C, F::Alpha}},
    {Case::BCBeta, "BCBeta", {F::B, F::C, F::Beta}},
    {Case::BCGamma, "BCGamma", {F::B, F::C, F::Gamma}},
    {Case::AAlphaBeta, "AAlphaBeta", {F::A, F::Alpha, F::Beta}},
    {Case::AAlphaGamma, "AAlphaGamma", {F::A, F::Alpha, F::Gamma}},
    {Case::ABetaGamma, "ABetaGamma", {F::A, F::Beta, F::Gamma}},
    {Case::BHAlpha, "BHAlpha", {F::B, F::H, F::Alpha}},
    {Case::BHGamma, "BHGamma", {F::B, F::H, F::Gamma}},
    {Case::BAlphaBeta, "BAlphaBeta", {F::B, F::Alpha, F::Beta}},
    {Case::BAlphaGamma, "BAlphaGamma", {F::B, F::Alpha, F::Gamma}},
    {Case::BBetaGamma, "BBetaGamma", {F::B, F::Beta, F::Gamma}},
    {Case::CHBeta, "CHBeta", {F::C, F::H, F::Beta}},
    {Case::CHGamma, "CHGamma", {F::C, F::H, F::Gamma}},
    {Case::CAlphaBeta, "CAlphaBeta", {F::C, F::Alpha, F::Beta}},
    {Case::CAlphaGamma, "CAlphaGamma", {F::C, F::Alpha, F::Gamma}},
    {Case::CBetaGamma, "CBetaGamma", {F::C, F::Beta, F::Gamma}},
    {Case::HAlphaBeta, "HAlphaBeta", {F::H, F::Alpha, F::Beta}},
    {Case::HAlphaGamma, "HAlphaGamma", {F::H, F::Alpha, F::Gamma}},
    {Case::HBetaGamma, "HBetaGamma", {F::H, F::Beta, F::Gamma}},
}};

// Three inputs that determine no single triangle.
constexpr Field kUnsolvable[4][3] = {
    {F::Alpha, F::Beta, F::Gamma}, {F::A, F::H, F::Gamma}, {F::B, F::H, F::Beta}, {F::C, F::H, F::Alpha}};

// Indexes the table by the enum's value, so row i must hold the case whose value is i. A row out
// of place would give CaseKey and Given the data of another case.
const CaseRow& Row(Case c) { return kCases[static_cast<size_t>(c)]; }

// An exact match: the three given fields must be filled and the rest empty. With a, b, c and h all
// filled, neither ABC nor ABH matches.
bool Matches(const bool filled[kFieldCount], const Field (&given)[3]) {
    for (int i = 0; i < kFieldCount; ++i) {
        const auto f = static_cast<Field>(i);
        const bool isGiven = f == given[0] || f == given[1] || f == given[2];
        if (filled[i] != isGiven) return false;
    }
    return true;
}

using Code = std::optional<std::string>;

// Checks shared by the three cases that start from a, b.
Code CheckAB(const Values& v) {
    // The first broken rule wins, so a = 0 with b = 0 reports a. The trailing blank is part of the
    // code text.
    if (v.a <= 0) return "ERR a <= 0 ";
    if (v.b <= 0) return "ERR b <= 0 ";
    return std::nullopt;
}

Code CheckABC(const Ctx&, Values& v) {
    const float a = v.a, b = v.b, c = v.c;
    if (auto e = CheckAB(v)) return e;
    if (c <= 0) return "ERR c <= 0 ";
    // c must lie between the difference and the sum of a and b; the larger side comes first so the
    // difference is positive. Equality passes: 1, 2, 3 gets through, and IsFlat picks it out
    // later.
    if (a > b) {
        if (c < a - b) return "ERR c < a - b ";
        if (c > a + b) return "ERR c > a + b ";
    } else if (b > a) {
        if (c < b - a) return "ERR c < b - a ";
        // Same test as in the branch above, but the code names the sum as b + a.
        if (c > a + b) return "ERR c > b + a ";
    } else if (a == b) {
        // Equal sides have a difference of 0, and c <= 0 is already turned down, so only the upper
        // bound is left.
        if (c > a + b) return "ERR c > a + b ";
    }
    return std::nullopt;
}

// Heron's formula gives the area, the law of cosines the angles, and h follows from the area. For
// 3, 4, 5: perimeter 12, n = 6, area √(1 * 2 * 18) = 6, h = (2 / 3) * 6 = 4.
void SolveCaseABC(const Ctx& x, Values& v) {
    const float a = v.a, b = v.b, c = v.c;
    v.perimeter = c + (a + b);
    const float n = v.perimeter * 0.5f;
    v.n = n;
    v.area = f32::Sqrt((n - c) * ((n - b) * (n * (n - a))));
    // α faces b, so b² is taken away; 3, 4, 5 gives arccos(18 / 30), about 53.13 degrees. The
    // clamp matters for flat input, where the exact ratio is 1 or -1 and rounding can overshoot.
    v.alpha = AcosClamped(((Sq(c) + Sq(a)) - Sq(b)) / Two(c, a)) * kRadToDeg;
    v.beta = AcosClamped(((Sq(a) + Sq(b)) - Sq(c)) / Two(a, b)) * kRadToDeg;
    v.gamma = AcosClamped(((Sq(c) + Sq(b)) - Sq(a)) / Two(c, b)) * kRadToDeg;
    v.h = (2.0f / a) * v.area;
    // The angles are first worked out in degrees in either unit and only then turned to radians.
    // Going straight to radians could change the last bits of the result.
    if (!x.degrees) {
        v.alpha = v.alpha * kDegToRad;
        v.beta = v.beta * kDegToRad;
        v.gamma = v.gamma * kDegToRad;
    }
}

Code CheckABAlpha(const Ctx& x, Values& v) {
    const float a = v.a, b = v.b, alpha = v.alpha;
    if (auto e = CheckAB(v)) return e;
    if (auto e = x.AngleCheck(alpha, "α")) return e;
    // α faces b. When a is the longer side, b reaches the base line only if sin(α) is at most b /
    // a, so α has an upper limit. a = 2, b = 1 gives about 30 degrees, and α = 40 is refused.
    if (a > b) {
        const float n = x.AsinU(b / a);
        if (alpha >= n) {
            // The limit goes to v.n as well as into the text, so the caller has it as a number
            // after a failed check.
            v.n = n;
            return "ERR α >= " + x.Local(n);
        }
    }
    return std::nullopt;
}

// α faces b and γ faces a, so the law of sines gives γ, the angle sum β, and β then c and h. With
// a = 3, b = 5, α = 90 degrees: γ is about 36.87, β 53.13, c = 4, h = 4, area 6.
void SolveCaseABAlpha(const Ctx& x, Values& v) {
    const float a = v.a, b = v.b, alpha = v.alpha;
    const float s = x.SinU(alpha);
    // The arcsine returns the acute γ. Its supplement can fit the same a, b and α too, which makes
    // this one of the ambiguous cases.
    v.gamma = x.AsinU((a * s) / b);
    v.beta = (x.S() - alpha) - v.gamma;
    v.c = (b / s) * x.SinU(v.beta);
    v.h = b * x.SinU(v.beta);
    v.area = (a * (b * x.SinU(v.beta))) * 0.5f;
    v.perimeter = (a + b) + v.c;
}

// γ from the law of cosines: the angle opposite a can be obtuse.
Code CheckABBeta(const Ctx& x, Values& v) {
    const float beta = v.beta;
    if (auto e = CheckAB(v)) return e;
    // β lies between a and b, so no limit from the side lengths applies: an angle above 0 and
    // below the half turn closes the triangle.
    if (auto e = x.AngleCheck(beta, "β")) return e;
    return std::nullopt;
}

void SolveCaseABBeta(const Ctx& x, Values& v) {
    const float a = v.a, b = v.b, beta = v.beta;
    const float s = x.SinU(beta), co = x.CosU(beta);
    // c faces β. a = 8, b = 3, β = 60 degrees gives √(64 + 9 - 24) = 7.
    v.c = f32::Sqrt((Sq(a) + Sq(b)) - co * Two(a, b));
    v.h = s * b;
    // Needs v.c from above. For 8, 3, 7 the ratio is (9 + 49 - 64) / 42 = -1/7, so γ is about
    // 98.21 degrees; an arcsine would return 81.79 instead.
    v.gamma = x.AcosU(((Sq(b) + Sq(v.c)) - Sq(a)) / Two(b, v.c));
    v.alpha = (x.S() - v.gamma) - beta;
    v.area = s * ((a * 0.5f) * b);
    v.perimeter = (a + b) + v.c;
}

// CheckAB can't serve here, because this case writes its side codes with capital A and B.
Code CheckABGamma(const Ctx& x, Values& v) {
    const float a = v.a, b = v.b, gamma = v.gamma;
    if (a <= 0) return "ERR A <= 0 ";
    if (b <= 0) return "ERR B <= 0 ";
    if (auto e = x.AngleCheck(gamma, "γ")) return e;
    // γ faces a, so a is the facing side and b the other one; swapped, the limit would be worked
    // out from the wrong ratio.
    if (auto e = x.TwoSidesAndAngle(gamma, a, b, "ERR γ >=  ", v)) return e;
    return std::nullopt;
}

// α faces b and comes from the law of sines; β closes the angle sum, and c, h and the area are all
// built on β. That fixes the order of the steps.
void SolveCaseABGamma(const Ctx& x, Values& v) {
    const float a = v.a, b = v.b, gamma = v.gamma;
    const float s = x.SinU(gamma);
    v.alpha = x.AsinU((s * b) / a);
    v.beta = (x.S() - v.alpha) - gamma;
    v.c = (a * x.SinU(v.beta)) / s;
    v.h = b * x.SinU(v.beta);
    v.area = ((a * 0.5f) * b) * x.SinU(v.beta);
    v.perimeter = (a + b) + v.c;
}

// β from the law of cosines: the angle opposite c can be obtuse.
Code CheckACAlpha(const Ctx& x, Values& v) {
    const float a = v.a, c = v.c, alpha = v.alpha;
    if (a <= 0) return "ERR a <= 0 ";
    if (c <= 0) return "ERR c <= 0 ";
    // α lies between a and c, so there is no further limit from the sides.
    if (auto e = x.AngleCheck(alpha, "α")) return e;
    return std::nullopt;
}

// The mirror of SolveCaseABBeta with c in place of b: first the facing side b, then β from the
// three sides, and γ as what is left of the angle sum.
void SolveCaseACAlpha(const Ctx& x, Values& v) {
    const float a = v.a, c = v.c, alpha = v.alpha;
    const float s = x.SinU(alpha), co = x.CosU(alpha);
    v.b = f32::Sqrt((Sq(a) + Sq(c)) - co * Two(a, c));
    v.h = s * c;
    v.beta = x.AcosU(((Sq(a) + Sq(v.b)) - Sq(c)) / Two(a, v.b));
    v.gamma = (x.S() - alpha) - v.beta;
    v.area = (a * v.h) * 0.5f;
    v.perimeter = c + (a + v.b);
}

Code CheckACBeta(const Ctx& x, Values& v) {
    const float a = v.a, c = v.c, beta = v.beta;
    if (a <= 0) return "ERR a <= 0 ";
    if (c <= 0) return "ERR c <= 0 ";
    if (auto e = x.AngleCheck(beta, "β")) return e;
    // β faces c, hence c before a in the call.
    if (auto e = x.TwoSidesAndAngle(beta, c, a, "ERR β >=  ", v)) return e;
    return std::nullopt;
}

// γ comes from an arcsine, α from the angle sum, then h from c and α. b is h / sin(β), since h is
// also b * sin(β).
void SolveCaseACBeta(const Ctx& x, Values& v) {
    const float a = v.a, c = v.c, beta = v.beta;
    const float s = x.SinU(beta);
    v.gamma = x.AsinU((a * s) / c);
    v.alpha = (x.S() - beta) - v.gamma;
    v.h = c * x.SinU(v.alpha);
    v.b = v.h / s;
    v.area = (a * v.h) * 0.5f;
    v.perimeter = c + (a + v.b);
}

// Its side codes use capitals too, unlike the other cases here that start from a and c.
Code CheckACGamma(const Ctx& x, Values& v) {
    const float a = v.a, c = v.c, gamma = v.gamma;
    if (a <= 0) return "ERR A <= 0 ";
    if (c <= 0) return "ERR C <= 0 ";
    if (auto e = x.AngleCheck(gamma, "γ")) return e;
    if (auto e = x.TwoSidesAndAngle(gamma, a, c, "ERR γ >=  ", v)) return e;
    return std::nullopt;
}

// β faces c, so it is found from c against a and γ. α must be ready before b and h, which both use
// its sine.
void SolveCaseACGamma(const Ctx& x, Values& v) {
    const float a = v.a, c = v.c, gamma = v.gamma;
    const float s = x.SinU(gamma);
    v.beta = x.AsinU((s * c) / a);
    v.alpha = (x.S() - gamma) - v.beta;
    v.b = (a * x.SinU(v.alpha)) / s;
    v.h = c * x.SinU(v.alpha);
    v.area = (a * v.h) * 0.5f;
    v.perimeter = c + (a + v.b);
}

Code CheckBC(const Values& v) {
    if (v.b <= 0) return "ERR b <= 0 ";
    if (v.c <= 0) return "ERR c <= 0 ";
    return std::nullopt;
}

// α faces b. With b = c the ratio is 1, which no sine exceeds, so only a shorter b can be refused.
Code CheckBCAlpha(const Ctx& x, Values& v) {
    const float b = v.b, c = v.c, alpha = v.alpha;
    if (auto e = CheckBC(v)) return e;
    if (auto e = x.AngleCheck(alpha, "α")) return e;
    if (auto e = x.TwoSidesAndAngle(alpha, b, c, "ERR α >=  ", v)) return e;
    return std::nullopt;
}

// h comes first, as c * sin(α), and gives β through h / b. With b = 5, c = 8, α = 30 degrees: h =
// 4, β is about 53.13, γ 96.87 and a about 9.93.
void SolveCaseBCAlpha(const Ctx& x, Values& v) {
    const float b = v.b, c = v.c, alpha = v.alpha;
    v.h = x.SinU(alpha) * c;
    v.beta = x.AsinU(v.h / b);
    v.gamma = (x.S() - alpha) - v.beta;
    v.a = f32::Sqrt((Sq(b) + Sq(c)) - Two(b, c) * x.CosU(v.gamma));
    v.area = (v.a * v.h) * 0.5f;
    v.perimeter = c + (b + v.a);
}

Code CheckBCBeta(const Ctx& x, Values& v) {
    const float b = v.b, c = v.c, beta = v.beta;
    if (auto e = CheckBC(v)) return e;
    if (auto e = x.AngleCheck(beta, "β")) return e;
    // Here β faces c, so the limit comes from c / b.
    if (auto e = x.TwoSidesAndAngle(beta, c, b, "ERR β >=  ", v)) return e;
    return std::nullopt;
}

// α is found from the sines before h, which needs it. a comes from the law of cosines with γ, the
// angle between b and c.
void SolveCaseBCBeta(const Ctx& x, Values& v) {
    const float b = v.b, c = v.c, beta = v.beta;
    v.alpha = x.AsinU((b * x.SinU(beta)) / c);
    v.gamma = (x.S() - v.alpha) - beta;
    v.a = f32::Sqrt((Sq(b) + Sq(c)) - Two(b, c) * x.CosU(v.gamma));
    v.h = c * x.SinU(v.alpha);
    v.area = (v.h * v.a) * 0.5f;
    v.perimeter = c + (b + v.a);
}

// α from the law of cosines: the angle opposite b can be obtuse.
Code CheckBCGamma(const Ctx& x, Values& v) {
    const float gamma = v.gamma;
    if (auto e = CheckBC(v)) return e;
    // γ is between b and c, so the sides set no limit of their own.
    if (auto e = x.AngleCheck(gamma, "γ")) return e;
    return std::nullopt;
}

// a faces γ and has to be known before α, whose cosine ratio uses all three sides. β is then the
// rest, and h uses the α just found.
void SolveCaseBCGamma(const Ctx& x, Values& v) {
    const float b = v.b, c = v.c, gamma = v.gamma;
    const float co = x.CosU(gamma);
    v.a = f32::Sqrt((Sq(b) + Sq(c)) - co * Two(b, c));
    v.alpha = x.AcosU(((Sq(v.a) + Sq(c)) - Sq(b)) / Two(v.a, c));
    v.beta = (x.S() - v.alpha) - gamma;
    v.h = c * x.SinU(v.alpha);
    v.area = (v.a * v.h) * 0.5f;
    v.perimeter = c + (b + v.a);
}

Code CheckAAlphaBeta(const Ctx& x, Values& v) {
    const float a = v.a, alpha = v.alpha, beta = v.beta;
    if (a <= 0) return "ERR a <= 0 ";
    if (auto e = x.AngleCheck(alpha, "α")) return e;
    if (auto e = x.AngleCheck(beta, "β")) return e;
    // Runs after the checks of the single angles, so one angle that is too large is reported by
    // its own name. A sum equal to the half turn is refused as well, as no third angle would be
    // left.
    if (auto e = x.SumCheck(alpha + beta, "β + α")) return e;
    return std::nullopt;
}

// a faces γ, so both other sides are scaled by a / sin(γ). a = 10, α = 30, β = 60 degrees: γ = 90,
// b = 5, c about 8.66, h about 4.33.
void SolveCaseAAlphaBeta(const Ctx& x, Values& v) {
    const float a = v.a, alpha = v.alpha, beta = v.beta;
    v.gamma = (x.S() - alpha) - beta;
    v.b = (a * x.SinU(alpha)) / x.SinU(v.gamma);
    v.c = (x.SinU(beta) * a) / x.SinU(v.gamma);
    v.h = x.SinU(alpha) * v.c;
    v.area = (a * v.h) * 0.5f;
    v.perimeter = v.c + (a + v.b);
}

Code CheckAAlphaGamma(const Ctx& x, Values& v) {
    const float a = v.a, alpha = v.alpha, gamma = v.gamma;
    if (a <= 0) return "ERR a <= 0 ";
    if (auto e = x.AngleCheck(alpha, "α")) return e;
    if (auto e = x.AngleCheck(gamma, "γ")) return e;
    if (auto e = x.SumCheck(alpha + gamma, "γ + α")) return e;
    return std::nullopt;
}

// γ is given here, so the divisor is the user's own angle; β is found first because c needs its
// sine.
void SolveCaseAAlphaGamma(const Ctx& x, Values& v) {
    const float a = v.a, alpha = v.alpha, gamma = v.gamma;
    v.beta = (x.S() - alpha) - gamma;
    v.b = (a * x.SinU(alpha)) / x.SinU(gamma);
    v.c = (a * x.SinU(v.beta)) / x.SinU(gamma);
    v.h = x.SinU(alpha) * v.c;
    v.area = (a * v.h) * 0.5f;
    v.perimeter = (a + v.b) + v.c;
}

// γ is tested before β, so when both are too large the code names γ.
Code CheckABetaGamma(const Ctx& x, Values& v) {
    const float a = v.a, beta = v.beta, gamma = v.gamma;
    if (a <= 0) return "ERR a <= 0 ";
    // This case alone writes its radian γ code without the trailing blank.
    if (x.degrees ? gamma >= 180.0f : gamma >= kPi) return x.degrees ? "ERR γ >= 180 " : "ERR γ >= π";
    if (auto e = x.AngleCheck(beta, "β")) return e;
    if (auto e = x.SumCheck(beta + gamma, "β + γ")) return e;
    return std::nullopt;
}

// Both b and h wait for α; c depends only on the given angles.
void SolveCaseABetaGamma(const Ctx& x, Values& v) {
    const float a = v.a, beta = v.beta, gamma = v.gamma;
    v.alpha = (x.S() - gamma) - beta;
    v.b = (a * x.SinU(v.alpha)) / x.SinU(gamma);
    v.c = (a * x.SinU(beta)) / x.SinU(gamma);
    v.h = x.SinU(v.alpha) * v.c;
    v.area = (a * v.h) * 0.5f;
    v.perimeter = v.c + (a + v.b);
}

Code CheckBAlphaBeta(const Ctx& x, Values& v) {
    const float b = v.b, alpha = v.alpha, beta = v.beta;
    if (b <= 0) return "ERR b <= 0 ";
    if (auto e = x.AngleCheck(alpha, "α")) return e;
    if (auto e = x.AngleCheck(beta, "β")) return e;
    if (auto e = x.SumCheck(alpha + beta, "β + α")) return e;
    return std::nullopt;
}

// b faces α, so the sides are scaled by b / sin(α). h comes from b and β and is then used again,
// as c = h / sin(α).
void SolveCaseBAlphaBeta(const Ctx& x, Values& v) {
    const float b = v.b, alpha = v.alpha, beta = v.beta;
    v.gamma = (x.S() - alpha) - beta;
    v.a = (b * x.SinU(v.gamma)) / x.SinU(alpha);
    v.h = x.SinU(beta) * b;
    v.c = v.h / x.SinU(alpha);
    v.area = (v.h * v.a) * 0.5f;
    v.perimeter = v.c + (b + v.a);
}

Code CheckBAlphaGamma(const Ctx& x, Values& v) {
    const float b = v.b, alpha = v.alpha, gamma = v.gamma;
    if (b <= 0) return "ERR b <= 0 ";
    if (auto e = x.AngleCheck(alpha, "α")) return e;
    if (auto e = x.AngleCheck(gamma, "γ")) return e;
    if (auto e = x.SumCheck(alpha + gamma, "γ + α")) return e;
    return std::nullopt;
}

// β first, since h needs it and c needs h. With b = 5, α = 30, γ = 90 degrees: β = 60, a = 10, h
// about 4.33, c about 8.66.
void SolveCaseBAlphaGamma(const Ctx& x, Values& v) {
    const float b = v.b, alpha = v.alpha, gamma = v.gamma;
    v.beta = (x.S() - alpha) - gamma;
    v.a = (x.SinU(gamma) * b) / x.SinU(alpha);
    v.h = b * x.SinU(v.beta);
    v.c = v.h / x.SinU(alpha);
    v.area = (v.a * v.h) * 0.5f;
    v.perimeter = (b + v.a) + v.c;
}

// Checks γ before β, which decides the code when both break the rule.
Code CheckBBetaGamma(const Ctx& x, Values& v) {
    const float b = v.b, beta = v.beta, gamma = v.gamma;
    if (b <= 0) return "ERR b <= 0 ";
    if (auto e = x.AngleCheck(gamma, "γ")) return e;
    if (auto e = x.AngleCheck(beta, "β")) return e;
    if (auto e = x.SumCheck(beta + gamma, "β + γ")) return e;
    return std::nullopt;
}

// α is in the divisor of both a and c, so it must be worked out before either. Because the check
// refuses β + γ at or above the half turn, α doesn't drop to zero or below.
void SolveCaseBBetaGamma(const Ctx& x, Values& v) {
    const float b = v.b, beta = v.beta, gamma = v.gamma;
    v.alpha = (x.S() - beta) - gamma;
    v.a = (x.SinU(gamma) * b) / x.SinU(v.alpha);
    v.h = b * x.SinU(beta);
    v.c = v.h / x.SinU(v.alpha);
    v.area = (v.h * v.a) * 0.5f;
    v.perimeter = v.c + (b + v.a);
}

Code CheckCAlphaBeta(const Ctx& x, Values& v) {
    const float c = v.c, alpha = v.alpha, beta = v.beta;
    if (c <= 0) return "ERR c <= 0 ";
    if (auto e = x.AngleCheck(alpha, "α")) return e;
    if (auto e = x.AngleCheck(beta, "β")) return e;
    if (auto e = x.SumCheck(alpha + beta, "β + α")) return e;
    return std::nullopt;
}

// c faces β, so the divisor is sin(β). γ is needed only for a; h comes straight from the given c
// and α.
void SolveCaseCAlphaBeta(const Ctx& x, Values& v) {
    const float c = v.c, alpha = v.alpha, beta = v.beta;
    // Here β is taken off before α, the other way round from SolveCaseAAlphaBeta. In float the two
    // orders can differ in the last bit, so keep the grouping.
    v.gamma = (x.S() - beta) - alpha;
    v.a = (c * x.SinU(v.gamma)) / x.SinU(beta);
    v.h = x.SinU(alpha) * c;
    v.b = v.h / x.SinU(beta);
    v.area = (v.h * v.a) * 0.5f;
    v.perimeter = c + (v.b + v.a);
}

Code CheckCAlphaGamma(const Ctx& x, Values& v) {
    const float c = v.c, alpha = v.alpha, gamma = v.gamma;
    if (c <= 0) return "ERR c <= 0 ";
    if (auto e = x.AngleCheck(alpha, "α")) return e;
    if (auto e = x.AngleCheck(gamma, "γ")) return e;
    if (auto e = x.SumCheck(alpha + gamma, "γ + α")) return e;
    return std::nullopt;
}

// β isn't given but is the divisor for a and b, so it comes first.
void SolveCaseCAlphaGamma(const Ctx& x, Values& v) {
    const float c = v.c, alpha = v.alpha, gamma = v.gamma;
    v.beta = (x.S() - gamma) - alpha;
    v.a = (c * x.SinU(gamma)) / x.SinU(v.beta);
    v.h = x.SinU(alpha) * c;
    v.b = v.h / x.SinU(v.beta);
    v.area = (v.h * v.a) * 0.5f;
    v.perimeter = c + (v.a + v.b);
}

Code CheckCBetaGamma(const Ctx& x, Values& v) {
    const float c = v.c, beta = v.beta, gamma = v.gamma;
    if (c <= 0) return "ERR c <= 0 ";
    if (auto e = x.AngleCheck(gamma, "γ")) return e;
    if (auto e = x.AngleCheck(beta, "β")) return e;
    if (auto e = x.SumCheck(beta + gamma, "β + γ")) return e;
    return std::nullopt;
}

// a needs only given values, while h, and b through it, wait for α.
void SolveCaseCBetaGamma(const Ctx& x, Values& v) {
    const float c = v.c, beta = v.beta, gamma = v.gamma;
    v.alpha = (x.S() - gamma) - beta;
    v.a = (x.SinU(gamma) * c) / x.SinU(beta);
    v.h = c * x.SinU(v.alpha);
    v.b = v.h / x.SinU(beta);
    v.area = (v.a * v.h) * 0.5f;
    v.perimeter = c + (v.a + v.b);
}

}  // namespace

// Ctx helpers shared with the height cases.
float Ctx::SinU(float t) const { return f32::Sin(degrees ? t * kDegToRad : t); }
// These helpers let the solve steps run unchanged in either unit: an angle is turned to radians on
// the way in, and an arc result back to degrees on the way out.
float Ctx::CosU(float t) const { return f32::Cos(degrees ? t * kDegToRad : t); }
// The ratio isn't clamped, unlike in AcosU. Here a ratio above 1 can mean that a side is too short
// to reach, and clamping would turn that into a right angle.
float Ctx::AsinU(float r) const { return degrees ? f32::Asin(r) * kRadToDeg : f32::Asin(r); }
float Ctx::AcosU(float r) const { return degrees ? AcosClamped(r) * kRadToDeg : AcosClamped(r); }
std::string Ctx::Local(float v) const { return LocalNumberText(v, culture); }

// Tests the upper bound only, in the current unit: exactly 180, or a float at or above kPi, is
// refused. name goes into the code as passed.
Code Ctx::AngleCheck(float t, const char* name) const {
    if (degrees ? t >= 180.0f : t >= kPi) return std::string("ERR ") + name + (degrees ? " >= 180 " : " >= π ");
    return std::nullopt;
}

// names is plain text, apart from the sum: callers pass alpha + beta but name it "β + α", so a
// change to one doesn't carry over to the other.
Code Ctx::SumCheck(float sum, const char* names) const {
    if (degrees ? sum >= 180.0f : sum >= kPi) return std::string("ERR ") + names + (degrees ? " >= 180 " : " >= π ");
    return std::nullopt;
}

// theta faces side u, and w is the other known side. With u = 1, w = 2 the limit is about 30
// degrees, so theta = 40 fails, and the limit goes both into v.n and after the code.
Code Ctx::TwoSidesAndAngle(float theta, float u, float w, const char* code, Values& v) const {
    // A facing side longer than the other one always reaches, so there is no limit; leaving here
    // also keeps the arcsine's ratio at 1 or below.
    if (u > w) return std::nullopt;
    const float r = u / w;
    const float limit = degrees ? f32::Asin(r) * kRadToDeg : f32::Asin(r);
    const float sinTheta = f32::Sin(degrees ? theta * kDegToRad : theta);
    // Comparing sines lets a wide obtuse theta through: for u = 1, w = 2, theta = 170 the sine is
    // about 0.17, below 0.5. The solve step then gets a negative third angle, which IsTriangle
    // turns down.
    if (sinTheta > r && theta >= limit) {
        v.n = limit;
        return code + Local(limit);
    }
    return std::nullopt;
}

float AcosClamped(float r) {
    // Only rounding can push a law-of-cosines ratio past ±1.
    if (r > 1.0f) r = 1.0f;
    if (r < -1.0f) r = -1.0f;
    return f32::Acos(r);
}

// Returns a reference, so a caller can write through it as well as read. A field without its own
// line ends up at gamma.
float& Values::Of(Field f) {
    switch (f) {
        case Field::A: return a;
        case Field::B: return b;
        case Field::C: return c;
        case Field::H: return h;
        case Field::Alpha: return alpha;
        case Field::Beta: return beta;
        default: return gamma;
    }
}

const char* CaseKey(Case c) { return Row(c).key; }

// Exact, case-sensitive comparison; a key that isn't in the table gives nullopt.
std::optional<Case> CaseFromKey(const std::string& key) {
    for (const CaseRow& row : kCases)
        if (key == row.key) return row.id;
    return std::nullopt;
}

// No two rows hold the same three fields, so at most one can match and the order doesn't affect
// the choice. Row, however, relies on it.
Choice ChooseCase(const bool filled[kFieldCount]) {
    for (const CaseRow& row : kCases)
        if (Matches(filled, row.given)) return {Choice::Kind::Solvable, row.id};
    // Three angles fix the shape but not the size. b, h, β and c, h, α each hold a value the other
    // two already give, as h = b * sin(β) = c * sin(α). a, h, γ leaves open which of the two other
    // sides is b and which is c.
    for (const auto& combo : kUnsolvable)
        if (Matches(filled, combo)) return {Choice::Kind::Unsolvable};
    // The two tables cover all 35 ways to pick three of the seven fields, so this means fewer or
    // more than three are filled.
    return {Choice::Kind::Missing};
}

std::vector<Field> Given(Case c) {
    const CaseRow& row = Row(c);
    return {row.given[0], row.given[1], row.given[2]};
}

// The first cases leave out what the user gave: ABC skips the sides and ABH also skips h. The
// default lists all seven fields, so given ones are written back too, and a new case lands there
// unless it gets its own line.
std::vector<Field> Written(Case c) {
    switch (c) {
        case Case::ABC: return {F::H, F::Alpha, F::Beta, F::Gamma};
        case Case::ABAlpha:
        case Case::ABBeta: return {F::H, F::C, F::Alpha, F::Beta, F::Gamma};
        case Case::ABH: return {F::C, F::Alpha, F::Beta, F::Gamma};
        default: return {F::A, F::B, F::H, F::C, F::Alpha, F::Beta, F::Gamma};
    }
}

// v isn't const because a failed limit check stores the limit in v.n. nullopt means no rule was
// broken; otherwise the text is the first broken one.
std::optional<std::string> Check(Case c, bool degrees, const Culture& culture, Values& v) {
    const Ctx x{degrees, culture};
    switch (c) {
        case Case::ABC: return CheckABC(x, v);
        case Case::ABAlpha: return CheckABAlpha(x, v);
        case Case::ABBeta: return CheckABBeta(x, v);
        case Case::ABGamma: return CheckABGamma(x, v);
        case Case::ACAlpha: return CheckACAlpha(x, v);
        case Case::ACBeta: return CheckACBeta(x, v);
        case Case::ACGamma: return CheckACGamma(x, v);
        case Case::BCAlpha: return CheckBCAlpha(x, v);
        case Case::BCBeta: return CheckBCBeta(x, v);
        case Case::BCGamma: return CheckBCGamma(x, v);
        case Case::AAlphaBeta: return CheckAAlphaBeta(x, v);
        case Case::AAlphaGamma: return CheckAAlphaGamma(x, v);
        case Case::ABetaGamma: return CheckABetaGamma(x, v);
        case Case::BAlphaBeta: return CheckBAlphaBeta(x, v);
        case Case::BAlphaGamma: return CheckBAlphaGamma(x, v);
        case Case::BBetaGamma: return CheckBBetaGamma(x, v);
        case Case::CAlphaBeta: return CheckCAlphaBeta(x, v);
        case Case::CAlphaGamma: return CheckCAlphaGamma(x, v);
        case Case::CBetaGamma: return CheckCBetaGamma(x, v);
        // Every case not named above goes to the height checks, so a new case without h needs a
        // line here and in Solve.
        default: return CheckWithHeight(c, x, v);
    }
}

// Expects values that passed Check in the same unit: the steps divide by sides and sines without
// testing them again. It works on a copy, so given stays as it was.
Values Solve(Case c, bool degrees, const Culture& culture, const Values& given) {
    const Ctx x{degrees, culture};
    Values v = given;
    switch (c) {
        case Case::ABC: SolveCaseABC(x, v); break;
        case Case::ABAlpha: SolveCaseABAlpha(x, v); break;
        case Case::ABBeta: SolveCaseABBeta(x, v); break;
        case Case::ABGamma: SolveCaseABGamma(x, v); break;
        case Case::ACAlpha: SolveCaseACAlpha(x, v); break;
        case Case::ACBeta: SolveCaseACBeta(x, v); break;
        case Case::ACGamma: SolveCaseACGamma(x, v); break;
        case Case::BCAlpha: SolveCaseBCAlpha(x, v); break;
        case Case::BCBeta: SolveCaseBCBeta(x, v); break;
        case Case::BCGamma: SolveCaseBCGamma(x, v); break;
        case Case::AAlphaBeta: SolveCaseAAlphaBeta(x, v); break;
        case Case::AAlphaGamma: SolveCaseAAlphaGamma(x, v); break;
        case Case::ABetaGamma: SolveCaseABetaGamma(x, v); break;
        case Case::BAlphaBeta: SolveCaseBAlphaBeta(x, v); break;
        case Case::BAlphaGamma: SolveCaseBAlphaGamma(x, v); break;
        case Case::BBetaGamma: SolveCaseBBetaGamma(x, v); break;
        case Case::CAlphaBeta: SolveCaseCAlphaBeta(x, v); break;
        case Case::CAlphaGamma: SolveCaseCAlphaGamma(x, v); break;
        case Case::CBetaGamma: SolveCaseCBetaGamma(x, v); break;
        default: SolveWithHeight(c, x, v); break;
    }
    return v;
}

// v is taken by value because Of isn't const. The fields go into before in the order Written lists
// them; area, perimeter and height are added for every case, even where h was given.
calc::WritePlan<Field> Plan(Case c, Values v) {
    calc::WritePlan<Field> plan;
    for (Field f : Written(c)) plan.before.push_back({f, v.Of(f)});
    plan.results = {{calc::Result::Area, v.area}, {calc::Result::Perimeter, v.perimeter}, {calc::Result::Height, v.h}};
    return plan;
}

// Only three given sides can pass the check with c exactly on a bound. For 1, 2, 3 the area and h
// are 0 and the angles 0, 180 and 0, which IsTriangle accepts, so the flat shape needs this test.
bool IsFlat(Case c, const Values& v) {
    if (c != Case::ABC) return false;
    // Exact float comparison, with the same sums and differences that CheckABC uses for its
    // bounds, so the two agree on where the edge lies.
    return v.c == v.a + v.b || v.c == v.a - v.b || v.c == v.b - v.a;
}

bool IsTriangle(const Values& v) {
    // n is left out, as it isn't part of the triangle itself. Zero passes, while one negative,
    // infinite or NaN value is enough to fail.
    for (float f : {v.a, v.b, v.c, v.h, v.alpha, v.beta, v.gamma, v.area, v.perimeter})
        if (!std::isfinite(f) || f < 0) return false;
    return true;
}

}  // namespace orv::scalene
