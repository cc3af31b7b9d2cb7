// Right-triangle case table, checks and arithmetic.
// Expected values are written out with the same float steps the formulas
// state, so a change of grouping or of a trigonometric function shows up as a
// bit difference; geometric identities catch formulas that are wrong outright.
#include "calculators/right/right_solver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/math32.h"

namespace orv::right {
namespace {

using orv::f32::Acos;
using orv::f32::Asin;
using orv::f32::Atan2;
using orv::f32::Cos;
using orv::f32::Sin;
using orv::f32::Sqrt;
using orv::f32::Tan;

// Degrees per radian; k below is the reverse factor. Expected angles apply them in a fixed order,
// because (x * K) * k need not give back x bit for bit.
constexpr float K = 57.29578f;
constexpr float k = 0.017453292f;
// A right angle in radians as a float, and the exclusive upper limit for a radian angle.
constexpr float Q = 1.5707964f;
// Ordered comparisons with NaN are false, which lets the check rows reach conditions that ordinary
// numbers cannot.
const float kNaN = std::numeric_limits<float>::quiet_NaN();

using F = Field;

// ---------------------------------------------------------------------------
// Case table

struct KeyRow {
    Case c;
    const char* key;
    // first and second also give the order in which the case's two values are passed to Check and
    // Solve.
    Field first;
    Field second;
};

// Five fields make ten pairs and nine are listed. The one left out is α with ß, which fixes the
// shape but no size; OtherCombinationsSelectNothing expects no case for it.
const KeyRow kKeyRows[] = {
    {Case::AB, "AB", F::A, F::B},
    {Case::AC, "AC", F::A, F::C},
    {Case::BC, "BC", F::B, F::C},
    {Case::AAlpha, "AAlpha", F::A, F::Alpha},
    {Case::BAlpha, "BAlpha", F::B, F::Alpha},
    {Case::CAlpha, "CAlpha", F::C, F::Alpha},
    {Case::ABeta, "ABeta", F::A, F::Beta},
    {Case::BBeta, "BBeta", F::B, F::Beta},
    {Case::CBeta, "CBeta", F::C, F::Beta},
};

TEST(RightTriangleCases, EachPairSelectsItsCaseWithKeyAndParseOrder) {
    for (const KeyRow& row : kKeyRows) {
        SCOPED_TRACE(row.key);
        bool filled[5] = {false, false, false, false, false};
        // The enum value is the array index, so Field has to number a, b, c, α, ß from 0 to 4. For
        // CAlpha this sets entries 2 and 3.
        filled[static_cast<int>(row.first)] = true;
        filled[static_cast<int>(row.second)] = true;
        EXPECT_EQ(ChooseCase(filled), row.c);
        EXPECT_STREQ(CaseKey(row.c), row.key);
        EXPECT_EQ(CaseFromKey(row.key), row.c);
        const GivenPair g = Given(row.c);
        EXPECT_EQ(g.first, row.first);
        EXPECT_EQ(g.second, row.second);
    }
}

// A case needs exactly two filled fields with at least one side among them. Extra input is
// refused, not ignored: a, c and α together do not fall back to AC.
TEST(RightTriangleCases, OtherCombinationsSelectNothing) {
    struct Row {
        const char* name;
        bool filled[5];  // a, b, c, alpha, beta
    };
    const Row rows[] = {
        {"nothing", {false, false, false, false, false}},
        {"one side", {true, false, false, false, false}},
        {"one angle", {false, false, false, true, false}},
        {"three sides", {true, true, true, false, false}},
        {"two sides and an angle", {true, false, true, true, false}},
        {"alpha and beta", {false, false, false, true, true}},
        {"everything", {true, true, true, true, true}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ChooseCase(row.filled), std::nullopt);
    }
}

// Neither letter case nor blanks are forgiven, and part of a key, such as "Alpha", does not match.
TEST(RightTriangleCases, KeysAreExact) {
    EXPECT_EQ(CaseFromKey(""), std::nullopt);
    EXPECT_EQ(CaseFromKey("ab"), std::nullopt);
    EXPECT_EQ(CaseFromKey("AB "), std::nullopt);
    EXPECT_EQ(CaseFromKey("Alpha"), std::nullopt);
}

// ---------------------------------------------------------------------------
// Checks

struct CheckRow {
    const char* name;
    Case c;
    bool degrees;
    float first;
    float second;
    std::optional<std::string> code;
};

// Rows with several invalid values pin the order of the checks. For AC, a = -1 with c = 0 passes a
// < c and a != 0, and so reports C = 0 before the sign of a is looked at. For an ordinary a, a
// negative c also means a >= c or a < 0, so it takes a NaN, which slips past those comparisons, to
// reach C < 0.
TEST(RightTriangleChecks, FirstFailingCheckGivesItsCode) {
    // The largest float under Q. It must pass while Q itself is refused, which fixes the radian
    // limit to the exact bit.
    const float belowQ = std::nextafter(Q, 0.0f);
    // A NaN side passes, but a NaN angle is reported as <= 0, so the lower angle limit cannot be a
    // plain "angle <= 0" comparison. Angles are checked before sides: a = -1 with α = 0 gives the
    // α code.
    const CheckRow rows[] = {
        // Sides only.
        {"AB passes", Case::AB, true, 3, 4, std::nullopt},
        {"AB zero sides pass", Case::AB, true, 0, 0, std::nullopt},
        {"AB a < 0", Case::AB, true, -1, 4, "ERR A < 0 "},
        {"AB b < 0", Case::AB, true, 3, -1, "ERR B < 0 "},
        {"AB a checked before b", Case::AB, true, -1, -1, "ERR A < 0 "},
        {"AC passes", Case::AC, true, 3, 5, std::nullopt},
        {"AC a = c", Case::AC, true, 5, 5, "ERR A >= C"},
        {"AC a > c", Case::AC, true, 6, 5, "ERR A >= C"},
        {"AC a = 0", Case::AC, true, 0, 5, "ERR A = 0 "},
        {"AC c = 0 after a < c and a != 0", Case::AC, true, -1, 0, "ERR C = 0 "},
        {"AC a < 0", Case::AC, true, -2, 3, "ERR A < 0 "},
        {"AC c < 0 reached with NaN a", Case::AC, true, kNaN, -1, "ERR C < 0 "},
        {"AC NaN passes", Case::AC, true, kNaN, 5, std::nullopt},
        {"BC passes", Case::BC, false, 4, 5, std::nullopt},
        {"BC b = c", Case::BC, true, 4, 4, "ERR B >= C"},
        {"BC b = 0", Case::BC, true, 0, 5, "ERR B = 0 "},
        {"BC c = 0", Case::BC, true, -1, 0, "ERR C = 0 "},
        {"BC b < 0", Case::BC, true, -1, 5, "ERR B < 0 "},
        {"BC c < 0 reached with NaN b", Case::BC, true, kNaN, -1, "ERR C < 0 "},

        // Alpha with a: only this case's degree codes end with U+00BA.
        {"AAlpha deg passes", Case::AAlpha, true, 3, 30, std::nullopt},
        {"AAlpha deg just below 90", Case::AAlpha, true, 3, 89.99f, std::nullopt},
        {"AAlpha deg 0", Case::AAlpha, true, 3, 0, "ERR α <= 0º"},
        {"AAlpha deg NaN", Case::AAlpha, true, 3, kNaN, "ERR α <= 0º"},
        {"AAlpha deg 90", Case::AAlpha, true, 3, 90, "ERR α >= 90º"},
        {"AAlpha angle before side", Case::AAlpha, true, -1, 0, "ERR α <= 0º"},
        {"AAlpha a = 0", Case::AAlpha, true, 0, 30, "ERR A = 0 "},
        {"AAlpha a < 0", Case::AAlpha, true, -1, 30, "ERR A < 0 "},
        {"AAlpha rad 0", Case::AAlpha, false, 3, 0, "ERR α <= 0"},
        {"AAlpha rad 1.6", Case::AAlpha, false, 3, 1.6f, "ERR α >= (π/2)"},
        {"AAlpha rad Q", Case::AAlpha, false, 3, Q, "ERR α >= (π/2)"},
        {"AAlpha rad just below Q", Case::AAlpha, false, 3, belowQ, std::nullopt},
        {"AAlpha rad 30 deg-sized", Case::AAlpha, false, 3, 30, "ERR α >= (π/2)"},

        // Alpha with b or c.
        {"BAlpha deg 90", Case::BAlpha, true, 4, 90, "ERR α >= 90"},
        {"BAlpha deg negative", Case::BAlpha, true, 4, -5, "ERR α <= 0"},
        {"BAlpha b = 0", Case::BAlpha, true, 0, 30, "ERR B = 0 "},
        {"BAlpha b < 0", Case::BAlpha, false, -1, 0.5f, "ERR B < 0 "},
        {"BAlpha rad 2", Case::BAlpha, false, 4, 2, "ERR α >= (π/2)"},
        {"CAlpha deg 90", Case::CAlpha, true, 2, 90, "ERR α >= 90"},
        {"CAlpha deg 0", Case::CAlpha, true, 2, 0, "ERR α <= 0"},
        {"CAlpha c = 0", Case::CAlpha, true, 0, 30, "ERR C = 0 "},
        {"CAlpha c < 0", Case::CAlpha, true, -1, 30, "ERR C < 0 "},
        {"CAlpha rad NaN", Case::CAlpha, false, 2, kNaN, "ERR α <= 0"},
        {"CAlpha rad passes", Case::CAlpha, false, 2, 0.5f, std::nullopt},

        // Beta, spelled with U+00DF.
        {"ABeta deg 0", Case::ABeta, true, 3, 0, "ERR ß <= 0"},
        {"ABeta deg 90", Case::ABeta, true, 3, 90, "ERR ß >= 90"},
        {"ABeta a = 0", Case::ABeta, true, 0, 30, "ERR A = 0 "},
        {"ABeta a < 0", Case::ABeta, false, -3, 1, "ERR A < 0 "},
        {"BBeta deg passes", Case::BBeta, true, 4, 30, std::nullopt},
        {"BBeta rad 0", Case::BBeta, false, 4, 0, "ERR ß <= 0"},
        {"BBeta rad 30", Case::BBeta, false, 4, 30, "ERR ß >= (π/2)"},
        {"BBeta b = 0", Case::BBeta, true, 0, 30, "ERR B = 0 "},
        {"BBeta b < 0", Case::BBeta, true, -1, 30, "ERR B < 0 "},
        {"CBeta deg passes", Case::CBeta, true, 2, 30, std::nullopt},
        {"CBeta deg 120", Case::CBeta, true, 2, 120, "ERR ß >= 90"},
        {"CBeta rad 30", Case::CBeta, false, 2, 30, "ERR ß >= (π/2)"},
        {"CBeta c = 0", Case::CBeta, false, 0, 1, "ERR C = 0 "},
        {"CBeta c < 0", Case::CBeta, true, -1, 30, "ERR C < 0 "},
    };
    for (const CheckRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Check(row.c, row.degrees, row.first, row.second), row.code);
    }
}

// ---------------------------------------------------------------------------
// Arithmetic

struct SolveRow {
    const char* name;
    Case c;
    bool degrees;
    float first;
    float second;
    std::vector<Field> writeOrder;
    // c_ has its underscore because c already names the case in this struct.
    float a, b, c_, alpha, beta;
};

// Builds the expected results with the float steps the solver has to match, since they are
// compared for equality. AAlpha and BAlpha expect the hypotenuse from the legs: 3 / Tan(r30) is
// about 5.196, and Sqrt(9 + 27) about 6. ABeta and BBeta divide by a cosine or sine instead.
// Replacing one form with the other keeps the geometry but can change the last bit.
std::vector<SolveRow> SolveRows() {
    const float t = Atan2(4.0f, 3.0f) * K;  // case "AB", a = 3, b = 4, in degrees
    const float r30 = 30.0f * k;
    // Side-only radian rows end in a multiplication by k, because their angles are expected to
    // pass through degrees first. Angle cases skip that and take the missing angle directly, as 90
    // - 30 or Q - 0.5.
    return {
        {"AB deg", Case::AB, true, 3, 4, {F::C, F::Beta, F::Alpha}, 3, 4, 5, 90.0f - t, t},
        {"AB rad", Case::AB, false, 3, 4, {F::C, F::Beta, F::Alpha}, 3, 4, 5, (90.0f - t) * k, t * k},
        {"AC deg",
         Case::AC,
         true,
         3,
         5,
         {F::B, F::Beta, F::Alpha},
         3,
         4,
         5,
         Asin(3.0f / 5.0f) * K,
         Acos(3.0f / 5.0f) * K},
        {"AC rad",
         Case::AC,
         false,
         3,
         5,
         {F::B, F::Beta, F::Alpha},
         3,
         4,
         5,
         (Asin(3.0f / 5.0f) * K) * k,
         (Acos(3.0f / 5.0f) * K) * k},
        {"BC deg",
         Case::BC,
         true,
         4,
         5,
         {F::A, F::Beta, F::Beta, F::Alpha},
         3,
         4,
         5,
         Acos(4.0f / 5.0f) * K,
         Asin(4.0f / 5.0f) * K},
        {"BC rad",
         Case::BC,
         false,
         4,
         5,
         {F::A, F::Beta, F::Beta, F::Alpha},
         3,
         4,
         5,
         (Acos(4.0f / 5.0f) * K) * k,
         (Asin(4.0f / 5.0f) * K) * k},
        {"AAlpha deg",
         Case::AAlpha,
         true,
         3,
         30,
         {F::B, F::C, F::Beta},
         3,
         3.0f / Tan(r30),
         Sqrt(9.0f + (3.0f / Tan(r30)) * (3.0f / Tan(r30))),
         30,
         60},
        {"AAlpha rad",
         Case::AAlpha,
         false,
         3,
         0.5f,
         {F::B, F::C, F::Beta},
         3,
         3.0f / Tan(0.5f),
         Sqrt(9.0f + (3.0f / Tan(0.5f)) * (3.0f / Tan(0.5f))),
         0.5f,
         Q - 0.5f},
        {"BAlpha deg",
         Case::BAlpha,
         true,
         4,
         30,
         {F::A, F::C, F::Beta},
         4.0f * Tan(r30),
         4,
         Sqrt((4.0f * Tan(r30)) * (4.0f * Tan(r30)) + 16.0f),
         30,
         60},
        {"BAlpha rad",
         Case::BAlpha,
         false,
         4,
         0.5f,
         {F::A, F::C, F::Beta},
         4.0f * Tan(0.5f),
         4,
         Sqrt((4.0f * Tan(0.5f)) * (4.0f * Tan(0.5f)) + 16.0f),
         0.5f,
         Q - 0.5f},
        {"CAlpha deg", Case::CAlpha, true, 2, 30, {F::A, F::B, F::Beta}, Sin(r30) * 2.0f, 2.0f * Cos(r30), 2, 30, 60},
        {"CAlpha rad",
         Case::CAlpha,
         false,
         2,
         0.5f,
         {F::A, F::B, F::Beta},
         Sin(0.5f) * 2.0f,
         2.0f * Cos(0.5f),
         2,
         0.5f,
         Q - 0.5f},
        {"ABeta deg", Case::ABeta, true, 3, 30, {F::C, F::B, F::Alpha}, 3, 3.0f * Tan(r30), 3.0f / Cos(r30), 60, 30},
        {"ABeta rad",
         Case::ABeta,
         false,
         3,
         0.5f,
         {F::C, F::B, F::Alpha},
         3,
         3.0f * Tan(0.5f),
         3.0f / Cos(0.5f),
         Q - 0.5f,
         0.5f},
        {"BBeta deg", Case::BBeta, true, 4, 30, {F::C, F::A, F::Alpha}, 4.0f / Tan(r30), 4, 4.0f / Sin(r30), 60, 30},
        {"BBeta rad",
         Case::BBeta,
         false,
         4,
         0.5f,
         {F::C, F::A, F::Alpha},
         4.0f / Tan(0.5f),
         4,
         4.0f / Sin(0.5f),
         Q - 0.5f,
         0.5f},
        {"CBeta deg", Case::CBeta, true, 2, 30, {F::B, F::A, F::Alpha}, 2.0f * Cos(r30), Sin(r30) * 2.0f, 2, 60, 30},
        {"CBeta rad",
         Case::CBeta,
         false,
         2,
         0.5f,
         {F::B, F::A, F::Alpha},
         2.0f * Cos(0.5f),
         Sin(0.5f) * 2.0f,
         2,
         Q - 0.5f,
         0.5f},
    };
}

float FieldValue(const Solution& s, Field f) {
    switch (f) {
        case F::A: return s.a;
        case F::B: return s.b;
        case F::C: return s.c;
        case F::Alpha: return s.alpha;
        case F::Beta: return s.beta;
    }
    // Reached only for a value that matches none of the cases. The switch has no default, so
    // compilers can warn about an enumerator left out.
    return 0.0f;
}

// Tests each row at three levels: exact floats against the table, geometry with a tolerance, and
// the order and values of the writes in the plan. The exact part catches a regrouped formula, the
// geometric part a mistake shared by solver and table.
TEST(RightTriangleSolve, EveryCaseInBothUnits) {
    for (const SolveRow& row : SolveRows()) {
        SCOPED_TRACE(row.name);
        const Solution s = Solve(row.c, row.degrees, row.first, row.second);
        EXPECT_EQ(s.a, row.a);
        EXPECT_EQ(s.b, row.b);
        EXPECT_EQ(s.c, row.c_);
        EXPECT_EQ(s.alpha, row.alpha);
        EXPECT_EQ(s.beta, row.beta);
        // Float addition is not associative, so the brackets are part of the expectation: a + (b +
        // c) may round differently.
        EXPECT_EQ(s.perimeter, (s.a + s.b) + s.c);
        EXPECT_EQ(s.area, (s.a * s.b) * 0.5f);

        // A real right triangle, whatever the float steps.
        EXPECT_NEAR(s.a * s.a + s.b * s.b, s.c * s.c, 1e-5f * s.c * s.c);
        // Neighbouring floats just below 90 are about 0.0000076 apart, so in degrees 1e-5 lets the
        // sum fall short by one step at most.
        EXPECT_NEAR(s.alpha + s.beta, row.degrees ? 90.0f : Q, 1e-5f);
        // std::sin needs radians. This check ties α to the side opposite it, which the two above
        // cannot: with the angles of a 3-4-5 triangle swapped, both would still hold, but sin(α) *
        // 5 would be 4 instead of 3.
        const float alphaRad = row.degrees ? s.alpha * k : s.alpha;
        EXPECT_NEAR(std::sin(alphaRad) * s.c, s.a, 1e-5f * s.c);

        std::vector<Field> order;
        for (const Write& w : s.plan.before) order.push_back(w.target);
        EXPECT_EQ(order, row.writeOrder);
        // The last write of each field carries that field's final value.
        for (size_t i = 0; i < s.plan.before.size(); ++i) {
            // A field may be written more than once, and an earlier value need not be final. For
            // BC in radians entry 1 is ß in degrees; entry 2 has the same target, so entry 1 is
            // skipped and entry 2 is compared.
            bool last = true;
            for (size_t j = i + 1; j < s.plan.before.size(); ++j) {
                if (s.plan.before[j].target == s.plan.before[i].target) last = false;
            }
            if (last) {
                EXPECT_EQ(s.plan.before[i].value, FieldValue(s, s.plan.before[i].target)) << i;
            }
        }
    }
}

// Uses values known without the solver's formulas. c is compared exactly because 9 + 16 = 25 has
// an exact root; the results that come from trigonometric functions get a tolerance.
TEST(RightTriangleSolve, KnownTriangles) {
    const Solution ab = Solve(Case::AB, true, 3, 4);
    EXPECT_EQ(ab.c, 5.0f);
    EXPECT_EQ(ab.perimeter, 12.0f);
    EXPECT_EQ(ab.area, 6.0f);
    EXPECT_NEAR(ab.beta, 53.130102f, 1e-4f);

    const Solution cb = Solve(Case::CBeta, true, 2, 30);
    EXPECT_NEAR(cb.b, 1.0f, 1e-6f);
    EXPECT_NEAR(cb.a, std::sqrt(3.0f), 1e-6f);
    EXPECT_EQ(cb.alpha, 60.0f);
    EXPECT_EQ(cb.beta, 30.0f);
}

TEST(RightTriangleSolve, SideOnlyRadiansConvertDegreeResults) {
    // In radians α is (90 - t) * k; for a = 2, b = 7 that differs from
    // Q - t * k in the last bit, so both angles must come from the degree values.
    const float t = Atan2(7.0f, 2.0f) * K;
    const Solution s = Solve(Case::AB, false, 2, 7);
    EXPECT_EQ(s.alpha, (90.0f - t) * k);
    EXPECT_EQ(s.beta, t * k);
}

// BC writes a, ß, ß, α. The first ß is in degrees in both units, about 53.13; the second is in the
// chosen unit, about 0.927 in radians. In degrees the two are equal and still both written, so
// dropping the repeat fails the test.
TEST(RightTriangleSolve, BcWritesBetaInDegreesBeforeItsFinalValue) {
    const float betaDeg = Asin(4.0f / 5.0f) * K;
    for (bool degrees : {true, false}) {
        SCOPED_TRACE(degrees ? "degrees" : "radians");
        const Solution s = Solve(Case::BC, degrees, 4, 5);
        ASSERT_EQ(s.plan.before.size(), 4u);
        EXPECT_EQ(s.plan.before[1].target, F::Beta);
        EXPECT_EQ(s.plan.before[1].value, betaDeg);
        EXPECT_EQ(s.plan.before[2].target, F::Beta);
        EXPECT_EQ(s.plan.before[2].value, degrees ? betaDeg : betaDeg * k);
    }
}

// The legs-only case writes height, area, perimeter; every other case the
// reverse; the height text is the side a.
TEST(RightTriangleSolve, ResultTextsInTheirCasesOrder) {
    using calc::Result;
    // Covers two legs, a leg with the hypotenuse, and a side with an angle. The second value
    // follows the case: b = 4, c = 5 or ß = 40 degrees.
    for (Case c : {Case::AB, Case::AC, Case::CBeta}) {
        SCOPED_TRACE(CaseKey(c));
        const Solution s = Solve(c, true, 3, c == Case::AB ? 4.0f : c == Case::AC ? 5.0f : 40.0f);
        // The values are taken from the solution itself, so this checks which number goes to which
        // text and in what order, not the arithmetic.
        std::vector<calc::Write<Result>> expected{
            {Result::Height, s.a}, {Result::Area, s.area}, {Result::Perimeter, s.perimeter}};
        if (c != Case::AB) std::swap(expected.front(), expected.back());
        EXPECT_EQ(s.plan.results, expected);
        EXPECT_TRUE(s.plan.after.empty());
    }
}

// Check lets zero legs through for AB, so Solve has to cope with them. Atan2(4, 0) is a quarter
// turn, where a plain b / a would divide by zero. Times K it must come out as exactly 90, or α =
// 90 - ß would not be exactly 0.
TEST(RightTriangleSolve, ZeroSideDegeneratesToASegment) {
    const Solution s = Solve(Case::AB, true, 0, 4);
    EXPECT_EQ(s.c, 4.0f);
    EXPECT_EQ(s.alpha, 0.0f);
    EXPECT_EQ(s.beta, 90.0f);
    EXPECT_EQ(s.area, 0.0f);
    EXPECT_EQ(s.perimeter, 8.0f);
}

}  // namespace
}  // namespace orv::right
