// A log's listener, and a part's own view of a log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log.h"

namespace orv {
namespace {

TEST(LogListener, APartsViewPassesEveryLineOnInOrderAndHearsOnlyItsOwn) {
    Log whole;
    Log part(whole);
    std::vector<std::string> heardWhole, heardPart;
    whole.SetListener(
        [&](const LogLine& l) { heardWhole.push_back(std::string(LogLevelName(l.level)) + " " + l.text); });
    part.SetListener([&](const LogLine& l) { heardPart.push_back(std::string(LogLevelName(l.level)) + " " + l.text); });
    whole.Info("one");
    part.Error("two");
    whole.Warning("three");
    part.Warning("four");
    const std::vector<std::string> all = {"info one", "error two", "warning three", "warning four"};
    EXPECT_EQ(heardWhole, all);
    EXPECT_EQ(heardPart, (std::vector<std::string>{"error two", "warning four"}));
    std::vector<std::string> kept;
    for (const LogLine& l : whole.Take()) kept.push_back(std::string(LogLevelName(l.level)) + " " + l.text);
    EXPECT_EQ(kept, all) << "the whole log keeps every line once, in the order written";
    EXPECT_TRUE(part.Take().empty()) << "the part keeps nothing itself";

    // A listener may take the lines it hears about; an empty one is removed.
    whole.SetListener([&](const LogLine&) { whole.Take(); });
    whole.Error("five");
    whole.SetListener({});
    whole.Error("six");
    ASSERT_EQ(whole.Take().size(), 1u);
}

}  // namespace
}  // namespace orv
