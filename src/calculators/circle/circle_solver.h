// The circle's case table, checks, arithmetic and formula-sheet texts as plain
// functions over 32-bit floats. Which fields the screen reads and writes, and
// when, is the screen's job (CalcularCirculo).
#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/culture.h"

namespace orv::circle {

enum class Case { R, D, L };

// "R", "d", "L".
const char* CaseKey(Case c);

// The case whose one field holds text (tried r, d, L); nullopt for none or
// more than one.
std::optional<Case> ChooseCase(bool rFilled, bool dFilled, bool lFilled);

// "< 0" before "= 0"; nullopt when the given value passes (NaN passes).
std::optional<std::string> Check(Case c, float given);

// The screen's six floats. Solve reads the given one (r, d or L) and computes
// the case's three values in place; the others keep what they held.
struct Floats {
    float ladoR = 0, ladoL = 0, ladoD = 0, area = 0, diametro = 0, longitud = 0;
};
void Solve(Case c, Floats& f);

}  // namespace orv::circle
