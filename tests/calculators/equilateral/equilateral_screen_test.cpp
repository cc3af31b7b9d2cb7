// The equilateral-triangle screen through the real scene: the two cases, the
// two notices, the decimal comma rule (2,5 reads 2.5), the fixed angle in both
// units, clear and clear-on-edit, and the unit switch on the angle display.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "calculators/equilateral/equilateral_solver.h"
#include "platform/numbers.h"
#include "support/screen_driver.h"

namespace orv {
namespace {

// Sixty degrees in radians, put through the same formatter as the screen. The radian test pins it
// to 1.047198, so a change in the formatter can't shift both sides of the comparisons unseen.
const std::string kRadText = NumberText(1.0471976f);

// The equilateral screen, shown with the start tutorial left open.
class Equi : public test::ScreenDriver {
public:
    // Names the parts of the scene the driver works with. The class itself is no gtest fixture, so
    // the table tests can build a fresh screen for each row.
    Equi()
        : ScreenDriver({"CalcularTrianguloEquilatero", "ActivarCanvasTrianguloEquilatero", "BotonCalcularEquilatero",
                        /*closeTutorial=*/false}) {}
    void Clear() { Cmd("press BotonLimpiarEquilatero"); }
    // Folds the three angle results into one text. When they differ it returns a marker that
    // matches no expected angle, so one comparison checks all three fields.
    std::string AnglesText() {
        const std::string a = Text("resultadoAlpha");
        return a == Text("resultadoBeta") && a == Text("resultadoGamma") ? a : "<angles differ>";
    }
};

class EquilateralScreen : public ::testing::Test, public Equi {};

// Before any input the fixed angle already stands in the three results, in the input-side text and
// in its float, with degrees as the unit.
TEST_F(EquilateralScreen, StartsWithSixtyEverywhere) {
    EXPECT_EQ(AnglesText(), "60");
    EXPECT_EQ(Text("anguloGamma"), "60");
    EXPECT_EQ(Float("anguloGammaFloat"), 60.0f);
    EXPECT_TRUE(Flag("formatoGrados"));
    EXPECT_FALSE(Flag("calculado"));
}

TEST_F(EquilateralScreen, SideTwoSolvesTheScreenAndKeepsTheTypedSide) {
    // Typed as 2.0 and not 2, so that a field keeping the typed text can be told from one
    // rewritten with its number text.
    Type("ladoA", "2.0");
    Calculate();
    ASSERT_TRUE(Flag("calculado"));
    EXPECT_EQ(Text("ladoA"), "2.0");
    // With side 2 the height 2 * √3 / 2 and the area 2² * √3 / 4 are both √3, so one expected text
    // serves all four fields. The next test uses a height of 3, where the two values differ.
    for (const char* f : {"ladoh", "altura", "area", "resultadoh"}) EXPECT_EQ(Text(f), "1.732051") << f;
    EXPECT_EQ(Text("perimetro"), "6");
    // The side results copy the text of the field, trailing zero included, while the sheet below
    // shows the number text 2.
    for (const char* f : {"resultadoA", "resultadoB", "resultadoC"}) EXPECT_EQ(Text(f), "2.0") << f;
    EXPECT_EQ(AnglesText(), "60");
    EXPECT_EQ(Text("TipoFormula"), "A");
    EXPECT_TRUE(Flag("botonFormulas"));
    EXPECT_TRUE(Flag("panelAreaDiam"));
    EXPECT_EQ(Text("formula3"), "P = 3 * a\n\nP = 3 * 2 \n\nP = 6");
    for (const char* f : {"resultadoAFormulas", "resultadoBFormulas", "resultadoCFormulas"}) EXPECT_EQ(Text(f), "2");
    EXPECT_EQ(Text("resultadohFormulas"), "1.732051");
    EXPECT_EQ(Text("resultadoGammaFormulas"), "60");

    // The formulas button swaps the two canvases and the close button swaps them back.
    Cmd("press BotonFormulasEquilatero");
    EXPECT_TRUE(Flag("canvasFormulasTrianguloEquilatero"));
    EXPECT_FALSE(Flag("canvasTrianguloEquilatero"));
    Cmd("press BotonCerrarFormulasEquilatero");
    EXPECT_TRUE(Flag("canvasTrianguloEquilatero"));
}

TEST_F(EquilateralScreen, HeightThreeGivesTheSideAndTheSheet) {
    Type("ladoh", "3.0");
    Calculate();
    ASSERT_TRUE(Flag("calculado"));
    // From the height, a = 2 * 3 * √3 / 3 = 2 * √3, which reads 3.464102.
    EXPECT_EQ(Text("ladoA"), "3.464102");
    EXPECT_EQ(Text("ladoh"), "3") << "the typed height becomes its number text";
    EXPECT_EQ(Text("resultadoh"), "3");
    // The text must be the number text of the float the screen holds. The float's own value is
    // checked apart, with a tolerance.
    EXPECT_EQ(Text("area"), NumberText(Float("areaFloat")));
    EXPECT_NEAR(Float("areaFloat"), 5.196152f, 1e-5f);
    EXPECT_NEAR(Float("perimetroFloat"), 10.392305f, 1e-5f);
    EXPECT_EQ(Text("TipoFormula"), "h");
    EXPECT_EQ(Text("formula1"), "a = (2 * h * √3) / 3\n\na = (2 * 3 * √3) / 3 \n\na = 3.464102");
}

TEST(EquilateralScreenTable, TheDecimalCommaRuleRewritesTheFieldFirst) {
    struct Row {
        const char* field;
        const char* typed;
        const char* rewritten;  // the given field after the press
        bool solved;
        float parsed;
    };
    // Every comma turns into a point, so 1,2,3 becomes 1.2.3 and no longer reads as a number; its
    // float stays 0. In the row with -0,5 the number does parse, so its float holds -0.5 although
    // the check refuses it.
    const Row rows[] = {
        {"ladoA", "2,5", "2.5", true, 2.5f},
        {"ladoh", "2,5", "2.5", true, 2.5f},
        {"ladoA", "-0,5", "-0.5", false, -0.5f},   // refused by the check, the field still rewritten
        {"ladoA", "1,2,3", "1.2.3", false, 0.0f},  // no number: the handler ends after the rewrite
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.field) + " " + row.typed);
        Equi s;
        s.Type(row.field, row.typed);
        s.Calculate();
        EXPECT_EQ(s.Text(row.field), row.rewritten);
        EXPECT_EQ(s.Flag("calculado"), row.solved);
        // The two float names differ in the case of their F: ladoAFloat but ladohfloat. They are
        // looked up by text, so the spelling matters.
        EXPECT_EQ(s.Float(std::string(row.field) == "ladoA" ? "ladoAFloat" : "ladohfloat"), row.parsed);
    }
    // The results copy the field after the rewrite, so they show 2.5 with a point, and the
    // perimeter is 3 * 2.5 = 7.5.
    Equi s;
    s.Type("ladoA", "2,5");
    s.Calculate();
    EXPECT_EQ(s.Text("perimetro"), "7.5");
    for (const char* f : {"resultadoA", "resultadoB", "resultadoC"}) EXPECT_EQ(s.Text(f), "2.5") << f;
}

