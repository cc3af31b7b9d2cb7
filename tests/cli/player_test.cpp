// The headless player end to end: scripts run through the built orvandel-cli.
#include "app/script/player.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>

#include "app/script/run.h"
#include "orvandel_settings.h"
#include "support/app_fixture.h"
#include "support/cli_runner.h"

namespace {

using orv::test::Outcome;

using PlayerScript = orv::test::CliRunner;

TEST_F(PlayerScript, SolvesTheThreeFourFiveTriangle) {
    // Sides a = 3 and b = 4 give c = √(16 + 9) = 5, area 4 * 3 / 2 = 6 and perimeter 12. Texts
    // print in quotes, with line breaks as \n, while the float, the flag and the preference print
    // bare. Rating is 1 after one press, and an unset preference prints null.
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
        EXPECT_EQ(line.rfind("error:", 0), 0u) << line;
        ++errors;
    }
    // Nine of the ten lines are bad and each yields a single error line, so a command that failed
    // silently or complained twice would change the count.
    EXPECT_EQ(errors, 9);
}

TEST_F(PlayerScript, JsonTextsLogAndUnitSwitch) {
    // The failed parse goes to the log and is no command error, so the status stays 0. The later
    // "3,5" is typed but not calculated. After the switch to unit 1 the right angle reads π / 2 as
    // text and as float, and opened and shared print nothing because nothing was opened or shared.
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
    EXPECT_NE(second.find("\\\"  \\\""), std::string::npos) << "the log names the text: " << second;
    std::string rest((std::istreambuf_iterator<char>(lines)), std::istreambuf_iterator<char>());
    // Help is the last command, and its text is cut off at its first entry, so the comparison
    // covers just what the commands before it printed.
    EXPECT_EQ(rest.substr(0, rest.find("set C.f")), "\"1.570796\"\n1.5707964\nfalse\n1\n");
}

TEST_F(PlayerScript, GarbageNeverCrashesThePlayer) {
    std::string script;
    const char* lines[] = {"set",
                           "set .",
                           "set CALCULAR.",
                           "get .x",
                           "call",
                           "call GestorCanvas.LoadScene x",
                           "select CALCULAR.gradosORadianes -1",
                           "select CALCULAR.gradosORadianes 99999999999",
                           "frames -3",
                           "press",
                           "pref",
                           "\x01\x02\xff\xfe",
                           "set CALCULAR.ladoA \"\\ud800\"",
                           "set CALCULAR.ladoA \xff\xfe",
                           "get CALCULAR.ladoA",
                           "screen"};
    // The lines are joined into one script for one player, so whatever state a bad line leaves
    // behind is carried into the next and into the thirty presses at the end. They mix missing
    // names, numbers out of range, control bytes, bytes that are no UTF-8 and half of a surrogate
    // pair.
    for (const char* l : lines) script += std::string(l) + "\n";
    for (int i = 0; i < 30; ++i) script += "press BotonCalcular\n";
    Outcome r = Play(script);
    EXPECT_EQ(r.status, 2) << "bad commands set the status, nothing crashes";
    EXPECT_NE(r.out.find("canvas CanvasTrianguloRectangulo"), std::string::npos) << "screen describes the interface";
}

TEST_F(PlayerScript, PreferencesSurviveARestart) {
    // Both runs use the same test folder, so the second reads what the first stored. Rating went
    // up with each press, though no side was given, and the tutorial flag stored by the first run
    // keeps the panel down in the second.
    EXPECT_EQ(Play("press BotonCalcular\npress BotonCalcular\n").status, 0);
    Outcome r = Play("pref Rating\npref TutorialMostrado\nget CALCULAR.panelTutorial\n");
    EXPECT_EQ(r.out, "2\n1\nfalse\n") << "the tutorial is shown on the first start only";
}

TEST_F(PlayerScript, MissingSceneIsAnErrorNotACrash) {
    Outcome r = Play("get CALCULAR.ladoA\n", "", "ORVANDEL_SCENES=/nonexistent");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err.rfind("error: Scene /nonexistent/main.json", 0), 0u) << r.err;
}

TEST_F(PlayerScript, BadOptionsAreRefused) {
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
        // These three bytes are the UTF-8 byte order mark. If they were kept, the first command's
        // name would begin with them and be unknown, side a would stay empty and the answer would
        // not be 5.
        std::string script = "\xEF\xBB\xBF";
        for (const std::string& c : commands) script += c + end;
        Outcome r = Play(script);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.out, "\"5\"\n") << "line end " << (end[0] == '\r' ? (end[1] ? "CRLF" : "CR") : "LF");
    }
}

