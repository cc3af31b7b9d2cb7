// Right-triangle case table, checks, arithmetic and formula-sheet texts.
// Expected values are written out with the same float steps the formulas
// state, so a change of grouping or of a trigonometric function shows up as a
// bit difference; geometric identities catch formulas that are wrong outright.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "calculators/right_triangle_sheet.h"
#include "calculators/right_triangle_solver.h"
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

// K turns radians into degrees and k turns degrees into radians. Each is rounded to float
// separately, so multiplying by K and then by k need not give back the starting value bit for bit.
// Expected values below therefore keep both multiplications, as in (Asin(3 / 5) * K) * k.
constexpr float K = 57.29578f;
constexpr float k = 0.017453292f;
// The right angle in radians, rounded to float. It serves as the limit in the radian check rows
// and as the value an angle is subtracted from in the radian solve rows, so both must use this
// same float.
constexpr float Q = 1.5707964f;
// NaN makes every ordered comparison false, so rows that use it reveal how a check is written: a
// plain "x <= 0" lets NaN through, while the negated form "not x > 0" stops it.
const float kNaN = std::numeric_limits<float>::quiet_NaN();

using F = Field;

// ---------------------------------------------------------------------------
// Case table

struct KeyRow {
    Case c;
    const char* key;
    // The order of the two fields matters: Given must return them this way round, and Check and
    // Solve take their two numbers in the same order. For CAlpha that is c first, then α.
    Field first;
    Field second;
};

// Five fields make ten pairs and nine are listed. The tenth, alpha with beta, fixes the shape but
// not the size, and the next test expects it to select nothing.
const KeyRow kKeyRows[] = {
    {Case::AB, "AB", F::A, F::B},          {Case::AC, "AC", F::A, F::C},
    {Case::BC, "BC", F::B, F::C},          {Case::AAlpha, "AAlpha", F::A, F::Alpha},
    {Case::BAlpha, "BAlpha", F::B, F::Alpha}, {Case::CAlpha, "CAlpha", F::C, F::Alpha},
    {Case::ABeta, "ABeta", F::A, F::Beta}, {Case::BBeta, "BBeta", F::B, F::Beta},
    {Case::CBeta, "CBeta", F::C, F::Beta},
};

TEST(RightTriangleCases, EachPairSelectsItsCaseWithKeyAndParseOrder) {
    for (const KeyRow& row : kKeyRows) {
        SCOPED_TRACE(row.key);
        bool filled[5] = {false, false, false, false, false};
        // The enum value of a Field is used as the index into the flags, so this relies on the
        // order a, b, c, alpha, beta with values 0 to 4. Reordering the enum would break the
        // literal rows of the next test.
        filled[static_cast<int>(row.first)] = true;
        filled[static_cast<int>(row.second)] = true;
        EXPECT_EQ(ChooseCase(filled), row.c);
        // STREQ compares characters; EXPECT_EQ on two C strings would compare their addresses.
        EXPECT_STREQ(CaseKey(row.c), row.key);
        // Going from the key back to the case shows that CaseKey and CaseFromKey stay inverse for
        // each of the nine cases.
        EXPECT_EQ(CaseFromKey(row.key), row.c);
        const GivenPair g = Given(row.c);
        EXPECT_EQ(g.first, row.first);
        EXPECT_EQ(g.second, row.second);
    }
}

TEST(RightTriangleCases, OtherCombinationsSelectNothing) {
    struct Row {
        const char* name;
        bool filled[5];  // a, b, c, alpha, beta
    };
    // A count other than two selects nothing, even when the extra values would agree with each
    // other. The two-angle row has the right count and is still refused, so counting the flags is
    // not enough.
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

// Matching is case-sensitive, does no trimming and accepts no partial key: "Alpha" is the tail of
// three real keys and still selects nothing.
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
    // The unit picks both the limit and the wording: 90 with "90" in the code for degrees, Q with
    // "(π/2)" for radians. An angle of 30 therefore passes in degrees and fails in radians.
    bool degrees;
    float first;
    float second;
    // Empty means the input passes. Codes are compared whole, so the trailing blank in "ERR A < 0
    // " is part of the expected text.
    std::optional<std::string> code;
};

