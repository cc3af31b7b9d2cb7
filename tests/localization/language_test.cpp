// The language state and translatable texts on small JSON scenes: which
// language is current, how a switch reorders a text's records, the blank and
// warning for a missing language, the record-list operations, texts on hidden
// objects, the loader's handling of translatable labels, and the class-wide
// state starting afresh with each start of the app.
#include <gtest/gtest.h>

#include <optional>

#include "localization/language_checks.h"
#include "localization/multi_language_manager.h"
#include "localization/multi_language_text.h"

namespace orv {
namespace {

using nlohmann::json;
using test::Label;
using test::SmallApp;
using M = MultiLanguageManager;
using T = Traduction;
using List = std::vector<Traduction>;

// Label builds its texts as "stem-N", so an expected "a-28" below is the Portuguese record. De and
// It are left out of Label's default list and stand for system languages that no label carries.
constexpr int En = 10, Fr = 14, De = 15, It = 21, Pt = 28, Es = 34;

struct CurrentCase {
    const char* name;
    int system;
    // Empty means the "Language" key is never written. The same optional is compared with the
    // store afterwards, so an absent key must also stay absent.
    std::optional<int> stored;
    int expected;
};

TEST(CurrentLanguage, StoredChoiceElseTheSystemLanguageMappedToTheFour) {
    const CurrentCase cases[] = {
        {"French system", Fr, {}, Fr},
        {"Portuguese system", Pt, {}, Pt},
        {"English system", En, {}, En},
        {"Spanish system", Es, {}, Es},
        {"German system falls back to English", De, {}, En},
        {"Italian system falls back to English", It, {}, En},
        {"stored Spanish beats a French system", Fr, Es, Es},
        {"stored Portuguese beats a German system", De, Pt, Pt},
        {"a stored German gives way to the English system", En, De, En},
        {"a stored German gives way to the French system", Fr, De, Fr},
        {"a stored Italian on a German system: English", De, It, En},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::pair<std::string, int>> stored;
        if (c.stored) stored.push_back({"Language", *c.stored});
        SmallApp app(c.system, stored);
        // With no texts in the scene, nothing asks for the language before the calls below do.
        ASSERT_TRUE(app.Load(json::array()));
        // GetCurrentLanguage has to come first. A first call to CurrentLanguage would give the raw
        // system number, 15 on a German system, where 10 is expected here.
        EXPECT_EQ(M::GetCurrentLanguage(app.engine), c.expected);
        EXPECT_EQ(*M::CurrentLanguage(app.engine), c.expected);
        EXPECT_EQ(app.prefs.Find("Language"), c.stored) << "asking never stores";
        // This repeats the question before the log is read, so a second warning for the same
        // foreign number would make the count 2.
        M::GetCurrentLanguage(app.engine);
        // A stored 15 on an English system gives 10, so it counts as foreign and one warning is
        // due. A stored 28 on a German system is returned as it is, without a warning.
        const bool foreign = c.stored && *c.stored != c.expected;
        EXPECT_EQ(app.Warnings().size(), foreign ? 1u : 0u) << "one warning per run for a foreign stored language";
    }
}

// CurrentLanguage is asked here without GetCurrentLanguage before it, so the numbers are those of
// its own first use: a stored number among the four, or else the system's number unmapped.
TEST(CurrentLanguage, FirstUseReadsTheStoredChoiceElseTheRawSystemNumber) {
    // A scene without translatable texts: nothing has asked for the language yet.
    const json scene = {{{"name", "Plain"}, {"kind", "text"}, {"text", "x"}}};
    {
        SmallApp app(De);
        ASSERT_TRUE(app.Load(scene));
        EXPECT_EQ(*M::CurrentLanguage(app.engine), De) << "not mapped to the four";
    }
    {
        SmallApp app(De, {{"Language", Pt}});
        ASSERT_TRUE(app.Load(scene));
        EXPECT_EQ(*M::CurrentLanguage(app.engine), Pt);
    }
    // Both numbers lie outside the four. The stored 15 is passed over, and the system's 21 comes
    // back as it is instead of becoming English.
    SmallApp app(It, {{"Language", De}});
    ASSERT_TRUE(app.Load(scene));
    EXPECT_EQ(*M::CurrentLanguage(app.engine), It) << "a stored number outside the four is not taken";
}

TEST(CurrentLanguage, EachStartOfTheAppStartsAfresh) {
    // The second engine takes the first one's storage, and so its address.
    const json scene = {{{"name", "Plain"}, {"kind", "text"}, {"text", "x"}}};
    // The optional builds each SmallApp inside its own storage, which is what puts the second
    // engine at the first one's address.
    std::optional<SmallApp> app;
    app.emplace(En);
    ASSERT_TRUE(app->Load(scene));
    // Spanish is neither app's system language, so a value left over from the first run would show
    // as 34 where 15 is expected.
    M::UpdateAllLanguages(app->engine, Es);
    EXPECT_EQ(*M::CurrentLanguage(app->engine), Es);
    // Kept to compare addresses; it must not be dereferenced after the reset below.
    const Engine* first = &app->engine;

    app.reset();
    app.emplace(De);
    // The test rests on this. At another address, state remembered per engine address would look
    // fresh even if it had never been cleared.
    ASSERT_EQ(&app->engine, first);
    ASSERT_TRUE(app->Load(scene));
    EXPECT_EQ(*M::CurrentLanguage(app->engine), De);
}

// ---------------------------------------------------------------------------
// Switching one text

struct SwitchCase {
    const char* name;
    T current;
    List others;
    // Set apart from the current record, so a case can start with a label that differs from it, as
    // "typed over" does.
    std::string label;  // the label's text before the requests
    std::vector<int> requests;
    T wantCurrent;
    List wantOthers;
    std::string wantLabel;
    int warnings;
};

TEST(UpdateLanguage, SwitchesReorderTheRecordsAndAMissingLanguageBlanks) {
    const T fr{Fr, "Côté"}, en{En, "Side"}, es{Es, "Lado"}, pt{Pt, "Lado (pt)"};
    // They share a language and differ in text, so the comparison shows which of the two was
    // taken.
    const T esA{Es, "A"}, esB{Es, "B"};
    // Each switch takes the wanted record out of the others and appends the old current one. The
    // round trip from en with {fr, pt, es} goes to fr {pt, es, en}, pt {es, en, fr}, es {en, fr,
    // pt} and back to en {fr, pt, es}. A missing language changes the label and leaves the records
    // alone, so asking for the still current language does not bring the text back.
    const SwitchCase cases[] = {
        {"to Spanish: the old current goes to the end", fr, {en, es}, "Côté", {Es}, es, {en, fr}, "Lado", 0},
        {"then to English", fr, {en, es}, "Côté", {Es, En}, en, {fr, es}, "Side", 0},
        {"a round trip restores the order", en, {fr, pt, es}, "Side", {Fr, Pt, Es, En}, en, {fr, pt, es}, "Side", 0},
        {"the current language leaves a changed label alone", fr, {en}, "typed over", {Fr}, fr, {en}, "typed over", 0},
        {"a missing language blanks and warns", fr, {en}, "Côté", {Pt}, fr, {en}, "", 1},
        {"then the current language keeps it blank", fr, {en}, "Côté", {Pt, Fr}, fr, {en}, "", 1},
        {"the others are still reachable after a blank", fr, {en}, "Côté", {Pt, En}, en, {fr}, "Side", 1},
        {"two of one language: the first wins", en, {esA, esB}, "Side", {Es}, esA, {esB, en}, "A", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SmallApp app(En);
        // Never shown, so only the requests below touch it.
        ASSERT_TRUE(app.Load({{{"name", "Hidden"}, {"active", false}, {"children", {Label("L", "x")}}}}));
        MultiLanguageText& t = app.LabelAt("Hidden/L");
        // These assignments replace the records the scene gave the label, so each case starts from
        // exactly its own row.
        t.currentTraduction = c.current;
        t.otherTraductions = c.others;
        t.SetText(c.label);
        for (int r : c.requests) t.UpdateLanguage(r);
        EXPECT_EQ(t.currentTraduction, c.wantCurrent);
        EXPECT_EQ(t.otherTraductions, c.wantOthers);
        EXPECT_EQ(t.text(), c.wantLabel);
        // Reading the warnings empties the log, so they are taken once and used for both the count
        // and the wording.
        const auto warnings = app.Warnings();
        EXPECT_EQ(warnings.size(), static_cast<size_t>(c.warnings));
        for (const auto& w : warnings) EXPECT_EQ(w, "Language not present");
    }
}

TEST(UpdateLanguage, RecordListOperations) {
    SmallApp app(En);
    // With English as its sole record, the label starts with an empty list of others and the
    // current text "x-10".
    ASSERT_TRUE(app.Load({{{"name", "Hidden"}, {"active", false}, {"children", {Label("L", "x", {En})}}}}));
    MultiLanguageText& t = app.LabelAt("Hidden/L");

    // The returned reference points into the list, so the text is written at once; a later add may
    // move the vector's elements.
    t.AddTraduction(Es).text = "uno";
    t.AddTraduction(Es);
    EXPECT_EQ(t.otherTraductions, (List{{Es, "uno"}, {Es, ""}})) << "no check for an existing language";
    t.RemoveTraduction(Es);
    EXPECT_EQ(t.otherTraductions, (List{{Es, ""}})) << "only the first goes";
    // English is the current record and French is in neither place, so both calls leave everything
    // as it was.
    t.RemoveTraduction(En);
    t.RemoveTraduction(Fr);
    EXPECT_EQ(t.currentTraduction, (T{En, "x-10"})) << "the current record is never removed";
    EXPECT_EQ(t.otherTraductions, (List{{Es, ""}}));

    // Removal by record compares language and text together. Of the two equal French records the
    // first goes, and the Portuguese one survives a request that matches its language but not its
    // text.
    t.otherTraductions = {{Fr, "a"}, {Pt, "b"}, {Fr, "a"}};
    t.RemoveTraduction(T{Fr, "a"});
    EXPECT_EQ(t.otherTraductions, (List{{Pt, "b"}, {Fr, "a"}}));
    t.RemoveTraduction(T{Pt, "other text"});
    EXPECT_EQ(t.otherTraductions, (List{{Pt, "b"}, {Fr, "a"}})) << "not in the list: nothing";

    // A record from outside the list: the list grows by the old current one.
    t.UpdateLanguage(T{It, "uno"});
    EXPECT_EQ(t.currentTraduction, (T{It, "uno"}));
    EXPECT_EQ(t.otherTraductions, (List{{Pt, "b"}, {Fr, "a"}, {En, "x-10"}}));
    EXPECT_EQ(t.text(), "uno");

    // A record made without arguments is English with an empty text.
    EXPECT_EQ(T(), (T{En, ""}));
    EXPECT_EQ(T(Pt), (T{Pt, ""}));
}

// ---------------------------------------------------------------------------
// Every text at once

TEST(UpdateAllLanguages, ReachesActiveTextsOnlyAndAMissingLanguageStopsNoOther) {
    SmallApp app(En);
    // The text without Portuguese stands before "C", so a switch that stopped at the first failure
    // would leave "C" at "c-10".
    ASSERT_TRUE(app.Load({Label("A", "a"),
                          Label("NoPortuguese", "n", {En, Fr, Es}),
                          {{"name", "Panel"}, {"active", false}, {"children", {Label("B", "b")}}},
                          Label("C", "c")}));
    // Besides checking the start, this empties the log, so the warnings read later belong to the
    // switch.
    ASSERT_TRUE(app.Warnings().empty());

    M::SetLanguage(app.engine, Pt);
    EXPECT_EQ(app.prefs.Find("Language"), Pt);
    EXPECT_EQ(*M::CurrentLanguage(app.engine), Pt);
    EXPECT_EQ(app.TextAt("A").text(), "a-28");
    EXPECT_EQ(app.TextAt("NoPortuguese").text(), "");
    EXPECT_EQ(app.TextAt("C").text(), "c-28") << "a text after the one without Portuguese";
    EXPECT_EQ(app.TextAt("Panel/B").text(), "b-10") << "hidden texts are not told";
    EXPECT_EQ(app.Warnings(), std::vector<std::string>{"Language not present"});

    // The no-argument form repeats the current language; only the blank one
    // warns again, the others are already there.
    M::UpdateAllLanguages(app.engine);
    EXPECT_EQ(app.TextAt("A").text(), "a-28");
    // The blank text still has English as its current record, so asking for 28 searches its others
    // again and misses again. "A" and "C" already have 28 as current and stay silent.
    EXPECT_EQ(app.Warnings(), std::vector<std::string>{"Language not present"});
}

// Showing a text settles the language anew from the store, or from the system if nothing is
// stored. In the unstored case the current language drops from 34 back to 10 while "A" keeps its
// Spanish text, so the two labels then differ in language.
TEST(UpdateAllLanguages, HiddenTextsCatchUpWhenShown) {
    struct Case {
        const char* name;
        bool stored;        // through SetLanguage, or only UpdateAllLanguages
        const char* shown;  // what the text shown later displays
        int current;        // the current language afterwards
    };
    const Case cases[] = {
        {"a stored choice is what a text shown later displays", true, "b-34", Es},
        {"an unstored switch gives way to the system language", false, "b-10", En},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SmallApp app(En);
        ASSERT_TRUE(
            app.Load({Label("A", "a"), {{"name", "Panel"}, {"active", false}, {"children", {Label("B", "b")}}}}));
        if (c.stored)
            M::SetLanguage(app.engine, Es);
        else
            M::UpdateAllLanguages(app.engine, Es);
        EXPECT_EQ(app.TextAt("A").text(), "a-34");
        // Checked before the panel is shown, so that any change in "B" afterwards comes from
        // SetActive.
        EXPECT_EQ(app.TextAt("Panel/B").text(), "b-10");
        app.engine.Find("Panel")->SetActive(true);
        EXPECT_EQ(app.TextAt("Panel/B").text(), c.shown);
        EXPECT_EQ(*M::CurrentLanguage(app.engine), c.current);
        EXPECT_EQ(app.TextAt("A").text(), "a-34") << "a text already shown is not touched";
    }
}

// The labels' first record is English, so "a-14" proves that loading alone makes the switch, with
// no request from the test. A label without French is blanked at the start, just as it is by a
// later switch.
TEST(MultiLanguageTextStart, AFrenchSystemShowsFrenchAtOnce) {
    SmallApp app(Fr);
    ASSERT_TRUE(app.Load({Label("A", "a"), Label("NoFrench", "n", {En, Es})}));
    EXPECT_EQ(app.TextAt("A").text(), "a-14");
    EXPECT_EQ(app.TextAt("NoFrench").text(), "");
    EXPECT_EQ(app.Warnings(), std::vector<std::string>{"Language not present"});
    EXPECT_EQ(*M::CurrentLanguage(app.engine), Fr);
}

// ---------------------------------------------------------------------------
// Scene data

TEST(TranslatableLabelInTheScene, ReplacesThePlainLabelAndTakesTheText) {
    SmallApp app(En);
    json onButton = Label("Go", "go");
    onButton["kind"] = "button";
    ASSERT_TRUE(app.Load({Label("A", "a"), onButton})) << app.Errors();
    GameObject* a = app.engine.Find("A");
    int labels = 0;
    // The cast also matches classes derived from Text, so a plain label left beside the
    // translatable one would make the count 2.
    for (const auto& c : a->components()) labels += dynamic_cast<Text*>(c.get()) != nullptr;
    EXPECT_EQ(labels, 1) << "no plain label next to the translatable one";
    EXPECT_NE(dynamic_cast<MultiLanguageText*>(a->Get<Text>()), nullptr);
    EXPECT_EQ(a->Get<Text>()->text(), "a-10");
    GameObject* go = app.engine.Find("Go");
    EXPECT_NE(go->Get<Button>(), nullptr) << "a button keeps its button";
    EXPECT_EQ(go->Get<Text>()->text(), "go-10");
}

TEST(TranslatableLabelInTheScene, BadRecordsAreSceneErrorsNamingTheField) {
    struct Case {
        const char* name;
        json fields;
        const char* expected;
    };
    // The braces decide the JSON type. A list holding one pair that starts with a string becomes
    // an object, so the last case gives an object where a list is due, while the case before it
    // gives a list of one record.
    const Case cases[] = {
        {"language as a word",
         {{"currentTraduction", {{"language", "fr"}, {"text", "x"}}}},
         "fields.currentTraduction: \"language\" must be a language number"},
        {"misspelt key", {{"currentTraduction", {{"lang", 14}}}}, "a translation has no key \"lang\""},
        {"text not a string",
         {{"otherTraductions", {{{"language", 14}, {"text", 3}}}}},
         "fields.otherTraductions: \"text\" must be a string"},
        {"list not a list", {{"otherTraductions", {{"language", 14}}}}, "fields.otherTraductions"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SmallApp app(En);
        json label = {
            {"name", "L"}, {"kind", "text"}, {"components", {{{"class", "MultiLanguageText"}, {"fields", c.fields}}}}};
        EXPECT_FALSE(app.Load(json::array({label})));
        // Taken once, since reading the errors empties the log and two searches follow. The
        // message must name both the object's place in the scene and the faulty field.
        const std::string errors = app.Errors();
        EXPECT_NE(errors.find("objects[0] \"L\""), std::string::npos) << errors;
        EXPECT_NE(errors.find(c.expected), std::string::npos) << errors;
    }
    // MultiLanguageManager cannot be put on an object as a component, so a scene that tries it is
    // refused.
    SmallApp app(En);
    EXPECT_FALSE(app.Load({{{"name", "X"}, {"components", {{{"class", "MultiLanguageManager"}}}}}}));
    EXPECT_NE(app.Errors().find("has only class-wide members"), std::string::npos);
}

}  // namespace
}  // namespace orv
