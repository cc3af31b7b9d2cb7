// The history list screen on the real scene, driven as the player drives it:
// its rows (the figure's icon, the values as typed, the main result, the
// time) in the current language, choosing a row, deleting one or all, the
// empty state, the pages of a long history, the way in and out, and the list
// after a restart.
#include "history/historial.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "app/layout/layout.h"
#include "app/layout/live_instance.h"
#include "history/figure_rows.h"
#include "history/history_rows.h"
#include "history/keeper.h"
#include "history/share_text.h"
#include "support/app_fixture.h"
#include "support/temp_dir.h"

namespace orv {
namespace {

namespace fs = std::filesystem;
using history::Keeper;

// Milliseconds since 1970, at 10:40 UTC on that day. A fixed moment lets the tests state a row's
// time exactly.
constexpr std::int64_t kSolvedAt = 1798800000000;  // 2027-01-01

// What one row presents: the caption and icon of its opening button, then the labels of that
// button and of the delete button beside it.
struct Row {
    std::string caption, icon, name, deleteName;
};

// Null covers three cases: no layout copy, no object at the path, or an object switched off itself
// or through a parent. Tests can therefore use the result as a plain "is it visible" answer.
GameObject* Shown(Player& p, const std::string& path) {
    GameObject* copy = gui::ShownLayoutCopy(p.engine());
    GameObject* o = copy ? copy->Find(path) : nullptr;
    return o && o->activeInHierarchy() ? o : nullptr;
}

// The rows the list shows, top to bottom.
std::vector<Row> Rows(Player& p) {
    std::vector<Row> out;
    // A hidden list gives no rows, the same result as an empty one, so a test that expects
    // emptiness should also check something else on the screen.
    GameObject* list = Shown(p, "CanvasHistorial/Lista");
    if (!list) return out;
    for (const auto& row : list->children()) {
        // Row objects can be present but switched off; counting them would report rows nobody
        // sees.
        if (!row->activeSelf()) continue;
        // The order of the children matters: the first opens the entry, the second deletes it.
        // at() throws if a row has fewer.
        GameObject* open = row->children().at(0).get();
        GameObject* remove = row->children().at(1).get();
        out.push_back({open->Get<Button>()->Caption(), gui::StyleText(*open, "icon"), gui::StyleText(*open, "label"),
                       gui::StyleText(*remove, "label")});
    }
    return out;
}

// A row's caption after its first line, the figure's name.
std::string AfterName(const std::string& caption) { return caption.substr(caption.find('\n') + 1); }

// The marker text makes a failed comparison say that the object was hidden, missing or had no
// Text, where an empty string would look like blank content.
std::string TextOf(Player& p, const std::string& path) {
    GameObject* o = Shown(p, path);
    return o && o->Get<Text>() ? o->Get<Text>()->text() : "<not shown>";
}

class HistoryScreen : public test::AppFixture {
protected:
    HistoryScreen() {
        // Set in the constructor, before a test can solve anything, so the entries it records
        // carry the fixed time.
        Keeper::Of(player_.engine()).SetClock([] { return kSolvedAt; });
    }

