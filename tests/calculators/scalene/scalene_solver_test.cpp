// Scalene case table, checks and arithmetic. Every case is checked against
// triangles built independently in double precision (three sides, angles by
// the law of cosines), in both units; where a case takes an angle from an
// arcsine it is only asked for triangles whose angle there is acute.
#include "calculators/scalene/scalene_solver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "calculators/scalene/check_then_solve.h"
#include "platform/culture.h"
#include "platform/numbers.h"

namespace orv::scalene {
namespace {

using F = Field;
const Culture& kInvariant = InvariantCulture();

// ---------------------------------------------------------------------------
// Case table

const char* const kKeys[kCaseCount] = {
    "ABC",         "ABH",        "ABAlpha",     "ABBeta",     "ABGamma",    "ACH",         "ACAlpha",    "ACBeta",
    "ACGamma",     "AHAlpha",    "AHBeta",      "BCH",        "BCAlpha",    "BCBeta",      "BCGamma",    "AAlphaBeta",
    "AAlphaGamma", "ABetaGamma", "BHAlpha",     "BHGamma",    "BAlphaBeta", "BAlphaGamma", "BBetaGamma", "CHBeta",
    "CHGamma",     "CAlphaBeta", "CAlphaGamma", "CBetaGamma", "HAlphaBeta", "HAlphaGamma", "HBetaGamma"};

// The given fields spelled by a key: "BHGamma" -> b, h, γ.
std::vector<Field> FieldsOfKey(const std::string& key) {
    // Order matters, as the first match wins: "Alpha" has to be tried before "A" and "Beta" before
    // "B", or an angle would be read as a side.
    static const std::pair<const char*, Field> kParts[] = {{"Alpha", F::Alpha}, {"Beta", F::Beta}, {"Gamma", F::Gamma},
                                                           {"A", F::A},         {"B", F::B},       {"C", F::C},
                                                           {"H", F::H}};
    std::vector<Field> out;
    // i moves only on a match, so a key must be spelled wholly from kParts. "BHGamma" matches B at
    // 0, H at 1 and Gamma at 2, and the loop ends at 7.
    for (size_t i = 0; i < key.size();) {
        for (const auto& [name, f] : kParts) {
            if (key.compare(i, std::string(name).size(), name) == 0) {
                out.push_back(f);
                i += std::string(name).size();
                break;
            }
        }
    }
    return out;
}

// Walks all 128 filled or empty patterns of the seven fields and compares ChooseCase with a table
// built from the keys. Patterns with more or fewer than three filled fields have to come back as
// Missing.
TEST(ScaleneCases, EveryThreeInputCombinationIsACaseAnUnsolvableOneOrNothing) {
    std::map<std::set<Field>, std::string> byFields;
    for (int i = 0; i < kCaseCount; ++i) {
        const auto c = static_cast<Case>(i);
        EXPECT_STREQ(CaseKey(c), kKeys[i]);
        EXPECT_EQ(CaseFromKey(kKeys[i]), c);
        EXPECT_EQ(Given(c), FieldsOfKey(kKeys[i])) << kKeys[i] << ": parse order is the key's order";
        const std::vector<Field> g = Given(c);
        // Keyed by a set, so the lookup below does not depend on the order in which a case lists
        // its fields.
        byFields[{g.begin(), g.end()}] = kKeys[i];
    }
    EXPECT_EQ(CaseFromKey(""), std::nullopt);
    // Three angles fix the shape but not the size. b, h and β are tied by h = b * sin(β), and c, h
    // and α by h = c * sin(α), so in those sets the third value adds nothing new. The table also
    // counts a, h and γ as unsolvable.
    const std::set<std::set<Field>> unsolvable = {
        {F::Alpha, F::Beta, F::Gamma}, {F::A, F::H, F::Gamma}, {F::B, F::H, F::Beta}, {F::C, F::H, F::Alpha}};
    int cases = 0, notices = 0;
    for (int mask = 0; mask < 128; ++mask) {
        bool filled[kFieldCount];
        std::set<Field> set;
        for (int i = 0; i < kFieldCount; ++i) {
            // Bit i of the mask stands for the field with enum value i, so each subset of fields
            // comes up exactly once.
            filled[i] = (mask >> i) & 1;
            if (filled[i]) set.insert(static_cast<Field>(i));
        }
        const Choice ch = ChooseCase(filled);
        if (set.size() == 3 && byFields.count(set)) {
            ASSERT_EQ(ch.kind, Choice::Kind::Solvable) << mask;
            EXPECT_STREQ(CaseKey(ch.c), byFields[set].c_str());
            ++cases;
        } else if (set.size() == 3 && unsolvable.count(set)) {
            EXPECT_EQ(ch.kind, Choice::Kind::Unsolvable) << mask;
            ++notices;
        } else {
            EXPECT_EQ(ch.kind, Choice::Kind::Missing) << mask;
        }
    }
    // Seven fields give 35 choices of three, and 31 + 4 accounts for each of them. The totals also
    // catch a key table that lost an entry, for which the loop alone would expect Missing.
    EXPECT_EQ(cases, 31);
    EXPECT_EQ(notices, 4);
}

TEST(ScaleneCases, WrittenFieldsFollowTheCase) {
    // The order is part of the check: h comes before c. ABC, ABAlpha, ABBeta and ABH leave their
    // given sides and height out of the written fields, but a given angle is written again, as α
    // in ABAlpha. The cases in the loop below write all seven, their given ones included.
    const std::vector<Field> all = {F::A, F::B, F::H, F::C, F::Alpha, F::Beta, F::Gamma};
    EXPECT_EQ(Written(Case::ABC), (std::vector<Field>{F::H, F::Alpha, F::Beta, F::Gamma}));
    EXPECT_EQ(Written(Case::ABAlpha), (std::vector<Field>{F::H, F::C, F::Alpha, F::Beta, F::Gamma}));
    EXPECT_EQ(Written(Case::ABBeta), (std::vector<Field>{F::H, F::C, F::Alpha, F::Beta, F::Gamma}));
    EXPECT_EQ(Written(Case::ABH), (std::vector<Field>{F::C, F::Alpha, F::Beta, F::Gamma}));
    for (Case c : {Case::ABGamma, Case::ACH, Case::BHGamma, Case::HBetaGamma}) EXPECT_EQ(Written(c), all);
}

// ---------------------------------------------------------------------------
// Every case solves true triangles

struct Triangle {
    const char* name;
    double a, b, c;
};

// Angles opposite the sides: α opposite b, β opposite c, γ opposite a.
struct Reference {
    double a, b, c, h, alpha, beta, gamma, area, perimeter;  // angles in degrees
};

// Takes α and β from the law of cosines, γ from the sum of 180, and h as the height onto side a.
// For 3-4-5: α = acos(18 / 30) = 53.13, β = acos(0) = 90, γ = 36.87, h = 5 * sin(53.13) = 4, area
// 6 and perimeter 12.
Reference Build(const Triangle& t) {
    Reference r{t.a, t.b, t.c, 0, 0, 0, 0, 0, 0};
    const double deg = 180.0 / M_PI;
    r.alpha = std::acos((t.a * t.a + t.c * t.c - t.b * t.b) / (2 * t.a * t.c)) * deg;
    r.beta = std::acos((t.a * t.a + t.b * t.b - t.c * t.c) / (2 * t.a * t.b)) * deg;
    r.gamma = 180.0 - r.alpha - r.beta;
    r.h = t.c * std::sin(r.alpha / deg);
    r.area = t.a * r.h / 2;
    r.perimeter = t.a + t.b + t.c;
    return r;
}

// The sides 3, 5 and 7 appear in three orders, which puts the 120 degree angle at α, β and γ in
// turn. A case that wrongly takes an arcsine therefore fails on at least one row. The thin
// triangle has its obtuse angle, about 130.5, at γ.
const Triangle kTriangles[] = {
    {"acute 5-6-7", 5, 6, 7},        {"obtuse alpha 3-7-5", 3, 7, 5}, {"obtuse beta 3-5-7", 3, 5, 7},
    {"obtuse gamma 7-3-5", 7, 3, 5}, {"right beta 3-4-5", 3, 4, 5},   {"thin 10-6-5", 10, 6, 5},
};

// The angles a case takes from an arcsine: it gives the acute solution, so it
// is asked only for triangles where those angles are acute.
std::set<Field> AsinAngles(Case c) {
    // An angle and its supplement have the same sine, so an arcsine cannot tell them apart. In the
    // 3-7-5 triangle α is 120 and h is 4.33, yet asin(4.33 / 5) gives 60. A case moved to or from
    // an arcsine in the solver needs its entry changed here.
    switch (c) {
        case Case::ABAlpha:
        case Case::ACBeta: return {F::Gamma};
        case Case::ABGamma:
        case Case::BCBeta:
        case Case::ACH:
        case Case::CHBeta:
        case Case::CHGamma: return {F::Alpha};
        case Case::ACGamma:
        case Case::BCAlpha:
        case Case::BHAlpha:
        case Case::BHGamma:
        case Case::ABH: return {F::Beta};
        case Case::BCH: return {F::Alpha, F::Beta};
        // Cases without an entry have to solve all six triangles, obtuse ones included.
        default: return {};
    }
}

// Reference keeps its angles in degrees, so only the angles are scaled; sides and height are the
// same in both units. The default branch serves γ.
double Pick(const Reference& r, Field f, bool degrees) {
    const double toUnit = degrees ? 1.0 : M_PI / 180.0;
    switch (f) {
        case F::A: return r.a;
        case F::B: return r.b;
        case F::C: return r.c;
        case F::H: return r.h;
        case F::Alpha: return r.alpha * toUnit;
        case F::Beta: return r.beta * toUnit;
        default: return r.gamma * toUnit;
    }
}

TEST(ScaleneSolve, EveryCaseGivesTheTrueTriangleInBothUnits) {
    int solved = 0;
    for (int ci = 0; ci < kCaseCount; ++ci) {
        const auto c = static_cast<Case>(ci);
        for (const Triangle& t : kTriangles) {
            const Reference r = Build(t);
            bool skip = false;
            // The angle is always compared in degrees. The bound sits just under 90 so that right
            // angles are skipped too: near a sine of 1, one float rounding step can move the
            // arcsine by about 0.02 degrees, more than the tolerance below.
            for (Field f : AsinAngles(c)) skip = skip || Pick(r, f, true) >= 89.999;
            if (skip) continue;
            for (bool degrees : {true, false}) {
                SCOPED_TRACE(std::string(kKeys[ci]) + " " + t.name + (degrees ? " degrees" : " radians"));
                Values v;
                // Only the given fields are set, and they are narrowed to float as the solver
                // stores them. The remaining fields must come from the solve.
                for (Field f : Given(c)) v.Of(f) = static_cast<float>(Pick(r, f, degrees));
                const auto code = CheckThenSolve(c, degrees, kInvariant, v);
                // The streamed *code is evaluated only when the assertion fails, and then code
                // holds a value.
                ASSERT_EQ(code, std::nullopt) << *code;
                // The same angular tolerance in either unit: 0.01 degrees, or about 0.00017
                // radians.
                const double angleTol = degrees ? 0.01 : 0.01 * M_PI / 180.0;
                // Lengths are compared relative to their size: a side of 5 may be off by 0.001.
                for (Field f : {F::A, F::B, F::C, F::H})
                    EXPECT_NEAR(v.Of(f), Pick(r, f, degrees), 2e-4 * Pick(r, f, degrees)) << static_cast<int>(f);
                for (Field f : {F::Alpha, F::Beta, F::Gamma})
                    EXPECT_NEAR(v.Of(f), Pick(r, f, degrees), angleTol) << static_cast<int>(f);
                EXPECT_NEAR(v.area, r.area, 2e-4 * r.area);
                EXPECT_NEAR(v.perimeter, r.perimeter, 2e-4 * r.perimeter);
                EXPECT_TRUE(IsTriangle(v));
                ++solved;
            }
        }
    }
    // A guard against the skip rule dropping too much. With the present tables 328 runs remain
    // against a floor of 186; BCH has the fewest, with three triangles in each unit.
    EXPECT_GT(solved, 31 * 2 * 3) << "every case met several triangles";
}

// The checks compute nothing a solve shows: on passing values they leave
// every value that was not given alone, except the angle three height cases
// take first; and the solve reaches the same triangle without that angle.
TEST(ScaleneSolve, ChecksLeaveTheArithmeticToTheSolve) {
    // The acute 5-6-7 triangle suits every case, so nothing has to be skipped here.
    const Reference r = Build(kTriangles[0]);
    // These three cases compare their given angle with a limit of a straight angle minus an
    // arcsine, so the check needs that arcsine first: asin(h / b) is β for BHGamma, and asin(h /
    // c) is α for the two others.
    const std::map<Case, Field> taken = {{Case::BHGamma, F::Beta}, {Case::CHBeta, F::Alpha}, {Case::CHGamma, F::Alpha}};
    for (int ci = 0; ci < kCaseCount; ++ci) {
        const auto c = static_cast<Case>(ci);
        for (bool degrees : {true, false}) {
            SCOPED_TRACE(std::string(kKeys[ci]) + (degrees ? " degrees" : " radians"));
            Values given;
            for (Field f : Given(c)) given.Of(f) = static_cast<float>(Pick(r, f, degrees));
            // Check writes into its argument, so it gets a copy and the untouched original stays
            // available for comparison.
            Values checked = given;
            ASSERT_EQ(Check(c, degrees, kInvariant, checked), std::nullopt);
            for (int fi = 0; fi < kFieldCount; ++fi) {
                const auto f = static_cast<Field>(fi);
                const auto t = taken.find(c);
                if (t != taken.end() && t->second == f) {
                    // This shows only that the angle was filled in; whether it is right is covered
                    // by the comparison with true triangles above.
                    EXPECT_NE(checked.Of(f), 0.0f) << fi;
                } else {
                    EXPECT_EQ(checked.Of(f), given.Of(f)) << fi;
                }
            }
            EXPECT_EQ(checked.area, 0.0f);
            EXPECT_EQ(checked.perimeter, 0.0f);
            // A failed limit check leaves its limit angle in n, but a passing one must leave n at
            // zero.
            EXPECT_EQ(checked.n, 0.0f);

            Values fromChecked = Solve(c, degrees, kInvariant, checked);
            Values fromGiven = Solve(c, degrees, kInvariant, given);
            for (int fi = 0; fi < kFieldCount; ++fi) {
                const auto f = static_cast<Field>(fi);
                // Exact float equality is intended. Solve has to work out the angle itself in the
                // same way, whether the checks stored it or it is still zero.
                EXPECT_EQ(fromChecked.Of(f), fromGiven.Of(f)) << fi;
            }
            EXPECT_EQ(fromChecked.area, fromGiven.area);
            EXPECT_EQ(fromChecked.perimeter, fromGiven.perimeter);
        }
    }
}

TEST(ScaleneSolve, DocumentedExamples) {
    struct Row {
        const char* name;
        Case c;
        bool degrees;
        std::map<Field, float> given;
        std::map<Field, float> expect;
    };
    // The two ABH rows differ only in a, which moves α across 90. With b = 5 and h = 3 the height
    // meets the line of side a 4 away from the corner at β. For a = 6 that point lies inside the
    // side and α is 56.31; for a = 2 it lies 2 beyond the end and α is 123.69. In both, c = √(3² +
    // 2²) = 3.6056. In the ACAlpha row an arcsine would give 83.41 for β in place of 96.59.
    const Row rows[] = {
        {"ABBeta degrees",
         Case::ABBeta,
         true,
         {{F::A, 3}, {F::B, 4}, {F::Beta, 90}},
         {{F::C, 5}, {F::H, 4}, {F::Gamma, 36.8699f}, {F::Alpha, 53.1301f}}},
        {"ABBeta radians",
         Case::ABBeta,
         false,
         {{F::A, 3}, {F::B, 4}, {F::Beta, 1.5707964f}},
         {{F::C, 5}, {F::Gamma, 0.6435011f}, {F::Alpha, 0.9272952f}}},
        {"ACAlpha obtuse beta",
         Case::ACAlpha,
         true,
         {{F::A, 2}, {F::C, 5}, {F::Alpha, 60}},
         {{F::Beta, 96.59f}, {F::Gamma, 23.41f}}},
        {"ABH obtuse alpha",
         Case::ABH,
         true,
         {{F::A, 2}, {F::B, 5}, {F::H, 3}},
         {{F::Alpha, 123.69f}, {F::Gamma, 19.44f}}},
        {"ABH 6-5-3",
         Case::ABH,
         true,
         {{F::A, 6}, {F::B, 5}, {F::H, 3}},
         {{F::Beta, 36.87f}, {F::C, 3.6056f}, {F::Alpha, 56.31f}, {F::Gamma, 86.82f}}},
        {"ABC 3-4-5",
         Case::ABC,
         true,
         {{F::A, 3}, {F::B, 4}, {F::C, 5}},
         {{F::Beta, 90}, {F::H, 4}, {F::Alpha, 53.13f}, {F::Gamma, 36.87f}}},
        {"BHGamma solves", Case::BHGamma, true, {{F::B, 5}, {F::H, 3}, {F::Gamma, 100}}, {{F::Beta, 36.87f}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Values v;
        for (const auto& [f, x] : row.given) v.Of(f) = x;
        ASSERT_EQ(CheckThenSolve(row.c, row.degrees, kInvariant, v), std::nullopt);
        // In radians the tolerance of 1e-6 also applies to side c, where it allows about two float
        // steps at 5.
        for (const auto& [f, x] : row.expect) EXPECT_NEAR(v.Of(f), x, row.degrees ? 0.01f : 1e-6f);
    }
}

TEST(ScaleneSolve, AbcKeepsHalfPerimeterAndDegenerateTrianglesGiveStraightAngles) {
    Values v;
    v.a = 3, v.b = 4, v.c = 5;
    ASSERT_EQ(CheckThenSolve(Case::ABC, true, kInvariant, v), std::nullopt);
    // n is half the perimeter here, (3 + 4 + 5) / 2 = 6, and the area is √(6 * 3 * 2 * 1) = 6.
    // Other tests find a limit angle in the same field.
    EXPECT_EQ(v.n, 6.0f);
    EXPECT_EQ(v.area, 6.0f);
    EXPECT_EQ(v.perimeter, 12.0f);

    Values d;
    // c equals a + b exactly, and the checks refuse only a greater c. Then n - c is 0, so the area
    // is 0, and the cosine of β is (1 + 4 - 9) / 4 = -1, which gives 180.
    d.a = 1, d.b = 2, d.c = 3;
    ASSERT_EQ(CheckThenSolve(Case::ABC, true, kInvariant, d), std::nullopt);
    EXPECT_EQ(d.area, 0.0f);
    // The tolerance is wider than elsewhere because arccos is very steep near 1 and -1, where a
    // tiny rounding error becomes a visible angle.
    EXPECT_NEAR(d.alpha, 0.0f, 0.05f);
    EXPECT_NEAR(d.beta, 180.0f, 0.05f);
    EXPECT_NEAR(d.gamma, 0.0f, 0.05f);
    EXPECT_TRUE(IsTriangle(d)) << "zero values of a degenerate triangle are accepted";
}

TEST(ScaleneSolve, DataThatFitNoTriangleIsNotATriangle) {
    struct Row {
        const char* name;
        Case c;
        std::map<Field, float> given;
    };
    // These inputs pass Check, so IsTriangle has to refuse the result after the solve. In the
    // first row the sine rule gives α = asin(2 * sin(160) / 1), about 43.2, which would leave β
    // near -23.2. In the two height rows the ratio 3 / 2 is above 1, so its arcsine is NaN, and an
    // ordering comparison with NaN is false.
    const Row rows[] = {
        {"obtuse gamma opposite the shorter side", Case::ABGamma, {{F::A, 1}, {F::B, 2}, {F::Gamma, 160}}},
        {"h above b with no bound", Case::BHAlpha, {{F::B, 2}, {F::H, 3}, {F::Alpha, 40}}},
        {"h above c with no bound", Case::CHGamma, {{F::C, 2}, {F::H, 3}, {F::Gamma, 40}}},
        {"negative angle", Case::AAlphaBeta, {{F::A, 2}, {F::Alpha, -20}, {F::Beta, 50}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Values v;
        for (const auto& [f, x] : row.given) v.Of(f) = x;
        ASSERT_EQ(CheckThenSolve(row.c, true, kInvariant, v), std::nullopt) << "passes the checks";
        EXPECT_FALSE(IsTriangle(v));
    }
    Values inf;
    inf.a = inf.b = inf.c = inf.h = inf.alpha = inf.beta = inf.gamma = inf.area = 1;
    // The fields set above are finite and positive; the perimeter is the infinite one.
    inf.perimeter = std::numeric_limits<float>::infinity();
    EXPECT_FALSE(IsTriangle(inf));
}

// ---------------------------------------------------------------------------
// Checks and their codes

struct CodeRow {
    const char* name;
    Case c;
    bool degrees;
    std::map<Field, float> given;
    const char* code;
};

// The texts are compared exactly, so the trailing blank, the letter case and the one radians code
// without a blank all count. Some rows break two rules to fix the order of the checks: in BCH with
// b = 1, c = 2 and h = 3, both h > c and h > b hold, and h > c is reported. Others sit on the
// boundary: the angles 100 and 80 add up to exactly 180 and are refused.
const CodeRow kCodes[] = {
    {"a", Case::ABC, true, {{F::A, 0}, {F::B, 1}, {F::C, 1}}, "ERR a <= 0 "},
    {"b", Case::ABC, true, {{F::A, 1}, {F::B, -1}, {F::C, 1}}, "ERR b <= 0 "},
    {"c", Case::ABC, true, {{F::A, 1}, {F::B, 1}, {F::C, 0}}, "ERR c <= 0 "},
    {"c < a - b", Case::ABC, true, {{F::A, 2}, {F::B, 1}, {F::C, 0.5f}}, "ERR c < a - b "},
    {"c > a + b (a > b)", Case::ABC, true, {{F::A, 2}, {F::B, 1}, {F::C, 4}}, "ERR c > a + b "},
    {"c > a + b (a = b)", Case::ABC, true, {{F::A, 1}, {F::B, 1}, {F::C, 3}}, "ERR c > a + b "},
    {"c < b - a", Case::ABC, true, {{F::A, 1}, {F::B, 2}, {F::C, 0.5f}}, "ERR c < b - a "},
    {"c > b + a", Case::ABC, true, {{F::A, 1}, {F::B, 2}, {F::C, 4}}, "ERR c > b + a "},
    {"A upper case", Case::ABGamma, true, {{F::A, 0}, {F::B, 1}, {F::Gamma, 30}}, "ERR A <= 0 "},
    {"B upper case", Case::ABGamma, true, {{F::A, 1}, {F::B, 0}, {F::Gamma, 30}}, "ERR B <= 0 "},
    {"C upper case", Case::ACGamma, true, {{F::A, 1}, {F::C, 0}, {F::Gamma, 30}}, "ERR C <= 0 "},
    {"H upper case", Case::AHBeta, true, {{F::A, 1}, {F::H, 0}, {F::Beta, 30}}, "ERR H <= 0 "},
    {"h", Case::ABH, true, {{F::A, 1}, {F::B, 1}, {F::H, -2}}, "ERR h <= 0 "},
    {"h > b", Case::ABH, true, {{F::A, 6}, {F::B, 5}, {F::H, 6}}, "ERR h > b "},
    {"h > c first in BCH", Case::BCH, true, {{F::B, 1}, {F::C, 2}, {F::H, 3}}, "ERR h > c "},
    {"h > b in BCH", Case::BCH, true, {{F::B, 1}, {F::C, 3}, {F::H, 2}}, "ERR h > b "},
    {"h > c in ACH", Case::ACH, true, {{F::A, 1}, {F::C, 2}, {F::H, 2.0001f}}, "ERR h > c "},
    {"b < h", Case::BHGamma, true, {{F::B, 2}, {F::H, 3}, {F::Gamma, 30}}, "ERR b < h "},
    {"alpha degrees", Case::ACAlpha, true, {{F::A, 1}, {F::C, 1}, {F::Alpha, 180}}, "ERR α >= 180 "},
    {"alpha radians", Case::ACAlpha, false, {{F::A, 1}, {F::C, 1}, {F::Alpha, 3.1415927f}}, "ERR α >= π "},
    {"beta degrees", Case::ABBeta, true, {{F::A, 1}, {F::B, 1}, {F::Beta, 200}}, "ERR β >= 180 "},
    {"beta radians", Case::ABBeta, false, {{F::A, 1}, {F::B, 1}, {F::Beta, 4}}, "ERR β >= π "},
    {"gamma degrees", Case::BCGamma, true, {{F::B, 1}, {F::C, 1}, {F::Gamma, 180}}, "ERR γ >= 180 "},
    {"gamma radians", Case::BCGamma, false, {{F::B, 1}, {F::C, 1}, {F::Gamma, 3.5f}}, "ERR γ >= π "},
    {"gamma radians, no blank", Case::ABetaGamma, false, {{F::A, 1}, {F::Beta, 1}, {F::Gamma, 3.2f}}, "ERR γ >= π"},
    {"gamma checked before beta",
     Case::ABetaGamma,
     true,
     {{F::A, 1}, {F::Beta, 190}, {F::Gamma, 190}},
     "ERR γ >= 180 "},
    {"beta + alpha degrees", Case::HAlphaBeta, true, {{F::H, 1}, {F::Alpha, 100}, {F::Beta, 80}}, "ERR β + α >= 180 "},
    {"beta + alpha radians", Case::CAlphaBeta, false, {{F::C, 1}, {F::Alpha, 2}, {F::Beta, 1.2f}}, "ERR β + α >= π "},
    {"gamma + alpha degrees",
     Case::BAlphaGamma,
     true,
     {{F::B, 1}, {F::Alpha, 90}, {F::Gamma, 90}},
     "ERR γ + α >= 180 "},
    {"gamma + alpha radians", Case::HAlphaGamma, false, {{F::H, 1}, {F::Alpha, 2}, {F::Gamma, 2}}, "ERR γ + α >= π "},
    {"beta + gamma degrees", Case::CBetaGamma, true, {{F::C, 1}, {F::Beta, 120}, {F::Gamma, 60}}, "ERR β + γ >= 180 "},
    {"beta + gamma radians",
     Case::HBetaGamma,
     false,
     {{F::H, 1}, {F::Beta, 1.6f}, {F::Gamma, 1.6f}},
     "ERR β + γ >= π "},
    {"a negative angle passes the angle check",
     Case::AAlphaBeta,
     true,
     {{F::A, 0}, {F::Alpha, -5}, {F::Beta, -5}},
     "ERR a <= 0 "},
};

TEST(ScaleneChecks, EachCodeOnceWithItsExactText) {
    for (const CodeRow& row : kCodes) {
        SCOPED_TRACE(row.name);
        Values v;
        for (const auto& [f, x] : row.given) v.Of(f) = x;
        // The result is an optional string, and an empty one never equals a text, so a row that
        // solves without a code fails here too.
        EXPECT_EQ(CheckThenSolve(row.c, row.degrees, kInvariant, v), std::string(row.code));
    }
}

// Limit angles: the code ends in the local number text of n, which is kept.
TEST(ScaleneChecks, LimitAngleCodesCarryTheLocalNumberTextOfN) {
    struct Row {
        const char* name;
        Case c;
        bool degrees;
        std::map<Field, float> given;
        const char* prefix;
        float n;  // approximately
    };
    // In the side cases the limit is an arcsine of a side ratio: asin(1 / 2) = 30 for a = 2 and b
    // = 1. In the height cases it is the supplement: 180 - asin(3 / 5) = 143.1301, or π - asin(1 /
    // 2) = 2.6179938. The prefixes differ in having one or two blanks, and the CHBeta code in
    // radians has the letter n before its number.
    const Row rows[] = {
        {"ABAlpha", Case::ABAlpha, true, {{F::A, 2}, {F::B, 1}, {F::Alpha, 40}}, "ERR α >= ", 30},
        {"ABGamma", Case::ABGamma, true, {{F::A, 1}, {F::B, 2}, {F::Gamma, 60}}, "ERR γ >=  ", 30},
        {"ACGamma", Case::ACGamma, false, {{F::A, 1}, {F::C, 2}, {F::Gamma, 1}}, "ERR γ >=  ", 0.5235988f},
        {"ACBeta", Case::ACBeta, true, {{F::A, 4}, {F::C, 2}, {F::Beta, 45}}, "ERR β >=  ", 30},
        {"BCBeta", Case::BCBeta, true, {{F::B, 4}, {F::C, 2}, {F::Beta, 31}}, "ERR β >=  ", 30},
        {"BCAlpha", Case::BCAlpha, true, {{F::B, 1}, {F::C, 2}, {F::Alpha, 100}}, "ERR α >=  ", 30},
        {"BHGamma", Case::BHGamma, true, {{F::B, 5}, {F::H, 3}, {F::Gamma, 150}}, "ERR γ >= ", 143.1301f},
        {"CHGamma", Case::CHGamma, false, {{F::C, 2}, {F::H, 1}, {F::Gamma, 2.7f}}, "ERR γ >= ", 2.6179938f},
        {"CHBeta degrees", Case::CHBeta, true, {{F::C, 2}, {F::H, 1}, {F::Beta, 150}}, "ERR β >= ", 150},
        {"CHBeta radians", Case::CHBeta, false, {{F::C, 2}, {F::H, 1}, {F::Beta, 2.7f}}, "ERR β >= n ", 2.6179938f},
    };
    const Culture* fr = FindCulture("fr-FR");
    const Culture* us = FindCulture("en-US");
    ASSERT_TRUE(fr && us);
    int withDecimals = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Values v, w;
        // Two separate copies, because CheckThenSolve writes into its argument and each culture
        // needs a fresh start.
        for (const auto& [f, x] : row.given) v.Of(f) = w.Of(f) = x;
        const auto usCode = CheckThenSolve(row.c, row.degrees, *us, v);
        const auto frCode = CheckThenSolve(row.c, row.degrees, *fr, w);
        ASSERT_TRUE(usCode.has_value() && frCode.has_value());
        EXPECT_NEAR(v.n, row.n, 1e-3f) << "the limit angle is kept in n";
        // The expected text is built from the n that was kept, so the code and the field must
        // agree to the last printed digit, while the value itself is checked only approximately
        // above.
        EXPECT_EQ(*usCode, row.prefix + NumberText(v.n));
        std::string comma = *usCode;
        // None of the prefixes contains a point, so this changes nothing but the decimal
        // separator.
        for (char& ch : comma) ch = ch == '.' ? ',' : ch;
        EXPECT_EQ(*frCode, comma);
        withDecimals += usCode->find('.') != std::string::npos;
    }
    // A limit that prints as a whole number looks alike in both cultures and proves nothing about
    // the separator, so at least three codes must contain decimals.
    EXPECT_GE(withDecimals, 3) << "the culture shows in some codes";
    // Just inside the limits the same cases solve.
    Values ok;
    // The limit for these sides is 150, so 149 passes; in the second example it is 30 and α is 20.
    ok.c = 2, ok.h = 1, ok.beta = 149;
    EXPECT_EQ(CheckThenSolve(Case::CHBeta, true, *us, ok), std::nullopt);
    Values ab;
    ab.a = 2, ab.b = 1, ab.alpha = 20;
    EXPECT_EQ(CheckThenSolve(Case::ABAlpha, true, *us, ab), std::nullopt);
}

TEST(ScaleneChecks, HeightCasesKeepTheirFirstAngleWhenACheckFails) {
    Values v;
    // β is stored as asin(3 / 5) = 36.87 before γ = 190 is refused, and the refusal does not undo
    // it.
    v.b = 5, v.h = 3, v.gamma = 190;
    EXPECT_EQ(CheckThenSolve(Case::BHGamma, true, kInvariant, v), std::string("ERR γ >= 180 "));
    EXPECT_NEAR(v.beta, 36.8699f, 1e-3f);
    Values w;
    // α is not an input of this case, so the 77 put there is overwritten with asin(1 / -2), about
    // -0.5236 radians, even though the negative c is refused afterwards.
    w.c = -2, w.h = 1, w.alpha = 77;
    EXPECT_EQ(CheckThenSolve(Case::CHBeta, false, kInvariant, w), std::string("ERR c <= 0 "));
    EXPECT_NEAR(w.alpha, -0.5235988f, 1e-6f) << "taken from asin(h / c) before the checks";
}

}  // namespace
}  // namespace orv::scalene
