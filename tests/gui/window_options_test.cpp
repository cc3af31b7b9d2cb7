// The window program refuses bad options and bad scene files with one clear
// line and a non-zero status, never a crash or a hang.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// A status of -1 means that no normal exit was seen, so it cannot be mistaken for an exit code.
struct Outcome {
    int status = -1;
    std::string err;
};

// env: `env` options and assignments, e.g. "-u DISPLAY" or "ORVANDEL_SCENES=...".
Outcome RunWindow(const std::string& args, const std::string& env = "SDL_VIDEODRIVER=offscreen") {
    // One file per test process: ctest runs the tests side by side.
    const std::string errFile =
        std::filesystem::temp_directory_path() / ("orvandel-window-err-" + std::to_string(getpid()) + ".txt");
    // The env text goes in front of the fixed assignment because env takes its -u options before
    // assignments. A run past 20 seconds is stopped by timeout with status 124, which differs from
    // the 1 and 2 expected below. args is not quoted, so the shell splits it into separate words.
    const std::string cmd = "env " + env + " SDL_RENDER_DRIVER=software timeout 20 '" ORV_GUI "' --prefs '' " + args +
                            " > /dev/null 2> '" + errFile + "'";
    const int raw = std::system(cmd.c_str());
    Outcome o;
    o.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream in(errFile);
    std::stringstream ss;
    ss << in.rdbuf();
    o.err = ss.str();
    std::filesystem::remove(errFile);
    return o;
}

TEST(WindowProgram, BadOptionsGiveOneLineAndStatusTwo) {
    // The last case works because args ends the command line: this --prefs has no value after it.
    for (const char* args : {"--bogus", "--screen 0x5", "--screen wide", "--system-language x", "--prefs"}) {
        SCOPED_TRACE(args);
        const Outcome o = RunWindow(args);
        EXPECT_EQ(o.status, 2);
        // rfind with position 0 tests for a prefix, so the message must open with the program's
        // name.
        EXPECT_EQ(o.err.rfind("orvandel: ", 0), 0u) << o.err;
        EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << o.err;
    }
}

TEST(WindowProgram, ABrokenSceneNamesTheFileAndThePlace) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("orvandel-broken-scene-" + std::to_string(getpid()));
    // copy_file throws if its target exists, so leftovers under the same process number have to go
    // first.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // Copies the whole scene folder so that the one file overwritten next is the sole difference
    // from a working set.
    for (const auto& entry : std::filesystem::directory_iterator(ORV_SCENES_DIR))
        std::filesystem::copy_file(entry.path(), dir / entry.path().filename());
    // The temporary stream closes at the end of this statement, so the shortened file is on disk
    // before the program starts.
    std::ofstream(dir / "ui-rating.json") << "{\"objects\": [ {\"name\": \"CanvasRating\", ";  // cut short
    const Outcome o = RunWindow("--first-frame", "SDL_VIDEODRIVER=offscreen ORVANDEL_SCENES='" + dir.string() + "'");
    EXPECT_NE(o.status, 0);
    EXPECT_NE(o.err.find("ui-rating.json"), std::string::npos) << o.err;
    EXPECT_NE(o.err.find("not valid JSON"), std::string::npos) << o.err;
    std::filesystem::remove_all(dir);
}

TEST(WindowProgram, WithoutADisplayItSaysSoAndStops) {
    // Replaces the default environment, so the offscreen driver is not selected and both display
    // variables are removed.
    const Outcome o = RunWindow("", "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
    EXPECT_EQ(o.status, 1);
    EXPECT_NE(o.err.find("no display"), std::string::npos) << o.err;
}

}  // namespace
