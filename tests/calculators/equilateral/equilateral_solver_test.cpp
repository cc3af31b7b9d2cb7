// The equilateral triangle's pure functions: the two checks and the arithmetic
// in its float grouping.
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

}  // namespace
}  // namespace orv::equi
