// The one-line description of a solved figure, in the app's four languages.
#include "history/share_text.h"

#include <gtest/gtest.h>

#include <string>

#include "history/figure_rows.h"
#include "support/app_fixture.h"

namespace orv::history {
namespace {

// Checks the text that ShareText builds from an Entry: the figure's name, a colon, then its values
// as "label = number" joined by a separator that depends on the language. SolvedRight makes the
// 3-4-5 entry for the language table, with the angles passed in as ready text, so a decimal point
// or comma must come through as it was stored, whatever the language. Two smaller tests cover an
// entry without results and a name table given by the caller. The last one runs the app itself,
// switches its language and compares FigureNameIn with the titles and tiles on screen.
Entry SolvedRight(AngleUnit unit, const char* alpha, const char* beta) {
    Entry e;
    e.figure = "right";
    e.inputs = {{"a", "3"}, {"b", "4"}};
    e.unit = unit;
    e.results = {{"a", "3"}, {"b", "4"}, {"c", "5"}, {"alpha", alpha}, {"beta", beta}};
    return e;
}

TEST(ShareText, InTheFourLanguages) {
    const Entry deg = SolvedRight(AngleUnit::Degrees, "36.8699", "53.1301");
    const Entry rad = SolvedRight(AngleUnit::Radians, "0,6435011", "0,9272952");
    // The rows hold references, so deg and rad have to outlive the table. English separates values
    // with commas; the others use semicolons, which keeps "0,6435011 rad; β" readable where the
    // comma is also the decimal mark.
    const struct {
        const Entry& entry;
        int language;
        const char* text;
    } cases[] = {
        {deg, kEnglish, "Right triangle: a = 3, b = 4, c = 5, α = 36.8699°, β = 53.1301°"},
        {deg, kFrench, "Triangle rectangle\u00A0: a = 3; b = 4; c = 5; α = 36.8699°; β = 53.1301°"},
        {rad, kFrench, "Triangle rectangle\u00A0: a = 3; b = 4; c = 5; α = 0,6435011 rad; β = 0,9272952 rad"},
        {deg, kPortuguese, "Triângulo retângulo: a = 3; b = 4; c = 5; α = 36.8699°; β = 53.1301°"},
        {rad, kSpanish, "Triángulo rectángulo: a = 3; b = 4; c = 5; α = 0,6435011 rad; β = 0,9272952 rad"},
        {deg, 15, "Right triangle: a = 3, b = 4, c = 5, α = 36.8699°, β = 53.1301°"},  // German reads as English
    };
    for (const auto& c : cases) EXPECT_EQ(ShareText(c.entry, c.language), c.text) << c.language;

    Entry circle;
    circle.figure = "circle";
    circle.inputs = {{"r", "2"}};
    // With r = 2 the circumference 2π·2 and the area π·2² are both 12.56637, so only the labels
    // tell them apart. The radius is an input and no result, so it stays out of the text.
    circle.results = {{"d", "4"}, {"L", "12.56637"}, {"A", "12.56637"}};
    EXPECT_EQ(ShareText(circle, kSpanish), "Círculo: d = 4; L = 12.56637; A = 12.56637");
    circle.results.clear();  // nothing shown yet: the inputs describe it
    EXPECT_EQ(ShareText(circle, kEnglish), "Circle: r = 2");
}

TEST(ShareText, AGivenNameTableAndItsFallbacks) {
    // Spanish has no row here, so the name falls back to the English "Sq" while the separator
    // stays the Spanish semicolon.
    const FigureName names[] = {{"square", kEnglish, "Sq"}, {"square", kFrench, "Ca"}};
    Entry e;
    e.figure = "square";
    e.inputs = {{"a", "2"}};
    e.unit = AngleUnit::Degrees;
    e.results = {{"d", "2.828427"}, {"alpha", "90"}};
    EXPECT_EQ(ShareText(e, kFrench, names), "Ca\u00A0: d = 2.828427; α = 90°");
    EXPECT_EQ(ShareText(e, kSpanish, names), "Sq: d = 2.828427; α = 90°");
    // A figure that the table lacks altogether is shown by its id.
    e.figure = "rectangle";
    EXPECT_EQ(ShareText(e, kEnglish, names), "rectangle: d = 2.828427, α = 90°");
}

// Every figure has a name in each language, and the names are the ones the
// running app shows on the figure's own screen and on its tile in the
// figure menu.
TEST(ShareText, FigureNamesAreTheScenesTranslations) {
    Player player(test::MemoryOptions());
    // Searches only the layout copy that is active. A missing or hidden text gives a message with
    // its path instead of a null access, so the failed comparison says what was not on screen.
    const auto shownText = [&](const std::string& path) -> std::string {
        for (const auto& copy : player.engine().root()->children()) {
            GameObject* o = copy->activeInHierarchy() ? copy->Find(path) : nullptr;
            if (o && o->activeInHierarchy() && o->Get<Text>()) return o->Get<Text>()->text();
        }
        return "(not shown: " + path + ")";
    };
    for (int lang : {kEnglish, kFrench, kPortuguese, kSpanish}) {
        test::RunCmd(player, "call MultiLanguageManager.SetLanguage " + std::to_string(lang));
        for (const FigureInfo& f : Figures()) {
            SCOPED_TRACE(std::string(f.id) + " " + std::to_string(lang));
            const std::string name = FigureNameIn(f.id, lang);
            if (lang == kEnglish) {
                EXPECT_EQ(name, f.name);
            }
            // The figure's own screen comes first, then the picker is opened for the tile's text
            // and closed again before the next figure.
            test::RunCmd(player, "call GestorCanvas." + std::string(f.screen.show));
            EXPECT_EQ(shownText(calc::CanvasObjectOf(f) + "/Cabecera/Titulo"), name);
            test::RunCmd(player, "call GestorCanvas.AbrirCanvasFiguras");
            EXPECT_EQ(shownText("CanvasFiguras/Lista/" + calc::TileOf(f) + "/Texto"), name);
            test::RunCmd(player, "call GestorCanvas.CerrarCanvasFiguras");
        }
    }
}

}  // namespace
}  // namespace orv::history
