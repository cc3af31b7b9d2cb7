// The look every figure screen takes at a solve's values before it writes
// any of them: a value that is not a finite number, or one that came out 0 or
// subnormal from given values that are all finite and non-zero, is no result
// to show. This only reads the floats the solver computed and names the
// cause as an error code; the arithmetic stays the solver's.
#pragma once

#include <optional>
#include <span>
#include <string>

namespace orv::calc {

// The codes, one per cause (their sentences are the shared rows of
// assets/i18n/errors.json).
inline constexpr const char* kNotFiniteCode = "ERR NaN ";  // a given value is NaN or infinite
inline constexpr const char* kTooLargeCode = "ERR ∞ ";     // finite values overflowed
inline constexpr const char* kTooSmallCode = "ERR 1/∞ ";   // finite, non-zero values underflowed
inline constexpr const char* kZeroCode = "ERR = 0 ";       // a 0 the checks let through (an angle)

// What a screen's results may hold that the rule would otherwise refuse.
struct NonNumberRule {
    // The zeros are the screen's on purpose (a flat triangle the checks let pass).
    bool zerosOnPurpose = false;
    // Not-a-number from given values of ordinary size means values that fit
    // no triangle, which the screen says with a notice of its own.
    bool noTriangleNotice = false;
};

// The cause's code, or nothing when every result can be shown:
// - a given value that is NaN or infinite: kNotFiniteCode;
// - a result that is not finite while a given value is 0: kZeroCode;
// - an infinite result: kTooLargeCode;
// - a NaN result: kTooLargeCode when some given value is beyond 2^64 (its
//   square overflows), kTooSmallCode when some is below 2^-63 (its square is
//   subnormal); from values of ordinary size nothing under noTriangleNotice,
//   else the code of the given value farthest from 1;
// - with every given value non-zero, a result that is 0 or subnormal:
//   kTooSmallCode, unless the rule's zeros are on purpose (a subnormal never is).
std::optional<std::string> NonNumberCode(std::span<const float> given, std::span<const float> results,
                                         NonNumberRule rule = {});

}  // namespace orv::calc
