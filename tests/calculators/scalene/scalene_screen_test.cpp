// The scalene calculator screen through the real scene: which fields a solve
// writes, the notices, the error line, the solved flag that guards re-entrant
// edits, clear, clear-on-edit and the unit switch. The arithmetic has its own
// tests; here values are checked for being written consistently.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "history/history_rows.h"
#include "history/keeper.h"
#include "platform/numbers.h"
#include "support/screen_driver.h"

namespace orv {
namespace {

using test::MemoryOptions;

// The tables of names share one order: a, b, c, h, α, β, γ. Tests pair kInputs[i] with
// kResults[i], and later the second card's names, by index alone, so a name moved in one table has
// to move in the others too. The literal 7 in the loops is the length of these tables.
const char* const kInputs[] = {"ladoA", "ladoB", "ladoC", "ladoH", "anguloAlpha", "anguloBeta", "anguloGamma"};
const char* const kResults[] = {"resultadoA",     "resultadoB",    "resultadoC",    "resultadoH",
                                "resultadoAlpha", "resultadoBeta", "resultadoGamma"};
const char* const kFloats[] = {"ladoAFloat",       "ladoBFloat",      "ladoCFloat",      "ladoHFloat",
                               "anguloAlphaFloat", "anguloBetaFloat", "anguloGammaFloat"};

// The scalene screen, shown with the start tutorial left open.
class Scalene : public test::ScreenDriver {
public:
    explicit Scalene(const Options& options = MemoryOptions())
        : ScreenDriver({"CalcularEscaleno", "ActivarCanvasTrianguloEscaleno", "BotonCalcularEscaleno",
                        /*closeTutorial=*/false},
                       options) {}

    void Clear() { Cmd("press BotonLimpiarEscaleno"); }
    // Types into the fields in the map's key order, not the order written at the call:
    // "anguloBeta" goes in before "ladoA". Fields that are not in the map keep what they hold, so
    // refilling a used screen adds to its leftovers. On a solved screen the first field typed
    // empties the others, and the rest are then typed into an unsolved one.
    void Fill(const std::map<std::string, std::string>& given) {
        for (const auto& [f, t] : given) Type(f, t);
    }
    // Every input, result and derived text.
    std::map<std::string, std::string> Texts() {
        // A snapshot to compare before and after a step. It holds neither the floats, the notice
        // flags, TipoFormula nor the formula sheet, so two equal snapshots say nothing about
        // those; tests that care about them assert them separately.
        std::map<std::string, std::string> t;
        for (const char* f : kInputs) t[f] = Text(f);
        for (const char* f : kResults) t[f] = Text(f);
        for (const char* f : {"area", "perimetro", "altura", "textError"}) t[f] = Text(f);
        return t;
    }