// A script file is read a buffer at a time; the browser's core reads its
// commands from memory. A line end split between two reads (CR the last byte
// of one, LF the first of the next) is one line end in both.
TEST_F(PlayerScript, ScriptFilesAndTextInMemoryReadAlikeAcrossReads) {
    constexpr size_t kBuffer = orv::FileSource::kBuffer;
    const std::string help = orv::Player::HelpText();
    const std::string longLine = "error: line 3 is longer than 1048576 bytes; the script stops there\n";
    struct Case {
        std::string script, out, err;
        int status;
    };
    const Case cases[] = {
        {std::string(kBuffer - 1, '#') + "\r\nhelp\n" + std::string(orv::Player::kMaxLine + 1, 'x') + "\n", help,
         longLine, 2},
        // The file ends on the CR that ends a read.
        {std::string(kBuffer - 1, '#') + "\n" + std::string(kBuffer - 5, ' ') + "help\r", help, "", 0},
    };
    for (const Case& c : cases) {
        const Outcome file = Play(c.script);
        EXPECT_EQ(file.status, c.status);
        EXPECT_EQ(file.out, c.out);
        EXPECT_EQ(file.err, c.err);

        orv::StringSource in(c.script);
        std::string out, err;
        orv::StringSink outSink(out), errSink(err);
        EXPECT_EQ(orv::RunCli({"--prefs", "", "--system-language", "10"}, in, outSink, errSink), c.status);
        EXPECT_EQ(out, c.out);
        EXPECT_EQ(err, c.err);
    }
}

TEST_F(PlayerScript, ExtraWordsAreRefusedAndLongTextsEchoedShort) {
    struct Case {
        const char* line;
        const char* says;
    };
    const Case cases[] = {
        {"quit now", "quit takes nothing after it"},        {"help me", "help takes nothing after it"},
        {"log all", "log takes nothing after it"},          {"screen 2", "screen takes nothing after it"},
        {"get CALCULAR.ladoC extra", "get takes one name"}, {"press BotonCalcular twice", "press takes one name"},
        {"pref Rating now", "pref takes one name"},         {"copied now", "copied takes nothing after it"},
        {"tap resultadoC twice", "tap takes one name"},
    };
    for (const Case& c : cases) {
        Outcome r = Play(std::string(c.line) + "\nget CALCULAR.anguloGamma\n");
        EXPECT_EQ(r.status, 2) << c.line;
        EXPECT_EQ(r.err.rfind(std::string("error: ") + c.says, 0), 0u) << c.line << ": " << r.err;
        EXPECT_EQ(r.out, "\"90\"\n") << c.line << ": the script goes on";
    }
    Outcome r = Play(std::string(100000, 'x') + "\n");
    EXPECT_EQ(r.status, 2);
    EXPECT_LT(r.err.size(), 300u) << "a huge unknown command is not echoed whole";
    EXPECT_NE(r.err.find("100000 bytes"), std::string::npos) << r.err;
}

// Help is made from the command table: it lists every command the player
// runs, in the table's order, and nothing else; a command it lists is never
// unknown to the player, and a name not in the table is.
TEST(PlayerCommands, HelpListsExactlyTheCommandsThePlayerRuns) {
    const std::string& help = orv::Player::HelpText();
    std::vector<std::string> listed;
    std::istringstream lines(help);
    for (std::string line; std::getline(lines, line) && line.rfind('(', 0) != 0;) {
        EXPECT_LE(line.size(), 80u) << "a line of help fits a terminal: " << line;
        // One line can hold several commands parted by " | ". For "copied | link QUERY" the bar is
        // found at 6, giving copied, and at moves to 9 for link, whose argument is cut at the
        // space. With no further bar, min turns npos into the line's length, so at passes the end
        // and the loop stops.
        for (size_t at = 0; at <= line.size();) {
            const size_t bar = std::min(line.find(" | ", at), line.size());
            const std::string item = line.substr(at, bar - at);
            listed.push_back(item.substr(0, item.find(' ')));
            at = bar + 3;
        }
    }
    const std::vector<std::string_view> names = orv::Player::CommandNames();
    EXPECT_EQ(listed, std::vector<std::string>(names.begin(), names.end())) << help;

    // One player takes the names in turn with no arguments. Complaints about missing arguments are
    // accepted here; what fails the test is a listed name that the player does not know.
    orv::Player player(orv::test::MemoryOptions());
    for (std::string_view name : names) {
        std::string out, err;
        player.Run(std::string(name), out, err);
        EXPECT_EQ(err.find("unknown command"), std::string::npos) << name << ": " << err;
    }
    std::string out, err;
    player.Run("helps", out, err);
    EXPECT_EQ(err, "error: unknown command \"helps\" (try help)\n");
}

