// The right-triangle calculator screen through the real scene: what each
// handler writes where, the solved flag that guards the fields' re-entrant
// value-changed events, the unit switch, the rating counter and the tutorial.
// The solver's arithmetic has its own tests; here values are only checked for
// being written consistently (a field shows the number text of its float, a
// result copies its field, the sheet shows the floats the screen holds).
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "calculators/right/right_sheet.h"
#include "platform/log.h"
#include "platform/numbers.h"
#include "platform/prefs.h"
#include "support/screen_driver.h"
#include "support/temp_dir.h"

namespace orv {
namespace {

using test::MemoryOptions;

// Several tests multiply by these factors and compare with EXPECT_EQ, so they must stay floats
// with exactly these digits. A more precise constant could change the last bit of a product.
constexpr float K = 57.29578f;     // radians to degrees
constexpr float k = 0.017453292f;  // degrees to radians
constexpr float Q = 1.5707964f;    // right angle in radians

// The order a, b, c, alpha, beta is shared by the rows' given arrays and by the first five entries
// of kFloats, kResults and kSheetResults. Loops pair them by index, so a reordering has to be made
// in all of them. An input's float is also found by adding "Float" to its name.
const char* const kInputs[] = {"ladoA", "ladoB", "ladoC", "anguloAlpha", "anguloBeta"};
const char* const kFloats[] = {"ladoAFloat",       "ladoBFloat", "ladoCFloat",  "anguloAlphaFloat", "anguloBetaFloat",
                               "anguloGammaFloat", "areaFloat",  "alturaFloat", "perimetroFloat"};
// Gamma stands last because it has no input field. Loops that pair results with kInputs stop at
// five and leave it out.
const char* const kResults[] = {"resultadoA",     "resultadoB",    "resultadoC",
                                "resultadoAlpha", "resultadoBeta", "resultadoGamma"};
const char* const kFormulas[] = {"formula1", "formula2", "formula3", "formula4", "formula5"};
// Same order as the a, b, c, alpha, beta, gamma arrays that the tests build from Values(), since
// the two are compared by index.
const char* const kSheetResults[] = {"resultadoAFormulas",     "resultadoBFormulas",    "resultadoCFormulas",
                                     "resultadoAlphaFormulas", "resultadoBetaFormulas", "resultadoGammaFormulas"};
// The remaining texts, flags and panels that a snapshot covers. A name missing from these arrays
// is invisible to Changed, so a new screen member has to be added here before the "nothing else
// changed" tests can notice it.
const char* const kOthers[] = {"textError",
                               "perimetro",
                               "area",
                               "altura",
                               "anguloGamma",
                               "textErrorFaltaDatos",
                               "canvasFormulasTrianguloRectangulo",
                               "canvasTrianguloRectangulo",
                               "botonFormulas",
                               "panelAreaDiam",
                               "panelTutorial",
                               "TipoFormula",
                               "calculado",
                               "formatoGrados",
                               "gradosORadianes"};

using Snapshot = std::map<std::string, std::string>;
using Names = std::set<std::string>;

// Names whose value differs between two snapshots.
Names Changed(const Snapshot& before, const Snapshot& after) {
    // Looks up each name of the first snapshot in the second, and at() throws if it is absent.
    // Snap() fills the same names on each call, so two of its results always match up.
    Names out;
    for (const auto& [name, value] : before)
        if (after.at(name) != value) out.insert(name);
    return out;
}

// Takes the set by value, so the caller's copy is untouched. Dropping a name that is not in the
// set does nothing, which lets a test ignore members that may or may not have changed.
Names Without(Names names, const Names& drop) {
    for (const auto& n : drop) names.erase(n);
    return names;
}

// The right-triangle screen, the one the app opens on, with its tutorial left
// as the start leaves it.
class Screen : public test::ScreenDriver {
public:
    // The default options serve tests with a single start. Tests that carry preferences from one
    // start to the next pass the options of a PrefsFile instead.
    explicit Screen(const Options& options = MemoryOptions())
        : ScreenDriver({"CALCULAR", "", "BotonCalcular", /*closeTutorial=*/false}, options) {}

    // The rating canvas belongs to GestorCanvas and not to the calculator screen, so it is read by
    // its full path.
    bool RatingShown() { return Cmd("get GestorCanvas.canvasRating") == "true"; }
    // Returns the stored value as text. A key that was never stored reads "null", which the
    // tutorial tests use to tell "not yet shown" from "shown".
    std::string Pref(const std::string& key) { return Cmd("pref " + key); }
    void Clear() { Cmd("press BotonLimpiar"); }

    // The common starting point of the tests on a solved screen: 3 and 4 give 5. A failed ASSERT
    // leaves this helper but not the calling test, which then carries on with an unsolved screen.
    void SolveAB() {
        Type("ladoA", "3");
        Type("ladoB", "4");
        Calculate();
        ASSERT_TRUE(Flag("calculado"));
    }

    // Reads texts, flags and floats alike through Raw, so that one comparison covers them all. The
    // names share one map, so a name used in two of the arrays would be held once.
    Snapshot Snap() {
        Snapshot s;
        for (const char* f : kInputs) s[f] = Raw(f);
        for (const char* f : kResults) s[f] = Raw(f);
        for (const char* f : kFormulas) s[f] = Raw(f);
        for (const char* f : kSheetResults) s[f] = Raw(f);
        for (const char* f : kFloats) s[f] = Raw(f);
        for (const char* f : kOthers) s[f] = Raw(f);
        return s;
    }

