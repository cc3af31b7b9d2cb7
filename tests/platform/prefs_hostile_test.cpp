// Preference files somebody else set up: endless or blocking input, folders,
// planted links, files the user may not read or write, damaged lines, a
// file-size limit. Each case runs in a child process (as an ordinary user
// when the tests run as root, so permissions bite) that opens the store,
// reads Rating, sets it to 7 and flushes; the parent checks what was logged
// and what stayed on disk.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/prefs.h"
#include "support/temp_dir.h"

namespace orv {
namespace {

namespace fs = std::filesystem;

// Runs a table of set-ups against the preference store, then checks separately how copies of
// damaged files are kept and thinned out. For each row RunCase forks: the child builds the set-up,
// gives up root, uses the store and sends tagged lines through a pipe, which the parent sorts into
// a Seen. A fork shares no ordinary memory, so the pipe, the exit status and the folder on disk
// are all the parent can judge by. The row's onDisk check therefore runs in the parent, after the
// child has ended.
constexpr uid_t kNobody = 65534;

// A file that is missing or cannot be opened reads as an empty string, just like an empty file.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void Write(const std::string& path, const std::string& data) { std::ofstream(path, std::ios::binary) << data; }

std::set<std::string> Entries(const std::string& dir) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
    return names;
}

// The dash at the end of the prefix keeps a plain prefs.txt.corrupt out. Names come sorted,
// because Entries returns a set.
std::vector<std::string> AsideCopies(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& name : Entries(dir))
        if (name.starts_with("prefs.txt.corrupt-")) names.push_back(name);
    return names;
}

// The pid of a process that has ended.
pid_t DeadPid() {
    const pid_t pid = fork();
    if (pid == 0) _exit(0);
    // Waiting removes the zombie, which would still count as an existing process for kill(pid, 0).
    waitpid(pid, nullptr, 0);
    return pid;
}

// What the child saw: log lines as "level: text".
struct Seen {
    std::vector<std::string> atOpen, atWrite;
    std::string ratingAtOpen, ratingAfter;
    int status = -1;
};

struct Case {
    const char* name;
    // Runs in the child before it gives up root; returns the store's path.
    std::function<std::string(const std::string& dir)> setUp;
    const char* openLog;   // a text the one line logged at open holds; nullptr: nothing logged
    const char* writeLog;  // the same for the write of Rating=7
    const char* ratingAtOpen;
    std::function<void(const std::string& dir)> onDisk;
    rlim_t fileSizeLimit = RLIM_INFINITY;
};

// A report is one line: a tag, a blank, the rest. RunCase splits it at that first blank. A failed
// or short write ends the child with 4, since a cut report could pass for a store that logged
// nothing.
void Report(int fd, const std::string& line) {
    const std::string l = line + "\n";
    if (write(fd, l.data(), l.size()) != static_cast<ssize_t>(l.size())) _exit(4);
}

void ReportLog(int fd, const char* when, Log& log) {
    for (const LogLine& l : log.Take()) Report(fd, std::string(when) + " " + LogLevelName(l.level) + ": " + l.text);
}

Seen RunCase(const Case& c, const std::string& dir) {
    int fds[2];
    EXPECT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        alarm(20);  // a store that blocks ends the child, and the case fails
        std::string path;
        try {
            path = c.setUp(dir);
        } catch (...) {
            _exit(5);  // never back into the test runner
        }
        if (geteuid() == 0) {
            // lchown changes a link itself and not its target, so a planted link cannot hand over
            // a file outside the folder. The iterator leaves out `dir`, hence the extra call
            // below.
            for (const auto& e : fs::recursive_directory_iterator(dir)) lchown(e.path().c_str(), kNobody, kNobody);
            lchown(dir.c_str(), kNobody, kNobody);
            // Groups go before the user id, because after setuid the process has no right left to
            // change them. A drop that fails must end the child, as permissions would not hold
            // root back.
            if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(3);
        }
        // Set after setUp, whose own files may be larger. A write past the limit raises SIGXFSZ,
        // which by default ends the process; the size case expects exit 0 and a logged error, so
        // the child has to outlive that signal.
        if (c.fileSizeLimit != RLIM_INFINITY) {
            const rlimit limit{c.fileSizeLimit, c.fileSizeLimit};
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        // Declared outside the block so that it outlives the store: a line logged while the store
        // is destroyed is still picked up by the last ReportLog and counts as part of the write.
        Log log;
        {
            Prefs prefs(path, log);
            ReportLog(fds[1], "open", log);
            const auto rating = prefs.Find("Rating");
            Report(fds[1], "rating " + (rating ? std::to_string(*rating) : std::string("none")));
            prefs.SetInt("Rating", 7);
            prefs.Flush();
            ReportLog(fds[1], "write", log);
            Report(fds[1], "after " + std::to_string(prefs.GetInt("Rating", -1)));
        }
        ReportLog(fds[1], "write", log);
        _exit(0);
    }
    // The parent's copy of the write end must go, or read would never see the end of input.
    close(fds[1]);
    std::string text;
    char buf[4096];
    // Read to the end before waitpid: a child with more to say than the pipe holds would block in
    // write while the parent waited for it.
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) text.append(buf, static_cast<std::size_t>(n));
    close(fds[0]);
    Seen seen;
    waitpid(child, &seen.status, 0);
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t blank = line.find(' ');
        const std::string word = line.substr(0, blank), rest = line.substr(blank + 1);
        if (word == "open") seen.atOpen.push_back(rest);
        if (word == "write") seen.atWrite.push_back(rest);
        if (word == "rating") seen.ratingAtOpen = rest;
        if (word == "after") seen.ratingAfter = rest;
    }
    return seen;
}