// tap: what a finger does (a button pressed, a result copied); copied: what
// went to the clipboard since the last copied; link: a result link opened.
TEST_F(PlayerScript, TapCopiesResultsAndLinksOpenWithANotice) {
    // The first tap finds no result because nothing is solved yet; once 3 and 4 are solved, the
    // taps copy 36.8699 and 6. The first copied prints both and the second has nothing left to
    // print. The circle link gives D = 2 * 2 = 4 and drops the unknown x, named in the notice
    // without its value; a link holding just utm_source prints nothing and is no error.
    Outcome r = Play(
        "call CALCULAR.QuitarTutorialFinal\n"
        "tap resultadoC\n"
        "set CALCULAR.ladoA 3\nset CALCULAR.ladoB 4\n"
        "tap BotonCalcular\n"
        "tap resultadoAlpha\ntap area\n"
        "copied\ncopied\n"
        "tap Etiqueta\n"
        "link \"f=circle&r=2&x=<i>\"\n"
        "get CalcularCirculo.resultadoD\n"
        "link utm_source=news\n"
        "help\n");
    EXPECT_EQ(r.status, 2) << "the taps on no result are errors";
    EXPECT_EQ(r.err,
              "error: no visible button or result value named resultadoC\n"
              "error: no visible button or result value named Etiqueta\n");
    EXPECT_EQ(r.out.substr(0, r.out.find("set C.f")),
              "\"36.8699\"\n\"6\"\n"
              "\"Some parts of the link were left out: x (unknown)\"\n"
              "\"4\"\n");
    for (const char* command : {"tap NAME", "copied", "link QUERY"})
        EXPECT_NE(r.out.find(command), std::string::npos) << "help names " << command;
}

TEST_F(PlayerScript, AScriptThatIsNoRegularFileIsRefused) {
    for (const char* path : {"/tmp", "/dev/zero", "/dev/null"}) {
        // The paths are a folder, a device that never ends and one that ends at once. Reading
        // /dev/zero to its end would not finish, and /dev/null would pass as an empty script with
        // status 0, so the kind of file has to be looked at, not its content.
        const std::string cmd = std::string("'" ORV_CLI "' --prefs '' --script ") + path + " >/dev/null 2>&1";
        const int raw = std::system(cmd.c_str());
        EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 2) << path;
    }
}

}  // namespace

namespace {

// What reaches standard error when a command or an option cannot be served,
// through the programs as a user runs them: the player on a script or on its
// standard input, and the window's screenshot mode.
class HostilePlayer : public orv::test::CliRunner {
protected:
    HostilePlayer() : CliRunner("orvandel-hostile") {}

