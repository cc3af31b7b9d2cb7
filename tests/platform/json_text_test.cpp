// The checked JSON reading: a key given twice anywhere is refused and named
// (the first one the parser meets), and the same key in sibling objects is
// no repeat.
#include "platform/json_text.h"

#include <gtest/gtest.h>

#include <string>

namespace orv {
namespace {

TEST(ParseCheckedJson, NamesTheFirstKeyGivenTwiceAndAcceptsSiblingsThatShareKeys) {
    struct Case {
        const char* text;
        const char* error;  // empty: read
    };
    const Case cases[] = {
        {R"({"a": 1, "b": {"a": 2}, "c": [{"a": 3}, {"a": 4}]})", ""},
        {R"({})", ""},
        {R"([{"x": 1}, {}, {"x": 2, "y": {}}])", ""},
        {R"({"a": 1, "a": 2})", R"(the key "a" is given twice)"},
        {R"({"o": [{"k": 1}, {"q": {"z": 1, "z": 2}}], "o": 3})", R"(the key "z" is given twice)"},
        {R"({"o": {"k": 1, "m": 2, "k": 3}, "p": {"j": 1, "j": 2}})", R"(the key "k" is given twice)"},
        {R"({"a": {}, "a": {}, "a": {}})", R"(the key "a" is given twice)"},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto j = ParseCheckedJson(c.text, error);
        EXPECT_EQ(j.has_value(), *c.error == '\0') << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

}  // namespace
}  // namespace orv
