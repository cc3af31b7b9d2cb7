// What the scalene screen runs on a calculate press: the checks, then the
// arithmetic when they pass, on the same values.
#pragma once

#include <optional>
#include <string>

#include "calculators/scalene/scalene_solver.h"

namespace orv::scalene {

inline std::optional<std::string> CheckThenSolve(Case c, bool degrees, const Culture& culture, Values& v) {
    auto code = Check(c, degrees, culture, v);
    if (!code) v = Solve(c, degrees, culture, v);
    return code;
}

}  // namespace orv::scalene
