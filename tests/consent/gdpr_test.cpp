// The consent flow at start, the privacy-options button and form, and the
// support mail: through the real scene with the simulated platforms on a
// profile, and in small scenes where frame timing or a missing button matters.
#include "consent/gdpr.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/registry.h"
#include "orvandel_settings.h"
#include "platform/consent.h"
#include "platform/engine.h"
#include "support/app_fixture.h"
#include "support/temp_dir.h"

namespace orv {
namespace {

namespace fs = std::filesystem;

// Tests declare this directory ahead of their Player. Locals are destroyed in reverse order, so
// the directory object outlives the player that was given paths into it.
class ConsentDir {
public:
    // The unnamed stream is destroyed at the end of its statement, which flushes and closes the
    // file before the path goes to a reader. Writing the same name again replaces the old
    // contents.
    std::string Write(const std::string& name, const std::string& text) const {
        std::ofstream(Path(name)) << text;
        return Path(name);
    }
    std::string Path(const std::string& name) const { return dir_.path() + "/" + name; }

private:
    test::TempDir dir_{"orv-consent"};
};

// A player on a consent profile; `prefs` empty keeps the store in memory.
Options ProfileOptions(const ConsentDir& dir, const std::string& profile, const std::string& prefs = "") {
    // `prefs` is a bare file name inside `dir`, not a path. Passing the same directory and name
    // twice gives two players the same store, which is how the persistence test simulates a
    // restart.
    Options o = test::MemoryOptions();
    o.consentFile = dir.Write("profile.json", profile);
    if (!prefs.empty()) o.prefsPath = dir.Path(prefs);
    return o;
}

std::string Cmd(Player& p, const std::string& line) {
    std::ostringstream out, err;
    p.Run(line, out, err);
    // Any text on the error stream fails the test, so a mistyped button or command cannot pass
    // unnoticed. EXPECT lets the test carry on and still return the output.
    EXPECT_EQ(err.str(), "") << line;
    std::string s = out.str();
    // Only the one closing line break goes. Breaks between log lines stay, so the result can be
    // compared with Join, and a command that prints nothing gives "".
    if (!s.empty() && s.back() == '\n') s.pop_back();
    return s;
}

// These are lines as the `log` command prints them, with the level and quotes. The frame-by-frame
// test reads the Log object itself and therefore expects the bare text.
const char kInitializing[] = "info \"Google Mobile Ads Initializing.\"";
const char kComplete[] = "info \"Google Mobile Ads initialization complete.\"";
const char kFailed[] = "error \"Google Mobile Ads initialization failed.\"";

// {"a", "b"} becomes "a\nb" and an empty list becomes "", which is also what `log` returns when
// nothing was logged. An empty `log` column below therefore asserts silence.
std::string Join(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += (out.empty() ? "" : "\n") + l;
    return out;
}

TEST(ConsentFlow, StartUpPathsByProfile) {
    struct Row {
        const char* name;
        const char* profile;
        std::vector<std::string> press;  // buttons pressed after the start
        std::vector<std::string> log;    // everything logged, in order
        const char* initialized;
        const char* privacyButton;
    };
    // "null" means the flag holds no value, which differs from false. Two contrasts matter: an
    // update or form error ends the flow before the privacy button is shown, even with status 2,
    // while a failed initialisation still shows it. The player's answer also outranks
    // `canRequestAds`: accepting starts the ads although the profile says false, and declining
    // stops them although the default is true.
    const Row rows[] = {
        {"update error: flow ends, button untouched",
         R"({"updateError": "Consent info unavailable", "privacyOptions": 2})",
         {},
         {"error \"Consent info unavailable\""},
         "null",
         "false"},
        {"no form, requests allowed", "{}", {}, {kInitializing, kComplete}, "true", "false"},
        {"adapters in the map's order",
         R"({"adapters": [["B.Adapter", 1], ["A.Adapter", 0]]})",
         {},
         {kInitializing, "info \"Adapter B.Adapter is Ready\"", "info \"Adapter A.Adapter is NotReady\"", kComplete},
         "true",
         "false"},
        {"requests not allowed: no initialisation, privacy button shown",
         R"({"canRequestAds": false, "privacyOptions": 2})",
         {},
         {},
         "null",
         "true"},
        {"requests not allowed, options not required: button hidden",
         R"({"canRequestAds": false})",
         {},
         {},
         "null",
         "false"},
        {"form declined: privacy button shown",
         R"({"formRequired": true, "privacyOptions": 2})",
         {"BotonRechazarConsentimiento"},
         {},
         "null",
         "true"},
        {"form accepted",
         R"({"formRequired": true, "canRequestAds": false, "privacyOptions": 2})",
         {"BotonAceptarConsentimiento"},
         {kInitializing, kComplete},
         "true",
         "true"},
        {"form error",
         R"({"formRequired": true, "formError": "Form failed to load", "privacyOptions": 2})",
         {},
         {"error \"Form failed to load\""},
         "null",
         "false"},
        {"initialisation fails: privacy button shown all the same",
         R"({"adsInit": "fail", "privacyOptions": 2})",
         {},
         {kInitializing, kFailed},
         "null",
         "true"},
        {"privacy status 0: hidden", R"({"privacyOptions": 0})", {}, {kInitializing, kComplete}, "true", "false"},
        {"privacy status 1: hidden", R"({"privacyOptions": 1})", {}, {kInitializing, kComplete}, "true", "false"},
        {"privacy status 2: shown", R"({"privacyOptions": 2})", {}, {kInitializing, kComplete}, "true", "true"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ConsentDir dir;
        Player p(ProfileOptions(dir, row.profile));
        for (const auto& button : row.press) {
            // No frame is requested before this check, so the form must already be open once the
            // Player is built. The flag has to be empty still, because initialisation may not
            // begin before the answer.
            EXPECT_EQ(Cmd(p, "get ConsentForm.panel"), "true") << "the form waits for the answer";
            EXPECT_EQ(Cmd(p, "get Gdpr._isInitialized"), "null");
            Cmd(p, "press " + button);
        }
        // The update, the form and the initialisation each report back on a later frame. Four
        // frames cover those three steps with one to spare, so a late extra message would be
        // caught too.
        Cmd(p, "frames 4");
        EXPECT_EQ(Cmd(p, "log"), Join(row.log));
        EXPECT_EQ(Cmd(p, "get Gdpr._isInitialized"), row.initialized);
        EXPECT_EQ(Cmd(p, "get Gdpr._privacyButton"), row.privacyButton);
        EXPECT_EQ(Cmd(p, "get ConsentForm.panel"), "false");
    }
}

TEST(ConsentFlow, FailedInitialisationIsRetriedAtTheNextSceneStartAndSuccessIsKept) {
    ConsentDir dir;
    Player p(ProfileOptions(dir, R"({"adsInit": "fail"})"));
    // Reading the log also empties it. Taking the failure lines here means the later comparisons
    // see only what the next scene start adds.
    EXPECT_EQ(Cmd(p, "log"), Join({kInitializing, kFailed}));

    ConsentProfile ok;
    // The profile is swapped under the running engine, so the retry happens in the same run. It is
    // possible because a failure leaves the flag without a value instead of at false.
    PlatformsOf(p.engine()).simulated.SetProfile(ok);
    Cmd(p, "call MenuManager.LoadScene main");
    Cmd(p, "frames 4");
    EXPECT_EQ(Cmd(p, "log"), Join({kInitializing, kComplete}));
    EXPECT_EQ(Cmd(p, "get Gdpr._isInitialized"), "true");

    // The flag has to outlive the scene that set it. If loading reset it, this second load would
    // log the two initialisation lines again.
    Cmd(p, "call MenuManager.LoadScene main");
    Cmd(p, "frames 4");
    EXPECT_EQ(Cmd(p, "log"), "") << "initialised once per run";
    EXPECT_EQ(Cmd(p, "get Gdpr._isInitialized"), "true");
}

// Two consent objects start in one scene: each callback lands a frame later,
// and the flag set before initialising keeps the second from starting another.
TEST(ConsentFlow, CallbacksComeOnLaterFramesAndOnlyOneInitialisationRuns) {
    Log log;
    Prefs prefs("", log);
    RecordingUrlOpener urls;
    Services services;
    // Services holds plain pointers, so the log, store and opener are declared before the engine
    // and are destroyed after it.
    services.log = &log;
    services.prefs = &prefs;
    services.urls = &urls;
    // The engine is built by hand because a Player has already run frames by the time its
    // constructor returns. Here each Frame call is one observable step. The scene comes from JSON,
    // so the directory need not exist.
    Engine engine(services, AppRegistry(), "/nonexistent");
    const nlohmann::json gdpr = {{"class", "Gdpr"}};
    ASSERT_TRUE(engine.LoadSceneJson(
        {{"objects", {{{"name", "A"}, {"components", {gdpr}}}, {{"name", "B"}, {"components", {gdpr}}}}}}, "test"));
    // Take empties the log, so each check covers only the messages since the previous one.
    auto texts = [&] {
        std::vector<std::string> out;
        for (const auto& l : log.Take()) out.push_back(l.text);
        return out;
    };
    // This is a reference to the live flag that both components share, so later reads follow its
    // changes. It has three states: no value before initialising, false while it runs and true
    // once it has succeeded.
    std::optional<bool>& flag = *Gdpr::IsInitialized(engine);
    EXPECT_TRUE(texts().empty());
    engine.Frame();  // the consent-information updates
    EXPECT_TRUE(texts().empty());
    EXPECT_FALSE(flag.has_value());
    engine.Frame();  // the forms (not required)
    // Both components get their form callback in this frame, yet the list must hold exactly one
    // line. A second start would add a second "Initializing".
    EXPECT_EQ(texts(), std::vector<std::string>{"Google Mobile Ads Initializing."});
    EXPECT_EQ(flag, std::optional<bool>(false));
    engine.Frame();  // the initialisation; no privacy button to set
    EXPECT_EQ(texts(), std::vector<std::string>{"Google Mobile Ads initialization complete."});
    EXPECT_EQ(flag, std::optional<bool>(true));
    engine.Frame();
    EXPECT_TRUE(texts().empty()) << "no error for the unset button, nothing more";
    // An empty queue shows that the quiet last frame is really the end, not a callback that is
    // merely still waiting.
    EXPECT_EQ(PlatformsOf(engine).simulated.Pending(), 0);
}

TEST(PrivacyOptions, FormErrorIsLoggedWithItsMessage) {
    ConsentDir dir;
    Player p(ProfileOptions(dir, R"({"privacyOptions": 2, "privacyFormError": "No form to show"})"));
    // Discards the start-up lines, since this profile also initialises the ads, so that the
    // comparison below holds only the privacy form's messages.
    Cmd(p, "log");
    Cmd(p, "press BotonMenu");
    Cmd(p, "press BotonPrivacidad");
    Cmd(p, "frames 2");
    EXPECT_EQ(Cmd(p, "log"),
              "info \"Showing privacy options form.\"\n"
              "error \"Error showing privacy options form with error: No form to show\"");
    EXPECT_EQ(Cmd(p, "get ConsentForm.panel"), "false");
}

// The consent answer is kept in the store: the form is not asked again, and
// the privacy-options form changes it for the next start.
TEST(PrivacyOptions, TheAnswerPersistsAndCanBeChanged) {
    ConsentDir dir;
    const char* profile = R"({"formRequired": true, "privacyOptions": 2})";
    {
        // The inner block destroys the first player before the second one starts, so the second
        // can know the answer only from prefs.txt.
        Player p(ProfileOptions(dir, profile, "prefs.txt"));
        Cmd(p, "press BotonAceptarConsentimiento");
        Cmd(p, "frames 3");
        EXPECT_EQ(Cmd(p, "pref ConsentAdsAllowed"), "1");
        EXPECT_EQ(Cmd(p, "get Gdpr._isInitialized"), "true");
        Cmd(p, "press BotonMenu");
        Cmd(p, "press BotonPrivacidad");
        // One panel with the same two buttons serves both the first question and the later
        // options. Only the titles tell which is open, so both are checked.
        EXPECT_EQ(Cmd(p, "get ConsentForm.optionsTitle"), "true");
        EXPECT_EQ(Cmd(p, "get ConsentForm.consentTitle"), "false");
        Cmd(p, "press BotonRechazarConsentimiento");
        Cmd(p, "frames 2");
        // The stored answer goes from 1 to 0 within one run, so the options form must overwrite
        // the earlier answer, not just fill in a missing one.
        EXPECT_EQ(Cmd(p, "pref ConsentAdsAllowed"), "0");
        Cmd(p, "log");
    }
    Player again(ProfileOptions(dir, profile, "prefs.txt"));
    EXPECT_EQ(Cmd(again, "get ConsentForm.panel"), "false") << "answered before: no form";
    Cmd(again, "frames 3");
    // The profile still requires the form and leaves `canRequestAds` at its default of true.
    // Silence here therefore proves that the stored 0 decides.
    EXPECT_EQ(Cmd(again, "log"), "") << "declined: no initialisation";
    EXPECT_EQ(Cmd(again, "get Gdpr._isInitialized"), "null");
}

// Declining does not lock the user out: the menu offers the privacy options,
// and allowing there starts the ads in the same run.
TEST(PrivacyOptions, AfterDecliningTheMenuOffersThemAndAllowingStartsTheAds) {
    ConsentDir dir;
    Player p(ProfileOptions(dir, R"({"formRequired": true, "privacyOptions": 2})"));
    Cmd(p, "press BotonRechazarConsentimiento");
    Cmd(p, "frames 3");
    // This read empties the log as well, so the three lines expected at the end can come only from
    // the second answer.
    EXPECT_EQ(Cmd(p, "log"), "");
    EXPECT_EQ(Cmd(p, "get Gdpr._isInitialized"), "null");
    Cmd(p, "press BotonCerrarTutorial");
    Cmd(p, "press BotonMenu");
    EXPECT_EQ(Cmd(p, "get Gdpr._privacyButton"), "true");
    Cmd(p, "press BotonPrivacidad");
    Cmd(p, "frames 2");
    EXPECT_EQ(Cmd(p, "get ConsentForm.panel"), "true");
    EXPECT_EQ(Cmd(p, "get ConsentForm.optionsTitle"), "true");
    Cmd(p, "press BotonAceptarConsentimiento");
    Cmd(p, "frames 3");
    EXPECT_EQ(Cmd(p, "pref ConsentAdsAllowed"), "1");
    // The order matters: the form is announced first, and initialisation follows only after the
    // acceptance. No scene is reloaded in between, so the form's own callback must start it.
    EXPECT_EQ(Cmd(p, "log"), Join({"info \"Showing privacy options form.\"", kInitializing, kComplete}));
    EXPECT_EQ(Cmd(p, "get Gdpr._isInitialized"), "true");
}

TEST(SupportMail, EscapesBlanksAsPercentTwentyAndKeepsPlusEscaped) {
    // In a mailto subject "+" is a literal plus, so a blank has to become %20 and a real plus %2B.
    // "a+b c" checks both together: mixing them up would give "a%20b%20c". Characters beyond ASCII
    // are escaped per UTF-8 byte, so "ñ" yields two groups and "€" three, while "-", "_", "." and
    // "~" pass unchanged.
    const std::pair<const char*, const char*> rows[] = {
        {"Orvandel", "Orvandel"},  {"a b", "a%20b"}, {"+", "%2B"},           {"a+b c", "a%2Bb%20c"},
        {"ñ€", "%C3%B1%E2%82%AC"}, {"", ""},         {"x-y_z.~", "x-y_z.~"}, {"?&=", "%3F%26%3D"},
    };
    for (const auto& [text, escaped] : rows) EXPECT_EQ(Gdpr::MyEscapeURL(text), escaped) << text;
}

TEST(SupportMail, LinkAndTrackingWarning) {
    Player p(test::MemoryOptions());
    Cmd(p, "log");
    Cmd(p, "press BotonMenu");
    Cmd(p, "press BotonSoporte");
    // `opened` prints the link as a JSON string, so the expected value goes through dump to get
    // the same quotes.
    EXPECT_EQ(Cmd(p, "opened"),
              nlohmann::json("mailto:" + std::string(settings::kSupportMail) + "?subject=Orvandel").dump());
    Cmd(p, "call Gdpr.PedirATT");
    EXPECT_EQ(Cmd(p, "log"), "warning \"The App Tracking Transparency dialog can only be requested on iOS.\"");
    // The earlier read emptied the list, so "" means that the tracking request opened nothing
    // itself.
    EXPECT_EQ(Cmd(p, "opened"), "");
}

TEST(ConsentProfileFile, KeysAreCheckedAndMissingOnesKeepTheDefaults) {
    std::string error;
    // A null `updateError` is accepted like an absent one, the word "fail" becomes `adsInitOk` =
    // false, and the omitted `canRequestAds` keeps its default of true.
    auto p = ConsentProfile::FromJson(nlohmann::json::parse(R"({"formRequired": true, "updateError": null,
        "adapters": [["X", 1]], "adsInit": "fail", "privacyOptions": 0})"),
                                      error);
    ASSERT_TRUE(p) << error;
    EXPECT_TRUE(p->formRequired);
    EXPECT_TRUE(p->canRequestAds);
    EXPECT_FALSE(p->adsInitOk);
    EXPECT_EQ(p->privacyOptions, 0);
    ASSERT_TRUE(p->adapters);
    EXPECT_EQ(p->adapters->size(), 1u);
    // An unknown key is refused, so a misspelling cannot silently leave a default in place. The
    // large numbers guard the range check: 4294967296 is 2^32 and would become 0 in 32 bits,
    // 4294967297 would become 1, and 18446744073709551617 is 2^64 + 1, beyond any 64-bit integer.
    // 1.0 is refused for its type although its value is in range.
    const char* bad[] = {R"({"formRequierd": true})", R"({"privacyOptions": 3})", R"({"adsInit": "maybe"})",
                         R"({"adapters": [["X", 2]]})", R"({"canRequestAds": "yes"})", "[]",
                         // whole numbers that would wrap to an accepted value
                         R"({"privacyOptions": 4294967296})", R"({"adapters": [["X", 4294967297]]})",
                         R"({"privacyOptions": 18446744073709551617})", R"({"privacyOptions": 1.0})"};
    for (const char* text : bad) {
        // Cleared on each round so that a message left by the previous text cannot satisfy the
        // check below.
        error.clear();
        EXPECT_FALSE(ConsentProfile::FromJson(nlohmann::json::parse(text), error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

// Files somebody else wrote: each refused with one line naming the file, and
// never a crash, a hang or an exhausted memory.
TEST(ConsentProfileFile, HostileFilesAreRefusedWithOneLine) {
    const std::string dir = ::testing::TempDir();
    auto write = [&](const std::string& name, const std::string& text) {
        const std::string path = dir + "/" + name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    };
    // A parser that recurses once per bracket could exhaust the stack at 100000 levels, so the
    // depth must be limited before the value is built.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    struct Case {
        std::string path;
        const char* says;
    };
    // /dev/zero never ends, so the file type has to be checked before reading. A repeated key
    // needs its own check, because the JSON library by default accepts it without an error.
    const Case cases[] = {
        {write("deep.json", "{\"adapters\": " + deep + "}"), "nested deeper than"},
        {write("twice.json", R"({"formRequired": true, "formRequired": false})"), "given twice"},
        {write("broken.json", R"({"formRequired": )"), "not valid JSON"},
        {dir, "not a regular file"},
        {"/dev/zero", "not a regular file"},
        {dir + "/missing.json", "cannot read"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ConsentProfile::FromFile(c.path, error)) << c.path;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.path << ": " << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
        EXPECT_LT(error.size(), 400u) << "a short message";
    }
    // A value too big for a message is shown cut.
    std::string error;
    // The 10000-character value is valid JSON but not an accepted word. A message quoting it whole
    // would break the 400-character limit.
    const std::string longText = "{\"adsInit\": \"" + std::string(10000, 'x') + "\"}";
    EXPECT_FALSE(ConsentProfile::FromFile(write("long.json", longText), error));
    EXPECT_LT(error.size(), 400u) << error.substr(0, 200);
}

}  // namespace
}  // namespace orv
