// The isosceles-triangle screen through the real scene: what the calculate
// handler writes where (given fields kept as typed or rewritten), the refused
// checks, clear and clear-on-edit (which also reset the floats), and the unit
// switch on solved and unsolved screens. The arithmetic has its own tests.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "calculators/isosceles/isosceles_sheet.h"
#include "platform/numbers.h"
#include "support/screen_driver.h"

namespace orv {
namespace {

// Single precision on purpose: the unit-switch tests compare products with this factor exactly,
// and a double would round differently.
constexpr float k = 0.017453292f;  // degrees to radians

// The order a, b, h, α, β is shared by the rows of given texts, by the first five entries of
// kFloats and by the letters abhAB. A change in one needs the same change in the others.
const char* const kInputs[] = {"ladoA", "ladoB", "ladoh", "anguloAlpha", "anguloBeta"};
// The first five entries line up with kInputs by index; the last three are computed values with no
// input field.
const char* const kFloats[] = {"ladoAFloat",      "ladoBFloat", "ladohFloat",  "anguloAlphaFloat",
                               "anguloBetaFloat", "areaFloat",  "alturaFloat", "perimetroFloat"};
const char* const kFormulas[] = {"formula1", "formula2", "formula3", "formula4", "formula5"};
// The texts that an edit or a clear must leave empty. The input fields are kept apart, since after
// an edit the edited one still holds its text.
const char* const kTexts[] = {"resultadoA",     "resultadoB",    "resultadoA2",     "resultadoh",
                              "resultadoAlpha", "resultadoBeta", "resultadoAlpha2", "perimetro",
                              "area",           "altura",        "textError"};

// The isosceles screen, shown with the start tutorial left open.
class Iso : public test::ScreenDriver {
public:
    Iso()
        : ScreenDriver({"calcularIsosceles", "ActivarCanvasTrianguloIsosceles", "BotonCalcularIsosceles",
                        /*closeTutorial=*/false}) {}
    // A map iterates in key order, so anguloAlpha is typed before ladoA however the call lists
    // them. The failed assertion returns from this helper only; the calling test runs on.
    void Solve(const std::map<std::string, std::string>& given) {
        for (const auto& [f, t] : given) Type(f, t);
        Calculate();
        ASSERT_TRUE(Flag("calculado"));
    }
    std::vector<std::string> Sheet() {
        std::vector<std::string> out;
        for (const char* f : kFormulas) out.push_back(Text(f));
        return out;
    }
    // Filled by position, so the order must follow the members of SheetValues: a, b, h, α, β,
    // area, perimeter.
    iso::SheetValues Values() {
        return {Float("ladoAFloat"),      Float("ladoBFloat"), Float("ladohFloat"),    Float("anguloAlphaFloat"),
                Float("anguloBetaFloat"), Float("areaFloat"),  Float("perimetroFloat")};
    }
    // Builds the expected sheet with the production function from the floats the screen holds, so
    // a comparison checks that the screen passes the right key, unit and values; the wording is
    // the sheet function's own matter. An ASSERT can't be used in a function that returns a value,
    // so an unknown key records a failure and gives an empty list.
    std::vector<std::string> ExpectedSheet(const std::string& key, bool degrees) {
        auto texts = iso::FormulaTexts(key, degrees, Values());
        EXPECT_TRUE(texts) << key;
        return texts ? std::vector<std::string>(texts->begin(), texts->end()) : std::vector<std::string>{};
    }
};

class IsoscelesScreen : public ::testing::Test, public Iso {};

TEST_F(IsoscelesScreen, SideFiveBaseSixSolvesTheScreenAndTheSheet) {
    // Half the base is 3, which makes a 3-4-5 right triangle: h = √(25 - 9) = 4, area 6 * 4 / 2 =
    // 12, perimeter 5 + 5 + 6 = 16. The base angle is acos(3/5) = 53.1301 and the apex 180 - 2 *
    // 53.1301 = 73.7398.
    Solve({{"ladoA", "5"}, {"ladoB", "6"}});
    EXPECT_EQ(Text("ladoh"), "4");
    EXPECT_EQ(Text("altura"), "4");
    EXPECT_EQ(Text("area"), "12");
    EXPECT_EQ(Text("perimetro"), "16");
    EXPECT_EQ(Text("anguloAlpha"), "53.1301");
    EXPECT_EQ(Text("anguloBeta"), "73.7398");
    EXPECT_EQ(Text("resultadoA"), "5");
    EXPECT_EQ(Text("resultadoA2"), "5");
    EXPECT_EQ(Text("resultadoB"), "6");
    EXPECT_EQ(Text("resultadoh"), "4");
    EXPECT_EQ(Text("resultadoAlpha"), "53.1301");
    EXPECT_EQ(Text("resultadoAlpha2"), "53.1301");
    EXPECT_EQ(Text("resultadoBeta"), "73.7398");
    EXPECT_EQ(Text("TipoFormula"), "AB");
    EXPECT_EQ(Text("textError"), "");
    EXPECT_TRUE(Flag("botonFormulas"));
    EXPECT_TRUE(Flag("panelAreaDiam"));
    EXPECT_EQ(Cmd("pref Rating"), "1");

    // Two texts are spelled out in full, because the comparison of the whole sheet takes its
    // expected side from the same function that the screen uses.
    EXPECT_EQ(Text("formula1"), "h = √(a² - (b²/4))\n\nh = √(5² - (6²/4)) \n\nh = 4");
    EXPECT_EQ(Text("formula3"), "P = 2 * a + b\n\nP = 2 * 5 + 6 \n\nP = 16");
    EXPECT_EQ(Sheet(), ExpectedSheet("AB", true));
    // The sheet names the sides A, B (equal) and C (base), the base angles α, γ.
    const std::map<std::string, std::string> sheetResults = {
        {"resultadoAFormulas", "5"},           {"resultadoBFormulas", "5"},
        {"resultadoCFormulas", "6"},           {"resultadohFormulas", "4"},
        {"resultadoAlphaFormulas", "53.1301"}, {"resultadoBetaFormulas", "73.7398"},
        {"resultadoGammaFormulas", "53.1301"}};
    for (const auto& [f, t] : sheetResults) EXPECT_EQ(Text(f), t) << f;

    Press("BotonFormulasIsosceles");
    EXPECT_TRUE(Flag("canvasFormulasTrianguloIsosceles"));
    EXPECT_FALSE(Flag("canvasTrianguloIsosceles"));
    Press("BotonCerrarFormulasIsosceles");
    EXPECT_TRUE(Flag("canvasTrianguloIsosceles"));
    EXPECT_FALSE(Flag("canvasFormulasTrianguloIsosceles"));
}

// Every case in both units: fields show the number text of their floats except
// the given fields a case keeps as typed, results copy the fields, the sheet
// shows the floats the screen holds.
TEST(IsoscelesScreenTable, EveryCaseWritesFieldsResultsAndSheetConsistently) {
    // In the kept column the capitals A and B stand for α and β, the small letters for lengths: aA
    // means that ladoA and anguloAlpha keep their typed text.
    struct Row {
        const char* key;
        bool radians;
        const char* given[5];  // a, b, h, α, β; "" = empty
        const char* kept;      // fields keeping the typed text, as letters of "abhAB"
    };
    // The degree rows are typed with trailing zeros, so a kept 5.0 differs from a rewritten 5. In
    // the radian rows a plain 5 reads the same either way, and only the angles 0.50 and 1.0 can
    // show the difference.
    const Row rows[] = {
        {"AB", false, {"5.0", "6.00", "", "", ""}, ""},
        {"AH", false, {"5.0", "", "4.0", "", ""}, "a"},
        {"AAlpha", false, {"5.0", "", "", "30.0", ""}, "aA"},
        {"ABeta", false, {"5.0", "", "", "", "40.0"}, ""},
        {"BH", false, {"", "6.0", "4.0", "", ""}, ""},
        {"BAlpha", false, {"", "6.0", "", "50.0", ""}, ""},
        {"HAlpha", false, {"", "", "4.0", "50.0", ""}, ""},
        {"HBeta", false, {"", "", "4.0", "", "70.0"}, ""},
        {"BBeta", false, {"", "6.0", "", "", "70.0"}, ""},
        {"AB", true, {"5", "6", "", "", ""}, ""},
        {"AH", true, {"5", "", "4", "", ""}, "a"},
        {"AAlpha", true, {"5", "", "", "0.50", ""}, "aA"},
        {"ABeta", true, {"5", "", "", "", "1.0"}, ""},
        {"BH", true, {"", "6", "4", "", ""}, ""},
        {"BAlpha", true, {"", "6", "", "0.9", ""}, ""},
        {"HAlpha", true, {"", "", "4", "0.9", ""}, ""},
        {"HBeta", true, {"", "", "4", "", "1.3"}, ""},
        {"BBeta", true, {"", "6", "", "", "1.3"}, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.key) + (row.radians ? " radians" : " degrees"));
        Iso s;
        // The unit is set before anything is typed, because a switch converts angles already in
        // the fields: a 0.9 typed first would become 0.9 * k.
        if (row.radians) s.Unit(1);
        for (int i = 0; i < 5; ++i)
            if (*row.given[i]) s.Type(kInputs[i], row.given[i]);
        s.Calculate();
        ASSERT_TRUE(s.Flag("calculado"));
        EXPECT_EQ(s.Text("TipoFormula"), row.key);
        const iso::SheetValues v = s.Values();
        const float fieldFloats[] = {v.a, v.b, v.h, v.alpha, v.beta};
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(kInputs[i]);
            // The position of a letter in abhAB is the index of its input field, so i = 3 looks
            // for A, the base angle.
            const bool kept = std::string(row.kept).find("abhAB"[i]) != std::string::npos;
            EXPECT_EQ(s.Text(kInputs[i]), kept ? row.given[i] : NumberText(fieldFloats[i]));
        }
        // The results for a and the angles are compared with their fields, since those may hold
        // kept text such as 5.0. No case keeps b or h as typed, so their results must equal the
        // number text.
        EXPECT_EQ(s.Text("resultadoA"), s.Text("ladoA"));
        EXPECT_EQ(s.Text("resultadoA2"), s.Text("ladoA"));
        EXPECT_EQ(s.Text("resultadoB"), NumberText(v.b));
        EXPECT_EQ(s.Text("resultadoh"), NumberText(v.h));
        EXPECT_EQ(s.Text("resultadoAlpha"), s.Text("anguloAlpha"));
        EXPECT_EQ(s.Text("resultadoAlpha2"), s.Text("anguloAlpha"));
        EXPECT_EQ(s.Text("resultadoBeta"), s.Text("anguloBeta"));
        EXPECT_EQ(s.Text("perimetro"), NumberText(v.perimeter));
        EXPECT_EQ(s.Text("area"), NumberText(v.area));
        EXPECT_EQ(s.Text("altura"), NumberText(v.h));
        // The values landed in the right floats and unit.
        EXPECT_NEAR(v.a * v.a, v.h * v.h + v.b * v.b / 4, 1e-4f * v.a * v.a);
        // The angle sum is taken in the screen's unit. An angle float left in degrees on a radian
        // screen would miss 3.1415927 by far.
        const float halfTurn = row.radians ? 3.1415927f : 180.0f;
        EXPECT_NEAR(v.alpha + v.alpha + v.beta, halfTurn, 1e-4f * halfTurn);
        EXPECT_NEAR(v.area, v.b * v.h / 2, 1e-4f * v.area);
        EXPECT_EQ(s.Sheet(), s.ExpectedSheet(row.key, !row.radians));
    }
}

