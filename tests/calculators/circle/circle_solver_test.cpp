// The circle's arithmetic alone: each case's three values, the checks and the
// case choice.
#include <gtest/gtest.h>

#include <cmath>

#include "calculators/circle/circle_solver.h"

namespace orv {
namespace {

TEST(CircleSolver, EachCaseComputesItsThreeValuesAndLeavesTheOthers) {
    circle::Floats r{2.5f, 99, 99, 0, 0, 0};
    circle::Solve(circle::Case::R, r);
    EXPECT_EQ(r.longitud, 2.5f * 3.1415927f + 2.5f * 3.1415927f);
    EXPECT_EQ(r.area, (2.5f * 2.5f) * 3.1415927f);
    EXPECT_EQ(r.diametro, 5.0f);
    EXPECT_EQ(r.ladoD, 99.0f) << "case R computes the diameter into its own float";

    circle::Floats d{99, 99, 2, 0, 7, 0};
    circle::Solve(circle::Case::D, d);
    EXPECT_EQ(d.ladoR, 1.0f);
    EXPECT_EQ(d.longitud, 2 * 3.1415927f);
    EXPECT_EQ(d.area, ((2.0f * 2.0f) * 3.1415927f) * 0.25f);
    EXPECT_EQ(d.diametro, 7.0f);

    circle::Floats l{0, 10, 0, 0, 5, 5};
    circle::Solve(circle::Case::L, l);
    EXPECT_EQ(l.ladoR, 10.0f / 6.2831855f);
    EXPECT_EQ(l.ladoD, 10.0f / 3.1415927f);
    EXPECT_EQ(l.area, 100.0f / 12.566371f);
    EXPECT_EQ(l.longitud, 5.0f) << "case L leaves the computed-circumference float alone";
}

TEST(CircleSolver, ChecksAndCaseChoice) {
    EXPECT_EQ(circle::Check(circle::Case::R, -1), "ERR r < 0 ");
    EXPECT_EQ(circle::Check(circle::Case::R, 0), "ERR r = 0 ");
    EXPECT_EQ(circle::Check(circle::Case::D, -0.5f), "ERR d < 0 ");
    EXPECT_EQ(circle::Check(circle::Case::L, -0.0f), "ERR L = 0 ");
    EXPECT_EQ(circle::Check(circle::Case::L, NAN), std::nullopt) << "NaN passes both checks";
    EXPECT_EQ(circle::ChooseCase(true, true, false), std::nullopt);
    EXPECT_EQ(circle::ChooseCase(false, false, false), std::nullopt);
    EXPECT_EQ(circle::ChooseCase(false, false, true), circle::Case::L);
}

}  // namespace
}  // namespace orv
