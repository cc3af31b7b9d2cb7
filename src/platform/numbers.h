// Number texts and number parsing of 32-bit floats. Formatting is the general
// format with 7 significant digits; parsing follows the invariant culture, or a
// given culture read the way its users write. Callers decide what to do with a
// failed parse.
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

// Culture parse, reading a number as a user of the culture means it. The same
// grammar with the culture's decimal separator, but a group separator counts
// only between whole groups: a first group of one to three digits (not
// starting with 0), then groups of exactly three, before the decimal
// separator (es-ES "1.234,5" is 1234.5, "4.5" is not grouped). Where the
// culture groups with a space, a blank, U+00A0 and U+202F all group. A text
// that is not a number so read, holds no decimal separator of the culture and
// has exactly one '.' (culture writing ',') or ',' (culture writing '.') takes
// that mark as the decimal separator: "4.5" in es-ES and "4,5" in en-US are
// 4.5, "12.34.5" still fails. This holds for the invariant culture too, so
// ParseNumber(t, InvariantCulture()) reads "2,5" as 2.5 where ParseNumber(t)
// reads 25.
std::optional<float> ParseNumber(std::string_view text, const Culture& culture);

// Whether the parse of the same name fails on `text` only because it is a
// number beyond the float range ("1e39", "-4e38").
bool BeyondFloatRange(std::string_view text);
bool BeyondFloatRange(std::string_view text, const Culture& culture);

// The same two parses on the portable conversions of float_chars.h (what the
// browser build uses), so tests can check that both builds read alike.
namespace portable {
std::optional<float> ParseNumber(std::string_view text);
std::optional<float> ParseNumber(std::string_view text, const Culture& culture);
}  // namespace portable

// Decimal comma rule: every ',' replaced by '.'.
std::string DecimalCommaRule(std::string_view text);

}  // namespace orv