    // Legs 3 and 4; a circle of radius 2,5 (a decimal comma, as typed); a
    // scalene triangle in radians: three entries, the scalene newest.
    void SolveThree() {
        Call("CALCULAR.QuitarTutorialFinal");
        Set("CALCULAR.ladoA", "3");
        Set("CALCULAR.ladoB", "4");
        Press("BotonCalcular");
        Call("GestorCanvas.ActivarCanvasCirculo");
        Set("CalcularCirculo.ladoR", "2,5");
        Press("BotonCalcularCirculo");
        Call("GestorCanvas.ActivarCanvasTrianguloEscaleno");
        // Option 1 is radians. It is chosen before the angle is set and solved, so 0.5235988 is
        // read as radians, which is 30 degrees.
        Cmd("select CalcularEscaleno.gradosORadianes 1");
        Set("CalcularEscaleno.ladoA", "2");
        Set("CalcularEscaleno.ladoB", "1.5");
        Set("CalcularEscaleno.anguloAlpha", "0.5235988");
        Press("BotonCalcularEscaleno");
    }
    // Goes through the menu as a person would, so opening the list also exercises the switch away
    // from the menu.
    void OpenHistory() {
        Press("BotonMenu");
        Press("BotonMenuHistorial");
    }
    // The expected time is built with the same functions in the local zone, so the tests check
    // that the right moment and language reach the row, whatever zone the machine is in.
    std::string Time(int language) { return history::TimeText(history::LocalTime(kSolvedAt), language); }
    // Counts the entries in the keeper rather than the rows on screen, so a row that merely
    // vanished is told apart from an entry that was deleted.
    std::size_t Kept() { return Keeper::Of(player_.engine()).Entries().size(); }
};

TEST_F(HistoryScreen, RowsShowEachSolveNewestFirstAndFollowTheLanguage) {
    SolveThree();
    OpenHistory();
    EXPECT_EQ(TextOf(player_, "CanvasHistorial/Cabecera/Titulo"), "History");
    const std::vector<Row> en = Rows(player_);
    ASSERT_EQ(en.size(), 3u);
    // The angle faces side b, so c satisfies 1.5² = 2² + c² - 4c·cos(0.5235988). The expected
    // value is the larger root, (3.464102 + 2.236068) / 2 = 2.850085.
    EXPECT_EQ(en[0].caption, "Scalene triangle\na = 2, b = 1.5, α = 0.5235988 rad\nc = 2.850085\n" + Time(10));
    // The input keeps the comma that was typed, while the result is written with a point: π x 2.5²
    // = 19.63495.
    EXPECT_EQ(en[1].caption, "Circle\nr = 2,5\nA = 19.63495\n" + Time(10)) << "a circle's main result is its area";
    EXPECT_EQ(en[2].caption, "Right triangle\na = 3, b = 4\nc = 5\n" + Time(10));
    EXPECT_EQ(en[0].icon, "scalene-triangle");
    EXPECT_EQ(en[1].icon, "circle");
    EXPECT_EQ(en[2].icon, "right-triangle");
    EXPECT_EQ(en[2].name, "Right triangle: a = 3, b = 4 — c = 5 — " + Time(10)) << "the page's name of the row";
    // The delete label contains the row's full name, so two delete buttons can be told apart by
    // their labels alone.
    EXPECT_EQ(en[2].deleteName, "Delete: " + en[2].name);
    EXPECT_FALSE(Shown(player_, "CanvasHistorial/Vacio"));
    EXPECT_FALSE(Shown(player_, "CanvasHistorial/Paginas")) << "one page needs no paging";
    EXPECT_EQ(TextOf(player_, "CanvasHistorial/Resumen/TextoPagina"), "Solved figures: 3");

    // The language switched while the list is shown: the rows follow at once.
    Call("MultiLanguageManager.SetLanguage 14");
    EXPECT_EQ(TextOf(player_, "CanvasHistorial/Cabecera/Titulo"), "Historique");
    const std::vector<Row> fr = Rows(player_);
    ASSERT_EQ(fr.size(), 3u);
    // The language changes the figure's name, the time and the separator between inputs, here a
    // semicolon. The typed numbers stay as they were.
    EXPECT_EQ(fr[0].caption, "Triangle scalène\na = 2; b = 1.5; α = 0.5235988 rad\nc = 2.850085\n" + Time(14));
    EXPECT_EQ(fr[1].caption, "Cercle\nr = 2,5\nA = 19.63495\n" + Time(14));
    // French puts a no-break space before the colon; an ordinary space would look the same but
    // fail this comparison.
    EXPECT_EQ(fr[2].name, "Triangle rectangle\u00A0: a = 3; b = 4 — c = 5 — " + Time(14));
    EXPECT_EQ(fr[2].deleteName, "Effacer\u00A0: " + fr[2].name);
    EXPECT_EQ(TextOf(player_, "CanvasHistorial/Resumen/TextoPagina"), "Figures résolues\u00A0: 3");
    EXPECT_EQ(Cmd("log").find("error"), std::string::npos);
}

TEST_F(HistoryScreen, ChoosingARowOpensItsFigureWithThoseValuesSolved) {
    SolveThree();
    // Empties the home fields, so the 3 and 4 found there later must come from the chosen entry.
    Call("CALCULAR.Limpiar");
    OpenHistory();
    // Rows count from 0 at the newest: the scalene triangle is 0, the circle 1 and the right
    // triangle, solved first, 2.
    Press("BotonEntrada2");  // the legs 3 and 4
    EXPECT_EQ(Get("GestorCanvas.canvasHistorial"), "false");
    EXPECT_EQ(Get("GestorCanvas.canvasTrianguloRectangulo"), "true");
    EXPECT_EQ(Get("GestorCanvas.canvasMenu"), "false");
    // Get prints text fields with their quotes, while booleans and numbers come without them.
    EXPECT_EQ(Get("CALCULAR.ladoA"), "\"3\"");
    EXPECT_EQ(Get("CALCULAR.ladoB"), "\"4\"");
    EXPECT_EQ(Get("CALCULAR.ladoC"), "\"5\"");
    EXPECT_EQ(Get("CALCULAR.calculado"), "true");

    // The scalene triangle, by the player's call: back in radians.
    Cmd("select CalcularEscaleno.gradosORadianes 0");
    Call("Historial.AbrirEntrada 1");  // the newest is the right triangle just solved again
    EXPECT_EQ(Get("GestorCanvas.canvasTrianguloEscaleno"), "true");
    // The selector was just moved to 0, so a 1 here shows that the entry brought its own unit
    // back. Without it the angle would be taken as 0.52 degrees and c would differ.
    EXPECT_EQ(Get("CalcularEscaleno.gradosORadianes"), "1");
    EXPECT_EQ(Get("CalcularEscaleno.anguloAlpha"), "\"0.5235988\"");
    EXPECT_EQ(Get("CalcularEscaleno.resultadoC"), "\"2.850085\"");
    EXPECT_EQ(Get("CalcularEscaleno.calculado"), "true");

    // No such entry: said in the log, nothing opened.
    Cmd("log");
    Call("Historial.AbrirEntrada 7");
    // The searched text stops before the number of entries, so the check does not depend on how
    // many the history holds.
    EXPECT_NE(Cmd("log").find("Historial.AbrirEntrada: no entry 7 (the history holds"), std::string::npos);
    EXPECT_EQ(Get("GestorCanvas.canvasTrianguloEscaleno"), "true");
}

TEST_F(HistoryScreen, DeletingOneOrAllAndTheEmptyList) {
    // Opened before anything is solved, to see the empty state first.
    OpenHistory();
    EXPECT_EQ(TextOf(player_, "CanvasHistorial/Vacio/Texto"),
              "No solved figures yet. Every figure you solve is kept here, the newest first.");
    EXPECT_TRUE(Rows(player_).empty());
    EXPECT_FALSE(Shown(player_, "CanvasHistorial/Resumen/BotonBorrarTodo")) << "nothing to delete";
    Press("BotonCerrarHistorial");

    SolveThree();
    OpenHistory();
    Press("BotonBorrarEntrada1");  // the circle
    std::vector<Row> rows = Rows(player_);
    ASSERT_EQ(rows.size(), 2u);
    // The rows around the deleted one close up and keep their order.
    EXPECT_EQ(rows[0].icon, "scalene-triangle");
    EXPECT_EQ(rows[1].icon, "right-triangle");
    EXPECT_EQ(Kept(), 2u);

    // "Delete all" asks first; Cancel keeps everything.
    Press("BotonBorrarTodo");
    EXPECT_TRUE(Shown(player_, "CanvasHistorial/panelConfirmar"));
    // Opening the question must not delete anything by itself; the count after cancelling confirms
    // it.
    Press("BotonCancelarBorrarTodo");
    EXPECT_FALSE(Shown(player_, "CanvasHistorial/panelConfirmar"));
    EXPECT_EQ(Kept(), 2u);
    Press("BotonBorrarTodo");
    Press("BotonConfirmarBorrarTodo");
    EXPECT_EQ(Kept(), 0u);
    EXPECT_FALSE(Shown(player_, "CanvasHistorial/panelConfirmar"));
    EXPECT_TRUE(Rows(player_).empty());
    // The language changes while the empty list is on screen, so its message has to be refreshed
    // too, not just the rows.
    Call("MultiLanguageManager.SetLanguage 34");
    EXPECT_EQ(TextOf(player_, "CanvasHistorial/Vacio/Texto"),
              "Todavía no hay figuras resueltas. Cada figura que resuelvas se guarda aquí, la más reciente primero.");
}

TEST_F(HistoryScreen, UndoBringsADeletedRowBackUntilTheNextActionOrFiveSeconds) {
    // The keeper belongs to the engine, so entries added here directly are the ones the screen
    // lists, without solving three figures.
    Keeper& keeper = Keeper::Of(player_.engine());
    for (int i = 1; i <= 3; ++i) {
        history::Entry e;
        e.figure = "square";
        e.inputs = {{"a", std::to_string(i)}};
        e.unit = history::AngleUnit::Degrees;
        e.results = {{"a", std::to_string(i)}, {"A", std::to_string(i * i)}};
        // The entries are a second apart, the last one newest, so the list shows sides 3, 2, 1
        // from top to bottom.
        e.timeMs = kSolvedAt + i * 1000;
        keeper.Add(e);
    }
    std::int64_t now = kSolvedAt + 60000;
    // The clock reads now by reference, so adding to the variable later moves the keeper's time
    // without any waiting.
    keeper.SetClock([&] { return now; });
    OpenHistory();
    const auto captions = [&] {
        std::vector<std::string> out;
        for (const Row& r : Rows(player_)) out.push_back(r.caption);
        return out;
    };
    const std::string undo = "CanvasHistorial/BotonDeshacerBorrado";
    // Taken before the deletion, so the comparison after the undo covers the order and the full
    // text of each row.
    const std::vector<std::string> before = captions();
    EXPECT_FALSE(Shown(player_, undo)) << "nothing deleted yet";

    Press("BotonBorrarEntrada1");  // the middle one
    EXPECT_EQ(captions().size(), 2u);
    ASSERT_TRUE(Shown(player_, undo));
    EXPECT_EQ(TextOf(player_, undo + "/Texto"), "Undo");
    Press("BotonDeshacerBorrado");
    // Equal captions include the time: the entry returns to the middle with its original stamp,
    // not to the top as a new one.
    EXPECT_EQ(captions(), before) << "back in its place";
    EXPECT_EQ(Kept(), 3u);
    EXPECT_FALSE(Shown(player_, undo));

    // The next action ends the offer; so does leaving the list.
    Press("BotonBorrarEntrada0");
    ASSERT_TRUE(Shown(player_, undo));
    // Asking to delete everything counts as the next action, even though it is cancelled and
    // removes nothing.
    Press("BotonBorrarTodo");
    Press("BotonCancelarBorrarTodo");
    EXPECT_FALSE(Shown(player_, undo));
    Press("BotonBorrarEntrada0");
    ASSERT_TRUE(Shown(player_, undo));
    Press("BotonCerrarHistorial");
    OpenHistory();
    EXPECT_FALSE(Shown(player_, undo));
    // Of three entries the first deletion was undone and the next two stood, so leaving the list
    // or acting again makes a deletion final.
    EXPECT_EQ(Kept(), 1u);

    // Five seconds by the keeper's clock, checked on every frame; in French.
    Call("MultiLanguageManager.SetLanguage 14");
    Press("BotonBorrarEntrada0");
    EXPECT_EQ(TextOf(player_, undo + "/Texto"), "Annuler");
    // One millisecond short of the limit the offer still stands, and at exactly kUndoMs it is
    // gone. A frame has to run after each change of time, because that is when the limit is
    // checked.
    now += Historial::kUndoMs - 1;
    Cmd("frames 1");
    EXPECT_TRUE(Shown(player_, undo));
    now += 1;
    Cmd("frames 1");
    EXPECT_FALSE(Shown(player_, undo));
    // The end of the offer does not bring the entry back: the deletion stays.
    EXPECT_EQ(Kept(), 0u);
}

TEST_F(HistoryScreen, ALongHistoryIsShownAPageAtATime) {
    Keeper& keeper = Keeper::Of(player_.engine());
    // With ten rows to a page, 23 entries make pages of 10, 10 and 3, so there is a first, a
    // middle and a partly filled last page. An entry's side equals its number, which makes its
    // position readable.
    for (int i = 1; i <= 23; ++i) {
        history::Entry e;
        e.figure = "square";
        e.inputs = {{"a", std::to_string(i)}};
        e.unit = history::AngleUnit::Degrees;
        e.results = {{"a", std::to_string(i)}, {"A", std::to_string(i * i)}};
        e.timeMs = kSolvedAt + i;
        keeper.Add(e);
    }
    const auto firstLines = [&] {
        std::vector<std::string> out;
        for (const Row& r : Rows(player_)) {
            // Cuts the caption down to its line of inputs: "Square", "a = 23", "A = 529" on
            // separate lines yields "a = 23".
            const std::string values = AfterName(r.caption);
            out.push_back(values.substr(0, values.find('\n')));
        }
        return out;
    };
    OpenHistory();
    ASSERT_EQ(Rows(player_).size(), 10u);
    EXPECT_EQ(firstLines().front(), "a = 23");
    // The 21 characters are three parts of 7: the name with its line break, "a = 23" with its line
    // break, and "A = 529". The result a repeats the input, so the area is shown as the main
    // result.
    EXPECT_EQ(Rows(player_).front().caption.substr(0, 21), "Square\na = 23\nA = 529")
        << "the area when all else was typed";
    EXPECT_EQ(TextOf(player_, "CanvasHistorial/Resumen/TextoPagina"), "1-10 of 23");
    // The newest page has nothing newer to go to, so this button is hidden; on the last page the
    // same holds for the other one.
    EXPECT_FALSE(Shown(player_, "CanvasHistorial/Paginas/BotonMasRecientes"));
    Press("BotonMasAntiguas");
    EXPECT_EQ(TextOf(player_, "CanvasHistorial/Resumen/TextoPagina"), "11-20 of 23");
    // The second page skips the ten newest, 23 down to 14.
    EXPECT_EQ(firstLines().front(), "a = 13");
    EXPECT_TRUE(Shown(player_, "CanvasHistorial/Paginas/BotonMasRecientes"));
    Press("BotonMasAntiguas");
    EXPECT_EQ(firstLines(), (std::vector<std::string>{"a = 3", "a = 2", "a = 1"}));
    // Pages count from 0, so the third page is 2.
    EXPECT_EQ(Get("Historial.pagina"), "2");
    EXPECT_FALSE(Shown(player_, "CanvasHistorial/Paginas/BotonMasAntiguas"));
    Call("MultiLanguageManager.SetLanguage 28");
    // Changing the language keeps the page that was open and rewrites its range.
    EXPECT_EQ(TextOf(player_, "CanvasHistorial/Resumen/TextoPagina"), "21-23 de 23");

    // A row of this page is that entry of the whole list.
    Press("BotonBorrarEntrada0");
    // Row 0 of the third page is entry 20 of the whole list, side 3. Using the row number alone
    // would have deleted the newest entry instead.
    EXPECT_EQ(firstLines(), (std::vector<std::string>{"a = 2", "a = 1"}));
    Press("BotonBorrarEntrada0");
    Press("BotonBorrarEntrada0");
    // Three deletions empty the last page: 20 entries remain, which fill pages 0 and 1.
    EXPECT_EQ(Get("Historial.pagina"), "1") << "an emptied last page gives way to the one before";
    EXPECT_EQ(TextOf(player_, "CanvasHistorial/Resumen/TextoPagina"), "11-20 de 20");
    Press("BotonEntrada9");
    // Row 9 of page 1 is entry 19, the oldest one left: sides run from 23 down to 4.
    EXPECT_EQ(Get("Cuadrado.ladoA"), "\"4\"");
    // The list was left on page 1 by opening an entry, so page 0 here shows that the page is reset
    // on opening.
    OpenHistory();
    EXPECT_EQ(Get("Historial.pagina"), "0") << "the list opens on the newest";
}

// The way in and out: the menu's entry, Close back to the home screen, a
// figure or the menu hides the list; unopened, the list is no part of what
// the player shows.
TEST_F(HistoryScreen, TheMenuOpensItAndEveryScreenSwitchHidesIt) {
    // Checked before the list is first opened, since a list built but hidden must not turn up in
    // the description of the screen.
    EXPECT_EQ(Cmd("screen").find("CanvasHistorial"), std::string::npos);
    OpenHistory();
    EXPECT_EQ(Get("GestorCanvas.canvasHistorial"), "true");
    EXPECT_EQ(Get("GestorCanvas.canvasMenu"), "false");
    Press("BotonCerrarHistorial");
    EXPECT_EQ(Get("GestorCanvas.canvasHistorial"), "false");
    EXPECT_EQ(Get("GestorCanvas.canvasTrianguloRectangulo"), "true");
    for (const char* away :
         {"GestorCanvas.ActivarCanvasCirculo", "GestorCanvas.ActivarCanvasMenu", "GestorCanvas.CerrarCanvasMenu"}) {
        SCOPED_TRACE(away);
        // Opened again on each turn because the previous call has hidden it; without this the
        // later turns would pass without testing anything.
        Call("GestorCanvas.AbrirCanvasHistorial");
        Call(away);
        EXPECT_EQ(Get("GestorCanvas.canvasHistorial"), "false");
    }
    EXPECT_EQ(Get("GestorCanvas.canvasMenu"), "false");
    EXPECT_EQ(Cmd("log").find("error"), std::string::npos);
}

// Each figure's row shows the icon its tile shows in the figure picker.
TEST_F(HistoryScreen, EachFigureHasThePickersIcon) {
    std::map<std::string, std::string> tiles;  // GestorCanvas handler -> icon
    // A std::function rather than an auto lambda, because the walk has to call itself by name for
    // the children.
    std::function<void(GameObject&)> walk = [&](GameObject& o) {
        // Takes buttons whose role is "tile" and skips the others, so another button bound to the
        // same handler cannot replace a tile's icon.
        if (const Button* b = o.Get<Button>(); b && gui::Role(o) == "tile")
            tiles[b->binding] = gui::StyleText(o, "icon");
        for (const auto& c : o.children()) walk(*c);
    };
    walk(*gui::ShownLayoutCopy(player_.engine()));
    for (const history::FigureInfo& f : history::Figures()) {
        SCOPED_TRACE(std::string(f.id));
        const std::string icon(f.icon);
        // Indexing the map with an unknown handler yields an empty string, which would equal an
        // empty icon. Ruling that out first means a match proves that the tile exists.
        EXPECT_FALSE(icon.empty());
        EXPECT_EQ(icon, tiles["GestorCanvas." + std::string(f.screen.show)]);
    }
}

// Solved, quit, started again with the same preferences: the list is back.
// A damaged line of the history file costs only its own row, with one warning.
TEST(HistoryScreenOnDisk, TheListComesBackAfterARestartAndADamagedLineIsSkipped) {
    const test::TempDir tmp("orvandel-historial");
    const std::string& dir = tmp.path();
    Options options = test::MemoryOptions();
    // The preferences path decides where the history goes: history.text is read from the same
    // folder below.
    options.prefsPath = dir + "/prefs";
    {
        // The inner block ends the first player before the file is read, so the test sees what a
        // finished run left on disk.
        Player first(options);
        for (const char* b : {"4", "5", "6"}) {
            // Clears the sides and the result of the previous solve, so each round starts from two
            // legs and not from three filled fields.
            test::RunCmd(first, "call CALCULAR.Limpiar");
            test::RunCmd(first, "set CALCULAR.ladoA 3");
            test::RunCmd(first, std::string("set CALCULAR.ladoB ") + b);
            test::RunCmd(first, "press BotonCalcular");
        }
    }
    const std::string file = dir + "/history.text";
    std::vector<std::string> lines;
    {
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
    }
    ASSERT_EQ(lines.size(), 4u) << "a header and three entries";
    lines[2] = lines[2].substr(0, lines[2].size() / 2);  // the middle entry cut short
    {
        // Closing the stream at the end of the block puts the damaged file in place before the
        // second player starts.
        std::ofstream out(file, std::ios::trunc);
        for (const std::string& line : lines) out << line << "\n";
    }
    Player second(options);
    std::string log, said;
    second.Run("log", log, said);
    // The player says the damage as it reads it.
    EXPECT_NE(said.find("warning: History line 3 skipped"), std::string::npos) << said;
    std::istringstream logLines(log);
    int warnings = 0;
    // Adds 1 for each log line that begins with "warning "; the word further along a line does not
    // count.
    for (std::string line; std::getline(logLines, line);) warnings += line.rfind("warning ", 0) == 0;
    // The log is expected to hold two warning lines, and the checks below look for the skipped
    // line and for the notice that something was kept aside.
    EXPECT_EQ(warnings, 2) << log;
    EXPECT_NE(log.find("History line 3 skipped"), std::string::npos) << log;
    EXPECT_NE(log.find("kept aside as"), std::string::npos) << log;
    test::RunCmd(second, "press BotonMenu");
    test::RunCmd(second, "press BotonMenuHistorial");
    const std::vector<Row> rows = Rows(second);
    ASSERT_EQ(rows.size(), 2u);
    // The 13 characters are the inputs with their line break, so the results and the time do not
    // matter here. The entries with b = 6 and b = 4 survive, still newest first.
    EXPECT_EQ(AfterName(rows[0].caption).substr(0, 13), "a = 3, b = 6\n");
    EXPECT_EQ(AfterName(rows[1].caption).substr(0, 13), "a = 3, b = 4\n");
}

}  // namespace
}  // namespace orv
