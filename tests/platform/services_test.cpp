// Platform services: log lines and sinks, the preference store's file
// handling, the system language, URL escaping, the recorders and the
// xdg-open launcher.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/system.h"
#include "support/temp_dir.h"

namespace orv {
namespace {

namespace fs = std::filesystem;

// Sets (or unsets, with nullptr) an environment variable for one scope.
class EnvGuard {
public:
    // The old value is copied into a string because the pointer from getenv may not survive the
    // setenv or unsetenv that follows. An empty old_ means the variable did not exist, which is
    // kept distinct from a variable set to an empty string.
    EnvGuard(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value != nullptr) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    // Guards in one scope are destroyed in reverse order, so two guards on the same name would
    // still end at the value found by the first.
    ~EnvGuard() {
        if (old_) {
            ::setenv(name_.c_str(), old_->c_str(), 1);
        } else {
            ::unsetenv(name_.c_str());
        }
    }
    // A copy would restore the variable a second time, possibly after a later guard had changed
    // it.
    EnvGuard(const EnvGuard&) = delete;
    EnvGuard& operator=(const EnvGuard&) = delete;

private:
    std::string name_;
    std::optional<std::string> old_;
};

// A file that cannot be opened reads as an empty string. Calls() depends on that while it polls
// for a file the launched script has not written yet.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The parent directory must already exist. The stream is closed on return, so the data can be read
// back by the next statement.
void WriteFile(const fs::path& path, const std::string& data) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << data;
}

// Directory iteration has no defined order, so the names go into a set that tests can compare as a
// whole.
std::set<std::string> DirEntries(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename());
    return names;
}

// A fresh temporary directory per test, removed afterwards.
class TempDirTest : public ::testing::Test {
protected:
    // Declaration order matters here: dir_ is initialised from tmp_. Stores and openers that tests
    // create as locals are destroyed before these members, so their use of log_ ends while it
    // still exists.
    test::TempDir tmp_{"orv-services"};
    const fs::path dir_ = tmp_.path();
    Log log_;
};

// ---------------------------------------------------------------- Log

TEST(LogTest, LevelNames) {
    EXPECT_STREQ(LogLevelName(LogLevel::Info), "info");
    EXPECT_STREQ(LogLevelName(LogLevel::Warning), "warning");
    EXPECT_STREQ(LogLevelName(LogLevel::Error), "error");
}

// POSIX reverses the sign in TZ, so this zone is five and a half hours ahead of UTC. A local-time
// stamp read back as UTC would land 19800 seconds in the future and break the upper bound below.
TEST(LogTest, BufferKeepsUtcTimestampedLinesUntilTake) {
    // A zone far from UTC, so a local-time timestamp would be hours off.
    EnvGuard tz("TZ", "XXX-5:30");
    ::tzset();

    Log log;
    // The log's own clock: time() reads a coarser one that may lag it.
    const std::time_t before = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    log.Info("one");
    log.Warning("two");
    log.Error("three");
    log.Write(LogLevel::Info, "four");
    const std::time_t after = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());

    // Pending() looks at the buffer without emptying it, while Take() hands the lines over and
    // leaves nothing behind.
    ASSERT_EQ(log.Pending().size(), 4u);
    std::vector<LogLine> lines = log.Take();
    EXPECT_TRUE(log.Pending().empty());
    EXPECT_TRUE(log.Take().empty());

    ASSERT_EQ(lines.size(), 4u);
    const LogLevel levels[] = {LogLevel::Info, LogLevel::Warning, LogLevel::Error, LogLevel::Info};
    const char* texts[] = {"one", "two", "three", "four"};
    const std::regex iso(R"(\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}\.\d{3}Z)");
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(texts[i]);
        EXPECT_EQ(lines[i].level, levels[i]);
        EXPECT_EQ(lines[i].text, texts[i]);
        ASSERT_TRUE(std::regex_match(lines[i].timestamp, iso)) << lines[i].timestamp;
        std::tm tm{};
        // The format stops at the seconds, so strptime leaves the milliseconds and the Z unread
        // and still returns a non-null pointer. The bounds are whole seconds too, so the missing
        // fraction cannot push a stamp below the lower bound.
        ASSERT_NE(::strptime(lines[i].timestamp.c_str(), "%Y-%m-%dT%H:%M:%S", &tm), nullptr);
        const std::time_t stamped = ::timegm(&tm);
        EXPECT_GE(stamped, before);
        EXPECT_LE(stamped, after);
    }

    // The buffer must keep working after a Take, and must not return the first four lines again.
    log.Info("five");
    lines = log.Take();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "five");
}

