// The square screen through the real scene: worked values, error codes, the
// fixed right-angle text that follows the unit dropdown, and the differences
// between clear and clear-on-edit (which keeps the floats).
#include <gtest/gtest.h>

#include <string>

#include "support/screen_driver.h"

namespace orv {
namespace {

// Texts that an edit of a solved screen must empty. resultadoAlpha is checked apart from them
// because it behaves differently: clearing an unsolved screen leaves it at 90.
const char* const kTexts[] = {"area", "altura", "perimetro", "textError", "resultadoA", "resultadoA2", "resultadoD"};
const char* const kFloats[] = {"ladoAFloat", "ladoDFloat", "areaFloat", "perimetroFloat"};

class Square : public test::ScreenDriver {
public:
    Square() : ScreenDriver({"Cuadrado", "ActivarCanvasCuadrado", "BotonCalcularCuadrado"}) {}
    void Clear() { Cmd("press BotonLimpiarCuadrado"); }
};

TEST(SquareScreen, WorkedExamples) {
    struct Row {
        const char* field;
        const char* text;
        const char* a;
        const char* d;
        const char* perimeter;
        const char* area;
        const char* key;
    };
    // The second row solves from the diagonal: a = 2 / √2 = 1.414214, perimeter 4 * 2 / √2 =
    // 5.656854, area 2² / 2 = 2. The others solve from the side, where 3.5 gives d = 3.5 * √2 =
    // 4.949748, P = 14 and A = 12.25.
    const Row rows[] = {
        {"ladoA", "1", "1", "1.414214", "4", "1", "A"},
        {"ladoD", "2", "1.414214", "2", "5.656854", "2", "D"},
        {"ladoA", "3.5", "3.5", "4.949748", "14", "12.25", "A"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.field) + " = " + row.text);
        // A new screen per row leaves no field of the previous row filled; two given lengths would
        // bring up the notice instead of a result.
        Square s;
        s.Type(row.field, row.text);
        s.Calculate();
        ASSERT_TRUE(s.Flag("calculado"));
        EXPECT_EQ(s.Text("ladoA"), row.a);
        EXPECT_EQ(s.Text("ladoD"), row.d);
        EXPECT_EQ(s.Text("perimetro"), row.perimeter);
        EXPECT_EQ(s.Text("area"), row.area);
        EXPECT_EQ(s.Text("altura"), row.a);
        EXPECT_EQ(s.Text("resultadoA"), row.a);
        EXPECT_EQ(s.Text("resultadoA2"), row.a);
        EXPECT_EQ(s.Text("resultadoD"), row.d);
        EXPECT_EQ(s.Text("resultadoAlpha"), "90");
        EXPECT_EQ(s.Text("TipoFormula"), row.key);
        EXPECT_TRUE(s.Flag("panelAreaDiam"));
        EXPECT_TRUE(s.Flag("botonFormulas"));
        // The formula sheet has texts of its own for the lengths and the angle, so they are
        // compared separately from the main screen's.
        EXPECT_EQ(s.Text("resultadoAFormulas"), row.a);
        EXPECT_EQ(s.Text("resultadoA2Formulas"), row.a);
        EXPECT_EQ(s.Text("resultadoDFormulas"), row.d);
        EXPECT_EQ(s.Text("resultadoAlphaFormulas"), "90");
    }
}

TEST(SquareScreen, SheetChainsOfBothCases) {
    Square s;
    s.Type("ladoA", "1");
    s.Calculate();
    EXPECT_EQ(s.Text("formula1"), "d = a * √2\n\nd = 1 * √2\n\nd = 1.414214");
    EXPECT_EQ(s.Text("formula2"), "A = a²\n\nA = (1)²\n\nA = 1");
    EXPECT_EQ(s.Text("formula3"), "P = 4 * a\n\nP = 4 * (1) \n\nP = 4");
    // Emptying the side leaves the diagonal as the one length given, which is what selects the
    // second set of formulas.
    s.Type("ladoA", "");
    s.Type("ladoD", "2");
    s.Calculate();
    EXPECT_EQ(s.Text("formula1"), "a = d / √2\n\na = 2 / √2\n\na = 1.414214");
    EXPECT_EQ(s.Text("formula2"), "A = d²/2\n\nA = (2)² / 2\n\nA = 2");
    EXPECT_EQ(s.Text("formula3"), "P = 4d / √2\n\nP = 4 * (2) / √2 \n\nP = 5.656854");
}

TEST(SquareScreen, RefusedOrMissingInputChangesOnlyTheErrorLineOrNotice) {
    struct Row {
        const char* a;
        const char* d;
        const char* code;  // nullptr: the missing-data notice
    };
    // The two nullptr rows are the two ways of not giving exactly one length: both fields filled,
    // or neither.
    const Row rows[] = {{"0", "", "ERR a = 0 "}, {"-1", "", "ERR a < 0 "}, {"", "-3", "ERR d < 0 "},
                        {"", "0", "ERR d = 0 "}, {"1", "2", nullptr},      {"", "", nullptr}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string("a=[") + row.a + "] d=[" + row.d + "]");
        Square s;
        // An empty string's first character is its terminator, so such a field is left untouched
        // rather than typed into.
        if (*row.a) s.Type("ladoA", row.a);
        if (*row.d) s.Type("ladoD", row.d);
        s.Calculate();
        EXPECT_EQ(s.Text("textError"), row.code ? row.code : "");
        EXPECT_EQ(s.Flag("textErrorFaltaDatos"), row.code == nullptr);
        EXPECT_FALSE(s.Flag("calculado"));
        for (const char* t : {"area", "perimetro", "altura"}) EXPECT_EQ(s.Text(t), "") << t;
        EXPECT_EQ(s.Text("resultadoAlpha"), "90");
    }
}

