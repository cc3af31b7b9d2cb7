// The square's case table, checks, arithmetic and formula-sheet texts as plain
// functions over 32-bit floats. Reading and writing fields, and the fixed
// right-angle text, are the screen's job (Cuadrado).
#pragma once

#include <array>
#include <optional>
#include <string>

namespace orv::square {

enum class Case { A, D };

// "A", "D".
const char* CaseKey(Case c);

// a filled and d empty: "A"; a empty and d filled: "D"; otherwise nullopt.
std::optional<Case> ChooseCase(bool aFilled, bool dFilled);

// "< 0" before "= 0"; nullopt when the given value passes.
std::optional<std::string> Check(Case c, float given);

struct Values {
    float a, d, perimeter, area;
};

// From the given side (case "A") or diagonal (case "D").
Values Solve(Case c, float given);

}  // namespace orv::square
