// The ellipse's formula sheet: the lines of one pair with its numbers put in,
// E(e) shown with its value, a searched value shown with its equation, and the
// culture's decimal separator.
#include "calculators/ellipse/ellipse_sheet.h"

#include <gtest/gtest.h>

#include <string>

#include "calculators/ellipse/ellipse_solver.h"
#include "platform/culture.h"

namespace orv::ellipse {
namespace {

Values Solved(Case c, float first, float second) {
    Values v;
    v.Of(Given(c)[0]) = first;
    v.Of(Given(c)[1]) = second;
    EXPECT_EQ(Solve(c, v), std::nullopt);
    return v;
}

TEST(EllipseSheet, ShowsEachComputedValueAsFormulaNumbersAndResult) {
    const auto texts = FormulaTexts("ab", Solved(Case::AB, 5, 3), InvariantCulture());
    ASSERT_TRUE(texts);
    EXPECT_EQ((*texts)[0], "c = √(a² - b²)\n\nc = √(5² - 3²)\n\nc = 4");
    EXPECT_EQ((*texts)[1], "e = c / a\n\ne = 4 / 5\n\ne = 0.8");
    EXPECT_EQ((*texts)[2], "A = π * a * b\n\nA = π * 5 * 3\n\nA = 47.12389");
    EXPECT_EQ((*texts)[3], "P = 4 * a * E(e)\n\nP = 4 * 5 * E(0.8) = 4 * 5 * 1.27635\n\nP = 25.527");
}

TEST(EllipseSheet, SearchedValuesShowTheirEquationInTheCulturesNumbers) {
    const Culture* french = FindCulture("fr-FR");
    ASSERT_NE(french, nullptr);
    // 25,527 is the perimeter of a = 5, b = 3 rounded up by 1e-6: e and a move in the 7th digit.
    const auto texts = FormulaTexts("AP", Solved(Case::AreaPerimeter, 47.12389f, 25.527f), *french);
    ASSERT_TRUE(texts);
    EXPECT_EQ((*texts)[0],
              "e: 4 * E(e) * √(A / (π * √(1 - e²))) = P\n\n"
              "e: 4 * E(e) * √(47,12389 / (π * √(1 - e²))) = 25,527\n\ne = 0,8000001");
    EXPECT_EQ((*texts)[1], "a = √(A / (π * √(1 - e²)))\n\na = √(47,12389 / (π * √(1 - 0,8000001²)))\n\na = 5,000001");
    const auto fromE = FormulaTexts("eP", Solved(Case::EPerimeter, 0.8f, 25.527f), *french);
    ASSERT_TRUE(fromE);
    EXPECT_EQ((*fromE)[0], "a = P / (4 * E(e))\n\na = 25,527 / (4 * E(0,8)) = 25,527 / (4 * 1,27635)\n\na = 5");
    EXPECT_EQ(FormulaTexts("ba", Values{}, InvariantCulture()), std::nullopt);
}

}  // namespace
}  // namespace orv::ellipse