TEST(LogTest, TheBufferKeepsItsNewestLinesAndSaysHowManyWentFirst) {
    Log log;
    // The count goes past the limit by a tenth plus seven, whatever the limit is, so lines have to
    // be dropped. With a limit of 100, for example, 117 lines would be written.
    const size_t written = Log::kMaxBuffered + Log::kMaxBuffered / 10 + 7;
    for (size_t i = 0; i < written; ++i) log.Error("line " + std::to_string(i));
    const std::vector<LogLine> lines = log.Take();
    // The extra one is the notice about dropped lines, which comes on top of the kept ones. The
    // exact number kept is left open between half the limit and the limit, so the log may trim one
    // line at a time or in blocks.
    ASSERT_LE(lines.size(), Log::kMaxBuffered + 1);
    ASSERT_GT(lines.size(), Log::kMaxBuffered / 2);
    const size_t dropped = written - (lines.size() - 1);
    EXPECT_EQ(lines[0].level, LogLevel::Warning);
    EXPECT_EQ(lines[0].text, std::to_string(dropped) + " older log lines were dropped");
    EXPECT_EQ(lines[1].text, "line " + std::to_string(dropped)) << "the oldest kept follows";
    EXPECT_EQ(lines.back().text, "line " + std::to_string(written - 1));
    log.Warning("after");
    const std::vector<LogLine> next = log.Take();
    ASSERT_EQ(next.size(), 1u) << "the count is said once";
    EXPECT_EQ(next[0].text, "after");
}

TEST(LogTest, StdErrSinkWritesLinesAndKeepsNothing) {
    // Written with stdio to the process's standard error.
    testing::internal::CaptureStderr();
    // Capturing has to start before the first write. GetCapturedStderr both returns the text and
    // ends the capture, so failures reported later reach the real standard error.
    Log log(Log::Sink::StdErr);
    log.Warning("disk is full");
    log.Info("second");
    const std::string captured = testing::internal::GetCapturedStderr();

    EXPECT_TRUE(log.Pending().empty());
    EXPECT_TRUE(log.Take().empty());
    // regex_match must cover the whole captured text, so an extra line, a missing newline or a
    // different field order fails. The order is timestamp, level name, text, with single spaces
    // between.
    const std::regex expected(R"(\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}\.\d{3}Z warning disk is full\n)"
                              R"(\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}\.\d{3}Z info second\n)");
    EXPECT_TRUE(std::regex_match(captured, expected)) << captured;
}

// ---------------------------------------------------------------- Prefs

using PrefsTest = TempDirTest;

TEST_F(PrefsTest, ValuesSurviveIntoASecondStoreOnTheSameFile) {
    const fs::path path = dir_ / "prefs.txt";
    {
        // The inner scope ends the first store before the second one opens the file. There is no
        // Flush here, so the values must be on disk by the time the destructor is done.
        Prefs prefs(path, log_);
        prefs.SetInt("Language", 14);
        prefs.SetInt("Rating", 3);
        prefs.SetInt("Rating", 4);  // overwrite
        prefs.SetInt("min", INT_MIN);
        prefs.SetInt("max", INT_MAX);
        prefs.SetInt("zero", 0);
    }
    Prefs again(path, log_);
    EXPECT_EQ(again.GetInt("Language"), 14);
    EXPECT_EQ(again.GetInt("Rating"), 4);
    EXPECT_EQ(again.GetInt("min"), INT_MIN);
    EXPECT_EQ(again.GetInt("max"), INT_MAX);
    // The default of 9 separates a stored zero from a missing key, since both would read as 0
    // without it.
    EXPECT_EQ(again.GetInt("zero", 9), 0);
    EXPECT_TRUE(log_.Take().empty());
    // rfind with position 0 can only match at the start, so this is a starts-with test on the
    // header line.
    EXPECT_EQ(ReadFile(path).rfind("orvandel-prefs 1\n", 0), 0u);
}

