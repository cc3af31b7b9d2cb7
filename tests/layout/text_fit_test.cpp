// How a text is laid out for its box: lines broken at blanks only, the size
// stepping down for a word wider than the box, never below its floor.
// Every character is one pixel wide per pixel of font size here, so the
// cases read plainly.
#include <gtest/gtest.h>

#include "app/layout/layout.h"

namespace orv::gui {
namespace {

float Chars(const std::string& s, float px, bool bold) {
    size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;  // UTF-8 letters, not bytes
    return static_cast<float>(n) * px * (bold ? 1.25f : 1.0f);
}

TEST(TextFit, LinesBreakAtBlanksOnly) {
    struct Case {
        const char* name;
        const char* text;
        float width;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"fits on one line", "abc def", 7, {"abc def"}},
        {"breaks at the blank", "abc def", 5, {"abc", "def"}},
        {"two blanks inside stay", "x =  5", 6, {"x =  5"}},
        {"leading blanks stay", "  ab", 4, {"  ab"}},
        {"trailing blanks go", "ab  ", 3, {"ab"}},
        {"line breaks and empty lines", "a\n\nb", 10, {"a", "", "b"}},
        {"empty text is one empty line", "", 5, {""}},
        {"letters beyond Latin count one each", "ßß ππ", 2, {"ßß", "ππ"}},
        {"greedy: as many words as fit", "aa bb cc dd", 5, {"aa bb", "cc dd"}},
    };
    for (const Case& c : cases) {
        const TextFit f = FitText(Chars, c.text, 1, c.width, false, true, kTextFloor);
        EXPECT_EQ(f.lines, c.lines) << c.name;
        EXPECT_EQ(f.px, 1) << c.name;
        EXPECT_TRUE(f.fits) << c.name;
    }
}

TEST(TextFit, AWordWiderThanTheBoxShrinksTheTextNotTheWord) {
    // "Circumference" is 13 wide at size 10 in a box of 120: it shrinks to
    // fit rather than breaking into "Circumferenc" / "e".
    const TextFit f = FitText(Chars, "Circumference", 10, 120, false, true, kTextFloor);
    EXPECT_EQ(f.lines, std::vector<std::string>{"Circumference"});
    EXPECT_TRUE(f.fits);
    EXPECT_LE(13 * f.px, 120.5f);
    EXPECT_GE(f.px, 10 * kTextFloor);

    // Wrapping comes first: two words that fit on two lines keep their size.
    const TextFit two = FitText(Chars, "Show formulas", 10, 90, false, true, kTextFloor);
    EXPECT_EQ(two.lines, (std::vector<std::string>{"Show", "formulas"}));
    EXPECT_EQ(two.px, 10);

    // Past the floor the text stays whole and says it does not fit.
    const TextFit tooLong = FitText(Chars, "Circumference", 10, 50, false, true, kTextFloor);
    EXPECT_EQ(tooLong.px, 10 * kTextFloor);
    EXPECT_EQ(tooLong.lines, std::vector<std::string>{"Circumference"});
    EXPECT_FALSE(tooLong.fits);
}

TEST(TextFit, OneLineValuesShrinkToTheirBox) {
    const TextFit f = FitText(Chars, "17.27876", 10, 64, true, false, kValueFloor);
    EXPECT_EQ(f.lines, std::vector<std::string>{"17.27876"});
    EXPECT_TRUE(f.fits);
    EXPECT_LE(Chars("17.27876", f.px, true), 64.5f);
    EXPECT_GT(f.px, 6.2f) << "no smaller than it needs";
    // A value never wraps, even at a blank.
    EXPECT_EQ(FitText(Chars, "1 234", 10, 20, false, false, kValueFloor).lines.size(), 1u);
}

}  // namespace
}  // namespace orv::gui
