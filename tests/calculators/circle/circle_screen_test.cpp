// The circle screen through the real scene: worked values of each case, the
// error codes, the missing-data notice, the local number texts of the sheet,
// and what clear and clear-on-edit reset.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/culture.h"
#include "platform/numbers.h"
#include "support/screen_driver.h"

namespace orv {
namespace {

using test::MemoryOptions;

// The six floats CalcularCirculo holds, named as fields of the screen. Where nothing may have been
// parsed, and again after an edit or a clear, the tests want all six back at 0.
const char* const kSix[] = {"ladoRFloat", "ladoLFloat", "ladoDFloat", "areaFloat", "diametroFloat", "longitudFloat"};
// The texts an edit after a solve and the clear button must both empty. textError is among them,
// so a refused value's code has to go as well as the results.
const char* const kResults[] = {"resultadoR", "resultadoD", "resultadoL", "area", "longitud", "diametro", "textError"};

class Circle : public test::ScreenDriver {
public:
    // Options default to the in-memory ones. The culture test passes its own through the same
    // constructor, so it runs the same screen and differs just in how numbers are written.
    explicit Circle(const Options& o = MemoryOptions())
        : ScreenDriver({"CalcularCirculo", "ActivarCanvasCirculo", "BotonCalcularCirculo"}, o) {}
    void Clear() { Cmd("press BotonLimpiarCirculo"); }
};

// Types one value, solves, and compares the texts the solve leaves. With r = 2.5: d = 5, L = 2 *
// 2.5 * π = 15.70796 and A = 6.25 * π = 19.63495. In the last row the area, 3.14e38, still lies
// below the float maximum of about 3.4e38. The typed field keeps its own spelling, "1e19", while
// computed values come out in the "2E+19" form.
TEST(CircleScreen, WorkedExamplesFillFieldsResultsAndKey) {
    struct Row {
        const char* field;
        const char* text;
        const char* r;
        const char* d;
        const char* l;
        const char* area;
        const char* key;
    };
    const Row rows[] = {
        {"ladoR", "1", "1", "2", "6.283185", "3.141593", "R"},
        {"ladoD", "2", "1", "2", "6.283185", "3.141593", "d"},
        {"ladoL", "10", "1.591549", "3.183099", "10", "7.957747", "L"},
        {"ladoR", "2.5", "2.5", "5", "15.70796", "19.63495", "R"},
        // The largest radii whose area is still a float (2e19's is not: see
        // tests/calculators/common/non_numbers_test.cpp).
        {"ladoR", "1e19", "1e19", "2E+19", "6.283186E+19", "3.141593E+38", "R"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.field) + " = " + row.text);
        Circle s;
        s.Type(row.field, row.text);
        s.Calculate();
        // An assertion rather than an expectation: if the solve was refused, the text comparisons
        // below would only repeat that one failure.
        ASSERT_TRUE(s.Flag("calculado"));
        EXPECT_EQ(s.Text("ladoR"), row.r);
        EXPECT_EQ(s.Text("ladoD"), row.d);
        EXPECT_EQ(s.Text("ladoL"), row.l);
        EXPECT_EQ(s.Text("area"), row.area);
        EXPECT_EQ(s.Text("diametro"), row.d);
        EXPECT_EQ(s.Text("longitud"), row.l);
        EXPECT_EQ(s.Text("resultadoR"), row.r);
        EXPECT_EQ(s.Text("resultadoD"), row.d);
        EXPECT_EQ(s.Text("resultadoL"), row.l);
        EXPECT_EQ(s.Text("TipoFormula"), row.key);
        EXPECT_TRUE(s.Flag("botonFormulas"));
        EXPECT_TRUE(s.Flag("panelAreaDiam"));
        EXPECT_EQ(s.Text("resultadoRFormulas"), row.r);
        EXPECT_EQ(s.Text("resultadoDFormulas"), row.d);
        EXPECT_EQ(s.Text("resultadoLFormulas"), row.l);
    }
}

// The sheet texts are compared to the last space, uneven ones included, such as the two spaces
// before π in "1² *  π". Changing the spacing of a formula text in the screen breaks this test.
TEST(CircleScreen, SheetChainsOfEachCase) {
    Circle s;
    s.Type("ladoR", "1");
    s.Calculate();
    EXPECT_EQ(s.Text("formula1"), "L = r * 2π \n\nL = 1 * 2π\n\nL = 6.283185");
    EXPECT_EQ(s.Text("formula2"), "A = r² * π\n\nA = 1² *  π\n\nA = 3.141593");
    EXPECT_EQ(s.Text("formula3"), "d = r * 2\n\nd = 1 * 2 \n\nd = 2");
    // One driver runs all three cases, so the old value has to go before the next is typed: two
    // filled fields match no case and would bring up the missing-data notice instead of a new
    // sheet.
    s.Type("ladoR", "");
    s.Type("ladoD", "2");
    s.Calculate();
    EXPECT_EQ(s.Text("formula1"), "L = d * π \n\nL = 2 * π\n\nL = 6.283185");
    EXPECT_EQ(s.Text("formula2"), "A = (d² * π)/4\n\nA = (2² *  π)/4\n\nA = 3.141593");
    EXPECT_EQ(s.Text("formula3"), "r = d / 2\n\nr = 2 / 2 \n\nr = 1");
    s.Type("ladoD", "");
    s.Type("ladoL", "10");
    s.Calculate();
    EXPECT_EQ(s.Text("formula1"), "r = L / 2π\n\nr = 10 / 2π \n\nr = 1.591549");
    EXPECT_EQ(s.Text("formula2"), "A = L²/4π\n\nA = 10² / 4π\n\nA = 7.957747");
    EXPECT_EQ(s.Text("formula3"), "d = L / π \n\nd = 10 / π\n\nd = 3.183099");
}

TEST(CircleScreen, SheetUsesTheCultureWhileTheScreenWritesInvariantTexts) {
    Circle s(test::WithCulture("fr-FR"));
    s.Type("ladoR", "2,5");
    s.Calculate();
    ASSERT_TRUE(s.Flag("calculado"));
    EXPECT_EQ(s.Text("ladoR"), "2.5") << "the decimal comma rule rewrote the field";
    EXPECT_EQ(s.Text("ladoL"), "15.70796");
    EXPECT_EQ(s.Text("area"), "19.63495");
    EXPECT_EQ(s.Text("formula1"), "L = r * 2π \n\nL = 2,5 * 2π\n\nL = 15,70796");
    EXPECT_EQ(s.Text("formula3"), "d = r * 2\n\nd = 2,5 * 2 \n\nd = 5");
    EXPECT_EQ(s.Text("resultadoRFormulas"), "2.5") << "the sheet's copies are the field texts";
}

// A refusal happens after parsing: the code is shown and the field's float holds the refused
// number, but no result, panel or formula key is written. The parsed values, such as -0.5, are
// exact in binary, so comparing floats with == is sound here.
TEST(CircleScreen, RefusedValueShowsItsCodeAndKeepsTheParsedFloat) {
    struct Row {
        const char* field;
        const char* text;
        const char* code;
        float parsed;
    };
    const Row rows[] = {
        {"ladoR", "0", "ERR r = 0 ", 0}, {"ladoR", "-1", "ERR r < 0 ", -1}, {"ladoD", "-0,5", "ERR d < 0 ", -0.5f},
        {"ladoD", "0", "ERR d = 0 ", 0}, {"ladoL", "-3", "ERR L < 0 ", -3}, {"ladoL", "0", "ERR L = 0 ", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.field) + " = " + row.text);
        Circle s;
        s.Type(row.field, row.text);
        s.Calculate();
        EXPECT_EQ(s.Text("textError"), row.code);
        EXPECT_FALSE(s.Flag("calculado"));
        EXPECT_EQ(s.Float(std::string(row.field) + "Float"), row.parsed);
        // The field is compared after the comma rule, because "-0,5" is rewritten in place when it
        // is read.
        EXPECT_EQ(s.Text(row.field), DecimalCommaRule(row.text));
        for (const char* t : {"area", "longitud", "diametro", "resultadoR"}) EXPECT_EQ(s.Text(t), "") << t;
        EXPECT_FALSE(s.Flag("panelAreaDiam"));
        EXPECT_EQ(s.Text("TipoFormula"), "");
    }
}

