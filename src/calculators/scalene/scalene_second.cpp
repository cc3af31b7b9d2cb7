// The second triangle of ambiguous data. Each case replaces the angle it took
// from an arcsine by the supplement and recomputes the rest with its own
// formulas, in float steps of the same grouping as the first solve.
#include "calculators/scalene/scalene_second.h"

#include <algorithm>
#include <cmath>

#include "calculators/scalene/scalene_solver_internal.h"

namespace orv::scalene {

namespace {

using Out = std::optional<Values>;

// The supplement φ' of the arcsine angle, then the rest; `v` starts as the
// first triangle so the given values carry over.
Values FromABAlpha(const Ctx& x, Values v) {
    v.gamma = x.S() - v.gamma;
    v.beta = (x.S() - v.alpha) - v.gamma;
    v.c = (v.b / x.SinU(v.alpha)) * x.SinU(v.beta);
    v.h = v.b * x.SinU(v.beta);
    v.area = (v.a * v.h) * 0.5f;
    v.perimeter = (v.a + v.b) + v.c;
    return v;
}

Values FromABGamma(const Ctx& x, Values v) {
    v.alpha = x.S() - v.alpha;
    v.beta = (x.S() - v.alpha) - v.gamma;
    v.c = (v.a * x.SinU(v.beta)) / x.SinU(v.gamma);
    v.h = v.b * x.SinU(v.beta);
    v.area = ((v.a * 0.5f) * v.b) * x.SinU(v.beta);
    v.perimeter = (v.a + v.b) + v.c;
    return v;
}

Values FromACBeta(const Ctx& x, Values v) {
    v.gamma = x.S() - v.gamma;
    v.alpha = (x.S() - v.beta) - v.gamma;
    v.h = v.c * x.SinU(v.alpha);
    v.b = v.h / x.SinU(v.beta);
    v.area = (v.a * v.h) * 0.5f;
    v.perimeter = v.c + (v.a + v.b);
    return v;
}

Values FromACGamma(const Ctx& x, Values v) {
    v.beta = x.S() - v.beta;
    v.alpha = (x.S() - v.gamma) - v.beta;
    v.b = (v.a * x.SinU(v.alpha)) / x.SinU(v.gamma);
    v.h = v.c * x.SinU(v.alpha);
    v.area = (v.a * v.h) * 0.5f;
    v.perimeter = v.c + (v.a + v.b);
    return v;
}

Values FromBCAlpha(const Ctx& x, Values v) {
    v.beta = x.S() - v.beta;
    v.gamma = (x.S() - v.alpha) - v.beta;
    v.a = f32::Sqrt((Sq(v.b) + Sq(v.c)) - Two(v.b, v.c) * x.CosU(v.gamma));
    v.h = x.SinU(v.alpha) * v.c;
    v.area = (v.a * v.h) * 0.5f;
    v.perimeter = v.c + (v.b + v.a);
    return v;
}

Values FromBCBeta(const Ctx& x, Values v) {
    v.alpha = x.S() - v.alpha;
    v.gamma = (x.S() - v.alpha) - v.beta;
    v.a = f32::Sqrt((Sq(v.b) + Sq(v.c)) - Two(v.b, v.c) * x.CosU(v.gamma));
    v.h = v.c * x.SinU(v.alpha);
    v.area = (v.h * v.a) * 0.5f;
    v.perimeter = v.c + (v.b + v.a);
    return v;
}

// β is the angle the height makes with b; the apex then stands on the other
// side of the foot, and c and α follow from the law of cosines.
Values FromABH(const Ctx& x, Values v) {
    v.beta = x.S() - v.beta;
    v.c = f32::Sqrt((Sq(v.a) + Sq(v.b)) - Two(v.a, v.b) * x.CosU(v.beta));
    v.alpha = x.AcosU(((Sq(v.a) + Sq(v.c)) - Sq(v.b)) / Two(v.a, v.c));
    v.gamma = (x.S() - v.alpha) - v.beta;
    v.area = (v.h * v.a) * 0.5f;
    v.perimeter = (v.a + v.b) + v.c;
    return v;
}

Values FromACH(const Ctx& x, Values v) {
    v.alpha = x.S() - v.alpha;
    v.b = f32::Sqrt((Sq(v.a) + Sq(v.c)) - Two(v.a, v.c) * x.CosU(v.alpha));
    v.beta = x.AcosU(((Sq(v.a) + Sq(v.b)) - Sq(v.c)) / Two(v.a, v.b));
    v.gamma = (x.S() - v.alpha) - v.beta;
    v.area = (v.h * v.a) * 0.5f;
    v.perimeter = v.c + (v.a + v.b);
    return v;
}

// Both α and β come from arcsines; `obtuseAlpha` picks which one is replaced.
Values FromBCH(const Ctx& x, Values v, bool obtuseAlpha) {
    if (obtuseAlpha) {
        v.alpha = x.S() - v.alpha;
    } else {
        v.beta = x.S() - v.beta;
    }
    v.gamma = (x.S() - v.alpha) - v.beta;
    v.a = (v.c * x.SinU(v.gamma)) / x.SinU(v.beta);
    v.area = (v.h * v.a) * 0.5f;
    v.perimeter = v.c + (v.b + v.a);
    return v;
}

Values FromBHAlpha(const Ctx& x, Values v) {
    const float s = x.SinU(v.alpha);
    v.beta = x.S() - v.beta;
    v.gamma = (x.S() - v.alpha) - v.beta;
    v.a = (v.b * x.SinU(v.gamma)) / s;
    v.area = (v.h * v.a) * 0.5f;
    v.perimeter = v.c + (v.b + v.a);
    return v;
}

Values FromBHGamma(const Ctx& x, Values v) {
    v.beta = x.S() - v.beta;
    v.alpha = (x.S() - v.beta) - v.gamma;
    v.a = (x.SinU(v.gamma) * v.b) / x.SinU(v.alpha);
    v.c = (v.b * x.SinU(v.beta)) / x.SinU(v.alpha);
    v.area = (v.h * v.a) * 0.5f;
    v.perimeter = v.c + (v.b + v.a);
    return v;
}

Values FromCHBeta(const Ctx& x, Values v) {
    v.alpha = x.S() - v.alpha;
    v.gamma = (x.S() - v.beta) - v.alpha;
    v.a = (v.c * x.SinU(v.gamma)) / x.SinU(v.beta);
    v.b = (v.c * x.SinU(v.alpha)) / x.SinU(v.beta);
    v.area = (v.h * v.a) * 0.5f;
    v.perimeter = v.c + (v.b + v.a);
    return v;
}

Values FromCHGamma(const Ctx& x, Values v) {
    v.alpha = x.S() - v.alpha;
    v.beta = (x.S() - v.gamma) - v.alpha;
    v.a = (x.SinU(v.gamma) * v.c) / x.SinU(v.beta);
    v.b = (v.c * x.SinU(v.alpha)) / x.SinU(v.beta);
    v.area = (v.h * v.a) * 0.5f;
    v.perimeter = v.c + (v.a + v.b);
    return v;
}

bool AllPositive(const Values& v) {
    for (float f : {v.a, v.b, v.c, v.h, v.alpha, v.beta, v.gamma, v.area, v.perimeter})
        if (!std::isfinite(f) || f <= 0) return false;
    return true;
}

// A ratio that is exactly 1 (a right angle) can round one float step below
// it; its arcsine then sits this far from the right angle and the supplement
// as far on the other side. Angles closer than that are the same angle.
float SameAngleTolerance(const Ctx& x) {
    const float belowOne = std::nextafter(1.0f, 0.0f);
    return 2.0f * (x.AsinU(1.0f) - x.AsinU(belowOne));
}

bool SameTriangle(const Ctx& x, const Values& p, const Values& q) {
    const float tol = SameAngleTolerance(x);
    return std::fabs(p.alpha - q.alpha) <= tol && std::fabs(p.beta - q.beta) <= tol &&
           std::fabs(p.gamma - q.gamma) <= tol;
}

}  // namespace

std::optional<Values> SecondTriangle(Case c, bool degrees, const Values& first) {
    const Ctx x{degrees, InvariantCulture()};
    std::optional<Values> candidates[2];
    switch (c) {
        case Case::ABAlpha: candidates[0] = FromABAlpha(x, first); break;
        case Case::ABGamma: candidates[0] = FromABGamma(x, first); break;
        case Case::ACBeta: candidates[0] = FromACBeta(x, first); break;
        case Case::ACGamma: candidates[0] = FromACGamma(x, first); break;
        case Case::BCAlpha: candidates[0] = FromBCAlpha(x, first); break;
        case Case::BCBeta: candidates[0] = FromBCBeta(x, first); break;
        case Case::ABH: candidates[0] = FromABH(x, first); break;
        case Case::ACH: candidates[0] = FromACH(x, first); break;
        case Case::BCH:
            // At most one fits: the obtuse angle is at the base end of the shorter of b and c.
            candidates[0] = FromBCH(x, first, true);
            candidates[1] = FromBCH(x, first, false);
            break;
        case Case::BHAlpha: candidates[0] = FromBHAlpha(x, first); break;
        case Case::BHGamma: candidates[0] = FromBHGamma(x, first); break;
        case Case::CHBeta: candidates[0] = FromCHBeta(x, first); break;
        case Case::CHGamma: candidates[0] = FromCHGamma(x, first); break;
        default: return std::nullopt;
    }
    for (auto& v : candidates) {
        if (!v || !AllPositive(*v) || SameTriangle(x, *v, first)) continue;
        v->n = 0;
        return v;
    }
    return std::nullopt;
}

}  // namespace orv::scalene
