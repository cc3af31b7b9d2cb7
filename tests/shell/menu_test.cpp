// The side menu: the order in which it shows and hides its three objects, the
// language list it steps through (small scenes), and the real scene's menu
// cycling the four languages with every shown text following at once, and
// its choice of the four, which marks the current one.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/layout/layout.h"
#include "localization/language_checks.h"
#include "localization/multi_language_manager.h"
#include "shell/menu_manager.h"

namespace orv {
namespace {

using nlohmann::json;
using test::CaptionOf;
using test::ExpectEveryShownTextIn;
using test::Label;
using test::RunCmd;
using test::SmallApp;
using test::SystemOptions;
using test::WarningsAndErrors;

// German is in none of the language lists below, so a German system shows what happens when the
// system's language is not on offer.
constexpr int En = 10, Fr = 14, De = 15, Pt = 28, Es = 34;

// The engine builds the probes from scene JSON, so a test cannot hand them its vector; they reach
// it through this pointer. While it is null, nothing is recorded.
std::vector<std::string>* g_calls = nullptr;

// Records "+Name" when its object is shown and "-Name" when hidden.
class Probe : public Component {
public:
    static const ClassInfo& Class() {
        static const ClassInfo info = ClassBuilder<Probe>("Probe").Build();
        return info;
    }
    void OnEnable() override { Record("+"); }
    void OnDisable() override { Record("-"); }

private:
    void Record(const char* sign) {
        if (g_calls) g_calls->push_back(sign + gameObject().name());
    }
};

json Menu(json languages, std::optional<int> index = {}) {
    json fields = {
        {"mainMenuPanel", "Main"}, {"optionsPanel", "Options"}, {"openMenuButton", "Open"}, {"languages", languages}};
    if (index) fields["currentLanguage"] = *index;
    // nlohmann/json turns a list of pairs that each begin with a string into an object, so the
    // extra pair of braces is what makes "components" an array with one entry.
    return {{"name", "Menu"}, {"components", {{{"class", "MenuManager"}, {"fields", fields}}}}};
}

json Part(const char* name, bool active) {
    return {{"name", name}, {"active", active}, {"components", {{{"class", "Probe"}}}}};
}

class MenuPanels : public ::testing::Test {
protected:
    MenuPanels() : log_(Log::Sink::Buffer), prefs_("", log_) {
        services_.log = &log_;
        services_.prefs = &prefs_;
        registry_.Add(MenuManager::Class());
        registry_.Add(Probe::Class());
        g_calls = &calls_;
    }
    // calls_ is declared after engine_ and is therefore destroyed first. Clearing the pointer here
    // keeps a probe that is disabled during the engine's teardown from writing to a vector that is
    // gone.
    ~MenuPanels() override { g_calls = nullptr; }

    bool Load(bool main, bool options, bool open) {
        return engine_.LoadSceneJson(
            {{"objects", {Menu(json::array()), Part("Main", main), Part("Options", options), Part("Open", open)}}},
            "test");
    }
    MenuManager& menu() { return *engine_.FindAllActive<MenuManager>().at(0); }
    // One digit for each object in the order Main, Options, Open: "001" means that only the button
    // is shown. It reads each object's own flag.
    std::string States() {
        std::string s;
        for (const char* n : {"Main", "Options", "Open"}) s += engine_.Find(n)->activeSelf() ? '1' : '0';
        return s;
    }

    // The order matters: prefs_ takes log_, and engine_ takes services_ and registry_, so each
    // must be declared after what it is built from.
    Log log_;
    Prefs prefs_;
    Services services_;
    Registry registry_;
    Engine engine_{services_, registry_, "/nonexistent"};
    std::vector<std::string> calls_;
};

TEST_F(MenuPanels, StartClosesBothPanelsAndShowsTheButtonWhateverTheSceneSet) {
    ASSERT_TRUE(Load(true, true, false));
    // The first two entries come from the load itself, which enables the two objects the scene has
    // active. Open starts inactive and leaves no entry until the menu's start shows it, after
    // hiding both panels.
    EXPECT_EQ(calls_, (std::vector<std::string>{"+Main", "+Options", "-Main", "-Options", "+Open"}));
    EXPECT_EQ(States(), "001");
}

TEST_F(MenuPanels, EachOperationHidesThenShowsInItsOrder) {
    struct Case {
        const char* op;
        void (MenuManager::*fn)();
        const char* before;  // Main, Options, Open
        std::vector<std::string> calls;
        const char* after;
    };
    // Each row starts with all three flags opposite to their end state, as in "011" to "100", so
    // every object has to change and leaves one entry. An object already in its target state could
    // hide a missing or misplaced call.
    const Case cases[] = {
        {"OpenMainMenu", &MenuManager::OpenMainMenu, "011", {"-Options", "-Open", "+Main"}, "100"},
        {"OpenOptions", &MenuManager::OpenOptions, "101", {"-Main", "-Open", "+Options"}, "010"},
        {"CloseAllPanels", &MenuManager::CloseAllPanels, "110", {"-Main", "-Options", "+Open"}, "001"},
    };
    ASSERT_TRUE(Load(false, false, true));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.op);
        const char* names[] = {"Main", "Options", "Open"};
        for (int i = 0; i < 3; ++i) engine_.Find(names[i])->SetActive(c.before[i] == '1');
        // Setting up the row's flags was recorded too, so those entries are dropped before the
        // operation runs.
        calls_.clear();
        (menu().*c.fn)();
        EXPECT_EQ(calls_, c.calls);
        EXPECT_EQ(States(), c.after);
    }
}

