// Number texts, the invariant and the culture number parses (on both the
// standard and the portable conversions), the decimal comma rule and the
// culture table.
#include "platform/numbers.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/culture.h"

namespace orv {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Same float, bit for bit except that any NaN equals any NaN (so -0 != 0).
::testing::AssertionResult SameFloat(std::optional<float> actual, std::optional<float> expected) {
    // A missing value stands for a failed parse. This case comes first because the lines below
    // dereference both optionals, which is undefined on an empty one. Two failures count as equal,
    // so a row that expects a failure can go through the same call as a row that expects a number.
    if (!actual.has_value() || !expected.has_value()) {
        if (actual.has_value() == expected.has_value()) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << (actual ? "parsed " + NumberText(*actual) : std::string("failed")) << ", expected "
               << (expected ? NumberText(*expected) : std::string("failure"));
    }
    // NaN has many bit patterns, differing in sign and payload, so it must be settled before the
    // byte comparison, which would tell two of them apart.
    if (std::isnan(*actual) && std::isnan(*expected)) return ::testing::AssertionSuccess();
    // Comparing bytes rather than using == keeps the sign of zero: the row "-0" has to give -0.0f,
    // and == would accept 0.0f as well. There is no tolerance, so a result one float away from the
    // expected one fails.
    if (std::memcmp(&*actual, &*expected, sizeof(float)) == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << *actual << " (signbit " << std::signbit(*actual) << "), expected "
                                         << *expected << " (signbit " << std::signbit(*expected) << ")";
}

// Looks a culture up for tests that need it to exist. A misspelt name throws, with the name in the
// message, instead of handing a null pointer on as a reference. The reference is to the object
// FindCulture points at, not to a copy.
const Culture& Named(const char* name) {
    const Culture* c = FindCulture(name);
    if (c == nullptr) throw std::runtime_error(std::string("no culture ") + name);
    return *c;
}

// ------------------------------------------------------------- NumberText

struct TextCase {
    const char* name;
    // Rows give the value as a float literal, so the compiler has already rounded it before
    // NumberText sees it. 9999999.5f shows this: floats of that size are 1 apart, the literal lies
    // midway between 9999999 and 10000000, and the tie goes to the even one, 10000000.
    float value;
    const char* text;
};

// The rows fix the form of the text: at most 7 significant digits, no trailing zeros, and plain
// notation from 0.0001 up to 9999999. Outside that range the text is scientific, with a capital E,
// a signed exponent and at least two exponent digits. Negative zero loses its sign, so NumberText
// alone can't tell it from zero.
TEST(NumberText, Table) {
    // The rows on both sides of a limit matter most when the formatting changes: 0.0001 is plain
    // while 9.999999E-05 is not, and 9999999 is plain while 10000000 becomes 1E+07. The tie row
    // holds 1.0078125, which a float stores exactly. Its eight digits lie midway between 1.007812
    // and 1.007813, and the even last digit wins.
    const TextCase cases[] = {
        {"integer", 5.0f, "5"},
        {"half", 0.5f, "0.5"},
        {"right angle in radians", 1.5707964f, "1.570796"},
        {"radians to degrees", 57.29578f, "57.29578"},
        {"trailing zero dropped", 36.86990f, "36.8699"},
        {"one tenth", 0.1f, "0.1"},
        {"one third", 1.0f / 3.0f, "0.3333333"},
        {"hundred thousand", 100000.0f, "100000"},
        {"seven digit integer", 1234567.0f, "1234567"},
        {"largest plain integer", 9999999.0f, "9999999"},
        {"rounded to 7 digits", 123.45678f, "123.4568"},
        {"smallest plain magnitude", 0.0001f, "0.0001"},
        {"small plain with 7 digits", 0.00012345678f, "0.0001234568"},
        {"one hundred-thousandth is scientific", 1E-05f, "1E-05"},
        {"just below 1E-04 stays scientific", 9.999999E-05f, "9.999999E-05"},
        {"9999999.5f is the float 1E+07", 9999999.5f, "1E+07"},
        {"ten million", 10000000.0f, "1E+07"},
        {"twelve million", 12345678.0f, "1.234568E+07"},
        {"large exponent", 1e20f, "1E+20"},
        {"small exponent", 1.5e-10f, "1.5E-10"},
        {"smallest denormal", std::numeric_limits<float>::denorm_min(), "1.401298E-45"},
        {"largest float", FLT_MAX, "3.402823E+38"},
        {"smallest normal", FLT_MIN, "1.175494E-38"},
        {"exact tie rounds to even (std::to_chars)", 1.0078125f, "1.007812"},
        {"negative", -2.5f, "-2.5"},
        {"negative scientific", -12345678.0f, "-1.234568E+07"},
        {"negative small", -0.0001f, "-0.0001"},
        {"zero", 0.0f, "0"},
        {"negative zero", -0.0f, "0"},
        {"not a number", kNaN, "NaN"},
        {"infinity", kInf, "Infinity"},
        {"negative infinity", -kInf, "-Infinity"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NumberText(c.value), c.text);
    }
}

// NumberText keeps its latest texts: thousands of values, each asked for
// again after many others have pushed texts out, always give their own text.
TEST(NumberText, KeptTextsNeverBelongToAnotherValue) {
    // The first round counts up and the second counts down, so values are asked for again at very
    // different distances. 2999.5 returns almost at once, while 0.5 returns after thousands of
    // other texts have been made.
    for (int round = 0; round < 2; ++round) {
        for (int k = 0; k < 3000; ++k) {
            const int i = round == 0 ? k : 2999 - k;
            const std::string half = std::to_string(i) + ".5";
            // These values are exact in a float and have at most five digits, so the expected text
            // can be built from the integer without using NumberText itself.
            ASSERT_EQ(NumberText(static_cast<float>(i) + 0.5f), half);
            // The negative twin differs from the value before it by its sign alone. A kept text
            // looked up by magnitude would give the wrong answer here or on the next line. For i =
            // 0 the value is -0.5, which still fits "-" plus the half text.
            ASSERT_EQ(NumberText(static_cast<float>(-i) - 0.5f), "-" + half);
            ASSERT_EQ(NumberText(static_cast<float>(i) + 0.5f), half) << "asked again at once";
            // Asks for a value from a few steps away, between the neighbours. The guard keeps i -
            // 7 from going negative, where the expected text would be wrong: for i = 3 the value
            // is -4 + 0.5 = -3.5, but the built text would read "-4.5".
            if (i >= 7) {
                ASSERT_EQ(NumberText(static_cast<float>(i - 7) + 0.5f), std::to_string(i - 7) + ".5");
            }
        }
    }
}

// The local text is the NumberText form with the culture's decimal mark in place of the point.
// Rounding, the switch to scientific notation and the minus sign stay the same, and NaN and
// Infinity have no mark to change. With a point culture the text equals NumberText's.
TEST(LocalNumberText, CommaCultures) {
    const Culture& fr = Named("fr-FR");
    const Culture& de = Named("de-DE");
    EXPECT_EQ(LocalNumberText(2.5f, fr), "2,5");
    EXPECT_EQ(LocalNumberText(1234567.0f, fr), "1234567");  // never grouped
    EXPECT_EQ(LocalNumberText(12345678.0f, fr), "1,234568E+07");
    EXPECT_EQ(LocalNumberText(-0.0001f, fr), "-0,0001");
    EXPECT_EQ(LocalNumberText(kNaN, fr), "NaN");
    EXPECT_EQ(LocalNumberText(-kInf, fr), "-Infinity");
    EXPECT_EQ(LocalNumberText(0.5f, de), "0,5");
    EXPECT_EQ(LocalNumberText(1.5707964f, de), "1,570796");
    EXPECT_EQ(LocalNumberText(100000.0f, de), "100000");
    EXPECT_EQ(LocalNumberText(2.5f, InvariantCulture()), "2.5");
    EXPECT_EQ(LocalNumberText(2.5f, Named("en-US")), "2.5");
}

// ------------------------------------------------------------ ParseNumber

struct ParseCase {
    const char* name;
    // A std::string rather than a const char*, because some rows build texts of thousands of
    // digits at run time.
    std::string text;
    std::optional<float> value;  // nullopt: the parse fails
};

// The overload without a culture treats commas as group separators and skips them wherever they
// follow a digit and come before the point, whatever the group sizes: "2,5" is 25. The overload
// with a culture checks group sizes, so the same text with the "invariant" culture reads as 2.5 in
// CultureTable. The two must not be swapped.
TEST(ParseNumber, InvariantTable) {
    const std::optional<float> fails;
    // Several rows sit at the edges of rounding. 16777217 is 2^24 + 1, midway between the floats
    // 16777216 and 16777218, and goes to the even one. A single 1 two thousand places after the
    // point tips it up, so no digit may be dropped. Half the smallest denormal is about 7.006e-46,
    // so 7e-46 becomes 0 while 1e-45 becomes the denormal. Too large a number is a failure, but
    // too small a number is a zero that keeps its sign.
    const std::vector<ParseCase> cases = {
        {"plain", "3.5", 3.5f},
        {"integer", "42", 42.0f},
        {"comma is a group separator", "2,5", 25.0f},
        {"groups and decimals", "1,000.5", 1000.5f},
        {"group separators repeat", "2,,5", 25.0f},
        {"trailing group separator", "2,", 2.0f},
        {"group after a leading zero", "0,5", 5.0f},
        {"group before any digit fails", ",5", fails},
        {"group after the point fails", "2.5,1", fails},
        {"blanks around", " 3.5 ", 3.5f},
        {"tabs and line breaks around", "\t\r\n3.5\v\f ", 3.5f},
        {"plus sign", "+4", 4.0f},
        {"minus sign", "-4", -4.0f},
        {"double sign fails", "--1", fails},
        {"mixed signs fail", "+-1", fails},
        {"blank after the sign fails", "- 1", fails},
        {"trailing sign fails", "1-", fails},
        {"exponent", "1e3", 1000.0f},
        {"capital exponent", "1E3", 1000.0f},
        {"exponent with plus", "1e+3", 1000.0f},
        {"negative exponent", "2.5e-3", 0.0025f},
        {"exponent after group", "1,e2", 100.0f},
        {"e without digits fails", "1e", fails},
        {"e with sign only fails", "1e+", fails},
        {"garbage after exponent fails", "1e5x", fails},
        {"exponent alone fails", "e5", fails},
        {"point at the end", "5.", 5.0f},
        {"point at the start", ".5", 0.5f},
        {"negative point at the start", "-.5", -0.5f},
        {"point alone fails", ".", fails},
        {"two points fail", "1.2.3", fails},
        {"inner blank fails", "1 2", fails},
        {"hex fails", "0x10", fails},
        {"empty fails", "", fails},
        {"blanks only fail", "   ", fails},
        {"letters fail", "abc", fails},
        {"trailing letters fail", "12abc", fails},
        {"leading zeros", "000123", 123.0f},
        {"zero", "0", 0.0f},
        {"negative zero", "-0", -0.0f},
        {"beyond float range fails", "1e39", fails},
        {"negative beyond float range fails", "-1e39", fails},
        {"rounds up to infinity fails", "3.4028236e38", fails},
        {"largest float", "3.4028235e38", FLT_MAX},
        {"negative largest float", "-3.4028235e38", -FLT_MAX},
        {"huge exponent fails", "1e99999999999999999999", fails},
        {"underflow is zero", "1e-50", 0.0f},
        {"negative underflow is negative zero", "-1e-50", -0.0f},
        {"huge negative exponent is zero", "1e-99999999999999999999", 0.0f},
        {"smallest denormal", "1.401298e-45", std::numeric_limits<float>::denorm_min()},
        {"rounds to smallest denormal", "1e-45", std::numeric_limits<float>::denorm_min()},
        {"below half the smallest denormal", "7e-46", 0.0f},
        {"tie rounds to even", "16777217", 16777216.0f},
        {"long digits break the tie", "16777217." + std::string(2000, '0') + "1", 16777218.0f},
        {"long integer with negative exponent", "1" + std::string(3000, '0') + "e-3000", 1.0f},
        {"long fraction", "0." + std::string(3000, '0') + "1e3001", 1.0f},
        {"long correctly rounded", "0.1000000000000000000000000000000000000000001", 0.1f},
        {"not a number", "NaN", kNaN},
        {"not a number with blanks", " NaN ", kNaN},
        {"infinity", "Infinity", kInf},
        {"plus infinity", "+Infinity", kInf},
        {"minus infinity", "-Infinity", -kInf},
        {"minus infinity with blanks", "\t-Infinity ", -kInf},
        {"symbols are case sensitive", "nan", fails},
        {"lower case infinity fails", "infinity", fails},
        {"negative NaN fails", "-NaN", fails},
    };
    // The same rows run through both conversions, so neither may drift from the other. The word
    // "portable" in a failure message tells which one broke.
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(SameFloat(ParseNumber(c.text), c.value));
        EXPECT_TRUE(SameFloat(portable::ParseNumber(c.text), c.value)) << "portable";
    }
}

// The text holds 7 digits, so a parsed value may differ from the sample, and it is the texts that
// are compared. 12345678 is written as 1.234568E+07 and parsed as 12345680, which gives the same
// text again. FLT_MAX survives because its text rounds down to 3.402823E+38, while 3.402824E+38
// would be out of range.
TEST(ParseNumber, RoundTripOfNumberText) {
    const float samples[] = {
        5.0f,        0.5f,       1.5707964f,  57.29578f, 0.1f,    1.0f / 3.0f, 1234567.0f,
        12345678.0f, 1E-05f,     0.0001f,     -2.5f,     FLT_MAX, FLT_MIN,     std::numeric_limits<float>::denorm_min(),
        3.1415927f,  1.7320508f, -123.45678f, 6.0f,      1e30f,   kInf,        -kInf};
    for (float v : samples) {
        const std::string text = NumberText(v);
        SCOPED_TRACE(text);
        const std::optional<float> parsed = ParseNumber(text);
        ASSERT_TRUE(parsed.has_value());
        // The text of the parsed value is the same text.
        EXPECT_EQ(NumberText(*parsed), text);
        // Within half a unit of the 7th digit.
        if (std::isfinite(v) && v != 0.0f) {
            // Half a unit of the 7th digit is largest, relative to the value, when the leading
            // digits are close to 1: 0.0000005 of 1, hence 5e-7. Subtracting in double adds no
            // float rounding of its own. Infinity is left out because infinity minus infinity is
            // NaN, and a comparison with NaN fails.
            EXPECT_LE(std::fabs(static_cast<double>(*parsed) - v), std::fabs(static_cast<double>(v)) * 5e-7);
        }
    }
    // Values that have 7 digits or fewer come back exactly.
    for (float v : {5.0f, 0.5f, 57.29578f, 0.1f, 1E-05f, -2.5f, 1.570796f}) {
        EXPECT_TRUE(SameFloat(ParseNumber(NumberText(v)), v)) << NumberText(v);
    }
    EXPECT_TRUE(SameFloat(ParseNumber(NumberText(kNaN)), kNaN));
}

// Every culture-parse row is read the same on the standard conversions and on
// the portable ones the browser build uses.
TEST(ParseNumber, CultureTable) {
    struct CultureCase {
        const char* culture;
        std::string text;
        std::optional<float> value;
    };
    const std::optional<float> fails;
    // The rows show two readings in order: first with the culture's own marks and whole groups of
    // three, then, if that is no number, with the other mark as the decimal one. In es-ES "1.234"
    // is 1234, but "1.23" has a short group and reads as 1.23, and "1234.567" starts with four
    // digits and reads as 1234.567. In fr-FR the point is no group mark, so "1.234" is 1.234. A
    // text that fits neither reading, such as "12.34.5", fails.
    const std::vector<CultureCase> cases = {
        // Groups of three, the decimal comma, and the point taken as the
        // decimal mark when nothing else fits.
        {"es-ES", "1.234", 1234.0f},
        {"es-ES", "1.234,5", 1234.5f},
        {"es-ES", "1.234.567", 1234567.0f},
        {"es-ES", "4.5", 4.5f},
        {"es-ES", "12.34", 12.34f},
        {"es-ES", "1.23", 1.23f},
        {"es-ES", "1.2345", 1.2345f},
        {"es-ES", "1234.567", 1234.567f},
        {"es-ES", "0.234", 0.234f},
        {"es-ES", "-4.5", -4.5f},
        {"es-ES", " 4.5\t", 4.5f},
        {"es-ES", "4.5e3", 4500.0f},
        {"es-ES", "1.234e3", 1234000.0f},
        {"es-ES", "4,5", 4.5f},
        {"es-ES", "4,", 4.0f},
        {"es-ES", ",5", 0.5f},
        {"es-ES", "  -0,25 ", -0.25f},
        {"es-ES", "12.34.5", fails},
        {"es-ES", "1.234.56", fails},
        {"es-ES", "12.34,5", fails},
        {"es-ES", "1,234.5", fails},
        {"es-ES", "4.", 4.0f},
        {"es-ES", ".", fails},
        {"es-ES", "1.000e38", fails},  // 1000e38 overflows; the fallback is for non-numbers only
        {"pt-BR", "1.234.567,25", 1234567.25f},
        {"pt-BR", "4.5", 4.5f},
        {"pt-BR", "1.234", 1234.0f},
        {"pt-BR", "12.34.5", fails},
        {"de-DE", "4.5", 4.5f},
        {"de-DE", "6.4", 6.4f},
        {"de-DE", "1.234,5", 1234.5f},
        {"de-DE", "2,5", 2.5f},
        {"de-DE", "2,5.1", fails},
        {"de-DE", "-1,5e3", -1500.0f},
        {"de-DE", "-Infinity", -kInf},
        {"it-IT", "4.5", 4.5f},
        // A space of any kind groups in French; the point is the decimal mark
        // when the comma is absent.
        {"fr-FR", "1 234,5", 1234.5f},
        {"fr-FR", "1\u00A0234,5", 1234.5f},
        {"fr-FR", "1\u202F234,5", 1234.5f},
        {"fr-FR", "1 234\u00A0567", 1234567.0f},
        {"fr-FR", "1\u00A0234", 1234.0f},
        {"fr-FR", "2.5", 2.5f},
        {"fr-FR", "1.234", 1.234f},
        {"fr-FR", "1 234.5", 1234.5f},
        {"fr-FR", "2,5", 2.5f},
        {"fr-FR", "  3,25  ", 3.25f},
        {"fr-FR", "12 ", 12.0f},
        {"fr-FR", "12 34,5", fails},
        {"fr-FR", "1 2345", fails},
        {"fr-FR", "1\u00A023", fails},
        {"fr-FR", "12.34.5", fails},
        {"pt-PT", "1\u00A0234,5", 1234.5f},
        {"pt-PT", "1 234,5", 1234.5f},
        {"pt-PT", "4.5", 4.5f},
        // Point cultures: the comma groups whole groups, or is the decimal mark.
        {"en-US", "1,234", 1234.0f},
        {"en-US", "1,234.5", 1234.5f},
        {"en-US", "1,234,567", 1234567.0f},
        {"en-US", "4,5", 4.5f},
        {"en-US", "1,23", 1.23f},
        {"en-US", "1,2345", 1.2345f},
        {"en-US", "-4,5", -4.5f},
        {"en-US", "4,", 4.0f},
        {"en-US", ",5", 0.5f},
        {"en-US", " 4,5 ", 4.5f},
        {"en-US", "4.5", 4.5f},
        {"en-US", "1.234", 1.234f},
        {"en-US", "12,34,5", fails},
        {"en-US", "12,34.5", fails},
        {"en-US", "1 234", fails},
        {"en-GB", "4,5", 4.5f},
        {"invariant", "2,5", 2.5f},
        {"invariant", "1,234.5", 1234.5f},
        {"invariant", "1,234", 1234.0f},
        {"invariant", "12,34,5", fails},
        {"invariant", "NaN", kNaN},
        {"invariant", "1e39", fails},
        {"invariant", "", fails},
    };
    for (const CultureCase& c : cases) {
        // The text is put in quotes so that leading and trailing blanks, which some rows depend
        // on, can be seen in a failure.
        SCOPED_TRACE(std::string(c.culture) + " \"" + c.text + "\"");
        EXPECT_TRUE(SameFloat(ParseNumber(c.text, Named(c.culture)), c.value));
        EXPECT_TRUE(SameFloat(portable::ParseNumber(c.text, Named(c.culture)), c.value)) << "portable";
    }
}

TEST(ParseNumber, LocalTextRoundTrip) {
    for (const char* name : {"invariant", "en-US", "en-GB", "fr-FR", "es-ES", "pt-BR", "pt-PT", "de-DE", "it-IT"}) {
        const Culture& culture = Named(name);
        for (float v : {2.5f, 1.5707964f, 12345678.0f, -0.0001f, 1E-05f, 57.29578f, 1234.5f, 100000.0f, 1234567.0f}) {
            const std::string text = LocalNumberText(v, culture);
            SCOPED_TRACE(std::string(name) + " " + text);
            // Compared with the parse of the invariant text, not with v itself, because both texts
            // have lost the same digits: 12345678 comes back as 12345680 by either way. Local
            // texts have no group marks, so 1234.5 in de-DE is "1234,5".
            EXPECT_TRUE(SameFloat(ParseNumber(text, culture), ParseNumber(NumberText(v))));
        }
    }
}

// A plain replacement of characters that doesn't check for a number. "1,2,3" becomes "1.2.3",
// which ParseNumber then refuses for its two points, and letters pass through untouched.
TEST(DecimalCommaRule, ReplacesEveryComma) {
    EXPECT_EQ(DecimalCommaRule("2,5"), "2.5");
    EXPECT_EQ(DecimalCommaRule("1,2,3"), "1.2.3");
    EXPECT_EQ(DecimalCommaRule("3.5"), "3.5");
    EXPECT_EQ(DecimalCommaRule(""), "");
    EXPECT_EQ(DecimalCommaRule(",abc,"), ".abc.");
}

// ---------------------------------------------------------------- cultures

TEST(Culture, Separators) {
    struct Row {
        const char* name;
        const char* decimalSep;
        const char* groupSep;
    };
    // The French and European Portuguese group marks are a narrow no-break space and a no-break
    // space. Each is one character but several bytes in UTF-8, so separators are strings and can't
    // be compared as a single char.
    const Row rows[] = {
        {"invariant", ".", ","},  {"en-US", ".", ","}, {"en-GB", ".", ","},
        {"fr-FR", ",", "\u202F"}, {"es-ES", ",", "."}, {"pt-BR", ",", "."},
        {"pt-PT", ",", "\u00A0"}, {"de-DE", ",", "."}, {"it-IT", ",", "."},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const Culture* c = FindCulture(r.name);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->name, r.name);
        EXPECT_EQ(c->decimalSep, r.decimalSep);
        EXPECT_EQ(c->groupSep, r.groupSep);
    }
    // Compares addresses: the invariant culture is one shared object, whichever way it is reached.
    EXPECT_EQ(&InvariantCulture(), FindCulture("invariant"));
}