TEST(RightTriangleChecks, FirstFailingCheckGivesItsCode) {
    // The largest float below Q. It passes while Q itself fails, which pins the radian limit to
    // the exact float with no tolerance around it.
    const float belowQ = std::nextafter(Q, 0.0f);
    // Rows with two faults pin the order of the checks. For AC the order is a >= c, a = 0, c = 0,
    // a < 0, c < 0: with a = -1 and c = 0 the first two do not apply, so "C = 0" comes out ahead
    // of "A < 0". An ordinary number a that is below a negative c is negative itself and is
    // reported first, so the c < 0 check needs a NaN a to be reached. In the angle cases the angle
    // is tested before the side.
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
    // The computed fields in the order Solve records them. Given fields are absent, and a field
    // written twice is listed twice, as Beta is for BC.
    std::vector<Field> writeOrder;
    // The results in the unit of the row. The hypotenuse is c_ because c already names the case.
    float a, b, c_, alpha, beta;
};

// Each expression follows the solver's own route, which can differ from the formula on the sheet.
// For AAlpha the sheet shows c = a/sin(α), but the value expected here is the root of a² + b² with
// b = a/tan(α). A mathematically equal rewrite may change the last bit and fail the exact
// comparison.
std::vector<SolveRow> SolveRows() {
    // About 53.13, which is β; α is then 90 - t, about 36.87. The AB radian row scales these two
    // degree values by k.
    const float t = Atan2(4.0f, 3.0f) * K;  // case "AB", a = 3, b = 4, in degrees
    // Degree rows convert the angle before calling a trigonometric function, here to about 0.5236.
    // Radian rows pass 0.5 straight in and take the missing angle as Q - 0.5, with no detour
    // through degrees.
    const float r30 = 30.0f * k;
    return {
        {"AB deg", Case::AB, true, 3, 4, {F::C, F::Beta, F::Alpha}, 3, 4, 5, 90.0f - t, t},
        {"AB rad", Case::AB, false, 3, 4, {F::C, F::Beta, F::Alpha},
         3, 4, 5, (90.0f - t) * k, t * k},
        {"AC deg", Case::AC, true, 3, 5, {F::B, F::Beta, F::Alpha},
         3, 4, 5, Asin(3.0f / 5.0f) * K, Acos(3.0f / 5.0f) * K},
        {"AC rad", Case::AC, false, 3, 5, {F::B, F::Beta, F::Alpha},
         3, 4, 5, (Asin(3.0f / 5.0f) * K) * k, (Acos(3.0f / 5.0f) * K) * k},
        {"BC deg", Case::BC, true, 4, 5, {F::A, F::Beta, F::Beta, F::Alpha},
         3, 4, 5, Acos(4.0f / 5.0f) * K, Asin(4.0f / 5.0f) * K},
        {"BC rad", Case::BC, false, 4, 5, {F::A, F::Beta, F::Beta, F::Alpha},
         3, 4, 5, (Acos(4.0f / 5.0f) * K) * k, (Asin(4.0f / 5.0f) * K) * k},
        {"AAlpha deg", Case::AAlpha, true, 3, 30, {F::B, F::C, F::Beta},
         3, 3.0f / Tan(r30), Sqrt(9.0f + (3.0f / Tan(r30)) * (3.0f / Tan(r30))), 30, 60},
        {"AAlpha rad", Case::AAlpha, false, 3, 0.5f, {F::B, F::C, F::Beta},
         3, 3.0f / Tan(0.5f), Sqrt(9.0f + (3.0f / Tan(0.5f)) * (3.0f / Tan(0.5f))), 0.5f,
         Q - 0.5f},
        {"BAlpha deg", Case::BAlpha, true, 4, 30, {F::A, F::C, F::Beta},
         4.0f * Tan(r30), 4, Sqrt((4.0f * Tan(r30)) * (4.0f * Tan(r30)) + 16.0f), 30, 60},
        {"BAlpha rad", Case::BAlpha, false, 4, 0.5f, {F::A, F::C, F::Beta},
         4.0f * Tan(0.5f), 4, Sqrt((4.0f * Tan(0.5f)) * (4.0f * Tan(0.5f)) + 16.0f), 0.5f,
         Q - 0.5f},
        {"CAlpha deg", Case::CAlpha, true, 2, 30, {F::A, F::B, F::Beta},
         Sin(r30) * 2.0f, 2.0f * Cos(r30), 2, 30, 60},
        {"CAlpha rad", Case::CAlpha, false, 2, 0.5f, {F::A, F::B, F::Beta},
         Sin(0.5f) * 2.0f, 2.0f * Cos(0.5f), 2, 0.5f, Q - 0.5f},
        {"ABeta deg", Case::ABeta, true, 3, 30, {F::C, F::B, F::Alpha},
         3, 3.0f * Tan(r30), 3.0f / Cos(r30), 60, 30},
        {"ABeta rad", Case::ABeta, false, 3, 0.5f, {F::C, F::B, F::Alpha},
         3, 3.0f * Tan(0.5f), 3.0f / Cos(0.5f), Q - 0.5f, 0.5f},
        {"BBeta deg", Case::BBeta, true, 4, 30, {F::C, F::A, F::Alpha},
         4.0f / Tan(r30), 4, 4.0f / Sin(r30), 60, 30},
        {"BBeta rad", Case::BBeta, false, 4, 0.5f, {F::C, F::A, F::Alpha},
         4.0f / Tan(0.5f), 4, 4.0f / Sin(0.5f), Q - 0.5f, 0.5f},
        {"CBeta deg", Case::CBeta, true, 2, 30, {F::B, F::A, F::Alpha},
         2.0f * Cos(r30), Sin(r30) * 2.0f, 2, 60, 30},
        {"CBeta rad", Case::CBeta, false, 2, 0.5f, {F::B, F::A, F::Alpha},
         2.0f * Cos(0.5f), Sin(0.5f) * 2.0f, 2, Q - 0.5f, 0.5f},
    };
}

