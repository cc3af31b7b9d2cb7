// The square's arithmetic alone: the side and diagonal cases, the checks and
// the case choice.
#include <gtest/gtest.h>

#include <optional>

#include "calculators/square/square_solver.h"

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

}  // namespace
}  // namespace orv
