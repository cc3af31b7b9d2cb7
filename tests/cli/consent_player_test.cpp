// The consent flow through the built orvandel-cli with --consent profiles.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "support/cli_runner.h"

namespace {

using orv::test::Outcome;

class ConsentPlayer : public orv::test::CliRunner {
protected:
    ConsentPlayer() : CliRunner("orvandel-consent") {}

    // Runs a script; `profile` (when not empty) is passed with --consent.
    Outcome Play(const std::string& script, const std::string& profile = "") {
        // An empty profile leaves the option out, so the player starts on its default. Otherwise
        // the profile is written into the test's folder, and its path is quoted because the
        // options go through a shell.
        std::string consent;
        if (!profile.empty()) {
            std::ofstream(dir_ + "/profile.json", std::ios::binary) << profile;
            consent = "--consent '" + dir_ + "/profile.json'";
        }
        return CliRunner::Play(script, consent);
    }
};

TEST_F(ConsentPlayer, DefaultProfileInitialisesAtStart) {
    Outcome r = Play("log\nget Gdpr._isInitialized\nget Gdpr._privacyButton\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out,
              "info \"Google Mobile Ads Initializing.\"\n"
              "info \"Google Mobile Ads initialization complete.\"\n"
              "true\nfalse\n");
}

TEST_F(ConsentPlayer, RequiredFormWaitsForTheAnswerAndTheAnswerIsStored) {
    const std::string profile = R"({"formRequired": true, "privacyOptions": 2, "adapters": [["Sim.Adapter", 1]]})";
    // The first log prints nothing, which shows that no ads start-up is logged while the form
    // waits; the expected output therefore opens with the panel's true. After the press, two
    // frames pass before the log is read again.
    Outcome r = Play(
        "log\nget ConsentForm.panel\npress BotonAceptarConsentimiento\nframes 2\nlog\n"
        "get Gdpr._privacyButton\npref ConsentAdsAllowed\n",
        profile);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out,
              "true\n"
              "info \"Google Mobile Ads Initializing.\"\n"
              "info \"Adapter Sim.Adapter is Ready\"\n"
              "info \"Google Mobile Ads initialization complete.\"\n"
              "true\n1\n");
    // The next start remembers the answer: no form.
    r = Play("get ConsentForm.panel\nlog\n", profile);
    // The second run works in the same folder as the first, so the stored answer is found and the
    // start-up lines appear without a press.
    EXPECT_EQ(r.out,
              "false\n"
              "info \"Google Mobile Ads Initializing.\"\n"
              "info \"Adapter Sim.Adapter is Ready\"\n"
              "info \"Google Mobile Ads initialization complete.\"\n");
}

TEST_F(ConsentPlayer, ABadProfileIsLoggedAndTheDefaultsServe) {
    Outcome r = Play("log\n", R"({"formRequired": "yes"})");
    EXPECT_EQ(r.status, 0) << r.err;
    std::istringstream lines(r.out);
    std::string first;
    std::getline(lines, first);
    // rfind with position 0 asks whether the line starts with the text. The wording after it is
    // left open, and the next check looks just for the offending key's name.
    EXPECT_EQ(first.rfind("error \"Consent profile not used: ", 0), 0u) << first;
    EXPECT_NE(first.find("formRequired"), std::string::npos) << first;
    // What remains must be exactly the default start-up lines, so nothing else follows the error.
    std::string rest((std::istreambuf_iterator<char>(lines)), std::istreambuf_iterator<char>());
    EXPECT_EQ(rest, "info \"Google Mobile Ads Initializing.\"\ninfo \"Google Mobile Ads initialization complete.\"\n");
}

}  // namespace