TEST_F(PrefsTest, AwkwardKeysSurviveAndStayOnOneLineEach) {
    // Each key attacks some part of the line format: the separator, line ends, blanks at the edge,
    // control bytes or the escape sign. "%41" and "A" belong together: if the percent sign were
    // written as it is, "%41" would be decoded to "A" on reading and the values 6 and 11 would
    // collide.
    const std::vector<std::pair<std::string, int>> keys = {
        {"a=b", 1},          {"=", 2}, {"line\nbreak", 3},    {"cr\rx", 4},      {"100%", 5}, {"%41", 6},
        {"tab\tctl\x01", 7}, {"", 8},  {"caf\xC3\xA9 ok", 9}, {"trailing ", 10}, {"A", 11},
    };
    const fs::path path = dir_ / "prefs.txt";
    {
        Prefs prefs(path, log_);
        for (const auto& [key, value] : keys) prefs.SetInt(key, value);
    }
    Prefs again(path, log_);
    for (const auto& [key, value] : keys) {
        // Find returns an optional, so a lost key fails the comparison instead of passing for some
        // default value.
        EXPECT_EQ(again.Find(key), value) << "key \"" << key << "\"";
    }
    EXPECT_TRUE(log_.Take().empty());

    // One header line plus one line per key: no key broke a line.
    const std::string data = ReadFile(path);
    // Eleven keys and one header make twelve newlines.
    EXPECT_EQ(std::count(data.begin(), data.end(), '\n'), static_cast<long>(keys.size() + 1));
    EXPECT_EQ(data.find('\r'), std::string::npos);
}

TEST_F(PrefsTest, MissingKeyReadsTheCallersDefault) {
    Prefs prefs(dir_ / "prefs.txt", log_);
    EXPECT_EQ(prefs.GetInt("TutorialMostrado"), 0);
    EXPECT_EQ(prefs.GetInt("TutorialMostrado", 7), 7);
    EXPECT_EQ(prefs.Find("TutorialMostrado"), std::nullopt);
    EXPECT_FALSE(prefs.HasKey("TutorialMostrado"));

    prefs.SetInt("TutorialMostrado", 0);  // a stored 0 is not a missing key
    EXPECT_TRUE(prefs.HasKey("TutorialMostrado"));
    EXPECT_EQ(prefs.GetInt("TutorialMostrado", 7), 0);
    EXPECT_EQ(prefs.Find("TutorialMostrado"), 0);
}

TEST_F(PrefsTest, MissingFileIsAnEmptyStoreAndTheFirstWriteCreatesDirectories) {
    const fs::path path = dir_ / "config" / "orvandel" / "prefs.txt";
    // Opening the store on a missing file must be silent and must not create anything. The path
    // lies two directories deep, so the first write has to create both levels.
    Prefs prefs(path, log_);
    EXPECT_FALSE(prefs.HasKey("Rating"));
    EXPECT_TRUE(log_.Take().empty());
    EXPECT_FALSE(fs::exists(dir_ / "config"));  // reading creates nothing

    prefs.SetInt("Rating", 2);
    // Flush comes before the file is read, so the check does not depend on when SetInt's value
    // reaches the disk.
    prefs.Flush();
    EXPECT_TRUE(log_.Take().empty());
    EXPECT_EQ(ReadFile(path), "orvandel-prefs 1\nRating=2\n");
}

