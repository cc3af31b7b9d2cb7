// Scalene formula sheet texts: the law-of-cosines lines of the seven cases
// whose obtuse angle is taken by arccos, the angle lines per unit, and the
// places that use the culture's number format.
#include "calculators/scalene/scalene_sheet.h"

#include <gtest/gtest.h>

#include <string>

#include "calculators/scalene/scalene_solver.h"
#include "platform/culture.h"

namespace orv::scalene {
namespace {

const Culture& kInvariant = InvariantCulture();

// The sides 2, 3 and 4 have angles near 46.57, 104.48 and 28.96, rounded here to values that print
// short and still add up to 180. h is not the true height, which is about 2.9; area agrees with
// the h given, as 2 * 2.5 / 2. The sheet is expected to print these numbers as they stand, so they
// need not form an exact triangle.
Values Triangle() {
    Values v;
    v.a = 2, v.b = 3, v.c = 4, v.h = 2.5f, v.alpha = 46.5f, v.beta = 104.5f, v.gamma = 29, v.area = 2.5f;
    v.perimeter = 9, v.n = 4.5f;
    return v;
}

// Each expected text has three parts split by blank lines: the formula, the formula with numbers,
// and the result. The blank before the second break is part of the text.
const std::string kGammaByCosines =
    "γ = arccos( (b² + c² - a²) / (2 * b * c) )\n\nγ = arccos( (3² + 4² - 2²) / (2 * 3 * 4) ) \n\nγ = 29";
const std::string kBetaByCosines =
    "β = arccos( (a² + b² - c²) / (2 * a * b) )\n\nβ = arccos( (2² + 3² - 4²) / (2 * 2 * 3) ) \n\nβ = 104.5";
const std::string kAlphaByCosines =
    "α = arccos( (a² + c² - b²) / (2 * a * c) )\n\nα = arccos( (2² + 4² - 3²) / (2 * 2 * 4) ) \n\nα = 46.5";

TEST(ScaleneSheet, CasesWithAnObtuseCandidateShowTheLawOfCosines) {
    const struct {
        const char* key;
        int line;  // 1-based
        const std::string& text;
    } rows[] = {
        {"ABBeta", 2, kGammaByCosines},  {"ACAlpha", 2, kBetaByCosines}, {"BCGamma", 2, kAlphaByCosines},
        {"AHAlpha", 3, kGammaByCosines}, {"AHBeta", 3, kGammaByCosines}, {"ABH", 3, kAlphaByCosines},
        {"ACH", 3, kBetaByCosines},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.key);
        for (bool degrees : {true, false}) {
            // The angles stay 46.5, 104.5 and 29 in the radians pass too, and the text must be the
            // same, which shows that these lines neither convert nor name the unit.
            const auto texts = FormulaTexts(row.key, degrees, Triangle(), kInvariant);
            ASSERT_TRUE(texts.has_value());
            EXPECT_EQ((*texts)[row.line - 1], row.text);
        }
    }
}

TEST(ScaleneSheet, AngleLinesFollowTheUnitAndSharedLinesDoNot) {
    const auto deg = FormulaTexts("ABBeta", true, Triangle(), kInvariant);
    const auto rad = FormulaTexts("ABBeta", false, Triangle(), kInvariant);
    ASSERT_TRUE(deg && rad);
    EXPECT_EQ((*deg)[2], "α = 180 - β - γ\n\nα = 180 - 104.5 - 29 \n\nα = 46.5");
    EXPECT_EQ((*rad)[2], "α = π - β - γ\n\nα = π - 104.5 - 29 \n\nα = 46.5");
    EXPECT_EQ((*deg)[4], "A = (a * h) / 2\n\nA = (2 * 2.5) / 2 \n\nA =  2.5");
    EXPECT_EQ((*deg)[5], "P = a + b + c\n\nP = 2 + 3 + 4 \n\nP = 9");
    // Index 2 is left out because it is the one line that differs between the units: it starts
    // from 180 or from π.
    for (int i : {0, 1, 3, 4, 5}) EXPECT_EQ((*deg)[i], (*rad)[i]) << i;

    const auto bc = FormulaTexts("BCH", true, Triangle(), kInvariant);
    EXPECT_EQ((*bc)[2], "γ = 180 - α - β\n\nγ = 180 - 46.5 - 104.5 \n\nγ = 29");
    const auto hg = FormulaTexts("HAlphaGamma", false, Triangle(), kInvariant);
    EXPECT_EQ((*hg)[0], "β = π - γ - α\n\nβ = π - 29 - 46.5 \n\nβ = 104.5");
}

TEST(ScaleneSheet, LocalNumberTextOnlyWhereTheSheetAsksForIt) {
    const Culture* fr = FindCulture("fr-FR");
    ASSERT_NE(fr, nullptr);
    const auto abc = FormulaTexts("ABC", true, Triangle(), *fr);
    ASSERT_TRUE(abc.has_value());
    // Both separators occur within one text on purpose: n prints as 4,5 while the result keeps
    // 2.5. Changing a single number's format breaks the match.
    EXPECT_EQ((*abc)[0],
              "A = √(n * (n-a) * (n - b) * (n - c))\n\nn = (a + b + c)/2\n\nn = (2 + 3 + 4)/2\n\nn = 4,5 \n\n"
              "A = √(4,5 * (4,5- 2) * (4,5 - 3) * (4,5 - 4)) \n\nA = 2.5");
    EXPECT_EQ((*abc)[5],
              "h = (2 / a) * √(n * (n-a) * (n - b) * (n - c))\n\nh = (2 / 2) * √(4.5 * (4.5- 2) * (4,5 - 3) * "
              "(4.5 - 4))\n\nh = 2.5");
    // A side with a fraction is needed to see the separator at all; b becomes 3,5 while the angle
    // beside it stays 104.5.
    Values v = Triangle();
    v.b = 3.5f;
    EXPECT_EQ((*FormulaTexts("BCBeta", true, v, *fr))[0],
              "α = arcsin((b * sin(β)) / c)\n\nα = arcsin((3,5 * sin(104.5)) / 4) \n\nα = 46.5");
}

TEST(ScaleneSheet, EveryCaseHasItsSixLinesAndOtherKeysNone) {
    for (int i = 0; i < kCaseCount; ++i) {
        const auto texts = FormulaTexts(CaseKey(static_cast<Case>(i)), true, Triangle(), kInvariant);
        ASSERT_TRUE(texts.has_value()) << CaseKey(static_cast<Case>(i));
        for (const std::string& t : *texts) EXPECT_NE(t.find("\n\n"), std::string::npos);
    }
    EXPECT_FALSE(FormulaTexts("", true, Triangle(), kInvariant).has_value());
    // "AB" begins several valid keys, so this rules out matching by prefix.
    EXPECT_FALSE(FormulaTexts("AB", true, Triangle(), kInvariant).has_value());
}

}  // namespace
}  // namespace orv::scalene
