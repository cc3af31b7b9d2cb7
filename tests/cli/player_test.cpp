// The headless player end to end: scripts run through the built orvandel-cli.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "support/cli_runner.h"

namespace {

using orv::test::Outcome;

using PlayerScript = orv::test::CliRunner;

// Feeds short scripts to the built player and judges it from outside, by exit status, standard
// output and error output. Commands in one script act on the same running scene, so their order
// matters: fields are set, a button is pressed, then results are read. Texts are printed as quoted
// JSON strings with escaped line breaks, numbers and booleans bare. A failed command adds an error
// line and makes the final status 2, but the script continues. Later tests cover bad options, line
// ends and unusual script files.
TEST_F(PlayerScript, SolvesTheThreeFourFiveTriangle) {
    Outcome r = Play(
        "# legs 3 and 4\n"
        "set CALCULAR.ladoA 3\n"
        "set CALCULAR.ladoB 4\n"
        "press BotonCalcular\n"
        "get CALCULAR.ladoC\nget CALCULAR.perimetro\nget CALCULAR.area\n"
        "get CALCULAR.formula1\nget CALCULAR.formula2\nget CALCULAR.formula3\n"
        "get CALCULAR.formula4\nget CALCULAR.formula5\n"
        "get CALCULAR.ladoCFloat\nget CALCULAR.calculado\npref Rating\npref Nope\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out,
              "\"5\"\n\"12\"\n\"6\"\n"
              "\"c = √(b² + a²)\\n\\nc = √(4² + 3²)\\n\\nc = 5\"\n"
              "\"A = (b * a) / 2\\n\\nA = (4 * 3) / 2\\n\\nA = 6\"\n"
              "\"P = a + b + c\\n\\nP = 3 + 4 + 5\\n\\nP = 12\"\n"
              "\"ß = arctan(b / a)\\n\\nß = arctan(4 / 3)\\n\\nß =  53.1301\"\n"
              "\"α = arctan(a / b)\\n\\nα = arctan(3 / 4) \\n\\nα = 36.8699\"\n"
              "5\ntrue\n1\nnull\n");
}

TEST_F(PlayerScript, BadTargetsReportErrorsAndTheScriptGoesOn) {
    // Nine commands fail, each in its own way, and the tenth is valid; its output shows that the
    // script was not abandoned.
    Outcome r = Play(
        "get Nope.x\n"
        "get CALCULAR.nope\n"
        "call CALCULAR.Nope\n"
        "frobnicate\n"
        "select CALCULAR.gradosORadianes 7\n"
        "set CALCULAR.ladoAFloat 3\n"
        "press NoSuchButton\n"
        "frames many\n"
        "set CALCULAR.ladoA \"unterminated\n"
        "get CALCULAR.anguloGamma\n");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "\"90\"\n") << "the command after the bad ones still ran";
    std::istringstream lines(r.err);
    std::string line;
    int errors = 0;
    while (std::getline(lines, line)) {
        // Each failure must fit on one line that starts with "error:", or the count below would be
        // off.
        EXPECT_EQ(line.rfind("error:", 0), 0u) << line;
        ++errors;
    }
    EXPECT_EQ(errors, 9);
}

TEST_F(PlayerScript, JsonTextsLogAndUnitSwitch) {
    // The quotes keep the two blanks as the field's text. Later, choosing entry 1 switches to
    // radians, so the right angle reads 1.570796 as text and 1.5707964 as a float.
    Outcome r = Play(
        "set CALCULAR.ladoA \"  \"\n"
        "set CALCULAR.ladoB 4\n"
        "log\n"
        "press BotonCalcular\n"
        "get CALCULAR.textError\n"
        "log\n"
        "set CALCULAR.ladoA \"3,5\"\n"
        "select CALCULAR.gradosORadianes 1\n"
        "get CALCULAR.anguloGamma\nget CALCULAR.anguloGammaFloat\nget CALCULAR.formatoGrados\n"
        "get CALCULAR.gradosORadianes\nopened\nshared\nhelp\n");
    EXPECT_EQ(r.status, 0) << r.err;
    // Start-up information (the ads platform's) is not what this test reads.
    std::string shown;
    std::istringstream all(r.out);
    for (std::string line; std::getline(all, line);)
        if (line.rfind("info ", 0) != 0) shown += line + "\n";
    std::istringstream lines(shown);
    std::string first, second, third;
    std::getline(lines, first);
    std::getline(lines, second);
    EXPECT_EQ(first, "\"\"") << "a blank field selects a case and then fails to parse, leaving the error line empty";
    EXPECT_EQ(second.rfind("error \"", 0), 0u) << second;
    EXPECT_NE(second.find("CALCULAR.ladoA"), std::string::npos) << second;
    // The message quotes the text itself, and the log escapes those quotes again, hence the
    // backslashes.
    EXPECT_NE(second.find("\\\"  \\\""), std::string::npos) << "the log names the text: " << second;
    std::string rest((std::istreambuf_iterator<char>(lines)), std::istreambuf_iterator<char>());
    // The output is cut where the help begins, so its wording is not pinned. If "set C.f" were
    // absent, the whole remainder would be compared and the test would fail.
    EXPECT_EQ(rest.substr(0, rest.find("set C.f")), "\"1.570796\"\n1.5707964\nfalse\n1\n");
}

