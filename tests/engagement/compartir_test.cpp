// Rating answers, sharing and the store links through the real scene; the
// desktop host's opener against a stand-in xdg-open.
#include "engagement/compartir.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <thread>

#include "app/host.h"
#include "orvandel_settings.h"
#include "support/app_fixture.h"
#include "support/temp_dir.h"

namespace orv {
namespace {

namespace fs = std::filesystem;

// Gives an expected link the same JSON quotes and escapes that `opened` prints.
std::string Quoted(std::string_view s) { return nlohmann::json(std::string(s)).dump(); }

class Rating : public test::AppFixture {
protected:
    void Calculate() { Press("BotonCalcular"); }
    bool Shown() { return Get("GestorCanvas.canvasRating") == "true"; }
    std::string Pref(const std::string& key) { return Cmd("pref " + key); }
    // The canvas stays hidden for 18 calculations and appears on the 19th, when the stored counter
    // reads 19. An ASSERT that fails in here leaves only this helper; the calling test goes on.
    void CalculateUntilShown() {
        for (int press = 1; press <= 18; ++press) {
            Calculate();
            ASSERT_FALSE(Shown()) << "press " << press;
        }
        Calculate();
        ASSERT_TRUE(Shown());
        ASSERT_EQ(Pref("Rating"), "19");
    }
};

TEST_F(Rating, RateNowOpensTheAndroidPageAndEndsPrompting) {
    CalculateUntilShown();
    Press("BotonRatearAhora");
    EXPECT_EQ(Cmd("opened"), Quoted(settings::kStoreAndroid));
    EXPECT_EQ(Pref("Rateado"), "1");
    EXPECT_FALSE(Shown());
    // The counter keeps rising after the answer, so it is `Rateado` and not a stopped count that
    // keeps the canvas away. Without that entry, press 20 would show it again, as the "later" test
    // proves.
    for (int press = 20; press <= 23; ++press) {
        Calculate();
        EXPECT_FALSE(Shown()) << "press " << press;
        EXPECT_EQ(Pref("Rating"), std::to_string(press));
    }
    EXPECT_EQ(Cmd("shared"), "");
}

TEST_F(Rating, NeverEndsPromptingWithoutOpeningAnything) {
    CalculateUntilShown();
    Press("BotonNoRatear");
    EXPECT_FALSE(Shown());
    // Refusing stores the same 1 as rating does, so the store does not tell the two answers apart.
    // Only the opened link differs.
    EXPECT_EQ(Pref("Rateado"), "1");
    for (int press = 20; press <= 23; ++press) {
        Calculate();
        EXPECT_FALSE(Shown()) << "press " << press;
        EXPECT_EQ(Pref("Rating"), std::to_string(press));
    }
    EXPECT_EQ(Cmd("opened"), "");
}

TEST_F(Rating, LaterOnlyHidesAndTheNextCalculationShowsItAgain) {
    CalculateUntilShown();
    Press("BotonRatearMasTarde");
    EXPECT_FALSE(Shown());
    // "null" means the key was never written, which is not the same as a stored 0.
    EXPECT_EQ(Pref("Rateado"), "null") << "later stores nothing";
    // This is press 20, directly after the one that first showed the canvas. From 19 on, every
    // calculation may prompt, with no new round of 18 to wait through.
    Calculate();
    EXPECT_TRUE(Shown());
    Calculate();
    EXPECT_TRUE(Shown()) << "a calculation with the canvas up keeps it up";
    EXPECT_EQ(Pref("Rating"), "21");
    EXPECT_EQ(Cmd("opened"), "");
}

// A final line break leaves no trace here: "a\n" and "a" both give one line. Blanks are kept, so a
// line holding a single space still counts.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

TEST_F(Rating, ShareButtonHandsTheFiveLineTextToTheShareSheet) {
    Press("BotonMenu");
    Press("BotonCompartir");
    // The command prints a JSON string on one line. Parsing it turns the escaped breaks back into
    // real ones, which Lines needs.
    const auto shared = nlohmann::json::parse(Cmd("shared")).get<std::string>();
    EXPECT_EQ(Lines(shared),
              (std::vector<std::string>{"Orvandel Android: ", " " + std::string(settings::kStoreAndroid) + " ", " ",
                                        " Orvandel IOS: ", " " + std::string(settings::kStoreIos)}));
    // The exact comparison also covers a trailing line break, which the split into lines would
    // hide.
    EXPECT_EQ(shared, compartir::ShareText());
    EXPECT_EQ(Cmd("opened"), "");
}

TEST_F(Rating, EachPromotedAppOpensItsOwnLinkOnly) {
    Press("BotonMenu");
    Press("BotonMasApps");
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i + 1);
        // Buttons count from 1 and the settings from 0, so BotonPromocion1 must open entry 0. Each
        // read of `opened` empties it, so a press that opened two links would fail.
        Press("BotonPromocion" + std::to_string(i + 1));
        EXPECT_EQ(Cmd("opened"), Quoted(settings::kPromotedApps[i]));
    }
    EXPECT_EQ(Get("GestorCanvas.canvasCrossPromo"), "true") << "the canvas stays open";
    EXPECT_EQ(Pref("Rateado"), "null");
    EXPECT_EQ(Cmd("shared"), "");
}