TEST_F(IsoscelesScreen, ZeroBaseAngleSolvesFlatOrIsRefused) {
    // The triangle collapses onto its base: h = 5 * sin 0 = 0, b = 2 * 5 * cos 0 = 10, and the
    // apex opens to 180. From the side this is still finite, so it counts as solved.
    Solve({{"ladoA", "5"}, {"anguloAlpha", "0"}});
    EXPECT_EQ(Text("ladoh"), "0");
    EXPECT_EQ(Text("ladoB"), "10");
    EXPECT_EQ(Text("area"), "0");
    EXPECT_EQ(Text("perimetro"), "20");
    EXPECT_EQ(Text("anguloBeta"), "180");

    // Emptying the side on the solved screen also empties the other fields, so both the height and
    // the angle are typed anew for the second half.
    Type("ladoA", "");
    Type("ladoh", "4");
    Type("anguloAlpha", "0");
    Calculate();
    EXPECT_EQ(Text("textError"), "ERR α = 0 ") << "from h, an angle of 0 would give infinite lengths";
    EXPECT_FALSE(Flag("calculado"));
    for (const char* f : {"ladoA", "ladoB", "area", "perimetro"}) EXPECT_EQ(Text(f), "") << f;
}

// A refused check shows its code; the decimal-comma rewrite and the parsed
// floats stay, nothing else is written.
TEST(IsoscelesScreenTable, RefusedChecksShowOnlyTheirCode) {
    struct Row {
        bool radians;
        const char* given[5];
        const char* code;
    };
    // Several rows sit exactly on a limit: b = 10 with a = 5 is flat and refused, as are 90 and
    // 180 degrees. The radian texts 1.5707964 and 3.1415927 read as floats just above π/2 and π.
    // The codes are compared character for character, including the closing space and the letter
    // used for the angle.
    const Row rows[] = {
        {false, {"5", "10", "", "", ""}, "ERR b >= 2 * a "},   {false, {"5", "", "5", "", ""}, "ERR a = h "},
        {false, {"5", "", "6", "", ""}, "ERR h > a "},         {false, {"0", "6", "", "", ""}, "ERR a <= 0 "},
        {false, {"5", "", "", "90", ""}, "ERR α >= 90º "},     {true, {"5", "", "", "1.5707964", ""}, "ERR α >= π/2 "},
        {false, {"5", "", "", "", "180"}, "ERR ß >= 180º "},   {false, {"", "", "4", "", "180"}, "ERR ß >= 180º "},
        {true, {"5", "", "", "", "3.1415927"}, "ERR ß >= π "}, {true, {"", "", "4", "", "3.1415927"}, "ERR β >= π "},
        {false, {"", "6", "", "", "180"}, "ERR ß >= 180º "},   {true, {"", "6", "", "", "3.1415927"}, "ERR ß >= π "},
        {false, {"", "6", "", "-20", ""}, "ERR α < 0 "},       {false, {"", "", "4", "", "-1"}, "ERR ß < 0 "},
        {false, {"2,5", "6", "", "", ""}, "ERR b >= 2 * a "},
    };
    for (const Row& row : rows) {
        std::string trace = row.radians ? "radians:" : "degrees:";
        for (const char* g : row.given) trace += std::string(" [") + g + "]";
        SCOPED_TRACE(trace);
        Iso s;
        if (row.radians) s.Unit(1);
        for (int i = 0; i < 5; ++i)
            if (*row.given[i]) s.Type(kInputs[i], row.given[i]);
        s.Calculate();
        EXPECT_EQ(s.Text("textError"), row.code);
        EXPECT_FALSE(s.Flag("calculado"));
        EXPECT_FALSE(s.Flag("panelAreaDiam"));
        EXPECT_FALSE(s.Flag("botonFormulas"));
        // The key stays empty, since a refused press must not choose the formulas of a sheet.
        EXPECT_EQ(s.Text("TipoFormula"), "");
        for (int i = 0; i < 5; ++i) {
            // The field must show its text after the comma rule, so 2,5 reads 2.5 and a text
            // without a comma is unchanged. The float is then the parse of that rewritten text;
            // fields left empty are not compared.
            const std::string typed = DecimalCommaRule(row.given[i]);
            EXPECT_EQ(s.Text(kInputs[i]), typed) << kInputs[i];
            if (!typed.empty()) {
                EXPECT_EQ(s.Float(kFloats[i]), std::strtof(typed.c_str(), nullptr)) << kFloats[i];
            }
        }
        for (const char* t : {"resultadoA", "resultadoB", "area", "perimetro", "altura"}) EXPECT_EQ(s.Text(t), "");
    }
}