TEST(EquilateralScreenTable, NoticesAndRefusals) {
    {
        // Both presses go to the same screen, because the second one must also take away the
        // notice left by the first.
        Equi s;
        s.Calculate();
        EXPECT_TRUE(s.Flag("textErrorFaltaDatos"));
        EXPECT_FALSE(s.Flag("textoErrorDemasiadosDatos"));
        s.Type("ladoA", "1");
        s.Type("ladoh", "1");
        s.Calculate();
        EXPECT_FALSE(s.Flag("textErrorFaltaDatos")) << "each press hides both notices first";
        EXPECT_TRUE(s.Flag("textoErrorDemasiadosDatos"));
        EXPECT_EQ(s.Text("textError"), "");
        EXPECT_FALSE(s.Flag("calculado"));
    }

    struct Row {
        const char* field;
        const char* typed;
        const char* code;
    };
    // A height of 0 is refused, while a side of 0 is accepted at the end of this test: the two
    // checks treat their limit differently.
    for (const Row& row :
         {Row{"ladoA", "-1", "ERR A < 0 "}, Row{"ladoh", "0", "ERR h <= 0 "}, Row{"ladoh", "-2", "ERR h <= 0 "}}) {
        SCOPED_TRACE(std::string(row.field) + " " + row.typed);
        Equi s;
        s.Type(row.field, row.typed);
        s.Calculate();
        EXPECT_EQ(s.Text("textError"), row.code);
        EXPECT_FALSE(s.Flag("calculado"));
        // The field is parsed before it is checked, so the float keeps the refused value while
        // everything computed stays empty.
        EXPECT_EQ(s.Float(std::string(row.field) == "ladoA" ? "ladoAFloat" : "ladohfloat"),
                  std::strtof(row.typed, nullptr));
        EXPECT_EQ(s.Text("perimetro"), "");
        EXPECT_FALSE(s.Flag("panelAreaDiam"));
    }

    Equi zero;
    zero.Type("ladoA", "0");
    zero.Calculate();
    EXPECT_TRUE(zero.Flag("calculado")) << "a side of 0 passes";
    for (const char* f : {"ladoh", "area", "perimetro"}) EXPECT_EQ(zero.Text(f), "0") << f;
}

