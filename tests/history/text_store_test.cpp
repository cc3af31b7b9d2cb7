// Named texts on disk: whole files only, never through a planted link,
// within a size limit; and the memory store keeps the same rules.
#include "history/text_store.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>

#include "platform/log.h"
#include "support/temp_dir.h"

namespace orv::history {
namespace {

namespace fs = std::filesystem;

class TextStoreFiles : public ::testing::Test {
protected:
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static void Write(const std::string& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }
    int Count(LogLevel level) {
        int n = 0;
        for (const LogLine& l : log_.Take()) n += l.level == level;
        return n;
    }
    // Files in the folder other than the given ones (left-over temporaries).
    static std::vector<std::string> Others(const std::string& dir, std::initializer_list<std::string> known) {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(dir)) {
            const std::string name = e.path().filename().string();
            if (std::find(known.begin(), known.end(), name) == known.end()) out.push_back(name);
        }
        return out;
    }

    test::TempDir tmp_{"orvandel-texts"};
    const std::string dir_ = tmp_.path();
    Log log_;
};

TEST_F(TextStoreFiles, AMissingFileIsEmptyAndAWriteReplacesTheWholeFile) {
    FileTextStore store(dir_ + "/sub", log_);
    EXPECT_EQ(store.Get("history"), "");
    EXPECT_EQ(Count(LogLevel::Warning), 0);

    ASSERT_TRUE(store.Set("history", std::string(100000, 'x')));
    ASSERT_TRUE(store.Set("history", "short"));
    EXPECT_EQ(Read(dir_ + "/sub/history.text"), "short");
    EXPECT_EQ(FileTextStore(dir_ + "/sub", log_).Get("history"), "short");
    struct stat st {};
    ASSERT_EQ(::stat(store.PathOf("history").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_TRUE(log_.Take().empty());
    EXPECT_EQ(Others(dir_ + "/sub", {"history.text", "history.text.lock"}).size(), 0u) << "a temporary file was left";
}

// A temporary name is never guessed from the pid alone: a link planted
// there is left alone and the write goes through a name of its own.
TEST_F(TextStoreFiles, ALinkPlantedAtTheTemporaryNameIsLeftAloneAndItsTargetUntouched) {
    FileTextStore store(dir_, log_);
    ASSERT_TRUE(store.Set("history", "old"));
    const std::string target = dir_ + "/target";
    Write(target, "precious");
    const std::string planted = store.PathOf("history") + ".tmp." + std::to_string(::getpid());
    ASSERT_EQ(::symlink(target.c_str(), planted.c_str()), 0);

    EXPECT_TRUE(store.Set("history", "new"));
    EXPECT_EQ(Read(target), "precious");
    EXPECT_EQ(store.Get("history"), "new");
    EXPECT_TRUE(fs::is_symlink(planted));
}

// What killed writers left is cleared when the store is first used: a dead
// pid's file at once, any other after a minute; a live writer's fresh file
// and other stores' files stay.
TEST_F(TextStoreFiles, TemporaryFilesOfKilledWritersAreRemoved) {
    const pid_t dead = fork();
    if (dead == 0) _exit(0);
    ::waitpid(dead, nullptr, 0);
    const std::string stem = dir_ + "/history.text.tmp.";
    const std::string mine = std::to_string(::getpid());
    Write(stem + std::to_string(dead) + ".0123456789abcdef", "half a wri");
    Write(stem + mine + ".old", "half");
    Write(stem + mine + ".fresh", "in progress");
    Write(dir_ + "/other.text.tmp." + std::to_string(dead), "another store's");
    const auto twoMinutesAgo = fs::file_time_type::clock::now() - std::chrono::minutes(2);
    fs::last_write_time(stem + mine + ".old", twoMinutesAgo);

    FileTextStore store(dir_, log_);
    EXPECT_TRUE(store.Set("history", "whole"));
    EXPECT_EQ(store.Get("history"), "whole");
    std::vector<std::string> left = Others(dir_, {"history.text", "history.text.lock"});
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"history.text.tmp." + mine + ".fresh",
                                              "other.text.tmp." + std::to_string(dead)}));
}