// Path and query keys of a web link.
struct Link {
    std::string scheme, host, path;
    std::map<std::string, std::string> query;
};
// Text without "://" gives a Link with every field empty, which the scheme check then reports.
// Nothing is percent-decoded.
Link ParseLink(std::string_view url) {
    Link l;
    const size_t colon = url.find("://");
    if (colon == std::string_view::npos) return l;
    l.scheme = url.substr(0, colon);
    url.remove_prefix(colon + 3);
    const size_t slash = url.find('/');
    // With no slash the position is npos, and substr then takes the whole rest as the host.
    l.host = url.substr(0, slash);
    if (slash == std::string_view::npos) return l;
    url.remove_prefix(slash);
    const size_t q = url.find('?');
    l.path = url.substr(0, q);
    if (q == std::string_view::npos) return l;
    std::stringstream pairs{std::string(url.substr(q + 1))};
    for (std::string kv; std::getline(pairs, kv, '&');) {
        const size_t eq = kv.find('=');
        // "a=1&b" gives a the value "1" and b an empty one. If a key is repeated, the last value
        // wins.
        l.query[kv.substr(0, eq)] = eq == std::string::npos ? "" : kv.substr(eq + 1);
    }
    return l;
}

// The release settings keep the form the store and the share text rely on.
TEST(StoreLinks, AndroidLinksAreDetailsPagesWithAnId) {
    std::vector<std::string_view> android = {settings::kStoreAndroid};
    for (auto promo : settings::kPromotedApps) android.push_back(promo);
    int withLanguageAndCountry = 0;
    for (std::string_view url : android) {
        SCOPED_TRACE(std::string(url));
        const Link l = ParseLink(url);
        EXPECT_EQ(l.scheme, "https");
        EXPECT_FALSE(l.host.empty());
        EXPECT_EQ(l.path, "/store/apps/details");
        // ASSERT, not EXPECT, because `at` on the next line throws when the key is missing.
        ASSERT_TRUE(l.query.count("id"));
        EXPECT_FALSE(l.query.at("id").empty());
        // The && yields 0 or 1, so a link counts only when it carries both keys.
        withLanguageAndCountry += l.query.count("hl") && l.query.count("gl");
    }
    EXPECT_EQ(withLanguageAndCountry, 1) << "one promoted link carries hl and gl";
    std::set<std::string_view> distinct(android.begin(), android.end());
    EXPECT_EQ(distinct.size(), android.size()) << "five different pages";
    const Link ios = ParseLink(settings::kStoreIos);
    EXPECT_EQ(ios.scheme, "https");
    EXPECT_FALSE(ios.host.empty());
}

// The desktop host hands links to xdg-open as one argument, no shell between.
class DesktopOpener : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directory(dir_ / "bin");
        const fs::path script = dir_ / "bin" / "xdg-open";
        // The script appends the number of arguments and then each argument on its own line. A
        // call with one argument therefore adds exactly two lines: "1" and the link.
        std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" >> '" << (dir_ / "calls").string() << "'\n";
        fs::permissions(script, fs::perms::owner_all);
        const char* old = std::getenv("PATH");
        // Copied into a string at once, because the setenv below may invalidate the pointer that
        // getenv returned.
        oldPath_ = old ? old : "";
        // The script's directory comes first, so it is found before any installed xdg-open. The
        // system directories stay for the tools that are needed besides.
        setenv("PATH", ((dir_ / "bin").string() + ":/usr/bin:/bin").c_str(), 1);
    }
    void TearDown() override { setenv("PATH", oldPath_.c_str(), 1); }
    // The opener runs as a separate process, so its output arrives at some later time. This polls
    // for two lines per call, so `count` 2 waits for four line breaks. It gives up after 500 waits
    // of 10 ms, about five seconds, and returns what is there, so the caller's comparison fails
    // instead of hanging.
    std::string WaitForCalls(size_t count) {
        std::string calls;
        for (int i = 0; i < 500; ++i) {
            std::ifstream in(dir_ / "calls");
            calls.assign(std::istreambuf_iterator<char>(in), {});
            if (static_cast<size_t>(std::count(calls.begin(), calls.end(), '\n')) >= 2 * count) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return calls;
    }

    // Declared before `dir_`, which is initialised from its path; members are built in declaration
    // order.
    test::TempDir tmp_{"orv-opener"};
    const fs::path dir_ = tmp_.path();
    std::string oldPath_;
};

TEST_F(DesktopOpener, SupportMailAndAHostileLinkReachXdgOpenAsOneArgument) {
    // A semicolon, "$(...)", "&" and backticks all mean something to a shell. If one handled this
    // link, the touch commands would create the two files checked at the end.
    const std::string hostile = "https://example.com/a;touch " + (dir_ / "pwned").string() + ";$(touch " +
                                (dir_ / "pwned2").string() + ")&x=`id`";
    {
        Options o = test::MemoryOptions();
        Host host(o, Host::Kind::Desktop);
        Player player(host);
        std::ostringstream out, err;
        player.Run("press BotonMenu", out, err);
        player.Run("press BotonSoporte", out, err);
        ASSERT_EQ(err.str(), "");
        // Waiting for the first call before making the second fixes the order of the entries; two
        // openers running at once could append either way round.
        WaitForCalls(1);
        host.engine().services().urls->Open(hostile);
        WaitForCalls(2);
    }
    // The whole file is compared, so a split argument would show as a count other than 1, and an
    // altered character or an extra call would fail as well.
    EXPECT_EQ(WaitForCalls(2),
              "1\nmailto:" + std::string(settings::kSupportMail) + "?subject=Orvandel\n1\n" + hostile + "\n");
    EXPECT_FALSE(fs::exists(dir_ / "pwned"));
    EXPECT_FALSE(fs::exists(dir_ / "pwned2"));
}

}  // namespace
}  // namespace orv
