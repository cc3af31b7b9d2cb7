// The consent flow through the built orvandel-cli with --consent profiles.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

struct Outcome {
    std::string out, err;
    int status = -1;
};

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class ConsentPlayer : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/orvandel-consent-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
    }
    void TearDown() override { std::system(("rm -rf '" + dir_ + "'").c_str()); }

    // Runs a script; `profile` (when not empty) is passed with --consent.
    Outcome Play(const std::string& script, const std::string& profile = "") {
        std::ofstream(dir_ + "/script.txt", std::ios::binary) << script;
        std::string consent;
        if (!profile.empty()) {
            std::ofstream(dir_ + "/profile.json", std::ios::binary) << profile;
            consent = " --consent '" + dir_ + "/profile.json'";
        }
        const std::string cmd = "'" ORV_CLI "' --prefs '" + dir_ + "/prefs.txt' --system-language 10" + consent +
                                " --script '" + dir_ + "/script.txt' >'" + dir_ + "/out' 2>'" + dir_ + "/err'";
        Outcome r;
        const int raw = std::system(cmd.c_str());
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        r.out = Slurp(dir_ + "/out");
        r.err = Slurp(dir_ + "/err");
        return r;
    }

    std::string dir_;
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
    const std::string profile =
        R"({"formRequired": true, "privacyOptions": 2, "adapters": [["Sim.Adapter", 1]]})";
    Outcome r = Play("log\nget ConsentForm.panel\npress BotonAceptarConsentimiento\nframes 2\nlog\n"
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
    EXPECT_EQ(first.rfind("error \"Consent profile not used: ", 0), 0u) << first;
    EXPECT_NE(first.find("formRequired"), std::string::npos) << first;
    std::string rest((std::istreambuf_iterator<char>(lines)), std::istreambuf_iterator<char>());
    EXPECT_EQ(rest, "info \"Google Mobile Ads Initializing.\"\ninfo \"Google Mobile Ads initialization complete.\"\n");
}

}  // namespace