// Each case is one damaged store holding Rating=1 somewhere; `kept` tells
// whether that line is good enough to keep.
TEST_F(PrefsTest, DamagedFileIsKeptAsideAndItsGoodLinesKept) {
    // The contents are a std::string because one case holds a NUL byte, which a plain C string
    // could not carry past its end.
    struct Case {
        const char* name;
        std::string contents;
        bool kept;
    };
    // An empty file counts as damaged, unlike a missing one. The range cases sit one past each end
    // of a 32-bit int. The length 27 in the NUL case is 17 bytes of header line, 8 of "Rating=1",
    // the NUL and the newline; without it the string would end at the NUL and lose its final
    // newline. A bad line costs only itself, so a good Rating line before or after it still loads.
    const std::vector<Case> cases = {
        {"empty file", "", false},
        {"other version", "orvandel-prefs 2\nRating=1\n", false},
        {"json", "{\"Rating\": 1}\n", false},
        {"header without newline then junk", "orvandel-prefs 1 Rating=1\n", false},
        {"line without '='", "orvandel-prefs 1\nRating=1\nLanguage\n", true},
        {"empty value", "orvandel-prefs 1\nRating=\n", false},
        {"word value", "orvandel-prefs 1\nRating=three\n", false},
        {"fraction", "orvandel-prefs 1\nRating=1.5\n", false},
        {"above int range", "orvandel-prefs 1\nRating=2147483648\n", false},
        {"below int range", "orvandel-prefs 1\nRating=-2147483649\n", false},
        {"huge", "orvandel-prefs 1\nRating=99999999999999999999999\n", false},
        {"short escape", "orvandel-prefs 1\nRat%4=1\n", false},
        {"non-hex escape", "orvandel-prefs 1\nRat%G1ng=1\n", false},
        {"raw control byte in key", "orvandel-prefs 1\nRa\x01ting=1\n", false},
        {"nul byte", std::string("orvandel-prefs 1\nRating=1\0\n", 27), false},
        {"bad line before a good one", "orvandel-prefs 1\nRating=x\nRating=1\n", true},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        // Each case gets its own numbered directory, so files set aside by one case cannot be
        // counted in another.
        const fs::path dir = dir_ / std::to_string(i);
        fs::create_directory(dir);
        const fs::path path = dir / "prefs.txt";
        WriteFile(path, c.contents);
        // This file already has the plain ".corrupt" name. It must come through unchanged, so a
        // newly damaged store needs a name of its own.
        WriteFile(dir / "prefs.txt.corrupt", "kept aside by an older version");

        Prefs prefs(path, log_);
        EXPECT_EQ(prefs.HasKey("Rating"), c.kept);  // a bad line never half-loads
        // Take also empties the log, so the later checks for an empty log see only what happened
        // after loading.
        const std::vector<LogLine> lines = log_.Take();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].level, LogLevel::Warning);
        EXPECT_NE(lines[0].text.find(path.string()), std::string::npos) << lines[0].text;
        EXPECT_NE(lines[0].text.find("does not parse"), std::string::npos) << lines[0].text;
        // No value has been set at this point, so the rewrite comes from the damage alone. Flush
        // makes sure it has finished before the directory is listed.
        prefs.Flush();  // the store is rewritten clean at once

        std::vector<fs::path> aside;
        // The dash at the end of the prefix leaves out the older "prefs.txt.corrupt" file and
        // matches only the copy made in this run.
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().filename().string().starts_with("prefs.txt.corrupt-")) aside.push_back(e.path());
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_NE(lines[0].text.find(aside[0].string()), std::string::npos) << lines[0].text;
        // The copy must equal the damaged input byte for byte, including the lines that were also
        // loaded.
        EXPECT_EQ(ReadFile(aside[0]), c.contents);
        EXPECT_EQ(ReadFile(dir / "prefs.txt.corrupt"), "kept aside by an older version");

        prefs.SetInt("Language", 34);
        prefs.Flush();
        EXPECT_TRUE(log_.Take().empty());
        Prefs reread(path, log_);
        EXPECT_EQ(reread.Find("Language"), 34);
        // Rating was not set again after loading, so finding it here shows that the rewrite
        // carried the rescued line over. The explicit optional<int> gives both branches of the
        // conditional a common type.
        EXPECT_EQ(reread.Find("Rating"), c.kept ? std::optional<int>(1) : std::nullopt);
        EXPECT_TRUE(log_.Take().empty()) << "the rewritten store reads clean";
    }
}

TEST_F(PrefsTest, HandEditedFileWithoutFinalNewlineLoads) {
    const fs::path path = dir_ / "prefs.txt";
    // This covers a blank line, a lower-case hex escape where %3d stands for '=', leading zeros,
    // and a last line that ends without a newline. The repeated Rating gives 7 and then 8, and the
    // later one is expected.
    WriteFile(path, "orvandel-prefs 1\n\nk%3db=-5\nRating=007\nRating=8");
    Prefs prefs(path, log_);
    EXPECT_TRUE(log_.Take().empty());
    EXPECT_EQ(prefs.Find("k=b"), -5);
    EXPECT_EQ(prefs.Find("Rating"), 8);  // the last of a repeated key wins
}