    // `command` is run by the shell with $D standing for the test's folder.
    Outcome Shell(std::string command) {
        // The folder's path replaces $D before the shell sees the text, because the single quotes
        // round it in the commands would stop the shell from expanding it. The loop relies on the
        // path itself holding no $D.
        for (size_t at; (at = command.find("$D")) != std::string::npos;) command.replace(at, 2, dir_);
        Outcome r;
        const int raw = std::system((command + " >'" + dir_ + "/out' 2>'" + dir_ + "/err'").c_str());
        // std::system returns a wait status, which has to be unpacked. A run ended by a signal
        // gets -1, which matches no status expected below, so a crash is told apart from a
        // refusal.
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        r.out = orv::test::Slurp(dir_ + "/out");
        r.err = orv::test::Slurp(dir_ + "/err");
        return r;
    }
};

TEST_F(HostilePlayer, EveryFailureIsSaidOnStandardErrorWithItsStatus) {
    // Nothing writes to the fifo, so an ordinary open for reading would block; the refusal has to
    // come before that.
    ASSERT_EQ(mkfifo((dir_ + "/fifo").c_str(), 0600), 0);
    std::ofstream(dir_ + "/file") << "a file where a folder should be\n";
    std::ofstream(dir_ + "/consent.json") << R"({"formRequired": "yes"})";
    std::ofstream(dir_ + "/good.txt") << "get CALCULAR.anguloGamma\n";
    std::ofstream(dir_ + "/press.txt") << "press BotonCalcular\nget CALCULAR.anguloGamma\n";
    // 2 << 20 is 2097152 bytes, twice the 1048576 allowed for a line. The get before it still
    // runs, and the script stops at the long line without reaching quit.
    std::ofstream(dir_ + "/long.txt") << "get CALCULAR.anguloGamma\n" << std::string(2 << 20, 'x') << "\nquit\n";
    // Some cases add a second --prefs after this empty one, and the later value is the one in
    // force: it points below $D/file, which is a regular file, so no preferences can be saved
    // there.
    const std::string cli = "'" ORV_CLI "' --prefs '' --system-language 10 ";
    // The window program draws off screen with the software renderer. If it hangs, timeout ends it
    // after 60 seconds with status 124, which then fails the comparison with 2.
    const std::string window = "SDL_VIDEODRIVER=offscreen SDL_RENDER_DRIVER=software timeout 60 '" ORV_GUI
                               "' --prefs '' --screenshot '$D/shot.png' ";
    const std::string ran = "\"90\"\n";  // the script's line that could run
    struct Case {
        std::string line;   // a script's line, followed by one that can run...
        std::string shell;  // ...or a command for the shell
        std::string says;   // how standard error begins ("" for nothing at all)
        int status;
        std::string out;  // how standard output begins
    };
    const Case cases[] = {
        // Commands that could not run.
        {"call MultiLanguageManager.SetLanguage abc", "",
         "error: MultiLanguageManager.SetLanguage: SetLanguage takes a whole number, not \"abc\"\n", 2, ran},
        {"call MenuManager.LoadScene nosuch", "", "error: Scene ", 2, ran},
        // A name the app itself refuses is its own behaviour: in the log only.
        {"call MenuManager.LoadScene ../main", "", "", 0, ran},
        {"call MultiLanguageManager.SetLanguage 14", "", "", 0, ran},
        // Set-up the player could not use, and a store that cannot write.
        {"", cli + "--culture xx-YY --script '$D/good.txt'",
         "warning: Unknown culture \"xx-YY\"; using the invariant culture\n", 0, ran},
        {"", cli + "--consent '$D/consent.json' --script '$D/good.txt'", "warning: Consent profile not used: ", 0, ran},
        {"", cli + "--prefs '$D/file/prefs.txt' --script '$D/press.txt'", "warning: Could not save preferences to ", 0,
         ran},
        {"", "printf 'press BotonCalcular\\nget CALCULAR.anguloGamma\\n' | " + cli + "--prefs '$D/file/prefs.txt'",
         "warning: Could not save preferences to ", 0, ran},
        // Scripts that are no file, or whose lines never end.
        {"", cli + "--script '$D'", "error: the script ", 2, ""},
        {"", cli + "--script '$D/fifo'", "error: the script ", 2, ""},
        {"", cli + "--script /dev/zero", "error: the script ", 2, ""},
        {"", cli + "--script '$D/nothing.txt'", "error: cannot read script ", 2, ""},
        {"", cli + "< /dev/zero", "error: line 1 is longer than 1048576 bytes", 2, ""},
        {"", cli + "--script '$D/long.txt'", "error: line 2 is longer than 1048576 bytes", 2, ran},
        {"", window + "--script '$D'", "orvandel: error: the script ", 2, ""},
        {"", window + "--script '$D/fifo'", "orvandel: error: the script ", 2, ""},
        {"", window + "--script /dev/zero", "orvandel: error: the script ", 2, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line + c.shell);
        const Outcome r = c.shell.empty() ? Play(c.line + "\nget CALCULAR.anguloGamma\n") : Shell(c.shell);
        EXPECT_EQ(r.status, c.status) << r.err;
        if (!c.says.empty())
            EXPECT_EQ(r.err.rfind(c.says, 0), 0u) << r.err;
        else
            EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.out.substr(0, c.out.size()), c.out);
    }
}

TEST_F(HostilePlayer, TheLogKeepsWhatTheErrorStreamSays) {
    // The stream shows the plain message; the log prints it as a JSON text after its level, so the
    // inner quotes gain a backslash. The culture warning comes from start-up, before the first
    // command, and is in the log too.
    const Outcome r = Play("call MultiLanguageManager.SetLanguage abc\nlog\n", "--prefs '' --culture xx-YY");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err,
              "warning: Unknown culture \"xx-YY\"; using the invariant culture\n"
              "error: MultiLanguageManager.SetLanguage: SetLanguage takes a whole number, not \"abc\"\n");
    EXPECT_NE(r.out.find("warning \"Unknown culture \\\"xx-YY\\\"; using the invariant culture\"\n"), std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("error \"MultiLanguageManager.SetLanguage: SetLanguage takes a whole number, not "
                         "\\\"abc\\\"\"\n"),
              std::string::npos)
        << r.out;
}