void ExpectLogged(const std::vector<std::string>& lines, const char* expected, const char* when) {
    if (expected == nullptr) {
        EXPECT_TRUE(lines.empty()) << when << ": " << (lines.empty() ? "" : lines[0]);
        return;
    }
    ASSERT_EQ(lines.size(), 1u) << when;
    EXPECT_NE(lines[0].find(expected), std::string::npos) << when << ": " << lines[0];
}

std::string StoreWith(const std::string& dir, const std::string& body, mode_t mode = 0644) {
    const std::string path = dir + "/prefs.txt";
    Write(path, "orvandel-prefs 1\n" + body);
    // Comes after the write, since an ordinary user could not open a 0444 file for writing.
    chmod(path.c_str(), mode);
    return path;
}

mode_t ModeOf(const std::string& path) {
    struct stat st {};
    stat(path.c_str(), &st);
    return st.st_mode & 07777;
}

TEST(HostilePrefs, EachSetUpIsLoggedAndLosesOrOpensNothing) {
    const std::string bigBody = [] {
        std::string body;
        // Stops with the first line that takes the body past 4,194,304 bytes. Rating=3 stands
        // before all this in the file, so reading `none` shows that an oversized file is refused
        // whole, not read up to the limit.
        for (int i = 0; body.size() <= (4u << 20); ++i)
            body += "filler" + std::to_string(i) + "=" + std::to_string(i) + "\n";
        return body;
    }();
    const Case cases[] = {
        {"endless input", [](const std::string&) { return std::string("/dev/zero"); },
         "error: Preferences file /dev/zero is not a regular file (a device)", nullptr, "none",
         [](const std::string&) { EXPECT_FALSE(fs::exists("/dev/zero.lock")); }},
        {"a pipe that nobody writes",
         [](const std::string& dir) {
             // Opening a pipe for reading normally blocks until a writer comes, so a store that
             // simply opens it is ended by the alarm.
             mkfifo((dir + "/prefs.txt").c_str(), 0644);
             return dir + "/prefs.txt";
         },
         "is not a regular file (a pipe)", nullptr, "none",
         [](const std::string& dir) {
             EXPECT_TRUE(fs::is_fifo(dir + "/prefs.txt"));
             EXPECT_EQ(Entries(dir), std::set<std::string>{"prefs.txt"});
         }},
        {"a folder",
         [](const std::string& dir) {
             fs::create_directories(dir + "/prefs.txt/photos");
             return dir + "/prefs.txt";
         },
         "is a folder, not a file", nullptr, "none",
         [](const std::string& dir) {
             EXPECT_TRUE(fs::is_directory(dir + "/prefs.txt/photos"));
             EXPECT_EQ(Entries(dir), std::set<std::string>{"prefs.txt"});
         }},
        {"over 4 MB", [&](const std::string& dir) { return StoreWith(dir, "Rating=3\n" + bigBody); },
         "is larger than 4 MB", nullptr, "none",
         [&](const std::string& dir) {
             EXPECT_EQ(ReadAll(dir + "/prefs.txt"), "orvandel-prefs 1\nRating=3\n" + bigBody);
             EXPECT_EQ(Entries(dir), std::set<std::string>{"prefs.txt"});
         }},
        {"not readable", [](const std::string& dir) { return StoreWith(dir, "Rating=3\n", 0200); },
         "cannot be read: Permission denied", nullptr, "none",
         [](const std::string& dir) {
             EXPECT_EQ(ReadAll(dir + "/prefs.txt"), "orvandel-prefs 1\nRating=3\n");
             EXPECT_EQ(Entries(dir), std::set<std::string>{"prefs.txt"});
         }},
        {"read-only", [](const std::string& dir) { return StoreWith(dir, "Rating=3\nLanguage=14\n", 0444); },
         "is read-only", nullptr, "3",
         [](const std::string& dir) {
             EXPECT_EQ(ReadAll(dir + "/prefs.txt"), "orvandel-prefs 1\nRating=3\nLanguage=14\n");
             EXPECT_EQ(ModeOf(dir + "/prefs.txt"), 0444u);
             EXPECT_EQ(Entries(dir), std::set<std::string>{"prefs.txt"});
         }},
        {"a link planted at the temporary file's name",
         [](const std::string& dir) {
             Write(dir + "/victim", "precious\n");
             // Runs in the child, so the name carries the pid of the process that opens the store.
             // The victim belongs to that same user, so permissions do not protect it; it stays
             // unchanged only if the writer does not follow the link.
             fs::create_symlink(dir + "/victim", dir + "/prefs.txt.tmp." + std::to_string(getpid()));
             return StoreWith(dir, "Rating=3\n");
         },
         nullptr, nullptr, "3",
         [](const std::string& dir) {
             EXPECT_EQ(ReadAll(dir + "/victim"), "precious\n");
             EXPECT_EQ(ReadAll(dir + "/prefs.txt"), "orvandel-prefs 1\nRating=7\n");
         }},
        {"a symlinked store",
         [](const std::string& dir) {
             fs::create_directory(dir + "/real");
             Write(dir + "/real/store", "orvandel-prefs 1\nLanguage=14\n");
             fs::create_symlink("real/store", dir + "/prefs.txt");
             return dir + "/prefs.txt";
         },
         nullptr, nullptr, "none",
         [](const std::string& dir) {
             EXPECT_TRUE(fs::is_symlink(dir + "/prefs.txt"));
             EXPECT_EQ(ReadAll(dir + "/real/store"), "orvandel-prefs 1\nLanguage=14\nRating=7\n");
             // The lock lies beside the link's target and takes the target's name, not the link's.
             EXPECT_EQ(Entries(dir + "/real"), (std::set<std::string>{"store", "store.lock"}));
         }},
        {"a private store", [](const std::string& dir) { return StoreWith(dir, "Rating=3\n", 0640); }, nullptr, nullptr,
         "3", [](const std::string& dir) { EXPECT_EQ(ModeOf(dir + "/prefs.txt"), 0640u); }},
        {"no store yet", [](const std::string& dir) { return dir + "/prefs.txt"; }, nullptr, nullptr, "none",
         [](const std::string& dir) { EXPECT_EQ(ModeOf(dir + "/prefs.txt"), 0600u); }},
        {"temporary files of killed writers",
         [](const std::string& dir) {
             const std::string dead = std::to_string(DeadPid());
             // The first two names carry a pid that has ended, the second with a number behind it.
             // The third carries the test process, which is alive, and the fourth belongs to a
             // store of another name.
             for (const std::string& name : {"prefs.txt.tmp." + dead, "prefs.txt.tmp." + dead + ".3",
                                             "prefs.txt.tmp." + std::to_string(getppid()), "other.tmp." + dead})
                 Write(dir + "/" + name, "orvandel-prefs 1\n");
             return StoreWith(dir, "Rating=3\n");
         },
         nullptr, nullptr, "3",
         [](const std::string& dir) {
             std::set<std::string> left = Entries(dir);
             left.erase("prefs.txt");
             left.erase("prefs.txt.lock");
             ASSERT_EQ(left.size(), 2u) << "a live writer's file and another store's stay";
             // The set is sorted, so `other` comes before `prefs`. getpid() here in the parent
             // equals getppid() in the set-up.
             EXPECT_TRUE(left.begin()->starts_with("other.tmp."));
             EXPECT_EQ(*left.rbegin(), "prefs.txt.tmp." + std::to_string(getpid()));
         }},
        {"CRLF line ends and blanks",
         [](const std::string& dir) {
             Write(dir + "/prefs.txt", "orvandel-prefs 1\r\nRating=3 \r\n Language = 14\r\n");
             return dir + "/prefs.txt";
         },
         nullptr, nullptr, "3",
         [](const std::string& dir) {
             // Carriage returns and blanks are no damage, so nothing is put aside. The save drops
             // them and puts Language before Rating, although the input had them the other way
             // round.
             EXPECT_EQ(ReadAll(dir + "/prefs.txt"), "orvandel-prefs 1\nLanguage=14\nRating=7\n");
             EXPECT_TRUE(AsideCopies(dir).empty());
         }},
        {"damaged lines",
         [](const std::string& dir) { return StoreWith(dir, "Rating=3\nbroken\nLanguage=14\nBig=99999999999\n"); },
         "line 3: no '=' between key and value; line 5: value out of int range", nullptr, "3",
         [](const std::string& dir) {
             // The save keeps the good lines and drops the two bad ones, so the copy put aside is
             // the one place where those survive. 99999999999 is beyond the int limit of
             // 2147483647.
             EXPECT_EQ(ReadAll(dir + "/prefs.txt"), "orvandel-prefs 1\nLanguage=14\nRating=7\n");
             const auto aside = AsideCopies(dir);
             ASSERT_EQ(aside.size(), 1u);
             EXPECT_EQ(ReadAll(dir + "/" + aside[0]),
                       "orvandel-prefs 1\nRating=3\nbroken\nLanguage=14\nBig=99999999999\n");
         }},
        {"a folder that cannot be written",
         [](const std::string& dir) {
             fs::create_directory(dir + "/locked");
             Write(dir + "/locked/prefs.txt", "orvandel-prefs 1\nRating=3\n");
             // The store itself stays readable, so opening it logs nothing; what fails is creating
             // a file beside it.
             chmod((dir + "/locked").c_str(), 0555);
             return dir + "/locked/prefs.txt";
         },
         nullptr, "error: Could not save preferences to", "3",
         [](const std::string& dir) {
             EXPECT_EQ(ReadAll(dir + "/locked/prefs.txt"), "orvandel-prefs 1\nRating=3\n");
             EXPECT_EQ(Entries(dir + "/locked"), std::set<std::string>{"prefs.txt"});
         }},
        {"a file-size limit",
         [](const std::string& dir) { return StoreWith(dir, "Rating=3\nLanguage=14\nTutorialMostrado=1\n"); }, nullptr,
         "File too large", "3",
         [](const std::string& dir) {
             // Header, Rating and Language alone take 17 + 9 + 12 = 38 bytes, past the limit of
             // 32, so the save fails. The old file must still be whole and no partial temporary
             // file may remain.
             EXPECT_EQ(ReadAll(dir + "/prefs.txt"), "orvandel-prefs 1\nRating=3\nLanguage=14\nTutorialMostrado=1\n");
             EXPECT_EQ(Entries(dir), (std::set<std::string>{"prefs.txt", "prefs.txt.lock"}));
         },
         32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const test::TempDir caseDir("orvandel-hostile");
        const std::string& dir = caseDir.path();
        const Seen seen = RunCase(c, dir);
        // `status` is the raw wait status: exit code 5 shows as 1280, an alarm as 14. ASSERT ends
        // the whole test, so rows after a failed child do not run.
        ASSERT_TRUE(WIFEXITED(seen.status) && WEXITSTATUS(seen.status) == 0) << "child status " << seen.status;
        ExpectLogged(seen.atOpen, c.openLog, "at open");
        ExpectLogged(seen.atWrite, c.writeLog, "at the write");
        EXPECT_EQ(seen.ratingAtOpen, c.ratingAtOpen);
        EXPECT_EQ(seen.ratingAfter, "7") << "the value stays in memory";
        c.onDisk(dir);
    }
}

// Every damaged file gets a copy of its own, also two in one second; only
// the newest five copies stay.
TEST(HostilePrefs, EachDamagedFileKeepsItsOwnCopyAndOnlyTheNewestFiveStay) {
    const test::TempDir caseDir("orvandel-hostile");
    const std::string& dir = caseDir.path();
    const std::string file = dir + "/prefs.txt";
    // Five copies exist already, each holding its own stamp as text. The first damaged file adds a
    // sixth and 20200101T000000Z goes; the second does the same and 20200101T000001Z goes.
    for (const char* old :
         {"20200101T000000Z", "20200101T000001Z", "20200101T000001Z-2", "20200101T000001Z-10", "20200101T000002Z"})
        Write(file + ".corrupt-" + old, old);
    Write(file + ".corrupt", "an older version's copy");
    for (const char* damaged : {"orvandel-prefs 1\nRating=one\n", "orvandel-prefs 1\nRating=two\n"}) {
        Write(file, damaged);
        Log log;
        Prefs prefs(file, log);
        prefs.Flush();
        EXPECT_EQ(log.Take().size(), 1u);
    }
    // Compared by content, as the names of the new copies depend on when the test runs. A multiset
    // also shows a copy made twice.
    std::multiset<std::string> kept;
    for (const auto& name : AsideCopies(dir)) kept.insert(ReadAll(dir + "/" + name));
    EXPECT_EQ(kept, (std::multiset<std::string>{"20200101T000001Z-2", "20200101T000001Z-10", "20200101T000002Z",
                                                "orvandel-prefs 1\nRating=one\n", "orvandel-prefs 1\nRating=two\n"}));
    EXPECT_EQ(ReadAll(file + ".corrupt"), "an older version's copy");
}

}  // namespace
}  // namespace orv
