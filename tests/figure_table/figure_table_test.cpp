// The figure table against the running app: the player's `figures` lists
// every row, and each row's names are the scene's and the classes' own.
#include "figure_table/figure_table.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <string>

#include "platform/reflection.h"
#include "support/app_fixture.h"
#include "support/figure_cases.h"

namespace orv {
namespace {

using nlohmann::json;

// Checks the figure table row by row against the running app, then checks that bad rows are turned
// away. The fixture tests print the table through the player's command or walk its rows, opening
// each row's canvas through its show handler and looking up the row's names in the object tree and
// in the screen class's reflection data. The two row tests need no app: they alter a copy of a
// real row and expect its registration to throw. The helpers look only in layout copies that are
// active, so a canvas has to be shown before it can be found.
class FigureTable : public test::AppFixture {
protected:
    // The shown object `name` of the shown layout copy.
    GameObject* Shown(const std::string& name) {
        // Copies inactive in the hierarchy are skipped, and an object that exists but is hidden
        // counts as not shown, so a null result covers both absent and hidden.
        for (const auto& copy : player_.engine().root()->children()) {
            GameObject* o = copy->activeInHierarchy() ? copy->Find(name) : nullptr;
            if (o && o->activeInHierarchy()) return o;
        }
        return nullptr;
    }
    // The shown object named `name` anywhere in the shown layout copy.
    GameObject* ShownNamed(std::string_view name) {
        // The active check applies to the first match in each copy, since the search returns just
        // one object per copy.
        for (const auto& copy : player_.engine().root()->children()) {
            GameObject* o = copy->activeInHierarchy() ? Inside(*copy, name) : nullptr;
            if (o && o->activeInHierarchy()) return o;
        }
        return nullptr;
    }
    // Searches depth first, each child before its own children, and never tests `o` itself. It
    // ignores whether objects are active, so callers that care must check that themselves.
    static GameObject* Inside(GameObject& o, std::string_view name) {
        for (const auto& c : o.children()) {
            if (c->name() == name) return c.get();
            if (GameObject* found = Inside(*c, name)) return found;
        }
        return nullptr;
    }
};

TEST_F(FigureTable, FiguresPrintsEveryRowInMenuOrder) {
    const json rows = json::parse(Cmd("figures"));
    const auto figures = calc::Figures();
    // Stops the test on a mismatch, because the loop uses one index for both lists.
    ASSERT_EQ(rows.size(), figures.size());
    std::set<std::string> ids;
    for (size_t i = 0; i < figures.size(); ++i) {
        const json& row = rows[i];
        EXPECT_EQ(row["id"], std::string(figures[i].id));
        EXPECT_EQ(row["show"], std::string(figures[i].screen.show));
        EXPECT_EQ(row["keys"].size(), figures[i].keys.size());
        EXPECT_EQ(row["results"].size(), figures[i].results.size());
        EXPECT_EQ(row["example"].size(), figures[i].example.size());
        EXPECT_EQ(row["refused"].size(), figures[i].refused.size());
        EXPECT_EQ(row["buttons"]["closeSheet"], std::string(figures[i].buttons.closeSheet));
        // The key is present exactly when the row has a second pointer, so its absence is checked
        // too.
        EXPECT_EQ(row.contains("second"), figures[i].second != nullptr);
        ids.insert(row["id"].get<std::string>());
        if (i > 0) {
            // Equal menu places are allowed; only a step backwards fails.
            EXPECT_LE(figures[i - 1].place.menu, figures[i].place.menu);
        }
    }
    // A set drops duplicates, so equal sizes mean that no two rows share an id.
    EXPECT_EQ(ids.size(), figures.size());
}

// Each row names what the scene and the reflection tables hold: its show
// handler shows its canvas with its three buttons, its screen class reads
// every keyed field and shows every result.
TEST_F(FigureTable, EveryRowNamesItsCanvasButtonsAndFields) {
    for (const calc::FigureInfo& f : calc::Figures()) {
        SCOPED_TRACE(std::string(f.id));
        // The show handler must run first: the lookup below finds only active objects.
        Call("GestorCanvas." + std::string(f.screen.show));
        GameObject* canvas = Shown(calc::CanvasObjectOf(f));
        ASSERT_NE(canvas, nullptr) << calc::CanvasObjectOf(f) << " is shown";
        EXPECT_EQ(Get("GestorCanvas." + std::string(f.canvas)), "true");
        // Searched below this canvas rather than in the whole scene, so a button of the same name
        // on another canvas cannot satisfy the check.
        for (std::string_view button : {f.buttons.calculate, f.buttons.clear, f.buttons.sheet})
            EXPECT_NE(Inside(*canvas, button), nullptr) << button;
        const ClassInfo& screen = f.screenInfo();
        EXPECT_EQ(screen.name, f.screen.screenClass);
        EXPECT_NE(screen.Handler(std::string(f.screen.calculate)), nullptr) << f.screen.calculate;
        EXPECT_NE(screen.Handler(std::string(f.screen.clear)), nullptr) << f.screen.clear;
        for (const calc::FigureKey& k : f.keys) {
            const FieldInfo* field = screen.Field(std::string(k.field));
            // Must stop here on null, since the next line reads through the pointer.
            ASSERT_NE(field, nullptr) << k.field;
            EXPECT_EQ(field->refType, "InputField") << k.field;
        }
        for (const calc::FigureResult& r : f.results) EXPECT_NE(screen.Field(std::string(r.text)), nullptr) << r.text;
        Press(std::string(f.buttons.calculate));
    }
}

// The row's example solves its screen and its refused values write an error
// line; its sheet button opens the sheet its close button closes.
TEST_F(FigureTable, EveryRowsExampleSolvesAndItsRefusedValuesAreRefused) {
    Call("CALCULAR.QuitarTutorialFinal");
    for (const calc::FigureInfo& f : calc::Figures()) {
        SCOPED_TRACE(std::string(f.id));
        const std::string cls(f.screen.screenClass);
        Call("GestorCanvas." + std::string(f.screen.show));
        // The example's texts go in before the button is pressed, because the press is what solves
        // them.
        for (const auto& [field, text] : test::Example(f)) Set(cls + "." + field, text);
        Press(std::string(f.buttons.calculate));
        EXPECT_EQ(Get(cls + ".calculado"), "true");
        // `Get` returns text fields with their quotes, so a bare pair of quotes means that no
        // error was written.
        EXPECT_EQ(Get(cls + ".textError"), "\"\"");
        Press(std::string(f.buttons.sheet));
        // The close button is looked up by its bare name, as the row gives no path to it.
        ASSERT_NE(ShownNamed(f.buttons.closeSheet), nullptr) << f.buttons.closeSheet;
        Press(std::string(f.buttons.closeSheet));
        EXPECT_NE(Shown(calc::CanvasObjectOf(f)), nullptr) << "back on the screen";
        // The clear handler is called directly between the two runs, so that it too is exercised
        // before the refused values go in.
        Call(cls + "." + std::string(f.screen.clear));
        for (const auto& [field, text] : test::Refused(f)) Set(cls + "." + field, text);
        Press(std::string(f.buttons.calculate));
        // The flag was true after the example, so a solved state left over from that run would
        // fail here.
        EXPECT_EQ(Get(cls + ".calculado"), "false");
        EXPECT_NE(Get(cls + ".textError"), "\"\"");
    }
}

TEST(FigureTableRows, ASecondRowWithTheSameNamesIsRefused) {
    // Counted before any attempt, so the last check shows that a throwing registration leaves the
    // shared table unchanged.
    const size_t rows = calc::Figures().size();
    calc::FigureInfo copy = calc::Figures().front();
    // Only the id changes, so the clash must come from the names still shared with the first row.
    copy.id = "another";
    EXPECT_THROW(calc::FigureRegistration{copy}, std::logic_error) << "the same canvas and screen class";
    copy = calc::Figures().back();
    // Now the reverse: the canvas, screen class and show handler are new and only the last row's
    // id is repeated.
    copy.canvas = "canvasAnother";
    copy.screen.screenClass = "Another";
    copy.screen.show = "ActivarCanvasAnother";
    EXPECT_THROW(calc::FigureRegistration{copy}, std::logic_error) << "the same id";
    EXPECT_EQ(calc::Figures().size(), rows) << "a refused row is not added";
}

TEST(FigureTableRows, ARowWhoseExampleNamesNoKeyOfItIsRefused) {
    const size_t rows = calc::Figures().size();
    calc::FigureInfo copy = calc::Figures().front();
    // Every name the previous test varies is made new, so a name clash cannot be what throws and
    // hide a missing key check.
    copy.id = "another";
    copy.canvas = "canvasAnother";
    copy.screen.screenClass = "Another";
    copy.screen.show = "ActivarCanvasAnother";
    const calc::FigureEntry unknown[] = {{"zz", "1"}};
    // Runs once for each list through a pointer to member. Each round starts from a fresh copy, so
    // just one list is bad at a time and both must be checked by the registration.
    for (auto entries : {&calc::FigureInfo::example, &calc::FigureInfo::refused}) {
        calc::FigureInfo row = copy;
        row.*entries = unknown;
        EXPECT_THROW(calc::FigureRegistration{row}, std::logic_error);
    }
    EXPECT_EQ(calc::Figures().size(), rows);
}

}  // namespace
}  // namespace orv
