// The scene's translatable texts: the data (four languages, none empty, the
// English one is the label's text) and the running app (a French system starts
// in French on every canvas; a chosen language holds for canvases opened later
// and after a restart; the player reads and sets the language state).
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/options.h"
#include "figure_table/figure_table.h"
#include "localization/language_checks.h"

namespace orv {
namespace {

using nlohmann::json;
using test::CaptionOf;
using test::ExpectEveryShownTextIn;
using test::RunCmd;
using test::SystemOptions;
using test::WarningsAndErrors;

// Checks the translatable texts in two ways: as raw JSON read from the scene files, and through
// running players driven by text commands. The data tests merge the files into one JSON value,
// flatten its object tree into pairs of path and pointer, and inspect the MultiLanguageText
// component found on an object. The running tests start a Player with a given system language,
// open canvases by command and compare the shown texts with the expected language. The four codes
// are shared by the records, the stored preference and the commands, so a stored "14" and Fr mean
// the same language.
constexpr int En = 10, Fr = 14, Pt = 28, Es = 34;

// The main scene and every file it may include: all the scene files.
json SceneFile() {
    // Begins with an empty list, so the result has an objects array even when no file adds to it.
    // Directory iteration has no defined order, so the order of the merged objects carries no
    // meaning.
    json all = {{"objects", json::array()}};
    for (const auto& entry : std::filesystem::directory_iterator(ScenesDir())) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        std::stringstream ss;
        ss << in.rdbuf();
        // With exceptions turned off, a broken file parses to a discarded value. It is reported
        // with its path and skipped, and the remaining files are still read.
        json file = json::parse(ss.str(), nullptr, false);
        EXPECT_FALSE(file.is_discarded()) << entry.path();
        if (file.is_discarded()) continue;
        // Taken over whole, not merged by name: templates from a file read later replace those of
        // an earlier one.
        if (file.contains("templates")) all["templates"] = file["templates"];
        for (const auto& o : file.value("objects", json::array())) all["objects"].push_back(o);
    }
    return all;
}

// Every object of the scene file with its path, template objects once.
void Walk(const json& objects, const std::string& path, std::vector<std::pair<std::string, const json*>>& out) {
    for (const auto& o : objects) {
        // An entry without a name, such as an include, appears as "?" and does not stop the walk.
        // Top objects start from an empty path, giving "/Canvas/Button"; a template named ui gives
        // "templates.ui/Canvas".
        const std::string p = path + "/" + o.value("name", "?");
        // The pointer aims into the caller's JSON, which must outlive the list and stay unmodified
        // while the list is in use.
        out.push_back({p, &o});
        if (o.contains("children")) Walk(o["children"], p, out);
    }
}

std::vector<std::pair<std::string, const json*>> AllObjects(const json& scene) {
    std::vector<std::pair<std::string, const json*>> out;
    if (scene.contains("templates"))
        for (const auto& [name, objects] : scene["templates"].items()) Walk(objects, "templates." + name, out);
    if (scene.contains("objects")) Walk(scene["objects"], "", out);
    return out;
}

// Gives the first matching component, or null when the object has none. The result points into the
// object passed in, so it lives no longer than that object.
const json* TranslatableOf(const json& o) {
    if (!o.contains("components")) return nullptr;
    for (const auto& c : o["components"])
        if (c.value("class", "") == "MultiLanguageText") return &c;
    return nullptr;
}

TEST(SceneTexts, EveryTranslatableTextHasTheFourLanguagesNoneEmpty) {
    const json scene = SceneFile();
    ASSERT_FALSE(scene.is_discarded());
    // Counts the texts found, so that a scene in which the search matches nothing fails at the end
    // and does not pass with no checks made.
    int count = 0;
    for (const auto& [path, o] : AllObjects(scene)) {
        const json* c = TranslatableOf(*o);
        if (!c) continue;
        ++count;
        SCOPED_TRACE(path);
        const json& fields = (*c)["fields"];
        std::vector<json> records = {fields.at("currentTraduction")};
        for (const auto& r : fields.value("otherTraductions", json::array())) records.push_back(r);
        // A multiset keeps duplicates: records in 10, 14, 28, 34 and 34 would equal the expected
        // four in a plain set, but fail here.
        std::multiset<int> languages;
        for (const auto& r : records) {
            languages.insert(r.at("language").get<int>());
            const std::string text = r.at("text").get<std::string>();
            // A text made only of spaces, tabs or line breaks counts as empty too.
            EXPECT_NE(text.find_first_not_of(" \t\n"), std::string::npos) << "an empty translation";
        }
        EXPECT_EQ(languages, (std::multiset<int>{En, Fr, Pt, Es}));
        EXPECT_EQ(fields["currentTraduction"].value("language", 0), En) << "the scene is written in English";
        EXPECT_EQ(fields["currentTraduction"].value("text", ""), o->value("text", "")) << "label and record agree";
        // The component has to sit on the text object itself, not on the button or dropdown around
        // it.
        EXPECT_EQ(o->value("kind", ""), "text");
    }
    EXPECT_GT(count, 0) << "the scene has no translatable text";
}

TEST(SceneTexts, CaptionsAndOptionTextsWithWordsAreTranslatable) {
    // Button captions and dropdown options are child labels; every one that
    // holds a word (not a symbol like the menu icon) must be translatable.
    const json scene = SceneFile();
    int checked = 0;
    for (const auto& [path, o] : AllObjects(scene)) {
        const std::string kind = o->value("kind", "");
        if (kind != "button" && kind != "dropdown") continue;
        if (!o->contains("children")) continue;
        for (const auto& child : (*o)["children"]) {
            if (child.value("kind", "") != "text") continue;
            const std::string text = child.value("text", "");
            int letters = 0;
            // Goes byte by byte through unsigned char, because isalpha is undefined for negative
            // values. At least two letters make a word: "x" is skipped, while "OK" must be
            // translatable.
            for (unsigned char ch : text) letters += std::isalpha(ch) ? 1 : 0;
            if (letters < 2) continue;
            ++checked;
            EXPECT_NE(TranslatableOf(child), nullptr) << path << "/" << child.value("name", "") << ": " << text;
        }
    }
    EXPECT_GT(checked, 0);
}

// ---------------------------------------------------------------------------
// The running app

// Every canvas and panel the switcher opens, each checked in `language`.
void ExpectEveryCanvasIn(Player& p, int language) {
    // Nothing is closed between these commands, so canvases opened early may still be up when
    // later ones are checked. The restart test closes the rating and promo canvases itself before
    // it presses further buttons.
    std::vector<std::string> opens{"AbrirCanvasFiguras"};
    for (const calc::FigureInfo& f : calc::Figures()) opens.emplace_back(f.screen.show);
    for (const char* op : {"ActivarCanvasMenu", "AbrirPanelOpciones", "AbrirPanelInfoMenu", "ActivarCanvasCrossPromo",
                           "AbrirCanvasRating"})
        opens.emplace_back(op);
    for (const std::string& op : opens) {
        SCOPED_TRACE(op);
        RunCmd(p, "call GestorCanvas." + op);
        ExpectEveryShownTextIn(p.engine(), language);
    }
    // The formulas panel is opened by CALCULAR, not by GestorCanvas, so the loop above does not
    // reach it.
    RunCmd(p, "call GestorCanvas.CerrarCanvasMenu");
    RunCmd(p, "call CALCULAR.MostrarFormulasTrianguloRectangulo");
    ExpectEveryShownTextIn(p.engine(), language);
    RunCmd(p, "call CALCULAR.CerrarFormulasTrianguloRectangulo");
}

TEST(SceneLanguage, SystemLanguageDecidesTheStartOnEveryCanvas) {
    // The last row is a system language outside the four: 15 has to start in English, code 10. Two
    // rows share the caption "Calcular", so the caption alone cannot tell Pt from Es; the check of
    // all shown texts does that.
    const std::pair<int, const char*> cases[] = {
        {Fr, "Calculer"}, {Pt, "Calcular"}, {Es, "Calcular"}, {En, "Calculate"}, {15, "Calculate"}};
    for (const auto& [system, calculate] : cases) {
        SCOPED_TRACE(system);
        Player p(SystemOptions(system));
        const int expected = system == 15 ? En : system;
        EXPECT_EQ(RunCmd(p, "get MultiLanguageManager.currentLanguage"), std::to_string(expected));
        EXPECT_EQ(CaptionOf(p.engine(), "BotonCalcular"), calculate);
        ExpectEveryShownTextIn(p.engine(), expected);
        ExpectEveryCanvasIn(p, expected);
        // Read after the canvases have been opened, so that a warning raised by opening one of
        // them is caught as well.
        EXPECT_EQ(WarningsAndErrors(RunCmd(p, "log")), "") << "no text lacks the language";
        EXPECT_EQ(RunCmd(p, "pref Language"), "null") << "nothing is stored without a choice";
    }
}

TEST(SceneLanguage, AChoiceHoldsForCanvasesOpenedLaterAndAfterARestart) {
    test::PrefsFile file;
    {
        // The inner block destroys the first player before the second one opens the same
        // preferences file, which makes this a restart.
        Player first(file.options(En));
        RunCmd(first, "press BotonMenu");
        RunCmd(first, "press BotonOpciones");
        // Two presses lead from English to French. Further down, one press from French leads to
        // 28.
        RunCmd(first, "press BotonIdioma");
        RunCmd(first, "press BotonIdioma");
        EXPECT_EQ(RunCmd(first, "pref Language"), "14");
        RunCmd(first, "press BotonCerrarOpciones");
        RunCmd(first, "press BotonMenuFiguras");  // not shown before
        ExpectEveryShownTextIn(first.engine(), Fr);
        EXPECT_EQ(CaptionOf(first.engine(), "BotonFiguraCirculo"), "Cercle");
    }
    Player second(file.options(En));
    // The system language is still English, so 14 can only come from the stored choice.
    EXPECT_EQ(RunCmd(second, "get MultiLanguageManager.currentLanguage"), "14");
    ExpectEveryShownTextIn(second.engine(), Fr);
    ExpectEveryCanvasIn(second, Fr);
    // MenuManager numbers the languages its own way: its 2 goes with the manager's 14.
    EXPECT_EQ(RunCmd(second, "get MenuManager.currentLanguage"), "2");
    RunCmd(second, "call GestorCanvas.CerrarCanvasRating");
    RunCmd(second, "call GestorCanvas.CerrarCanvasCrossPromo");
    RunCmd(second, "press BotonMenu");
    RunCmd(second, "press BotonOpciones");
    EXPECT_EQ(CaptionOf(second.engine(), "BotonIdioma"), "Français");
    RunCmd(second, "press BotonIdioma");
    EXPECT_EQ(RunCmd(second, "pref Language"), "28") << "the next press moves on from French";
    ExpectEveryShownTextIn(second.engine(), Pt);
}

// A store holding a language the app does not have (a damaged file, or a
// direct SetLanguage) must not blank the interface on every start.
TEST(SceneLanguage, AStoredLanguageOutsideTheFourFallsBackToTheSystemWithOneWarning) {
    for (const int system : {Fr, En, 15}) {
        SCOPED_TRACE(system);
        test::PrefsFile file;
        {
            Player first(file.options(En));
            // SetLanguage stores a code even when the app has no texts for it, which is how the
            // bad value gets into the file.
            RunCmd(first, "call MultiLanguageManager.SetLanguage 15");
            EXPECT_EQ(RunCmd(first, "pref Language"), "15");
        }
        Player p(file.options(system));
        const int expected = system == 15 ? En : system;
        EXPECT_EQ(RunCmd(p, "get MultiLanguageManager.currentLanguage"), std::to_string(expected));
        ExpectEveryShownTextIn(p.engine(), expected);
        ExpectEveryCanvasIn(p, expected);
        RunCmd(p, "press BotonMenu");
        ExpectEveryShownTextIn(p.engine(), expected);
        // Compared whole, after the canvases and the menu were opened: a second warning from any
        // of them would make the texts differ.
        EXPECT_EQ(
            WarningsAndErrors(RunCmd(p, "log")),
            "warning \"The stored language 15 is not one of the app's languages; the system language is used.\"\n");
    }
}

TEST(SceneLanguage, PlayerReadsRecordsAndRunsTheClassWideOperations) {
    Player p(SystemOptions(En));
    RunCmd(p, "call MultiLanguageManager.SetLanguage 34");
    const json current = json::parse(RunCmd(p, "get MultiLanguageText.currentTraduction"));
    EXPECT_EQ(current["language"], Es);
    EXPECT_FALSE(current["text"].get<std::string>().empty());
    const json others = json::parse(RunCmd(p, "get MultiLanguageText.otherTraductions"));
    // Four records less the current one leave three.
    ASSERT_EQ(others.size(), 3u);
    EXPECT_EQ(others.back()["language"], En) << "the previous current record went to the end";

    // Changes the shown language to 28 while the stored choice stays 34, so the two values can
    // differ from here on.
    RunCmd(p, "call MultiLanguageManager.UpdateAllLanguages 28");
    ExpectEveryShownTextIn(p.engine(), Pt);
    EXPECT_EQ(RunCmd(p, "pref Language"), "34") << "only SetLanguage stores";

    RunCmd(p, "log");
    std::ostringstream out, err;
    // Run is called directly, with separate streams, because the message under test goes to the
    // error stream.
    p.Run("call MultiLanguageManager.SetLanguage French", out, err);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(err.str().rfind("error: MultiLanguageManager.SetLanguage: ", 0), 0u) << err.str();
    EXPECT_NE(RunCmd(p, "log").find("takes a whole number"), std::string::npos);
    EXPECT_EQ(RunCmd(p, "get MultiLanguageManager.currentLanguage"), "28") << "nothing changed";

    // Without this, the error left from the previous command would satisfy the next check.
    err.str("");
    p.Run("call MultiLanguageManager.Nope", out, err);
    EXPECT_EQ(err.str().rfind("error:", 0), 0u) << err.str();
}

}  // namespace
}  // namespace orv
