// The right triangle's case table, checks and arithmetic as plain functions over
// 32-bit floats: which pair of given values makes a case, the check that refuses
// it, and the computed values in the order the screen writes them. Reading and
// writing fields is the screen's job (CALCULAR).
#pragma once

#include <optional>
#include <string>
#include <vector>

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
struct GivenPair {
    Field first;
    Field second;
};
GivenPair Given(Case c);

// The first failing check's error code (exact text), or nullopt when the
// values pass. first/second are the parsed given values in parse order.
std::optional<std::string> Check(Case c, bool degrees, float first, float second);

// One computed input-field value, in the order the screen writes it.
struct Write {
    Field field;
    float value;
};

struct Solution {
    std::vector<Write> writes;        // in write order (a field may appear twice)
    float a, b, c, alpha, beta;       // final values, angles in the current unit
    float perimeter;                  // (a + b) + c
    float area;                       // (a * b) * 0.5
};

Solution Solve(Case c, bool degrees, float first, float second);

}  // namespace orv::right
