/*
 * Sorts the floats of one solve into an error code or none by a chain of tests whose order
 * matters: each test relies on the earlier ones having returned. The given values are judged
 * first, then the results, and a NaN result goes back to the given values for its cause.
 */
#include "calculators/common/non_numbers.h"

#include <cmath>
#include <cstdlib>

namespace orv::calc {

namespace {

// Beyond these a value's square leaves the normal floats: 2^64 and 2^-63.
constexpr float kLargeScale = 18446744073709551616.0f;
// The square of 2^-63 is 2^-126, the smallest normal float, so anything smaller squares to a
// subnormal or 0.
constexpr float kSmallScale = 1.0842021724855044e-19f;

bool Any(std::span<const float> values, bool (*test)(float)) {
    for (float v : values)
        if (test(v)) return true;
    return false;
}

const char* NotANumberCause(std::span<const float> given, NonNumberRule rule) {
    if (Any(given, [](float g) { return std::fabs(g) > kLargeScale; })) return kTooLargeCode;
    if (Any(given, [](float g) { return std::fabs(g) < kSmallScale; })) return kTooSmallCode;
    if (rule.noTriangleNotice) return nullptr;
    // Distance from 1 is measured in powers of two: for 3 and 0.001 the exponents are 1 and -10,
    // so -10 wins and the code is too small. A tie keeps the earlier value.
    int farthest = 0;
    for (float g : given) {
        const int e = std::ilogb(g);
        if (std::abs(e) > std::abs(farthest)) farthest = e;
    }
    return farthest < 0 ? kTooSmallCode : kTooLargeCode;
}

}  // namespace

std::optional<std::string> NonNumberCode(std::span<const float> given, std::span<const float> results,
                                         NonNumberRule rule) {
    if (Any(given, [](float g) { return !std::isfinite(g); })) return kNotFiniteCode;
    const bool givenZero = Any(given, [](float g) { return g == 0.0f; });
    // Must come before the NaN test, so that NotANumberCause never takes the exponent of a 0.
    if (givenZero && Any(results, [](float r) { return !std::isfinite(r); })) return kZeroCode;
    if (Any(results, [](float r) { return std::isinf(r); })) return kTooLargeCode;
    if (Any(results, [](float r) { return std::isnan(r); })) {
        if (const char* code = NotANumberCause(given, rule)) return code;
        return std::nullopt;
    }
    // With a 0 given, a 0 or tiny result can be right.
    if (givenZero) return std::nullopt;
    if (Any(results, [](float r) { return std::fpclassify(r) == FP_SUBNORMAL; })) return kTooSmallCode;
    if (!rule.zerosOnPurpose && Any(results, [](float r) { return r == 0.0f; })) return kTooSmallCode;
    return std::nullopt;
}

}  // namespace orv::calc
