// Shared by the two halves of the scalene solver (the cases without and with
// the height): unit-aware trigonometry, the common checks and the constants.
// Not for the screen; it calls scalene_solver.h.
#pragma once

#include <optional>
#include <string>

#include "calculators/common/angles.h"
#include "calculators/scalene/scalene_solver.h"
#include "platform/math32.h"
#include "platform/numbers.h"

namespace orv::scalene {

using angles::kDegToRad;
using angles::kRadToDeg;
constexpr float kPi = angles::kHalfTurnRad;

inline float Sq(float x) { return x * x; }
// 2x·y as one factor: (x + x) · y.
inline float Two(float x, float y) { return (x + x) * y; }
// acos with its argument clamped to [-1, 1].
float AcosClamped(float r);

// The angle unit and the culture of one solve.
struct Ctx {
    bool degrees;
    const Culture& culture;

    float S() const { return degrees ? 180.0f : kPi; }
    float SinU(float t) const;
    float CosU(float t) const;
    float AsinU(float r) const;
    float AcosU(float r) const;
    std::string Local(float v) const;

    // A given angle at or above a half turn: "ERR α >= 180 " / "ERR α >= π ".
    std::optional<std::string> AngleCheck(float t, const char* name) const;
    // Two given angles whose sum reaches a half turn; `names` as in the code ("β + α").
    std::optional<std::string> SumCheck(float sum, const char* names) const;
    // Angle θ, the side u opposite it and a second side w: when u <= w and θ
    // reaches the limit asin(u / w), stores the limit in v.n and returns the
    // code followed by its local number text.
    std::optional<std::string> TwoSidesAndAngle(float theta, float u, float w, const char* code, Values& v) const;
};

// The twelve cases with the height: their checks (which store what a refused
// case keeps, as Check says) and their arithmetic.
std::optional<std::string> CheckWithHeight(Case c, const Ctx& x, Values& v);
void SolveWithHeight(Case c, const Ctx& x, Values& v);

}  // namespace orv::scalene