    // Hands out a reference to the keeper's list rather than a snapshot, so tests call it again
    // after each step instead of holding on to an entry.
    const std::vector<history::Entry>& History() { return history::Keeper::Of(engine()).Entries(); }
};

TEST(CalcularEscalenoSolve, WritesComputedFieldsResultsDerivedTextsAndTheSheet) {
    Scalene s;
    // β lies between a and b, so this is the 3-4-5 triangle: c = √(3² + 4²) = 5, h = b·sin β = 4,
    // γ opposite a is asin(3/5) = 36.8699° and α is the remaining 53.1301°. Area is 3·4/2 = 6 and
    // perimeter 3 + 4 + 5 = 12.
    s.Fill({{"ladoA", "3"}, {"ladoB", "4,0"}, {"anguloBeta", "90"}});
    s.Calculate();
    ASSERT_TRUE(s.Flag("calculado"));
    EXPECT_EQ(s.Text("TipoFormula"), "ABBeta");
    EXPECT_EQ(s.Text("ladoB"), "4.0") << "decimal comma rule; a given field this case does not write back";
    EXPECT_EQ(s.Text("ladoC"), "5");
    EXPECT_EQ(s.Text("ladoH"), "4");
    EXPECT_EQ(s.Text("anguloGamma"), "36.8699");
    EXPECT_EQ(s.Text("anguloAlpha"), "53.1301");
    for (int i = 0; i < 7; ++i) EXPECT_EQ(s.Text(kResults[i]), s.Text(kInputs[i])) << kResults[i];
    EXPECT_EQ(s.Text("area"), "6");
    EXPECT_EQ(s.Text("perimetro"), "12");
    EXPECT_EQ(s.Text("altura"), "4");
    EXPECT_TRUE(s.Flag("botonFormulas"));
    EXPECT_TRUE(s.Flag("panelAreaDiam"));
    // rfind with position 0 can match only at the very start, so comparing it with 0 is a
    // starts-with test. The rest of the formula text is left open here.
    EXPECT_EQ(s.Text("formula1").rfind("c = √", 0), 0u);
    EXPECT_EQ(s.Text("resultadoCFormulas"), "5");
    EXPECT_EQ(s.Text("resultadoHFormulas"), "4");

    // The formula sheet and the triangle screen are two canvases that replace each other, so both
    // flags are checked after opening and again after closing.
    s.Cmd("press botonFormulas");
    EXPECT_FALSE(s.Flag("canvasTrianguloEscaleno"));
    EXPECT_TRUE(s.Flag("canvasFormulasTrianguloEscaleno"));
    s.Cmd("press BotonCerrarFormulasEscaleno");
    EXPECT_TRUE(s.Flag("canvasTrianguloEscaleno"));
    EXPECT_FALSE(s.Flag("canvasFormulasTrianguloEscaleno"));
}

TEST(CalcularEscalenoSolve, WhichGivenFieldsComeBackAsNumberText) {
    struct Row {
        std::map<std::string, std::string> given;
        // Holds just the fields worth checking for that case; a field left out is not asserted,
        // such as ladoB in the first row. "3.0" staying "3.0" means the typed text was left alone,
        // while "40.0" turning into "40" means the solve wrote the parsed number back. In the last
        // row all three given fields are rewritten, and "3,0" becomes "3".
        std::map<std::string, std::string> after;
    };
    const Row rows[] = {
        {{{"ladoA", "3.0"}, {"ladoB", "4.0"}, {"ladoC", "5.0"}}, {{"ladoA", "3.0"}, {"ladoC", "5.0"}, {"ladoH", "4"}}},
        {{{"ladoA", "6.0"}, {"ladoB", "5.0"}, {"ladoH", "3.0"}}, {{"ladoA", "6.0"}, {"ladoH", "3.0"}}},
        {{{"ladoA", "2.50"}, {"ladoB", "2.50"}, {"anguloAlpha", "40.0"}}, {{"ladoA", "2.50"}, {"anguloAlpha", "40"}}},
        {{{"ladoB", "5.0"}, {"ladoH", "3,0"}, {"anguloGamma", "100.0"}},
         {{"ladoB", "5"}, {"ladoH", "3"}, {"anguloGamma", "100"}}},
    };
    for (const Row& row : rows) {
        Scalene s;
        s.Fill(row.given);
        s.Calculate();
        ASSERT_TRUE(s.Flag("calculado"));
        for (const auto& [f, t] : row.after) EXPECT_EQ(s.Text(f), t) << f;
    }
}

// Too few and too many values share the missing-data notice: two values and four values both raise
// it. The unsolvable notice is for three values in a combination that gets no solution, such as
// three angles, which fix the shape but not the size.
TEST(CalcularEscalenoSolve, NoticesForMissingAndUnsolvableInput) {
    struct Row {
        const char* name;
        std::map<std::string, std::string> given;
        // Selects which of the two notices must show; the other one must stay hidden, so a row can
        // never pass with both or neither.
        bool unsolvable;
    };
    const Row rows[] = {
        {"two values", {{"ladoA", "3"}, {"ladoB", "4"}}, false},
        {"four values", {{"ladoA", "3"}, {"ladoB", "4"}, {"ladoC", "5"}, {"ladoH", "2"}}, false},
        {"three angles", {{"anguloAlpha", "60"}, {"anguloBeta", "60"}, {"anguloGamma", "60"}}, true},
        {"a, h, gamma", {{"ladoA", "3"}, {"ladoH", "2"}, {"anguloGamma", "60"}}, true},
        {"b, h, beta", {{"ladoB", "3"}, {"ladoH", "2"}, {"anguloBeta", "60"}}, true},
        {"c, h, alpha", {{"ladoC", "3"}, {"ladoH", "2"}, {"anguloAlpha", "60"}}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Scalene s;
        s.Fill(row.given);
        // Taken after typing, so it contains the given values themselves. Equality after Calculate
        // then means that the press neither rewrote an input nor filled a result, a derived text
        // or the error line.
        const auto before = s.Texts();
        s.Calculate();
        EXPECT_EQ(s.Flag("textErrorIrresoluble"), row.unsolvable);
        EXPECT_EQ(s.Flag("textErrorFaltaDatos"), !row.unsolvable);
        EXPECT_EQ(s.Texts(), before);
        EXPECT_FALSE(s.Flag("calculado"));
        // The next press hides the notice before it decides again.
        for (const char* f : kInputs) s.Type(f, "");
        // The inputs have to be emptied before this, because Fill does not remove leftovers. After
        // the "three angles" row, for instance, the angles would still stand beside the three
        // sides, and six values would raise the missing-data notice again.
        s.Fill({{"ladoA", "3"}, {"ladoB", "4"}, {"ladoC", "5"}});
        s.Calculate();
        EXPECT_FALSE(s.Flag("textErrorIrresoluble"));
        EXPECT_FALSE(s.Flag("textErrorFaltaDatos"));
        EXPECT_TRUE(s.Flag("calculado"));
    }
}

// Values that pass the checks but make no triangle: the unsolvable notice, no
// writes, not solved; the floats keep what was computed.
TEST(CalcularEscalenoSolve, ImpossibleDataShowsTheUnsolvableNoticeAndWritesNothing) {
    struct Row {
        const char* name;
        std::map<std::string, std::string> given;
    };
    // Each row breaks in the computed values. In the first, sin α = 2·sin 160° / 1 = 0.684, so α
    // is about 43.2° and β = 180 − 160 − 43.2 is about −23.2°. In the second and fourth, h exceeds
    // the slanted side it is measured against, so the sine would be 3/2 and has no angle. The
    // third has a negative angle as given.
    const Row rows[] = {
        {"obtuse gamma opposite the shorter side", {{"ladoA", "1"}, {"ladoB", "2"}, {"anguloGamma", "160"}}},
        {"h above b", {{"ladoB", "2"}, {"ladoH", "3"}, {"anguloAlpha", "40"}}},
        {"negative angle", {{"ladoA", "2"}, {"anguloAlpha", "-20"}, {"anguloBeta", "50"}}},
        {"h above c", {{"ladoC", "2"}, {"ladoH", "3"}, {"anguloGamma", "40"}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Scalene s;
        s.Fill(row.given);
        const auto before = s.Texts();
        s.Calculate();
        EXPECT_TRUE(s.Flag("textErrorIrresoluble"));
        EXPECT_FALSE(s.Flag("calculado"));
        EXPECT_FALSE(s.Flag("botonFormulas"));
        EXPECT_FALSE(s.Flag("panelAreaDiam"));
        EXPECT_EQ(s.Texts(), before);
        // The case key is checked on a fresh screen, where it starts empty: a failed solve must
        // not store it. After a successful solve it is kept even through edits and Clear.
        EXPECT_EQ(s.Text("TipoFormula"), "");
        EXPECT_EQ(s.Text("formula1"), "");
    }
    // The first row once more, now for its floats. β comes out near −23.2°, and that negative
    // number stays in anguloBetaFloat although no text was written, so the floats of an unsolved
    // screen must not be taken for a valid triangle.
    Scalene s;
    s.Fill({{"ladoA", "1"}, {"ladoB", "2"}, {"anguloGamma", "160"}});
    s.Calculate();
    EXPECT_LT(s.Float("anguloBetaFloat"), 0.0f) << "the computed floats stay";
}

TEST(CalcularEscalenoErrors, AFailingCheckWritesOnlyTheErrorLine) {
    Scalene s;
    // From b and h, β = asin(3/5) = 36.87°, which leaves 180 − 36.87 = 143.13° for α and γ
    // together. The given γ of 150° is over that limit, so the check fails; the limit itself is
    // kept in n.
    s.Fill({{"ladoB", "5"}, {"ladoH", "3"}, {"anguloGamma", "150"}});
    const auto before = s.Texts();
    s.Calculate();
    auto after = s.Texts();
    EXPECT_EQ(after["textError"].rfind("ERR γ >= 143.13", 0), 0u) << after["textError"];
    // Blanks the one entry that is meant to differ, so that a single map comparison covers all the
    // other texts.
    after["textError"] = "";
    EXPECT_EQ(after, before);
    EXPECT_FALSE(s.Flag("calculado"));
    EXPECT_NEAR(s.Float("n"), 143.13f, 0.01f);
    EXPECT_NEAR(s.Float("anguloBetaFloat"), 36.87f, 0.01f) << "β is taken before the checks";

    // The screen was never solved, so this edit leaves b and h in place and the three values are
    // complete again. 100° is below the 143.13° limit, and the new press has to remove the old
    // error line as well as solve.
    s.Type("anguloGamma", "100");
    s.Calculate();
    EXPECT_EQ(s.Text("textError"), "");
    EXPECT_TRUE(s.Flag("calculado"));
}

TEST(CalcularEscalenoErrors, LimitAngleCodesUseTheCulturesNumberFormat) {
    Options fr = MemoryOptions();
    fr.culture = "fr-FR";
    Options us = MemoryOptions();
    us.culture = "en-US";
    for (const auto& [options, code] : {std::pair{us, "ERR β >= n 2.617994"}, std::pair{fr, "ERR β >= n 2,617994"}}) {
        Scalene s(options);
        // The unit is set before typing, because switching it later would convert the typed angle:
        // 2.7 would be read as degrees and become about 0.047. With c = 2 and h = 1, α = asin(1/2)
        // = 0.523599, so the limit for β is π − 0.523599 = 2.617994, and 2.7 is over it.
        s.Unit(1);
        s.Fill({{"ladoC", "2"}, {"ladoH", "1"}, {"anguloBeta", "2.7"}});
        s.Calculate();
        EXPECT_EQ(s.Text("textError"), code) << options.culture.value_or("");
        EXPECT_EQ(s.Text("anguloBeta"), "2.7") << "fields keep the invariant number text";
    }
}

TEST(CalcularEscalenoErrors, TextThatIsNotANumberEndsTheHandlerWithALoggedError) {
    Scalene s;
    s.Fill({{"ladoA", "3,5"}, {"ladoB", "x"}, {"ladoC", "4"}});
    // The result is dropped on purpose. The count of one below relies on this call having taken
    // out whatever was logged before the press.
    s.Errors();
    s.Calculate();
    EXPECT_EQ(s.Text("ladoA"), "3.5") << "every given field gets the decimal comma rule before any parse";
    const auto errors = s.Errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("ladoB"), std::string::npos) << errors[0];
    // The escapes in this literal stand for the characters \"x\", backslashes included: the error
    // is matched in the form in which its quotes are already escaped.
    EXPECT_NE(errors[0].find("\\\"x\\\""), std::string::npos) << errors[0];
    EXPECT_FALSE(s.Flag("calculado"));
    EXPECT_EQ(s.Text("textError"), "");
}

TEST(CalcularEscalenoEdits, EditingASolvedScreenEmptiesEverythingElseAndClearResets) {
    // Runs through all seven inputs, including those that the solve filled in rather than the ones
    // typed, since editing a computed field has to reset the screen just the same.
    for (int edited = 0; edited < 7; ++edited) {
        SCOPED_TRACE(kInputs[edited]);
        Scalene s;
        s.Fill({{"ladoA", "5"}, {"ladoB", "6"}, {"ladoC", "7"}});
        s.Calculate();
        ASSERT_TRUE(s.Flag("calculado"));
        s.Type(kInputs[edited], "9");
        EXPECT_FALSE(s.Flag("calculado"));
        // Texts also contains the result fields, so the result that belongs to the edited input
        // must be empty too: after typing 9 into ladoA, ladoA reads "9" and resultadoA reads "".
        for (const auto& [name, text] : s.Texts()) EXPECT_EQ(text, name == kInputs[edited] ? "9" : "") << name;
        EXPECT_FALSE(s.Flag("panelAreaDiam"));
        EXPECT_FALSE(s.Flag("botonFormulas"));
        EXPECT_EQ(s.Text("TipoFormula"), "ABC") << "the case key stays";
    }

    Scalene s;
    s.Fill({{"ladoA", "5"}, {"ladoB", "6"}, {"ladoC", "7"}});
    s.Calculate();
    // Read before Clear, which sets the seven value floats and the three measure floats to 0 but
    // does not touch n.
    const float n = s.Float("n");
    s.Clear();
    for (const auto& [name, text] : s.Texts()) EXPECT_EQ(text, "") << name;
    for (const char* f : kFloats) EXPECT_EQ(s.Raw(f), "0") << f;
    for (const char* f : {"areaFloat", "alturaFloat", "perimetroFloat"}) EXPECT_EQ(s.Raw(f), "0") << f;
    EXPECT_EQ(s.Float("n"), n) << "n stays";
    EXPECT_FALSE(s.Flag("calculado"));
    EXPECT_FALSE(s.Flag("panelAreaDiam"));
    EXPECT_EQ(s.Text("TipoFormula"), "ABC");
}

// The second press must leave the texts as they are, yet the Rating preference still goes up, from
// 1 to 2. The counting therefore cannot sit behind the check for an already solved screen.
TEST(CalcularEscalenoEdits, ASolvedScreenIgnoresCalculateButCountsIt) {
    Scalene s;
    s.Fill({{"ladoA", "5"}, {"ladoB", "6"}, {"ladoC", "7"}});
    s.Calculate();
    const auto before = s.Texts();
    s.Calculate();
    EXPECT_EQ(s.Texts(), before);
    EXPECT_EQ(s.Cmd("pref Rating"), "2");
}

TEST(CalcularEscalenoUnits, SwitchOnASolvedScreenConvertsTheStoredAnglesAndRefillsTheSheet) {
    Scalene s;
    s.Fill({{"ladoA", "3"}, {"ladoB", "4"}, {"ladoC", "5"}});
    s.Calculate();
    const float beta = s.Float("anguloBetaFloat");
    s.Unit(1);
    EXPECT_TRUE(s.Flag("calculado")) << "stays solved";
    EXPECT_FALSE(s.Flag("formatoGrados"));
    // Exact equality, not a tolerance: the stored float must be multiplied once by this same float
    // constant. Another route to radians, such as one through double, could differ in the last bit
    // and fail here.
    EXPECT_EQ(s.Float("anguloBetaFloat"), beta * 0.017453292f);
    for (const char* f : {"anguloAlpha", "anguloBeta", "anguloGamma"}) {
        // f + 6 skips the six letters of "angulo", so "anguloAlpha" gives "resultadoAlpha".
        const std::string r = std::string("resultado") + (f + 6);
        EXPECT_EQ(s.Text(f), s.Text(r)) << f;
    }
    EXPECT_EQ(s.Text("ladoA"), "3") << "sides untouched";
    EXPECT_EQ(s.Text("resultadoBetaFormulas"), s.Text("anguloBeta"));
    EXPECT_NE(s.Text("formula4").find("\n\nβ = " + s.Text("anguloBeta")), std::string::npos) << "sheet refilled";
    // The way back must not leave a trace of rounding in the text: 90° goes to about 1.570796 and
    // has to read "90" again, not a neighbouring value.
    s.Unit(0);
    EXPECT_EQ(s.Text("anguloBeta"), "90");
}

TEST(CalcularEscalenoUnits, SwitchBeforeASolveConvertsTheTypedAngles) {
    Scalene s;
    // One field for each path of the switch on an unsolved screen: α parses and is converted, β
    // does not parse, γ is empty. The converted α goes to its result field and its float as well,
    // even though nothing has been solved.
    s.Fill({{"ladoA", "3"}, {"anguloAlpha", "90"}, {"anguloBeta", "abc"}});
    s.Unit(1);
    EXPECT_EQ(s.Text("anguloAlpha"), "1.570796");
    EXPECT_EQ(s.Text("resultadoAlpha"), "1.570796");
    EXPECT_EQ(s.Float("anguloAlphaFloat"), 1.5707964f);
    EXPECT_EQ(s.Text("anguloBeta"), "abc") << "a text that does not parse stays";
    EXPECT_EQ(s.Text("anguloGamma"), "") << "an empty field stays empty";
    EXPECT_FALSE(s.Flag("calculado"));
    s.Type("anguloBeta", "");
    s.Type("anguloGamma", "0.5");
    // α must be emptied, or the solve would find four values and show the missing-data notice.
    // What remains is a = 3, β = 1 and γ = 0.5, which leaves about 1.64 radians for α.
    s.Type("anguloAlpha", "");
    s.Type("anguloBeta", "1");
    s.Calculate();
    EXPECT_TRUE(s.Flag("calculado")) << "the screen still solves after a switch";
    EXPECT_EQ(s.Text("TipoFormula"), "ABetaGamma");
}

}  // namespace
}  // namespace orv

namespace orv {
namespace {

// The panel of the second triangle that ambiguous data fit.

// Everything the player reads of the first triangle, and of the second as the
// panel's texts and floats give it: a switch between the views changes none.
std::map<std::string, std::string> Readings(Scalene& s) {
    // Flags, floats and texts are all read through Raw, so one map can hold them. The flags that
    // say which triangle is on screen are left out on purpose, since a switch must change them;
    // ExpectView checks those. The second card's texts are compared separately through
    // kSecondCard. A new field that a switch must not alter belongs in this list.
    std::vector<std::string> fields = {"area",
                                       "perimetro",
                                       "altura",
                                       "textError",
                                       "areaFloat",
                                       "alturaFloat",
                                       "perimetroFloat",
                                       "n",
                                       "calculado",
                                       "TipoFormula",
                                       "formatoGrados",
                                       "panelAreaDiam",
                                       "botonFormulas",
                                       "textErrorFaltaDatos",
                                       "textErrorIrresoluble",
                                       "resultadoSegundoTriangulo",
                                       "resultadoSegundoMedidas",
                                       "segundoTriangulo",
                                       "segundoLadoAFloat",
                                       "segundoLadoBFloat",
                                       "segundoLadoCFloat",
                                       "segundoLadoHFloat",
                                       "segundoAnguloAlphaFloat",
                                       "segundoAnguloBetaFloat",
                                       "segundoAnguloGammaFloat",
                                       "segundoAreaFloat",
                                       "segundoPerimetroFloat"};
    for (const char* f : kInputs) fields.push_back(f);
    for (const char* f : kResults) fields.push_back(f);
    for (const char* f : kFloats) fields.push_back(f);
    for (int i = 1; i <= 6; ++i) fields.push_back("formula" + std::to_string(i));
    for (const char* f : {"A", "B", "C", "H", "Alpha", "Beta", "Gamma"})
        fields.push_back(std::string("resultado") + f + "Formulas");
    std::map<std::string, std::string> r;
    for (const std::string& f : fields) r[f] = s.Raw(f);
    return r;
}

// The value column of the second view's card, in the input rows' order.
const char* const kSecondCard[] = {"resultadoSegundoA",    "resultadoSegundoB",     "resultadoSegundoC",
                                   "resultadoSegundoH",    "resultadoSegundoAlpha", "resultadoSegundoBeta",
                                   "resultadoSegundoGamma"};

// Only for a screen whose data fit two triangles, because it requires the panel and both its
// buttons to be shown whichever view is active. The flags come in opposite pairs, so a
// half-finished switch, with both drawings or neither visible, fails.
void ExpectView(Scalene& s, bool second) {
    EXPECT_EQ(s.Flag("verSegundoTriangulo"), second);
    EXPECT_EQ(s.Flag("diagramaPrimerTriangulo"), !second);
    EXPECT_EQ(s.Flag("entradasPrimerTriangulo"), !second);
    EXPECT_EQ(s.Flag("celdasPrimerTriangulo"), !second);
    EXPECT_EQ(s.Flag("diagramaSegundoTriangulo"), second);
    EXPECT_EQ(s.Flag("entradasSegundoTriangulo"), second);
    EXPECT_EQ(s.Flag("panelAreaDiamSegundo"), second);
    // Both halves of the switch stay shown, so either can be pressed.
    EXPECT_TRUE(s.Flag("panelSegundoTriangulo"));
    EXPECT_TRUE(s.Flag("botonVerPrimerTriangulo"));
    EXPECT_TRUE(s.Flag("botonVerSegundoTriangulo"));
}

TEST(CalcularEscalenoSecondTriangle, AmbiguousDataShowThePanelAndLeaveTheFirstTriangleAsItWas) {
    Scalene s;
    // α faces b, so sin γ = 2·sin 30° / 1.5 = 0.6667, which both 41.81° and 138.19° satisfy. The
    // first leaves β = 108.19° and c = 2.85, the second β = 11.81° and c = 0.614; both angle sums
    // stay at 180°, so both triangles exist.
    s.Fill({{"ladoA", "2"}, {"ladoB", "1.5"}, {"anguloAlpha", "30"}});
    s.Calculate();
    ASSERT_TRUE(s.Flag("calculado"));
    EXPECT_EQ(s.Text("ladoC"), "2.850085") << "the first triangle takes the acute γ";
    EXPECT_EQ(s.Text("anguloGamma"), "41.81032");
    EXPECT_TRUE(s.Flag("panelSegundoTriangulo"));
    EXPECT_TRUE(s.Flag("segundoTriangulo"));
    EXPECT_EQ(s.Text("resultadoSegundoTriangulo"), "c = 0.614017\nh = 0.3070085\nβ = 11.81032\nγ = 138.1897")
        << "the values that were not given, in field order";
    // Area first, then perimeter. With a = 2 the area a·h/2 equals h, which is why area and height
    // show the same digits in this test. The perimeter is 2 + 1.5 + 0.614017 = 4.114017.
    EXPECT_EQ(s.Text("resultadoSegundoMedidas"), "0.3070085\n4.114017");
    EXPECT_EQ(s.Float("segundoLadoAFloat"), 2.0f);
    const std::vector<std::string> card = {"2", "1.5", "0.614017", "0.3070085", "30", "11.81032", "138.1897"};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(s.Text(kSecondCard[i]), card[i]) << kSecondCard[i];
    EXPECT_EQ(s.Text("resultadoSegundoPerimetro"), "4.114017");
    EXPECT_EQ(s.Text("resultadoSegundoArea"), "0.3070085");
    EXPECT_EQ(s.Text("resultadoSegundoAltura"), "0.3070085");
    ExpectView(s, false);
    // The baseline is taken once, before any press, so that a small change building up over
    // several switches would show as well.
    const auto before = Readings(s);

    // Each half of the switch shows its triangle; pressing the shown one again
    // changes nothing, and no press changes a value.
    const std::pair<const char*, bool> presses[] = {{"BotonVerSegundoTriangulo", true},
                                                    {"BotonVerSegundoTriangulo", true},
                                                    {"BotonVerPrimerTriangulo", false},
                                                    {"BotonVerPrimerTriangulo", false},
                                                    {"BotonVerSegundoTriangulo", true}};
    for (const auto& [button, second] : presses) {
        SCOPED_TRACE(button);
        s.Cmd(std::string("press ") + button);
        ExpectView(s, second);
        EXPECT_EQ(Readings(s), before);
        for (int i = 0; i < 7; ++i) EXPECT_EQ(s.Text(kSecondCard[i]), card[i]) << kSecondCard[i];
    }
    // The switch's handler for scripts still swaps the views.
    s.Cmd("call CalcularEscaleno.AlternarSegundoTriangulo");
    ExpectView(s, false);
    s.Cmd("call CalcularEscaleno.AlternarSegundoTriangulo");
    ExpectView(s, true);
    EXPECT_EQ(Readings(s), before);
}

TEST(CalcularEscalenoSecondTriangle, TheCardShowsGivenValuesAsTheFirstsResultsAndTheRestAsNumberText) {
    // a and h are given and not written back: the first keeps them as typed.
    Scalene s;
    // With b = 5 and h = 3 the apex lies 4 to one side or the other of the corner at β, so c is
    // √(2² + 3²) = 3.606 or √(10² + 3²) = 10.44.
    s.Fill({{"ladoA", "6.0"}, {"ladoB", "5"}, {"ladoH", "3,0"}});
    s.Calculate();
    ASSERT_TRUE(s.Flag("segundoTriangulo"));
    ASSERT_EQ(s.Text("resultadoA"), "6.0");
    ASSERT_EQ(s.Text("resultadoH"), "3.0");
    // Indices 0, 1 and 3 are a, b and h, the given values. The card must repeat the first
    // triangle's text for them, "6.0" and not "6"; the computed values below are formatted from
    // the second triangle's floats.
    for (int i : {0, 1, 3}) EXPECT_EQ(s.Text(kSecondCard[i]), s.Text(kResults[i])) << kSecondCard[i];
    EXPECT_EQ(s.Text("resultadoSegundoC"), NumberText(s.Float("segundoLadoCFloat")));
    EXPECT_EQ(s.Text("resultadoSegundoAlpha"), NumberText(s.Float("segundoAnguloAlphaFloat")));
    EXPECT_EQ(s.Text("resultadoSegundoBeta"), NumberText(s.Float("segundoAnguloBetaFloat")));
    EXPECT_EQ(s.Text("resultadoSegundoGamma"), NumberText(s.Float("segundoAnguloGammaFloat")));
    EXPECT_NE(s.Text("resultadoSegundoC"), s.Text("resultadoC")) << "another triangle";
    EXPECT_EQ(s.Text("resultadoSegundoPerimetro"), NumberText(s.Float("segundoPerimetroFloat")));
    EXPECT_EQ(s.Text("resultadoSegundoArea"), NumberText(s.Float("segundoAreaFloat")));
    EXPECT_EQ(s.Text("resultadoSegundoAltura"), s.Text("altura")) << "the given height";
}

TEST(CalcularEscalenoSecondTriangle, DataThatFitOneTriangleShowNoPanel) {
    const std::map<std::string, std::string> rows[] = {
        {{"ladoA", "6"}, {"ladoB", "5"}, {"ladoH", "5"}},          // right angle at β: one triangle
        {{"ladoA", "1"}, {"ladoB", "2"}, {"anguloGamma", "30"}},   // right angle at α
        {{"ladoA", "3"}, {"ladoB", "2"}, {"anguloGamma", "100"}},  // obtuse angle opposite the longer side
        {{"ladoA", "2"}, {"ladoB", "3"}, {"anguloAlpha", "40"}},   // the angle faces the longer side
        {{"ladoA", "5"}, {"ladoB", "6"}, {"ladoC", "7"}},          // three sides
    };
    for (const auto& given : rows) {
        // Names the row by its first two values in key order. Angle names sort before side names,
        // so the second row is traced as "30 1". This needs at least two entries in each row.
        SCOPED_TRACE(given.begin()->second + " " + std::next(given.begin())->second);
        Scalene s;
        s.Fill(given);
        s.Calculate();
        ASSERT_TRUE(s.Flag("calculado"));
        EXPECT_FALSE(s.Flag("panelSegundoTriangulo"));
        EXPECT_FALSE(s.Flag("segundoTriangulo"));
        // The buttons belong to a panel that is hidden here, so the handlers are called directly.
        // Both must do nothing when there is no second triangle; otherwise the first drawing would
        // give way to an empty one.
        for (const char* op : {"AlternarSegundoTriangulo", "VerSegundoTriangulo"}) {
            s.Cmd(std::string("call CalcularEscaleno.") + op);
            EXPECT_TRUE(s.Flag("diagramaPrimerTriangulo")) << op << ": no second drawing to show";
            EXPECT_TRUE(s.Flag("entradasPrimerTriangulo")) << op;
            EXPECT_FALSE(s.Flag("verSegundoTriangulo")) << op;
        }
    }
}

TEST(CalcularEscalenoSecondTriangle, UnitSwitchConvertsThePanelsAngles) {
    {
        Scalene s;
        s.Fill({{"ladoA", "2"}, {"ladoB", "1.5"}, {"anguloAlpha", "30"}});
        s.Calculate();
        // Read before the switch, because the same floats are overwritten with radians and the
        // expected values are worked out from the degrees.
        const float beta = s.Float("segundoAnguloBetaFloat"), gamma = s.Float("segundoAnguloGammaFloat");
        s.Unit(1);
        EXPECT_EQ(s.Float("segundoAnguloBetaFloat"), beta * 0.017453292f);
        EXPECT_EQ(s.Float("segundoAnguloGammaFloat"), gamma * 0.017453292f);
        EXPECT_EQ(s.Float("segundoAnguloAlphaFloat"), s.Float("anguloAlphaFloat")) << "the given angle, converted";
        EXPECT_EQ(s.Text("resultadoSegundoTriangulo"),
                  "c = 0.614017\nh = 0.3070085\nβ = " + NumberText(beta * 0.017453292f) +
                      "\nγ = " + NumberText(gamma * 0.017453292f));
        EXPECT_EQ(s.Text("resultadoSegundoAlpha"), s.Text("resultadoAlpha")) << "the given angle, as the first has it";
        EXPECT_EQ(s.Text("resultadoSegundoBeta"), NumberText(beta * 0.017453292f));
        EXPECT_EQ(s.Text("resultadoSegundoGamma"), NumberText(gamma * 0.017453292f));
        EXPECT_EQ(s.Text("resultadoSegundoC"), "0.614017") << "a side stays as it was";
        EXPECT_TRUE(s.Flag("panelSegundoTriangulo"));
        s.Unit(0);
        // A tolerance here, since the angle has been to radians and back in float and may have
        // lost its last digits.
        EXPECT_NEAR(s.Float("segundoAnguloGammaFloat"), 138.1897f, 1e-3f);
    }
    // Solved in radians from the start: the same second triangle.
    Scalene r;
    r.Unit(1);
    // 0.5235988 is 30° in radians, so the triangles are those of the block above. Nothing is
    // converted after the solve, which tests finding the second triangle in radians rather than
    // the conversion.
    r.Fill({{"ladoA", "2"}, {"ladoB", "1.5"}, {"anguloAlpha", "0.5235988"}});
    r.Calculate();
    EXPECT_TRUE(r.Flag("panelSegundoTriangulo"));
    EXPECT_NEAR(r.Float("segundoAnguloGammaFloat"), 138.1897f * 0.017453292f, 1e-5f);
    EXPECT_NEAR(r.Float("segundoLadoCFloat"), 0.614017f, 1e-5f);
}

// Share result and the history carry the triangle shown, and an entry of the
// second reopens with it shown: one entry for the solve, whichever is shown.
TEST(CalcularEscalenoSecondTriangle, ShareAndTheHistoryCarryTheTriangleShown) {
    // The quotation marks at both ends are part of the expected text, because the "shared" command
    // answers with the string in quotes.
    const std::string first =
        "\"Scalene triangle: a = 2, b = 1.5, c = 2.850085, h = 1.425042, α = 30°, β = 108.1897°, γ = 41.81032°, "
        "A = 1.425042, P = 6.350085\"";
    const std::string second =
        "\"Scalene triangle: a = 2, b = 1.5, c = 0.614017, h = 0.3070085, α = 30°, β = 11.81032°, γ = 138.1897°, "
        "A = 0.3070085, P = 4.114017\"";
    // The same nine values as in `second`, but without the degree signs that the shared sentence
    // adds.
    const history::NamedTexts secondResults = {
        {"a", "2"},           {"b", "1.5"},          {"c", "0.614017"},  {"h", "0.3070085"}, {"alpha", "30"},
        {"beta", "11.81032"}, {"gamma", "138.1897"}, {"A", "0.3070085"}, {"P", "4.114017"}};
    Scalene s;
    s.Fill({{"ladoA", "2"}, {"ladoB", "1.5"}, {"anguloAlpha", "30"}});
    s.Calculate();
    // Starts with the second view, goes to the first and comes back, so the one entry has to be
    // rewritten in both directions. It must end on the second: the reopening below expects the
    // stored entry to be for triangle 2.
    const struct {
        const char* press;
        const char* shared;
        int triangle;
    } views[] = {{"BotonVerSegundoTriangulo", second.c_str(), 2},
                 {"BotonVerPrimerTriangulo", first.c_str(), 1},
                 {"BotonVerSegundoTriangulo", second.c_str(), 2}};
    for (const auto& v : views) {
        SCOPED_TRACE(v.press);
        s.Cmd(std::string("press ") + v.press);
        s.Cmd("press BotonCompartirResultado");
        EXPECT_EQ(s.Cmd("shared"), v.shared);
        ASSERT_EQ(s.History().size(), 1u) << "one solve, one entry";
        EXPECT_EQ(s.History().front().triangle, v.triangle);
        if (v.triangle == 2) {
            EXPECT_EQ(s.History().front().results, secondResults);
        }
        EXPECT_EQ(history::RowOf(s.History().front(), 10, std::tm{}).result,
                  v.triangle == 2 ? "c = 0.614017" : "c = 2.850085");
    }
    // Empties the screen before the entry is opened, so the second view seen afterwards must come
    // from the entry and cannot be left over from the last press.
    s.Clear();
    s.Cmd("call Historial.AbrirEntrada 0");
    EXPECT_TRUE(s.Flag("verSegundoTriangulo")) << "the entry reopens with the second triangle shown";
    EXPECT_EQ(s.Text("resultadoSegundoC"), "0.614017");
    // Reopening must neither add an entry nor overwrite this one with the first triangle's values
    // while the screen is being filled and solved again.
    ASSERT_EQ(s.History().size(), 1u);
    EXPECT_EQ(s.History().front().results, secondResults);
}

TEST(CalcularEscalenoSecondTriangle, ClearAndEditsHideThePanel) {
    for (const char* action : {"clear", "edit", "recalculate"}) {
        SCOPED_TRACE(action);
        Scalene s;
        s.Fill({{"ladoA", "6"}, {"ladoB", "5"}, {"ladoH", "3"}});
        s.Calculate();
        ASSERT_TRUE(s.Flag("panelSegundoTriangulo"));
        // The second view is opened first, so the checks below cover the way back to the first
        // drawing, card and cells, and not just the hiding of the panel.
        s.Cmd("press BotonVerSegundoTriangulo");
        if (std::string(action) == "clear") {
            s.Clear();
        } else {
            s.Type("ladoH", "5");
            if (std::string(action) == "recalculate") {
                // Editing h on the solved screen emptied a and b, so they are typed again, while
                // Fill leaves the new h = 5 in place. With h = b, sin β = 1 and both possible
                // angles are 90°, so the solve succeeds with no second triangle.
                s.Fill({{"ladoA", "6"}, {"ladoB", "5"}});
                s.Calculate();
                ASSERT_TRUE(s.Flag("calculado")) << "h = b: a right angle, one triangle";
            }
        }
        EXPECT_FALSE(s.Flag("panelSegundoTriangulo"));
        EXPECT_FALSE(s.Flag("segundoTriangulo"));
        EXPECT_TRUE(s.Flag("diagramaPrimerTriangulo")) << "the first drawing is back";
        EXPECT_FALSE(s.Flag("diagramaSegundoTriangulo"));
        EXPECT_TRUE(s.Flag("entradasPrimerTriangulo")) << "and the first's card and cells";
        EXPECT_TRUE(s.Flag("celdasPrimerTriangulo"));
        EXPECT_FALSE(s.Flag("entradasSegundoTriangulo"));
        EXPECT_FALSE(s.Flag("panelAreaDiamSegundo"));
        EXPECT_FALSE(s.Flag("verSegundoTriangulo"));
        // The switch refreshes the second triangle's texts when there is one. Here it runs on an
        // unsolved screen after "clear" and "edit" and on a solved one after "recalculate", and
        // must not bring back the old triangle in any of them.
        s.Unit(1);
        EXPECT_FALSE(s.Flag("panelSegundoTriangulo")) << "the switch never shows it on its own";
    }
}

}  // namespace
}  // namespace orv
