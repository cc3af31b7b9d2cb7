// The isosceles triangle's pure functions: case choice, every check and its
// error code, and the solved values against double-precision geometry.
#include "calculators/isosceles/isosceles_solver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "platform/numbers.h"

namespace orv::iso {
namespace {

// Follows a calculation through the solver: ChooseCase turns five filled flags into a case, Given
// names that case's two fields, Check refuses bad values with a code, Solve returns the whole
// triangle and Writes lists the fields. Expected values come from double-precision geometry where
// a tolerance is allowed, and from exact floats or texts where the last digit matters. Solve does
// not turn away the zero angles that Check refuses, so callers need to run Check first.
constexpr double kPi = 3.14159265358979323846;

TEST(IsoscelesCases, EachPairOfFieldsPicksItsCaseAndNothingElseDoes) {
    struct Row {
        const char* pattern;  // filled fields in a, b, h, α, β order
        std::optional<Case> expected;
    };
    // All ten ways to fill two of five fields are here. Nine give a case; the tenth, both angles
    // (00011), does not, because angles fix a triangle's shape but not its size. With three or
    // more fields filled nothing is chosen, even if some pair among them would do.
    const Row rows[] = {
        {"11000", Case::AB},     {"10100", Case::AH},     {"10010", Case::AAlpha}, {"10001", Case::ABeta},
        {"01100", Case::BH},     {"01010", Case::BAlpha}, {"00110", Case::HAlpha}, {"00101", Case::HBeta},
        {"01001", Case::BBeta},  {"00000", std::nullopt}, {"10000", std::nullopt}, {"00011", std::nullopt},
        {"11100", std::nullopt}, {"11111", std::nullopt}, {"10011", std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.pattern);
        bool filled[5];
        for (int i = 0; i < 5; ++i) filled[i] = row.pattern[i] == '1';
        EXPECT_EQ(ChooseCase(filled), row.expected);
        if (row.expected) {
            const GivenPair g = Given(*row.expected);
            // The Field values double as positions in the pattern: for 10010, Given must name 0
            // (a) and 3 (α). Reordering the enum breaks this lookup.
            EXPECT_EQ(row.pattern[static_cast<int>(g.first)], '1');
            EXPECT_EQ(row.pattern[static_cast<int>(g.second)], '1');
            EXPECT_LT(static_cast<int>(g.first), static_cast<int>(g.second)) << "parsed in field order";
        }
    }
}

// A row's values go in as first and second in the order Given names them. The first is judged
// before the second: AB with 0 and 6 also has b >= 2 * a, yet reports a <= 0. Codes are compared
// as exact text, trailing blank included.
TEST(IsoscelesChecks, EveryRefusalHasItsExactCodeAndTheLimitsAreStrict) {
    struct Row {
        Case c;
        bool degrees;
        float first, second;
        const char* code;  // nullptr: accepted
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Limits themselves are refused: b = 10 with a = 5 would be a flat triangle, while 9.999
    // passes. A zero angle is accepted for AAlpha, but HAlpha and BBeta refuse it because their
    // side a is divided by a sine that would be 0. The zero check is exact, so 1e-30 passes, and
    // -0.0 counts as zero, not as negative.
    const Row rows[] = {
        {Case::AB, true, 0, 6, "ERR a <= 0 "},
        {Case::AB, true, -5, 6, "ERR a <= 0 "},
        {Case::AB, true, 5, 0, "ERR b <= 0 "},
        {Case::AB, true, 5, 10, "ERR b >= 2 * a "},
        {Case::AB, true, 5, 9.999f, nullptr},
        {Case::AH, true, 0, 4, "ERR a <= 0 "},
        {Case::AH, true, 5, -1, "ERR h <= 0 "},
        {Case::AH, true, 5, 5, "ERR a = h "},
        {Case::AH, true, 5, 6, "ERR h > a "},
        {Case::AAlpha, true, 0, 30, "ERR a <= 0 "},
        {Case::AAlpha, true, 5, 90, "ERR α >= 90º "},
        {Case::AAlpha, false, 5, 1.5707964f, "ERR α >= π/2 "},
        {Case::AAlpha, false, 5, 1.57f, nullptr},
        {Case::AAlpha, false, 5, 60, "ERR α >= π/2 "},
        {Case::AAlpha, true, 5, 0, nullptr},
        {Case::AAlpha, true, 5, -1, "ERR α < 0 "},
        {Case::ABeta, true, -1, 30, "ERR a <= 0 "},
        {Case::ABeta, true, 5, 180, "ERR ß >= 180º "},
        {Case::ABeta, false, 5, 3.1415927f, "ERR ß >= π "},
        {Case::ABeta, false, 5, -0.5f, "ERR ß < 0 "},
        {Case::ABeta, false, 5, 3.14f, nullptr},
        {Case::BH, true, 0, 4, "ERR b <= 0 "},
        {Case::BH, true, 6, 0, "ERR h <= 0 "},
        {Case::BAlpha, true, -6, 30, "ERR b <= 0 "},
        {Case::BAlpha, true, 6, 95, "ERR α >= 90º "},
        {Case::BAlpha, false, 6, 2, "ERR α >= π/2 "},
        {Case::BAlpha, true, 6, -30, "ERR α < 0 "},
        {Case::HAlpha, true, 0, 30, "ERR h <= 0 "},
        {Case::HAlpha, true, 4, 90, "ERR α >= 90º "},
        {Case::HAlpha, false, 4, -0.1f, "ERR α < 0 "},
        {Case::HAlpha, true, 4, 0, "ERR α = 0 "},
        {Case::HAlpha, false, 4, -0.0f, "ERR α = 0 "},
        {Case::HBeta, true, 0, 30, "ERR h <= 0 "},
        {Case::HBeta, true, 4, 180, "ERR ß >= 180º "},
        {Case::HBeta, false, 4, 3.1415927f, "ERR β >= π "},
        {Case::HBeta, true, 4, -10, "ERR ß < 0 "},
        {Case::BBeta, true, 0, 30, "ERR b <= 0 "},
        {Case::BBeta, true, 6, 180, "ERR ß >= 180º "},
        {Case::BBeta, true, 6, 179.9f, nullptr},
        {Case::BBeta, false, 6, 3.1415927f, "ERR ß >= π "},
        {Case::BBeta, false, 6, 2.0f, nullptr},
        {Case::BBeta, false, 6, -1, "ERR ß < 0 "},
        {Case::BBeta, true, 6, 0, "ERR ß = 0 "},
        {Case::BBeta, false, 6, 0, "ERR ß = 0 "},
        {Case::BBeta, true, 6, 1e-30f, nullptr},
        // A NaN passes every comparison, as the checks are written.
        {Case::AB, true, nan, 6, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(CaseKey(row.c)) + (row.degrees ? " deg " : " rad ") + std::to_string(row.first) + " " +
                     std::to_string(row.second));
        const auto code = Check(row.c, row.degrees, row.first, row.second);
        // An accepted row has a null code, and a std::string must not be built from a null
        // pointer, so the two outcomes are compared separately.
        if (row.code)
            EXPECT_EQ(code, std::optional<std::string>(row.code));
        else
            EXPECT_EQ(code, std::nullopt);
    }
}

// Double-precision geometry of the triangle with equal side a, base b.
struct Exact {
    // Angles are held in degrees only; the test scales them when it runs in radians.
    double a, b, h, alphaDeg, betaDeg;
};

// Half the base, the height and side a form a right triangle, which gives h and the base angle α;
// β at the top is what remains of 180. For 5 and 6: h = √(25 - 9) = 4, α = 53.1301, β = 73.7398.
Exact FromAB(double a, double b) {
    const double h = std::sqrt(a * a - b * b / 4);
    const double alpha = std::acos(b / (2 * a)) * 180 / kPi;
    return {a, b, h, alpha, 180 - 2 * alpha};
}

// Each case gets two values of one known triangle and must find the other three, so a wrong
// formula in one case stands out against the rest.
TEST(IsoscelesSolve, EveryCaseInBothUnitsGivesTheSameTriangle) {
    const Exact t = FromAB(5, 6);
    struct Row {
        Case c;
        double first, second;  // given values, angles in degrees
    };
    const Row rows[] = {
        {Case::AB, t.a, t.b},
        {Case::AH, t.a, t.h},
        {Case::AAlpha, t.a, t.alphaDeg},
        {Case::ABeta, t.a, t.betaDeg},
        {Case::BH, t.b, t.h},
        {Case::BAlpha, t.b, t.alphaDeg},
        {Case::HAlpha, t.h, t.alphaDeg},
        {Case::HBeta, t.h, t.betaDeg},
        {Case::BBeta, t.b, t.betaDeg},
    };
    for (const Row& row : rows) {
        for (bool degrees : {true, false}) {
            SCOPED_TRACE(std::string(CaseKey(row.c)) + (degrees ? " degrees" : " radians"));
            const GivenPair g = Given(row.c);
            const double unit = degrees ? 1.0 : kPi / 180;
            // Relies on the angles coming last in Field: everything from Alpha on is scaled,
            // lengths pass unchanged. A length added after Alpha would be converted by mistake.
            auto given = [&](Field f, double v) { return f >= Field::Alpha ? v * unit : v; };
            const float first = static_cast<float>(given(g.first, row.first));
            const float second = static_cast<float>(given(g.second, row.second));
            ASSERT_EQ(Check(row.c, degrees, first, second), std::nullopt);
            const Solution s = Solve(row.c, degrees, first, second);
            EXPECT_NEAR(s.a, 5, 1e-4);
            EXPECT_NEAR(s.b, 6, 1e-4);
            EXPECT_NEAR(s.h, 4, 1e-4);
            // The tolerance for angles is relative, so it is equally strict in both units: about
            // 0.0053 for α in degrees and 0.000093 in radians.
            EXPECT_NEAR(s.alpha, t.alphaDeg * unit, 1e-4 * t.alphaDeg * unit);
            EXPECT_NEAR(s.beta, t.betaDeg * unit, 1e-4 * t.betaDeg * unit);
            EXPECT_NEAR(s.area, 12, 1e-4);
            EXPECT_NEAR(s.perimeter, 16, 1e-4);
            // Exact equality, unlike the tolerances above: a given value must be copied through,
            // not recomputed from the solved ones, which could change its last digit.
            EXPECT_EQ(ValueOf(s, g.first), first) << "a given value stays as parsed";
            EXPECT_EQ(ValueOf(s, g.second), second);
        }
    }
}

TEST(IsoscelesSolve, SideFiveBaseSixToTheLastDigit) {
    const Solution s = Solve(Case::AB, true, 5, 6);
    EXPECT_EQ(s.h, 4.0f);
    EXPECT_EQ(s.area, 12.0f);
    EXPECT_EQ(s.perimeter, 16.0f);
    EXPECT_EQ(NumberText(s.alpha), "53.1301");
    EXPECT_EQ(NumberText(s.beta), "73.7398");
    // Radians: the degree values times the factor, not angles computed anew.
    const Solution r = Solve(Case::AB, false, 5, 6);
    // 53.1301 times the factor is about 0.9273. Taking the arc cosine directly in radians could
    // round differently and fail this exact comparison.
    EXPECT_EQ(r.alpha, s.alpha * 0.017453292f);
    EXPECT_EQ(r.beta, s.beta * 0.017453292f);
}

TEST(IsoscelesSolve, ZeroAnglesGiveAFlatTriangleOrInfinity) {
    // With α = 0 the equal sides lie along the base: b = 2 * 5 = 10, the perimeter is 5 + 5 + 10 =
    // 20 and β takes the whole 180.
    const Solution flat = Solve(Case::AAlpha, true, 5, 0);
    EXPECT_EQ(flat.h, 0.0f);
    EXPECT_EQ(flat.b, 10.0f);
    EXPECT_EQ(flat.area, 0.0f);
    EXPECT_EQ(flat.perimeter, 20.0f);
    EXPECT_EQ(flat.beta, 180.0f);
    const Solution flatRad = Solve(Case::AAlpha, false, 5, 0);
    EXPECT_EQ(flatRad.beta, 180.0f * 0.017453292f) << "β goes over degrees in radians";

    // Check refuses these zeros, so only a direct call to Solve gets here. Float division by zero
    // yields infinity instead of stopping the program, and that spreads to the area and perimeter.
    for (Case c : {Case::HAlpha, Case::BBeta}) {
        SCOPED_TRACE(CaseKey(c));
        const Solution s = Solve(c, true, 4, 0);
        EXPECT_EQ(NumberText(s.a), "Infinity");
        EXPECT_EQ(NumberText(s.area), "Infinity");
        EXPECT_EQ(NumberText(s.perimeter), "Infinity");
        // The given length stays 4, so the infinite one is the other: b for HAlpha, h for BBeta.
        EXPECT_EQ(NumberText(c == Case::HAlpha ? s.b : s.h), "Infinity");
    }
}

TEST(IsoscelesSolve, RadianAnglesSubtractFromTheFloatHalfTurn) {
    // BAlpha subtracts in radians, π - 2 * 0.5 = 2.1415927, whereas AAlpha above subtracts from
    // 180 and then converts. The two routes can differ in the last float digit, so they are not
    // interchangeable here.
    const Solution s = Solve(Case::BAlpha, false, 6, 0.5f);
    EXPECT_EQ(s.beta, 3.1415927f - 1.0f);
    const Solution t = Solve(Case::HBeta, false, 4, 1.0f);
    EXPECT_EQ(t.alpha, (3.1415927f - 1.0f) * 0.5f);
}

TEST(IsoscelesWrites, GivenFieldsKeptAsTypedOnlyWhereTheCaseSaysSo) {
    using F = Field;
    // Vector equality makes the order part of the contract, not just the set of fields. A given
    // field in neither list is left as typed: a for AH, both a and α for AAlpha. AB lists its own
    // a and b, so those are written again.
    EXPECT_EQ(Writes(Case::AB).before, (std::vector<F>{F::H, F::A, F::B, F::Beta, F::Alpha}));
    EXPECT_EQ(Writes(Case::AH).before, (std::vector<F>{F::B, F::Beta, F::Alpha}));
    EXPECT_EQ(Writes(Case::AH).after, (std::vector<F>{F::H}));
    EXPECT_EQ(Writes(Case::AAlpha).before, (std::vector<F>{F::H, F::B, F::Beta}));
    EXPECT_EQ(Writes(Case::BH).before, (std::vector<F>{F::A, F::B, F::Beta, F::Alpha}));
    EXPECT_EQ(Writes(Case::BH).after, (std::vector<F>{F::H}));
    for (Case c : {Case::ABeta, Case::BAlpha, Case::HAlpha, Case::HBeta, Case::BBeta}) {
        EXPECT_EQ(Writes(c).before, (std::vector<F>{F::H, F::A, F::B, F::Beta, F::Alpha})) << CaseKey(c);
        EXPECT_TRUE(Writes(c).after.empty());
    }
}

}  // namespace
}  // namespace orv::iso
