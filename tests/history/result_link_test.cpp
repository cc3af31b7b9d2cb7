// Result links: written and read back, and what a hostile link can hold.
#include "history/result_link.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/numbers.h"

namespace orv::history {
namespace {

// Keeps the order and the repeats of the drops, so comparing two lists checks how many there were
// and in what sequence, not just which kinds occurred.
std::vector<DropReason> Reasons(const ParsedLink& p) {
    std::vector<DropReason> out;
    for (const Dropped& d : p.dropped) out.push_back(d.reason);
    return out;
}

TEST(ResultLinks, RoundTripForEveryFigure) {
    for (const FigureInfo& f : Figures()) {
        NamedTexts values;
        int i = 1;
        // Each key gets a different value, 1.25, 2.25 and so on, so two keys swapped on the way
        // would be noticed. The fraction makes sure the decimal mark is carried too.
        for (const FigureKey& k : f.keys) values.emplace_back(std::string(k.key), std::to_string(i++) + ".25");
        // A figure without angles must be written with no unit: its link would otherwise carry a
        // key that the reader drops as unknown.
        const AngleUnit unit = f.hasUnit ? AngleUnit::Radians : AngleUnit::None;
        const std::string link = FormatLink(f.id, values, unit);
        // The '?' is put in front here and left out in the last check of this test, so both forms
        // are read.
        const ParsedLink back = ParseLink("?" + link);
        EXPECT_EQ(back.figure, f.id);
        EXPECT_EQ(back.values, values) << link;
        EXPECT_EQ(back.unit, unit);
        EXPECT_TRUE(back.dropped.empty()) << link;
    }
    EXPECT_EQ(FormatLink("right", {{"a", "3"}, {"b", "4"}}, AngleUnit::Degrees), "f=right&a=3&b=4&u=deg");
    // The plus sign of the exponent has to be percent-encoded, because a bare '+' in a query
    // string is commonly read as a space.
    EXPECT_EQ(FormatLink("right", {{"a", "1E+07"}}, AngleUnit::Degrees), "f=right&a=1E%2B07&u=deg");
    EXPECT_EQ(ParseLink("f=right&a=1E%2B07").values, (NamedTexts{{"a", "1E+07"}}));
}

TEST(ResultLinks, TypedNumbersBecomeDotNumbersTheWayTheScreenReadsThem) {
    // The lookup gives a pointer that is dereferenced at once, so these cultures must exist in the
    // table. The cases below hold references to them, not copies.
    const Culture& en = *FindCulture("en-US");
    const Culture& fr = *FindCulture("fr-FR");
    const Culture& es = *FindCulture("es-ES");
    constexpr auto kComma = NumberReading::DecimalComma;
    constexpr auto kCulture = NumberReading::Culture;
    // The same text can mean different numbers. In Spanish "1.234" is 1234, as the dot groups
    // three digits, while "4.5" cannot be a group and stays 4.5. Under the decimal comma rule
    // "1,234" is 1.234 even in English, and "1,2,3" becomes "1.2.3", which is no number. An empty
    // link text means there is nothing to write. The nine digits of 0.123456789 are all kept,
    // although a float holds fewer.
    const struct {
        const char* typed;
        NumberReading reading;
        const Culture& culture;
        const char* link;
    } cases[] = {
        {"3", kCulture, en, "3"},
        {"2.5", kCulture, en, "2.5"},
        {"1,234.5", kCulture, en, "1234.5"},
        {"2,5", kCulture, fr, "2.5"},
        {"1 234,5", kCulture, fr, "1234.5"},
        {"4.5", kCulture, es, "4.5"},
        {"1.234", kCulture, es, "1234"},
        {"1.234,5", kCulture, es, "1234.5"},
        {"0.123456789", kCulture, en, "0.123456789"},
        {"abc", kCulture, en, ""},
        {"NaN", kCulture, en, ""},
        {"Infinity", kCulture, en, ""},
        // The decimal comma rule reads every ',' as the decimal mark, whatever the culture.
        {"1,234", kComma, en, "1.234"},
        {"2,5", kComma, es, "2.5"},
        {" 7 ", kComma, en, "7"},
        {"1,2,3", kComma, en, ""},
        {"1e999", kComma, en, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(LinkNumberFromTyped(c.typed, c.reading, c.culture), c.link) << c.typed;

    Entry scalene;  // read with the decimal comma rule
    scalene.figure = "scalene";
    scalene.inputs = {{"a", "2,5"}, {"b", "x"}, {"alpha", "30"}};
    scalene.unit = AngleUnit::Degrees;
    // The input b is not a number and is left out without spoiling the rest: a and alpha are still
    // written. The reading rule comes from the figure, so the caller passes only the culture.
    EXPECT_EQ(LinkFromEntry(scalene, en), "f=scalene&a=2.5&alpha=30&u=deg");
    Entry compact;  // read in the culture
    compact.figure = "compact";
    compact.inputs = {{"a", "1.234"}, {"b", "4"}};
    compact.unit = AngleUnit::Radians;
    // The same kind of text under the other rule: the Spanish grouping dot disappears and the link
    // says 1234.
    EXPECT_EQ(LinkFromEntry(compact, es), "f=compact&a=1234&b=4&u=rad");

    // The way back, from link to field. A culture reading needs the dot changed to the culture's
    // mark, or the Spanish screen would read 1.234 as 1234. The decimal comma rule reads a dot as
    // it is, so there the text stays unchanged.
    EXPECT_EQ(FieldTextFromLink("1.234", kCulture, es), "1,234");
    EXPECT_EQ(FieldTextFromLink("1.234", kCulture, en), "1.234");
    EXPECT_EQ(FieldTextFromLink("1.234", kComma, fr), "1.234");
}

// A typed value too long for a link: the link carries the shortest text the
// screen reads back as the same float it read from what was typed.
TEST(ResultLinks, ALongTypedValueBecomesItsShortestRoundTrippingText) {
    const Culture& en = *FindCulture("en-US");
    const Culture& es = *FindCulture("es-ES");
    constexpr auto kComma = NumberReading::DecimalComma;
    constexpr auto kCulture = NumberReading::Culture;
    // Reads a text as the screen would. For the decimal comma rule the text is first rewritten and
    // then parsed without a culture, otherwise the culture's own marks apply. Using the wrong
    // branch could give another float and make the round trip below meaningless.
    const auto screenRead = [](std::string_view text, NumberReading reading, const Culture& culture) {
        return reading == kComma ? ParseNumber(DecimalCommaRule(text)) : ParseNumber(text, culture);
    };
    // The values sit where rounding is delicate. Near 16777217 floats are 2 apart, and the tiny
    // tail pushes the value past the midpoint, so it becomes 16777218. For 1234567.891 the nearest
    // float is 1234567.875, and 1234567.9 is the shortest text that reads back as it. Two more
    // rows are the largest float and the smallest normal one.
    const struct {
        std::string typed;
        NumberReading reading;
        const Culture& culture;
        const char* link;
    } cases[] = {
        {"3.141592653589793238462643383279503", kComma, en, "3.1415927"},
        {"3," + std::string(80, '0'), kComma, en, "3"},
        {"0.333333333333333333333333333333333", kComma, en, "0.33333334"},
        {"16777217.000000000000000000000000001", kComma, en, "16777218"},
        {"0.0000000000000000000000000000000000000117549435082228750796873653722224568", kComma, en, "1.1754944e-38"},
        {"340282346638528859811704183484516925440", kComma, en, "3.4028235e+38"},
        {"-2,718281828459045235360287471352662", kComma, en, "-2.7182817"},
        {"1.234.567,891011121314151617181920212", kCulture, es, "1234567.9"},
        {"0,000012345678901234567890123456789", kCulture, es, "1.2345679e-05"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const std::string link = LinkNumberFromTyped(c.typed, c.reading, c.culture);
        EXPECT_EQ(link, c.link);
        // The shortened text must itself be accepted by the grammar, or the link would lose the
        // value when it is opened.
        EXPECT_TRUE(IsLinkNumber(link));
        const std::optional<float> typed = screenRead(c.typed, c.reading, c.culture);
        ASSERT_TRUE(typed);
        // The link's number goes through the field text and is read again, just as on opening. The
        // floats are compared exactly, with no tolerance, because the results are to come out the
        // same.
        EXPECT_EQ(screenRead(FieldTextFromLink(link, c.reading, c.culture), c.reading, c.culture), typed);
    }
}

TEST(ResultLinks, NumberGrammar) {
    // A digit on one side of the dot is enough. A number too small for a float, such as 1e-50, is
    // accepted, whereas one that is too large is refused in the list below.
    for (const char* ok : {"3", "-3", "+3", "0.5", ".5", "5.", "1e5", "2.5E-3", "1E+07", "3.4e38", "1e-50"})
        EXPECT_TRUE(IsLinkNumber(ok)) << ok;
    // The largest float is about 3.4028e38, so 3.4e38 passes above and 3.5e38 fails here. The long
    // row of zeros has the value 1 and is refused for its length alone.
    for (const char* bad : {"",       ".",    "-",        "e5",    "1e",
                            "1e+",    "0x10", "1,5",      "1 5",   " 1",
                            "inf",    "nan",  "Infinity", "NaN",   "1e999",
                            "3.5e38", "--1",  "1.2.3",    "1_000", "000000000000000000000000000000001"})
        EXPECT_FALSE(IsLinkNumber(bad)) << bad;
}

// What a link somebody else wrote may hold: it opens the figure with what is
// valid, says what it left out, and keeps nothing but number texts.
TEST(HostileLinks, ValuesThatAreNoNumbersAreDropped) {
    // Too large for a float and far too long as a text.
    const std::string huge = std::string(400, '9');
    const struct {
        std::string value;
    } cases[] = {{"%3Cscript%3Ealert(1)%3C%2Fscript%3E"},
                 {"<img src=x onerror=alert(1)>"},
                 {"javascript:alert(1)"},
                 {"3%00"},
                 {"%00"},
                 {"3%0A4"},
                 {huge},
                 {"1e999"},
                 {"-1e999"},
                 {"0x10"},
                 {"Infinity"},
                 {"NaN"},
                 {"3;4"},
                 {"%E2%80%AE3"},
                 {"3%"},
                 {"%zz"},
                 {""}};
    for (const auto& c : cases) {
        // The bad value sits between good parts, so the checks show that reading goes on after it.
        // The link is split at '&' before anything is decoded: in the "3%" row the stray percent
        // sign does not swallow the start of b.
        const ParsedLink p = ParseLink("f=right&a=" + c.value + "&b=4&u=deg");
        EXPECT_EQ(p.figure, "right") << c.value;
        EXPECT_EQ(p.values, (NamedTexts{{"b", "4"}})) << c.value;
        EXPECT_EQ(p.unit, AngleUnit::Degrees);
        ASSERT_EQ(p.dropped.size(), 1u) << c.value;
        EXPECT_EQ(p.dropped[0].key, "a");
        // Either reason will do, because the cases fail at two stages: "%zz" cannot be decoded,
        // while "0x10" decodes without trouble and is then refused as a number.
        EXPECT_TRUE(p.dropped[0].reason == DropReason::NotANumber || p.dropped[0].reason == DropReason::BadEncoding)
            << c.value;
    }
}

TEST(HostileLinks, KeysFiguresUnitsAndRepeats) {
    // Without a figure each value is dropped, since no key can be checked. "a=3&b=4" gives three
    // drops, one for each value and one for the missing f, while an unknown figure is reported
    // once as such and once for a. A first value that is no number still uses up its key, so the
    // second a in "a=x&a=5" counts as repeated. Figure names are case-sensitive. Empty parts
    // between '&' signs are skipped without a drop.
    const struct {
        const char* query;
        const char* figure;
        // These are compared in order and as texts. An empty list does not mean the link was
        // refused, as the figure may still have been read.
        NamedTexts values;
        AngleUnit unit;
        std::vector<DropReason> dropped;
    } cases[] = {
        {"f=right&a=3&a=5&b=4", "right", {{"a", "3"}, {"b", "4"}}, AngleUnit::None, {DropReason::Repeated}},
        {"f=right&a=x&a=5", "right", {}, AngleUnit::None, {DropReason::NotANumber, DropReason::Repeated}},
        {"f=right&f=circle&a=3", "right", {{"a", "3"}}, AngleUnit::None, {DropReason::Repeated}},
        {"f=right&u=rad&u=deg", "right", {}, AngleUnit::Radians, {DropReason::Repeated}},
        {"f=right&u=grad", "right", {}, AngleUnit::None, {DropReason::BadUnit}},
        {"f=right&u=none", "right", {}, AngleUnit::None, {DropReason::BadUnit}},
        {"f=circle&r=2&u=deg", "circle", {{"r", "2"}}, AngleUnit::None, {DropReason::UnknownKey}},
        {"f=right&r=2&A=6&c=5",
         "right",
         {{"c", "5"}},
         AngleUnit::None,
         {DropReason::UnknownKey, DropReason::UnknownKey}},
        {"f=ellipse&A=6&a=3", "ellipse", {{"A", "6"}, {"a", "3"}}, AngleUnit::None, {}},
        {"f=compact&c=5&a=3", "compact", {{"a", "3"}}, AngleUnit::None, {DropReason::UnknownKey}},
        {"f=hexagon&a=3", "", {}, AngleUnit::None, {DropReason::UnknownFigure, DropReason::NoFigure}},
        {"f=%3Cb%3E&a=3", "", {}, AngleUnit::None, {DropReason::UnknownFigure, DropReason::NoFigure}},
        {"f=Right&a=3", "", {}, AngleUnit::None, {DropReason::UnknownFigure, DropReason::NoFigure}},
        {"a=3&b=4", "", {}, AngleUnit::None, {DropReason::NoFigure, DropReason::NoFigure, DropReason::NoFigure}},
        {"", "", {}, AngleUnit::None, {DropReason::NoFigure}},
        {"f=right&&a=3&", "right", {{"a", "3"}}, AngleUnit::None, {}},
        {"f=right&a", "right", {}, AngleUnit::None, {DropReason::NotANumber}},
        {"f=right&a%zz=3", "right", {}, AngleUnit::None, {DropReason::BadEncoding}},
        {"f=right&%61=3", "right", {{"a", "3"}}, AngleUnit::None, {}},  // an encoded key is the key
        {"f%00=right", "", {}, AngleUnit::None, {DropReason::NoFigure, DropReason::NoFigure}},
    };
    for (const auto& c : cases) {
        const ParsedLink p = ParseLink(c.query);
        EXPECT_EQ(p.figure, c.figure) << c.query;
        EXPECT_EQ(p.values, c.values) << c.query;
        EXPECT_EQ(p.unit, c.unit) << c.query;
        // The order counts here, so a row also fixes the sequence in which the drops are reported,
        // which is the sequence a notice lists them in.
        EXPECT_EQ(Reasons(p), c.dropped) << c.query;
    }
}

TEST(HostileLinks, DroppedKeysAreSafeToShowAndTheSizeIsBounded) {
    // Three keys for the three rules of display: characters outside the plain set turn into '?',
    // one for each, a long key is cut to 24 characters, and a key with no plain character still
    // leaves something visible.
    const ParsedLink p = ParseLink("f=right&%3Cscript%3E=1&" + std::string(100, 'k') + "=1&%22%27%00=1");
    ASSERT_EQ(p.dropped.size(), 3u);
    EXPECT_EQ(p.dropped[0].key, "?script?");
    EXPECT_EQ(p.dropped[1].key, std::string(24, 'k'));
    EXPECT_EQ(p.dropped[2].key, "???");

    std::string many = "f=right&a=1";
    // With f and a this makes 102 parts, well over the limit. Only the first b is a value, and the
    // ones after it are repeats.
    for (int i = 0; i < 100; ++i) many += "&b=2";
    const ParsedLink m = ParseLink(many);
    EXPECT_EQ(m.values, (NamedTexts{{"a", "1"}, {"b", "2"}}));
    // Fatal, because back() is called on the list below.
    ASSERT_FALSE(m.dropped.empty());
    // Of the parts read, f, a and the first b are accepted, which accounts for the 3. The 1 is the
    // closing entry that stands for everything beyond the limit, so the list stays short however
    // long the link is.
    EXPECT_EQ(m.dropped.size(), kMaxLinkParts - 3 + 1);  // the repeated b among the parts read, then the rest
    EXPECT_EQ(m.dropped.back().reason, DropReason::TooManyParts);

    // The value alone has as many bytes as a link may have, so the text before it puts the link
    // over the limit.
    const ParsedLink longer = ParseLink("f=right&a=3&x=" + std::string(kMaxLinkBytes, '1'));
    EXPECT_EQ(longer.figure, "");
    EXPECT_TRUE(longer.values.empty());
    // The size is judged for the link as a whole: not even the figure is taken from the front of
    // it, and there is one drop instead of one for each part.
    EXPECT_EQ(Reasons(longer), (std::vector<DropReason>{DropReason::TooLong}));
}

}  // namespace
}  // namespace orv::history