// Two angles fix the shape but not the size, so they count as missing data. Three or five filled
// fields get this same notice, unlike the equilateral screen, which has a separate one for too
// many values.
TEST(IsoscelesScreenTable, PatternsWithoutACaseShowTheMissingDataNotice) {
    const char* const patterns[][5] = {
        {"", "", "", "", ""},    {"5", "", "", "", ""},       {"", "", "", "30", "60"},
        {"5", "6", "4", "", ""}, {"5", "6", "4", "30", "60"},
    };
    for (const auto& p : patterns) {
        Iso s;
        for (int i = 0; i < 5; ++i)
            if (*p[i]) s.Type(kInputs[i], p[i]);
        s.Calculate();
        EXPECT_TRUE(s.Flag("textErrorFaltaDatos"));
        EXPECT_EQ(s.Text("textError"), "");
        EXPECT_FALSE(s.Flag("calculado"));
        // Each pattern has its own screen and one press, so the count is 1 for every row.
        EXPECT_EQ(s.Cmd("pref Rating"), "1") << "every press counts";
    }
}

TEST_F(IsoscelesScreen, ATextThatIsNotANumberEndsTheHandlerWithALoggedError) {
    Cmd("log");
    Type("ladoA", "5");
    // The second field is the one that doesn't parse, which shows that the fields are read in
    // order: a is already in its float when b ends the handler.
    Type("ladoB", "seis");
    Calculate();
    EXPECT_FALSE(Flag("calculado"));
    EXPECT_EQ(Text("textError"), "");
    EXPECT_EQ(Float("ladoAFloat"), 5.0f) << "the float parsed before stays";
    const auto errors = Errors();
    ASSERT_EQ(errors.size(), 1u);
    // The logged error must name both the field and the text that failed.
    EXPECT_NE(errors[0].find("ladoB"), std::string::npos);
    EXPECT_NE(errors[0].find("seis"), std::string::npos);
}