TEST_F(PrefsTest, HandEditedBlanksAndLineEndsAreAccepted) {
    const fs::path path = dir_ / "prefs.txt";
    // The text starts with a UTF-8 byte order mark and uses CRLF line ends, with loose blanks
    // around keys, values and the header. Plain blanks are trimmed but an escaped one is part of
    // the key, so "k%20" must load as "k " and trimming has to happen before decoding.
    WriteFile(path, "\xEF\xBB\xBForvandel-prefs 1 \r\nRating=1 \r\n  Language = 14\t\r\n \r\nk%20=2\r\n");
    Prefs prefs(path, log_);
    EXPECT_TRUE(log_.Take().empty());
    EXPECT_EQ(prefs.Find("Rating"), 1);
    EXPECT_EQ(prefs.Find("Language"), 14);
    EXPECT_EQ(prefs.Find("k "), 2);
    // The listing has no lock file either, so loading a readable store leaves the directory as it
    // was.
    EXPECT_EQ(DirEntries(dir_), std::set<std::string>{"prefs.txt"}) << "nothing kept aside";
}

TEST_F(PrefsTest, WritesLeaveNoTemporaryFiles) {
    const fs::path path = dir_ / "prefs.txt";
    Prefs prefs(path, log_);
    for (int i = 0; i < 5; ++i) prefs.SetInt("k" + std::to_string(i), i);
    prefs.Flush();
    // The lock file is expected to remain after writing; any other extra name would be a leftover
    // from a write.
    EXPECT_EQ(DirEntries(dir_), (std::set<std::string>{"prefs.txt", "prefs.txt.lock"}));
    EXPECT_TRUE(log_.Take().empty());
}

TEST_F(PrefsTest, FailedWriteLogsAnErrorAndKeepsTheValueInMemory) {
    // A regular file used as a directory makes the path impossible to create, even for a user whom
    // permission bits would not stop.
    WriteFile(dir_ / "blocker", "a file where a directory should be");
    const fs::path path = dir_ / "blocker" / "prefs.txt";
    Prefs prefs(path, log_);
    // At load time the unreachable path looks the same as a missing file, so nothing is logged
    // until a write is tried.
    EXPECT_TRUE(log_.Take().empty());

    prefs.SetInt("Rating", 6);
    prefs.Flush();
    EXPECT_EQ(prefs.GetInt("Rating"), 6);
    const std::vector<LogLine> lines = log_.Take();
    // SetInt and Flush together may report the failure only once.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, LogLevel::Error);
    EXPECT_NE(lines[0].text.find(path.string()), std::string::npos) << lines[0].text;
    EXPECT_EQ(DirEntries(dir_), std::set<std::string>{"blocker"});
}

TEST_F(PrefsTest, AFolderInTheStoresPlaceFailsTheWriteAndLeavesNoTemporaryFile) {
    const fs::path path = dir_ / "prefs.txt";
    Prefs prefs(path, log_);
    // A regular file cannot replace a directory, and the child keeps this one from being empty.
    // The store is opened first so that it loads as missing and the failure falls on the write.
    fs::create_directories(path / "child");  // appears after the store was read
    prefs.SetInt("Rating", 1);
    prefs.Flush();
    EXPECT_EQ(prefs.GetInt("Rating"), 1);
    const std::vector<LogLine> lines = log_.Take();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, LogLevel::Error);
    // Here "prefs.txt" is the folder itself. The lock file may stay, but a half-finished write
    // must not.
    EXPECT_EQ(DirEntries(dir_), (std::set<std::string>{"prefs.txt", "prefs.txt.lock"}));
}

TEST_F(PrefsTest, EmptyPathKeepsValuesInMemoryOnly) {
    // An empty path means there is no file behind the store, so setting a value must not log a
    // write error.
    Prefs prefs("", log_);
    prefs.SetInt("Language", 28);
    EXPECT_EQ(prefs.GetInt("Language"), 28);
    EXPECT_TRUE(prefs.Path().empty());
    EXPECT_TRUE(log_.Take().empty());
}

