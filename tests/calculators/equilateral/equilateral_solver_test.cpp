// The equilateral triangle's pure functions: the case choice, the two checks,
// the arithmetic in its float grouping and the screen's write plan.
#include "calculators/equilateral/equilateral_solver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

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

TEST(EquilateralCases, OneFilledFieldMakesTheCase) {
    EXPECT_EQ(ChooseCase(true, false).kind, Choice::Kind::Solvable);
    EXPECT_EQ(ChooseCase(true, false).c, Case::A);
    EXPECT_EQ(ChooseCase(false, true).c, Case::H);
    EXPECT_EQ(ChooseCase(true, true).kind, Choice::Kind::TooMany);
    EXPECT_EQ(ChooseCase(false, false).kind, Choice::Kind::Missing);
}

// The side field keeps its typed text when the side is given; from the height
// it is written first. The height field is written in both cases.
TEST(EquilateralSolve, WritePlanOfBothCases) {
    using calc::Result;
    const Solution a = Solve(Case::A, 2);
    EXPECT_EQ(a.plan.before, (std::vector<calc::Write<Field>>{{Field::H, a.h}}));
    const Solution h = Solve(Case::H, 3);
    EXPECT_EQ(h.plan.before, (std::vector<calc::Write<Field>>{{Field::A, h.a}, {Field::H, 3}}));
    EXPECT_EQ(h.plan.results, (std::vector<calc::Write<Result>>{
                                  {Result::Height, 3}, {Result::Area, h.area}, {Result::Perimeter, h.perimeter}}));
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
