// The circle's arithmetic alone: each case's three values, the checks, the
// case choice and the screen's write plan.
#include "calculators/circle/circle_solver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace orv {
namespace {

// The initializers follow the order of the struct: ladoR, ladoL, ladoD, area, diametro, longitud.
// The 99s, 7 and 5s are markers: one that survives shows the case did not write that float.
TEST(CircleSolver, EachCaseComputesItsThreeValuesAndLeavesTheOthers) {
    circle::Floats r{2.5f, 99, 99, 0, 0, 0};
    r = circle::Solve(circle::Case::R, r).floats;
    // Floats are compared exactly, so the expression must round as the solver does: r * π added to
    // itself, not r * 2 * π rearranged.
    EXPECT_EQ(r.longitud, 2.5f * 3.1415927f + 2.5f * 3.1415927f);
    EXPECT_EQ(r.area, (2.5f * 2.5f) * 3.1415927f);
    EXPECT_EQ(r.diametro, 5.0f);
    EXPECT_EQ(r.ladoD, 99.0f) << "case R computes the diameter into its own float";

    circle::Floats d{99, 99, 2, 0, 7, 0};
    d = circle::Solve(circle::Case::D, d).floats;
    EXPECT_EQ(d.ladoR, 1.0f);
    EXPECT_EQ(d.longitud, 2 * 3.1415927f);
    // The division by 4 is written as a product with 0.25, applied last, to match the solver bit
    // for bit.
    EXPECT_EQ(d.area, ((2.0f * 2.0f) * 3.1415927f) * 0.25f);
    EXPECT_EQ(d.diametro, 7.0f);

    circle::Floats l{0, 10, 0, 0, 5, 5};
    l = circle::Solve(circle::Case::L, l).floats;
    EXPECT_EQ(l.ladoR, 10.0f / 6.2831855f);
    EXPECT_EQ(l.ladoD, 10.0f / 3.1415927f);
    EXPECT_EQ(l.area, 100.0f / 12.566371f);
    EXPECT_EQ(l.longitud, 5.0f) << "case L leaves the computed-circumference float alone";
}

// The field and result texts show the case's own floats: from r the diameter
// text is the computed diameter while the held d float stays; from L the
// circumference text is the given L.
TEST(CircleSolver, WritePlanShowsEachCasesOwnFloats) {
    using calc::Result;
    using W = calc::Write<circle::Field>;
    using R = calc::Write<Result>;
    // All three sides are held at once, with values that don't belong to one circle, so a plan
    // that read the wrong float would show: r = 2, L = 10, d = 7.
    const circle::Floats held{2, 10, 7, 0, 0, 0};
    const circle::Solution r = circle::Solve(circle::Case::R, held);
    EXPECT_EQ(r.plan.before, (std::vector<W>{{circle::Field::D, 4}, {circle::Field::L, r.floats.longitud}}));
    EXPECT_EQ(
        r.plan.results,
        (std::vector<R>{{Result::Diameter, 4}, {Result::Area, r.floats.area}, {Result::Length, r.floats.longitud}}));
    EXPECT_EQ(r.floats.ladoD, 7.0f);

    // From d = 7 the radius written is 3.5; the held r = 2 plays no part.
    const circle::Solution d = circle::Solve(circle::Case::D, held);
    EXPECT_EQ(d.plan.before, (std::vector<W>{{circle::Field::R, 3.5f}, {circle::Field::L, d.floats.longitud}}));
    EXPECT_EQ(d.plan.results.front(), (R{Result::Diameter, 7}));

    const circle::Solution l = circle::Solve(circle::Case::L, held);
    EXPECT_EQ(l.plan.before, (std::vector<W>{{circle::Field::R, l.floats.ladoR}, {circle::Field::D, l.floats.ladoD}}));
    // Here the length is the given 10, and the diameter is the computed ladoD, 10 / π.
    EXPECT_EQ(
        l.plan.results,
        (std::vector<R>{{Result::Diameter, l.floats.ladoD}, {Result::Area, l.floats.area}, {Result::Length, 10}}));
    EXPECT_TRUE(l.plan.after.empty());
}

// Negative zero is not below 0 but does equal it, so it gets the "= 0" code. The case choice gives
// nothing unless exactly one flag is set.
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