// An update reads, merges and writes under the lock; a text kept aside is
// the file itself under a new name, and nothing is written over a folder.
TEST_F(TextStoreFiles, AnUpdateKeepsTheOldTextAsideAndLeavesAFolderAlone) {
    FileTextStore store(dir_, log_);
    ASSERT_TRUE(store.Set("history", "damaged"));
    const Updated u = store.Update("history", [](const Stored& now) {
        EXPECT_EQ(now.status, Stored::Status::Read);
        EXPECT_EQ(now.text, "damaged");
        return Rewrite{"clean", true};
    });
    ASSERT_TRUE(u.ok) << u.error;
    EXPECT_TRUE(u.aside.starts_with(dir_ + "/history.text.corrupt-")) << u.aside;
    EXPECT_EQ(Read(u.aside), "damaged");
    EXPECT_EQ(store.Get("history"), "clean");

    fs::create_directory(store.PathOf("folder"));
    bool merged = false;
    const Updated refused = store.Update("folder", [&](const Stored&) {
        merged = true;
        return Rewrite{"x", true};
    });
    EXPECT_FALSE(refused.ok);
    EXPECT_FALSE(merged);
    EXPECT_NE(refused.error.find("is a folder"), std::string::npos) << refused.error;
    EXPECT_TRUE(fs::is_directory(store.PathOf("folder")));
}

// Another copy's text of the same size, on the same inode with the same
// modification time (a write in one clock tick, an inode used again), is
// still seen as new: a store goes by what the file holds.
TEST_F(TextStoreFiles, AnotherCopysTextIsSeenEvenWhereTheFileLooksTheSame) {
    FileTextStore store(dir_, log_);
    ASSERT_TRUE(store.Set("history", "mine!"));
    const std::string path = store.PathOf("history");
    struct stat before {};
    ASSERT_EQ(::stat(path.c_str(), &before), 0);
    Write(path, "yours");  // in place: the same inode and size
    const timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    bool unchanged = true;
    store.Update("history", [&](const Stored& now) {
        unchanged = now.unchanged;
        EXPECT_EQ(now.text, "yours");
        return Rewrite{};
    });
    EXPECT_FALSE(unchanged);
}

TEST_F(TextStoreFiles, OnlyARegularFileWithinTheLimitIsRead) {
    FileTextStore store(dir_, log_, 16);
    EXPECT_FALSE(store.Set("history", std::string(17, 'x')));
    EXPECT_EQ(Count(LogLevel::Error), 1);
    EXPECT_FALSE(fs::exists(store.PathOf("history")));
    EXPECT_TRUE(store.Set("history", std::string(16, 'x')));

    Write(store.PathOf("big"), std::string(17, 'x'));
    const std::string secret = dir_ + "/secret";
    Write(secret, "secret");
    ASSERT_EQ(::symlink(secret.c_str(), store.PathOf("linked").c_str()), 0);
    ASSERT_EQ(::mkfifo(store.PathOf("fifo").c_str(), 0600), 0);
    fs::create_directory(store.PathOf("folder"));
    for (const char* name : {"big", "linked", "fifo", "folder"}) {
        EXPECT_EQ(store.Get(name), "") << name;
        EXPECT_EQ(Count(LogLevel::Warning), 1) << name;
    }
}

TEST(TextStore, NamesAndLimitsHoldInMemoryToo) {
    Log log;
    MemoryTextStore store(log, 8);
    EXPECT_EQ(store.Get("history"), "");
    EXPECT_TRUE(store.Set("history", "12345678"));
    EXPECT_EQ(store.Get("history"), "12345678");
    EXPECT_FALSE(store.Set("history", "123456789"));
    EXPECT_EQ(store.Get("history"), "12345678");
    for (const char* name : {"", "../prefs", "a/b", "Upper", "x.text", "a b", "a-name-of-more-than-thirty-two-bytes"})
        EXPECT_FALSE(store.Set(name, "x")) << name;
    EXPECT_EQ(FileTextStore::DirectoryOf("/home/u/.config/orvandel/prefs.txt"), "/home/u/.config/orvandel");
    EXPECT_EQ(FileTextStore::DirectoryOf("prefs.txt"), ".");
}

}  // namespace
}  // namespace orv::history
