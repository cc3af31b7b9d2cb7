// The rectangle's arithmetic alone: the checks in their order, perimeter, area,
// the right angle, the case choice and the screen's write plan.
#include "calculators/rectangle/rectangle_solver.h"

#include <gtest/gtest.h>

#include <optional>
#include <tuple>
#include <vector>

namespace orv {
namespace {

// Rows with two bad sides pin the precedence. A negative A is reported first, then a negative or
// zero B, and A = 0 comes last, so 0 x 0 gives the B code and -1 x 0 the A code.
TEST(RectangleSolver, ChecksInTheirOrderAndTheArithmetic) {
    const std::tuple<float, float, const char*> rows[] = {{0, 0, "ERR B = 0 "},
                                                          {0, -1, "ERR B < 0 "},
                                                          {-1, 0, "ERR A < 0 "},
                                                          {0, 5, "ERR A = 0 "},
                                                          {-1, -1, "ERR A < 0 "}};
    for (const auto& [a, b, code] : rows) EXPECT_EQ(rectangle::Check(a, b), code) << a << " x " << b;
    EXPECT_EQ(rectangle::Check(3, 4), std::nullopt);
    // Both results are exact in binary floats, 2 * (2.5 + 4) = 13 and 2.5 * 4 = 10, so plain
    // equality holds.
    const rectangle::Solution v = rectangle::Solve(true, 2.5f, 4);
    EXPECT_EQ(v.perimeter, 13.0f);
    EXPECT_EQ(v.area, 10.0f);
    // The expected value is a float product, so equality needs the same constant and the same
    // float arithmetic in the solver.
    EXPECT_EQ(rectangle::RightAngle(false), 90.0f * 0.017453292f);
}

TEST(RectangleSolver, BothSidesMakeTheCaseAndThePlanWritesAlphaFirst) {
    EXPECT_EQ(rectangle::ChooseCase(true, true), rectangle::Case::AB);
    EXPECT_EQ(rectangle::ChooseCase(true, false), std::nullopt);
    EXPECT_EQ(rectangle::ChooseCase(false, true), std::nullopt);
    using calc::Result;
    for (const bool degrees : {true, false}) {
        const rectangle::Solution s = rectangle::Solve(degrees, 2.5f, 4);
        EXPECT_EQ(s.alpha, rectangle::RightAngle(degrees));
        // Vector equality fixes the number of writes as well as their order, so an extra write
        // ahead of the results would fail here.
        EXPECT_EQ(s.plan.before, (std::vector<calc::Write<rectangle::Field>>{{rectangle::Field::Alpha, s.alpha}}));
        EXPECT_EQ(s.plan.results, (std::vector<calc::Write<Result>>{
                                      {Result::Height, 2.5f}, {Result::Area, 10}, {Result::Perimeter, 13}}));
    }
}

}  // namespace
}  // namespace orv