// Lets the write check below look up a final value by field. Leaving out a default case allows
// compilers to warn when a Field is added and not handled here.
float FieldValue(const Solution& s, Field f) {
    switch (f) {
        case F::A: return s.a;
        case F::B: return s.b;
        case F::C: return s.c;
        case F::Alpha: return s.alpha;
        case F::Beta: return s.beta;
    }
    // Reached only if f holds a value outside the five enumerators; it also gives every path a
    // return value.
    return 0.0f;
}

TEST(RightTriangleSolve, EveryCaseInBothUnits) {
    for (const SolveRow& row : SolveRows()) {
        SCOPED_TRACE(row.name);
        const Solution s = Solve(row.c, row.degrees, row.first, row.second);
        // These comparisons are exact on purpose, since float steps in another order can give a
        // neighbouring float. The tolerant checks further down cover the geometry instead.
        EXPECT_EQ(s.a, row.a);
        EXPECT_EQ(s.b, row.b);
        EXPECT_EQ(s.c, row.c_);
        EXPECT_EQ(s.alpha, row.alpha);
        EXPECT_EQ(s.beta, row.beta);
        // Float addition is not associative, so a + (b + c) could differ in the last bit. The
        // parentheses state the grouping Solve has to use.
        EXPECT_EQ(s.perimeter, (s.a + s.b) + s.c);
        EXPECT_EQ(s.area, (s.a * s.b) * 0.5f);

        // A real right triangle, whatever the float steps.
        EXPECT_NEAR(s.a * s.a + s.b * s.b, s.c * s.c, 1e-5f * s.c * s.c);
        // The sum is only near the right angle, because in AC and BC the two angles come from
        // separate arcsine and arccosine calls, each with its own rounding.
        EXPECT_NEAR(s.alpha + s.beta, row.degrees ? 90.0f : Q, 1e-5f);
        const float alphaRad = row.degrees ? s.alpha * k : s.alpha;
        // Ties α to the side opposite it. Swapped angles would still pass the sum check, but for
        // 3, 4, 5 the sine of the wrong angle times 5 gives 4 instead of 3.
        EXPECT_NEAR(std::sin(alphaRad) * s.c, s.a, 1e-5f * s.c);

        std::vector<Field> order;
        for (const Write& w : s.writes) order.push_back(w.field);
        EXPECT_EQ(order, row.writeOrder);
        // The last write of each field carries that field's final value.
        for (size_t i = 0; i < s.writes.size(); ++i) {
            // A write counts as last when no later entry names the same field. In the BC radian
            // row, entry 1 holds β in degrees, about 53.13, and is skipped because entry 2 writes
            // β again; comparing it with the final 0.927 would fail.
            bool last = true;
            for (size_t j = i + 1; j < s.writes.size(); ++j) {
                if (s.writes[j].field == s.writes[i].field) last = false;
            }
            if (last) {
                EXPECT_EQ(s.writes[i].value, FieldValue(s, s.writes[i].field)) << i;
            }
        }
    }
}