TEST_F(IsoscelesScreen, ASolvedScreenIgnoresCalculateButCountsThePress) {
    Solve({{"ladoA", "5"}, {"ladoB", "6"}});
    Calculate();
    EXPECT_TRUE(Flag("calculado"));
    EXPECT_EQ(Text("ladoh"), "4");
    EXPECT_EQ(Cmd("pref Rating"), "2");
}

TEST_F(IsoscelesScreen, EditingAfterASolveEmptiesTheRestAndResetsTheFloats) {
    Solve({{"ladoA", "5"}, {"ladoB", "6"}});
    // Taken before the edit, because the sheet and its key must survive it unchanged.
    const auto sheet = Sheet();
    // Edits a field that was computed, not one of the two given. The new text stays and every
    // other input is emptied, the given ones included.
    Type("ladoh", "3");
    EXPECT_FALSE(Flag("calculado"));
    EXPECT_EQ(Text("ladoh"), "3");
    for (const char* f : {"ladoA", "ladoB", "anguloAlpha", "anguloBeta"}) EXPECT_EQ(Text(f), "") << f;
    for (const char* t : kTexts) EXPECT_EQ(Text(t), "") << t;
    // ladohFloat is 0 as well, although its field reads 3: the number is read at the next press.
    for (const char* f : kFloats) EXPECT_EQ(Float(f), 0.0f) << f;
    EXPECT_FALSE(Flag("panelAreaDiam"));
    EXPECT_FALSE(Flag("botonFormulas"));
    EXPECT_EQ(Text("TipoFormula"), "AB");
    EXPECT_EQ(Sheet(), sheet);

    // Now only h = 3 and a = 5 are filled, so the case is AH and b = 2 * √(25 - 9) = 8.
    Type("ladoA", "5");
    Calculate();
    EXPECT_EQ(Text("TipoFormula"), "AH") << "the edited field is a new start";
    EXPECT_EQ(Text("ladoB"), "8");
}