    // The initialisers are positional: a, b, c, alpha, beta, gamma, area, perimeter. alturaFloat
    // is left out because the sheet values have no place for it. The result is a copy, so it has
    // to be read again after each handler that changes the floats.
    right::SheetValues Values() {
        return {Float("ladoAFloat"),      Float("ladoBFloat"),       Float("ladoCFloat"), Float("anguloAlphaFloat"),
                Float("anguloBetaFloat"), Float("anguloGammaFloat"), Float("areaFloat"),  Float("perimetroFloat")};
    }
    // Returns the five texts in the order formula1 to formula5, so that they can be compared as a
    // whole with the array from right::FormulaTexts.
    std::array<std::string, 5> Sheet() {
        std::array<std::string, 5> out;
        for (int i = 0; i < 5; ++i) out[i] = Text(kFormulas[i]);
        return out;
    }
};

// A preference store file in its own temporary folder, removed afterwards.
class PrefsFile {
public:
    // Seeds the store through Prefs itself, so the file has the format the app reads. The Prefs
    // object ends with the constructor, before a Screen opens the same path. With no values given,
    // no key is set.
    explicit PrefsFile(const std::vector<std::pair<std::string, int>>& values = {}) {
        orv::Log log;
        Prefs prefs(path_, log);
        for (const auto& [key, value] : values) prefs.SetInt(key, value);
    }
    // Changes nothing but the preference path. The PrefsFile has to outlive the screens started
    // with these options, since its folder goes away with it, so the tests declare it first.
    Options options() const {
        Options o = MemoryOptions();
        o.prefsPath = path_;
        return o;
    }

private:
    // Must stay declared before path_: members are initialised in this order, and path_ is built
    // from the folder's path.
    test::TempDir dir_{"orv-calcular"};
    const std::string path_ = dir_.path() + "/prefs.txt";
};

// ---------------------------------------------------------------------------
// Start-up and tutorial

TEST(CalcularStartup, StartsInDegreesWithTheRightAngleAndShowsTheTutorialOnce) {
    Screen s;
    EXPECT_EQ(s.Text("resultadoGamma"), "90");
    EXPECT_EQ(s.Text("anguloGamma"), "90");
    EXPECT_EQ(s.Float("anguloGammaFloat"), 90.0f);
    EXPECT_TRUE(s.Flag("formatoGrados"));
    EXPECT_FALSE(s.Flag("calculado"));
    EXPECT_EQ(s.Text("TipoFormula"), "");
    // The unit selector holds 0 for degrees and 1 for radians, the same numbers that Unit() takes.
    EXPECT_EQ(s.Raw("gradosORadianes"), "0");
    EXPECT_FALSE(s.Flag("panelAreaDiam"));
    EXPECT_FALSE(s.Flag("botonFormulas"));
    EXPECT_TRUE(s.Flag("panelTutorial"));
    // Checked while the panel is still open, so the preference cannot come from the close button.
    EXPECT_EQ(s.Pref("TutorialMostrado"), "1");
    s.Cmd("press BotonCerrarTutorial");
    EXPECT_FALSE(s.Flag("panelTutorial"));
}

TEST(CalcularStartup, TutorialIsNotShownAgainOnTheNextStart) {
    // Declared outside the inner block so that the file survives the first screen. The block ends
    // that screen before the second one reads the store.
    PrefsFile file;
    {
        Screen first(file.options());
        EXPECT_TRUE(first.Flag("panelTutorial"));
        // Left open: the flag is stored when the panel is shown, not when closed.
    }
    Screen second(file.options());
    EXPECT_FALSE(second.Flag("panelTutorial"));
    EXPECT_EQ(second.Pref("TutorialMostrado"), "1");
}

TEST(CalcularStartup, TutorialShownUnlessThePrefIsExactlyOne) {
    // The values 2 and -1 tell a comparison with 1 from a mere test for non-zero. Afterwards the
    // preference is 1 in each row, either because showing the panel stored it or because it was 1
    // already.
    const std::pair<int, bool> cases[] = {{0, true}, {1, false}, {2, true}, {-1, true}};
    for (const auto& [stored, shown] : cases) {
        SCOPED_TRACE(stored);
        PrefsFile file({{"TutorialMostrado", stored}});
        Screen s(file.options());
        EXPECT_EQ(s.Flag("panelTutorial"), shown);
        EXPECT_EQ(s.Pref("TutorialMostrado"), "1");
    }
}

TEST(CalcularStartup, ALinkAsTheFirstCommandShowsTheSolveAndTheTipWaitsForTheNextStart) {
    PrefsFile file;
    {
        Screen s(file.options());
        // As the first command, the link holds the tutorial back. Nothing is stored either, which
        // keeps the tip due for a later start.
        s.Cmd("link ?f=right&a=3&b=4&u=deg");
        EXPECT_EQ(s.Text("ladoC"), "5");
        EXPECT_FALSE(s.Flag("panelTutorial"));
        EXPECT_EQ(s.Pref("TutorialMostrado"), "null");
        // Solving, opening another link or a history entry is no Clear of the user's.
        s.Cmd("link ?f=right&a=6&b=8");
        s.Type("ladoA", "5");
        s.Type("ladoB", "12");
        s.Calculate();
        EXPECT_EQ(s.Text("ladoC"), "13");
        // By now the history holds 3-4, 6-8 and 5-12. BotonEntrada1 brings back the 6-8 solve, so
        // C going from 13 to 10 proves that the entry was really loaded.
        s.Cmd("call GestorCanvas.AbrirCanvasHistorial");
        s.Cmd("press BotonEntrada1");
        EXPECT_EQ(s.Text("ladoC"), "10");
        EXPECT_FALSE(s.Flag("panelTutorial"));
        EXPECT_EQ(s.Pref("TutorialMostrado"), "null");
    }
    // This start has no link, and the preference is still unset, so the tip appears as on a first
    // start.
    Screen next(file.options());
    EXPECT_TRUE(next.Flag("panelTutorial"));
    EXPECT_EQ(next.Pref("TutorialMostrado"), "1");
}

TEST(CalcularStartup, TheFirstClearOfALinkVisitShowsTheTipOnce) {
    PrefsFile file;
    {
        Screen s(file.options());
        s.Cmd("link ?f=right&a=3&b=4");
        // Clear is what ends the wait: it opens the tip that the link held back and stores the
        // preference at that moment.
        s.Clear();
        EXPECT_TRUE(s.Flag("panelTutorial"));
        EXPECT_EQ(s.Pref("TutorialMostrado"), "1");
        s.Cmd("press BotonCerrarTutorial");
        // The second Clear finds the tip already used up. Without this step, a Clear that opened
        // the panel on each press would pass.
        s.Clear();
        EXPECT_FALSE(s.Flag("panelTutorial"));
    }
    Screen next(file.options());
    EXPECT_FALSE(next.Flag("panelTutorial"));
}

TEST(CalcularStartup, OnlyAFirstCommandThatOpensAFigureIsALinkVisit) {
    // The bool says whether the start shows the tip as usual. Comments and blank lines do not
    // count as a first command, and a link to another figure, here the circle, still holds the tip
    // back. An unknown figure, a link without f, or an earlier get command does not.
    const std::pair<std::vector<std::string>, bool> cases[] = {
        {{"# a comment and a blank line come first", "", "link \"?f=right&a=3&b=4\""}, false},
        {{"link ?f=circle&r=2"}, false},
        {{"link ?f=nofigure&a=3"}, true},
        {{"link ?a=3&b=4"}, true},
        {{"get CALCULAR.ladoA", "link ?f=right&a=3&b=4"}, true},
    };
    for (const auto& [lines, tip] : cases) {
        SCOPED_TRACE(lines.back());
        Screen s;
        for (const std::string& line : lines) s.Cmd(line);
        EXPECT_EQ(s.Flag("panelTutorial"), tip);
        EXPECT_EQ(s.Pref("TutorialMostrado"), tip ? "1" : "null");
        // Clear shows the tip only where the start left it waiting.
        s.Cmd("call CALCULAR.QuitarTutorialFinal");
        // The panel was hidden just before, so a panel seen after this call can only have been
        // opened by Clear.
        s.Cmd("call CALCULAR.Limpiar");
        // The opposite of the start: where the tip was shown at once, Clear has nothing left to
        // show, and where it was held back, Clear brings it up.
        EXPECT_EQ(s.Flag("panelTutorial"), !tip);
    }
}

// ---------------------------------------------------------------------------
// Calculate

TEST(CalcularCalculate, LegsThreeAndFourSolveTheWholeScreen) {
    Screen s;
    s.SolveAB();
    EXPECT_EQ(s.Text("ladoA"), "3");
    EXPECT_EQ(s.Text("ladoB"), "4");
    // C is the root of 3 * 3 + 4 * 4 = 25. The perimeter is then 3 + 4 + 5 = 12 and the area 3 * 4
    // / 2 = 6.
    EXPECT_EQ(s.Text("ladoC"), "5");
    EXPECT_EQ(s.Text("perimetro"), "12");
    EXPECT_EQ(s.Text("area"), "6");
    EXPECT_EQ(s.Text("altura"), "3");
    EXPECT_EQ(s.Float("alturaFloat"), 0.0f) << "the height text comes from side a";
    for (int i = 0; i < 5; ++i) EXPECT_EQ(s.Text(kResults[i]), s.Text(kInputs[i])) << kResults[i];
    // The angles are only required to be filled in here; the table test below checks their values
    // against the floats.
    EXPECT_NE(s.Text("anguloAlpha"), "");
    EXPECT_NE(s.Text("anguloBeta"), "");
    EXPECT_EQ(s.Text("resultadoGamma"), "90");
    EXPECT_EQ(s.Text("TipoFormula"), "AB");
    EXPECT_TRUE(s.Flag("calculado"));
    EXPECT_TRUE(s.Flag("botonFormulas"));
    EXPECT_TRUE(s.Flag("panelAreaDiam"));
    EXPECT_FALSE(s.Flag("textErrorFaltaDatos"));
    EXPECT_EQ(s.Text("textError"), "");

    const right::SheetValues v = s.Values();
    // FormulaTexts returns an optional, so the ASSERT has to come before the dereference. The
    // second argument is true for degrees. The texts are built from the screen's own floats, so a
    // mismatch points to what the screen passed on or where it wrote it.
    const auto sheet = right::FormulaTexts("AB", true, v);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(s.Sheet(), *sheet);
    const float floats[] = {v.a, v.b, v.c, v.alpha, v.beta, v.gamma};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(s.Text(kSheetResults[i]), NumberText(floats[i])) << kSheetResults[i];
    EXPECT_EQ(s.Text("resultadoGammaFormulas"), "90");
    EXPECT_EQ(s.Errors(), std::vector<std::string>{});
    EXPECT_EQ(s.Pref("Rating"), "1");
}

// Every case in both units: the screen writes each computed value into its
// field as the number text of its float, copies the fields into the results,
// and fills the sheet for the case key from the floats it holds. (Case "BC" in
// radians: the beta field ends with the radian text, not the degree one.)
TEST(CalcularCalculate, EveryCaseWritesFieldsResultsAndSheetConsistently) {
    // One solvable input. The key names the two given quantities and is the text expected in
    // TipoFormula.
    struct Row {
        const char* key;
        bool radians;
        const char* given[5];  // a, b, c, alpha, beta; "" = empty
    };
    // Nine cases, each in degrees and in radians. The given texts must already look the way
    // NumberText prints them, because given fields are also compared with the number text of their
    // float: "0.50" would fail where "0.5" passes.
    const Row rows[] = {
        {"AB", false, {"3", "4", "", "", ""}},      {"AC", false, {"3", "", "5", "", ""}},
        {"BC", false, {"", "4", "5", "", ""}},      {"AAlpha", false, {"1", "", "", "30", ""}},
        {"BAlpha", false, {"", "1", "", "30", ""}}, {"CAlpha", false, {"", "", "2", "30", ""}},
        {"ABeta", false, {"1", "", "", "", "60"}},  {"BBeta", false, {"", "1", "", "", "60"}},
        {"CBeta", false, {"", "", "2", "", "30"}},  {"AB", true, {"3", "4", "", "", ""}},
        {"AC", true, {"3", "", "5", "", ""}},       {"BC", true, {"", "3", "5", "", ""}},
        {"AAlpha", true, {"1", "", "", "0.5", ""}}, {"BAlpha", true, {"", "1", "", "0.5", ""}},
        {"CAlpha", true, {"", "", "2", "1", ""}},   {"ABeta", true, {"1", "", "", "", "1"}},
        {"BBeta", true, {"", "1", "", "", "0.5"}},  {"CBeta", true, {"", "", "2", "", "0.5"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.key) + (row.radians ? " radians" : " degrees"));
        Screen s;
        // The unit is set before anything is typed. Done afterwards, the switch would convert the
        // typed angle, and 0.5 would no longer mean 0.5 radians.
        if (row.radians) s.Unit(1);
        // Empty entries are skipped and not typed as empty text. The case follows from which
        // fields are filled, so exactly the two given fields may hold something.
        for (int i = 0; i < 5; ++i)
            if (*row.given[i]) s.Type(kInputs[i], row.given[i]);
        s.Calculate();
        ASSERT_TRUE(s.Flag("calculado"));
        EXPECT_EQ(s.Text("TipoFormula"), row.key);
        EXPECT_EQ(s.Text("textError"), "");
        EXPECT_TRUE(s.Flag("botonFormulas"));
        EXPECT_TRUE(s.Flag("panelAreaDiam"));
        // Calculate writes the right angle in radians as "1.5708", while the unit switch writes
        // "1.570796". The two handlers have separate texts, and the unit tests pin the longer one.
        EXPECT_EQ(s.Text("resultadoGamma"), row.radians ? "1.5708" : "90");

        const right::SheetValues v = s.Values();
        const float fieldFloats[] = {v.a, v.b, v.c, v.alpha, v.beta};
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(kInputs[i]);
            if (*row.given[i]) {
                EXPECT_EQ(s.Text(kInputs[i]), row.given[i]) << "a given field keeps its text";
            }
            // Covers given and computed fields alike, so a value written to the wrong field shows
            // up as a text that does not match its float.
            EXPECT_EQ(s.Text(kInputs[i]), NumberText(fieldFloats[i]));
            EXPECT_EQ(s.Text(kResults[i]), s.Text(kInputs[i]));
        }
        EXPECT_EQ(s.Text("perimetro"), NumberText(v.perimeter));
        EXPECT_EQ(s.Text("area"), NumberText(v.area));
        // The height text follows side a. It is not compared with alturaFloat, which stays 0 after
        // a solve.
        EXPECT_EQ(s.Text("altura"), NumberText(v.a));
        // Values landed in the right fields and unit.
        EXPECT_NEAR(v.a * v.a + v.b * v.b, v.c * v.c, 1e-4f * v.c * v.c);
        // The tolerance grows with the right angle: the sum of alpha and beta may be off by 0.009
        // in degrees and by about 0.00016 in radians. Gamma itself is compared exactly, since it
        // is set and not computed from the other two.
        const float rightAngle = row.radians ? Q : 90.0f;
        EXPECT_NEAR(v.alpha + v.beta, rightAngle, 1e-4f * rightAngle);
        EXPECT_EQ(v.gamma, rightAngle);

        // The key comes from the row and not from the screen, so a sheet filled for the wrong case
        // fails even if TipoFormula is right.
        const auto sheet = right::FormulaTexts(row.key, !row.radians, v);
        ASSERT_TRUE(sheet);
        EXPECT_EQ(s.Sheet(), *sheet);
        const float sheetFloats[] = {v.a, v.b, v.c, v.alpha, v.beta, v.gamma};
        for (int i = 0; i < 6; ++i) EXPECT_EQ(s.Text(kSheetResults[i]), NumberText(sheetFloats[i]));
    }
}

TEST(CalcularCalculate, BetaFieldOfCaseBCInRadiansEndsWithTheRadianText) {
    Screen s;
    s.Unit(1);
    s.Type("ladoB", "3");
    s.Type("ladoC", "5");
    s.Calculate();
    ASSERT_TRUE(s.Flag("calculado"));
    const float beta = s.Float("anguloBetaFloat");
    // Beta lies opposite b, so its sine is 3 / 5 and the angle is 0.6435 radians. The same angle
    // in degrees is about 36.87, far outside the tolerance.
    EXPECT_NEAR(beta, 0.6435011f, 1e-5f);
    EXPECT_EQ(s.Text("anguloBeta"), NumberText(beta));
    EXPECT_EQ(s.Text("resultadoBeta"), NumberText(beta));
}

// A refused check writes its code exactly and nothing else but the parsed
// floats of the two given fields.
TEST(CalcularCalculate, RefusedCheckShowsOnlyItsCode) {
    // One refused input and the exact code it must produce.
    struct Row {
        bool radians;
        const char* given[5];  // a, b, c, alpha, beta
        const char* code;
    };
    // Codes are compared to the last character, including trailing blanks and the º that appears
    // only for side a with alpha in degrees. Rows with two faults fix the order: A = -1 with C = 0
    // reports C, while A = -2 with C = -1 reports A. Limits are refused too: A = C, an angle of
    // 90, and 1.5707964 in radians. In radians 30 is simply too large; it is not taken for
    // degrees.
    const Row rows[] = {
        {false, {"-1", "4", "", "", ""}, "ERR A < 0 "},     {false, {"3", "-4", "", "", ""}, "ERR B < 0 "},
        {false, {"5", "", "5", "", ""}, "ERR A >= C"},      {false, {"6", "", "5", "", ""}, "ERR A >= C"},
        {false, {"0", "", "5", "", ""}, "ERR A = 0 "},      {false, {"-1", "", "0", "", ""}, "ERR C = 0 "},
        {false, {"-2", "", "-1", "", ""}, "ERR A < 0 "},    {false, {"", "6", "5", "", ""}, "ERR B >= C"},
        {false, {"", "0", "5", "", ""}, "ERR B = 0 "},      {false, {"", "-1", "0", "", ""}, "ERR C = 0 "},
        {false, {"", "-2", "-1", "", ""}, "ERR B < 0 "},    {false, {"1", "", "", "0", ""}, "ERR α <= 0º"},
        {false, {"1", "", "", "90", ""}, "ERR α >= 90º"},   {false, {"0", "", "", "30", ""}, "ERR A = 0 "},
        {false, {"-1", "", "", "30", ""}, "ERR A < 0 "},    {false, {"", "1", "", "-5", ""}, "ERR α <= 0"},
        {false, {"", "1", "", "90", ""}, "ERR α >= 90"},    {false, {"", "0", "", "30", ""}, "ERR B = 0 "},
        {false, {"", "-1", "", "30", ""}, "ERR B < 0 "},    {false, {"", "", "1", "120", ""}, "ERR α >= 90"},
        {false, {"", "", "0", "30", ""}, "ERR C = 0 "},     {false, {"", "", "-1", "30", ""}, "ERR C < 0 "},
        {false, {"1", "", "", "", "0"}, "ERR ß <= 0"},      {false, {"1", "", "", "", "90"}, "ERR ß >= 90"},
        {false, {"0", "", "", "", "30"}, "ERR A = 0 "},     {false, {"", "-1", "", "", "30"}, "ERR B < 0 "},
        {false, {"", "1", "", "", "95"}, "ERR ß >= 90"},    {false, {"", "", "-1", "", "30"}, "ERR C < 0 "},
        {false, {"", "", "2", "", "0"}, "ERR ß <= 0"},      {true, {"-1", "1", "", "", ""}, "ERR A < 0 "},
        {true, {"5", "", "5", "", ""}, "ERR A >= C"},       {true, {"1", "", "", "0", ""}, "ERR α <= 0"},
        {true, {"1", "", "", "1.6", ""}, "ERR α >= (π/2)"}, {true, {"1", "", "", "30", ""}, "ERR α >= (π/2)"},
        {true, {"0", "", "", "0.5", ""}, "ERR A = 0 "},     {true, {"", "1", "", "1.5707964", ""}, "ERR α >= (π/2)"},
        {true, {"", "", "0", "0.5", ""}, "ERR C = 0 "},     {true, {"1", "", "", "", "-0.1"}, "ERR ß <= 0"},
        {true, {"", "1", "", "", "30"}, "ERR ß >= (π/2)"},  {true, {"", "", "-1", "", "0.5"}, "ERR C < 0 "},
    };
    for (const Row& row : rows) {
        std::string trace = row.radians ? "radians:" : "degrees:";
        for (const char* g : row.given) trace += std::string(" [") + g + "]";
        SCOPED_TRACE(trace);
        Screen s;
        if (row.radians) s.Unit(1);
        // Collects the floats that the handler may write before a check refuses the input.
        Names givenFloats;
        for (int i = 0; i < 5; ++i)
            if (*row.given[i]) {
                s.Type(kInputs[i], row.given[i]);
                givenFloats.insert(std::string(kInputs[i]) + "Float");
            }
        // Taken after typing, so the difference shows what Calculate wrote and not what the typing
        // did.
        const Snapshot before = s.Snap();
        s.Calculate();
        EXPECT_EQ(s.Text("textError"), row.code);
        // The given floats are dropped and not demanded, because a typed 0 leaves a float that was
        // already 0 unchanged. The loop below checks their values instead.
        EXPECT_EQ(Without(Changed(before, s.Snap()), givenFloats), Names{"textError"});
        for (int i = 0; i < 5; ++i) {
            if (*row.given[i]) {
                EXPECT_EQ(s.Float(std::string(kInputs[i]) + "Float"), std::strtof(row.given[i], nullptr)) << kInputs[i];
            }
        }
        EXPECT_FALSE(s.Flag("calculado"));
        // A refused press counts towards the rating just like a successful one.
        EXPECT_EQ(s.Pref("Rating"), "1");
    }
}

TEST(CalcularCalculate, InputsThatMakeNoCaseShowTheMissingDataNotice) {
    // One set of inputs that matches none of the nine cases. The name is used for the trace alone.
    struct Row {
        const char* name;
        const char* given[5];
    };
    // A case needs exactly two filled fields, at least one of them a side. A single blank counts
    // as filled, so 3, " " and 5 are three values and not case AC.
    const Row rows[] = {
        {"nothing", {"", "", "", "", ""}},
        {"one side", {"3", "", "", "", ""}},
        {"one angle", {"", "", "", "30", ""}},
        {"three sides", {"3,5", "4", "5", "", ""}},
        {"two sides and an angle", {"3", "4", "", "30", ""}},
        {"alpha with beta", {"", "", "", "30", "60"}},
        {"a blank counts as a value", {"3", " ", "5", "", ""}},
        {"everything", {"1", "2", "3", "4", "5"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Screen s;
        for (int i = 0; i < 5; ++i)
            if (*row.given[i]) s.Type(kInputs[i], row.given[i]);
        s.Log();
        const Snapshot before = s.Snap();
        s.Calculate();
        EXPECT_TRUE(s.Flag("textErrorFaltaDatos"));
        // The row with "3,5" would also show ladoA as changed if commas were rewritten before the
        // case is chosen.
        EXPECT_EQ(Changed(before, s.Snap()), Names{"textErrorFaltaDatos"}) << "no comma rule, no parse, no code";
        EXPECT_EQ(s.Text("textError"), "");
        EXPECT_EQ(s.Errors(), std::vector<std::string>{});
        EXPECT_EQ(s.Pref("Rating"), "1");
    }
}

TEST(CalcularCalculate, DecimalCommaIsWrittenBackEvenWhenACheckFails) {
    {
        Screen s;
        // The comma becomes a point before parsing, and the field and its result both show the
        // rewritten text.
        s.Type("ladoA", "3,5");
        s.Type("ladoB", "4");
        s.Calculate();
        ASSERT_TRUE(s.Flag("calculado"));
        EXPECT_EQ(s.Text("ladoA"), "3.5");
        EXPECT_EQ(s.Text("resultadoA"), "3.5");
        EXPECT_EQ(s.Float("ladoAFloat"), 3.5f);
    }
    {
        Screen s;
        // The input is refused because 3.5 >= 3. The rewritten text and the parsed float stay all
        // the same, so a refused check does not undo the steps before it.
        s.Type("ladoA", "3,5");
        s.Type("ladoC", "3");
        s.Calculate();
        EXPECT_EQ(s.Text("textError"), "ERR A >= C");
        EXPECT_EQ(s.Text("ladoA"), "3.5");
        EXPECT_EQ(s.Float("ladoAFloat"), 3.5f);
        EXPECT_FALSE(s.Flag("calculado"));
    }
}

// A used field that does not parse ends the handler at that parse: the error
// line stays empty, the failure is logged naming the field and its text, and
// only what came before (comma write-backs, earlier floats) has changed.
TEST(CalcularCalculate, UnparsableFieldEndsTheHandlerWithALogLine) {
    // Side texts with one that does not parse, the field and text the log must name, and the
    // members that change before the handler stops.
    struct Row {
        const char* a;
        const char* b;
        const char* badField;
        const char* badText;
        Names changed;
    };
    // Fields are parsed in the order a, b, so a bad b leaves ladoAFloat already set to 3, while a
    // bad a leaves no float changed. In the last row both commas become points first, so the field
    // and the log hold "3.5.1" and not the typed "3,5,1".
    const Row rows[] = {
        {" ", "4", "CALCULAR.ladoA", " ", {}},
        {"3", "   ", "CALCULAR.ladoB", "   ", {"ladoAFloat"}},
        {"3", "4x", "CALCULAR.ladoB", "4x", {"ladoAFloat"}},
        {"3,5,1", "4", "CALCULAR.ladoA", "3.5.1", {"ladoA"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string("a=[") + row.a + "] b=[" + row.b + "]");
        Screen s;
        s.Type("ladoA", row.a);
        s.Type("ladoB", row.b);
        s.Log();
        const Snapshot before = s.Snap();
        s.Calculate();
        EXPECT_EQ(Changed(before, s.Snap()), row.changed);
        EXPECT_EQ(s.Text("textError"), "");
        EXPECT_FALSE(s.Flag("calculado"));
        // The value is checked just where the row expects this float to change; in the other rows
        // the parse stopped at side a.
        if (row.changed.count("ladoAFloat")) {
            EXPECT_EQ(s.Float("ladoAFloat"), 3.0f);
        }
        if (row.changed.count("ladoA")) {
            EXPECT_EQ(s.Text("ladoA"), row.badText);
        }
        const auto errors = s.Errors();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(row.badField), std::string::npos) << errors[0];
        // The search text has a backslash before each quote because the field's text appears in
        // the log line with its quotes escaped.
        EXPECT_NE(errors[0].find(std::string("\\\"") + row.badText + "\\\""), std::string::npos) << errors[0];
        EXPECT_EQ(s.Pref("Rating"), "1");
    }
}

TEST(CalcularCalculate, EachPressFirstClearsTheErrorLineAndTheNotice) {
    Screen s;
    // No field is filled, so this press raises the notice that the next one has to remove.
    s.Calculate();
    EXPECT_TRUE(s.Flag("textErrorFaltaDatos"));

    s.Type("ladoA", "-1");
    s.Type("ladoB", "4");
    s.Calculate();
    EXPECT_FALSE(s.Flag("textErrorFaltaDatos"));
    EXPECT_EQ(s.Text("textError"), "ERR A < 0 ");

    // A text that fails to parse writes no code of its own. An empty error line therefore proves
    // that the old code was removed at the start of the press.
    s.Type("ladoA", "x");
    s.Calculate();
    EXPECT_EQ(s.Text("textError"), "") << "cleared before the failing parse";

    s.Type("ladoA", "3");
    s.Calculate();
    EXPECT_TRUE(s.Flag("calculado"));
    EXPECT_EQ(s.Text("textError"), "");
    EXPECT_EQ(s.Text("ladoC"), "5");
    // Four presses were made, and the two refused ones and the one that failed to parse... all
    // count.
    EXPECT_EQ(s.Pref("Rating"), "4");
}

TEST(CalcularCalculate, SolvedScreenIgnoresCalculateButCountsThePress) {
    Screen s;
    s.SolveAB();
    s.Log();
    const Snapshot before = s.Snap();
    // Pressed twice, so that the counter reads 3 with the solving press while the snapshot stays
    // the same.
    s.Calculate();
    s.Calculate();
    EXPECT_EQ(Changed(before, s.Snap()), Names{});
    EXPECT_EQ(s.Errors(), std::vector<std::string>{});
    EXPECT_EQ(s.Pref("Rating"), "3");
}

// ---------------------------------------------------------------------------
// Rating counter

TEST(CalcularRating, CanvasShownFromTheNineteenthPressOn) {
    Screen s;
    // The fields are empty, so these presses solve nothing and still count. ASSERT stops the loop
    // at the first wrong press and spares the repeats.
    for (int press = 1; press <= 18; ++press) {
        s.Calculate();
        ASSERT_FALSE(s.RatingShown()) << "press " << press;
        ASSERT_EQ(s.Pref("Rating"), std::to_string(press));
    }
    s.Calculate();
    EXPECT_TRUE(s.RatingShown());
    EXPECT_EQ(s.Pref("Rating"), "19");
    // Closing the canvas is not an answer: it does not stop the next press from showing it again.
    s.Cmd("call GestorCanvas.CerrarCanvasRating");
    ASSERT_FALSE(s.RatingShown());
    s.Calculate();
    EXPECT_TRUE(s.RatingShown()) << "shown again until the user answers";
    EXPECT_EQ(s.Pref("Rating"), "20");
}

// The two stored preferences before a single press, and whether that press shows the canvas. An
// empty rateado means the key is missing, which is not the same as a stored 0.
TEST(CalcularRating, StoredCountAndAnswerDecide) {
    struct Row {
        std::optional<int> rateado;
        int rating;
        bool shown;
    };
    // The threshold lies at a stored 18, which this press turns into 19. A stored 17 becomes 18
    // and shows nothing. A missing Rateado and a 0 both count as unanswered, while 1 suppresses
    // the canvas at any count tried here.
    const Row rows[] = {
        {std::nullopt, 18, true}, {0, 40, true}, {1, 40, false}, {1, 18, false}, {std::nullopt, 17, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("Rateado " + (row.rateado ? std::to_string(*row.rateado) : "missing") + ", Rating " +
                     std::to_string(row.rating));
        std::vector<std::pair<std::string, int>> stored = {{"Rating", row.rating}};
        if (row.rateado) stored.emplace_back("Rateado", *row.rateado);
        PrefsFile file(stored);
        Screen s(file.options());
        s.Calculate();
        EXPECT_EQ(s.RatingShown(), row.shown);
        // The count goes up by one whether or not the canvas is shown.
        EXPECT_EQ(s.Pref("Rating"), std::to_string(row.rating + 1));
    }
}

TEST(CalcularRating, AnsweredNeverShowsTheCanvas) {
    PrefsFile file({{"Rateado", 1}});
    Screen s(file.options());
    // Goes past the nineteenth press, where an unanswered screen would have shown the canvas.
    for (int press = 1; press <= 25; ++press) {
        s.Calculate();
        ASSERT_FALSE(s.RatingShown()) << "press " << press;
    }
    EXPECT_EQ(s.Pref("Rating"), "25");
    EXPECT_EQ(s.Pref("Rateado"), "1");
}

// ---------------------------------------------------------------------------
// Edit after solve and clear

TEST(CalcularEdit, EditingAnyFieldOfASolvedScreenKeepsOnlyThatText) {
    // The edited field belongs to this set as well, because 7 differs from each solved value.
    // Typing 3 into ladoA would leave its text as it was and break the comparison.
    const Names changed = {"ladoA",          "ladoB",        "ladoC",      "anguloAlpha",    "anguloBeta",
                           "resultadoA",     "resultadoB",   "resultadoC", "resultadoAlpha", "resultadoBeta",
                           "resultadoGamma", "area",         "altura",     "perimetro",      "calculado",
                           "botonFormulas",  "panelAreaDiam"};
    for (const char* edited : kInputs) {
        SCOPED_TRACE(edited);
        Screen s;
        s.SolveAB();
        const Snapshot before = s.Snap();
        // The first edit of a solved screen empties the other fields while keeping the new text.
        // Emptying a field is a value change too, so the handler must not treat that as a further
        // edit and wipe the 7.
        s.Type(edited, "7");
        // Floats, case key, sheet, angle display and unit are all kept.
        EXPECT_EQ(Changed(before, s.Snap()), changed);
        for (const char* f : kInputs) EXPECT_EQ(s.Text(f), f == std::string(edited) ? "7" : "") << f;
        for (const char* r : kResults) EXPECT_EQ(s.Text(r), "") << r;
        for (const char* t : {"area", "altura", "perimetro"}) EXPECT_EQ(s.Text(t), "") << t;
        EXPECT_FALSE(s.Flag("calculado"));
        // The floats keep the old solution although the texts are gone. Code that runs after an
        // edit must therefore read the field and not its float.
        EXPECT_EQ(s.Float("ladoAFloat"), 3.0f);
        EXPECT_EQ(s.Text("TipoFormula"), "AB");
    }
}

TEST(CalcularEdit, EditedScreenTakesNewInputAndSolvesAgain) {
    Screen s;
    s.SolveAB();
    // This edit ends the solved state and empties the rest. The next one finds an unsolved screen
    // and leaves the 6 alone.
    s.Type("ladoA", "6");
    s.Type("ladoB", "8");
    EXPECT_EQ(s.Text("ladoA"), "6") << "an unsolved screen does not clear on edit";
    s.Calculate();
    ASSERT_TRUE(s.Flag("calculado"));
    EXPECT_EQ(s.Text("ladoC"), "10");
    // The edit had emptied this result, so the second solve must have written it again.
    EXPECT_EQ(s.Text("resultadoGamma"), "90");
    EXPECT_TRUE(s.Flag("panelAreaDiam"));
}

TEST(CalcularClear, SolvedScreenIsEmptiedIncludingGammaResult) {
    Screen s;
    s.SolveAB();
    const Snapshot before = s.Snap();
    s.Clear();
    // Unlike an edit, Clear also resets the floats. alturaFloat and textError are not listed
    // because they were already 0 and empty before the press.
    const Names changed = {"ladoA",           "ladoB",          "ladoC",
                           "anguloAlpha",     "anguloBeta",     "resultadoA",
                           "resultadoB",      "resultadoC",     "resultadoAlpha",
                           "resultadoBeta",   "resultadoGamma", "area",
                           "altura",          "perimetro",      "calculado",
                           "botonFormulas",   "panelAreaDiam",  "ladoAFloat",
                           "ladoBFloat",      "ladoCFloat",     "anguloAlphaFloat",
                           "anguloBetaFloat", "areaFloat",      "perimetroFloat"};
    // Angle display, gamma float, case key, unit and the whole sheet are kept.
    EXPECT_EQ(Changed(before, s.Snap()), changed);
    for (const char* f : kInputs) EXPECT_EQ(s.Text(f), "") << f;
    for (const char* r : kResults) EXPECT_EQ(s.Text(r), "") << r;
    // Gamma keeps its 90 because it depends on the unit and not on the input.
    for (const char* f : kFloats) EXPECT_EQ(s.Float(f), f == std::string("anguloGammaFloat") ? 90.0f : 0.0f) << f;
    EXPECT_EQ(s.Text("anguloGamma"), "90");
    EXPECT_EQ(s.Text("TipoFormula"), "AB");
    // The sheet and its case key outlive the Clear, so a later unit switch can still fill the
    // sheet for case AB.
    EXPECT_NE(s.Text("formula1"), "");

    s.Type("ladoA", "3");
    s.Type("ladoC", "5");
    s.Calculate();
    EXPECT_TRUE(s.Flag("calculado")) << "a cleared screen takes a new case";
    EXPECT_EQ(s.Text("TipoFormula"), "AC");
}

TEST(CalcularClear, UnsolvedScreenKeepsTheGammaResult) {
    struct Row {
        const char* name;
        const char* a;
        const char* b;
        Names changed;
    };
    // The refused check had already parsed -1 and 4, so Clear has two floats to reset. The
    // missing-data notice comes before any parse, so its floats were still 0 and are not listed.
    const Row rows[] = {
        {"after a refused check", "-1", "4", {"ladoA", "ladoB", "textError", "ladoAFloat", "ladoBFloat"}},
        {"after the missing-data notice", "3", "", {"ladoA", "textErrorFaltaDatos"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Screen s;
        s.Type("ladoA", row.a);
        if (*row.b) s.Type("ladoB", row.b);
        s.Calculate();
        const Snapshot before = s.Snap();
        s.Clear();
        EXPECT_EQ(Changed(before, s.Snap()), row.changed);
        // A solved screen loses this text on Clear; an unsolved one keeps it.
        EXPECT_EQ(s.Text("resultadoGamma"), "90");
        EXPECT_EQ(s.Text("textError"), "");
        EXPECT_FALSE(s.Flag("textErrorFaltaDatos"));
        EXPECT_EQ(s.Float("ladoAFloat"), 0.0f);
        EXPECT_EQ(s.Float("ladoBFloat"), 0.0f);
    }
}

// ---------------------------------------------------------------------------
// Unit switch

TEST(CalcularUnits, SolvedScreenConvertsAnglesAndStaysSolved) {
    Screen s;
    s.SolveAB();
    // Read before the switch, because the switch overwrites both floats.
    const float alpha0 = s.Float("anguloAlphaFloat"), beta0 = s.Float("anguloBetaFloat");

    s.Unit(1);
    // The expected values repeat the conversion as one float multiplication, which allows an exact
    // comparison. For 3 and 4, alpha goes from about 36.87 degrees to 0.6435 radians.
    const float alpha1 = alpha0 * k, beta1 = beta0 * k;
    EXPECT_FALSE(s.Flag("formatoGrados"));
    // Writing the converted texts changes the angle fields, and the screen must not take that for
    // a user's edit. The flag and the kept sides show that it did not.
    EXPECT_TRUE(s.Flag("calculado"));
    EXPECT_EQ(s.Float("anguloAlphaFloat"), alpha1);
    EXPECT_EQ(s.Float("anguloBetaFloat"), beta1);
    EXPECT_EQ(s.Text("anguloAlpha"), NumberText(alpha1));
    EXPECT_EQ(s.Text("resultadoAlpha"), NumberText(alpha1));
    EXPECT_EQ(s.Text("anguloBeta"), NumberText(beta1));
    EXPECT_EQ(s.Text("resultadoBeta"), NumberText(beta1));
    EXPECT_EQ(s.Float("anguloGammaFloat"), Q);
    EXPECT_EQ(s.Text("anguloGamma"), "1.570796");
    EXPECT_EQ(s.Text("resultadoGamma"), "1.570796");
    for (const char* f : {"ladoA", "ladoB", "ladoC"}) EXPECT_NE(s.Text(f), "") << "sides are kept";
    EXPECT_EQ(s.Text("resultadoC"), "5");
    EXPECT_TRUE(s.Flag("panelAreaDiam"));
    // The sheet has to be rebuilt from the converted floats and with the radian formulas; the
    // false stands for radians.
    EXPECT_EQ(s.Sheet(), *right::FormulaTexts("AB", false, s.Values()));
    EXPECT_EQ(s.Text("resultadoAlphaFormulas"), NumberText(alpha1));
    EXPECT_EQ(s.Text("resultadoGammaFormulas"), "1.570796");

    // Still solved: calculate changes nothing.
    const Snapshot solved = s.Snap();
    s.Calculate();
    EXPECT_EQ(Changed(solved, s.Snap()), Names{});

    s.Unit(0);
    EXPECT_TRUE(s.Flag("formatoGrados"));
    EXPECT_TRUE(s.Flag("calculado"));
    EXPECT_EQ(s.Float("anguloGammaFloat"), 90.0f);
    EXPECT_EQ(s.Text("anguloGamma"), "90");
    EXPECT_EQ(s.Text("resultadoGamma"), "90");
    // Compared with alpha1 * K and not with alpha0: going to radians and back in floats may not
    // return exactly the starting value.
    EXPECT_EQ(s.Float("anguloAlphaFloat"), alpha1 * K);
    EXPECT_EQ(s.Text("anguloAlpha"), NumberText(alpha1 * K));
    EXPECT_EQ(s.Text("resultadoGammaFormulas"), "90");
    EXPECT_EQ(s.Sheet(), *right::FormulaTexts("AB", true, s.Values()));
}

// Not solved: a typed angle is read as calculate would read it and converted;
// a text that does not parse stays, and so does its float.
TEST(CalcularUnits, UnsolvedScreenConvertsTypedAngles) {
    // The texts typed before the switch and what the fields, results and floats must hold after
    // it.
    struct Row {
        const char* alpha;
        const char* beta;
        std::string alphaText, betaText;      // fields afterwards
        std::string alphaResult, betaResult;  // result texts afterwards
        float alphaFloat, betaFloat;
    };
    // 30 * 0.017453292 is about 0.5235988, printed with seven digits.
    const std::string alpha30 = "0.5235988";
    // A comma is accepted as on calculate, and "1e1" is read as 10 degrees, about 0.1745 radians.
    // "abc" stays in its field with an empty result and a float of 0, and it does not keep beta's
    // 45 from being converted.
    const Row rows[] = {
        {"30", "", alpha30, "", alpha30, "", 30.0f * k, 0.0f},
        {"30,5", "", NumberText(30.5f * k), "", NumberText(30.5f * k), "", 30.5f * k, 0.0f},
        {"abc", "45", "abc", NumberText(45.0f * k), "", NumberText(45.0f * k), 0.0f, 45.0f * k},
        {"", "1e1", "", NumberText(10.0f * k), "", NumberText(10.0f * k), 0.0f, 10.0f * k},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string("alpha=[") + row.alpha + "] beta=[" + row.beta + "]");
        Screen s;
        if (*row.alpha) s.Type("anguloAlpha", row.alpha);
        if (*row.beta) s.Type("anguloBeta", row.beta);
        s.Unit(1);
        EXPECT_EQ(s.Text("anguloAlpha"), row.alphaText);
        EXPECT_EQ(s.Text("anguloBeta"), row.betaText);
        // The switch fills the result text of a converted angle even though nothing has been
        // solved.
        EXPECT_EQ(s.Text("resultadoAlpha"), row.alphaResult);
        EXPECT_EQ(s.Text("resultadoBeta"), row.betaResult);
        EXPECT_EQ(s.Float("anguloAlphaFloat"), row.alphaFloat);
        EXPECT_EQ(s.Float("anguloBetaFloat"), row.betaFloat);
        EXPECT_EQ(s.Text("anguloGamma"), "1.570796");
        EXPECT_EQ(s.Text("resultadoGamma"), "1.570796");
        EXPECT_FALSE(s.Flag("calculado"));
        EXPECT_FALSE(s.Flag("formatoGrados"));
    }
}

TEST(CalcularUnits, ConvertedTypedAngleIsThenSolvedInTheNewUnit) {
    Screen s;
    // Typed before the switch, so it means degrees and is converted. The side is typed afterwards
    // and is not affected.
    s.Type("anguloAlpha", "30");
    s.Unit(1);
    ASSERT_EQ(s.Text("anguloAlpha"), "0.5235988");
    s.Type("ladoA", "1");
    s.Calculate();
    ASSERT_TRUE(s.Flag("calculado"));
    EXPECT_EQ(s.Text("TipoFormula"), "AAlpha");
    EXPECT_EQ(s.Text("anguloAlpha"), "0.5235988");
    // Calculate parses the field again, so the float is the one that the seven-digit text stands
    // for.
    EXPECT_EQ(s.Float("anguloAlphaFloat"), 0.5235988f);
    EXPECT_EQ(s.Text("resultadoGamma"), "1.5708");
    // Beta is what remains of the right angle, 1.5707964 - 0.5235988, or about 1.0472.
    EXPECT_NEAR(s.Float("anguloBetaFloat"), Q - 0.5235988f, 1e-6f);
}

// After a solve and an edit the stored floats are stale: the switch converts
// the typed text, and leaves empty fields and their floats alone.
TEST(CalcularUnits, EditedScreenConvertsTheTypedTextNotTheStaleFloat) {
    {
        Screen s;
        s.SolveAB();
        const float beta0 = s.Float("anguloBetaFloat");
        // This edit empties the beta field but leaves its float from the solve, so text and float
        // now disagree.
        s.Type("anguloAlpha", "30");
        s.Unit(1);
        EXPECT_EQ(s.Text("anguloAlpha"), "0.5235988");
        EXPECT_EQ(s.Text("resultadoAlpha"), "0.5235988");
        EXPECT_EQ(s.Text("anguloBeta"), "");
        EXPECT_EQ(s.Text("resultadoBeta"), "");
        // The float keeps its degree value although the unit is now radians. Converting it would
        // refill a field that the user sees as empty.
        EXPECT_EQ(s.Float("anguloBetaFloat"), beta0);
        EXPECT_EQ(s.Text("resultadoGamma"), "1.570796");
        EXPECT_FALSE(s.Flag("calculado"));
    }
    {
        Screen s;
        s.SolveAB();
        const float alpha0 = s.Float("anguloAlphaFloat"), beta0 = s.Float("anguloBetaFloat");
        // Neither angle can be converted here: beta does not parse and alpha was emptied by the
        // edit. Both floats must come through the switch unchanged.
        s.Type("anguloBeta", "abc");
        s.Unit(1);
        EXPECT_EQ(s.Text("anguloBeta"), "abc");
        EXPECT_EQ(s.Text("resultadoBeta"), "");
        EXPECT_EQ(s.Float("anguloBetaFloat"), beta0);
        EXPECT_EQ(s.Float("anguloAlphaFloat"), alpha0);
        EXPECT_EQ(s.Text("anguloAlpha"), "");
        EXPECT_FALSE(s.Flag("calculado"));
    }
}

TEST(CalcularUnits, BeforeAnyCalculationOnlyTheSheetResultsAreWritten) {
    Screen s;
    const Snapshot before = s.Snap();
    s.Unit(1);
    // With no case key yet, there are no formula texts to choose, but the sheet's results are
    // still written from the floats.
    const Names changed = {"gradosORadianes",       "formatoGrados",         "anguloGamma",
                           "resultadoGamma",        "anguloGammaFloat",      "resultadoAFormulas",
                           "resultadoBFormulas",    "resultadoCFormulas",    "resultadoAlphaFormulas",
                           "resultadoBetaFormulas", "resultadoGammaFormulas"};
    EXPECT_EQ(Changed(before, s.Snap()), changed) << "formula1..5 keep their scene text";
    // These five floats are still 0 at this point; gamma, checked below, is the one with a value.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(s.Text(kSheetResults[i]), "0") << kSheetResults[i];
    EXPECT_EQ(s.Text("resultadoGammaFormulas"), "1.570796");
}

TEST(CalcularUnits, SwitchAfterClearRefillsTheSheetOfTheLastCase) {
    Screen s;
    s.SolveAB();
    const auto solvedSheet = s.Sheet();
    s.Clear();
    // Clear keeps the sheet, so the difference found further down is the work of the switch.
    ASSERT_EQ(s.Sheet(), solvedSheet);
    s.Unit(1);
    const right::SheetValues v = s.Values();
    // The sheet is refilled from cleared floats, so its formulas now show zeros for the sides
    // beside the radian right angle.
    EXPECT_EQ(v.a, 0.0f);
    EXPECT_EQ(v.gamma, Q);
    EXPECT_EQ(s.Sheet(), *right::FormulaTexts("AB", false, v));
    EXPECT_NE(s.Sheet(), solvedSheet);
    EXPECT_FALSE(s.Flag("calculado"));
    // Clear had emptied this text, and the switch writes it again although the screen is unsolved.
    EXPECT_EQ(s.Text("resultadoGamma"), "1.570796");
}

// ---------------------------------------------------------------------------
// Formula sheet canvas

TEST(CalcularFormulaSheet, ButtonOpensTheSheetAndCloseReturns) {
    Screen s;
    s.SolveAB();
    const Snapshot before = s.Snap();
    s.Cmd("press botonFormulas");
    EXPECT_FALSE(s.Flag("canvasTrianguloRectangulo"));
    EXPECT_TRUE(s.Flag("canvasFormulasTrianguloRectangulo"));
    // The two canvases trade places and nothing else moves, so opening the sheet neither
    // recalculates nor clears.
    EXPECT_EQ(Changed(before, s.Snap()), (Names{"canvasTrianguloRectangulo", "canvasFormulasTrianguloRectangulo"}));
    s.Cmd("press BotonCerrarFormulas");
    EXPECT_TRUE(s.Flag("canvasTrianguloRectangulo"));
    EXPECT_FALSE(s.Flag("canvasFormulasTrianguloRectangulo"));
    // Closing restores the exact state from before, with the solution still on the screen.
    EXPECT_EQ(Changed(before, s.Snap()), Names{});
}

}  // namespace
}  // namespace orv