// Lookup ignores case and takes "_" for "-". A language alone picks one region, so "pt" gives
// pt-BR and "en" gives en-US. A region that isn't in the table is not reduced to its language:
// "fr-CA" is unknown, not fr-FR. The empty name means invariant, but "C" is unknown here.
TEST(Culture, FindCultureTable) {
    struct Row {
        const char* lookup;
        const char* expected;  // nullptr: unknown
    };
    const Row rows[] = {
        {"fr-FR", "fr-FR"},
        {"fr_FR", "fr-FR"},
        {"FR-fr", "fr-FR"},
        {"fr", "fr-FR"},
        {"FR", "fr-FR"},
        {"es", "es-ES"},
        {"pt", "pt-BR"},
        {"pt_pt", "pt-PT"},
        {"de", "de-DE"},
        {"en", "en-US"},
        {"en_GB", "en-GB"},
        {"it", "it-IT"},
        {"invariant", "invariant"},
        {"Invariant", "invariant"},
        {"", "invariant"},
        {"xx", nullptr},
        {"fr-CA", nullptr},
        {"klingon", nullptr},
        {"fr-", nullptr},
        {"C", nullptr},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.lookup);
        const Culture* c = FindCulture(r.lookup);
        if (r.expected == nullptr) {
            EXPECT_EQ(c, nullptr);
        } else {
            // ASSERT rather than EXPECT, since the next line dereferences the pointer.
            ASSERT_NE(c, nullptr);
            EXPECT_EQ(c->name, r.expected);
        }
    }
}