// True when `s` is well-formed UTF-8 (the JSON library's strict check).
bool WellFormedUtf8(const std::string& s) {
    // Strict dumping throws on a byte sequence that is not UTF-8, and whether it throws is the
    // answer; the dumped text itself is discarded.
    try {
        (void)nlohmann::json(s).dump(-1, ' ', false, nlohmann::json::error_handler_t::strict);
        return true;
    } catch (const nlohmann::json::exception&) {
        return false;
    }
}

// Names and texts no one types, echoed on standard error: each line stays
// short and holds no byte that moves a terminal or breaks its UTF-8.
TEST_F(HostilePlayer, HostileNamesAreEchoedShortAndEscaped) {
    const std::string huge(100000, 'x');
    // Texts with a NUL carry an explicit length, or the literal would end at that byte. Some
    // literals are split because a hex escape takes in the hex digits that follow it: \xFE
    // directly before b would be read as one longer escape.
    const std::string texts[] = {
        huge,
        std::string("a\0b", 3),
        "a\xFF\xFE"
        "b",
        "\x80\xBF",                                // continuation bytes with no lead
        "\xC0\xAF \xED\xA0\x80 \xF4\x90\x80\x80",  // overlong, a surrogate, past U+10FFFF
        "\xE2\x88",                                // a letter cut short
        "\x1B[31mred\x1B[0m\x07\x7F\b",            // an escape sequence, bell, DEL, backspace
        "\xC2\x9B"
        "31m",  // the C1 escape
        huge + std::string("\0", 1) + "\xFF",
        std::string(50000, '\0'),
        std::string(30000, '\x1B'),
    };
    // Each command with the hostile text where it echoes one.
    const std::string lines[] = {
        "tap @",
        "press @",
        "get @",
        "get CALCULAR.@",
        "set @ 1",
        "set CALCULAR.@ 1",
        "call @",
        "call CALCULAR.@",
        "call @.x",
        "select @ 1",
        "select CALCULAR.gradosORadianes @",
        "frames @",
        "@",
        "log @",
        "set CALCULAR.ladoA \"@",
        "call MultiLanguageManager.SetLanguage @",
    };
    for (const std::string& text : texts) {
        // The 11 texts and 16 lines make 176 runs of the player. The line is taken by value
        // because its placeholder @ is replaced with the text.
        for (std::string line : lines) {
            line.replace(line.find('@'), 1, text);
            SCOPED_TRACE(std::string(line, 0, 60));
            const Outcome r = Play(line + "\nget CALCULAR.anguloGamma\n");
            EXPECT_EQ(r.status, 2);
            EXPECT_EQ(r.out, "\"90\"\n") << "the script goes on";
            ASSERT_EQ(r.err.rfind("error: ", 0), 0u) << r.err.substr(0, 200);
            ASSERT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line: " << r.err.substr(0, 200);
            EXPECT_LE(r.err.size(), 500u) << r.err.substr(0, 200);
            // The loop variable is unsigned because bytes from 0x80 up would be negative in a
            // signed char and fail the test against 0x20, although they can belong to valid
            // letters.
            for (unsigned char c : r.err.substr(0, r.err.size() - 1))
                EXPECT_TRUE(c >= 0x20 && c != 0x7F) << "raw byte " << int(c) << " in " << r.err.substr(0, 200);
            EXPECT_TRUE(WellFormedUtf8(r.err)) << r.err.substr(0, 200);
            // C2 9B is well-formed UTF-8 and neither byte is below 0x20, so the two checks above
            // let it pass; yet a terminal may take it as the start of an escape sequence.
            EXPECT_EQ(r.err.find("\xC2\x9B"), std::string::npos) << r.err.substr(0, 200);
        }
    }
}

