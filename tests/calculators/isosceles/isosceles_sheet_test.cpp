// The isosceles triangle's formula-sheet texts, character for character, in
// both units.
#include "calculators/isosceles/isosceles_sheet.h"

#include <gtest/gtest.h>

#include <string>

#include "calculators/isosceles/isosceles_solver.h"

namespace orv::iso {
namespace {

// Pins the texts FormulaTexts builds from a case key, the angle unit and seven values: a formula,
// the same formula with the numbers put in, and the result, parted by blank lines. The first test
// takes its numbers from Solve, so solver and sheet are held together; the others pass values by
// hand and test the sheet alone. Comparisons are exact, so blanks count as much as symbols.
TEST(IsoscelesSheet, SideFiveBaseSixReadsExactly) {
    const Solution s = Solve(Case::AB, true, 5, 6);
    const auto texts = FormulaTexts("AB", true, {s.a, s.b, s.h, s.alpha, s.beta, s.area, s.perimeter});
    ASSERT_TRUE(texts);
    EXPECT_EQ((*texts)[0], "h = √(a² - (b²/4))\n\nh = √(5² - (6²/4)) \n\nh = 4");
    EXPECT_EQ((*texts)[1], "A = (b * √(a² - (b²/4))) / 2\n\nA = (6 * √(5² - (6²/4))) / 2 \n\nA = 12");
    EXPECT_EQ((*texts)[2], "P = 2 * a + b\n\nP = 2 * 5 + 6 \n\nP = 16");
    EXPECT_EQ((*texts)[3], "α = arccos(b / (2 * a))\n\nα = arccos(6 / (2 * 5)) \n\nα = 53.1301");
    EXPECT_EQ((*texts)[4], "ß = 2 * arcsin(b / (2 * a))\n\nß = 2 * arcsin(6 / (2 * 5)) \n\nß = 73.7398");
}

TEST(IsoscelesSheet, LinesWithTheirOwnBlanksAndTheUnitVariants) {
    // No triangle has these values and none is needed: the sheet prints them without computing. So
    // 180 - 2 * 1.5 may end in 0.25, and a value put in the wrong place shows.
    const SheetValues v{5, 6, 4, 1.5f, 0.25f, 12, 16};
    struct Row {
        const char* key;
        bool degrees;
        int line;
        const char* text;
    };
    // What a line index means shifts with the key: the area is at 1 for AH but at 2 for AAlpha,
    // the perimeter at 2 for AB but at 3 for BBeta.
    const Row rows[] = {
        {"AAlpha", true, 4, "ß = 180 - 2 * α\n\nß = 180 - 2 * 1.5 \n\nß = 0.25"},
        {"AAlpha", false, 4, "ß = π - 2 * α\n\nß = π - 2 *1.5 \n\nß = 0.25"},
        {"AAlpha", true, 2, "A = a² * sin(α) * cos(α)\n\nA = 5² * sin( 1.5) * cos( 1.5) \n\nA = 12"},
        {"ABeta", true, 4, "α = (180 - ß)/2\n\nα = (180 - 0.25)/2\n\nα = 1.5"},
        {"ABeta", false, 4, "α = (π - ß)/2\n\nα = (π - 0.25)/2 \n\nα = 1.5"},
        {"ABeta", true, 2, "A = a² *  sin(ß / 2) * cos(ß / 2)\n\nA = 5² *  sin(0.25 / 2) * cos(0.25 / 2) \n\nA = 12"},
        {"BH", true, 4, "ß = 2 * arctan(b / (2 * h))\n\nß = 2 * arctan(6 / (2 * 4)) \n\nß = 0.25"},
        {"BH", true, 3, "α = arctan(2 * h / b)\n\nα = arctan(2 * 4 / 6) \n\nα = 1.5"},
        {"AH", true, 1, "A = h * √(a² - h²)\n\nA = 4 * √(5² - 4²) \n\nA = 12"},
        {"HAlpha", true, 0, "a = h / sin(α)\n\na = 4 / sin(1.5) \n\na =  5"},
        {"HBeta", true, 4, "α = (180 - ß) / 2 \n\nα = (180 - 0.25) /2\n\nα = 1.5"},
        {"HBeta", false, 4, "α = (π - ß) / 2\n\nα = (π - 0.25) / 2 \n\nα = 1.5"},
        {"BBeta", true, 0, "a = b / (2 * sin(ß / 2))\n\na = 6 / (2 * sin(0.25 / 2))\n\na = 5"},
        {"BAlpha", false, 4, "ß = π - 2 * α\n\nß = π - 2 *1.5 \n\nß = 0.25"},
        {"BBeta", false, 3, "P = 2 * a + b\n\nP = 2 * 5 + 6 \n\nP = 16"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.key) + " formula" + std::to_string(row.line + 1));
        const auto texts = FormulaTexts(row.key, row.degrees, v);
        // Ends the test before an empty result is dereferenced; later rows are then not run.
        ASSERT_TRUE(texts);
        EXPECT_EQ((*texts)[row.line], row.text);
    }
}

TEST(IsoscelesSheet, OnlyTheNineKeysFillTheSheet) {
    const SheetValues v{5, 6, 4, 1, 1, 12, 16};
    for (const char* key : {"AB", "AH", "AAlpha", "ABeta", "BH", "BAlpha", "HAlpha", "HBeta", "BBeta"})
        EXPECT_TRUE(FormulaTexts(key, true, v)) << key;
    // Keys match whole and by exact letter: lower case, a trailing blank or a valid key's first
    // letter alone gives no sheet.
    for (const char* key : {"", "ab", "AB ", "AC", "A"}) EXPECT_FALSE(FormulaTexts(key, true, v)) << key;
}

}  // namespace
}  // namespace orv::iso