TEST_F(IsoscelesScreen, ClearEmptiesEverythingButKeepsKeyUnitAndSheet) {
    // The unit is changed from its starting value so that the check after the clear can tell a
    // kept unit from a reset one.
    Unit(1);
    Solve({{"ladoA", "5"}, {"ladoB", "6"}});
    const auto sheet = Sheet();
    Press("BotonLimpiarIsosceles");
    EXPECT_FALSE(Flag("calculado"));
    for (const char* f : kInputs) EXPECT_EQ(Text(f), "") << f;
    for (const char* t : kTexts) EXPECT_EQ(Text(t), "") << t;
    for (const char* f : kFloats) EXPECT_EQ(Float(f), 0.0f) << f;
    EXPECT_FALSE(Flag("panelAreaDiam"));
    EXPECT_FALSE(Flag("botonFormulas"));
    EXPECT_FALSE(Flag("formatoGrados"));
    EXPECT_EQ(Text("TipoFormula"), "AB");
    EXPECT_EQ(Sheet(), sheet);
}

TEST_F(IsoscelesScreen, UnitSwitchOnASolvedScreenConvertsBothAnglesAndRefillsTheSheet) {
    // A base angle of 30 leaves 180 - 2 * 30 = 120 for the apex, so both angles have round degree
    // values to convert.
    Solve({{"ladoA", "5"}, {"anguloAlpha", "30"}});
    Unit(1);
    EXPECT_TRUE(Flag("calculado"));
    EXPECT_FALSE(Flag("formatoGrados"));
    // The expected floats are the plain products, compared exactly: the switch must convert the
    // stored angles and not solve again in radians.
    const float alpha = 30.0f * k, beta = 120.0f * k;
    EXPECT_EQ(Float("anguloAlphaFloat"), alpha);
    EXPECT_EQ(Float("anguloBetaFloat"), beta);
    for (const char* f : {"anguloAlpha", "resultadoAlpha", "resultadoAlpha2"}) EXPECT_EQ(Text(f), NumberText(alpha));
    for (const char* f : {"anguloBeta", "resultadoBeta"}) EXPECT_EQ(Text(f), NumberText(beta));
    EXPECT_EQ(Text("ladoB"), NumberText(Float("ladoBFloat"))) << "sides untouched";
    EXPECT_EQ(Text("formula5"), "ß = π - 2 * α\n\nß = π - 2 *" + NumberText(alpha) + " \n\nß = " + NumberText(beta));
    // The expected sheet is built from the floats as they are after the switch, so a sheet still
    // holding degree values would fail.
    EXPECT_EQ(Sheet(), ExpectedSheet("AAlpha", false));
    EXPECT_EQ(Text("resultadoGammaFormulas"), NumberText(alpha));

    Unit(0);
    EXPECT_TRUE(Flag("calculado"));
    // Two single-precision conversions need not return the exact 30, hence the tolerance. The
    // shown text has fewer digits and reads 30 again.
    EXPECT_NEAR(Float("anguloAlphaFloat"), 30.0f, 1e-4f);
    EXPECT_EQ(Text("anguloAlpha"), "30");
    EXPECT_EQ(Text("anguloBeta"), "120");
    EXPECT_EQ(Sheet(), ExpectedSheet("AAlpha", true));
}

