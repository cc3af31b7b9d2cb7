// The scalene triangle's case table, checks and arithmetic as plain functions
// over 32-bit floats: which three given inputs make a case, the checks that
// refuse it, every computed value and the fields the screen writes back, in
// order. Reading fields and writing texts are the screen's job (CalcularEscaleno).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "calculators/common/write_plan.h"
#include "platform/culture.h"

namespace orv::scalene {

// The seven input fields, in declared order (a, b, c, h, α, β, γ).
enum class Field { A, B, C, H, Alpha, Beta, Gamma };
constexpr int kFieldCount = 7;

// The 31 cases, in table order.
enum class Case {
    ABC,
    ABH,
    ABAlpha,
    ABBeta,
    ABGamma,
    ACH,
    ACAlpha,
    ACBeta,
    ACGamma,
    AHAlpha,
    AHBeta,
    BCH,
    BCAlpha,
    BCBeta,
    BCGamma,
    AAlphaBeta,
    AAlphaGamma,
    ABetaGamma,
    BHAlpha,
    BHGamma,
    BAlphaBeta,
    BAlphaGamma,
    BBetaGamma,
    CHBeta,
    CHGamma,
    CAlphaBeta,
    CAlphaGamma,
    CBetaGamma,
    HAlphaBeta,
    HAlphaGamma,
    HBetaGamma
};
constexpr int kCaseCount = 31;

// "ABC", "ABH", "ABAlpha", ...
const char* CaseKey(Case c);
std::optional<Case> CaseFromKey(const std::string& key);

// What the filled inputs make: a case, one of the four combinations that fit
// no single triangle ({α, β, γ}, {a, h, γ}, {b, h, β}, {c, h, α}), or nothing.
struct Choice {
    enum class Kind { Solvable, Unsolvable, Missing } kind;
    Case c = Case::ABC;
};

// filled[i]: whether field i (in Field order) holds text.
Choice ChooseCase(const bool filled[kFieldCount]);

// The three given fields of a case, in the order of its key (the parse order).
std::vector<Field> Given(Case c);

// The input fields the screen writes back after a solve, in writing order.
std::vector<Field> Written(Case c);

// Every float the solver reads or writes; angles in the current unit.
struct Values {
    float a = 0, b = 0, c = 0, h = 0, alpha = 0, beta = 0, gamma = 0;
    float area = 0, perimeter = 0, n = 0;

    float& Of(Field f);
};

// Runs the case's checks in order; the first failing one's error code (limit
// angles written with the culture's number format), or nullopt. `v` holds the
// parsed given values; the checks store in it what the screen keeps of them:
// the limit angle of a refused case in n, and the angle three height cases
// (BHGamma, CHBeta, CHGamma) take before checking.
std::optional<std::string> Check(Case c, bool degrees, const Culture& culture, Values& v);

// Every value that was not given, for a case whose checks passed: `given`
// with the computed values filled in.
Values Solve(Case c, bool degrees, const Culture& culture, const Values& given);

// The screen's writes after a solve: the fields of Written(c), then area,
// perimeter and height, each with its value in `v`.
calc::WritePlan<Field> Plan(Case c, Values v);

// True when every side, the height, the angles, the area and the perimeter
// are finite and not negative, i.e. the values describe a real triangle.
bool IsTriangle(const Values& v);

// True for the flat triangle the checks let pass on purpose: case ABC with c
// equal to a + b or to the difference of a and b (its area and height are 0).
bool IsFlat(Case c, const Values& v);

}  // namespace orv::scalene
