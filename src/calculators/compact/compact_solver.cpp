#include "calculators/compact/compact_solver.h"

#include "calculators/right/right_solver.h"

namespace orv::compact {

std::optional<std::string> Check(float a, float b) { return right::Check(right::Case::AB, true, a, b); }

Values Solve(bool degrees, float a, float b) {
    const right::Solution s = right::Solve(right::Case::AB, degrees, a, b);
    return {s.c, s.alpha, s.beta, s.perimeter, s.area};
}

}  // namespace orv::compact