TEST(SquareScreen, UnitSwitchOnlyChangesTheAngleTextAndRefillsTheSheet) {
    Square s;
    s.Unit(1);
    // A right angle is π / 2, shown here with four decimals. Choosing the unit rewrites this text
    // at once and neither solves the screen nor opens its panel.
    EXPECT_EQ(s.Text("resultadoAlpha"), "1.5708") << "already before any calculation";
    EXPECT_EQ(s.Text("resultadoAlphaFormulas"), "1.5708");
    EXPECT_FALSE(s.Flag("calculado"));
    EXPECT_FALSE(s.Flag("panelAreaDiam"));
    s.Type("ladoA", "2");
    s.Calculate();
    EXPECT_EQ(s.Text("resultadoAlpha"), "1.5708");
    EXPECT_EQ(s.Text("perimetro"), "8") << "no length depends on the unit";
    EXPECT_EQ(s.Float("anguloAlphaFloat"), 90.0f) << "nothing converts the angle float";
    s.Unit(0);
    EXPECT_EQ(s.Text("resultadoAlpha"), "90");
    EXPECT_EQ(s.Text("resultadoAlphaFormulas"), "90");
    EXPECT_TRUE(s.Flag("calculado")) << "a solved screen stays solved";
    EXPECT_EQ(s.Text("ladoD"), "2.828427");
}

TEST(SquareScreen, EditKeepsTheFloatsAndClearResetsThem) {
    Square s;
    s.Type("ladoA", "3.5");
    s.Calculate();
    // Typing over a solved length drops the results and empties the other field but keeps the new
    // 5; the floats still hold 3.5 and 3.5² = 12.25 from the last solve.
    s.Type("ladoA", "5");
    EXPECT_FALSE(s.Flag("calculado"));
    EXPECT_EQ(s.Text("ladoA"), "5");
    EXPECT_EQ(s.Text("ladoD"), "");
    for (const char* t : kTexts) EXPECT_EQ(s.Text(t), "") << t;
    EXPECT_EQ(s.Text("resultadoAlpha"), "") << "editing empties the angle text";
    EXPECT_EQ(s.Float("ladoAFloat"), 3.5f) << "clear-on-edit keeps the floats";
    EXPECT_EQ(s.Float("areaFloat"), 12.25f);
    EXPECT_FALSE(s.Flag("panelAreaDiam"));
    EXPECT_FALSE(s.Flag("botonFormulas"));

    // Solving again with 5 gives Clear a solved screen with non-zero floats, so the zeros below
    // show that Clear wrote them.
    s.Calculate();
    ASSERT_TRUE(s.Flag("calculado"));
    s.Clear();
    for (const char* f : kFloats) EXPECT_EQ(s.Float(f), 0.0f) << f;
    EXPECT_EQ(s.Text("ladoA"), "");
    EXPECT_EQ(s.Text("ladoD"), "");
    EXPECT_EQ(s.Text("resultadoAlpha"), "") << "emptied by the edit that clearing a solved screen makes";
    EXPECT_EQ(s.Text("TipoFormula"), "A");
    EXPECT_NE(s.Text("formula1"), "");
}

TEST(SquareScreen, ClearingAnUnsolvedScreenKeepsTheAngleText) {
    Square s;
    // The refused -1 leaves the screen unsolved, so Clear sets off no clear-on-edit and the angle
    // text stays, in contrast with the solved case above.
    s.Type("ladoA", "-1");
    s.Calculate();
    s.Clear();
    EXPECT_EQ(s.Text("resultadoAlpha"), "90");
    EXPECT_EQ(s.Text("textError"), "");
    EXPECT_EQ(s.Float("ladoAFloat"), 0.0f);
}

TEST(SquareScreen, FormulaSheetOpensAndCloses) {
    Square s;
    s.Type("ladoA", "1");
    s.Calculate();
    // Opening the sheet hides the figure's canvas and closing it swaps them back; both flags are
    // read, since one alone would miss the two being visible together.
    s.Cmd("press botonFormulasCuadrado");
    EXPECT_FALSE(s.Flag("canvasCuadrado"));
    EXPECT_TRUE(s.Flag("canvasFormulasCuadrado"));
    s.Cmd("press BotonCerrarFormulasCuadrado");
    EXPECT_TRUE(s.Flag("canvasCuadrado"));
    EXPECT_FALSE(s.Flag("canvasFormulasCuadrado"));
}

}  // namespace
}  // namespace orv
