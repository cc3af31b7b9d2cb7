// The history on disk kept as carefully as the preferences: two copies of
// the app on one folder keep each other's solves and deletions, a stored
// history that cannot be read whole is kept aside before a new one replaces
// it, and every failure to keep a solve is said.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>

#include "history/history_codec.h"
#include "history/keeper.h"
#include "platform/engine.h"
#include "support/app_fixture.h"
#include "support/cli_player.h"
#include "support/temp_dir.h"

namespace orv::history {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class HostileHistoryFiles : public ::testing::Test {
protected:
    Options OnDisk() const {
        Options o = test::MemoryOptions();
        o.prefsPath = dir_ + "/prefs.txt";
        return o;
    }
    // The first input of every stored entry, newest first.
    std::vector<std::string> Stored() const {
        Log log;
        std::vector<std::string> out;
        const History stored = DecodeHistory(ReadFile(file_), log);
        for (const Entry& e : stored.Entries()) out.push_back(e.inputs.front().second);
        return out;
    }
    std::vector<std::string> Aside() const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(dir_))
            if (e.path().filename().string().starts_with("history.text.corrupt-")) out.push_back(e.path().string());
        return out;
    }
    // Runs one command; what the player said on its error stream.
    static std::string Said(Player& player, const std::string& line) {
        std::string out, err;
        player.Run(line, out, err);
        return err;
    }
    static void Solve(Player& player, const std::string& a, const std::string& b) {
        test::RunCmd(player, "call CALCULAR.Limpiar");
        test::RunCmd(player, "set CALCULAR.ladoA " + a);
        test::RunCmd(player, "set CALCULAR.ladoB " + b);
        test::RunCmd(player, "press BotonCalcular");
    }

    test::TempDir tmp_{"orvandel-shared-history"};
    const std::string dir_ = tmp_.path(), file_ = dir_ + "/history.text";
};

// Two players on one folder, their solves interleaved: every one is kept.
TEST_F(HostileHistoryFiles, TwoPlayersOnOneFolderKeepEverySolve) {
    test::CliPlayer first(dir_ + "/prefs.txt"), second(dir_ + "/prefs.txt");
    std::set<std::string> solved;
    for (int i = 1; i <= 5; ++i)
        for (test::CliPlayer* p : {&first, &second}) {
            const std::string a = std::to_string(p == &first ? i : 10 + i);
            p->Send("call CALCULAR.Limpiar");
            p->Send("set CALCULAR.ladoA " + a);
            p->Send("set CALCULAR.ladoB 20");
            p->Send("press BotonCalcular");
            EXPECT_NE(p->Ask("get CALCULAR.ladoC"), "\"\"");
            solved.insert(a);
        }
    EXPECT_EQ(first.Quit(), 0);
    EXPECT_EQ(second.Quit(), 0);
    const std::vector<std::string> stored = Stored();
    EXPECT_EQ(std::set<std::string>(stored.begin(), stored.end()), solved);
    EXPECT_EQ(stored.size(), 10u);
}

// A deletion in one copy holds against a copy that still had the entry,
// and each copy's list takes in the other's solves when it is shown.
TEST_F(HostileHistoryFiles, ADeletionInOneCopyHoldsInTheOther) {
    Player a(OnDisk());
    Solve(a, "3", "4");
    Solve(a, "5", "12");
    Keeper::Of(a.engine()).Flush();
    Player b(OnDisk());
    Keeper& keeperB = Keeper::Of(b.engine());
    ASSERT_EQ(keeperB.Entries().size(), 2u);
    keeperB.Remove(keeperB.Entries()[1].id);  // 3, 4
    keeperB.Flush();
    Solve(a, "6", "8");  // A still lists 3, 4
    Keeper::Of(a.engine()).Flush();
    EXPECT_EQ(Stored(), (std::vector<std::string>{"6", "5"}));
    // B's list, opened, takes in A's new solve.
    test::RunCmd(b, "press BotonMenu");
    test::RunCmd(b, "press BotonMenuHistorial");
    ASSERT_EQ(keeperB.Entries().size(), 2u);
    EXPECT_EQ(keeperB.Entries()[0].inputs.front().second, "6");
}

