// The preference store survives being killed mid-write, and a damaged store
// file never stops the app: it is logged once, kept aside, and read as empty.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "platform/log.h"
#include "platform/prefs.h"
#include "support/app_fixture.h"

namespace orv {
namespace {

namespace fs = std::filesystem;

class TempDir {
public:
    TempDir() {
        char tmpl[] = "/tmp/orvandel-prefs-XXXXXX";
        path_ = mkdtemp(tmpl) ? tmpl : "";
    }
    ~TempDir() { fs::remove_all(path_); }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

int Warnings(Log& log) {
    int n = 0;
    for (const auto& l : log.Take()) n += l.level == LogLevel::Warning ? 1 : 0;
    return n;
}

TEST(PrefsDurability, AKillDuringWritesNeverLosesACompletedWrite) {
    TempDir dir;
    const std::string file = dir.path() + "/prefs.txt";
    std::mt19937 rng(2024);
    int lastSeen = 0;
    for (int round = 0; round < 200; ++round) {
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeFds[0]);
            Log log;
            Prefs prefs(file, log);
            // Each completed write is reported; the parent kills at random.
            for (int i = prefs.GetInt("counter", 0) + 1;; ++i) {
                prefs.SetInt("counter", i);
                prefs.SetInt("key" + std::to_string(i % 7), i);
                if (write(pipeFds[1], &i, sizeof i) != sizeof i) _exit(1);
            }
        }
        close(pipeFds[1]);
        usleep(std::uniform_int_distribution<int>(0, 4000)(rng));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        int reported = lastSeen, value = 0;
        bool completed = false;  // a step finished in this round
        while (read(pipeFds[0], &value, sizeof value) == sizeof value) {
            reported = value;
            completed = true;
        }
        close(pipeFds[0]);

        Log log;
        Prefs prefs(file, log);
        EXPECT_EQ(Warnings(log), 0) << "round " << round << ": the store never reads as corrupt";
        const int counter = prefs.GetInt("counter", 0);
        // A report follows both writes of a step, so the store holds at least
        // the last reported step, and at most the counter of the next one.
        EXPECT_GE(counter, reported) << "round " << round;
        EXPECT_LE(counter, reported + 1) << "round " << round;
        if (completed) {
            EXPECT_EQ(prefs.GetInt("key" + std::to_string(reported % 7), -1), reported) << "round " << round;
        }
        lastSeen = counter;
    }
    EXPECT_GT(lastSeen, 0) << "the writer made progress";
}

struct DamagedFile {
    const char* name;
    std::string content;
};

TEST(PrefsDurability, ADamagedStoreIsKeptAsideAndTheAppStartsWithDefaults) {
    const DamagedFile cases[] = {
        {"empty", ""},
        {"truncated", "orvandel-prefs 1\nRating=1\nTutorialMos"},  // cut in the middle of a key
        {"garbage", std::string("\x89PNG\r\n\x1a\n\0\0\xff\xfe", 14)},
        {"wrong header", "prefs 2\nRating=3\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string file = dir.path() + "/prefs.txt";
        std::ofstream(file, std::ios::binary) << c.content;
        auto options = test::MemoryOptions();
        options.prefsPath = file;
        Player player(options);
        int warnings = 0;
        for (const auto& l : player.log().Take()) warnings += l.level == LogLevel::Warning ? 1 : 0;
        EXPECT_EQ(warnings, 1);
        EXPECT_TRUE(fs::exists(file + ".corrupt")) << "the bad file is kept aside";
        std::ostringstream out, err;
        player.Run("press BotonCalcular", out, err);
        player.Run("pref Rating", out, err);
        EXPECT_EQ(out.str(), "1\n") << "defaults, and the store works again";
    }
}

TEST(PrefsDurability, AnUnreadableStoreIsLoggedAndTheAppGoesOn) {
    TempDir dir;
    const std::string file = dir.path() + "/prefs.txt";
    // A folder where the file should be cannot be read, even by root.
    fs::create_directory(file);
    Log log;
    Prefs prefs(file, log);
    EXPECT_EQ(Warnings(log), 1);
    EXPECT_EQ(prefs.GetInt("Rating", 0), 0);
    prefs.SetInt("Rating", 2);
    Log again;
    EXPECT_EQ(Prefs(file, again).GetInt("Rating", 0), 2) << "the folder was moved aside and the store works";
}

}  // namespace
}  // namespace orv
