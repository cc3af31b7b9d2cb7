// Test driver for one calculator screen: a headless player on the real scene
// (memory-only preferences) that shows the screen's canvas, with readers and
// writers of the screen class's fields through player commands. Every command
// must answer without an error; a failing one fails the running test. The
// screens record themselves class-wide, so only one driver lives at a time.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/app_fixture.h"

namespace orv::test {

// What tells one screen from another.
struct ScreenSetup {
    std::string cls;        // the screen's class in `get`/`set` targets
    std::string show;       // the GestorCanvas handler that shows its canvas; empty for the one the app opens on
    std::string calculate;  // the name of its calculate button
    // Hide the start tutorial panel before showing the canvas.
    bool closeTutorial = true;
};

// The default options with the given culture name (e.g. "fr-FR").
inline Options WithCulture(const char* name) {
    Options o = MemoryOptions();
    o.culture = name;
    return o;
}

class ScreenDriver {
public:
    explicit ScreenDriver(ScreenSetup screen, const Options& options = MemoryOptions())
        : screen_(std::move(screen)), player_(options) {
        if (screen_.closeTutorial) Cmd("call CALCULAR.QuitarTutorialFinal");
        if (!screen_.show.empty()) Cmd("call GestorCanvas." + screen_.show);
    }

    // Runs one command; returns its output without the final line break.
    std::string Cmd(const std::string& line) { return RunCmd(player_, line); }
    // `get Class.field` as the player prints it (JSON).
    std::string Raw(const std::string& f) { return Cmd("get " + screen_.cls + "." + f); }
    // A text field's string; a non-string answer fails the test.
    std::string Text(const std::string& f) {
        auto j = nlohmann::json::parse(Raw(f), nullptr, false);
        EXPECT_TRUE(j.is_string()) << f;
        return j.is_string() ? j.get<std::string>() : "<not a string>";
    }
    float Float(const std::string& f) { return std::strtof(Raw(f).c_str(), nullptr); }
    bool Flag(const std::string& f) { return Raw(f) == "true"; }
    // Sets a text field to `t`, written as a JSON string literal.
    void Type(const std::string& f, const std::string& t) {
        Cmd("set " + screen_.cls + "." + f + " " + nlohmann::json(t).dump());
    }
    // Picks option `option` of the screen's degrees/radians dropdown.
    void Unit(int option) { Cmd("select " + screen_.cls + ".gradosORadianes " + std::to_string(option)); }
    void Press(const std::string& button) { Cmd("press " + button); }
    void Calculate() { Press(screen_.calculate); }
    // The log's lines since the last read, in the player's `LEVEL JSONSTRING`
    // form; the error lines among them.
    std::vector<std::string> Log() {
        std::vector<std::string> lines;
        std::istringstream in(Cmd("log"));
        for (std::string l; std::getline(in, l);) lines.push_back(l);
        return lines;
    }
    std::vector<std::string> Errors() {
        std::vector<std::string> out;
        for (const std::string& l : Log())
            if (l.rfind("error ", 0) == 0) out.push_back(l);
        return out;
    }
    // The player's engine, for what no command reaches (preferences, probes).
    Engine& engine() { return player_.engine(); }

private:
    ScreenSetup screen_;
    Player player_;
};

}  // namespace orv::test
