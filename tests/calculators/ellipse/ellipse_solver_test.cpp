// The ellipse solver: every pair from a known ellipse gives back all six
// values; the perimeter against values computed elsewhere; the pairs that fit
// no ellipse, each with its code; a circle's rounded values typed back; and
// the error rows that go with the codes.
#include "calculators/ellipse/ellipse_solver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "calculators/common/error_sentences.h"
#include "platform/numbers.h"
#include "platform/system.h"

namespace orv::ellipse {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr Case kAllCases[] = {Case::AB,    Case::AC,         Case::AE,         Case::BC,         Case::BE,
                              Case::CE,    Case::AArea,      Case::APerimeter, Case::BArea,      Case::BPerimeter,
                              Case::CArea, Case::CPerimeter, Case::EArea,      Case::EPerimeter, Case::AreaPerimeter};

// A known ellipse: its semi-axes and its perimeter 4·a·E(e), E computed apart
// from this code by an arbitrary-precision library to 30 digits; the rest
// follows exactly.
struct Known {
    const char* name;
    double a, b, p;
    double c() const { return std::sqrt(a * a - b * b); }
    double e() const { return c() / a; }
    double area() const { return kPi * a * b; }
    double Of(Quantity q) const {
        const double all[] = {a, b, c(), e(), area(), p};
        return all[static_cast<int>(q)];
    }
};

const Known kKnown[] = {
    {"5-3", 5, 3, 25.526998863398128466},         {"2-1", 2, 1, 9.6884482205476761984},
    {"1-0.001", 1, 0.001, 4.0000155881046882446}, {"1-0.9999", 1, 0.9999, 6.2828711518414146746},
    {"3e7-2.5", 3e7, 2.5, 120000000.00000716113},
};

TEST(EllipsePerimeter, MatchesIndependentValuesAndItsLimits) {
    for (const Known& k : kKnown) {
        SCOPED_TRACE(k.name);
        EXPECT_NEAR(Perimeter(k.a, k.b), k.p, 1e-14 * k.p);
        EXPECT_NEAR(Perimeter(k.b, k.a), k.p, 1e-14 * k.p) << "either order";
    }
    for (double a : {1e-30, 0.5, 1.0, 7.25, 3e38}) {
        SCOPED_TRACE(a);
        EXPECT_NEAR(Perimeter(a, a), 2 * kPi * a, 1e-15 * a) << "a circle";
        EXPECT_EQ(Perimeter(a, 0), 4 * a) << "a flat ellipse runs along its axis twice";
        // Near flat, the series loses about ln(a/b) ulps to cancellation.
        EXPECT_NEAR(Perimeter(a, 1e-9 * a), 4 * a, 1e-13 * a);
    }
}

// E(e) = ∫ √(1 - e²·sin²θ) dθ over [0, π/2] by the trapezoid rule, which
// converges geometrically for this smooth periodic integrand.
double Integrated(double e) {
    const int n = 4000;
    double sum = 0;
    for (int i = 0; i <= n; ++i) {
        const double s = std::sin(kPi / 2 * i / n);
        sum += (i == 0 || i == n ? 0.5 : 1.0) * std::sqrt(1 - e * e * s * s);
    }
    return sum * (kPi / 2) / n;
}

TEST(EllipsePerimeter, CompleteEAgreesWithIntegrationAndItsEnds) {
    for (double e = 0; e < 0.995; e += 0.0173) EXPECT_NEAR(CompleteE(e), Integrated(e), 1e-13) << e;
    EXPECT_NEAR(CompleteE(0), kPi / 2, 1e-16);
    EXPECT_NEAR(CompleteE(0.8), 1.2763499431699064233, 1e-15);  // to 30 digits, as above
    EXPECT_NEAR(CompleteE(0.999999), 1.0000074474777241924, 1e-14);
    EXPECT_EQ(CompleteE(1), 1);
    EXPECT_TRUE(std::isnan(CompleteE(-0.1)));
    EXPECT_TRUE(std::isnan(CompleteE(1.5)));
}

std::string What(Case c, const Values& v) {
    std::ostringstream s;
    s << CaseKey(c) << ": a=" << v.a << " b=" << v.b << " c=" << v.c << " e=" << v.e << " A=" << v.area
      << " P=" << v.perimeter;
    return s.str();
}

TEST(EllipseSolve, EveryPairOfAKnownEllipseGivesBackAllSix) {
    // Most pairs are well conditioned; the perimeter of a flat or nearly round
    // ellipse barely moves with b, so a P rounded to a float fixes b loosely.
    for (const Known& k : {kKnown[0], kKnown[1]}) {
        for (Case c : kAllCases) {
            Values v;
            for (Quantity q : Given(c)) v.Of(q) = static_cast<float>(k.Of(q));
            const Values given = v;
            ASSERT_EQ(Solve(c, v), std::nullopt) << k.name << " " << What(c, v);
            SCOPED_TRACE(std::string(k.name) + " " + What(c, v));
            for (int i = 0; i < kQuantityCount; ++i) {
                const Quantity q = static_cast<Quantity>(i);
                EXPECT_NEAR(v.Of(q), k.Of(q), 3e-6 * k.Of(q)) << FieldName(q);
            }
            for (Quantity q : Given(c)) EXPECT_EQ(v.Of(q), given.Of(q)) << "a given value is kept as typed";
        }
    }
}

TEST(EllipseSolve, PerimeterPairsHitTheGivenPerimeterOverEveryShape) {
    // The root searches: whatever the shape, the solved ellipse has the given
    // area and perimeter to float precision.
    for (double ratio : {1.0, 0.999, 0.9, 0.5, 0.1, 0.01, 1e-3}) {
        const double a = 4, b = a * ratio;
        const float p = static_cast<float>(Perimeter(a, b)), area = static_cast<float>(kPi * a * b);
        for (Case c : {Case::APerimeter, Case::BPerimeter, Case::CPerimeter, Case::EPerimeter, Case::AreaPerimeter}) {
            Values v;
            v.a = static_cast<float>(a), v.b = static_cast<float>(b);
            v.c = static_cast<float>(std::sqrt(a * a - b * b)), v.e = static_cast<float>(v.c / a);
            v.area = area, v.perimeter = p;
            Values in;
            for (Quantity q : Given(c)) in.Of(q) = v.Of(q);
            ASSERT_EQ(Solve(c, in), std::nullopt) << ratio << " " << What(c, in);
            SCOPED_TRACE(std::to_string(ratio) + " " + What(c, in));
            EXPECT_NEAR(Perimeter(in.a, in.b), p, 2e-6 * p);
            EXPECT_LE(in.b, in.a);
            EXPECT_NEAR(in.c * in.c, (double(in.a) - in.b) * (double(in.a) + in.b), 1e-5 * in.a * in.a);
            if (c == Case::AreaPerimeter) {
                EXPECT_NEAR(kPi * in.a * in.b, area, 2e-6 * area);
            }
        }
    }
}

// The perimeter in long double by the arithmetic-geometric mean's series, and
// the ellipse of a focal distance and a perimeter found by halving on b (a =
// √(b² + c²) is then well conditioned, however flat the ellipse).
long double LongPerimeter(long double a, long double b) {
    long double x = a, y = b, weight = 0.5L, sum = 0.5L * (a - b) * (a + b);
    for (int i = 0; i < 64 && x - y > 1e-19L * x; ++i) {
        const long double half = (x - y) / 2, mean = x - half;
        y = std::sqrt(x * y), x = mean, weight *= 2, sum += weight * half * half;
    }
    return 4 * std::acos(-1.0L) / (x + y) * (a * a - sum);
}

TEST(EllipseSolve, AFlatEllipseFromItsFocalDistanceAndPerimeterMatchesTheExactOne) {
    const struct {
        float c, p;
    } kFlat[] = {{0.9999999f, 4.0000033f}, {0.9999999f, 4.0000005f}, {2.5f, 10.000004f}, {1000, 4000.0005f}};
    for (const auto& row : kFlat) {
        const long double c = row.c, p = row.p;
        long double lo = 0, hi = p / 4;
        for (int i = 0; i < 200; ++i) {
            const long double mid = (lo + hi) / 2;
            (LongPerimeter(std::hypot(mid, c), mid) < p ? lo : hi) = mid;
        }
        const long double b = (lo + hi) / 2, a = std::hypot(b, c);
        const long double exact[] = {a, b, c, c / a, std::acos(-1.0L) * a * b, p};

        Values v;
        v.c = row.c, v.perimeter = row.p;
        ASSERT_EQ(Solve(Case::CPerimeter, v), std::nullopt) << What(Case::CPerimeter, v);
        SCOPED_TRACE(What(Case::CPerimeter, v));
        for (int i = 0; i < kQuantityCount; ++i) {
            const Quantity q = static_cast<Quantity>(i);
            EXPECT_NEAR(v.Of(q), exact[i], 1e-6 * exact[i]) << FieldName(q);
        }
    }
}

TEST(EllipseSolve, ACirclesShownValuesTypedBackGiveTheCircle) {
    // A circle of radius 3 as a solve shows it, each value as its text reads.
    auto shown = [](double x) { return *ParseNumber(NumberText(static_cast<float>(x))); };
    const Values circle{3, 3, 0, 0, shown(9 * kPi), shown(6 * kPi)};
    for (Case c : kAllCases) {
        if (c == Case::CE) continue;  // c = 0 and e = 0 fit every circle
        Values v;
        for (Quantity q : Given(c)) v.Of(q) = circle.Of(q);
        ASSERT_EQ(Solve(c, v), std::nullopt) << What(c, v);
        SCOPED_TRACE(What(c, v));
        EXPECT_NEAR(v.a, 3, 3e-6);
        EXPECT_NEAR(v.b, 3, 3e-6);
        EXPECT_LE(v.b, v.a);
        EXPECT_EQ(v.c, 0) << "the rounded limit is the circle's, not a slightly oval ellipse";
        EXPECT_EQ(v.e, 0);
    }
}

struct Refused {
    Case c;
    float first, second;  // in the order of the case key
    const char* code;
};

const float kInf = std::numeric_limits<float>::infinity();
const float kNaN = std::numeric_limits<float>::quiet_NaN();

const Refused kRefused[] = {
    // Each value on its own, whatever it is paired with.
    {Case::AB, 0, 1, "ERR a <= 0 "},
    {Case::APerimeter, -2, 9, "ERR a <= 0 "},
    {Case::AB, 5, 0, "ERR b <= 0 "},
    {Case::BE, -1, 0.5f, "ERR b <= 0 "},
    {Case::AC, 5, -1, "ERR c < 0 "},
    {Case::AE, 5, -0.1f, "ERR e < 0 "},
    {Case::AE, 5, 1, "ERR e >= 1 "},
    {Case::BE, 1, 1.5f, "ERR e >= 1 "},
    {Case::EArea, 0.5f, 0, "ERR A <= 0 "},
    {Case::CPerimeter, 1, -4, "ERR P <= 0 "},
    {Case::AB, kNaN, 1, "ERR a ∞ "},
    {Case::BC, kInf, 1, "ERR b ∞ "},
    {Case::BC, 1, kInf, "ERR c ∞ "},
    {Case::EPerimeter, kNaN, 2, "ERR e ∞ "},
    {Case::AreaPerimeter, kInf, 2, "ERR A ∞ "},
    {Case::EPerimeter, 0.5f, -kInf, "ERR P ∞ "},
    // The first value is checked before the second.
    {Case::AB, 0, -1, "ERR a <= 0 "},
    // Pairs.
    {Case::AB, 3, 4, "ERR b > a "},
    {Case::AB, 3, 3.0000002f, "ERR b > a "},
    {Case::AC, 3, 3, "ERR c >= a "},
    {Case::AC, 3, 4, "ERR c >= a "},
    {Case::CE, 0, 0.5f, "ERR c = 0 "},
    {Case::CE, 0, 0, "ERR c = 0 "},
    {Case::CE, 2, 0, "ERR e = 0 "},
    {Case::AArea, 1, 3.15f, "ERR A > πa² "},
    {Case::BArea, 1, 3.13f, "ERR A < πb² "},
    {Case::APerimeter, 1, 4, "ERR P <= 4a "},
    {Case::APerimeter, 1, 3, "ERR P <= 4a "},
    {Case::APerimeter, 1, 6.29f, "ERR P > 2πa "},
    {Case::BPerimeter, 1, 6.28f, "ERR P < 2πb "},
    {Case::BPerimeter, 1, 4, "ERR P < 2πb "},
    {Case::CPerimeter, 1, 4, "ERR P <= 4c "},
    {Case::CPerimeter, 1, 1, "ERR P <= 4c "},
    {Case::AreaPerimeter, 1, 3.54f, "ERR P < 2√(πA) "},
    // Results a float can't hold.
    {Case::AB, 3e38f, 3e38f, "ERR A ∞ "},
    {Case::AB, 1e-30f, 1e-30f, "ERR A ∞ "},
    {Case::CE, 1e30f, 1e-20f, "ERR a ∞ "},
    {Case::AE, 1e-44f, 0.99999994f, "ERR b ∞ "},
    {Case::AB, 1e38f, 1e-3f, "ERR P ∞ "},
};

TEST(EllipseSolve, PairsThatFitNoEllipseGetTheirCodeAndChangeNothing) {
    for (const Refused& r : kRefused) {
        Values v{7, 7, 7, 7, 7, 7};
        const std::array<Quantity, 2> given = Given(r.c);
        v.Of(given[0]) = r.first;
        v.Of(given[1]) = r.second;
        const Values before = v;
        SCOPED_TRACE(What(r.c, v));
        EXPECT_EQ(Solve(r.c, v), std::optional<std::string>(r.code));
        for (int i = 0; i < kQuantityCount; ++i) {
            const Quantity q = static_cast<Quantity>(i);
            EXPECT_TRUE(v.Of(q) == before.Of(q) || (std::isnan(v.Of(q)) && std::isnan(before.Of(q)))) << FieldName(q);
        }
    }
}

TEST(EllipseSolve, ExactlyTwoFilledFieldsMakeACase) {
    for (Case c : kAllCases) {
        bool filled[kQuantityCount] = {};
        for (Quantity q : Given(c)) filled[static_cast<int>(q)] = true;
        EXPECT_EQ(ChooseCase(filled), std::optional<Case>(c)) << CaseKey(c);
        EXPECT_EQ(CaseFromKey(CaseKey(c)), std::optional<Case>(c));
    }
    bool one[kQuantityCount] = {true};
    bool three[kQuantityCount] = {true, true, false, false, false, true};
    EXPECT_EQ(ChooseCase(one), std::nullopt);
    EXPECT_EQ(ChooseCase(three), std::nullopt);
    EXPECT_EQ(CaseFromKey("ba"), std::nullopt);
}

std::string Trim(std::string s) {
    while (!s.empty() && s.front() == ' ') s.erase(s.begin());
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

TEST(EllipseErrors, EachCodeHasOneRowAndEveryRowIsReached) {
    std::set<std::string> rows, reached, written, kept;
    // One code may have a second row for values that hold (c = 0 with e = 0).
    for (const calc::ErrorSentence& row : calc::SentencesFor("ellipse")) {
        EXPECT_TRUE(kept.insert(Trim(row.code) + " | " + row.zero).second) << "two rows for " << row.code;
        rows.insert(Trim(row.code));
    }
    for (const Refused& r : kRefused) reached.insert(Trim(r.code));
    EXPECT_EQ(reached, rows) << "the refused pairs reach every row, and no code lacks one";

    std::ifstream in(std::string(ORV_SCENES_DIR) + "/../../src/calculators/ellipse/ellipse_solver.cpp");
    ASSERT_TRUE(in);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::regex literal("\"(ERR [^\"]+)\"");
    for (std::sregex_iterator m(text.begin(), text.end(), literal), end; m != end; ++m) written.insert(Trim((*m)[1]));
    EXPECT_EQ(written, rows) << "every code the solver writes has a row";
}

TEST(EllipseErrors, EverySentenceNamesItsFieldsAndNothingElse) {
    std::set<std::string> inputs;
    for (int i = 0; i < kQuantityCount; ++i) inputs.insert(FieldName(static_cast<Quantity>(i)));
    const std::regex placeholder("\\{([^{}]*)\\}");
    for (const calc::ErrorSentence& row : calc::SentencesFor("ellipse")) {
        SCOPED_TRACE(row.code);
        std::istringstream names(row.fields);
        std::set<std::string> fields;
        for (std::string f; names >> f;) {
            EXPECT_TRUE(inputs.count(f)) << f;
            fields.insert(f);
        }
        ASSERT_FALSE(fields.empty());
        for (const std::string s : {row.en, row.fr, row.pt, row.es}) {
            std::set<std::string> named;
            for (std::sregex_iterator m(s.begin(), s.end(), placeholder), end; m != end; ++m) named.insert((*m)[1]);
            for (const std::string& f : named) EXPECT_TRUE(fields.count(f)) << f << " in " << s;
            // A field not named by its placeholder is written out with its letter.
            for (const std::string& f : fields) {
                const std::string name = calc::FieldNameIn("ellipse", f, lang::English);
                const std::regex letter("(^|[^A-Za-z])" + name.substr(name.rfind(' ') + 1) + "([^A-Za-z]|$)");
                EXPECT_TRUE(named.count(f) || std::regex_search(s, letter)) << f << " not in " << s;
            }
            EXPECT_EQ(s.back(), '.') << s;
            EXPECT_EQ(s.find("’"), std::string::npos) << s;
        }
    }
}

// Every pair over extreme and malformed numbers: a solve either refuses the
// pair and changes nothing, or gives an ellipse whose six values agree, none
// of them a NaN, an infinity or a negative number.
TEST(HostileEllipseInputs, EverySolveIsAnEllipseOrARefusal) {
    const float kValues[] = {-kInf,  -1,     -0.0f, 0,           std::numeric_limits<float>::denorm_min(),
                             1e-38f, 1e-20f, 0.5f,  0.99999994f, 1,
                             1.5f,   3,      7,     1e20f,       3.4e38f,
                             kInf,   kNaN};
    auto close = [](double x, double y) { return std::abs(x - y) <= 1e-5 * std::max(std::abs(x), std::abs(y)); };
    int solved = 0;
    for (Case c : kAllCases)
        for (float first : kValues)
            for (float second : kValues) {
                Values v{-5, -5, -5, -5, -5, -5};
                v.Of(Given(c)[0]) = first;
                v.Of(Given(c)[1]) = second;
                const Values before = v;
                SCOPED_TRACE(What(c, v));
                if (Solve(c, v)) {
                    for (int i = 0; i < kQuantityCount; ++i) {
                        const Quantity q = static_cast<Quantity>(i);
                        EXPECT_TRUE(v.Of(q) == before.Of(q) || std::isnan(before.Of(q)));
                    }
                    continue;
                }
                ++solved;
                for (float x : {v.a, v.b, v.c, v.e, v.area, v.perimeter}) ASSERT_TRUE(std::isfinite(x)) << What(c, v);
                EXPECT_TRUE(v.a > 0 && v.b > 0 && v.area > 0 && v.perimeter > 0 && v.c >= 0 && v.e >= 0);
                EXPECT_LE(v.b, v.a);
                EXPECT_LE(v.c, v.a);
                EXPECT_LE(v.e, 1);
                EXPECT_GE(v.perimeter, 4 * v.a * (1 - 1e-6f));
                // The identities, where the floats hold them (no value below the normal range).
                if (std::min({v.b, v.area, v.c > 0 ? v.c : 1.0f}) < 1e-30f) continue;
                const double a = v.a, b = v.b, cc = v.c;
                EXPECT_TRUE(close(a * a, b * b + cc * cc)) << "c² = a² - b²";
                EXPECT_TRUE(close(v.area, kPi * a * b)) << "A = πab";
                EXPECT_TRUE(std::abs(v.e - cc / a) <= 1e-5) << "e = c / a";
                EXPECT_TRUE(close(v.perimeter, Perimeter(a, b))) << "P = 4aE(e)";
            }
    EXPECT_GT(solved, 300) << "the grid holds many pairs that fit an ellipse";
}

}  // namespace
}  // namespace orv::ellipse