// Not solved: a typed angle is read as calculate would (comma as point) and
// converted; a text that does not read stays; the sheet is refilled after
// every angle field that holds text, and not at all when none does.
TEST_F(IsoscelesScreen, UnitSwitchBeforeSolvingConvertsTypedAnglesAndStaysUnsolved) {
    // Solving and then clearing leaves a key and a filled sheet on an unsolved screen, so a refill
    // can be seen.
    Solve({{"ladoA", "5"}, {"ladoB", "6"}});
    Press("BotonLimpiarIsosceles");
    const auto sheet = Sheet();
    Unit(1);
    EXPECT_EQ(Sheet(), sheet) << "no angle text: no refill";
    EXPECT_EQ(Text("resultadoAFormulas"), "5");

    Type("anguloAlpha", "abc");
    // The unreadable text still counts as text in an angle field: nothing is converted, but the
    // sheet is refilled.
    Unit(0);
    EXPECT_EQ(Text("anguloAlpha"), "abc");
    EXPECT_EQ(Float("anguloAlphaFloat"), 0.0f);
    EXPECT_EQ(Text("resultadoAFormulas"), "0") << "refilled from the cleared floats";
    // The key left by the earlier solve is still AB, so the refill uses that case's formulas with
    // every length at 0.
    EXPECT_EQ(Text("formula1"), "h = √(a² - (b²/4))\n\nh = √(0² - (0²/4)) \n\nh = 0");

    // Emptying α leaves β as the only angle with text. The screen is in degrees at this point, so
    // 1,5 is read as 1.5 degrees and becomes about 0.02618 radians.
    Type("anguloAlpha", "");
    Type("anguloBeta", "1,5");
    Unit(1);
    EXPECT_EQ(Float("anguloBetaFloat"), 1.5f * k);
    EXPECT_EQ(Text("anguloBeta"), NumberText(1.5f * k));
    EXPECT_EQ(Text("resultadoBeta"), NumberText(1.5f * k));
    EXPECT_FALSE(Flag("calculado"));

    // The converted angle and the new side make a valid pair, so the press solves with β taken in
    // radians.
    Type("ladoA", "5");
    Calculate();
    EXPECT_TRUE(Flag("calculado")) << "the switch left the calculate button working";
    EXPECT_EQ(Text("TipoFormula"), "ABeta");
}

}  // namespace
}  // namespace orv
