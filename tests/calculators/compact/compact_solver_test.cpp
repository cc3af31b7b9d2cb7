// The compact right triangle's arithmetic alone: the legs give the hypotenuse,
// both angles, perimeter and area; the checks of the legs; the one accepted
// input and the screen's write plan.
#include "calculators/compact/compact_solver.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace orv {
namespace {

TEST(CompactSolver, LegsGiveTheHypotenuseAnglesPerimeterAndArea) {
    const compact::Values v = compact::Solve(true, 3, 4);
    EXPECT_EQ(v.d, 5.0f);
    EXPECT_EQ(v.beta, 0.9272952f * 57.29578f);
    EXPECT_EQ(v.alpha, 90.0f - v.beta);
    EXPECT_EQ(v.perimeter, 12.0f);
    EXPECT_EQ(v.area, 6.0f);
    const compact::Values r = compact::Solve(false, 3, 4);
    EXPECT_EQ(r.beta, v.beta * 0.017453292f);
    EXPECT_EQ(r.alpha, v.alpha * 0.017453292f) << "degrees first, then both angles times k";
    EXPECT_EQ(compact::Check(-1, -1), "ERR A < 0 ");
    EXPECT_EQ(compact::Check(1, -1), "ERR B < 0 ");
    EXPECT_EQ(compact::Check(0, 0), std::nullopt) << "zero legs pass";
}

TEST(CompactSolver, OnlyBothLegsMakeTheCase) {
    // Fields: a, b, d, α, β.
    const bool legs[5] = {true, true, false, false, false};
    EXPECT_EQ(compact::ChooseCase(legs), compact::Case::AB);
    const bool others[][5] = {{true, false, false, false, false}, {true, true, true, false, false},
                              {true, true, false, true, false},   {true, true, false, false, true},
                              {false, true, true, false, false},  {false, false, false, false, false}};
    for (const auto& filled : others) EXPECT_EQ(compact::ChooseCase(filled), std::nullopt);
}

TEST(CompactSolver, WritePlanFillsDThenTheAnglesThenTheResults) {
    using calc::Result;
    using F = compact::Field;
    const compact::Solution s = compact::Solve(false, 3, 4);
    EXPECT_EQ(s.plan.before, (std::vector<calc::Write<F>>{{F::D, s.d}, {F::Beta, s.beta}, {F::Alpha, s.alpha}}));
    EXPECT_EQ(s.plan.results, (std::vector<calc::Write<Result>>{
                                  {Result::Height, 3}, {Result::Area, s.area}, {Result::Perimeter, s.perimeter}}));
}

}  // namespace
}  // namespace orv
