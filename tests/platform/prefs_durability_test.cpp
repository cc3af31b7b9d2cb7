// The preference store survives being killed mid-write, and a damaged store
// file never stops the app: it is logged once, kept aside, and read as empty.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <deque>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>

#include "platform/log.h"
#include "platform/prefs.h"
#include "support/app_fixture.h"
#include "support/temp_dir.h"

namespace orv {
namespace {

namespace fs = std::filesystem;

int Warnings(Log& log) {
    int n = 0;
    for (const auto& l : log.Take()) n += l.level == LogLevel::Warning ? 1 : 0;
    return n;
}

// A child sets a counter (and a second key) again and again, as presses do,
// and reports through a pipe the last value it set at least 100 ms before
// the report; it is killed at a random moment, often in the middle of a
// write. The store must parse and hold at least the last reported value:
// every change older than 100 ms is on disk, and no write is ever half done.
TEST(PrefsDurability, AKillLosesNoChangeOlderThanATenthOfASecond) {
    using Clock = std::chrono::steady_clock;
    const test::TempDir dir("orvandel-prefs");
    const std::string file = dir.path() + "/prefs.txt";
    std::mt19937 rng(2024);
    int durable = 0;  // the counter the store held after the previous round
    for (int round = 0; round < 12; ++round) {
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeFds[0]);
            Log log;
            Prefs prefs(file, log);
            std::deque<std::pair<Clock::time_point, int>> recent;  // set, not yet 100 ms old
            int old = 0;
            for (int i = prefs.GetInt("counter", 0) + 1;; ++i) {
                prefs.SetInt("counter", i);
                prefs.SetInt("key" + std::to_string(i % 7), i);
                const auto now = Clock::now();
                recent.emplace_back(now, i);
                int reached = old;
                while (!recent.empty() && now - recent.front().first >= std::chrono::milliseconds(100)) {
                    reached = recent.front().second;
                    recent.pop_front();
                }
                if (reached != old) {
                    old = reached;
                    if (write(pipeFds[1], &old, sizeof old) != sizeof old) _exit(1);
                }
                usleep(50);
            }
        }
        close(pipeFds[1]);
        // Read the reports until the kill, so the pipe never fills.
        int reported = 0, value = 0;
        const auto killAt = Clock::now() + std::chrono::milliseconds(std::uniform_int_distribution<int>(130, 330)(rng));
        while (Clock::now() < killAt) {
            pollfd p{pipeFds[0], POLLIN, 0};
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(killAt - Clock::now());
            if (poll(&p, 1, static_cast<int>(left.count()) + 1) > 0 &&
                read(pipeFds[0], &value, sizeof value) == sizeof value)
                reported = value;
        }
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status)) << "round " << round << ": the child ran until killed";
        while (read(pipeFds[0], &value, sizeof value) == sizeof value) reported = value;
        close(pipeFds[0]);

        Log log;
        Prefs prefs(file, log);
        EXPECT_EQ(Warnings(log), 0) << "round " << round << ": the store never reads as corrupt";
        for (const auto& e : fs::directory_iterator(dir.path()))
            EXPECT_FALSE(e.path().filename().string().starts_with("prefs.txt.tmp."))
                << "round " << round << ": opening the store removes what the killed writer left";
        const int counter = prefs.GetInt("counter", 0);
        EXPECT_GT(reported, durable) << "round " << round << ": the child set values for over 100 ms";
        EXPECT_GE(counter, reported) << "round " << round << ": a change 100 ms old is on disk";
        // The two keys of a step are written together or the second follows.
        const int key = prefs.GetInt("key" + std::to_string(counter % 7), -1);
        EXPECT_TRUE(key == counter || key == (counter > 7 ? counter - 7 : -1))
            << "round " << round << ": " << key << " vs " << counter;
        durable = counter;
    }
}

