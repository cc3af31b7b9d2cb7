/*
 * Converts finite floats to decimal text and back in two ways: one built on snprintf and strtof,
 * the other on the standard charconv calls. A macro decides whether the functions in orv use
 * charconv or forward to portable. The portable shortest text tries one to nine digits, reads each
 * candidate back and lays out the first that gives the same float. Portable reading checks the
 * grammar itself before calling strtof. That half expects a C locale whose decimal point is '.',
 * since snprintf and strtof follow the locale.
 */
#include "platform/float_chars.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <system_error>

// libc++ before version 17 declares the floating-point to_chars/from_chars but
// does not provide them.
#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 170000
#define ORV_HAVE_FLOAT_CHARCONV 0
#else
// The library's version macro exists only once one of its headers has been included, so this test
// must stay below the includes.
#define ORV_HAVE_FLOAT_CHARCONV 1
#endif

namespace orv {

namespace portable {

std::string ScientificText(float v, int precision) {
    // snprintf returns the length it wanted, not the length it wrote, so the precision must keep
    // the text below 64 characters. With 8 places the longest is 15, as in -1.23456789e-38.
    char buf[64];
    const int n = std::snprintf(buf, sizeof buf, "%.*e", precision, static_cast<double>(v));
    return std::string(buf, n > 0 ? static_cast<size_t>(n) : 0);
}

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// digits[.digits][(e|E)[+|-]digits], with at least one mantissa digit.
bool WellFormed(std::string_view t) {
    size_t i = 0, mantissa = 0;
    while (i < t.size() && IsDigit(t[i])) ++i, ++mantissa;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && IsDigit(t[i])) ++i, ++mantissa;
    }
    // Digits on either side of the point count, so "5." and ".5" pass while "." and ".e5" fail.
    if (mantissa == 0) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        const size_t start = i;
        while (i < t.size() && IsDigit(t[i])) ++i;
        // strtof would read "1e+" as 1 and ignore the rest, so an exponent without digits has to
        // be refused here.
        if (i == start) return false;
    }
    return i == t.size();
}

// Tells a true zero such as "0e5" from "1e-60", which also reads back as 0 but was rounded there.
// The scan stops at the exponent, whose digits say nothing about the mantissa.
bool NonZeroMantissa(std::string_view t) {
    for (char c : t) {
        if (c == 'e' || c == 'E') break;
        if (c >= '1' && c <= '9') return true;
    }
    return false;
}

float ReadBack(const std::string& text) { return std::strtof(text.c_str(), nullptr); }

// Decimal digits (no trailing zeros) and exponent of d.ddd x 10^exp.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

// "1.25e-03" gives the digits "125" and the exponent -3. The text must contain an 'e', as the
// output of ScientificText does.
Decimal FromScientific(const std::string& sci) {
    Decimal d;
    const size_t e = sci.find('e');
    for (size_t i = 0; i < e; ++i)
        if (sci[i] != '.') d.digits.push_back(sci[i]);
    d.exponent = std::atoi(sci.c_str() + e + 1);
    return d;
}

// The p-digit neighbour of `d` one unit up or down in its last digit.
Decimal Neighbour(Decimal d, bool up) {
    std::string& s = d.digits;
    int i = static_cast<int>(s.size()) - 1;
    if (up) {
        while (i >= 0 && s[i] == '9') s[i--] = '0';
        // Every digit was a 9: 999 has become 000, so a leading 1 goes in, one zero goes out and
        // the exponent grows, giving 1.00 x 10^(exp+1) with the digit count unchanged.
        if (i < 0) {
            s.insert(s.begin(), '1');
            s.pop_back();
            ++d.exponent;
        } else {
            ++s[i];
        }
    } else {
        while (i >= 0 && s[i] == '0') s[i--] = '9';
        if (i >= 0) --s[i];
        // From 100 (exponent 2) the borrow leaves 099, which becomes 999 with exponent 1, that is
        // 99.9. A lone 1 becomes 0 and stays so; that cannot read back as the non-zero value
        // sought.
        if (s[0] == '0' && s.size() > 1) {  // 1000 - 1 = 0999: one digit fewer
            s.erase(s.begin());
            s.push_back('9');
            --d.exponent;
        }
    }
    return d;
}

