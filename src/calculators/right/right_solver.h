// The right triangle's case table, checks and arithmetic as plain functions over
// 32-bit floats: which pair of given values makes a case, the check that refuses
// it, the computed values and the plan of the screen's writes. Reading and
// writing fields is the screen's job (CALCULAR).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "calculators/common/case_table.h"
#include "calculators/common/write_plan.h"

namespace orv::right {

// The five input fields, in declared order.
enum class Field { A, B, C, Alpha, Beta };

enum class Case { AB, AC, BC, AAlpha, BAlpha, CAlpha, ABeta, BBeta, CBeta };

// "AB", "AC", "BC", "AAlpha", ...
const char* CaseKey(Case c);
std::optional<Case> CaseFromKey(const std::string& key);

// filled[i]: whether field i (in Field order) holds text. The first case (in
// table order) whose two given fields are filled and the other three empty.
std::optional<Case> ChooseCase(const bool filled[5]);

// The two given fields of a case, in parse order.
using GivenPair = calc::GivenPair<Field>;
GivenPair Given(Case c);

// The first failing check's error code (exact text), or nullopt when the
// values pass. first/second are the parsed given values in parse order.
std::optional<std::string> Check(Case c, bool degrees, float first, float second);

using Write = calc::Write<Field>;

struct Solution {
    float a, b, c, alpha, beta;  // final values, angles in the current unit
    float perimeter;             // (a + b) + c
    float area;                  // (a * b) * 0.5
    // The computed fields in write order (a field may appear twice), then
    // height (a), area and perimeter: in this order for "AB", reversed for
    // every other case.
    calc::WritePlan<Field> plan;
};

Solution Solve(Case c, bool degrees, float first, float second);

}  // namespace orv::right
