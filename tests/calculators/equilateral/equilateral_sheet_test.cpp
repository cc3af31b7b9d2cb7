// The equilateral triangle's formula-sheet texts, character for character.
#include "calculators/equilateral/equilateral_sheet.h"

#include <gtest/gtest.h>

namespace orv::equi {
namespace {

// The values go in as side, height, area, perimeter, and are shown as given.
TEST(EquilateralSheet, BothCasesReadExactlyAndOtherKeysWriteNothing) {
    const auto side = FormulaTexts("A", {2, 1.7320508f, 1.7320508f, 6});
    ASSERT_TRUE(side);
    EXPECT_EQ((*side)[0], "h = (a *  √3)/2\n\nh = (2 *  √3)/2 \n\nh = 1.732051");
    EXPECT_EQ((*side)[1], "A = (a² * √3)/4\n\nA = (2² * √3)/4 \n\nA = 1.732051");
    EXPECT_EQ((*side)[2], "P = 3 * a\n\nP = 3 * 2 \n\nP = 6");

    // The area and perimeter lines substitute the side that was found, 3.464102, and not the typed
    // height.
    const auto height = FormulaTexts("h", {3.464102f, 3, 5.196152f, 10.3923f});
    ASSERT_TRUE(height);
    EXPECT_EQ((*height)[0], "a = (2 * h * √3) / 3\n\na = (2 * 3 * √3) / 3 \n\na = 3.464102");
    EXPECT_EQ((*height)[1], "A = (a² * √3)/4\n\nA = (3.464102² * √3)/4 \n\nA = 5.196152");
    EXPECT_EQ((*height)[2], "P = 3 * a\n\nP = 3 * 3.464102 \n\nP = 10.3923");

    // Keys are matched exactly, case included: A and h are known, a and H are not.
    for (const char* key : {"", "a", "H", "AB"}) EXPECT_FALSE(FormulaTexts(key, {1, 1, 1, 1})) << key;
}

}  // namespace
}  // namespace orv::equi
