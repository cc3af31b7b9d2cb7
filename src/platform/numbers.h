// Number texts and number parsing of 32-bit floats. Formatting is the general
// format with 7 significant digits; parsing follows the invariant culture (or a
// given one). Callers decide what to do with a failed parse.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/culture.h"

namespace orv {

// General format, 7 significant digits, '.' decimal point, no grouping.
// Plain notation for 1E-04 <= |v| < 1E+07 after rounding, otherwise
// d[.dddddd]E+XX / E-XX (at least two exponent digits). Trailing zeros are
// dropped. -0 is "0"; NaN is "NaN"; infinities "Infinity" / "-Infinity".
std::string NumberText(float v);

// Same digits and notation as NumberText, with the culture's decimal separator.
std::string LocalNumberText(float v, const Culture& culture);

// Invariant parse: leading/trailing white space, optional leading sign, digits
// with ',' group separators (only after a first digit and before the decimal
// point; they are skipped, so "2,5" is 25), optional '.', optional exponent
// (e/E, optional sign, digits). Also "NaN", "Infinity", "-Infinity".
// Fails (nullopt) on empty text, anything else, or a finite value beyond the
// float range.
std::optional<float> ParseNumber(std::string_view text);

// The same grammar with the culture's decimal and group separators.
std::optional<float> ParseNumber(std::string_view text, const Culture& culture);

// Decimal comma rule: every ',' replaced by '.'.
std::string DecimalCommaRule(std::string_view text);

}  // namespace orv