// ---------------------------------------------------------------------------
// The language list, on small scenes

struct ListCase {
    const char* name;
    int system;
    std::optional<int> stored;
    std::vector<int> languages;
    std::optional<int> sceneIndex;
    int startIndex;
    std::vector<int> presses;  // the language each press sets
    int endIndex;
};

TEST(MenuLanguages, StartFindsTheCurrentLanguageAndEachPressSetsTheNext) {
    // A press moves to the next index, wrapping at the end, even when start matched nothing: with
    // {Es, Fr} and index 0 the first press sets Fr, not Es. For the index -5 in a list of three,
    // the next is -4, which a true modulo maps to 2, Pt; the % operator alone would give -1.
    const ListCase cases[] = {
        {"English found in the middle", En, {}, {Es, En, Fr}, {}, 1, {Fr, Es, En}, 1},
        {"German system: English is not in the list", De, {}, {Es, Fr}, {}, 0, {Fr, Es}, 0},
        {"one entry is set again on every press", En, {}, {Es}, {}, 0, {Es, Es}, 0},
        {"an index the scene set stays when nothing matches", De, {}, {Es, Fr, Pt}, 2, 2, {Es}, 0},
        {"a negative index from the scene steps like a modulo", De, {}, {Es, Fr, Pt}, -5, -5, {Pt}, 2},
        {"the stored choice is what start finds", En, Fr, {En, Es, Fr, Pt}, {}, 2, {Pt, En}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::pair<std::string, int>> stored;
        if (c.stored) stored.push_back({"Language", *c.stored});
        SmallApp app(c.system, stored);
        ASSERT_TRUE(app.Load({Menu(c.languages, c.sceneIndex),
                              {{"name", "Main"}},
                              {{"name", "Options"}},
                              {{"name", "Open"}},
                              Label("Shown", "s")}))
            << app.Errors();
        MenuManager& menu = *app.engine.FindAllActive<MenuManager>().at(0);
        EXPECT_EQ(menu.currentLanguage, c.startIndex);
        for (int expected : c.presses) {
            menu.ChangeLanguage();
            EXPECT_EQ(app.prefs.Find("Language"), expected);
            EXPECT_EQ(*MultiLanguageManager::CurrentLanguage(app.engine), expected);
            EXPECT_EQ(app.TextAt("Shown").text(), "s-" + std::to_string(expected));
        }
        EXPECT_EQ(menu.currentLanguage, c.endIndex);
        EXPECT_TRUE(app.Warnings().empty());
    }
}

TEST(MenuLanguages, AnEmptyListOnlyWarnsAndTheMenuStillWorks) {
    SmallApp app(En);
    ASSERT_TRUE(app.Load(
        {Menu(json::array(), 3), {{"name", "Main"}}, {{"name", "Options"}}, {{"name", "Open"}}, Label("Shown", "s")}));
    MenuManager& menu = *app.engine.FindAllActive<MenuManager>().at(0);
    for (int i = 0; i < 2; ++i) {
        menu.ChangeLanguage();
        EXPECT_EQ(app.Warnings(),
                  std::vector<std::string>{"You have to set some languages in MenuManager before switching them."});
    }
    // The index from the scene, 3, is past the end of the empty list and must come through
    // unchanged; stepping it would need a modulo by zero. No preference is written either, so the
    // label keeps the system's English.
    EXPECT_EQ(menu.currentLanguage, 3);
    EXPECT_EQ(app.prefs.Find("Language"), std::nullopt);
    EXPECT_EQ(app.TextAt("Shown").text(), "s-10");
    menu.OpenMainMenu();
    EXPECT_TRUE(app.engine.Find("Main")->activeSelf());
    EXPECT_FALSE(app.engine.Find("Open")->activeSelf());
    menu.CloseAllPanels();
    EXPECT_FALSE(app.engine.Find("Main")->activeSelf());
    EXPECT_TRUE(app.engine.Find("Open")->activeSelf());
}

// ---------------------------------------------------------------------------
// The real scene

const char* NameOf(int language) {
    switch (language) {
        case En: return "English";
        case Es: return "Español";
        case Fr: return "Français";
        case Pt: return "Português";
    }
    return "?";
}

TEST(SceneMenu, StartsWithItsPanelsClosedAndTheButtonShown) {
    Player p(SystemOptions(En));
    // For a field that refers to an object, get answers with whether that object is active, not
    // with its name.
    EXPECT_EQ(RunCmd(p, "get MenuManager.mainMenuPanel"), "false");
    EXPECT_EQ(RunCmd(p, "get MenuManager.optionsPanel"), "false");
    EXPECT_EQ(RunCmd(p, "get MenuManager.openMenuButton"), "true");
    EXPECT_EQ(RunCmd(p, "get MenuManager.languages"), "[10,34,14,28]");
}

TEST(SceneMenu, LanguageButtonCyclesTheListAndEveryShownTextFollows) {
    struct Case {
        const char* name;
        int system;
        std::vector<int> presses;
    };
    const Case cases[] = {
        {"English system", En, {Es, Fr, Pt, En}},
        {"German system starts from English", De, {Es, Fr, Pt, En}},
        {"Spanish system starts from Spanish", Es, {Fr, Pt, En, Es}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Player p(SystemOptions(c.system));
        // Each list of presses is one full round, so its last entry is also the language the app
        // starts in. German is not in the scene's list, and English takes its place.
        const int start = c.presses.back();
        ExpectEveryShownTextIn(p.engine(), start);
        RunCmd(p, "press BotonMenu");
        RunCmd(p, "press BotonOpciones");
        EXPECT_EQ(CaptionOf(p.engine(), "BotonIdioma"), NameOf(start));
        for (int expected : c.presses) {
            SCOPED_TRACE(expected);
            RunCmd(p, "press BotonIdioma");
            EXPECT_EQ(RunCmd(p, "pref Language"), std::to_string(expected));
            EXPECT_EQ(RunCmd(p, "get MultiLanguageManager.currentLanguage"), std::to_string(expected));
            EXPECT_EQ(CaptionOf(p.engine(), "BotonIdioma"), NameOf(expected));
            ExpectEveryShownTextIn(p.engine(), expected);
        }
        // One step past the full round, which gives the first entry of the round again. Closing
        // the menu then shows the figure screen that was hidden during the changes, and its texts
        // must have followed as well.
        RunCmd(p, "press BotonIdioma");
        RunCmd(p, "press BotonCerrarMenu");
        ExpectEveryShownTextIn(p.engine(), c.presses.front());
        EXPECT_EQ(WarningsAndErrors(RunCmd(p, "log")), "") << "no warning, no error";
    }
}

// The language choice beside the language button: the suffixes of the shown
// choice buttons that are marked ("Fr"), each marked one filled as the window
// draws it and pressed as the page tells a screen reader.
std::string Marked(Engine& engine) {
    // Suffixes are joined without a separator, so two marked choices give something like "EnFr",
    // which cannot equal the single suffix the tests expect.
    std::string marked;
    for (const std::string suffix : {"En", "Es", "Fr", "Pt"}) {
        GameObject* o = engine.root() ? test::FindShown(*engine.root(), "BotonIdioma" + suffix) : nullptr;
        EXPECT_TRUE(o) << "no shown BotonIdioma" << suffix;
        // The expectation above does not stop the function, and the flag lookup below needs an
        // object.
        if (!o) continue;
        const bool pressed = gui::StyleFlag(*o, "pressed");
        EXPECT_EQ(gui::Role(*o), pressed ? "primary" : "secondary") << suffix;
        if (pressed) marked += suffix;
    }
    return marked;
}

// The suffix completes the button name BotonIdioma, and it is also what Marked returns when that
// choice alone is marked.
const char* SuffixOf(int language) {
    switch (language) {
        case En: return "En";
        case Es: return "Es";
        case Fr: return "Fr";
        case Pt: return "Pt";
    }
    return "?";
}

TEST(SceneMenu, EachLanguageChoiceSetsStoresAndMarksItAndTheButtonStepsOnFromIt) {
    const std::vector<int> list = {En, Es, Fr, Pt};  // the scene's list, which the language button steps through
    Player p(SystemOptions(Es));
    RunCmd(p, "press BotonMenu");
    RunCmd(p, "press BotonOpciones");
    EXPECT_EQ(Marked(p.engine()), "Es");
    // The step at the end of each round changes the language again: choosing Pt steps on to En, so
    // the second round chooses the language that is already current, and the mark and the
    // preference must still hold. The other rounds switch from a different language.
    for (int chosen : {Pt, En, Fr, Es}) {
        SCOPED_TRACE(NameOf(chosen));
        RunCmd(p, std::string("press BotonIdioma") + SuffixOf(chosen));
        EXPECT_EQ(RunCmd(p, "pref Language"), std::to_string(chosen));
        EXPECT_EQ(RunCmd(p, "get MultiLanguageManager.currentLanguage"), std::to_string(chosen));
        ExpectEveryShownTextIn(p.engine(), chosen);
        EXPECT_EQ(CaptionOf(p.engine(), "BotonIdioma"), NameOf(chosen));
        EXPECT_EQ(Marked(p.engine()), SuffixOf(chosen));
        EXPECT_EQ(CaptionOf(p.engine(), std::string("BotonIdioma") + SuffixOf(chosen)), NameOf(chosen))
            << "each choice is named in its own language";

        // The chosen language is in the list, so the search cannot end past it. For Pt the
        // position is 3 and (3 + 1) % 4 gives 0, English.
        const size_t at = std::find(list.begin(), list.end(), chosen) - list.begin();
        const int next = list[(at + 1) % list.size()];
        RunCmd(p, "press BotonIdioma");
        EXPECT_EQ(RunCmd(p, "pref Language"), std::to_string(next));
        ExpectEveryShownTextIn(p.engine(), next);
        EXPECT_EQ(Marked(p.engine()), SuffixOf(next));
    }
    EXPECT_EQ(WarningsAndErrors(RunCmd(p, "log")), "") << "no warning, no error";
}

TEST(SceneMenu, TheChoiceMarksALanguageSetWhileItWasHiddenAndRefusesOtherNumbers) {
    Player p(SystemOptions(En));
    // The language changes before the options panel opens, so the choice buttons must show the
    // right mark when they appear, without a press on any of them.
    RunCmd(p, "call MultiLanguageManager.SetLanguage 28");
    RunCmd(p, "call GestorCanvas.ActivarCanvasMenu");
    RunCmd(p, "call GestorCanvas.AbrirPanelOpciones");
    EXPECT_EQ(Marked(p.engine()), "Pt");
    // Reading the log also empties it, so each round below sees only the warning of its own call.
    RunCmd(p, "log");
    for (const char* other : {"15", "0", "-34"}) {
        SCOPED_TRACE(other);
        RunCmd(p, std::string("call MenuManager.ChooseLanguage ") + other);
        EXPECT_EQ(WarningsAndErrors(RunCmd(p, "log")),
                  std::string("warning \"The language ") + other + " is not one of the app's languages.\"\n");
        EXPECT_EQ(RunCmd(p, "pref Language"), "28");
        EXPECT_EQ(Marked(p.engine()), "Pt");
    }
}

TEST(SceneMenu, LoadSceneReloadsByNameAndRefusesOtherTexts) {
    Player p(SystemOptions(En));
    RunCmd(p, "call MultiLanguageManager.SetLanguage 14");
    // The open picker serves as a marker: it stays true while the scene stays and is false again
    // in a freshly loaded one.
    RunCmd(p, "call GestorCanvas.AbrirCanvasFiguras");
    RunCmd(p, "log");
    RunCmd(p, "call MenuManager.LoadScene ../main");
    EXPECT_NE(RunCmd(p, "log").find("not a scene name"), std::string::npos);
    EXPECT_EQ(RunCmd(p, "get GestorCanvas.canvasFiguras"), "true") << "nothing was loaded";

    RunCmd(p, "call MenuManager.LoadScene main");
    EXPECT_EQ(RunCmd(p, "get GestorCanvas.canvasFiguras"), "false") << "a fresh scene";
    // French was set in the old scene, so it has to survive the reload outside it. In the list
    // [10,34,14,28] it stands at index 2, which the new menu finds at its start.
    ExpectEveryShownTextIn(p.engine(), Fr);
    EXPECT_EQ(RunCmd(p, "get MenuManager.currentLanguage"), "2") << "the new menu found French";
}

}  // namespace
}  // namespace orv