// A case needs exactly one filled field. The last row shows that a single space counts as filled:
// with "3" in ladoL alone the screen would solve, with " " in ladoR it reports missing data.
TEST(CircleScreen, AnyOtherCombinationShowsTheNoticeOnly) {
    const std::vector<std::vector<std::pair<const char*, const char*>>> rows = {
        {},
        {{"ladoR", "1"}, {"ladoD", "2"}},
        {{"ladoD", "2"}, {"ladoL", "3"}},
        {{"ladoR", "1"}, {"ladoD", "2"}, {"ladoL", "3"}},
        {{"ladoR", " "}, {"ladoL", "3"}}};
    for (const auto& given : rows) {
        SCOPED_TRACE(given.size());
        Circle s;
        for (const auto& [f, t] : given) s.Type(f, t);
        s.Calculate();
        EXPECT_TRUE(s.Flag("textErrorFaltaDatos"));
        EXPECT_EQ(s.Text("textError"), "");
        EXPECT_FALSE(s.Flag("calculado"));
        // Zeros here mean the case is chosen from which fields are filled, before any text is
        // turned into a number.
        for (const char* f : kSix) EXPECT_EQ(s.Float(f), 0.0f) << f << ": nothing parsed";
    }
}

TEST(CircleScreen, SolvedScreenCountsPressesAndChangesNothing) {
    Circle s;
    s.Type("ladoR", "3,5");
    s.Calculate();
    EXPECT_EQ(s.Text("resultadoR"), "3.5");
    const std::string before = s.Text("formula2") + s.Text("ladoL") + s.Text("area");
    s.Calculate();
    s.Calculate();
    // Three presses were made, one that solved and two on the solved screen, and the Rating
    // preference counted all of them.
    EXPECT_EQ(s.Cmd("pref Rating"), "3");
    EXPECT_EQ(s.Text("formula2") + s.Text("ladoL") + s.Text("area"), before);
    EXPECT_TRUE(s.Flag("calculado"));
}

