// Number texts (general format, 7 significant digits) and number parsing of
// 32-bit floats: white space, sign, digits with group separators (skipped, or
// whole groups of three in the culture parse), decimal separator and exponent.
// The rounding in both directions is left to the correctly rounded conversions
// of float_chars.h.
#include "platform/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <system_error>

#include "platform/float_chars.h"

namespace orv {
namespace {

// ---------------------------------------------------------------- formatting

constexpr int kSignificantDigits = 7;

// Exponent range (of d.dddddd x 10^exp) written in plain notation.
constexpr int kPlainMinExponent = -4;
constexpr int kPlainMaxExponent = kSignificantDigits - 1;

// Writes the text of a finite, non-zero float in the general format into
// `out` (at least 16 chars); returns its length.
int FiniteText(float v, char* out) {
    // "d.dddddde+XX" (the layout of to_chars and of printf's %.6e): the
    // digits and the exponent after rounding to 7 places.
    const std::string sci = ScientificText(std::fabs(v), kSignificantDigits - 1);
    char digits[kSignificantDigits];
    digits[0] = sci[0];
    std::memcpy(digits + 1, sci.data() + 2, kSignificantDigits - 1);
    int count = kSignificantDigits;
    while (count > 1 && digits[count - 1] == '0') --count;
    int exponent = 0;
    for (std::size_t i = 10; i < sci.size(); ++i) exponent = exponent * 10 + (sci[i] - '0');
    if (sci[9] == '-') exponent = -exponent;

    // At most 13 chars: sign, "0.", three zeros and seven digits; or sign,
    // seven digits, point, "E-" and two digits.
    char* p = out;
    if (std::signbit(v)) *p++ = '-';
    if (exponent >= kPlainMinExponent && exponent <= kPlainMaxExponent) {
        if (exponent >= 0) {
            const int intLength = exponent + 1;
            if (count <= intLength) {
                for (int i = 0; i < count; ++i) *p++ = digits[i];
                for (int i = count; i < intLength; ++i) *p++ = '0';
            } else {
                for (int i = 0; i < intLength; ++i) *p++ = digits[i];
                *p++ = '.';
                for (int i = intLength; i < count; ++i) *p++ = digits[i];
            }
        } else {
            *p++ = '0';
            *p++ = '.';
            for (int i = 0; i < -exponent - 1; ++i) *p++ = '0';
            for (int i = 0; i < count; ++i) *p++ = digits[i];
        }
    } else {
        *p++ = digits[0];
        if (count > 1) {
            *p++ = '.';
            for (int i = 1; i < count; ++i) *p++ = digits[i];
        }
        *p++ = 'E';
        *p++ = exponent < 0 ? '-' : '+';
        const int magnitude = exponent < 0 ? -exponent : exponent;
        if (magnitude < 10) *p++ = '0';
        p = std::to_chars(p, out + 16, magnitude).ptr;
    }
    return static_cast<int>(p - out);
}

// A press writes the same few values many times over (its result fields, the
// formula sheet's lines and value cells): the texts made last are kept, by the
// float's bits, so each value is converted once. Two places per hash, the
// older one replaced, so two values of one hash do not push each other out.
struct RecentText {
    std::uint32_t bits = 0;
    std::uint8_t length = 0;  // 0: empty place
    char text[15] = {};
};
struct RecentSet {
    RecentText way[2];
    std::uint8_t older = 0;
};
thread_local RecentSet recentTexts[128];  // the set is the top 7 bits of a hash

std::string CachedFiniteText(float v) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    RecentSet& set = recentTexts[(bits * 2654435761u) >> 25];
    for (int w = 0; w < 2; ++w) {
        const RecentText& t = set.way[w];
        if (t.length != 0 && t.bits == bits) {
            set.older = static_cast<std::uint8_t>(1 - w);
            return std::string(t.text, t.length);
        }
    }
    char out[16];
    const int length = FiniteText(v, out);
    RecentText& t = set.way[set.older];
    set.older = static_cast<std::uint8_t>(1 - set.older);
    t.bits = bits;
    t.length = static_cast<std::uint8_t>(length);
    std::memcpy(t.text, out, static_cast<std::size_t>(length));
    return std::string(out, static_cast<std::size_t>(length));
}

// ------------------------------------------------------------------- parsing

constexpr std::string_view kNaN = "NaN";
constexpr std::string_view kInfinity = "Infinity";
constexpr std::string_view kNegativeInfinity = "-Infinity";
constexpr std::string_view kPositiveInfinity = "+Infinity";

// Significant digits kept; more digits only matter as a sticky "something
// non-zero follows", which is enough to round any float correctly (a float
// needs at most 112 significant digits to decide a tie).
constexpr std::size_t kMaxDigits = 768;

// Exponent values beyond this are saturated: they overflow or underflow anyway.
constexpr std::int64_t kExponentLimit = 1000000000000000;  // 1e15

// Decimal exponents (of 0.ddd x 10^E) beyond which a float surely overflows or
// is surely zero; between them the correctly rounded read decides.
constexpr std::int64_t kOverflowExponent = 40;
constexpr std::int64_t kUnderflowExponent = -47;

bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view TrimWhite(std::string_view s) {
    while (!s.empty() && IsWhite(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsWhite(s.back())) s.remove_suffix(1);
    return s;
}

constexpr std::string_view kSpace = " ";
constexpr std::string_view kNoBreakSpace = "\xC2\xA0";            // U+00A0
constexpr std::string_view kNarrowNoBreakSpace = "\xE2\x80\xAF";  // U+202F

bool IsSpaceSeparator(std::string_view sep) {
    return sep == kSpace || sep == kNoBreakSpace || sep == kNarrowNoBreakSpace;
}

// Number of text bytes at text[pos] that match the separator sep, 0 if none.
// Where the culture groups with a space of any kind, a plain blank, a no-break
// space and a narrow no-break space all stand for it: users type the first and
// paste the others.
std::size_t SeparatorLength(std::string_view text, std::size_t pos, std::string_view sep) {
    if (sep.empty()) return 0;
    const std::string_view rest = text.substr(pos);
    if (IsSpaceSeparator(sep)) {
        for (std::string_view space : {kSpace, kNoBreakSpace, kNarrowNoBreakSpace}) {
            if (rest.substr(0, space.size()) == space) return space.size();
        }
        return 0;
    }
    return rest.substr(0, sep.size()) == sep ? sep.size() : 0;
}

// Exactly three digits at text[pos], and no fourth.
bool WholeGroupAt(std::string_view text, std::size_t pos) {
    if (pos + 3 > text.size()) return false;
    for (std::size_t i = pos; i < pos + 3; ++i) {
        if (!IsDigit(text[i])) return false;
    }
    return pos + 3 == text.size() || !IsDigit(text[pos + 3]);
}

std::optional<float> ParseSymbol(std::string_view text) {
    const std::string_view t = TrimWhite(text);
    if (t == kNaN) return std::numeric_limits<float>::quiet_NaN();
    if (t == kInfinity || t == kPositiveInfinity) return std::numeric_limits<float>::infinity();
    if (t == kNegativeInfinity) return -std::numeric_limits<float>::infinity();
    return std::nullopt;
}

using DecimalReader = DecimalResult (*)(std::string_view, float&);

// How group separators in the integer part are read.
enum class Grouping {
    Skipped,      // anywhere after the first digit (the invariant parse)
    WholeGroups,  // only between groups of three digits after a first group of
                  // one to three digits that does not start with 0
};

struct Separators {
    std::string_view decimal;
    std::string_view group;
    Grouping grouping;
};

struct Reading {
    bool wellFormed = false;     // the text follows the grammar
    std::optional<float> value;  // nullopt: not well formed, or beyond the float range
};

// The numeric grammar (no symbols).
Reading ParseDecimal(std::string_view text, const Separators& sep, DecimalReader read) {
    const std::size_t n = text.size();
    std::size_t p = 0;

    while (p < n && IsWhite(text[p])) ++p;
    bool negative = false;
    if (p < n && (text[p] == '+' || text[p] == '-')) {
        negative = text[p] == '-';
        ++p;
    }

    // Value = 0.digits x 10^scale.
    std::string digits;
    bool sticky = false;  // a non-zero digit beyond kMaxDigits was dropped
    std::int64_t scale = 0;
    bool sawDigit = false;
    bool sawPoint = false;
    std::size_t runStart = p;  // first digit of the current group
    bool grouped = false;      // a group separator has been taken
    while (p < n) {
        const char c = text[p];
        if (IsDigit(c)) {
            sawDigit = true;
            if (c != '0' || !digits.empty()) {
                if (digits.size() < kMaxDigits) {
                    digits.push_back(c);
                } else if (c != '0') {
                    sticky = true;
                }
                if (!sawPoint) ++scale;
            } else if (sawPoint) {
                --scale;  // leading zero after the point
            }
            ++p;
            continue;
        }
        if (!sawPoint) {
            if (const std::size_t m = SeparatorLength(text, p, sep.decimal)) {
                sawPoint = true;
                p += m;
                continue;
            }
            if (sawDigit) {
                if (const std::size_t m = SeparatorLength(text, p, sep.group)) {
                    if (sep.grouping == Grouping::Skipped) {
                        p += m;
                        continue;
                    }
                    const std::size_t run = p - runStart;
                    const bool groupBefore = grouped ? run == 3 : run <= 3 && text[runStart] != '0';
                    if (groupBefore && WholeGroupAt(text, p + m)) {
                        grouped = true;
                        p += m;
                        runStart = p;
                        continue;
                    }
                }
            }
        }
        break;
    }
    if (!sawDigit) return {};

    // Exponent: only taken when e/E is followed by an optional sign and a
    // digit; otherwise the 'e' stays and makes the text fail below.
    if (p < n && (text[p] == 'e' || text[p] == 'E')) {
        std::size_t q = p + 1;
        bool negativeExponent = false;
        if (q < n && (text[q] == '+' || text[q] == '-')) {
            negativeExponent = text[q] == '-';
            ++q;
        }
        if (q < n && IsDigit(text[q])) {
            std::int64_t exponent = 0;
            while (q < n && IsDigit(text[q])) {
                if (exponent < kExponentLimit) exponent = exponent * 10 + (text[q] - '0');
                ++q;
            }
            scale += negativeExponent ? -exponent : exponent;
            p = q;
        }
    }

    while (p < n && IsWhite(text[p])) ++p;
    if (p != n) return {};

    Reading out;
    out.wellFormed = true;
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    const float zero = negative ? -0.0f : 0.0f;
    if (digits.empty() && !sticky) {
        out.value = zero;
        return out;
    }
    if (scale > kOverflowExponent) return out;
    if (scale < kUnderflowExponent) {
        out.value = zero;
        return out;
    }

    if (sticky) digits.push_back('1');
    const std::int64_t exponent = scale - static_cast<std::int64_t>(digits.size());
    std::string clean = digits;
    clean.push_back('e');
    clean += std::to_string(exponent);

    float value = 0.0f;
    const DecimalResult res = read(clean, value);
    if (res == DecimalResult::OutOfRange) {
        if (scale <= 0) out.value = zero;  // rounds to zero; otherwise beyond the float range
        return out;
    }
    if (res != DecimalResult::Ok || std::isinf(value)) return out;
    out.value = negative ? -value : value;
    return out;
}

Reading ReadInvariant(std::string_view text, DecimalReader read) {
    const Culture& invariant = InvariantCulture();
    return ParseDecimal(text, {invariant.decimalSep, invariant.groupSep, Grouping::Skipped}, read);
}

std::optional<float> ParseInvariant(std::string_view text, DecimalReader read) {
    const Reading r = ReadInvariant(text, read);
    if (r.wellFormed) return r.value;
    return ParseSymbol(text);
}

// The decimal mark a user of this culture may type by mistake or by habit:
// '.' where the culture writes ',', ',' where it writes '.'.
std::optional<char> OtherDecimalMark(const Culture& culture) {
    if (culture.decimalSep == ",") return '.';
    if (culture.decimalSep == ".") return ',';
    return std::nullopt;
}

// The culture's reading of `text`: as the culture writes numbers, or else
// with the other decimal mark.
Reading ReadCulture(std::string_view text, const Culture& culture, DecimalReader read) {
    const Separators sep{culture.decimalSep, culture.groupSep, Grouping::WholeGroups};
    const Reading r = ParseDecimal(text, sep, read);
    if (r.wellFormed) return r;

    // Not a number in the culture's format: a text without the culture's
    // decimal separator and with a single mark of the other kind ("4.5" on a
    // comma device, "4,5" on a point device) takes that mark as the point.
    const std::optional<char> other = OtherDecimalMark(culture);
    if (other && text.find(culture.decimalSep) == std::string_view::npos &&
        std::count(text.begin(), text.end(), *other) == 1) {
        std::string mended(text.substr(0, text.find(*other)));
        mended += culture.decimalSep;
        mended += text.substr(text.find(*other) + 1);
        return ParseDecimal(mended, sep, read);
    }
    return r;
}

std::optional<float> ParseCulture(std::string_view text, const Culture& culture, DecimalReader read) {
    const Reading r = ReadCulture(text, culture, read);
    if (r.wellFormed) return r.value;
    return ParseSymbol(text);
}

}  // namespace

std::string NumberText(float v) {
    if (std::isnan(v)) return std::string(kNaN);
    if (std::isinf(v)) return std::string(v > 0 ? kInfinity : kNegativeInfinity);
    if (v == 0.0f) return "0";
    return CachedFiniteText(v);
}

std::string LocalNumberText(float v, const Culture& culture) {
    const std::string text = NumberText(v);
    std::string out;
    out.reserve(text.size() + 2);
    for (char c : text) {
        if (c == '.') {
            out += culture.decimalSep;
        } else {
            out.push_back(c);
        }
    }
    return out;
}

std::optional<float> ParseNumber(std::string_view text) { return ParseInvariant(text, &ReadDecimal); }

std::optional<float> ParseNumber(std::string_view text, const Culture& culture) {
    return ParseCulture(text, culture, &ReadDecimal);
}

namespace portable {
std::optional<float> ParseNumber(std::string_view text) { return ParseInvariant(text, &portable::ReadDecimal); }

std::optional<float> ParseNumber(std::string_view text, const Culture& culture) {
    return ParseCulture(text, culture, &portable::ReadDecimal);
}
}  // namespace portable

bool BeyondFloatRange(std::string_view text) {
    const Reading r = ReadInvariant(text, &ReadDecimal);
    return r.wellFormed && !r.value;
}

bool BeyondFloatRange(std::string_view text, const Culture& culture) {
    const Reading r = ReadCulture(text, culture, &ReadDecimal);
    return r.wellFormed && !r.value;
}

std::string DecimalCommaRule(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c == ',') c = '.';
    }
    return out;
}

}  // namespace orv