TEST_F(PlayerScript, GarbageNeverCrashesThePlayer) {
    std::string script;
    // Mixes missing arguments, negative and oversized numbers, control bytes, a lone surrogate
    // escape and bytes that are not valid UTF-8.
    const char* lines[] = {"set", "set .", "set CALCULAR.", "get .x", "call", "call GestorCanvas.LoadScene x",
                           "select CALCULAR.gradosORadianes -1", "select CALCULAR.gradosORadianes 99999999999",
                           "frames -3", "press", "pref", "\x01\x02\xff\xfe", "set CALCULAR.ladoA \"\\ud800\"",
                           "set CALCULAR.ladoA \xff\xfe", "get CALCULAR.ladoA", "screen"};
    for (const char* l : lines) script += std::string(l) + "\n";
    // Many presses after the bad input show that the scene still takes events.
    for (int i = 0; i < 30; ++i) script += "press BotonCalcular\n";
    Outcome r = Play(script);
    EXPECT_EQ(r.status, 2) << "bad commands set the status, nothing crashes";
    EXPECT_NE(r.out.find("canvas CanvasTrianguloRectangulo"), std::string::npos) << "screen describes the interface";
}

TEST_F(PlayerScript, PreferencesSurviveARestart) {
    // Two presses count as a Rating of 2, which the second process must find again without
    // pressing anything.
    EXPECT_EQ(Play("press BotonCalcular\npress BotonCalcular\n").status, 0);
    Outcome r = Play("pref Rating\npref TutorialMostrado\nget CALCULAR.panelTutorial\n");
    EXPECT_EQ(r.out, "2\n1\nfalse\n") << "the tutorial is shown on the first start only";
}

TEST_F(PlayerScript, MissingSceneIsAnErrorNotACrash) {
    // The third argument sets an environment variable that points the player at a directory
    // without scenes.
    Outcome r = Play("get CALCULAR.ladoA\n", "", "ORVANDEL_SCENES=/nonexistent");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err.rfind("error: Scene /nonexistent/main.json", 0), 0u) << r.err;
}

TEST_F(PlayerScript, BadOptionsAreRefused) {
    // A screen of zero width is refused even though it has the right form.
    EXPECT_EQ(Play("", "--screen 0x10").status, 2);
    EXPECT_EQ(Play("", "--bogus").status, 2);
    EXPECT_EQ(Play("", "--screen 720x1280 --culture fr-FR").status, 0);
}

}  // namespace

namespace {

TEST_F(PlayerScript, LineEndsOfEveryKindAndAByteOrderMarkAreRead) {
    const std::string commands[] = {"set CALCULAR.ladoA 3", "set CALCULAR.ladoB 4", "press BotonCalcular",
                                    "get CALCULAR.ladoC"};
    for (const char* end : {"\n", "\r\n", "\r"}) {
        // The byte order mark sits directly before the first command; if it were not dropped, that
        // command would not be recognised.
        std::string script = "\xEF\xBB\xBF";
        for (const std::string& c : commands) script += c + end;
        Outcome r = Play(script);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err, "");
        // The second character tells CRLF from a lone CR, where it is the terminating zero.
        EXPECT_EQ(r.out, "\"5\"\n") << "line end " << (end[0] == '\r' ? (end[1] ? "CRLF" : "CR") : "LF");
    }
}

TEST_F(PlayerScript, ExtraWordsAreRefusedAndLongTextsEchoedShort) {
    struct Case {
        const char* line;
        const char* says;
    };
    const Case cases[] = {
        {"quit now", "quit takes nothing after it"},
        {"help me", "help takes nothing after it"},
        {"log all", "log takes nothing after it"},
        {"screen 2", "screen takes nothing after it"},
        {"get CALCULAR.ladoC extra", "get takes one name"},
        {"press BotonCalcular twice", "press takes one name"},
        {"pref Rating now", "pref takes one name"},
    };
    // Each line gets its own run, so one refusal cannot hide another.
    for (const Case& c : cases) {
        Outcome r = Play(std::string(c.line) + "\nget CALCULAR.anguloGamma\n");
        EXPECT_EQ(r.status, 2) << c.line;
        // Only the start of the message is compared; what follows it is left open.
        EXPECT_EQ(r.err.rfind(std::string("error: ") + c.says, 0), 0u) << c.line << ": " << r.err;
        EXPECT_EQ(r.out, "\"90\"\n") << c.line << ": the script goes on";
    }
    Outcome r = Play(std::string(100000, 'x') + "\n");
    EXPECT_EQ(r.status, 2);
    // The message gives the length in place of the text, which keeps it short for input of any
    // size.
    EXPECT_LT(r.err.size(), 300u) << "a huge unknown command is not echoed whole";
    EXPECT_NE(r.err.find("100000 bytes"), std::string::npos) << r.err;
}

TEST_F(PlayerScript, AScriptThatIsNoRegularFileIsRefused) {
    // A directory, a device that never ends and one that is empty at once. Reading /dev/zero to
    // its end would hang the player, so the kind of file has to be checked first.
    for (const char* path : {"/tmp", "/dev/zero", "/dev/null"}) {
        // The command line is put together here so that --script can name the path itself. ORV_CLI
        // is a string literal that joins its neighbours at compile time.
        const std::string cmd = std::string("'" ORV_CLI "' --prefs '' --script ") + path + " >/dev/null 2>&1";
        const int raw = std::system(cmd.c_str());
        // The raw value from system() is a wait status, so a normal exit is confirmed before the
        // code is read; a player killed by a signal does not pass as a refusal.
        EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 2) << path;
    }
}

}  // namespace
