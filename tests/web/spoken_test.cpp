// The words the page gives assistive technology, through the page's core: the
// diagram's accessible name in the view as the screen changes, and what each
// press of Calculate announces.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/web/web_app.h"
#include "localization/multi_language_manager.h"
#include "support/quiet_page.h"

namespace orv::web {
namespace {

using nlohmann::json;

using test::QuietPage;

// The outer braces become a JSON object because every inner pair starts with a string, while
// {1080, 1920} starts with a number and becomes an array. The separators go in unchecked, and the
// fixed size gives all tests here the same layout.
std::string Config(const char* language, const char* decimal, const char* group) {
    return json{
        {"language", language}, {"decimalSeparator", decimal}, {"groupSeparator", group}, {"screen", {1080, 1920}}}
        .dump();
}

// The page's core driven by object names, as a user would.
class SpokenWords : public ::testing::Test {
protected:
    // May be called again within a test: the new app replaces the old one on the same page. The
    // settings hold no stored preferences, so the tutorial card comes up on each start and has to
    // be closed first; what lies under it refuses presses.
    void Open(const std::string& config) {
        app_ = std::make_unique<WebApp>(config, page_);
        app_->Frame();
        Press("BotonCerrarTutorial");
    }
    // Each call is a copy of the state at that moment, so a test asks again after an action.
    json View() { return json::parse(app_->View()); }
    json Box(const std::string& name) {
        // Kept in a local because the loop walks a reference into it; ranging over the temporary's
        // "boxes" directly would leave that reference dangling.
        const json view = View();
        for (const auto& b : view["boxes"])
            if (b["name"] == name) return b;
        // Turns into a JSON null, which the callers test with is_null().
        return nullptr;
    }
    // Actions take ids while the tests know names. A missing box fails the test but does not stop
    // it, as gtest's ASSERT macros cannot be used in a function that returns a value.
    std::string Id(const std::string& name) {
        const json b = Box(name);
        EXPECT_FALSE(b.is_null()) << name << " is not shown";
        return b.is_null() ? "" : b["id"].get<std::string>();
    }
    // Runs a frame after the action, as Type and Unit do, so that work left to the frame is done
    // before the next view is read.
    void Press(const std::string& name) {
        EXPECT_TRUE(app_->Press(Id(name))) << name;
        app_->Frame();
    }
    void Type(const std::string& name, const std::string& text) {
        EXPECT_TRUE(app_->TypeText(Id(name), text)) << name;
        app_->Frame();
    }
    void Unit(const std::string& name, int option) {
        EXPECT_TRUE(app_->Select(Id(name), option)) << name;
        app_->Frame();
    }
    // One placeholder stands for a box that is not shown and for a box without a label, so a
    // comparison fails with readable text instead of a JSON exception.
    std::string Label(const std::string& diagram = "Diagrama") {
        const json b = Box(diagram);
        return b.is_null() || !b.contains("label") ? "(no label)" : b["label"].get<std::string>();
    }
    // Null as long as the view carries no announcement; otherwise an object with "text" and
    // "count".
    json Announcement() {
        const json v = View();
        return v.contains("announcement") ? v["announcement"] : json();
    }
    // The tile is looked up only after the picker is open, since Id needs it to be shown.
    void Show(const std::string& tile) {
        Press("BotonFiguras");
        Press(tile);
    }