TEST(PrefsDefaultPathTest, FollowsXdgThenHomeThenCurrentDirectory) {
    struct Case {
        const char* name;
        const char* xdg;
        const char* home;
        std::string expected;
    };
    // An empty variable is treated like an unset one. With neither variable usable, the result is
    // a single file name relative to the current directory, with no "orvandel" folder.
    const Case cases[] = {
        {"xdg set", "/x/conf", "/home/u", "/x/conf/orvandel/prefs.txt"},
        {"xdg empty", "", "/home/u", "/home/u/.config/orvandel/prefs.txt"},
        {"xdg unset", nullptr, "/home/u", "/home/u/.config/orvandel/prefs.txt"},
        {"neither", nullptr, nullptr, "orvandel-prefs.txt"},
        {"both empty", "", "", "orvandel-prefs.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The guards live for one iteration, so each case starts from the real environment and not
        // from the previous case.
        EnvGuard xdg("XDG_CONFIG_HOME", c.xdg);
        EnvGuard home("HOME", c.home);
        EXPECT_EQ(Prefs::DefaultPath(), c.expected);
    }
}

// ---------------------------------------------------------------- Language

TEST(LanguageTest, FromLocaleName) {
    struct Case {
        const char* locale;
        int expected;
    };
    // Only the part before the first '_', '-', '.' or '@' decides, in either letter case. The
    // whole part has to match, so "eng" and "e" are unknown although they resemble "en". An empty
    // name, "C" and "POSIX" mean English, which is different from a name that is not recognised.
    const Case cases[] = {
        {"en_US.UTF-8", lang::English},
        {"en_GB", lang::English},
        {"fr_FR.UTF-8", lang::French},
        {"fr_CA", lang::French},
        {"de_DE@euro", lang::German},
        {"it", lang::Italian},
        {"pt_BR.UTF-8", lang::Portuguese},
        {"es-ES", lang::Spanish},
        {"ES_es", lang::Spanish},
        {"Fr.utf8", lang::French},
        {"C", lang::English},
        {"C.UTF-8", lang::English},
        {"POSIX", lang::English},
        {"", lang::English},
        {"ru_RU", 30},
        {"sv_SE", 35},
        {"uk_UA", 38},
        {"ja_JP.eucJP", 22},
        {"nb_NO", 26},
        {"zh_CN", 6},
        {"xx_YY", lang::Unknown},
        {"eng", lang::Unknown},  // no prefix matching
        {"e", lang::Unknown},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LanguageFromLocaleName(c.locale), c.expected) << "locale \"" << c.locale << "\"";
    }
}