// Typing into one field of a solved screen keeps that new text and drops the rest, so the old
// answer can't stand beside a new input.
TEST(CircleScreen, EditAfterSolveEmptiesTheRestAndResetsTheFloats) {
    Circle s;
    s.Type("ladoR", "1");
    s.Calculate();
    const std::string sheet = s.Text("formula1");
    s.Type("ladoL", "10");
    EXPECT_FALSE(s.Flag("calculado"));
    EXPECT_EQ(s.Text("ladoL"), "10");
    EXPECT_EQ(s.Text("ladoR"), "");
    EXPECT_EQ(s.Text("ladoD"), "");
    for (const char* t : kResults) EXPECT_EQ(s.Text(t), "") << t;
    for (const char* f : kSix) EXPECT_EQ(s.Float(f), 0.0f) << f;
    EXPECT_FALSE(s.Flag("panelAreaDiam"));
    EXPECT_FALSE(s.Flag("botonFormulas"));
    EXPECT_EQ(s.Text("TipoFormula"), "R") << "the key and the sheet stay";
    EXPECT_EQ(s.Text("formula1"), sheet);

    // The edit left L = 10 as the one filled field, so this press solves from L: r = 10 / 2π =
    // 1.591549, and the key moves from R to L.
    s.Calculate();
    EXPECT_EQ(s.Text("TipoFormula"), "L");
    EXPECT_EQ(s.Text("ladoR"), "1.591549");
}

// Runs once after a solve (d = 2) and once after a refusal (d = -2). Clearing leaves the key and
// sheet as they were, so they read "d" and a formula after the solve, and stay empty after the
// refusal, which wrote neither.
TEST(CircleScreen, ClearEmptiesEverythingButTheKeyAndTheSheet) {
    for (const bool solved : {true, false}) {
        SCOPED_TRACE(solved ? "solved" : "refused");
        Circle s;
        s.Type("ladoD", solved ? "2" : "-2");
        s.Calculate();
        ASSERT_EQ(s.Flag("calculado"), solved);
        s.Clear();
        for (const char* f : {"ladoR", "ladoD", "ladoL"}) EXPECT_EQ(s.Text(f), "") << f;
        for (const char* t : kResults) EXPECT_EQ(s.Text(t), "") << t;
        for (const char* f : kSix) EXPECT_EQ(s.Float(f), 0.0f) << f;
        EXPECT_FALSE(s.Flag("calculado"));
        EXPECT_FALSE(s.Flag("panelAreaDiam"));
        EXPECT_EQ(s.Text("TipoFormula"), solved ? "d" : "");
        EXPECT_EQ(s.Text("formula3") != "", solved);
    }
}

// The two canvases swap: opening the sheet hides the circle's canvas, and closing it brings that
// canvas back.
TEST(CircleScreen, FormulaSheetOpensAndCloses) {
    Circle s;
    s.Type("ladoR", "1");
    s.Calculate();
    s.Cmd("press botonFormulasCirculo");
    EXPECT_FALSE(s.Flag("canvasCirculo"));
    EXPECT_TRUE(s.Flag("canvasFormulasCirculo"));
    s.Cmd("press BotonCerrarFormulasCirculo");
    EXPECT_TRUE(s.Flag("canvasCirculo"));
    EXPECT_FALSE(s.Flag("canvasFormulasCirculo"));
}

// Text that is no number takes a different path from a refused value: no code appears on the
// screen, and the log line has to carry the field's full name and the typed text.
TEST(CircleScreen, UnparsableTextEndsTheHandlerWithALogLine) {
    Circle s;
    s.Type("ladoR", "1x");
    // The result of this read is dropped; the log searched below is the one read after the press.
    s.Cmd("log");
    s.Calculate();
    const std::string log = s.Cmd("log");
    EXPECT_NE(log.find("error"), std::string::npos) << log;
    EXPECT_NE(log.find("CalcularCirculo.ladoR"), std::string::npos) << log;
    EXPECT_NE(log.find("1x"), std::string::npos) << log;
    EXPECT_EQ(s.Text("textError"), "");
    EXPECT_FALSE(s.Flag("calculado"));
}

}  // namespace
}  // namespace orv
