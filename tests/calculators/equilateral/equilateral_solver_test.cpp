// The equilateral triangle's pure functions: the two checks, the arithmetic
// in its float grouping, and the sheet texts character for character.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "calculators/equilateral/equilateral_solver.h"
#include "platform/numbers.h"

namespace orv::equi {
namespace {

TEST(EquilateralChecks, NegativeSidesAndNonPositiveHeightsAreRefused) {
    struct Row {
        Case c;
        float given;
        const char* code;  // nullptr: accepted
    };
    const Row rows[] = {
        {Case::A, -1, "ERR A < 0 "}, {Case::A, -0.001f, "ERR A < 0 "}, {Case::A, 0, nullptr}, {Case::A, 2, nullptr},
        {Case::H, 0, "ERR h <= 0 "}, {Case::H, -3, "ERR h <= 0 "},     {Case::H, 3, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(CaseKey(row.c)) + " " + std::to_string(row.given));
        const auto code = Check(row.c, row.given);
        if (row.code)
            EXPECT_EQ(code, std::optional<std::string>(row.code));
        else
            EXPECT_EQ(code, std::nullopt);
    }
}

TEST(EquilateralSolve, SideAndHeightGiveTheSameTriangle) {
    const Solution fromSide = Solve(Case::A, 2);
    EXPECT_EQ(NumberText(fromSide.h), "1.732051");
    EXPECT_EQ(NumberText(fromSide.area), "1.732051");
    EXPECT_EQ(fromSide.perimeter, 6.0f);

    const Solution fromHeight = Solve(Case::H, 3);
    EXPECT_EQ(NumberText(fromHeight.a), "3.464102");
    EXPECT_NEAR(fromHeight.area, 3 * std::sqrt(3.0), 1e-5);
    EXPECT_NEAR(fromHeight.perimeter, 6 * std::sqrt(3.0), 1e-5);
    EXPECT_EQ(fromHeight.h, 3.0f);
    // a = ((h + h) * √3) / 3, rounded step by step.
    EXPECT_EQ(fromHeight.a, (6.0f * 1.7320508f) / 3.0f);

    const Solution zero = Solve(Case::A, 0);
    EXPECT_EQ(zero.h, 0.0f);
    EXPECT_EQ(zero.area, 0.0f);
    EXPECT_EQ(zero.perimeter, 0.0f);
}

TEST(EquilateralSheet, BothCasesReadExactlyAndOtherKeysWriteNothing) {
    const auto side = FormulaTexts("A", {2, 1.7320508f, 1.7320508f, 6});
    ASSERT_TRUE(side);
    EXPECT_EQ((*side)[0], "h = (a *  √3)/2\n\nh = (2 *  √3)/2 \n\nh = 1.732051");
    EXPECT_EQ((*side)[1], "A = (a² * √3)/4\n\nA = (2² * √3)/4 \n\nA = 1.732051");
    EXPECT_EQ((*side)[2], "P = 3 * a\n\nP = 3 * 2 \n\nP = 6");

    const auto height = FormulaTexts("h", {3.464102f, 3, 5.196152f, 10.3923f});
    ASSERT_TRUE(height);
    EXPECT_EQ((*height)[0], "a = (2 * h * √3) / 3\n\na = (2 * 3 * √3) / 3 \n\na = 3.464102");
    EXPECT_EQ((*height)[1], "A = (a² * √3)/4\n\nA = (3.464102² * √3)/4 \n\nA = 5.196152");
    EXPECT_EQ((*height)[2], "P = 3 * a\n\nP = 3 * 3.464102 \n\nP = 10.3923");

    for (const char* key : {"", "a", "H", "AB"}) EXPECT_FALSE(FormulaTexts(key, {1, 1, 1, 1})) << key;
}

}  // namespace
}  // namespace orv::equi