TEST(LanguageTest, FromEnvironmentUsesTheFirstNonEmptyVariable) {
    struct Case {
        const char* name;
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        int expected;
    };
    // Only emptiness passes the choice on to the next variable. In the last case LC_ALL is "xx",
    // so the answer is Unknown even though LC_MESSAGES holds a usable German locale.
    const Case cases[] = {
        {"nothing set", nullptr, nullptr, nullptr, lang::English},
        {"all empty", "", "", "", lang::English},
        {"LANG only", nullptr, nullptr, "fr_FR.UTF-8", lang::French},
        {"LC_MESSAGES over LANG", nullptr, "de_DE", "fr_FR", lang::German},
        {"LC_ALL over both", "es_ES", "de_DE", "fr_FR", lang::Spanish},
        {"empty ones skipped", "", "", "pt_BR", lang::Portuguese},
        {"unknown is not skipped", "xx", "de_DE", nullptr, lang::Unknown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All three variables are set or removed in every case, so the locale of the machine
        // running the test cannot leak in.
        EnvGuard all("LC_ALL", c.lcAll);
        EnvGuard messages("LC_MESSAGES", c.lcMessages);
        EnvGuard langVar("LANG", c.lang);
        EXPECT_EQ(LanguageFromEnvironment(), c.expected);
    }
}

// ---------------------------------------------------------------- URL escaping

TEST(EscapeUrlDataTest, Table) {
    struct Case {
        std::string text;
        std::string expected;
    };
    // A space becomes '+', so a real plus sign has to become %2B or the two could not be told
    // apart. Text outside ASCII is escaped byte by byte with upper-case hex: the two bytes C3 A9
    // give %C3%A9. The explicit length of 3 keeps the leading NUL in the string.
    const Case cases[] = {
        {"", ""},
        {"ABCXYZabcxyz0189-_.~", "ABCXYZabcxyz0189-_.~"},
        {"a b&c", "a+b%26c"},
        {"\xC3\xA9", "%C3%A9"},
        {"+", "%2B"},
        {"%", "%25"},
        {"a/b?c=d#e", "a%2Fb%3Fc%3Dd%23e"},
        {"  ", "++"},
        {"line\nnext", "line%0Anext"},
        {std::string("\x00\x7F\xFF", 3), "%00%7F%FF"},
        {"\xCF\x80 r\xC2\xB2", "%CF%80+r%C2%B2"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EscapeUrlData(c.text), c.expected) << "text \"" << c.text << "\"";
    }
}

// ---------------------------------------------------------------- Recorders

TEST(RecordersTest, TakeReturnsWhatCameSinceTheLastTake) {
    RecordingUrlOpener opener;
    EXPECT_TRUE(opener.Take().empty());
    opener.Open("https://a.example/");
    opener.Open("mailto:b@example.com");
    EXPECT_EQ(opener.Take(), (std::vector<std::string>{"https://a.example/", "mailto:b@example.com"}));
    EXPECT_TRUE(opener.Take().empty());
    opener.Open("https://c.example/");
    EXPECT_EQ(opener.Take(), std::vector<std::string>{"https://c.example/"});

    RecordingShareSheet sheet;
    sheet.Share("first");
    // Sharing the same text twice must give two entries, since the recorder keeps calls in order
    // and does not merge duplicates.
    sheet.Share("first");
    EXPECT_EQ(sheet.Take(), (std::vector<std::string>{"first", "first"}));
    EXPECT_TRUE(sheet.Take().empty());
    sheet.Share("second");
    EXPECT_EQ(sheet.Take(), std::vector<std::string>{"second"});
}

// ---------------------------------------------------------------- xdg-open

// True while this process has any child, running or finished but unreaped.
bool HasChildren() {
    errno = 0;
    // waitpid returns 0 for a child still running, a pid for a finished one, and -1 with ECHILD
    // when there is none. Finding a finished child also reaps it, so do not call this before a
    // check that still needs that child.
    return !(::waitpid(-1, nullptr, WNOHANG) == -1 && errno == ECHILD);
}

// Waits until a child has exited without reaping it; returns its pid or 0.
pid_t WaitForUnreapedChild() {
    // Polls 500 times at 10 ms, which gives up after about five seconds.
    for (int i = 0; i < 500; ++i) {
        // With WNOHANG, waitid also returns 0 when no child has exited yet. The zeroed si_pid is
        // what tells that case apart.
        siginfo_t info{};
        // WNOWAIT leaves the child waitable, so the opener under test can still do the reaping
        // itself.
        if (::waitid(P_ALL, 0, &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid != 0) {
            return info.si_pid;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return 0;
}

class SystemUrlOpenerTest : public TempDirTest {
protected:
    void SetUp() override {
        TempDirTest::SetUp();
        // The child checks look at every child of the process, so one left over from earlier would
        // spoil them.
        ASSERT_FALSE(HasChildren());
        // A stand-in xdg-open that records its argument count and arguments.
        fs::create_directory(dir_ / "bin");
        const fs::path script = dir_ / "bin" / "xdg-open";
        // The script appends the argument count and then each argument on its own line. Opening
        // "u" as one argument adds "1\nu\n"; a URL split in two would show up as a count of 2.
        WriteFile(script,
                  "#!/bin/sh\n"
                  "out=\"" +
                      (dir_ / "calls").string() +
                      "\"\n"
                      "printf '%s\\n' \"$#\" \"$@\" >> \"$out\"\n");
        // Without the execute permission the script could not be launched through PATH.
        fs::permissions(script, fs::perms::owner_all);
    }

    std::string Calls() const { return ReadFile(dir_ / "calls"); }

    // One call with one argument adds two lines, hence count * 2. This holds only for URLs without
    // a newline. Seeing the lines means the script has written them, not that it has exited.
    bool WaitForCalls(std::size_t count) const {
        for (int i = 0; i < 500; ++i) {
            const std::string calls = Calls();
            if (static_cast<std::size_t>(std::count(calls.begin(), calls.end(), '\n')) >= count * 2) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
};

TEST_F(SystemUrlOpenerTest, PassesTheUrlAsOneArgumentWithoutAShellAndReapsChildren) {
    // The test's bin directory comes first in PATH, so its script is found before any installed
    // xdg-open. setenv copies the text, so the temporary string may end with this statement.
    EnvGuard path("PATH", ((dir_ / "bin").string() + ":/usr/bin:/bin").c_str());
    // A shell would expand $HOME, run touch after the semicolon and execute the backquoted part.
    // The checks for a file named "pwned" would catch that.
    const std::string first = "https://example.com/a b?q=1&r=$HOME;touch${IFS}pwned`id`'\"";
    const std::string second = "mailto:someone@example.com?subject=Hi%20there";
    {
        SystemUrlOpener opener(log_);
        opener.Open(first);
        ASSERT_TRUE(WaitForCalls(1));
        // Waiting for the exit itself matters: if the first child were still running, the second
        // Open could not reap it and the check below would depend on timing.
        const pid_t finished = WaitForUnreapedChild();
        ASSERT_NE(finished, 0);

        opener.Open(second);  // reaps the first child
        errno = 0;
        // A failure with ECHILD for this exact pid shows that it has already been reaped.
        EXPECT_EQ(::waitpid(finished, nullptr, WNOHANG), -1);
        EXPECT_EQ(errno, ECHILD);

        ASSERT_TRUE(WaitForCalls(2));
        // The second child must have exited before the scope closes, so that the destructor has a
        // finished process to collect.
        ASSERT_NE(WaitForUnreapedChild(), 0);
    }  // the destructor reaps the second
    EXPECT_FALSE(HasChildren());

    EXPECT_EQ(Calls(), "1\n" + first + "\n1\n" + second + "\n");
    EXPECT_FALSE(fs::exists(dir_ / "pwned"));
    // A relative path checks the current directory too, which is where a touch run by a child
    // would normally put the file.
    EXPECT_FALSE(fs::exists("pwned"));
    EXPECT_TRUE(log_.Take().empty());  // the URL is not logged on success
}

TEST_F(SystemUrlOpenerTest, RefusesUrlsThatCouldBeReadAsOptionsAndSchemesOtherThanWebAndMail) {
    EnvGuard path("PATH", ((dir_ / "bin").string() + ":/usr/bin:/bin").c_str());
    SystemUrlOpener opener(log_);
    const std::string refused[] = {"",
                                   "-",
                                   "--help",
                                   "-https://example.com",
                                   std::string("https://a\0--help", 16),
                                   "file:///etc/passwd",
                                   "javascript:alert(1)",
                                   "data:text/html,hi",
                                   "ftp://example.com/",
                                   "/etc/passwd",
                                   "example.com",
                                   "https"};
    for (const std::string& url : refused) {
        opener.Open(url);
        // A refusal must come before any process is started, so there is no child to find even
        // right after Open returns.
        EXPECT_FALSE(HasChildren()) << "url \"" << url << "\"";
        // Taking the lines in each round keeps the count at one per refused URL.
        const std::vector<LogLine> lines = log_.Take();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].level, LogLevel::Error);
        EXPECT_EQ(lines[0].text.rfind("Could not open link: ", 0), 0u) << lines[0].text;
    }
    EXPECT_FALSE(fs::exists(dir_ / "calls"));
}

TEST_F(SystemUrlOpenerTest, MissingXdgOpenIsLoggedAsAnError) {
    fs::create_directory(dir_ / "empty");
    // PATH holds only an empty directory, so an xdg-open installed on the machine cannot be found.
    EnvGuard path("PATH", (dir_ / "empty").string().c_str());
    SystemUrlOpener opener(log_);
    opener.Open("https://example.com/");
    // Open has to report the failed launch before it returns, with no child left over: the test
    // neither waits nor polls before reading the log.
    EXPECT_FALSE(HasChildren());
    const std::vector<LogLine> lines = log_.Take();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, LogLevel::Error);
    EXPECT_EQ(lines[0].text.rfind("Could not open link: ", 0), 0u) << lines[0].text;
}

}  // namespace
}  // namespace orv
