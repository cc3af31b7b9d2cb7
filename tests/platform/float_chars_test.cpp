// The portable conversions (used where the standard library lacks the
// floating-point to_chars/from_chars) must give the standard results.
#include "platform/float_chars.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace orv {
namespace {

// Runs the portable float conversions beside the regular ones and requires identical results. One
// function builds the sample values: chosen edge cases, powers of two and ten, random bit
// patterns, and the negatives of them all. The first test compares the texts written for these
// values; the second turns the positive ones into texts, adds handmade ones, and compares what
// both readers return.
std::vector<float> SampleFloats() {
    std::vector<float> out = {1.0f,
                              0.1f,
                              0.3f,
                              5.0f,
                              1e10f,
                              1e-10f,
                              123456.7f,
                              9.999999e7f,
                              1e7f,
                              3.4028235e38f,
                              std::numeric_limits<float>::min(),
                              std::numeric_limits<float>::denorm_min(),
                              1e-40f,
                              2.5f,
                              0.5f,
                              1048576.0f,
                              16777216.0f,
                              9.8765e-5f,
                              0.0001f};
    // Powers of two (uneven rounding intervals) and of ten, both signs.
    for (int e = -149; e <= 127; ++e) out.push_back(std::ldexp(1.0f, e));
    for (int e = -45; e <= 38; ++e) out.push_back(std::pow(10.0f, static_cast<float>(e)));
    // The fixed seed gives the same samples on every run, so a failure can be repeated.
    std::mt19937 rng(7);
    // Covers the bit patterns of the non-negative finite floats. The next pattern, 0x7F800000, is
    // infinity, so neither infinities nor NaN occur.
    std::uniform_int_distribution<uint32_t> bits(0, 0x7F7FFFFFu);
    for (int i = 0; i < 200000; ++i) out.push_back(std::bit_cast<float>(bits(rng)));
    // The size is fixed first because the loop appends to the list it reads from.
    const size_t n = out.size();
    for (size_t i = 0; i < n; ++i) out.push_back(-out[i]);
    return out;
}

TEST(FloatChars, PortableTextsMatchTheStandardOnes) {
    for (float v : SampleFloats()) {
        // ASSERT stops at the first mismatch instead of reporting one for each of several hundred
        // thousand values. The bit pattern in the message identifies the float exactly.
        ASSERT_EQ(portable::ShortestText(v), ShortestText(v)) << std::bit_cast<uint32_t>(v);
        ASSERT_EQ(portable::ScientificText(v, 6), ScientificText(v, 6)) << std::bit_cast<uint32_t>(v);
    }
    EXPECT_EQ(portable::ShortestText(0.0f), ShortestText(0.0f));
    // Negative zero compares equal to zero but has its own sign bit, so it gets its own check.
    EXPECT_EQ(portable::ShortestText(-0.0f), ShortestText(-0.0f));
}

TEST(FloatChars, PortableReadMatchesTheStandardOne) {
    // Mixes malformed texts with values at the limits of rounding. 7e-46 is just under half the
    // smallest float, and 3.4028236e38 is just past the point where values stop rounding to the
    // largest one. The last three lie just below, exactly on and just above the middle between 1
    // and the next float, where an exact tie goes to the even neighbour, 1.
    std::vector<std::string> texts = {"0",
                                      "1",
                                      "0.1",
                                      "25e-1",
                                      "1e-40",
                                      "1e-45",
                                      "7e-46",
                                      "1e-46",
                                      "3.4028235e38",
                                      "3.4028236e38",
                                      "3.5e38",
                                      "1e39",
                                      "1E5",
                                      "12.",
                                      ".5",
                                      "",
                                      "e5",
                                      "1e",
                                      "1e+",
                                      "1x",
                                      "1e5.0",
                                      "340282356779733661637539395458142568448",
                                      "0e99999",
                                      "1.00000005960464477539062499",
                                      "1.000000059604644775390625",
                                      "1.00000005960464477539062501"};
    for (float v : SampleFloats())
        if (v > 0) {
            texts.push_back(ShortestText(v));
            texts.push_back(ScientificText(v, 12));
        }
    for (const std::string& t : texts) {
        float a = -1, b = -1;
        const DecimalResult ra = portable::ReadDecimal(t, a), rb = ReadDecimal(t, b);
        ASSERT_EQ(ra, rb) << t;
        // The values are compared only after a successful read; for a failed one, the matching
        // result code is enough.
        if (ra == DecimalResult::Ok) {
            // Compared by bits, since == would treat 0 and -0 as the same.
            ASSERT_EQ(std::bit_cast<uint32_t>(a), std::bit_cast<uint32_t>(b)) << t;
        }
    }
}

}  // namespace
}  // namespace orv
