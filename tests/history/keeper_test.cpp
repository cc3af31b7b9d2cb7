// The history of a run on the real scene: every figure's solve is kept as
// its screen shows it, typed back and solved again from the entry, kept
// across a restart, and damaged lines cost only themselves.
#include "history/keeper.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "history/history_codec.h"
#include "history/screen_solve.h"
#include "platform/engine.h"
#include "support/app_fixture.h"
#include "support/temp_dir.h"

namespace orv::history {
namespace {

namespace fs = std::filesystem;
using test::AppFixture;

Keeper& KeeperOf(Player& player) { return Keeper::Of(player.engine()); }

// The first result stored under the key wins. A missing key gives "(none)", which no case here
// expects, so a result that was not kept shows up as a readable mismatch rather than a crash.
std::string ResultOf(const Entry& e, const std::string& key) {
    for (const auto& [name, text] : e.results)
        if (name == key) return text;
    return "(none)";
}

// Every name of the figure table is one the scene's classes have: a typo
// would silently keep empty entries or open nothing.
TEST_F(AppFixture, EveryFigureOfTheTableNamesRealFieldsAndHandlers) {
    const Registry& registry = player_.engine().registry();
    // One class holds the show handler of every figure, so it is looked up once, outside the loop.
    // The calculate and clear handlers belong to each figure's own screen class.
    const ClassInfo* switcher = registry.Find("GestorCanvas");
    ASSERT_NE(switcher, nullptr);
    for (const FigureInfo& f : Figures()) {
        SCOPED_TRACE(std::string(f.id));
        const ClassInfo* screen = registry.Find(std::string(f.screen.screenClass));
        // This check is fatal because the pointer is dereferenced just below. A failure here ends
        // the whole test, so the figures later in the table go unchecked in that run.
        ASSERT_NE(screen, nullptr);
        EXPECT_NE(screen->Handler(std::string(f.screen.calculate)), nullptr);
        EXPECT_NE(screen->Handler(std::string(f.screen.clear)), nullptr);
        EXPECT_NE(switcher->Handler(std::string(f.screen.show)), nullptr);
        for (const FigureKey& k : f.keys) {
            const FieldInfo* field = screen->Field(std::string(k.field));
            ASSERT_NE(field, nullptr) << k.key;
            // An input has to be a field that can be typed into. A result is allowed to be either
            // kind, since some results are shown in the input field itself, as the circle's r and
            // d are.
            EXPECT_EQ(field->refType, "InputField") << k.key;
        }
        for (const FigureResult& r : f.results) {
            const FieldInfo* field = screen->Field(std::string(r.text));
            ASSERT_NE(field, nullptr) << r.key;
            EXPECT_TRUE(field->refType == "Text" || field->refType == "InputField") << r.key;
        }
        const FieldInfo* solved = screen->Field("calculado");
        ASSERT_NE(solved, nullptr);
        EXPECT_EQ(solved->kind, FieldKind::Bool);
        // Only figures solved with angles have a unit selector. The circle and the ellipse are
        // solved with AngleUnit::None in the cases below.
        if (f.hasUnit) {
            EXPECT_NE(screen->Field("gradosORadianes"), nullptr);
        }
    }
}

// One solve and a single result to look for in it. The inputs are texts, not numbers, because the
// history has to give back exactly what was typed.
struct SolveCase {
    const char* figure;
    NamedTexts inputs;
    AngleUnit unit;
    const char* resultKey;
    const char* resultText;
};

// Each figure opened from an entry: its screen solves what was typed, and
// the solve is kept with the inputs as typed, the unit and the results shown.
TEST_F(AppFixture, EveryFigureIsSolvedFromAnEntryAndKeptAsShown) {
    // The values are picked so that the expected text is a whole number: the isosceles height is
    // sqrt(5² - 3²) = 4, with 3 being half the base, and an ellipse with equal semi-axes has
    // eccentricity 0. The scalene row is the one in radians, so a unit that was fixed to degrees
    // would be noticed.
    const SolveCase cases[] = {
        {"right", {{"a", "3"}, {"b", "4"}}, AngleUnit::Degrees, "c", "5"},
        {"compact", {{"a", "3"}, {"b", "4"}}, AngleUnit::Degrees, "c", "5"},
        {"equilateral", {{"a", "2"}}, AngleUnit::Degrees, "P", "6"},
        {"isosceles", {{"a", "5"}, {"b", "6"}}, AngleUnit::Degrees, "h", "4"},
        {"scalene", {{"a", "3"}, {"b", "4"}, {"c", "5"}}, AngleUnit::Radians, "A", "6"},
        {"rectangle", {{"a", "3"}, {"b", "4"}}, AngleUnit::Degrees, "P", "14"},
        {"square", {{"a", "2"}}, AngleUnit::Degrees, "A", "4"},
        {"circle", {{"r", "1"}}, AngleUnit::None, "d", "2"},
        {"ellipse", {{"a", "2"}, {"b", "2"}}, AngleUnit::None, "e", "0"},
    };
    Keeper& keeper = KeeperOf(player_);
    // A fixed clock makes the time of each entry predictable. It has to be set before the first
    // solve, because an entry gets its time when it is kept.
    keeper.SetClock([] { return std::int64_t{1700000000000}; });
    for (const SolveCase& c : cases) {
        SCOPED_TRACE(c.figure);
        const FigureInfo* figure = FindFigure(c.figure);
        ASSERT_NE(figure, nullptr);
        // All the cases share one player, so the history grows from row to row and only the
        // difference can be checked.
        const std::size_t before = keeper.Entries().size();
        EXPECT_EQ(OpenSolve(player_.engine(), *figure, c.inputs, c.unit, nullptr), "");
        // Fatal, because front() on an empty history would be undefined behaviour.
        ASSERT_EQ(keeper.Entries().size(), before + 1) << "the solve was not kept";
        const Entry& e = keeper.Entries().front();
        EXPECT_EQ(e.figure, c.figure);
        EXPECT_EQ(e.inputs, c.inputs);
        EXPECT_EQ(e.unit, c.unit);
        EXPECT_EQ(ResultOf(e, c.resultKey), c.resultText);
        EXPECT_EQ(e.timeMs, 1700000000000);
        Component* screen = FigureScreenNear(player_.engine(), *figure, nullptr);
        ASSERT_NE(screen, nullptr);
        // The same solve is now read straight from the screen and compared with the kept entry, so
        // the two ways of describing a solve cannot drift apart. The time is handed in by the
        // caller, not read from the screen.
        const std::optional<Entry> shown = ReadSolve(*screen, 1700000000000);
        ASSERT_TRUE(shown.has_value()) << "the solved screen describes its solve";
        EXPECT_EQ(shown->inputs, c.inputs);
        EXPECT_EQ(shown->results, e.results);
    }
}

TEST_F(AppFixture, OnlySolvesThatWentThroughAreKeptAndARepeatIsOne) {
    Keeper& keeper = KeeperOf(player_);
    Set("CALCULAR.ladoA", "3");
    Press("BotonCalcular");  // one value: missing data
    EXPECT_TRUE(keeper.Entries().empty());
    Set("CALCULAR.ladoA", "-3");
    Set("CALCULAR.ladoB", "4");
    Press("BotonCalcular");  // an error code
    EXPECT_TRUE(keeper.Entries().empty());
    // Clearing between the rounds makes the second press a real solve instead of a press on a
    // solved screen. Both rounds type 3 and 4, so the second must not add an entry.
    for (int i = 0; i < 2; ++i) {
        Call("CALCULAR.Limpiar");
        Set("CALCULAR.ladoA", "3");
        Set("CALCULAR.ladoB", "4");
        Press("BotonCalcular");
    }
    ASSERT_EQ(keeper.Entries().size(), 1u);
    Press("BotonCalcular");  // a press on a solved screen solves nothing new
    EXPECT_EQ(keeper.Entries().size(), 1u);
}

// Gives each test a folder of its own, so that several players started one after another can share
// the files left in it.
class HistoryOnDisk : public ::testing::Test {
protected:
    // Only the preferences path is set. The history has no option of its own here: the test below
    // finds it as history.text in the same folder.
    Options OnDisk() const {
        Options o = test::MemoryOptions();
        o.prefsPath = dir_ + "/prefs";
        return o;
    }
    // The order of these two members matters: members are initialised in the order they are
    // declared, and dir_ is read from tmp_.
    test::TempDir tmp_{"orvandel-history"};
    const std::string dir_ = tmp_.path();
};

TEST_F(HistoryOnDisk, TheHistoryComesBackAfterARestartAndADamagedLineCostsOnlyItself) {
    {
        // The inner block ends this player before the file is looked at, since the write being
        // tested happens on quitting.
        Player player(OnDisk());
        // Two different values for side b keep the solves distinct, as equal ones would count as
        // one, and later show which of them is the newer.
        for (const char* b : {"4", "5"}) {
            test::RunCmd(player, "call CALCULAR.Limpiar");
            test::RunCmd(player, "set CALCULAR.ladoA 3");
            test::RunCmd(player, std::string("set CALCULAR.ladoB ") + b);
            test::RunCmd(player, "press BotonCalcular");
        }
    }  // quitting writes the newest state
    const std::string file = dir_ + "/history.text";
    ASSERT_TRUE(fs::exists(file));
    {
        Player player(OnDisk());
        const auto& entries = KeeperOf(player).Entries();
        ASSERT_EQ(entries.size(), 2u);
        EXPECT_EQ(entries[0].inputs[1].second, "5") << "newest first";
        EXPECT_EQ(entries[1].inputs[1].second, "4");
    }
    // The added line breaks off in the middle of an array, as an interrupted write would leave it.
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next player starts.
    std::ofstream(file, std::ios::app) << "{\"figure\":\"right\",\"inputs\":[[\"a\",\n";
    {
        Player player(OnDisk());
        EXPECT_EQ(KeeperOf(player).Entries().size(), 2u);
        int warnings = 0;
        // The comparison is a bool and adds 0 or 1, so this counts the warnings and ignores lines
        // of other levels.
        for (const LogLine& l : player.engine().log().Take()) warnings += l.level == LogLevel::Warning;
        EXPECT_EQ(warnings, 2) << "the damaged line, and where the damaged file was kept";
    }
    // The damaged file is kept aside whole and the good entries written back clean.
    int aside = 0;
    // The name is matched by its beginning only, because what follows the prefix is not fixed.
    for (const auto& e : fs::directory_iterator(dir_))
        if (e.path().filename().string().starts_with("history.text.corrupt-")) {
            ++aside;
            std::ifstream in(e.path());
            const std::string text(std::istreambuf_iterator<char>(in), {});
            EXPECT_NE(text.find("{\"figure\":\"right\",\"inputs\":[[\"a\",\n"), std::string::npos);
        }
    EXPECT_EQ(aside, 1);
    Player again(OnDisk());
    EXPECT_EQ(KeeperOf(again).Entries().size(), 2u);
    EXPECT_TRUE(again.engine().log().Take().size() <= 2u) << "no damage read again";
}

// A write that fails is reported on the owner's log and the history stays
// in memory.
TEST_F(HistoryOnDisk, AFailedWriteIsLoggedAndNothingIsLost) {
    Player player(test::MemoryOptions());
    Keeper& keeper = KeeperOf(player);
    // A regular file stands where the store would need a folder, so no path below it can be
    // created, whatever rights the test runs with.
    std::ofstream(dir_ + "/file") << "a file, not a folder";
    const std::string gone = dir_ + "/file/history";
    // The lambda holds the path by reference, so the string has to outlive the store's creation,
    // which it does as a local of the test.
    keeper.UseStore([&](Log& log) { return std::make_unique<FileTextStore>(gone, log); }, true);
    test::RunCmd(player, "set CALCULAR.ladoA 3");
    test::RunCmd(player, "set CALCULAR.ladoB 4");
    test::RunCmd(player, "press BotonCalcular");
    // Forces the write now, so that its error is already on the log when the log is read below.
    keeper.Flush();
    int errors = 0;
    for (const LogLine& l : player.engine().log().Take()) errors += l.level == LogLevel::Error;
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(keeper.Entries().size(), 1u);
}

}  // namespace
}  // namespace orv::history