// The encoding after "." and the modifier after "@" play no part in the result:
// "es_ES.ISO-8859-1@euro" gives es-ES. Unlike FindCulture, this returns a culture even for a name
// it doesn't know, so "C" and "fr_CA.UTF-8" both end as invariant.
TEST(Culture, FromLocaleNameTable) {
    struct Row {
        const char* locale;
        const char* expected;
    };
    const Row rows[] = {
        {"fr_FR.UTF-8", "fr-FR"},
        {"de_DE@euro", "de-DE"},
        {"pt_BR.utf8", "pt-BR"},
        {"pt_PT.UTF-8", "pt-PT"},
        {"es_ES.ISO-8859-1@euro", "es-ES"},
        {"en_GB", "en-GB"},
        {"it", "it-IT"},
        {"C", "invariant"},
        {"POSIX", "invariant"},
        {"", "invariant"},
        {"C.UTF-8", "invariant"},
        {"xx_YY.UTF-8", "invariant"},
        {"fr_CA.UTF-8", "invariant"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.locale);
        EXPECT_EQ(CultureFromLocaleName(r.locale).name, r.expected);
    }
}

// Environment variables belong to the whole process, so the fixture clears the ones listed in
// kVars before a test and puts them back afterwards. Without this, the result would depend on the
// machine's locale and the test's own settings would leak into later tests.
class CultureEnvironment : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* var : kVars) {
            const char* value = std::getenv(var);
            // The value is copied into a string before unsetenv, because the pointer from getenv
            // may not outlive a change to the environment. An unset variable is stored as nullopt,
            // which keeps it apart from one set to an empty text.
            saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(var);
        }
    }
    void TearDown() override {
        // saved_ and kVars share their order, so one index serves both.
        for (std::size_t i = 0; i < saved_.size(); ++i) {
            if (saved_[i]) {
                setenv(kVars[i], saved_[i]->c_str(), 1);
            } else {
                // A variable that was unset before must be removed again, as the test may have set
                // it in the meantime.
                unsetenv(kVars[i]);
            }
        }
    }
    static constexpr const char* kVars[] = {"LC_ALL", "LC_NUMERIC", "LANG"};
    std::vector<std::optional<std::string>> saved_;
};

TEST_F(CultureEnvironment, FirstNonEmptyVariable) {
    // With the three variables cleared by SetUp, the result is invariant. The steps below then set
    // them from the lowest rank, LANG, to the highest, LC_ALL, so that each new non-empty value
    // has a lower one to override.
    EXPECT_EQ(CultureFromEnvironment().name, "invariant");
    setenv("LANG", "de_DE.UTF-8", 1);
    EXPECT_EQ(CultureFromEnvironment().name, "de-DE");
    setenv("LC_NUMERIC", "fr_FR.UTF-8", 1);
    EXPECT_EQ(CultureFromEnvironment().name, "fr-FR");
    setenv("LC_ALL", "", 1);  // empty: skipped
    EXPECT_EQ(CultureFromEnvironment().name, "fr-FR");
    // "C" is not empty, so the search stops there and gives invariant, although LC_NUMERIC still
    // names French. The first non-empty variable decides, not the first one that names a culture
    // in the table.
    setenv("LC_ALL", "C", 1);
    EXPECT_EQ(CultureFromEnvironment().name, "invariant");
}

}  // namespace
}  // namespace orv
