// The right triangle's formula-sheet texts, character for character, in both
// units.
#include "calculators/right/right_sheet.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "calculators/right/right_solver.h"

namespace orv::right {
namespace {

// Whole numbers so every number text is short and obvious.
const SheetValues kPlain{3, 4, 5, 37, 53, 90, 6, 12};

// Runs solver output through the sheet, so wording and number format are tested together. With a =
// 3 and b = 4 the solver's ß near 53.130102 prints as 53.1301, and α, taken as 90 - ß, as 36.8699:
// trailing zeros are dropped.
TEST(RightTriangleSheet, AbSheetFromSolvedValues) {
    const Solution s = Solve(Case::AB, true, 3, 4);
    // SheetValues is filled by position: sides, α, ß, right angle, area, perimeter. Two swapped
    // entries would still compile and show up only as wrong text.
    const SheetValues v{s.a, s.b, s.c, s.alpha, s.beta, 90, s.area, s.perimeter};
    const auto texts = FormulaTexts("AB", true, v);
    // Stops the test when there is no sheet, since dereferencing an empty optional below would be
    // undefined.
    ASSERT_TRUE(texts.has_value());
    EXPECT_EQ((*texts)[0], "c = √(b² + a²)\n\nc = √(4² + 3²)\n\nc = 5");
    EXPECT_EQ((*texts)[1], "A = (b * a) / 2\n\nA = (4 * 3) / 2\n\nA = 6");
    EXPECT_EQ((*texts)[2], "P = a + b + c\n\nP = 3 + 4 + 5\n\nP = 12");
    EXPECT_EQ((*texts)[3], "ß = arctan(b / a)\n\nß = arctan(4 / 3)\n\nß =  53.1301");
    EXPECT_EQ((*texts)[4], "α = arctan(a / b)\n\nα = arctan(3 / 4) \n\nα = 36.8699");

    // The side-only texts do not depend on the unit.
    EXPECT_EQ(FormulaTexts("AB", false, v), texts);
}

TEST(RightTriangleSheet, MissingAngleLineFollowsTheUnit) {
    const SheetValues deg{3, 5.196152f, 6, 30, 60, 90, 7.794228f, 14.19615f};
    // These angles do not add up: π/2 - 0.5 is about 1.07, not 1.25. The fifth text still has to
    // end in 1.25, which shows that the sheet prints the ß it is given and does not work it out.
    const SheetValues rad{3, 5.196152f, 6, 0.5f, 1.25f, 1.5707964f, 7.794228f, 14.19615f};
    const auto d = FormulaTexts("AAlpha", true, deg);
    const auto r = FormulaTexts("AAlpha", false, rad);
    ASSERT_TRUE(d && r);
    EXPECT_EQ((*d)[4], "ß = 90 - α\n\nß = 90 - 30 \n\nß = 60");
    EXPECT_EQ((*r)[4], "ß = (π/2) - α\n\nß = (π/2) - 0.5 \n\nß = 1.25");
    // Lines 1 to 4 keep their wording and show the angle as held.
    EXPECT_EQ((*d)[0], "b = a/tan(α)\n\nb = 3/tan(30) \n\nb = 5.196152");
    EXPECT_EQ((*r)[0], "b = a/tan(α)\n\nb = 3/tan(0.5) \n\nb = 5.196152");
    EXPECT_EQ((*r)[1], "c = a/sin(α)\n\nc = 3/sin(0.5) \n\nc = 6");
    EXPECT_EQ((*d)[2], "A = a²/(2*tan(α))\n\nA = 3²/(2*tan(30)) \n\nA = 7.794228");
    // Both value sets share sides, area and perimeter, so equality here means the fourth text
    // depends on neither the angles nor the unit.
    EXPECT_EQ((*d)[3], (*r)[3]);
}

// Pins the irregular blanks of single texts, such as "c =5", "b =  4" and "α  = 37". Tidying them
// in the table or in the sheet alone breaks the match.
TEST(RightTriangleSheet, LinesWithTheirOwnBlanks) {
    struct Row {
        const char* key;
        bool degrees;
        int index;  // 0-based: formula1 is 0
        const char* text;
    };
    // Radian rows reuse kPlain's 37 and 53, since the flag selects wording and converts nothing:
    // CAlpha in radians expects (π/2) - 37.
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
        {"CAlpha", true, 2, "A = (c² * sin(α) * cos(α)) / 2\n\nA = (5² * sin(37) * cos(37)) / 2 \n\nA = 6"},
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
        {"CBeta", false, 2, "A = (c² * sin(ß) * cos(ß)) / 2\n\nA = (5² * sin(53) * cos(53)) / 2 \n\nA = 6"},
        {"CBeta", true, 3, "P = a + b + c\n\nP = 3 + 4 + 5\n\nP = 12"},
    };
    for (const Row& row : rows) {
        // The trace counts from 1, so index 4 is reported as formula5.
        SCOPED_TRACE(std::string(row.key) + (row.degrees ? " deg formula" : " rad formula") +
                     std::to_string(row.index + 1));
        const auto texts = FormulaTexts(row.key, row.degrees, kPlain);
        // A failed ASSERT returns from the whole test, so the rows after it are not run.
        ASSERT_TRUE(texts.has_value());
        EXPECT_EQ((*texts)[row.index], row.text);
    }
}

// Passes identical numbers for both units, so a difference can come from the flag alone. The first
// four texts must match and the fifth must not, which also fails a sheet that ignores the flag.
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

// Lookup is exact: the empty key, an unrelated word and a key in the wrong letter case give an
// empty optional, not a default sheet.
TEST(RightTriangleSheet, UnknownKeyLeavesTheSheet) {
    EXPECT_EQ(FormulaTexts("", true, kPlain), std::nullopt);
    EXPECT_EQ(FormulaTexts("Square", false, kPlain), std::nullopt);
    EXPECT_EQ(FormulaTexts("aalpha", true, kPlain), std::nullopt);
}

}  // namespace
}  // namespace orv::right