// Literal results that do not go through the math32 functions, so an error shared by the solver
// and the expected expressions above would still show here.
TEST(RightTriangleSolve, KnownTriangles) {
    const Solution ab = Solve(Case::AB, true, 3, 4);
    EXPECT_EQ(ab.c, 5.0f);
    EXPECT_EQ(ab.perimeter, 12.0f);
    EXPECT_EQ(ab.area, 6.0f);
    EXPECT_NEAR(ab.beta, 53.130102f, 1e-4f);

    // With c = 2 and β = 30 degrees, b is 2 * sin 30 = 1 and a is 2 * cos 30 = √3. The sides get a
    // small tolerance because sine and cosine round; 90 - 30 is exact.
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
    // Here t is about 74.05, so α is about 15.95 degrees or 0.2783 radians, and β about 1.2925.
    const Solution s = Solve(Case::AB, false, 2, 7);
    EXPECT_EQ(s.alpha, (90.0f - t) * k);
    EXPECT_EQ(s.beta, t * k);
}

// BC records β twice, and the first entry is in degrees whichever unit was asked for. Code that
// replays the writes in order sees the degree value for a moment, so dropping or converting that
// entry changes behaviour.
TEST(RightTriangleSolve, BcWritesBetaInDegreesBeforeItsFinalValue) {
    const float betaDeg = Asin(4.0f / 5.0f) * K;
    for (bool degrees : {true, false}) {
        SCOPED_TRACE(degrees ? "degrees" : "radians");
        const Solution s = Solve(Case::BC, degrees, 4, 5);
        // Must stop the test on a mismatch, because the lines below index entries 1 and 2
        // directly.
        ASSERT_EQ(s.writes.size(), 4u);
        EXPECT_EQ(s.writes[1].field, F::Beta);
        EXPECT_EQ(s.writes[1].value, betaDeg);
        EXPECT_EQ(s.writes[2].field, F::Beta);
        // In degrees the second write repeats the first; in radians it is the first times k, about
        // 0.927.
        EXPECT_EQ(s.writes[2].value, degrees ? betaDeg : betaDeg * k);
    }
}

// The AB checks let a zero side through, so Solve has to cope with it. Atan2(4, 0) gives a right
// angle without dividing by zero, leaving α = 0, c = 4 and a perimeter of 0 + 4 + 4 = 8.
TEST(RightTriangleSolve, ZeroSideDegeneratesToASegment) {
    const Solution s = Solve(Case::AB, true, 0, 4);
    EXPECT_EQ(s.c, 4.0f);
    EXPECT_EQ(s.alpha, 0.0f);
    EXPECT_EQ(s.beta, 90.0f);
    EXPECT_EQ(s.area, 0.0f);
    EXPECT_EQ(s.perimeter, 8.0f);
}

// ---------------------------------------------------------------------------
// Formula sheet

// Whole numbers so every number text is short and obvious.
const SheetValues kPlain{3, 4, 5, 37, 53, 90, 6, 12};

TEST(RightTriangleSheet, AbSheetFromSolvedValues) {
    const Solution s = Solve(Case::AB, true, 3, 4);
    // The sixth value is the right angle in the unit of the sheet: 90 here, 1.5707964 in the
    // radian values of the next test.
    const SheetValues v{s.a, s.b, s.c, s.alpha, s.beta, 90, s.area, s.perimeter};
    const auto texts = FormulaTexts("AB", true, v);
    ASSERT_TRUE(texts.has_value());
    // Each text has three parts split by blank lines: the formula, the formula with numbers, and
    // the result. Index 0 is the first line of the sheet.
    EXPECT_EQ((*texts)[0], "c = √(b² + a²)\n\nc = √(4² + 3²)\n\nc = 5");
    EXPECT_EQ((*texts)[1], "A = (b * a) / 2\n\nA = (4 * 3) / 2\n\nA = 6");
    EXPECT_EQ((*texts)[2], "P = a + b + c\n\nP = 3 + 4 + 5\n\nP = 12");
    // The two blanks before the result belong to the text. The number fits seven significant
    // digits with trailing zeros dropped: 53.13010 becomes 53.1301.
    EXPECT_EQ((*texts)[3], "ß = arctan(b / a)\n\nß = arctan(4 / 3)\n\nß =  53.1301");
    EXPECT_EQ((*texts)[4], "α = arctan(a / b)\n\nα = arctan(3 / 4) \n\nα = 36.8699");

    // The side-only texts do not depend on the unit.
    EXPECT_EQ(FormulaTexts("AB", false, v), texts);
}

