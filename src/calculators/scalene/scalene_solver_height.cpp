// The twelve scalene cases that use the height h onto the base a. Same rules
// as the cases without it: float steps in the formula's grouping, checks in
// order, the acute solution where an arcsine gives an angle.
#include "calculators/scalene/scalene_solver_internal.h"

namespace orv::scalene {

namespace {

using Code = std::optional<std::string>;

// α from the law of cosines: the angle opposite b can be obtuse.
Code CheckABH(const Ctx&, Values& v) {
    // The tests run from top to bottom and the first failure returns, so a = 0 with h > b reports
    // only the code for a.
    const float a = v.a, b = v.b, h = v.h;
    if (a <= 0) return "ERR a <= 0 ";
    if (b <= 0) return "ERR b <= 0 ";
    if (h <= 0) return "ERR h <= 0 ";
    // h = b passes and makes β a right angle; a larger h would push the arcsine's argument in
    // SolveCaseABH above 1.
    if (h > b) return "ERR h > b ";
    return std::nullopt;
}

// The height and side b form a right triangle at the β corner, so sin β = h / b, and the arcsine
// takes the acute β. With a = 14, b = 15, h = 12 in degrees: β ≈ 53.13, c = 13, α ≈ 67.38, γ ≈
// 59.49, area 84 and perimeter 42.
void SolveCaseABH(const Ctx& x, Values& v) {
    const float a = v.a, b = v.b, h = v.h;
    v.beta = x.AsinU(h / b);
    v.c = f32::Sqrt((Sq(a) + Sq(b)) - Two(a, b) * x.CosU(v.beta));
    // An arcsine would lose the obtuse α: a = 4, b = 13, h = 5 gives c ≈ 9.43 and a cosine near
    // -0.848, so α ≈ 148°, while asin(h / c) would give 32°.
    v.alpha = x.AcosU(((Sq(a) + Sq(v.c)) - Sq(b)) / Two(a, v.c));
    v.gamma = (x.S() - v.alpha) - v.beta;
    v.area = (h * a) * 0.5f;
    v.perimeter = (a + b) + v.c;
}

// β from the law of cosines: the angle opposite c can be obtuse.
Code CheckACH(const Ctx&, Values& v) {
    const float a = v.a, c = v.c, h = v.h;
    if (a <= 0) return "ERR a <= 0 ";
    if (c <= 0) return "ERR c <= 0 ";
    if (h <= 0) return "ERR h <= 0 ";
    if (h > c) return "ERR h > c ";
    return std::nullopt;
}

// Mirror of SolveCaseABH with b and c swapped: the height now fixes α through sin α = h / c. a =
// 14, c = 13, h = 12 gives b = 15.
void SolveCaseACH(const Ctx& x, Values& v) {
    const float a = v.a, c = v.c, h = v.h;
    // t stays in radians whatever the unit, so the cosine below uses it directly instead of
    // converting α back.
    const float t = f32::Asin(h / c);
    v.alpha = x.degrees ? t * kRadToDeg : t;
    v.b = f32::Sqrt((Sq(a) + Sq(c)) - Two(a, c) * f32::Cos(t));
    v.beta = x.AcosU(((Sq(a) + Sq(v.b)) - Sq(c)) / Two(a, v.b));
    v.gamma = (x.S() - v.alpha) - v.beta;
    v.area = (h * a) * 0.5f;
    // The grouping is part of the result: float addition is not associative, so reordering the
    // terms can change the last digit.
    v.perimeter = c + (a + v.b);
}

// γ from the law of cosines: the angle opposite a can be obtuse.
Code CheckAHAlpha(const Ctx& x, Values& v) {
    const float a = v.a, h = v.h, alpha = v.alpha;
    if (a <= 0) return "ERR a <= 0 ";
    if (h <= 0) return "ERR h <= 0 ";
    if (auto e = x.AngleCheck(alpha, "α")) return e;
    return std::nullopt;
}

// c comes from the height's right triangle, then b from the law of cosines. An obtuse α works
// because its cosine is negative and lengthens b: a = 4, h = 5, α = 150° gives c = 10, b ≈ 13.61,
// γ ≈ 8.4° and β ≈ 21.6°.
void SolveCaseAHAlpha(const Ctx& x, Values& v) {
    const float a = v.a, h = v.h, alpha = v.alpha;
    const float s = x.SinU(alpha), co = x.CosU(alpha);
    v.c = h / s;
    v.b = f32::Sqrt((Sq(a) + Sq(v.c)) - co * Two(a, v.c));
    v.gamma = x.AcosU(((Sq(v.b) + Sq(v.c)) - Sq(a)) / Two(v.b, v.c));
    v.beta = (x.S() - alpha) - v.gamma;
    v.area = (a * h) * 0.5f;
    v.perimeter = v.c + (a + v.b);
}

// γ from the law of cosines: the angle opposite a can be obtuse.
Code CheckAHBeta(const Ctx& x, Values& v) {
    const float a = v.a, h = v.h, beta = v.beta;
    // These two codes name the inputs in capitals, unlike the sibling checks; the text is what
    // callers receive, so changing its case changes the code.
    if (a <= 0) return "ERR A <= 0 ";
    if (h <= 0) return "ERR H <= 0 ";
    if (auto e = x.AngleCheck(beta, "β")) return e;
    return std::nullopt;
}

// Same path as SolveCaseAHAlpha with the sides exchanged: β and h fix b, the law of cosines gives
// c, and α is what remains of the half turn.
void SolveCaseAHBeta(const Ctx& x, Values& v) {
    const float a = v.a, h = v.h, beta = v.beta;
    const float s = x.SinU(beta), co = x.CosU(beta);
    v.b = h / s;
    v.c = f32::Sqrt((Sq(a) + Sq(v.b)) - co * Two(a, v.b));
    v.gamma = x.AcosU(((Sq(v.b) + Sq(v.c)) - Sq(a)) / Two(v.b, v.c));
    v.alpha = (x.S() - beta) - v.gamma;
    v.area = (a * h) * 0.5f;
    v.perimeter = (a + v.b) + v.c;
}

Code CheckBCH(const Ctx&, Values& v) {
    const float b = v.b, c = v.c, h = v.h;
    if (b <= 0) return "ERR b <= 0 ";
    if (h <= 0) return "ERR h <= 0 ";
    if (c <= 0) return "ERR c <= 0 ";
    // Both slanted sides must be at least as long as the height, because each is the divisor of an
    // arcsine in SolveCaseBCH; equality is allowed and gives a right angle.
    if (h > c) return "ERR h > c ";
    if (h > b) return "ERR h > b ";
    return std::nullopt;
}

// Both base angles come from arcsines and are therefore acute, which puts the height's foot
// between the ends of a. b = 15, c = 13, h = 12 gives α ≈ 67.38°, β ≈ 53.13° and a = 14.
void SolveCaseBCH(const Ctx& x, Values& v) {
    const float b = v.b, c = v.c, h = v.h;
    v.alpha = x.AsinU(h / c);
    v.beta = x.AsinU(h / b);
    v.gamma = (x.S() - v.alpha) - v.beta;
    // Law of sines: a lies opposite γ and c opposite β, so γ has to be computed first.
    v.a = (c * x.SinU(v.gamma)) / x.SinU(v.beta);
    v.area = (h * v.a) * 0.5f;
    v.perimeter = c + (b + v.a);
}

Code CheckBHAlpha(const Ctx& x, Values& v) {
    const float b = v.b, h = v.h, alpha = v.alpha;
    if (b <= 0) return "ERR b <= 0 ";
    if (h <= 0) return "ERR h <= 0 ";
    if (auto e = x.AngleCheck(alpha, "α")) return e;
    return std::nullopt;
}

// The height gives c, the law of sines gives β and then a. b = 10, h = 5, α = 30° yields c = 10, β
// = 30°, γ = 120° and a ≈ 17.32.
void SolveCaseBHAlpha(const Ctx& x, Values& v) {
    const float b = v.b, h = v.h, alpha = v.alpha;
    const float s = x.SinU(alpha);
    v.c = h / s;
    // s * c brings back h apart from rounding, so this is asin(h / b), the acute choice for β.
    v.beta = x.AsinU((s * v.c) / b);
    v.gamma = (x.S() - alpha) - v.beta;
    v.a = (b * x.SinU(v.gamma)) / s;
    v.area = (h * v.a) * 0.5f;
    v.perimeter = v.c + (b + v.a);
}

// The limit of a given angle beside the height: a half turn less the angle
// the height makes. `t` is that angle in radians.
float HalfTurnLess(const Ctx& x, float t) { return x.degrees ? 180.0f - t * kRadToDeg : kPi - t; }

// Equality counts as reaching the limit, since it would leave 0 for the third angle, whose sine is
// a divisor in the BHGamma and CHGamma solves.
bool ReachesHalfTurn(const Ctx& x, float sum) { return x.degrees ? sum >= 180.0f : sum >= kPi; }

Code CheckBHGamma(const Ctx& x, Values& v) {
    const float b = v.b, h = v.h, gamma = v.gamma;
    // β is taken before the checks and kept even when one fails.
    const float t = f32::Asin(h / b);
    v.beta = x.degrees ? t * kRadToDeg : t;
    if (b <= 0) return "ERR b <= 0 ";
    if (h <= 0) return "ERR h <= 0 ";
    if (b < h) return "ERR b < h ";
    if (auto e = x.AngleCheck(gamma, "γ")) return e;
    // The derived β leaves less than a half turn for γ. b = 10 and h = 5 make β about 30°, so γ =
    // 150° is refused and n holds the limit, about 150.
    if (ReachesHalfTurn(x, gamma + v.beta)) {
        v.n = HalfTurnLess(x, t);
        return "ERR γ >= " + x.Local(v.n);
    }
    return std::nullopt;
}

// β is derived again from b and h rather than read from v, so the result does not depend on what
// the checks stored. b = 10, h = 5, γ = 30° gives α = 120° and a = c ≈ 5.77.
void SolveCaseBHGamma(const Ctx& x, Values& v) {
    const float b = v.b, h = v.h, gamma = v.gamma;
    const float t = f32::Asin(h / b);  // as the checks took it
    v.beta = x.degrees ? t * kRadToDeg : t;
    v.alpha = (x.S() - v.beta) - gamma;
    v.a = (x.SinU(gamma) * b) / x.SinU(v.alpha);
    v.c = (b * x.SinU(v.beta)) / x.SinU(v.alpha);
    v.area = (h * v.a) * 0.5f;
    v.perimeter = v.c + (b + v.a);
}

Code CheckCHBeta(const Ctx& x, Values& v) {
    const float c = v.c, h = v.h, beta = v.beta;
    // α is taken before the checks and kept even when one fails.
    const float t = f32::Asin(h / c);
    v.alpha = x.degrees ? t * kRadToDeg : t;
    if (c <= 0) return "ERR c <= 0 ";
    if (h <= 0) return "ERR h <= 0 ";
    if (h > c) return "ERR h > c ";
    if (auto e = x.AngleCheck(beta, "β")) return e;
    // This runs after h > c has been refused, so α is a real angle here and the limit in n is a
    // number.
    if (ReachesHalfTurn(x, beta + v.alpha)) {
        v.n = HalfTurnLess(x, t);
        // The prefix depends on the unit: in radians an extra "n " stands between the sign and the
        // number, so the two forms are different texts.
        return (x.degrees ? "ERR β >= " : "ERR β >= n ") + x.Local(v.n);
    }
    return std::nullopt;
}

// With α and β known, γ is the remainder and both missing sides follow from c / sin β. c = 10, h =
// 5, β = 30° gives α = 30°, γ = 120°, a ≈ 17.32 and b = 10.
void SolveCaseCHBeta(const Ctx& x, Values& v) {
    const float c = v.c, h = v.h, beta = v.beta;
    const float t = f32::Asin(h / c);  // as the checks took it
    v.alpha = x.degrees ? t * kRadToDeg : t;
    v.gamma = (x.S() - beta) - v.alpha;
    v.a = (c * x.SinU(v.gamma)) / x.SinU(beta);
    v.b = (c * x.SinU(v.alpha)) / x.SinU(beta);
    v.area = (h * v.a) * 0.5f;
    v.perimeter = c + (v.b + v.a);
}

Code CheckCHGamma(const Ctx& x, Values& v) {
    const float c = v.c, h = v.h, gamma = v.gamma;
    // α is taken before the checks and kept even when one fails.
    const float t = f32::Asin(h / c);
    v.alpha = x.degrees ? t * kRadToDeg : t;
    if (c <= 0) return "ERR c <= 0 ";
    if (h <= 0) return "ERR h <= 0 ";
    if (auto e = x.AngleCheck(gamma, "γ")) return e;
    // Same limit as in CheckBHGamma, with α as the angle the height makes: α = 30° refuses γ from
    // 150° upwards.
    if (ReachesHalfTurn(x, gamma + v.alpha)) {
        v.n = HalfTurnLess(x, t);
        return "ERR γ >= " + x.Local(v.n);
    }
    return std::nullopt;
}

// β is the remainder here and its sine divides both sides, so it must be set before a and b. c =
// 10, h = 5, γ = 30° gives β = 120° and a = b ≈ 5.77.
void SolveCaseCHGamma(const Ctx& x, Values& v) {
    const float c = v.c, h = v.h, gamma = v.gamma;
    const float t = f32::Asin(h / c);  // as the checks took it
    v.alpha = x.degrees ? t * kRadToDeg : t;
    v.beta = (x.S() - gamma) - v.alpha;
    v.a = (x.SinU(gamma) * c) / x.SinU(v.beta);
    v.b = (c * x.SinU(v.alpha)) / x.SinU(v.beta);
    v.area = (h * v.a) * 0.5f;
    v.perimeter = c + (v.a + v.b);
}

Code CheckHAlphaBeta(const Ctx& x, Values& v) {
    const float h = v.h, alpha = v.alpha, beta = v.beta;
    if (h <= 0) return "ERR h <= 0 ";
    if (auto e = x.AngleCheck(alpha, "α")) return e;
    if (auto e = x.AngleCheck(beta, "β")) return e;
    // The sum is tested last, so an angle that is too large by itself gets its own code; 100° and
    // 80° pass singly and are refused here, as nothing would be left for γ.
    if (auto e = x.SumCheck(alpha + beta, "β + α")) return e;
    return std::nullopt;
}

// Each slanted side is the hypotenuse over the height: c = h / sin α and b = h / sin β. h = 5 with
// α = β = 30° gives b = c = 10 and a ≈ 17.32.
void SolveCaseHAlphaBeta(const Ctx& x, Values& v) {
    const float h = v.h, alpha = v.alpha, beta = v.beta;
    v.gamma = (x.S() - alpha) - beta;
    v.c = h / x.SinU(alpha);
    v.a = (v.c * x.SinU(v.gamma)) / x.SinU(beta);
    v.b = h / x.SinU(beta);
    v.area = (h * v.a) * 0.5f;
    v.perimeter = v.c + (v.b + v.a);
}

Code CheckHAlphaGamma(const Ctx& x, Values& v) {
    const float h = v.h, alpha = v.alpha, gamma = v.gamma;
    if (h <= 0) return "ERR h <= 0 ";
    if (auto e = x.AngleCheck(alpha, "α")) return e;
    if (auto e = x.AngleCheck(gamma, "γ")) return e;
    if (auto e = x.SumCheck(alpha + gamma, "γ + α")) return e;
    return std::nullopt;
}

// β is not given but divides both a and b, so it is taken from the half turn first.
void SolveCaseHAlphaGamma(const Ctx& x, Values& v) {
    const float h = v.h, alpha = v.alpha, gamma = v.gamma;
    v.beta = (x.S() - alpha) - gamma;
    v.c = h / x.SinU(alpha);
    v.a = (v.c * x.SinU(gamma)) / x.SinU(v.beta);
    v.b = h / x.SinU(v.beta);
    v.area = (h * v.a) * 0.5f;
    v.perimeter = v.c + (v.a + v.b);
}

Code CheckHBetaGamma(const Ctx& x, Values& v) {
    const float h = v.h, beta = v.beta, gamma = v.gamma;
    if (h <= 0) return "ERR h <= 0 ";
    // γ is tested before β, so when both are out of range the code names γ.
    if (auto e = x.AngleCheck(gamma, "γ")) return e;
    if (auto e = x.AngleCheck(beta, "β")) return e;
    if (auto e = x.SumCheck(beta + gamma, "β + γ")) return e;
    return std::nullopt;
}

// α comes first because c = h / sin α depends on it, and a in turn depends on c.
void SolveCaseHBetaGamma(const Ctx& x, Values& v) {
    const float h = v.h, beta = v.beta, gamma = v.gamma;
    v.alpha = (x.S() - beta) - gamma;
    v.c = h / x.SinU(v.alpha);
    v.a = (x.SinU(gamma) * v.c) / x.SinU(beta);
    v.b = h / x.SinU(beta);
    v.area = (h * v.a) * 0.5f;
    v.perimeter = v.c + (v.b + v.a);
}

}  // namespace

// Checks may write to v even when they refuse, so the caller must expect changed values. A further
// height case needs an entry here and in SolveWithHeight; the default would let it through
// unchecked.
std::optional<std::string> CheckWithHeight(Case c, const Ctx& x, Values& v) {
    switch (c) {
        case Case::ABH: return CheckABH(x, v);
        case Case::ACH: return CheckACH(x, v);
        case Case::AHAlpha: return CheckAHAlpha(x, v);
        case Case::AHBeta: return CheckAHBeta(x, v);
        case Case::BCH: return CheckBCH(x, v);
        case Case::BHAlpha: return CheckBHAlpha(x, v);
        case Case::BHGamma: return CheckBHGamma(x, v);
        case Case::CHBeta: return CheckCHBeta(x, v);
        case Case::CHGamma: return CheckCHGamma(x, v);
        case Case::HAlphaBeta: return CheckHAlphaBeta(x, v);
        case Case::HAlphaGamma: return CheckHAlphaGamma(x, v);
        case Case::HBetaGamma: return CheckHBetaGamma(x, v);
        default: return std::nullopt;  // the cases without the height are checked in scalene_solver.cpp
    }
}

// Fills v in place and leaves the given fields as they were. The case functions divide without
// testing, so they rely on CheckWithHeight having run first; an unlisted case leaves v unchanged.
void SolveWithHeight(Case c, const Ctx& x, Values& v) {
    switch (c) {
        case Case::ABH: SolveCaseABH(x, v); break;
        case Case::ACH: SolveCaseACH(x, v); break;
        case Case::AHAlpha: SolveCaseAHAlpha(x, v); break;
        case Case::AHBeta: SolveCaseAHBeta(x, v); break;
        case Case::BCH: SolveCaseBCH(x, v); break;
        case Case::BHAlpha: SolveCaseBHAlpha(x, v); break;
        case Case::BHGamma: SolveCaseBHGamma(x, v); break;
        case Case::CHBeta: SolveCaseCHBeta(x, v); break;
        case Case::CHGamma: SolveCaseCHGamma(x, v); break;
        case Case::HAlphaBeta: SolveCaseHAlphaBeta(x, v); break;
        case Case::HAlphaGamma: SolveCaseHAlphaGamma(x, v); break;
        case Case::HBetaGamma: SolveCaseHBetaGamma(x, v); break;
        default: break;  // the cases without the height are solved in scalene_solver.cpp
    }
}

}  // namespace orv::scalene
