// The angle constants every figure uses, as the 32-bit floats the arithmetic
// is written with: the unit-switch factors, the right angle and the half turn.
#pragma once

namespace orv::angles {

constexpr float kRadToDeg = 57.29578f;
constexpr float kDegToRad = 0.017453292f;
constexpr float kRightRad = 1.5707964f;
constexpr float kRightDeg = 90.0f;
constexpr float kHalfTurnRad = 3.1415927f;  // π
constexpr float kHalfTurnDeg = 180.0f;

}  // namespace orv::angles