// A stored history that cannot be read whole is kept aside, byte for byte,
// before the next one replaces it; the user hears it once.
TEST_F(HostileHistoryFiles, AnUnreadableHistoryIsKeptAsideNotOverwritten) {
    const std::string entry =
        R"({"figure":"right","inputs":[["a","6"],["b","8"]],"unit":"deg","results":[["c","10"]],"time":1000})"
        "\n";
    struct Case {
        const char* name;
        std::function<void(const std::string&)> make;
        std::vector<std::string> kept;  // what the new history holds after a solve of 3, 4
    };
    const Case cases[] = {
        {"a damaged first line",
         [&](const std::string& f) { std::ofstream(f) << "{\"histor!\":1}\n"
                                                      << entry; },
         {"3"}},
        {"a newer version", [&](const std::string& f) { std::ofstream(f) << "{\"history\":2}\n"
                                                                         << entry; }, {"3"}},
        {"10 MB of junk appended",
         [&](const std::string& f) { std::ofstream(f) << "{\"history\":1}\n"
                                                      << entry << std::string(10 << 20, 'x'); },
         {"3"}},
        {"a file of 100 MB",
         [](const std::string& f) {
             std::ofstream(f) << "{\"history\":1}\n";
             fs::resize_file(f, 100 << 20);
         },
         {"3"}},
        {"a damaged line among good ones",
         [&](const std::string& f) { std::ofstream(f) << "{\"history\":1}\n{\"figure\":\n"
                                                      << entry; },
         {"3", "6"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir_);
        fs::create_directory(dir_);
        c.make(file_);
        const std::string before = ReadFile(file_);
        {
            Player player(OnDisk());
            std::string out, said;
            player.Run("call CALCULAR.Limpiar", out, said);
            EXPECT_NE(said.find("warning:"), std::string::npos) << said;
            const std::vector<std::string> aside = Aside();
            ASSERT_EQ(aside.size(), 1u);
            EXPECT_TRUE(ReadFile(aside[0]) == before) << "kept whole";
            Solve(player, "3", "4");
            Keeper& keeper = Keeper::Of(player.engine());
            keeper.Flush();
            const std::string notice = keeper.TakeNotice(10);
            EXPECT_TRUE(notice.starts_with("Your stored history could not be read whole")) << notice;
            EXPECT_NE(notice.find("history.text.corrupt-"), std::string::npos) << notice;
            EXPECT_EQ(keeper.TakeNotice(10), "");
        }
        EXPECT_EQ(Stored(), c.kept);
        EXPECT_EQ(Aside().size(), 1u) << "nothing more kept aside";
    }
}

// A folder where the history's file goes: the failure is said on the
// player's error stream as it happens and once a run to the user, the
// player ends well, and the history stays in memory.
TEST_F(HostileHistoryFiles, AFailureToSaveIsSaid) {
    fs::create_directory(file_);
    Player player(OnDisk());
    std::string said = Said(player, "call CALCULAR.Limpiar");
    for (const char* line : {"set CALCULAR.ladoA 3", "set CALCULAR.ladoB 4", "press BotonCalcular", "frames 1"})
        said += Said(player, line);
    Keeper& keeper = Keeper::Of(player.engine());
    keeper.Flush();
    said += Said(player, "frames 1");
    EXPECT_NE(said.find("warning: Could not save the text \"history\""), std::string::npos) << said;
    EXPECT_NE(said.find("is a folder"), std::string::npos) << said;
    EXPECT_EQ(keeper.TakeNotice(34), "No se ha podido guardar tu historial: otra cosa ocupa el lugar de su archivo.");
    Solve(player, "6", "8");
    keeper.Flush();
    EXPECT_EQ(keeper.TakeNotice(34), "") << "once a run";
    EXPECT_EQ(keeper.Entries().size(), 2u);
    EXPECT_TRUE(fs::is_directory(file_));
}

// Under a file-size limit the write fails and is said; the process is not
// killed, and no temporary file is left.
TEST_F(HostileHistoryFiles, AFileSizeLimitFailsTheWriteWithoutKillingTheProcess) {
    const std::string script = dir_ + "/script.txt", err = dir_ + "/err.txt";
    {
        std::ofstream s(script);
        for (int i = 1; i <= 20; ++i)
            s << "call CALCULAR.Limpiar\nset CALCULAR.ladoA " << i << "\nset CALCULAR.ladoB 30\npress BotonCalcular\n";
    }
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const rlimit limit{1024, 1024};
        setrlimit(RLIMIT_FSIZE, &limit);
        const int fd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(fd, 2);
        const std::string prefs = dir_ + "/prefs.txt";
        execl(ORV_CLI, ORV_CLI, "--prefs", prefs.c_str(), "--script", script.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    const std::string said = ReadFile(err);
    EXPECT_NE(said.find("warning: Could not save the text \"history\""), std::string::npos) << said;
    EXPECT_NE(said.find("File too large"), std::string::npos) << said;
    for (const auto& e : fs::directory_iterator(dir_))
        EXPECT_EQ(e.path().filename().string().find(".tmp."), std::string::npos) << e.path();
    EXPECT_TRUE(fs::exists(dir_ + "/prefs.txt")) << "the preferences are still written";
}

// A damaged preferences file kept aside is told to the user as well, once.
TEST_F(HostileHistoryFiles, ADamagedPreferencesFileKeptAsideIsTold) {
    std::ofstream(dir_ + "/prefs.txt") << "not a preferences file\n";
    Player player(OnDisk());
    Keeper& keeper = Keeper::Of(player.engine());
    const std::string notice = keeper.TakeNotice(28);
    EXPECT_TRUE(notice.starts_with("Não foi possível ler por inteiro as suas configurações salvas")) << notice;
    EXPECT_NE(notice.find("prefs.txt.corrupt-"), std::string::npos) << notice;
    EXPECT_EQ(keeper.TakeNotice(28), "");
}

// A preferences path that is refused keeps the history in memory too.
TEST_F(HostileHistoryFiles, ARefusedPreferencesPathGetsNoHistoryFile) {
    fs::create_directory(dir_ + "/prefs.txt");
    const bool devHadOne = fs::exists("/dev/history.text");
    for (const std::string& prefs : {dir_ + "/prefs.txt", std::string("/dev/null")}) {
        SCOPED_TRACE(prefs);
        Options o = test::MemoryOptions();
        o.prefsPath = prefs;
        Player player(o);
        EXPECT_NE(Said(player, "frames 1").find("kept in memory only"), std::string::npos);
        Solve(player, "3", "4");
        Keeper::Of(player.engine()).Flush();
        EXPECT_EQ(Keeper::Of(player.engine()).Entries().size(), 1u);
    }
    EXPECT_FALSE(fs::exists(file_));
    if (!devHadOne) {
        EXPECT_FALSE(fs::exists("/dev/history.text"));
    }
}

// A value that solves is kept, whatever was typed around it.
TEST_F(HostileHistoryFiles, EveryInputThatSolvesIsKept) {
    const struct {
        const char* typed;
        const char* kept;
    } cases[] = {
        {"\"3\\t\"", "3"},
        {"3.00000000000000000000000000000000000000000000000000000000000000000000000000000000", "3"},
        {"\"3\\u0001\"", nullptr},  // not a number: nothing solves
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Player player(test::MemoryOptions());
        Solve(player, c.typed, "4");
        const auto& entries = Keeper::Of(player.engine()).Entries();
        if (!c.kept) {
            EXPECT_TRUE(entries.empty());
            continue;
        }
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].inputs.front().second, c.kept);
        EXPECT_EQ(test::RunCmd(player, "get CALCULAR.ladoC"), "\"5\"");
    }
}

}  // namespace
}  // namespace orv::history