// SIGTERM and SIGINT end the player only after its newest values are saved.
// The store is large (its every write takes milliseconds), so the signal
// comes while the write of the change just answered is still under way.
TEST(PrefsDurability, TheEndingSignalsSaveThePlayersNewestValues) {
    const test::TempDir dir("orvandel-prefs");
    const std::string file = dir.path() + "/prefs.txt";
    {
        std::ofstream out(file, std::ios::binary);
        out << "orvandel-prefs 1\nRating=5\nTutorialMostrado=1\n";
        for (int i = 0; i < 200000; ++i) out << "filler" << i << "=" << i << "\n";
    }
    int expected = 5;
    for (const int sig : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(sig);
        int toChild[2], fromChild[2];
        ASSERT_EQ(pipe(toChild), 0);
        ASSERT_EQ(pipe(fromChild), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            dup2(toChild[0], 0);
            dup2(fromChild[1], 1);
            close(toChild[1]);
            close(fromChild[0]);
            execl(ORV_CLI, ORV_CLI, "--prefs", file.c_str(), "--system-language", "10", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(toChild[0]);
        close(fromChild[1]);
        const std::string commands = "press BotonCalcular\npref Rating\n";
        ASSERT_EQ(write(toChild[1], commands.data(), commands.size()), static_cast<ssize_t>(commands.size()));
        ++expected;
        // The answer comes from memory: the write it scheduled is running.
        std::string answer;
        char c = 0;
        while (read(fromChild[0], &c, 1) == 1 && c != '\n') answer += c;
        EXPECT_EQ(answer, std::to_string(expected));
        kill(child, sig);
        int status = 0;
        waitpid(child, &status, 0);
        close(toChild[1]);
        close(fromChild[0]);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig) << "ended by the signal, status " << status;
        Log log;
        EXPECT_EQ(Prefs(file, log).GetInt("Rating", 0), expected);
        EXPECT_EQ(Warnings(log), 0);
    }
}

struct DamagedFile {
    const char* name;
    std::string content;
    const char* rating;  // after one press
};

TEST(PrefsDurability, ADamagedStoreIsKeptAsideAndTheAppStartsWithItsGoodValues) {
    const DamagedFile cases[] = {
        {"empty", "", "1\n"},
        {"truncated", "orvandel-prefs 1\nRating=1\nTutorialMos", "2\n"},  // cut in the middle of a key
        {"garbage", std::string("\x89PNG\r\n\x1a\n\0\0\xff\xfe", 12), "1\n"},
        {"wrong header", "prefs 2\nRating=3\n", "1\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const test::TempDir dir("orvandel-prefs");
        const std::string file = dir.path() + "/prefs.txt";
        std::ofstream(file, std::ios::binary) << c.content;
        auto options = test::MemoryOptions();
        options.prefsPath = file;
        Player player(options);
        int warnings = 0;
        for (const auto& l : player.log().Take()) warnings += l.level == LogLevel::Warning ? 1 : 0;
        EXPECT_EQ(warnings, 1);
        int aside = 0;
        for (const auto& e : fs::directory_iterator(dir.path()))
            aside += e.path().filename().string().starts_with("prefs.txt.corrupt-") ? 1 : 0;
        EXPECT_EQ(aside, 1) << "the bad file is kept aside";
        std::ostringstream out, err;
        player.Run("press BotonCalcular", out, err);
        player.Run("pref Rating", out, err);
        EXPECT_EQ(out.str(), c.rating) << "the good values, and the store works again";
    }
}

// A folder where the file should be is no store: the app runs with its
// changes in memory and leaves the folder as it is.
TEST(PrefsDurability, AStoreThatIsAFolderLeavesTheAppRunningFromMemory) {
    const test::TempDir dir("orvandel-prefs");
    const std::string file = dir.path() + "/prefs.txt";
    fs::create_directories(file + "/inside");
    auto options = test::MemoryOptions();
    options.prefsPath = file;
    {
        Player player(options);
        int errors = 0;
        for (const auto& l : player.log().Take()) errors += l.level == LogLevel::Error ? 1 : 0;
        EXPECT_EQ(errors, 1);
        std::ostringstream out, err;
        player.Run("press BotonCalcular", out, err);
        player.Run("press BotonCalcular", out, err);
        player.Run("pref Rating", out, err);
        EXPECT_EQ(out.str(), "2\n");
    }
    EXPECT_TRUE(fs::is_directory(file + "/inside"));
    std::set<std::string> entries;
    for (const auto& e : fs::directory_iterator(dir.path())) entries.insert(e.path().filename().string());
    EXPECT_EQ(entries, std::set<std::string>{"prefs.txt"});
}

}  // namespace
}  // namespace orv