TEST(RightTriangleSheet, MissingAngleLineFollowsTheUnit) {
    const SheetValues deg{3, 5.196152f, 6, 30, 60, 90, 7.794228f, 14.19615f};
    // β is deliberately not π/2 - 0.5, which would be about 1.07. Expecting 1.25 in the text shows
    // that the sheet prints the value it is handed and does not work it out again.
    const SheetValues rad{3, 5.196152f, 6, 0.5f, 1.25f, 1.5707964f, 7.794228f, 14.19615f};
    const auto d = FormulaTexts("AAlpha", true, deg);
    const auto r = FormulaTexts("AAlpha", false, rad);
    // Both must hold a value before they are dereferenced below; reading an empty optional is
    // undefined.
    ASSERT_TRUE(d && r);
    EXPECT_EQ((*d)[4], "ß = 90 - α\n\nß = 90 - 30 \n\nß = 60");
    EXPECT_EQ((*r)[4], "ß = (π/2) - α\n\nß = (π/2) - 0.5 \n\nß = 1.25");
    // Lines 1 to 4 keep their wording and show the angle as held.
    EXPECT_EQ((*d)[0], "b = a/tan(α)\n\nb = 3/tan(30) \n\nb = 5.196152");
    EXPECT_EQ((*r)[0], "b = a/tan(α)\n\nb = 3/tan(0.5) \n\nb = 5.196152");
    EXPECT_EQ((*r)[1], "c = a/sin(α)\n\nc = 3/sin(0.5) \n\nc = 6");
    EXPECT_EQ((*d)[2], "A = a²/(2*tan(α))\n\nA = 3²/(2*tan(30)) \n\nA = 7.794228");
    // The perimeter line contains no angle, and the sides are equal in both sets, so the whole
    // text must match.
    EXPECT_EQ((*d)[3], (*r)[3]);
}

