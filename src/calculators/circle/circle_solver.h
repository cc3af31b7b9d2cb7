// The circle's case table, checks and arithmetic as plain functions over
// 32-bit floats, and the plan of the screen's writes. Reading fields and
// writing texts is the screen's job (CalcularCirculo).
#pragma once

#include <optional>
#include <string>

#include "calculators/common/write_plan.h"

namespace orv::circle {

enum class Case { R, D, L };

// The three input fields.
enum class Field { R, D, L };

// "R", "d", "L".
const char* CaseKey(Case c);

// The case whose one field holds text (tried r, d, L); nullopt for none or
// more than one.
std::optional<Case> ChooseCase(bool rFilled, bool dFilled, bool lFilled);

// "< 0" before "= 0"; nullopt when the given value passes (NaN passes).
std::optional<std::string> Check(Case c, float given);

// The screen's six floats.
struct Floats {
    float ladoR = 0, ladoL = 0, ladoD = 0, area = 0, diametro = 0, longitud = 0;
};

// `floats`: the held floats with the case's three computed values (the others
// keep what they held). `plan`: the two fields that were not given, then the
// diameter, area and circumference texts, each with the float it shows.
struct Solution {
    Floats floats;
    calc::WritePlan<Field> plan;
};

// Reads the given float (r, d or L) of `held`.
Solution Solve(Case c, const Floats& held);

}  // namespace orv::circle
