// The isosceles triangle's case table, checks and arithmetic as plain functions
// over 32-bit floats: which pair of given values makes a case, the check that
// refuses it, the solved values, and the plan of the screen's writes. Reading
// and writing fields is the screen's job (calcularIsosceles).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "calculators/common/case_table.h"
#include "calculators/common/write_plan.h"

namespace orv::iso {

// The five input fields, in declared order: equal side a, base b, height h,
// base angle α, apex angle β.
enum class Field { A, B, H, Alpha, Beta };

enum class Case { AB, AH, AAlpha, ABeta, BH, BAlpha, HAlpha, HBeta, BBeta };

// "AB", "AH", "AAlpha", ...
const char* CaseKey(Case c);

// filled[i]: whether field i (in Field order) holds text. The case whose two
// given fields are filled and the other three empty; nullopt when none is.
std::optional<Case> ChooseCase(const bool filled[5]);

// The two given fields of a case, in parse order.
using GivenPair = calc::GivenPair<Field>;
GivenPair Given(Case c);

// The first failing check's error code (exact text), or nullopt when the
// values pass. first/second are the parsed given values in parse order.
std::optional<std::string> Check(Case c, bool degrees, float first, float second);

// Every value of the solved triangle, angles in the current unit, and the
// screen's writes: the rewritten fields around perimeter, area and height (h).
struct Solution {
    float a, b, h, alpha, beta;
    float area, perimeter;
    calc::WritePlan<Field> plan;
};

Solution Solve(Case c, bool degrees, float first, float second);

// The input fields the screen rewrites with number texts: `before` ahead of
// the derived texts, `after` behind them. Given fields that keep their typed
// text are in neither list.
struct WrittenFields {
    std::vector<Field> before;
    std::vector<Field> after;
};
WrittenFields Writes(Case c);

// The value of one field in a solution.
float ValueOf(const Solution& s, Field f);

}  // namespace orv::iso