// How the escapes read: every byte said once, a backslash doubled so "\x00"
// typed is not a NUL, letters kept; a set-up warning reads the same way.
TEST_F(HostilePlayer, EscapesSayEveryByteAndKeepLetters) {
    struct Case {
        std::string script, extra, err;
    };
    // The echoed part holds at most 80 bytes after escaping. Behind 79 letters the two bytes of α
    // would reach 81, so it is left out whole and the full size, 81, is given. A \x01 takes four
    // bytes once escaped, so 20 of the 30 fit, 20 * 4 = 80, while the count stays that of the raw
    // text. The 17 in the first case counts the NUL, which would otherwise end the string.
    const Case cases[] = {
        {std::string("get CALCULAR.a\0b\n", 17), "", "error: no field CALCULAR.a\\x00b\n"},
        {"press a\xFF\xC3\n", "", "error: no visible button named a\\xFF\\xC3\n"},
        {"press \x1B[2J\bx\x7F\n", "", "error: no visible button named \\x1B[2J\\x08x\\x7F\n"},
        {"press \xC2\x85\xC2\xA0\n", "", "error: no visible button named \\xC2\\x85\xC2\xA0\n"},
        {"press a\\x00b\n", "", "error: no visible button named a\\\\x00b\n"},
        {"press α·π·√\n", "", "error: no visible button named α·π·√\n"},
        {"press " + std::string(79, 'x') + "α\n", "",
         "error: no visible button named " + std::string(79, 'x') + "… (81 bytes)\n"},
        {"press " + std::string(30, '\x01') + "\n", "",
         "error: no visible button named " +
             [] {
                 std::string s;
                 for (int i = 0; i < 20; ++i) s += "\\x01";
                 return s;
             }() +
             "… (30 bytes)\n"},
        {"", "--culture \"$(printf 'a\\033b')\"",
         "warning: Unknown culture \"a\\x1Bb\"; using the invariant culture\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script + c.extra);
        const Outcome r = Play(c.script, c.extra);
        EXPECT_EQ(r.err, c.err);
    }
}

// A text the engine logs is kept whole, past a NUL in it; the log's JSON
// escapes the NUL and stands in for bytes that are no UTF-8.
TEST_F(HostilePlayer, ALoggedErrorKeepsItsWholeText) {
    const Outcome r = Play(
        "set CALCULAR.ladoA \"a\\u0000b\\u0001c\"\nset CALCULAR.ladoB 4\npress BotonCalcular\nlog\n"
        "set CALCULAR.ladoA d\xFF\xC3"
        "e\npress BotonCalcular\nlog\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(
        r.out.find("error \"CALCULAR.CalcularTriangulo: CALCULAR.ladoA: the text \\\"a\\u0000b\\u0001c\\\" is not "
                   "a number\"\n"),
        std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("the text \\\"d\xEF\xBF\xBD\xEF\xBF\xBD"
                         "e\\\" is not a number"),
              std::string::npos)
        << r.out;
    EXPECT_TRUE(WellFormedUtf8(r.out));
}

}  // namespace

namespace {

// The version as CMakeLists.txt's project() sets it.
std::string ProjectVersion() {
    // A file that cannot be opened leaves the text empty, the pattern then finds nothing and the
    // result is "", the same as for a file without the line. The test asserts against that first,
    // so two empty versions cannot agree.
    std::ifstream in(std::string(ORV_SCENES_DIR) + "/../../CMakeLists.txt");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::smatch m;
    return std::regex_search(text, m, std::regex(R"(project\(orvandel VERSION ([0-9]+\.[0-9]+\.[0-9]+))")) ? m.str(1)
                                                                                                           : "";
}

TEST_F(PlayerScript, TheVersionIsSaidByItsOptionAndInAboutBesideTheSupportAddress) {
    const std::string version = ProjectVersion();
    ASSERT_NE(version, "");
    // The get in the script would print a text if it ran, so an output of just the version line
    // shows that the option ends the program before the script.
    Outcome v = Play("get CALCULAR.ladoA\n", "--version");
    EXPECT_EQ(v.status, 0);
    EXPECT_EQ(v.out, "orvandel-cli " + version + "\n") << "says the version and runs nothing";
    EXPECT_NE(Play("", "--help").out.find("[--version]"), std::string::npos);

    Outcome r = Play(
        "call CALCULAR.QuitarTutorialFinal\n"
        "press BotonMenu\npress BotonInfo\n"
        "get AcercaDe.textoVersion\nget AcercaDe.textoSoporte\n"
        "tap TextoSoporte\ncopied\n");
    EXPECT_EQ(r.status, 0) << r.err;
    const std::string mail = "\"" + std::string(orv::settings::kSupportMail) + "\"\n";
    // The address is expected twice: once from the get and once from copied after the tap, both as
    // quoted texts.
    EXPECT_EQ(r.out, "\"" + version + "\"\n" + mail + mail) << "the address is shown and copied as text";
}

}  // namespace
