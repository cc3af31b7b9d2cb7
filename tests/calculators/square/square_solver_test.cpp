// The square's arithmetic alone: the side and diagonal cases, the checks, the
// case choice and the screen's write plan.
#include "calculators/square/square_solver.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace orv {
namespace {

TEST(SquareSolver, SideAndDiagonalCases) {
    const square::Values a = square::Solve(square::Case::A, 3.5f);
    EXPECT_EQ(a.d, 3.5f * 1.4142135f);
    EXPECT_EQ(a.perimeter, 14.0f);
    EXPECT_EQ(a.area, 12.25f);
    const square::Values d = square::Solve(square::Case::D, 2.0f);
    EXPECT_EQ(d.a, 2.0f / 1.4142135f);
    EXPECT_EQ(d.perimeter, 8.0f / 1.4142135f);
    EXPECT_EQ(d.area, d.a * d.a);
    EXPECT_LT(d.area, 2.0f) << "the float lies just below 2";
    EXPECT_EQ(square::Check(square::Case::A, 0), "ERR a = 0 ");
    EXPECT_EQ(square::Check(square::Case::D, -3), "ERR d < 0 ");
    EXPECT_EQ(square::ChooseCase(true, true), std::nullopt);
}

// Height, area and perimeter come before the field that was not given.
TEST(SquareSolver, WritePlanEndsWithTheComputedField) {
    using calc::Result;
    using W = calc::Write<square::Field>;
    for (const square::Case c : {square::Case::A, square::Case::D}) {
        const square::Solution s = square::Solve(c, 3);
        const std::vector<calc::Write<Result>> results{
            {Result::Height, s.a}, {Result::Area, s.area}, {Result::Perimeter, s.perimeter}};
        EXPECT_EQ(s.plan.results, results);
        const W computed = c == square::Case::A ? W{square::Field::D, s.d} : W{square::Field::A, s.a};
        EXPECT_TRUE(s.plan.before.empty());
        EXPECT_EQ(s.plan.after, std::vector<W>{computed});
    }
}

}  // namespace
}  // namespace orv