TEST(RightTriangleSheet, LinesWithTheirOwnBlanks) {
    struct Row {
        const char* key;
        bool degrees;
        int index;  // 0-based: formula1 is 0
        const char* text;
    };
    // The uneven blanks are expected output, such as "c =5" for ABeta or " A =  6" for BC. Tidying
    // them here or in the sheet breaks the match. Radian rows use the same 37 and 53 as degree
    // rows, which shows that the sheet prints angles as given and converts nothing.
    const Row rows[] = {
        {"AC", true, 0, "b = √(c² - a²)\n\nb = √(5² - 3²) \n\nb =  4"},
        {"AC", true, 1, "A = (a * √(c² - a²))/2 \n\nA = (3 * √(5² - 3²))/2 \n\nA = 6"},
        {"AC", false, 3, "ß = arccos(a/c)\n\nß = arccos(3/5) \n\nß = 53"},
        {"AC", true, 4, "α = arcsin(a/c)\n\nα = arcsin(3/5) \n\nα =  37"},
        {"BC", true, 0, "a = √(c² - b²)\n\na = √(5² - 4²)\n\na =  3"},
        {"BC", true, 1, "A = (b * √(c² - b²))/2\n\nA = (4 * √(5² - 4²))/2\n\n A =  6"},
        {"BC", true, 3, "ß = arcsin(b/c)\n\nß = arcsin(4/5) \n\nß = 53"},
        {"BC", false, 4, "α = arccos(b/c)\n\nα = arccos(4/5) \n\nα = 37"},
        {"BAlpha", true, 0, "a = b * tan(α)\n\na = 4 * tan(37)\n\na = 3"},
        {"BAlpha", true, 1, "c = b/cos(α)\n\nc = 4/cos(37) \n\nc = 5"},
        {"BAlpha", true, 2, "A = (b² * tan(α))/2\n\nA = (4² * tan(37))/2 \n\nA =  6"},
        {"BAlpha", true, 3, "P = a + b + c\n\nP = 3 + 4 + 5\n\nP = 12"},
        {"CAlpha", true, 0, "b = c * cos(α)\n\nb = 5 * cos(37) \n\nb = 4"},
        {"CAlpha", true, 1, "a = c * sin(α)\n\na = 5 * sin(37) \n\na = 3"},
        {"CAlpha", true, 2,
         "A = (c² * sin(α) * cos(α)) / 2\n\nA = (5² * sin(37) * cos(37)) / 2 \n\nA = 6"},
        {"CAlpha", false, 4, "ß = (π/2) - α\n\nß = (π/2) - 37 \n\nß = 53"},
        {"ABeta", true, 0, "b = a * tan(ß)\n\nb = 3 * tan(53) \n\nb = 4"},
        {"ABeta", true, 1, "c = a/cos(ß)\n\nc = 3/cos(53) \n\nc =5"},
        {"ABeta", true, 2, "A = (a² * tan(ß))/2 \n\nA = (3² * tan(53))/2 \n\nA =  6"},
        {"ABeta", true, 4, "α = 90 - ß\n\nα  = 90 - 53 \n\nα  = 37"},
        {"BBeta", true, 0, "a = b/tan(ß)\n\na = 4/tan(53) \n\na = 3"},
        {"BBeta", true, 1, "c = b/sin(ß)\n\nc = 4/sin(53) \n\nc = 5"},
        {"BBeta", true, 2, "A = b²/(2*tan(ß))\n\nA = 4²/(2*tan(53)) \n\nA = 6"},
        {"BBeta", false, 4, "α = (π/2) - ß\n\nα  = (π/2) - 53 \n\nα  = 37"},
        {"CBeta", true, 0, "b = c * sin(ß)\n\nb = 5 * sin(53) \n\nb = 4"},
        {"CBeta", true, 1, "a = c * cos(ß)\n\na = 5 * cos(53) \n\na = 3"},
        {"CBeta", false, 2,
         "A = (c² * sin(ß) * cos(ß)) / 2\n\nA = (5² * sin(53) * cos(53)) / 2 \n\nA = 6"},
        {"CBeta", true, 3, "P = a + b + c\n\nP = 3 + 4 + 5\n\nP = 12"},
    };
    for (const Row& row : rows) {
        // The trace counts formulas from 1 while index counts from 0, so index 4 is reported as
        // formula5.
        SCOPED_TRACE(std::string(row.key) + (row.degrees ? " deg formula" : " rad formula") +
                     std::to_string(row.index + 1));
        const auto texts = FormulaTexts(row.key, row.degrees, kPlain);
        ASSERT_TRUE(texts.has_value());
        EXPECT_EQ((*texts)[row.index], row.text);
    }
}

// Both calls get identical values, so any difference comes from the unit flag alone: line five
// starts from 90 in degrees and from (π/2) in radians.
TEST(RightTriangleSheet, AngleCasesDifferBetweenUnitsInLineFiveOnly) {
    for (const char* key : {"AAlpha", "BAlpha", "CAlpha", "ABeta", "BBeta", "CBeta"}) {
        SCOPED_TRACE(key);
        const auto d = FormulaTexts(key, true, kPlain);
        const auto r = FormulaTexts(key, false, kPlain);
        ASSERT_TRUE(d && r);
        for (int i = 0; i < 4; ++i) EXPECT_EQ((*d)[i], (*r)[i]) << i;
        EXPECT_NE((*d)[4], (*r)[4]);
    }
}

// The sheet takes its key as text and is as strict about case as CaseFromKey. An unknown key
// yields an empty result in either unit, not a partly filled sheet.
TEST(RightTriangleSheet, UnknownKeyLeavesTheSheet) {
    EXPECT_EQ(FormulaTexts("", true, kPlain), std::nullopt);
    EXPECT_EQ(FormulaTexts("Square", false, kPlain), std::nullopt);
    EXPECT_EQ(FormulaTexts("aalpha", true, kPlain), std::nullopt);
}

}  // namespace
}  // namespace orv::right
