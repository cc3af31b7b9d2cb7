// Test fixture: the real scene in a headless player with a memory-only
// preference store, driven by player commands (the same reflection the
// headless player uses).
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/script/player.h"

namespace orv::test {

inline Options MemoryOptions(int width = 1080, int height = 1920) {
    Options o;
    o.prefsPath = "";
    o.systemLanguage = 10;
    o.culture = "invariant";
    o.screenWidth = width;
    o.screenHeight = height;
    return o;
}

// Runs one command on `player`; fails the test on an "error:" answer. Returns
// the output without its final line break.
inline std::string RunCmd(Player& player, const std::string& line) {
    std::string out, err;
    player.Run(line, out, err);
    EXPECT_EQ(err, "") << "command: " << line;
    if (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
}

class AppFixture : public ::testing::Test {
protected:
    explicit AppFixture(Options options = MemoryOptions()) : player_(options) {}

    std::string Cmd(const std::string& line) { return RunCmd(player_, line); }
    // `get C.f` of a text: the JSON string, quotes included.
    std::string Get(const std::string& target) { return Cmd("get " + target); }
    void Set(const std::string& target, const std::string& text) { Cmd("set " + target + " " + text); }
    void Press(const std::string& button) { Cmd("press " + button); }
    void Call(const std::string& op) { Cmd("call " + op); }

    Player player_;
};

}  // namespace orv::test