TEST_F(EquilateralScreen, RadiansShowTheFloatThirdOfAHalfTurn) {
    // The switch comes before any input, so it has only the fixed angle to convert.
    Unit(1);
    EXPECT_EQ(Text("anguloGamma"), kRadText);
    EXPECT_EQ(AnglesText(), kRadText);
    // Compared exactly: the switch must multiply 60 by the single-precision factor, and a
    // different rounding would fail here.
    EXPECT_EQ(Float("anguloGammaFloat"), 60.0f * 0.017453292f);
    Type("ladoA", "2");
    Calculate();
    ASSERT_TRUE(Flag("calculado"));
    EXPECT_EQ(Float("anguloGammaFloat"), 1.0471976f);
    EXPECT_EQ(kRadText, "1.047198");
    EXPECT_EQ(AnglesText(), kRadText);
    EXPECT_EQ(Text("resultadoGammaFormulas"), kRadText);

    // Switching back must restore 60 in the text, the results and the sheet without running a new
    // solve.
    Unit(0);
    EXPECT_TRUE(Flag("calculado")) << "the switch keeps a solved screen solved";
    EXPECT_EQ(Text("anguloGamma"), "60");
    EXPECT_EQ(AnglesText(), "60");
    EXPECT_EQ(Text("resultadoAlphaFormulas"), "60");
    EXPECT_EQ(Text("ladoh"), "1.732051") << "lengths untouched";
}

TEST_F(EquilateralScreen, ClearAndEditKeepTheAnglesAndResetTheFloats) {
    Type("ladoA", "2");
    Calculate();
    // Typing into a solved screen runs the edit handler, which drops the solved state and the
    // values that came from it. The angles don't depend on the side, so they stay.
    Type("ladoA", "3");
    EXPECT_FALSE(Flag("calculado"));
    EXPECT_EQ(Text("ladoh"), "");
    for (const char* f : {"area", "altura", "perimetro", "resultadoA", "resultadoB", "resultadoC", "resultadoh"})
        EXPECT_EQ(Text(f), "") << f;
    // ladoAFloat is 0 too, although the field now reads 3: the text isn't parsed until the next
    // press of calculate.
    for (const char* f : {"ladoAFloat", "ladohfloat", "areaFloat", "alturaFloat", "perimetroFloat"})
        EXPECT_EQ(Float(f), 0.0f) << f;
    EXPECT_EQ(AnglesText(), "60");
    EXPECT_FALSE(Flag("panelAreaDiam"));

    // The edited side is a valid new start. This solve with side 3 is also the one whose sheet, P
    // = 9, must outlive the clear below.
    Calculate();
    ASSERT_TRUE(Flag("calculado"));
    Clear();
    EXPECT_FALSE(Flag("calculado"));
    EXPECT_EQ(Text("ladoA"), "");
    EXPECT_EQ(Text("ladoh"), "");
    EXPECT_EQ(Text("resultadoh"), "") << "emptied by the edit handler the clear runs";
    EXPECT_EQ(AnglesText(), "60");
    EXPECT_EQ(Text("TipoFormula"), "A");
    EXPECT_EQ(Text("formula3"), "P = 3 * a\n\nP = 3 * 3 \n\nP = 9") << "the sheet stays";
    EXPECT_FALSE(Flag("botonFormulas"));
    // Two presses of calculate were made; neither the edit nor the clear adds to the count.
    EXPECT_EQ(Cmd("pref Rating"), "2");
}

TEST_F(EquilateralScreen, ASolvedScreenIgnoresCalculateButCountsThePress) {
    Type("ladoA", "2");
    Calculate();
    Calculate();
    EXPECT_TRUE(Flag("calculado"));
    EXPECT_EQ(Text("perimetro"), "6");
    EXPECT_EQ(Cmd("pref Rating"), "2");
}

}  // namespace
}  // namespace orv
