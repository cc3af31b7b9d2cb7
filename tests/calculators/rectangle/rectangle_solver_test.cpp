// The rectangle's arithmetic alone: the checks in their order, perimeter, area
// and the right angle.
#include <gtest/gtest.h>

#include <optional>
#include <tuple>

#include "calculators/rectangle/rectangle_solver.h"

namespace orv {
namespace {

TEST(RectangleSolver, ChecksInTheirOrderAndTheArithmetic) {
    const std::tuple<float, float, const char*> rows[] = {
        {0, 0, "ERR B = 0 "}, {0, -1, "ERR B < 0 "}, {-1, 0, "ERR A < 0 "}, {0, 5, "ERR A = 0 "}, {-1, -1, "ERR A < 0 "}};
    for (const auto& [a, b, code] : rows) EXPECT_EQ(rectangle::Check(a, b), code) << a << " x " << b;
    EXPECT_EQ(rectangle::Check(3, 4), std::nullopt);
    const rectangle::Solution v = rectangle::Solve(true, 2.5f, 4);
    EXPECT_EQ(v.perimeter, 13.0f);
    EXPECT_EQ(v.area, 10.0f);
    EXPECT_EQ(rectangle::RightAngle(false), 90.0f * 0.017453292f);
}

}  // namespace
}  // namespace orv
