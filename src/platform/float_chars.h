// Float <-> decimal text conversions, correctly rounded, with the results of
// std::to_chars / std::from_chars. Some standard libraries (the one the
// browser build links) lack the floating-point overloads; there the portable
// versions below do the work, built on printf / strtof, which are correctly
// rounded too. Both versions are always compiled so the portable one can be
// checked against the standard one.
#pragma once

#include <string>
#include <string_view>

namespace orv {

// "d.ddde+XX" with `precision` digits after the point (to_chars scientific).
std::string ScientificText(float v, int precision);

// The shortest text that reads back as the same float, in plain or
// scientific notation, whichever is shorter (to_chars without a format).
// Finite values only.
std::string ShortestText(float v);

enum class DecimalResult { Ok, OutOfRange, Invalid };

// Reads a whole text "digits[e[-]digits]" (what from_chars accepts in its
// general format, no sign) into `out`. OutOfRange: the value overflows or
// rounds to zero (`out` untouched).
DecimalResult ReadDecimal(std::string_view text, float& out);

namespace portable {
std::string ScientificText(float v, int precision);
std::string ShortestText(float v);
DecimalResult ReadDecimal(std::string_view text, float& out);
}  // namespace portable

}  // namespace orv
