// The twelve scalene cases that use the height h onto the base a. Same rules
// as the cases without it: float steps in the formula's grouping, checks in
// order, the acute solution where an arcsine gives an angle.
#include "calculators/scalene/scalene_solver_internal.h"

namespace orv::scalene {

namespace {

using Code = std::optional<std::string>;

// α from the law of cosines: the angle opposite b can be obtuse.
Code SolveABH(const Ctx& x, Values& v) {
    const float a = v.a, b = v.b, h = v.h;
    if (a <= 0) return "ERR a <= 0 ";
    if (b <= 0) return "ERR b <= 0 ";
    if (h <= 0) return "ERR h <= 0 ";
    if (h > b) return "ERR h > b ";
    v.beta = x.AsinU(h / b);
    v.c = f32::Sqrt((Sq(a) + Sq(b)) - Two(a, b) * x.CosU(v.beta));
    v.alpha = x.AcosU(((Sq(a) + Sq(v.c)) - Sq(b)) / Two(a, v.c));
    v.gamma = (x.S() - v.alpha) - v.beta;
    v.area = (h * a) * 0.5f;
    v.perimeter = (a + b) + v.c;
    return std::nullopt;
}

// β from the law of cosines: the angle opposite c can be obtuse.
Code SolveACH(const Ctx& x, Values& v) {
    const float a = v.a, c = v.c, h = v.h;
    if (a <= 0) return "ERR a <= 0 ";
    if (c <= 0) return "ERR c <= 0 ";
    if (h <= 0) return "ERR h <= 0 ";
    if (h > c) return "ERR h > c ";
    const float t = f32::Asin(h / c);
    v.alpha = x.degrees ? t * kRadToDeg : t;
    v.b = f32::Sqrt((Sq(a) + Sq(c)) - Two(a, c) * f32::Cos(t));
    v.beta = x.AcosU(((Sq(a) + Sq(v.b)) - Sq(c)) / Two(a, v.b));
    v.gamma = (x.S() - v.alpha) - v.beta;
    v.area = (h * a) * 0.5f;
    v.perimeter = c + (a + v.b);
    return std::nullopt;
}

// γ from the law of cosines: the angle opposite a can be obtuse.
Code SolveAHAlpha(const Ctx& x, Values& v) {
    const float a = v.a, h = v.h, alpha = v.alpha;
    if (a <= 0) return "ERR a <= 0 ";
    if (h <= 0) return "ERR h <= 0 ";
    if (auto e = x.AngleCheck(alpha, "α")) return e;
    const float s = x.SinU(alpha), co = x.CosU(alpha);
    v.c = h / s;
    v.b = f32::Sqrt((Sq(a) + Sq(v.c)) - co * Two(a, v.c));
    v.gamma = x.AcosU(((Sq(v.b) + Sq(v.c)) - Sq(a)) / Two(v.b, v.c));
    v.beta = (x.S() - alpha) - v.gamma;
    v.area = (a * h) * 0.5f;
    v.perimeter = v.c + (a + v.b);
    return std::nullopt;
}

// γ from the law of cosines: the angle opposite a can be obtuse.
Code SolveAHBeta(const Ctx& x, Values& v) {
    const float a = v.a, h = v.h, beta = v.beta;
    if (a <= 0) return "ERR A <= 0 ";
    if (h <= 0) return "ERR H <= 0 ";
    if (auto e = x.AngleCheck(beta, "β")) return e;
    const float s = x.SinU(beta), co = x.CosU(beta);
    v.b = h / s;
    v.c = f32::Sqrt((Sq(a) + Sq(v.b)) - co * Two(a, v.b));
    v.gamma = x.AcosU(((Sq(v.b) + Sq(v.c)) - Sq(a)) / Two(v.b, v.c));
    v.alpha = (x.S() - beta) - v.gamma;
    v.area = (a * h) * 0.5f;
    v.perimeter = (a + v.b) + v.c;
    return std::nullopt;
}

Code SolveBCH(const Ctx& x, Values& v) {
    const float b = v.b, c = v.c, h = v.h;
    if (b <= 0) return "ERR b <= 0 ";
    if (h <= 0) return "ERR h <= 0 ";
    if (c <= 0) return "ERR c <= 0 ";
    if (h > c) return "ERR h > c ";
    if (h > b) return "ERR h > b ";
    v.alpha = x.AsinU(h / c);
    v.beta = x.AsinU(h / b);
    v.gamma = (x.S() - v.alpha) - v.beta;
    v.a = (c * x.SinU(v.gamma)) / x.SinU(v.beta);
    v.area = (h * v.a) * 0.5f;
    v.perimeter = c + (b + v.a);
    return std::nullopt;
}

Code SolveBHAlpha(const Ctx& x, Values& v) {
    const float b = v.b, h = v.h, alpha = v.alpha;
    if (b <= 0) return "ERR b <= 0 ";
    if (h <= 0) return "ERR h <= 0 ";
    if (auto e = x.AngleCheck(alpha, "α")) return e;
    const float s = x.SinU(alpha);
    v.c = h / s;
    v.beta = x.AsinU((s * v.c) / b);
    v.gamma = (x.S() - alpha) - v.beta;
    v.a = (b * x.SinU(v.gamma)) / s;
    v.area = (h * v.a) * 0.5f;
    v.perimeter = v.c + (b + v.a);
    return std::nullopt;
}

// The limit of a given angle beside the height: a half turn less the angle
// the height makes. `t` is that angle in radians.
float HalfTurnLess(const Ctx& x, float t) { return x.degrees ? 180.0f - t * kRadToDeg : kPi - t; }

bool ReachesHalfTurn(const Ctx& x, float sum) { return x.degrees ? sum >= 180.0f : sum >= kPi; }

Code SolveBHGamma(const Ctx& x, Values& v) {
    const float b = v.b, h = v.h, gamma = v.gamma;
    // β is taken before the checks and kept even when one fails.
    const float t = f32::Asin(h / b);
    v.beta = x.degrees ? t * kRadToDeg : t;
    if (b <= 0) return "ERR b <= 0 ";
    if (h <= 0) return "ERR h <= 0 ";
    if (b < h) return "ERR b < h ";
    if (auto e = x.AngleCheck(gamma, "γ")) return e;
    if (ReachesHalfTurn(x, gamma + v.beta)) {
        v.n = HalfTurnLess(x, t);
        return "ERR γ >= " + x.Local(v.n);
    }
    v.alpha = (x.S() - v.beta) - gamma;
    v.a = (x.SinU(gamma) * b) / x.SinU(v.alpha);
    v.c = (b * x.SinU(v.beta)) / x.SinU(v.alpha);
    v.area = (h * v.a) * 0.5f;
    v.perimeter = v.c + (b + v.a);
    return std::nullopt;
}

Code SolveCHBeta(const Ctx& x, Values& v) {
    const float c = v.c, h = v.h, beta = v.beta;
    // α is taken before the checks and kept even when one fails.
    const float t = f32::Asin(h / c);
    v.alpha = x.degrees ? t * kRadToDeg : t;
    if (c <= 0) return "ERR c <= 0 ";
    if (h <= 0) return "ERR h <= 0 ";
    if (h > c) return "ERR h > c ";
    if (auto e = x.AngleCheck(beta, "β")) return e;
    if (ReachesHalfTurn(x, beta + v.alpha)) {
        v.n = HalfTurnLess(x, t);
        return (x.degrees ? "ERR β >= " : "ERR β >= n ") + x.Local(v.n);
    }
    v.gamma = (x.S() - beta) - v.alpha;
    v.a = (c * x.SinU(v.gamma)) / x.SinU(beta);
    v.b = (c * x.SinU(v.alpha)) / x.SinU(beta);
    v.area = (h * v.a) * 0.5f;
    v.perimeter = c + (v.b + v.a);
    return std::nullopt;
}

Code SolveCHGamma(const Ctx& x, Values& v) {
    const float c = v.c, h = v.h, gamma = v.gamma;
    // α is taken before the checks and kept even when one fails.
    const float t = f32::Asin(h / c);
    v.alpha = x.degrees ? t * kRadToDeg : t;
    if (c <= 0) return "ERR c <= 0 ";
    if (h <= 0) return "ERR h <= 0 ";
    if (auto e = x.AngleCheck(gamma, "γ")) return e;
    if (ReachesHalfTurn(x, gamma + v.alpha)) {
        v.n = HalfTurnLess(x, t);
        return "ERR γ >= " + x.Local(v.n);
    }
    v.beta = (x.S() - gamma) - v.alpha;
    v.a = (x.SinU(gamma) * c) / x.SinU(v.beta);
    v.b = (c * x.SinU(v.alpha)) / x.SinU(v.beta);
    v.area = (h * v.a) * 0.5f;
    v.perimeter = c + (v.a + v.b);
    return std::nullopt;
}

Code SolveHAlphaBeta(const Ctx& x, Values& v) {
    const float h = v.h, alpha = v.alpha, beta = v.beta;
    if (h <= 0) return "ERR h <= 0 ";
    if (auto e = x.AngleCheck(alpha, "α")) return e;
    if (auto e = x.AngleCheck(beta, "β")) return e;
    if (auto e = x.SumCheck(alpha + beta, "β + α")) return e;
    v.gamma = (x.S() - alpha) - beta;
    v.c = h / x.SinU(alpha);
    v.a = (v.c * x.SinU(v.gamma)) / x.SinU(beta);
    v.b = h / x.SinU(beta);
    v.area = (h * v.a) * 0.5f;
    v.perimeter = v.c + (v.b + v.a);
    return std::nullopt;
}

Code SolveHAlphaGamma(const Ctx& x, Values& v) {
    const float h = v.h, alpha = v.alpha, gamma = v.gamma;
    if (h <= 0) return "ERR h <= 0 ";
    if (auto e = x.AngleCheck(alpha, "α")) return e;
    if (auto e = x.AngleCheck(gamma, "γ")) return e;
    if (auto e = x.SumCheck(alpha + gamma, "γ + α")) return e;
    v.beta = (x.S() - alpha) - gamma;
    v.c = h / x.SinU(alpha);
    v.a = (v.c * x.SinU(gamma)) / x.SinU(v.beta);
    v.b = h / x.SinU(v.beta);
    v.area = (h * v.a) * 0.5f;
    v.perimeter = v.c + (v.a + v.b);
    return std::nullopt;
}

Code SolveHBetaGamma(const Ctx& x, Values& v) {
    const float h = v.h, beta = v.beta, gamma = v.gamma;
    if (h <= 0) return "ERR h <= 0 ";
    if (auto e = x.AngleCheck(gamma, "γ")) return e;
    if (auto e = x.AngleCheck(beta, "β")) return e;
    if (auto e = x.SumCheck(beta + gamma, "β + γ")) return e;
    v.alpha = (x.S() - beta) - gamma;
    v.c = h / x.SinU(v.alpha);
    v.a = (x.SinU(gamma) * v.c) / x.SinU(beta);
    v.b = h / x.SinU(beta);
    v.area = (h * v.a) * 0.5f;
    v.perimeter = v.c + (v.b + v.a);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> SolveWithHeight(Case c, const Ctx& x, Values& v) {
    switch (c) {
        case Case::ABH: return SolveABH(x, v);
        case Case::ACH: return SolveACH(x, v);
        case Case::AHAlpha: return SolveAHAlpha(x, v);
        case Case::AHBeta: return SolveAHBeta(x, v);
        case Case::BCH: return SolveBCH(x, v);
        case Case::BHAlpha: return SolveBHAlpha(x, v);
        case Case::BHGamma: return SolveBHGamma(x, v);
        case Case::CHBeta: return SolveCHBeta(x, v);
        case Case::CHGamma: return SolveCHGamma(x, v);
        case Case::HAlphaBeta: return SolveHAlphaBeta(x, v);
        case Case::HAlphaGamma: return SolveHAlphaGamma(x, v);
        case Case::HBetaGamma: return SolveHBetaGamma(x, v);
        default: return std::nullopt;  // the cases without the height are solved in scalene_solver.cpp
    }
}

}  // namespace orv::scalene