// Writes the digits as a whole number and shifts the exponent to match: "125" with exponent 2
// becomes "125e0".
std::string AsScientific(const Decimal& d) {
    return d.digits + "e" + std::to_string(d.exponent - static_cast<int>(d.digits.size()) + 1);
}

std::string Format(float v, Decimal d) {
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
    const std::string& s = d.digits;
    const int x = d.exponent;
    std::string sci(1, s[0]);
    if (s.size() > 1) sci += "." + s.substr(1);
    const int mag = x < 0 ? -x : x;
    sci += std::string("e") + (x < 0 ? "-" : "+") + (mag < 10 ? "0" : "") + std::to_string(mag);
    std::string fixed;
    if (x >= 0) {
        const size_t whole = static_cast<size_t>(x) + 1;
        // Padding with zeros would turn 134217728, whose shortest digits are 13421773, into
        // 134217730; printing the value itself keeps the last digit exact.
        if (s.size() <= whole) {
            // A whole number: of the texts this long, its exact digits are
            // the closest to the value.
            char buf[64];
            const int n = std::snprintf(buf, sizeof buf, "%.0f", std::fabs(static_cast<double>(v)));
            fixed.assign(buf, n > 0 ? static_cast<size_t>(n) : 0);
        } else {
            fixed = s.substr(0, whole) + "." + s.substr(whole);
        }
    } else {
        // Digits "125" with exponent -3 give "0." plus two zeros plus "125", or 0.00125.
        fixed = "0." + std::string(static_cast<size_t>(-x - 1), '0') + s;
    }
    // Plain notation wins a tie: 10000 is as long as 1e+04 and stays plain, while 100000 is longer
    // than 1e+05 and turns scientific. The sign lengthens both alike, so it is left out of the
    // comparison.
    return (std::signbit(v) ? "-" : "") + (fixed.size() <= sci.size() ? fixed : sci);
}

}  // namespace

std::string ShortestText(float v) {
    const float a = std::fabs(v);
    // Both zeros compare equal, so only the sign bit can tell "-0" from "0".
    if (a == 0.0f) return std::signbit(v) ? "-0" : "0";
    // Counting up from one digit makes the first text that reads back also the one with the fewest
    // digits.
    for (int p = 1; p <= 9; ++p) {
        const std::string nearest = ScientificText(a, p - 1);
        const float back = ReadBack(nearest);
        if (back == a) return Format(v, FromScientific(nearest));
        // The nearest p-digit decimal misses; the one on the other side of
        // the value may still read back as it.
        const Decimal other = Neighbour(FromScientific(nearest), back < a);
        if (ReadBack(AsScientific(other)) == a) return Format(v, other);
    }
    return ScientificText(v, 8);  // unreachable: 9 digits always read back
}

DecimalResult ReadDecimal(std::string_view text, float& out) {
    if (!WellFormed(text)) return DecimalResult::Invalid;
    const float v = ReadBack(std::string(text));
    // strtof returns infinity on overflow. Tiny results that are still non-zero are accepted; only
    // a non-zero text that rounds to 0 is out of range.
    if (std::isinf(v) || (v == 0.0f && NonZeroMantissa(text))) return DecimalResult::OutOfRange;
    out = v;
    return DecimalResult::Ok;
}

}  // namespace portable

#if ORV_HAVE_FLOAT_CHARCONV

std::string ScientificText(float v, int precision) {
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, precision);
    return std::string(buf, res.ptr);
}

std::string ShortestText(float v) {
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

DecimalResult ReadDecimal(std::string_view text, float& out) {
    float v = 0;
    const auto res = std::from_chars(text.data(), text.data() + text.size(), v);
    if (res.ec == std::errc::result_out_of_range) return DecimalResult::OutOfRange;
    // from_chars stops at the first character it can't use, so "1.5x" succeeds with the pointer
    // short of the end and must be refused here.
    if (res.ec != std::errc() || res.ptr != text.data() + text.size()) return DecimalResult::Invalid;
    out = v;
    return DecimalResult::Ok;
}

#else

std::string ScientificText(float v, int precision) { return portable::ScientificText(v, precision); }
std::string ShortestText(float v) { return portable::ShortestText(v); }
DecimalResult ReadDecimal(std::string_view text, float& out) { return portable::ReadDecimal(text, out); }

#endif

}  // namespace orv
