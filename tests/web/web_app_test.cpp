// The browser page's side of the app, driven natively through a fake page:
// what the view describes, actions by id, the page's services and settings.
#include "app/web/web_app.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "app/layout/decor.h"
#include "history/history_codec.h"
#include "history/keeper.h"

namespace orv::web {
namespace {

using nlohmann::json;

// Keeps what the app hands over in public members, so a test can compare it after the call.
// Storage can be shared with another page or made to refuse.
class FakePage : public Page {
public:
    // Counts bytes, not characters, so "é" is as wide as two letters. Six bytes at 20 px are 6 ·
    // 20 · 0.5 = 60 px wide, or 66 in bold.
    float LineWidth(const std::string& text, float px, bool bold) override {
        return static_cast<float>(text.size()) * px * (bold ? 0.55f : 0.5f);
    }
    // An empty answer means stored; other text is the reason for the refusal.
    std::string SetPref(const std::string& key, const std::string& value) override {
        // The same refusal serves preferences and texts, and returns before the map is touched, so
        // a refused value leaves the old one in place.
        if (!refusal.empty()) return refusal;
        stored[key] = value;
        return "";
    }
    std::string SetText(const std::string& name, const std::string& text) override {
        if (!refusal.empty()) return refusal;
        (*storage)[name] = text;
        return "";
    }
    // A name that was not stored gives nullopt, which differs from a stored empty text. Reading
    // goes on working while `refusal` is set.
    std::optional<std::string> GetText(const std::string& name) override {
        const auto it = storage->find(name);
        return it == storage->end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    void OpenUrl(const std::string& url) override { opened.push_back(url); }
    void Share(const std::string& text) override { shared.push_back(text); }
    void Copy(const std::string& text) override { copied.push_back(text); }

    // `storage` below points into this very object by default. A copied page would still write to
    // the original's map, so pages are built in place and passed by reference.
    std::map<std::string, std::string> stored, texts;
    // The named texts as stored: this page's own, or a storage another page
    // (a second tab) shares.
    std::map<std::string, std::string>* storage = &texts;
    std::string refusal;  // what SetText answers when not empty
    std::vector<std::string> opened, shared, copied;
};

// A snapshot: tests that act on the app take a new one to see the effect.
json View(WebApp& app) { return json::parse(app.View()); }

// The shown box of the object named `name` (null when none is shown).
json Box(const json& view, const std::string& name) {
    // On a const JSON value operator[] adds nothing and requires the key to exist, so this relies
    // on "boxes" in the view and "name" in each box it reaches.
    for (const auto& b : view["boxes"])
        if (b["name"] == name) return b;
    return nullptr;
}

// Width over height of the first polygon of an SVG drawing.
double TriangleAspect(const std::string& svg) {
    // The leading space keeps the search from matching the end of a longer attribute name. The
    // pattern is nine characters long, so at + 9 is the first character of the coordinates.
    const size_t at = svg.find(" points=\"");
    if (at == std::string::npos) return 0;
    std::istringstream in(svg.substr(at + 9, svg.find('"', at + 9) - at - 9));
    // Starting the minima high and the maxima low lets the first point set all four.
    double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9, x, y;
    char comma;
    // Reads pairs written as "x,y x,y" and stops at the first that does not parse, which is also
    // how the end of the text ends the loop.
    while (in >> x >> comma >> y) {
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
    // Without a point, or with all points on one level, the height is not positive and the answer
    // is 0 instead of a division by zero. For "0,0 4,0 4,3" it is 4 / 3.
    return maxY > minY ? (maxX - minX) / (maxY - minY) : 0;
}

// Does not fail by itself when the name is not shown: it gives an empty id, and the callers check
// what the action answers.
std::string Id(WebApp& app, const std::string& name) {
    const json b = Box(View(app), name);
    return b.is_null() ? "" : b["id"].get<std::string>();
}

// A tall portrait screen; its shape decides which copy of the layout the app shows.
const char* kPhone = R"({"language": "en-US", "decimalSeparator": ".", "groupSeparator": ",", "screen": [1170, 2532]})";

TEST(WebApp, DescribesTheShownCopyLaidOutForTheScreen) {
    FakePage page;
    WebApp app(kPhone, page);
    // Read straight after construction: the first view needs no frame before it.
    const json v = View(app);
    EXPECT_EQ(v["generation"], 1);
    EXPECT_EQ(v["layout"], "canvas2coma07");  // the tall phone's copy
    ASSERT_GE(v["layers"].size(), 1u);
    const json field = Box(v, "ladoA");
    ASSERT_FALSE(field.is_null());
    EXPECT_EQ(field["kind"], "input");
    EXPECT_EQ(field["label"], "Side a");
    EXPECT_EQ(field["value"], "");
    EXPECT_GT(field["w"].get<float>(), 0);
    // The field's right edge must stay within the 1170 px of the screen.
    EXPECT_LE(field["x"].get<float>() + field["w"].get<float>(), 1170.0f);
    const json calc = Box(v, "BotonCalcular");
    EXPECT_EQ(calc["caption"], "Calculate");
    EXPECT_EQ(calc["label"], "Calculate");
    EXPECT_EQ(calc["handler"], "CALCULAR.CalcularTriangulo");
    EXPECT_EQ(Box(v, "BotonMenu")["label"], "Menu");
    const json diagram = Box(v, "Diagrama");
    EXPECT_NE(diagram["svg"].get<std::string>().find("viewBox"), std::string::npos);
    const json unit = Box(v, "gradosORadianes");
    EXPECT_EQ(unit["options"], json({"Degrees", "Radians"}));
    EXPECT_EQ(unit["selected"], 0);
    EXPECT_EQ(unit["label"], "Angles in");
    EXPECT_EQ(field["readonly"], false);
}

// The rectangle's d and α are results: the page is told to show them read-only.
TEST(WebApp, FieldsTheScreenNeverReadsAreMarkedReadOnly) {
    FakePage page;
    WebApp app(kPhone, page);
    // Closes the card, opens the picker and chooses the rectangle. The order matters, since each
    // button is looked up only when its turn comes.
    for (const char* button : {"BotonCerrarTutorial", "BotonFiguras", "BotonFiguraRectangulo"}) {
        ASSERT_TRUE(app.Press(Id(app, button))) << button;
        app.Frame();
    }
    const json v = View(app);
    for (const auto& [name, readOnly] :
         {std::pair{"ladoA", false}, {"ladoB", false}, {"ladoD", true}, {"anguloAlpha", true}}) {
        const json b = Box(v, name);
        ASSERT_FALSE(b.is_null()) << name;
        EXPECT_EQ(b["readonly"], readOnly) << name;
    }
}

TEST(WebApp, ActionsReachOnlyShownControlsOfTheTopLayer) {
    FakePage page;
    WebApp app(kPhone, page);
    // The view still describes the controls under the tutorial card, so the id can be taken now.
    // It stays valid after the card is gone and is used again below for the press that solves.
    const std::string calc = Id(app, "BotonCalcular");
    ASSERT_FALSE(calc.empty());
    // The first-run tutorial card lies over the screen: what is under it
    // cannot be touched.
    ASSERT_FALSE(Box(View(app), "BotonCerrarTutorial").is_null());
    EXPECT_FALSE(app.Press(calc));
    // Typing is held back by the card as well, not only pressing.
    EXPECT_FALSE(app.TypeText(Id(app, "ladoA"), "3"));
    EXPECT_TRUE(app.Press(Id(app, "BotonCerrarTutorial")));
    app.Frame();
    EXPECT_TRUE(Box(View(app), "BotonCerrarTutorial").is_null());

    EXPECT_FALSE(app.Press("no/such/object"));
    EXPECT_FALSE(app.Press(Id(app, "ladoA")));                // not a button
    EXPECT_FALSE(app.TypeText(calc, "3"));                    // not a field
    EXPECT_FALSE(app.Select(Id(app, "gradosORadianes"), 2));  // no such option

    // Kept from before the solve, to be compared with the drawing after it.
    const std::string neutral = Box(View(app), "Diagrama")["svg"];
    EXPECT_EQ(neutral.rfind("<svg", 0), 0u) << neutral;
    // Legs 5 and 12 give √(25 + 144) = 13. The ratio 12 / 5 = 2.4 is far from the neutral 4 / 3,
    // so a drawing that was not redrawn would fail.
    EXPECT_TRUE(app.TypeText(Id(app, "ladoA"), "5"));
    EXPECT_TRUE(app.TypeText(Id(app, "ladoB"), "12"));
    EXPECT_TRUE(app.Press(calc));
    app.Frame();
    json v = View(app);
    EXPECT_EQ(Box(v, "resultadoC")["text"], "13");
    // Redrawn to the solved sides; the neutral drawing is 3:4.
    EXPECT_NEAR(TriangleAspect(neutral), 4.0 / 3.0, 0.02);
    EXPECT_NEAR(TriangleAspect(Box(v, "Diagrama")["svg"]), 12.0 / 5.0, 0.02);
    EXPECT_EQ(page.stored["Rating"], "1");  // written through at once

    // The solved result is rewritten in the new unit without another press: atan(5 / 12) =
    // 0.3947911 rad.
    EXPECT_TRUE(app.Select(Id(app, "gradosORadianes"), 1));
    app.Frame();
    v = View(app);
    EXPECT_EQ(Box(v, "gradosORadianes")["selected"], 1);
    EXPECT_EQ(Box(v, "resultadoAlpha")["text"], "0.3947911");
}

// The page draws every box with the shapes the window draws it with: the
// view carries the window's decor of each box, placed from the box's corner.
TEST(WebApp, TheViewCarriesTheWindowsDecorOfEachBox) {
    FakePage page;
    WebApp app(R"({"language": "en-US", "screen": [720, 1280]})", page);
    // The view sends a part relative to its box while the layout holds both in screen coordinates:
    // a part at x = 110 in a box at x = 100 is sent as 10. The sizes are compared as they are. A
    // failed ASSERT leaves only this lambda, not the test.
    auto expectRect = [](const json& sent, const gui::Rect& r, const gui::Rect& box, const std::string& what) {
        ASSERT_TRUE(sent.is_object()) << what;
        EXPECT_FLOAT_EQ(sent["x"].get<float>(), r.x - box.x) << what;
        EXPECT_FLOAT_EQ(sent["y"].get<float>(), r.y - box.y) << what;
        EXPECT_FLOAT_EQ(sent["w"].get<float>(), r.w) << what;
        EXPECT_FLOAT_EQ(sent["h"].get<float>(), r.h) << what;
    };
    std::set<std::string> seen;  // the kinds of part the screens below showed
    // The start with its tip (a modal card), the menu, and the figure picker.
    for (const char* press : {"", "BotonCerrarTutorial", "BotonMenu", "BotonCerrarMenu", "BotonFiguras"}) {
        // The empty string stands for the screen as it starts, before any press.
        if (*press) {
            ASSERT_TRUE(app.Press(Id(app, press))) << press;
            app.Frame();
        }
        const json v = View(app);
        // Measures with the same page as the app; another measure could break lines elsewhere and
        // move the boxes.
        gui::Layouter window{
            gui::LineWidth([&](const std::string& t, float px, bool bold) { return page.LineWidth(t, px, bold); })};
        // Lays out the copy the app is showing, at the size given in the settings, so both sides
        // start from the same input.
        const gui::Frame f = window.Compute(*app.host().ShownLayoutCopy(), 720, 1280);
        // The loop below indexes both lists with one counter, so unequal lengths have to stop the
        // test here.
        ASSERT_EQ(v["layers"].size(), f.layers.size()) << press;
        for (size_t i = 0; i < f.layers.size(); ++i)
            EXPECT_FLOAT_EQ(v["layers"][i]["radius"].get<float>(), gui::LayerRadius(f.layers[i], f.metrics));
        EXPECT_FLOAT_EQ(v["lineHeight"].get<float>(), gui::kLineHeight);
        ASSERT_EQ(v["boxes"].size(), f.boxes.size()) << press;
        // Boxes are matched by position. The id check below stops the test when the two orders
        // differ, before one box is compared with another's decor.
        for (size_t i = 0; i < f.boxes.size(); ++i) {
            const gui::Box& b = f.boxes[i];
            const gui::Decor d = gui::DecorOf(b, f.metrics);
            const json& sent = v["boxes"][i];
            const std::string where = std::string(press) + ": " + b.object->Path();
            ASSERT_EQ(sent["id"], b.object->Path()) << where;
            EXPECT_FLOAT_EQ(sent["radius"].get<float>(), d.radius) << where;
            EXPECT_FLOAT_EQ(sent["edge"].get<float>(), d.edge) << where;
            // The text rectangle is compared only for boxes that have lines of text.
            if (!b.lines.empty()) expectRect(sent["textRect"], d.text, b.rect, where + " text");
            // Icon, caret and fill are optional in the view and compared only where they are sent.
            // Their names are noted in `seen`, so the test can tell whether these checks ran at
            // all.
            if (sent.contains("iconRect")) {
                expectRect(sent["iconRect"], d.icon, b.rect, where + " icon");
                seen.insert("icon");
            }
            if (sent.contains("caret")) {
                expectRect(sent["caret"], d.caret, b.rect, where + " caret");
                seen.insert("caret");
            }
            if (sent.contains("fill")) {
                expectRect(sent["fill"], d.fill, b.rect, where + " fill");
                seen.insert("fill");
            }
            if (b.object->kind == "input") {
                EXPECT_FLOAT_EQ(sent["ring"].get<float>(), d.ring) << where;
            }
            // A box without "bars" counts as one with zero bars, and the decor must agree on that.
            ASSERT_EQ(sent.value("bars", json::array()).size(), static_cast<size_t>(d.bars)) << where;
            for (int k = 0; k < d.bars; ++k) expectRect(sent["bars"][k], d.bar[k], b.rect, where + " bar");
            if (d.bars) seen.insert("bars");
        }
    }
    // Without this, a view that sent no optional part would pass all the conditional checks above.
    EXPECT_EQ(seen, (std::set<std::string>{"bars", "caret", "fill", "icon"}));
}

TEST(WebApp, StartsFromThePagesStoredPreferences) {
    FakePage page;
    // The stored language is French while the browser reports English, so the stored one must win.
    // The other preference is not a number and has to be dropped without spoiling the first.
    WebApp app(R"({"prefs": {"Language": "14", "Rating": "seven"}, "language": "en-US", "screen": [1170, 2532]})",
               page);
    EXPECT_EQ(app.LanguageTag(), "fr");
    EXPECT_EQ(app.CopiedNotice(), "Copié dans le presse-papiers");
    EXPECT_EQ(Box(View(app), "BotonCalcular")["caption"], "Calculer");
    // The quotes are matched with a backslash before them because the log holds its message as a
    // JSON string.
    const std::string log = app.TakeLog();
    EXPECT_NE(log.find("Stored preference \\\"Rating\\\" ignored"), std::string::npos) << log;
}

// The history goes to the page's storage after the solve's frame and comes
// back with the next start's settings.
TEST(WebApp, TheHistoryIsKeptInThePagesStorage) {
    // Outlives the app in the block below, so its storage can be read after that app is gone.
    FakePage page;
    {
        WebApp app(R"({"language": "en-US", "screen": [1080, 1920]})", page);
        ASSERT_TRUE(app.Press(Id(app, "BotonCerrarTutorial")));
        app.Frame();
        ASSERT_TRUE(app.TypeText(Id(app, "ladoA"), "3"));
        ASSERT_TRUE(app.TypeText(Id(app, "ladoB"), "4"));
        ASSERT_TRUE(app.Press(Id(app, "BotonCalcular")));
        EXPECT_EQ(page.texts.count("history"), 0u) << "written after the press, not in it";
        // This frame does the writing; the check just before it shows that the press alone left
        // the storage untouched.
        app.Frame();
    }
    ASSERT_EQ(page.texts.count("history"), 1u);
    EXPECT_NE(page.texts["history"].find("\"figure\":\"right\""), std::string::npos) << page.texts["history"];
    // The doubled braces make "texts" an object with one key; a single pair of two strings would
    // become an array.
    const json config = {
        {"language", "en-US"}, {"screen", {1080, 1920}}, {"texts", {{"history", page.texts["history"]}}}};
    // Has an empty storage of its own, so the entry found below can come only from the settings.
    FakePage next;
    WebApp app(config.dump(), next);
    const auto& entries = history::Keeper::Of(app.host().engine()).Entries();
    ASSERT_EQ(entries.size(), 1u);
    // The history keeps what was typed, under the names a and b, and not the results.
    EXPECT_EQ(entries[0].inputs, (history::NamedTexts{{"a", "3"}, {"b", "4"}}));
}

// Solves the right triangle a, b on the page (tutorial closed) and runs the
// frame that writes the history.
void SolveRightWith(WebApp& app, const std::string& a, const std::string& b) {
    // Makes the helper usable several times on one app: only the first call finds the card. A
    // failed ASSERT in here returns to the caller, which then carries on.
    if (!Box(View(app), "BotonCerrarTutorial").is_null()) {
        ASSERT_TRUE(app.Press(Id(app, "BotonCerrarTutorial")));
        app.Frame();
    }
    ASSERT_TRUE(app.TypeText(Id(app, "ladoA"), a));
    ASSERT_TRUE(app.TypeText(Id(app, "ladoB"), b));
    ASSERT_TRUE(app.Press(Id(app, "BotonCalcular")));
    // The history is written in this frame. Without it the storage would still hold the state
    // before the solve.
    app.Frame();
}

// Names each entry by its first input, which for a right triangle solved from its legs is a: the
// solve of 6 and 8 is listed as "6". An entry without inputs would break front().
std::vector<std::string> FirstInputs(const history::History& h) {
    std::vector<std::string> out;
    for (const auto& e : h.Entries()) out.push_back(e.inputs.front().second);
    return out;
}

// Two tabs of the page share one storage: each write takes in what the
// other stored since, and a deletion in one holds in the other.
TEST(WebApp, TwoTabsKeepEachOthersHistory) {
    // The second page is pointed at the first one's map before either app starts, and the first
    // page has to outlive both uses of it.
    FakePage pageA, pageB;
    pageB.storage = &pageA.texts;
    WebApp tabA(R"({"language": "en-US", "screen": [1080, 1920]})", pageA);
    WebApp tabB(R"({"language": "en-US", "screen": [1080, 1920]})", pageB);
    // B started on an empty storage and has not seen the solves in A. When B writes 6, 8 it must
    // add to the stored 5, 12 and must not bring back the cleared 3, 4, so "6", "5" is left, the
    // newest first.
    SolveRightWith(tabA, "3", "4");
    history::Keeper::Of(tabA.host().engine()).Clear();  // the list is empty again in A ...
    SolveRightWith(tabA, "5", "12");                    // ... and A solves again
    SolveRightWith(tabB, "6", "8");
    Log log;
    EXPECT_EQ(FirstInputs(history::DecodeHistory(pageA.texts["history"], log)), (std::vector<std::string>{"6", "5"}))
        << "B kept A's solve and A's deletion";

    history::Keeper& keeperA = history::Keeper::Of(tabA.host().engine());
    // Brings A's list in memory up to what is stored; before it, A knows only its own 5, 12.
    tabA.RefreshHistory();
    ASSERT_EQ(keeperA.Entries().size(), 2u) << "A's list takes in B's solve";
    // Index 0 is the newest entry. B still has this one in its own list, so B's next write is what
    // could bring it back.
    keeperA.Remove(keeperA.Entries()[0].id);  // 6, 8 deleted in A
    tabA.Frame();
    SolveRightWith(tabB, "7", "24");
    EXPECT_EQ(FirstInputs(history::DecodeHistory(pageA.texts["history"], log)), (std::vector<std::string>{"7", "5"}));
    // One log served both readings of the storage, and neither had anything to report.
    EXPECT_TRUE(log.Take().empty());
}

// Storage that refuses the history and the preferences is said once a
// run, in the page's language; the history stays in memory.
TEST(WebApp, AStorageThatRefusesIsSaidOnce) {
    FakePage page;
    // Set before the app is made, because storing already begins at the start.
    page.refusal = "full";
    WebApp app(R"({"prefs": {"Language": "14"}, "language": "fr-FR", "screen": [1080, 1920]})", page);
    // The start already stores a preference.
    EXPECT_EQ(app.TakeNotice(), "Vos réglages n'ont pas pu être enregistrés\u00a0: l'espace de stockage est plein.");
    // This solve would store a preference too, but that refusal has been said, so the next notice
    // speaks of the history alone. Taking a notice also empties it.
    SolveRightWith(app, "3", "4");
    EXPECT_EQ(app.TakeNotice(), "Votre historique n'a pas pu être enregistré\u00a0: l'espace de stockage est plein.");
    SolveRightWith(app, "6", "8");
    EXPECT_EQ(app.TakeNotice(), "") << "once a run";
    // Both solves are still listed although neither could be stored.
    EXPECT_EQ(history::Keeper::Of(app.host().engine()).Entries().size(), 2u);
    EXPECT_NE(app.TakeLog().find("the page's storage is full"), std::string::npos);

    // Both refused by one press, for one cause: one sentence.
    FakePage later;
    WebApp again(R"({"language": "en-US", "screen": [1080, 1920]})", later);
    SolveRightWith(again, "3", "4");
    // Storage works up to here, so nothing has been said in this run and both kinds of refusal are
    // still open.
    EXPECT_EQ(again.TakeNotice(), "");
    later.refusal = "full";
    // No frame runs between clearing and the next solve, and the notice is read only at the end,
    // where the two refusals must have become one sentence.
    ASSERT_TRUE(again.Press(Id(again, "BotonLimpiar")));
    SolveRightWith(again, "6", "8");
    EXPECT_EQ(again.TakeNotice(), "Your history and settings could not be saved: the storage is full.");
}

// A solved right triangle (3, 4) on the page, tutorial closed.
void SolveRight(WebApp& app) {
    // Skipped when the caller has closed the card already, as pressing a button that is not shown
    // would fail the ASSERT.
    if (!Box(View(app), "BotonCerrarTutorial").is_null()) {
        ASSERT_TRUE(app.Press(Id(app, "BotonCerrarTutorial")));
        app.Frame();
    }
    ASSERT_TRUE(app.TypeText(Id(app, "ladoA"), "3"));
    ASSERT_TRUE(app.TypeText(Id(app, "ladoB"), "4"));
    ASSERT_TRUE(app.Press(Id(app, "BotonCalcular")));
    app.Frame();
}

TEST(WebApp, ResultValuesAreNamedForCopyingAndCopyExactlyTheirText) {
    FakePage page;
    WebApp app(kPhone, page);
    ASSERT_TRUE(app.Press(Id(app, "BotonCerrarTutorial")));
    app.Frame();
    // A value is offered for copying only once a solve has filled it, and the action by id has to
    // refuse in the same cases.
    EXPECT_FALSE(Box(View(app), "resultadoC").contains("copy")) << "an empty value copies nothing";
    EXPECT_FALSE(Box(View(app), "resultadoGamma").contains("copy")) << "γ's 90 is shown before any solve";
    EXPECT_FALSE(app.Copy(Id(app, "resultadoC")));
    SolveRight(app);
    const json v = View(app);
    // The offer names the value in words, while the copied text checked below is the bare number.
    EXPECT_EQ(Box(v, "resultadoC")["copy"], "Copy Side c = 5");
    EXPECT_EQ(Box(v, "resultadoAlpha")["copy"], "Copy Angle α = 36.8699");
    EXPECT_EQ(Box(v, "area")["copy"], "Copy Area = 6");
    // Goes over the whole view, so a box of another role that offered copying would be found even
    // if no test names it.
    for (const auto& b : v["boxes"]) {
        if (b["role"] != "value") {
            EXPECT_FALSE(b.contains("copy")) << b["id"];
        }
    }
    EXPECT_TRUE(app.Copy(Id(app, "resultadoAlpha")));
    EXPECT_TRUE(app.Copy(Id(app, "perimetro")));
    EXPECT_EQ(page.copied, (std::vector<std::string>{"36.8699", "12"}));
    EXPECT_FALSE(app.Copy(Id(app, "ladoA"))) << "a field is no result value";
    EXPECT_FALSE(app.Copy("no/such/object"));
    // The two refused calls must not have reached the page.
    EXPECT_EQ(page.copied.size(), 2u);
    // On the sheet its values copy too, and its button copies it all.
    ASSERT_TRUE(app.Press(Id(app, "botonFormulas")));
    app.Frame();
    // The sheet has boxes of its own, with other names than those of the screen beneath.
    EXPECT_EQ(Box(View(app), "resultadoCFormulas")["copy"], "Copy c = 5");
    ASSERT_TRUE(app.Press(Id(app, "BotonCopiarFormulas")));
    // Stops the test before index 2 is read from a shorter list.
    ASSERT_EQ(page.copied.size(), 3u);
    // Only the start is compared: the search from position 0 must match there, which pins the
    // first formula and its line break.
    EXPECT_EQ(page.copied[2].rfind("c = √(b² + a²)\n", 0), 0u) << page.copied[2];

    FakePage frPage;
    WebApp fr(R"({"language": "fr-FR", "decimalSeparator": ",", "screen": [1170, 2532]})", frPage);
    SolveRight(fr);
    EXPECT_EQ(Box(View(fr), "resultadoC")["copy"], "Copier Côté c = 5");
    EXPECT_EQ(fr.CopyNotice(), "Copié");
}

TEST(WebApp, AResultIsSharedWithItsLinkAfterThePagesAddress) {
    FakePage page;
    // The address has no query of its own, so the link can add "?f=right" and the typed values to
    // it. The unit travels with them, and the results do not.
    WebApp app(R"({"language": "en-US", "screen": [1170, 2532], "address": "https://geometry.example/app/"})", page);
    SolveRight(app);
    ASSERT_TRUE(app.Press(Id(app, "BotonCompartirResultado")));
    EXPECT_EQ(page.shared,
              std::vector<std::string>{"Right triangle: a = 3, b = 4, c = 5, α = 36.8699°, β = 53.1301°, h = 3, A = 6, "
                                       "P = 12\nhttps://geometry.example/app/?f=right&a=3&b=4&u=deg"});
    // Three addresses that cannot carry a result link: another scheme, one that already has a
    // query, and one with a space in it.
    for (const char* bad : {"javascript:alert(1)", "https://x.example/?a=1", "https://x.example/ a"}) {
        FakePage other;
        WebApp app2(json({{"screen", {1170, 2532}}, {"address", bad}}).dump(), other);
        // Reported at the start, before anything is shared.
        EXPECT_NE(app2.TakeLog().find("not used for result links"), std::string::npos) << bad;
        SolveRight(app2);
        ASSERT_TRUE(app2.Press(Id(app2, "BotonCompartirResultado")));
        ASSERT_EQ(other.shared.size(), 1u);
        // The result itself is still shared. A link would stand on a second line, so the absence
        // of a line break shows that none was added.
        EXPECT_EQ(other.shared[0].find('\n'), std::string::npos) << bad << ": " << other.shared[0];
    }
}

TEST(WebApp, TheLinkThePageOpensWithIsSolvedAndItsNoticeLaidOutToFit) {
    FakePage page;
    WebApp app(kPhone, page);
    // The empty answer means there is nothing to tell the user.
    EXPECT_EQ(app.OpenLink(""), "");
    EXPECT_EQ(app.OpenLink("?consent=%7B%7D"), "") << "no figure: nothing happens";
    // The unknown name decodes to a "b" in angle brackets; the notice shows question marks in
    // their place. The known parts are still used, so the solve goes through.
    const std::string notice = app.OpenLink("?f=right&a=3&b=4&%3Cb%3E=1&u=deg");
    EXPECT_EQ(notice, "Some parts of the link were left out: ?b? (unknown)");
    app.Frame();
    const json v = View(app);
    // c was not in the link: 5 is the solved hypotenuse, shown in its own field.
    EXPECT_EQ(Box(v, "ladoC")["value"], "5");
    EXPECT_FALSE(Box(v, "BotonCompartirResultado").is_null()) << "solved, so it can be shared on";

    const std::string longNotice =
        app.OpenLink("?f=circle&a=1&b=2&c=3&d=x&e=4&g=5&h=6&i=7");  // many parts left out: a notice of several lines
    // Laying out a notice takes its text, so the one just returned has to be passed back in.
    const json n = json::parse(app.NoticeView(longNotice));
    ASSERT_GT(n["lines"].size(), 1u) << n.dump();
    const float width = v["width"].get<float>();
    EXPECT_GE(n["x"].get<float>(), 0.0f);
    EXPECT_LE(n["x"].get<float>() + n["w"].get<float>(), width);
    // Measured with the same function the layout used; half a pixel is left for rounding.
    for (const auto& line : n["lines"])
        EXPECT_LE(page.LineWidth(line, n["px"], false), n["textRect"]["w"].get<float>() + 0.5f) << line;
    // A longer text stays up longer, so its reader has time for it.
    EXPECT_GT(n["ms"].get<int>(), json::parse(app.NoticeView("Copied"))["ms"].get<int>());
}

TEST(WebApp, AVisitOpenedByALinkShowsTheSolveWithoutTheFirstStartTip) {
    // (the query, whether the tip shows): one that opens no figure makes a plain visit.
    const std::pair<const char*, bool> cases[] = {
        {"?f=right&a=3&b=4&u=deg", false},
        {"?f=circle&r=2", false},
        {"?consent=%7B%7D", true},
        {"?f=nofigure&a=3", true},
        {"", true},
    };
    for (const auto& [query, tip] : cases) {
        SCOPED_TRACE(query);
        FakePage page;
        // Starts from the phone's settings and adds the query, so the rows differ in nothing else.
        json config = json::parse(kPhone);
        // The app is told of the link at construction and again through OpenLink after the first
        // frame. The tip depends on the first of these, since the start is where it would come up.
        config["link"] = query;
        WebApp app(config.dump(), page);
        app.Frame();
        app.OpenLink(query);
        app.Frame();
        EXPECT_EQ(!Box(View(app), "BotonCerrarTutorial").is_null(), tip);
        // The tip is marked as shown only in a visit that did show it; one opened by a link to a
        // figure leaves no mark.
        EXPECT_EQ(page.stored.count("TutorialMostrado"), tip ? 1u : 0u);
    }
}

TEST(WebApp, TheLanguageChoiceSaysWhichIsPressedAndNamesEachInItsLanguage) {
    FakePage page;
    WebApp app(kPhone, page);
    ASSERT_TRUE(app.Press(Id(app, "BotonCerrarTutorial")));
    ASSERT_TRUE(app.Press(Id(app, "BotonMenu")));
    ASSERT_TRUE(app.Press(Id(app, "BotonOpciones")));
    json v = View(app);
    // Absence is checked, not a false value: the page can tell a plain button from a choice that
    // is not pressed.
    EXPECT_FALSE(Box(v, "BotonIdioma").contains("pressed")) << "the stepping button is no choice";
    // The button's name and the language its caption is in. Exactly one of the four may be pressed
    // at a time, which the loops check before and after the choice.
    const std::pair<const char*, const char*> choices[] = {
        {"BotonIdiomaEn", "en"}, {"BotonIdiomaEs", "es"}, {"BotonIdiomaFr", "fr"}, {"BotonIdiomaPt", "pt"}};
    for (const auto& [name, lang] : choices) {
        EXPECT_EQ(Box(v, name)["lang"], lang) << name;
        EXPECT_EQ(Box(v, name)["pressed"], std::string(name) == "BotonIdiomaEn") << name;
    }
    ASSERT_TRUE(app.Press(Id(app, "BotonIdiomaPt")));
    v = View(app);
    // Stored as the number in text form, like the "14" for French in the settings of other tests.
    EXPECT_EQ(page.stored["Language"], "28");
    EXPECT_EQ(app.LanguageTag(), "pt");
    for (const auto& [name, lang] : choices)
        EXPECT_EQ(Box(v, name)["pressed"], std::string(name) == "BotonIdiomaPt") << name;
    // The look follows the state: the pressed choice is primary and the one it replaced goes back
    // to secondary.
    EXPECT_EQ(Box(v, "BotonIdiomaPt")["role"], "primary");
    EXPECT_EQ(Box(v, "BotonIdiomaEn")["role"], "secondary");
}

// The page scrolls its layers itself: the view's boxes stand unscrolled, and
// a press of Calculate says once, from where the page stood, where its layer
// goes. On its side the form scrolls in a pane of its own.
TEST(WebApp, APressOfCalculateSaysOnceWhereItsLayerScrollsTo) {
    // A portrait and a landscape size, because only the second puts the form in a pane of its own.
    for (const char* screen : {"[720, 1280]", "[1688, 780]"}) {
        SCOPED_TRACE(screen);
        FakePage page;
        WebApp app(std::string(R"({"language": "en-US", "screen": )") + screen + "}", page);
        for (const char* button : {"BotonCerrarTutorial", "BotonFiguras", "BotonFiguraTrianguloEscaleno"}) {
            ASSERT_TRUE(app.Press(Id(app, button))) << button;
            app.Frame();
        }
        // 5 + 7 is more than 9, so the three sides do form a triangle and the press gives results
        // to scroll to.
        for (const auto& [field, text] : {std::pair{"ladoA", "7"}, {"ladoB", "5"}, {"ladoC", "9"}})
            ASSERT_TRUE(app.TypeText(Id(app, field), text));
        json v = View(app);
        const std::string canvas = v["layers"][0]["id"];
        EXPECT_FALSE(v["layers"][0].contains("reveal")) << "typing moves nothing";
        // Taken before the press, to show afterwards that scrolling did not shift the box in the
        // view.
        const json entries = Box(v, "Entradas");
        ASSERT_TRUE(app.Press(Id(app, "BotonCalcularEscaleno")));
        app.Frame();
        v = View(app);
        const json layer = v["layers"][0];
        ASSERT_TRUE(layer.contains("reveal"));
        // The target is one number for the layer; the page takes it off the boxes' positions
        // itself.
        const float to = layer["scroll"];
        EXPECT_GT(to, 0.0f);
        EXPECT_EQ(Box(v, "Entradas")["y"], entries["y"]) << "boxes stand unscrolled";
        const bool side = layer.contains("pane");
        EXPECT_EQ(side, std::string(screen) == "[1688, 780]");
        // Refers to the part that scrolls: the pane where there is one, otherwise the whole layer.
        // Both arms are parts of `layer`, so nothing is copied and `layer` has to stay alive.
        const json& pane = side ? layer["pane"] : layer;
        const json area = Box(v, "panelAreaDiam");
        // A box at y stands at y - to after the scroll, so the card's lower edge is moved by that
        // before it is compared with the pane's.
        if (!side) {  // both fit on the phone: the area card's end at the pane's
            EXPECT_LE(area["y"].get<float>() + area["h"].get<float>() - to,
                      pane["y"].get<float>() + pane["h"].get<float>() + 0.5f);
        }
        // "fixed" may be left out of the view and then counts as false. In landscape the header
        // and the diagram stay put while the inputs scroll.
        EXPECT_EQ(Box(v, "Cabecera").value("fixed", false), side);
        EXPECT_EQ(Box(v, "Diagrama").value("fixed", false), side);
        EXPECT_FALSE(Box(v, "Entradas").value("fixed", false));
        EXPECT_EQ(View(app)["layers"][0]["reveal"], layer["reveal"]) << "said once: the number stays";

        // The page scrolled back to the top; the next press moves on from there.
        EXPECT_TRUE(app.Scrolled(canvas, 0));
        // An unknown layer is refused and leaves the scroll of the real one alone.
        EXPECT_FALSE(app.Scrolled("no/such/layer", 0));
        EXPECT_EQ(View(app)["layers"][0]["scroll"], 0.0f);
        ASSERT_TRUE(app.Press(Id(app, "BotonCalcularEscaleno")));
        v = View(app);
        // The number grows with each new request, so the page can tell one from a repeat of the
        // last, even where the target is the same as before.
        EXPECT_GT(v["layers"][0]["reveal"].get<int>(), layer["reveal"].get<int>());
        EXPECT_FLOAT_EQ(v["layers"][0]["scroll"].get<float>(), to);
    }
}

// The page scrolls its layers itself and says how far: a notice stands clear
// of a result value where the page shows it, also when the scroll has put the
// value where the notice would stand.
TEST(WebApp, ANoticeStaysClearOfValuesWhereThePageScrolledThem) {
    FakePage page;
    WebApp app(kPhone, page);
    app.OpenLink("?f=right&a=3&b=4");
    app.Frame();
    const json v = View(app);
    // Where the notice stands with nothing scrolled; the loop uses this as the place to bring each
    // value to.
    const json unscrolled = json::parse(app.NoticeView("Copied"));
    for (const char* name : {"area", "perimetro"}) {
        const json b = Box(v, name);
        ASSERT_FALSE(b.is_null()) << name;
        json scrolls = json::array();
        // One number for each layer up to the box's own. The lower layers stay at 0, and only the
        // last is changed below.
        for (int i = 0; i <= b["layer"].get<int>(); ++i) scrolls.push_back(0.0f);
        // Brings the value's top exactly to the notice's: a box at 2000 and a notice at 1800 give
        // a scroll of 200, and 2000 - 200 = 1800. A notice that did not move would then start
        // level with the value.
        const float scroll = b["y"].get<float>() - unscrolled["y"].get<float>();
        scrolls.back() = scroll;
        const json n = json::parse(app.NoticeView("Copied", scrolls.dump()));
        const float top = b["y"].get<float>() - scroll, left = b["x"].get<float>();
        // Two rectangles are apart when one ends before the other begins on either axis: above,
        // below, left or right. Edges that touch count as apart.
        const bool apart =
            n["y"].get<float>() + n["h"].get<float>() <= top || n["y"].get<float>() >= top + b["h"].get<float>() ||
            n["x"].get<float>() + n["w"].get<float>() <= left || n["x"].get<float>() >= left + b["w"].get<float>();
        EXPECT_TRUE(apart) << name << " scrolled by " << scroll << " lies under " << n.dump();
    }
}

TEST(WebApp, BadSettingsAreLoggedAndDefaultsUsed) {
    FakePage page;
    // The start must not fail on text that does not parse; the width of 1080 is the default.
    WebApp app("not json", page);
    EXPECT_EQ(View(app)["width"], 1080);
    EXPECT_NE(app.TakeLog().find("not a JSON object"), std::string::npos);
    // A text where a yes-or-no value belongs: the whole consent profile is dropped, with a line in
    // the log.
    WebApp app2(R"({"consent": {"formRequired": "yes"}})", page);
    EXPECT_NE(app2.TakeLog().find("Consent profile not used"), std::string::npos);
}

TEST(WebApp, BrowserCultureTakesTheBrowsersSeparators) {
    // The browser's tag and separators, then the separators expected from them. The first two rows
    // are the plain case, where what the browser reports is taken; U+202F is the narrow no-break
    // space.
    struct Case {
        const char *tag, *dec, *group, *wantDec, *wantGroup;
    } cases[] = {
        {"fr-FR", ",", "\u202F", ",", "\u202F"},
        {"en-US", ".", ",", ".", ","},
        {"de-CH", ".", "\u2019", ".", "\u2019"},  // not in the table: the browser's separators
        {"de-DE", "1", "", ",", "."},             // unusable: the table's
        {"xx-YY", "", "", ".", ","},              // nothing known: invariant
        {"pt-BR", ",", ",", ",", "."},            // the same separator twice: the table's
    };
    for (const Case& c : cases) {
        // The two separators are judged together: the "1" and the repeated comma each make the
        // table supply both.
        const Culture culture = BrowserCulture(c.tag, c.dec, c.group);
        EXPECT_EQ(culture.decimalSep, c.wantDec) << c.tag;
        EXPECT_EQ(culture.groupSep, c.wantGroup) << c.tag;
    }
}

}  // namespace
}  // namespace orv::web