    // Declared before app_ and so destroyed after it: the app keeps calling the page it was given.
    QuietPage page_;
    std::unique_ptr<WebApp> app_;
};

// Here h is the leg a standing on b: A = 4 · 3 / 2 = 6, and α = atan(3 / 4) = 36.8699°.
constexpr const char* kSolvedRight =
    "Right triangle: a = 3, b = 4, c = 5, α = 36.8699°, β = 53.1301°, h = 3, A = 6, P = 12";

TEST_F(SpokenWords, TheDiagramIsNamedByItsFigureAndTheValuesItShows) {
    Open(Config("en-US", ".", ","));
    EXPECT_EQ(Label(), "Right triangle") << "not solved: the figure's name alone";
    Type("ladoA", "3");
    Type("ladoB", "4");
    EXPECT_EQ(Label(), "Right triangle") << "typed values are no results";
    Press("BotonCalcular");
    EXPECT_EQ(Label(), kSolvedRight);
    // Changing the unit rewrites the solved label without a new press of Calculate: 36.8699 · π /
    // 180 = 0.6435011.
    Unit("gradosORadianes", 1);
    EXPECT_EQ(Label(),
              "Right triangle: a = 3, b = 4, c = 5, α = 0.6435011 rad, β = 0.9272953 rad, h = 3, A = 6, P = 12");
    Unit("gradosORadianes", 0);
    EXPECT_EQ(Label(), kSolvedRight);
    // Set on the engine directly, with no frame before the label is read. The name and the list
    // separator change; the decimal points stay.
    MultiLanguageManager::SetLanguage(app_->host().engine(), 34);
    EXPECT_EQ(Label(), "Triángulo rectángulo: a = 3; b = 4; c = 5; α = 36.8699°; β = 53.1301°; h = 3; A = 6; P = 12");
    MultiLanguageManager::SetLanguage(app_->host().engine(), 10);
    Type("ladoB", "5");
    EXPECT_EQ(Label(), "Right triangle") << "an edit clears the solve";
    Type("ladoA", "12");
    Press("BotonCalcular");
    // Only the sides matter here: 12² + 5² = 13².
    EXPECT_TRUE(Label().starts_with("Right triangle: a = 12, b = 5, c = 13, ")) << Label();
    Press("BotonLimpiar");
    EXPECT_EQ(Label(), "Right triangle") << "cleared";

    // A screen that writes the culture's numbers is read as it shows them.
    Show("BotonFiguraTrianguloRectanguloCompacto");
    EXPECT_EQ(Label(), "Right triangle, legs only");
    Type("ladoA", "3");
    Type("ladoB", "4");
    Press("BotonCalcularCompacto");
    EXPECT_EQ(Label(),
              "Right triangle, legs only: a = 3, b = 4, c = 5, α = 36.8699°, β = 53.1301°, h = 3, A = 6, P = 12");
}

TEST_F(SpokenWords, TheDiagramNameIsInTheLanguageAndNumbersOfTheScreen) {
    const struct {
        const char* config;
        const char* tile;  // "" for the first screen
        const char* calculate;
        const char* label;
    } cases[] = {
        // The right triangle writes invariant numbers in every culture; the
        // compact one the culture's.
        {"fr-FR", "", "BotonCalcular",
         "Triangle rectangle\u00A0: a = 3; b = 4; c = 5; α = 36.8699°; β = 53.1301°; h = 3; A = 6; P = 12"},
        {"es-ES", "BotonFiguraTrianguloRectanguloCompacto", "BotonCalcularCompacto",
         "Triángulo rectángulo (dos catetos): a = 3; b = 4; c = 5; α = 36,8699°; β = 53,1301°; h = 3; A = 6; P = 12"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.config);
        // Both rows get the same separators, so the point in one label and the comma in the other
        // come from the screen, not from the settings.
        Open(Config(c.config, ",", "."));
        if (*c.tile) Show(c.tile);
        Type("ladoA", "3");
        Type("ladoB", "4");
        Press(c.calculate);
        EXPECT_EQ(Label(), c.label);
    }
}

TEST_F(SpokenWords, TheSecondTriangleDiagramIsNamedByItsOwnValues) {
    // Two sides and the angle α opposite b fit two triangles: c = 2 · cos 30° ± √(1.5² − (2 · sin
    // 30°)²) = 1.732051 ± 1.118034, which gives 2.850085 and 0.614017.
    Open(Config("en-US", ".", ","));
    Show("BotonFiguraTrianguloEscaleno");
    Type("ladoA", "2");
    Type("ladoB", "1.5");
    Type("anguloAlpha", "30");
    Press("BotonCalcularEscaleno");
    const std::string first = Label();
    EXPECT_NE(first.find("c = 2.850085"), std::string::npos) << first;
    Press("BotonVerSegundoTriangulo");
    EXPECT_EQ(Label("DiagramaSegundo"),
              "Scalene triangle: a = 2, b = 1.5, c = 0.614017, h = 0.3070085, α = 30°, β = 11.81032°, γ = 138.1897°, "
              "A = 0.3070085, P = 4.114017");
    Press("BotonVerPrimerTriangulo");
    EXPECT_EQ(Label(), first);
}

TEST_F(SpokenWords, EachCalculatePressAnnouncesWhatItShowed) {
    Open(Config("en-US", ".", ","));
    EXPECT_TRUE(Announcement().is_null()) << "nothing said before a press";
    const struct {
        const char* a;
        const char* c;
        const char* said;
    } presses[] = {
        {"", "", "Enter exactly two values, at least one of them a side."},
        {"3", "2", "The hypotenuse c must be longer than side a."},
        {"3x", "5", "“3x”, typed for side a, is not a number."},
        {"3", "5", "Right triangle: a = 3, b = 4, c = 5, α = 36.8699°, β = 53.1301°, h = 3, A = 6, P = 12"},
    };
    // Goes on across the rows: a refused press counts as an announcement just as a solved one
    // does.
    int count = 0;
    for (const auto& p : presses) {
        SCOPED_TRACE(p.said);
        // Both fields are set in each row, so no row depends on what the one before left.
        Type("ladoA", p.a);
        Type("ladoC", p.c);
        Press("BotonCalcular");
        const json said = Announcement();
        ASSERT_TRUE(said.is_object());
        EXPECT_EQ(said["text"], p.said);
        EXPECT_EQ(said["count"], ++count);
    }
    // Another press of the solved screen says its results again, as a new
    // announcement; nothing else is one.
    Press("BotonCalcular");
    EXPECT_EQ(Announcement()["count"], ++count);
    // A unit change, an edit and the menu follow, and the count must stand still through all
    // three.
    Unit("gradosORadianes", 1);
    Type("ladoA", "6");
    Press("BotonMenu");
    EXPECT_EQ(Announcement()["count"], count);

    // The ellipse has a notice of its own for too many values.
    Open(Config("en-US", ".", ","));
    Show("BotonFiguraElipse");
    // Three values are one more than the screen takes.
    for (const char* field : {"semiejeA", "semiejeB", "distanciaFocal"}) Type(field, "3");
    Press("BotonCalcularElipse");
    EXPECT_EQ(Announcement()["text"], "Too much data: enter only two of the six values.");
}

}  // namespace
}  // namespace orv::web
