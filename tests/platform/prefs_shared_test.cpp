// Two processes sharing one preference file keep each other's writes: each
// write merges what the other wrote since.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/log.h"
#include "platform/prefs.h"
#include "support/cli_player.h"
#include "support/temp_dir.h"

namespace orv {
namespace {

namespace fs = std::filesystem;

class PrefsSharedFile : public ::testing::Test {
protected:
    test::TempDir tmp_{"orvandel-shared"};
    const std::string dir_ = tmp_.path(), file_ = dir_ + "/prefs.txt";
};

// Both players have read the store before either saves: the one that
// saves last still keeps the other's Language.
TEST_F(PrefsSharedFile, TwoPlayersKeepEachOthersValues) {
    test::CliPlayer french(file_), counter(file_);
    EXPECT_EQ(french.Ask("pref Language"), "null");
    EXPECT_EQ(counter.Ask("pref Rating"), "null");
    french.Send("call MultiLanguageManager.SetLanguage 14");
    EXPECT_EQ(french.Quit(), 0);
    counter.Send("press BotonCalcular");
    EXPECT_EQ(counter.Ask("pref Rating"), "1");
    EXPECT_EQ(counter.Quit(), 0);

    Log log;
    Prefs prefs(file_, log);
    EXPECT_EQ(prefs.Find("Language"), 14);
    EXPECT_EQ(prefs.Find("Rating"), 1);
    EXPECT_TRUE(log.Take().empty());
}

// Two processes write their own keys as fast as they can, at the same time;
// none of the writes is lost, and a key both change ends with a value one of
// them set last.
TEST_F(PrefsSharedFile, ConcurrentWritersLoseNoKey) {
    constexpr int kKeys = 300;
    int ready[2], go[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(go), 0);
    pid_t children[2];
    for (int c = 0; c < 2; ++c) {
        children[c] = fork();
        ASSERT_GE(children[c], 0);
        if (children[c] == 0) {
            Log log;
            Prefs prefs(file_, log);
            char byte = 'r';
            if (write(ready[1], &byte, 1) != 1 || read(go[0], &byte, 1) != 1) _exit(2);
            const std::string prefix = c == 0 ? "a" : "b";
            for (int i = 0; i < kKeys; ++i) {
                prefs.SetInt(prefix + std::to_string(i), i);
                prefs.SetInt("both", c);
                if (i % 25 == 0) prefs.Flush();
            }
            prefs.Flush();
            _exit(log.Take().empty() ? 0 : 1);
        }
    }
    char byte = 0;
    for (int c = 0; c < 2; ++c) ASSERT_EQ(read(ready[0], &byte, 1), 1);
    ASSERT_EQ(write(go[1], "gg", 2), 2);  // both have read the empty store
    for (const pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    }
    Log log;
    Prefs prefs(file_, log);
    int missing = 0;
    for (int i = 0; i < kKeys; ++i)
        for (const char* prefix : {"a", "b"}) missing += prefs.Find(prefix + std::to_string(i)) == i ? 0 : 1;
    EXPECT_EQ(missing, 0);
    const auto both = prefs.Find("both");
    EXPECT_TRUE(both == 0 || both == 1);
    EXPECT_TRUE(log.Take().empty());
}

// Another copy's write of the same size, on the same inode with the same
// modification time, is still taken in by the next write here.
TEST_F(PrefsSharedFile, AnotherWriteIsTakenInEvenWhereTheFileLooksTheSame) {
    Log log;
    Prefs prefs(file_, log);
    prefs.SetInt("Language", 10);
    prefs.Flush();
    struct stat before {};
    ASSERT_EQ(::stat(file_.c_str(), &before), 0);
    std::ofstream(file_, std::ios::binary) << "orvandel-prefs 1\nLanguage=14\n";  // in place, same size
    const timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, file_.c_str(), times, 0), 0);
    prefs.SetInt("Rating", 1);
    prefs.Flush();
    EXPECT_EQ(prefs.Find("Language"), 14);
    Log again;
    EXPECT_EQ(Prefs(file_, again).Find("Language"), 14);
    EXPECT_TRUE(log.Take().empty());
}

// Another hand replaces the file while a store has it open, with a damaged
// line among good ones: the store's next write takes the good lines in
// (and shows them), keeps the damaged file aside, and keeps its own change.
TEST_F(PrefsSharedFile, AWriteTakesInWhatWasWrittenMeanwhile) {
    Log log;
    Prefs prefs(file_, log);
    prefs.SetInt("Rating", 1);
    prefs.Flush();
    const std::string edited = "orvandel-prefs 1\nRating=5\nLanguage=14\nbroken\n";
    {
        std::ofstream out(file_ + ".new", std::ios::binary);
        out << edited;
    }
    fs::rename(file_ + ".new", file_);
    prefs.SetInt("Rating", 2);
    prefs.Flush();
    EXPECT_EQ(prefs.Find("Language"), 14);
    EXPECT_EQ(prefs.Find("Rating"), 2);
    const auto lines = log.Take();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, LogLevel::Warning);
    EXPECT_NE(lines[0].text.find("line 4: no '='"), std::string::npos) << lines[0].text;
    std::string aside;
    for (const auto& e : fs::directory_iterator(dir_))
        if (e.path().filename().string().starts_with("prefs.txt.corrupt-")) aside = e.path().string();
    ASSERT_FALSE(aside.empty());
    std::ifstream in(aside, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), edited);
    Log again;
    EXPECT_EQ(Prefs(file_, again).Find("Language"), 14);
    EXPECT_TRUE(again.Take().empty());
}

}  // namespace
}  // namespace orv
