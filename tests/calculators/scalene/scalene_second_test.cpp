// The second triangle of ambiguous scalene data. Each row starts from a
// triangle built in double precision from coordinates (base a on the x axis,
// apex at (x, h)); its given values go through the solver, and the two
// triangles that come out must be that triangle and the other one that fits
// the same given values, each checked against its own sides in double.
#include "calculators/scalene/scalene_second.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "calculators/scalene/check_then_solve.h"
#include "calculators/scalene/scalene_solver.h"
#include "platform/culture.h"

namespace orv::scalene {
namespace {

constexpr double kPi = 3.14159265358979323846;

struct Exact {
    double a, b, c, h, alpha, beta, gamma, area, perimeter;  // angles in radians
};

// β sits at the origin (a meets b), α at (a, 0), γ at the apex (x, h).
Exact FromApex(double a, double x, double h) {
    Exact t{};
    t.a = a, t.h = h;
    t.b = std::hypot(x, h);
    t.c = std::hypot(a - x, h);
    t.beta = std::atan2(h, x);
    t.alpha = std::atan2(h, a - x);
    t.gamma = kPi - t.alpha - t.beta;
    t.area = a * h / 2;
    t.perimeter = t.a + t.b + t.c;
    return t;
}

// A solved triangle's own angles, h and area from its three sides.
Exact FromSides(double a, double b, double c) {
    Exact t{};
    t.a = a, t.b = b, t.c = c;
    t.alpha = std::acos((a * a + c * c - b * b) / (2 * a * c));
    t.beta = std::acos((a * a + b * b - c * c) / (2 * a * b));
    t.gamma = std::acos((b * b + c * c - a * a) / (2 * b * c));
    const double s = (a + b + c) / 2;
    t.area = std::sqrt(s * (s - a) * (s - b) * (s - c));
    t.h = 2 * t.area / a;
    t.perimeter = a + b + c;
    return t;
}

double Of(const Exact& t, Field f) {
    const double v[] = {t.a, t.b, t.c, t.h, t.alpha, t.beta, t.gamma};
    return v[static_cast<int>(f)];
}

float Of(const Values& v, Field f) { return const_cast<Values&>(v).Of(f); }

bool IsAngle(Field f) { return f == Field::Alpha || f == Field::Beta || f == Field::Gamma; }

// Values in the unit: angles of `t` as degrees or radians.
double InUnit(double rad, bool degrees) { return degrees ? rad * 180 / kPi : rad; }

// Whether the float values describe triangle t, to a relative tolerance.
::testing::AssertionResult Matches(const Values& v, const Exact& t, bool degrees) {
    const double tol = 2e-4;
    auto close = [&](double got, double want) { return std::fabs(got - want) <= tol * std::max(1.0, std::fabs(want)); };
    for (int i = 0; i < kFieldCount; ++i) {
        const auto f = static_cast<Field>(i);
        const double want = IsAngle(f) ? InUnit(Of(t, f), degrees) : Of(t, f);
        if (!close(Of(v, f), want))
            return ::testing::AssertionFailure() << "field " << i << ": " << Of(v, f) << " vs " << want;
    }
    if (!close(v.area, t.area)) return ::testing::AssertionFailure() << "area " << v.area << " vs " << t.area;
    if (!close(v.perimeter, t.perimeter))
        return ::testing::AssertionFailure() << "perimeter " << v.perimeter << " vs " << t.perimeter;
    return ::testing::AssertionSuccess();
}

// Solves the case from t's given values; returns the first triangle.
Values SolveFrom(Case c, const Exact& t, bool degrees) {
    Values v;
    for (Field f : Given(c)) v.Of(f) = static_cast<float>(IsAngle(f) ? InUnit(Of(t, f), degrees) : Of(t, f));
    const auto code = CheckThenSolve(c, degrees, InvariantCulture(), v);
    EXPECT_EQ(code, std::nullopt) << *code;
    return v;
}

struct Row {
    const char* name;
    Case c;
    double a, x, h;  // the triangle whose given values are typed
};

// Every case whose data can fit two triangles, from a triangle of each shape:
// the apex over the base (all acute or the arcsine's acute choice) or beyond it.
const Row kAmbiguous[] = {
    {"ABAlpha: a=2, b=1.5, α=30° (the obtuse β one)", Case::ABAlpha, 2, -0.46410, 1.42504},
    {"ABAlpha: the flat one first typed", Case::ABAlpha, 2, 1.40, 0.30701},
    {"ABGamma: γ opposite the shorter a", Case::ABGamma, 3, 1.0, 3.5},
    {"ACBeta: β opposite the shorter c", Case::ACBeta, 4, 3.0, 2.0},
    {"ACGamma: γ opposite the shorter a", Case::ACGamma, 3, 1.5, 4.0},
    {"BCAlpha: α opposite the shorter b", Case::BCAlpha, 4, 1.0, 2.0},
    {"BCBeta: β opposite the shorter c", Case::BCBeta, 4, 3.0, 2.0},
    {"ABH: apex beyond the β end", Case::ABH, 2, 4.0, 3.0},
    {"ABH: apex over the base", Case::ABH, 6, 4.0, 3.0},
    {"ACH: apex over the base", Case::ACH, 6, 2.0, 3.0},
    {"BCH: b shorter than c", Case::BCH, 6, 2.0, 3.0},
    {"BCH: c shorter than b", Case::BCH, 6, 4.5, 3.0},
    {"BHAlpha: b shorter than c", Case::BHAlpha, 5, 1.0, 2.0},
    {"BHGamma: the obtuse β one", Case::BHGamma, 2, -1.0, 2.0},
    {"CHBeta: β smaller than α", Case::CHBeta, 5, 3.5, 2.0},
    {"CHGamma: the obtuse α one", Case::CHGamma, 2, 4.0, 3.0},
};

TEST(ScaleneSecondTriangle, AmbiguousDataGiveBothTrianglesInBothUnits) {
    for (const Row& row : kAmbiguous) {
        for (bool degrees : {true, false}) {
            SCOPED_TRACE(std::string(row.name) + (degrees ? " (degrees)" : " (radians)"));
            const Exact typed = FromApex(row.a, row.x, row.h);
            const Values first = SolveFrom(row.c, typed, degrees);
            const auto second = SecondTriangle(row.c, degrees, first);
            ASSERT_TRUE(second.has_value());
            EXPECT_EQ(second->n, 0.0f);
            // Each is a triangle in its own right ...
            EXPECT_TRUE(Matches(first, FromSides(first.a, first.b, first.c), degrees));
            EXPECT_TRUE(Matches(*second, FromSides(second->a, second->b, second->c), degrees));
            // ... with the typed values ...
            for (Field f : Given(row.c)) EXPECT_EQ(Of(*second, f), Of(first, f)) << static_cast<int>(f);
            // ... and together they are the typed triangle and another one.
            const bool typedIsFirst = Matches(first, typed, degrees);
            EXPECT_TRUE(typedIsFirst || Matches(*second, typed, degrees));
            EXPECT_FALSE(Matches(typedIsFirst ? *second : first, typed, degrees));
        }
    }
}

TEST(ScaleneSecondTriangle, TheExampleOfTwoSidesAndAnAcuteAngle) {
    Values v;
    v.a = 2, v.b = 1.5f, v.alpha = 30;
    ASSERT_EQ(CheckThenSolve(Case::ABAlpha, true, InvariantCulture(), v), std::nullopt);
    EXPECT_NEAR(v.gamma, 41.81f, 0.01f);
    EXPECT_NEAR(v.beta, 108.19f, 0.01f);
    EXPECT_NEAR(v.c, 2.85f, 0.01f);
    const auto second = SecondTriangle(Case::ABAlpha, true, v);
    ASSERT_TRUE(second.has_value());
    EXPECT_NEAR(second->gamma, 138.19f, 0.01f);
    EXPECT_NEAR(second->beta, 11.81f, 0.01f);
    EXPECT_NEAR(second->c, 0.614f, 0.001f);
    EXPECT_EQ(second->a, 2.0f);
    EXPECT_EQ(second->alpha, 30.0f);
}

TEST(ScaleneSecondTriangle, DataThatFitOneTriangleGiveNone) {
    struct One {
        const char* name;
        Case c;
        Values given;
        bool degrees;
    };
    auto with = [](std::initializer_list<std::pair<Field, float>> fs) {
        Values v;
        for (auto [f, x] : fs) v.Of(f) = x;
        return v;
    };
    using F = Field;
    const One rows[] = {
        {"ABH: h = b, a right angle at β", Case::ABH, with({{F::A, 6}, {F::B, 5}, {F::H, 5}}), true},
        {"ACH: h = c, a right angle at α (radians)", Case::ACH, with({{F::A, 6}, {F::C, 2}, {F::H, 2}}), false},
        {"ABGamma: sin γ · b = a, a right angle at α", Case::ABGamma, with({{F::A, 1}, {F::B, 2}, {F::Gamma, 30}}),
         true},
        {"ABAlpha: a <= b, the opposite side is the longer", Case::ABAlpha,
         with({{F::A, 2}, {F::B, 3}, {F::Alpha, 40}}), true},
        {"ABGamma: obtuse γ opposite the longer side", Case::ABGamma, with({{F::A, 3}, {F::B, 2}, {F::Gamma, 100}}),
         true},
        {"BCAlpha: obtuse α", Case::BCAlpha, with({{F::B, 4}, {F::C, 2}, {F::Alpha, 2.0f}}), false},
        {"BCH: b = c, the other apex falls on the base", Case::BCH, with({{F::B, 3}, {F::C, 3}, {F::H, 2}}), true},
        {"BHGamma: the obtuse β leaves no room for γ", Case::BHGamma, with({{F::B, 5}, {F::H, 3}, {F::Gamma, 40}}),
         true},
        {"ABC: three sides", Case::ABC, with({{F::A, 3}, {F::B, 4}, {F::C, 5}}), true},
        {"ABBeta: the angle between the sides", Case::ABBeta, with({{F::A, 3}, {F::B, 4}, {F::Beta, 50}}), true},
        {"AHAlpha", Case::AHAlpha, with({{F::A, 3}, {F::H, 2}, {F::Alpha, 50}}), true},
        {"CAlphaBeta", Case::CAlphaBeta, with({{F::C, 3}, {F::Alpha, 50}, {F::Beta, 60}}), true},
    };
    for (const One& row : rows) {
        SCOPED_TRACE(row.name);
        Values v = row.given;
        ASSERT_EQ(CheckThenSolve(row.c, row.degrees, InvariantCulture(), v), std::nullopt);
        ASSERT_TRUE(IsTriangle(v));
        EXPECT_EQ(SecondTriangle(row.c, row.degrees, v), std::nullopt)
            << "α " << v.alpha << " β " << v.beta << " γ " << v.gamma;
    }
}

}  // namespace
}  // namespace orv::scalene
