// The square's case table, checks and arithmetic as plain functions over
// 32-bit floats, and the plan of the screen's writes. Reading and writing
// fields, and the fixed right-angle text, are the screen's job (Cuadrado).
#pragma once

#include <optional>
#include <string>

#include "calculators/common/write_plan.h"

namespace orv::square {

enum class Case { A, D };

// The two input fields.
enum class Field { A, D };

// "A", "D".
const char* CaseKey(Case c);

// a filled and d empty: "A"; a empty and d filled: "D"; otherwise nullopt.
std::optional<Case> ChooseCase(bool aFilled, bool dFilled);

// "< 0" before "= 0"; nullopt when the given value passes.
std::optional<std::string> Check(Case c, float given);

struct Values {
    float a, d, perimeter, area;
};

// The solved values and the screen's writes: height (a), area and perimeter,
// then the field that was not given.
struct Solution : Values {
    calc::WritePlan<Field> plan;
};

// From the given side (case "A") or diagonal (case "D").
Solution Solve(Case c, float given);

}  // namespace orv::square
