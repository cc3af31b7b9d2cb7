// The compact right-triangle screen through the real scene: the one accepted
// input, the values it computes as the right triangle's case "AB" with d for
// c, culture parse and local texts, the unit switch, the figure panel hidden
// while the sheet is open, and clear versus clear-on-edit.
#include <gtest/gtest.h>

#include <string>

#include "support/screen_driver.h"

namespace orv {
namespace {

using test::MemoryOptions;
using test::WithCulture;

// These are the fields a user can type into, not only the two accepted ones. A solve also writes
// ladoD and both angles here, so the edit and clear tests walk the whole list.
const char* const kInputs[] = {"ladoA", "ladoB", "ladoD", "anguloAlpha", "anguloBeta"};

class Compact : public test::ScreenDriver {
public:
    explicit Compact(const Options& o = MemoryOptions())
        : ScreenDriver({"CalcularRectangulo", "ActivarCanvasTrianguloRectanguloCompacto", "BotonCalcularCompacto"}, o) {
    }
    void Clear() { Cmd("press BotonLimpiarCompacto"); }
    // Types both legs and presses calculate, for inputs that must solve. ASSERT_TRUE returns from
    // this helper only, so after a failed solve the calling test still runs its own expectations.
    // It also needs the helper to return void.
    void Solve(const char* a, const char* b) {
        Type("ladoA", a);
        Type("ladoB", b);
        Calculate();
        ASSERT_TRUE(Flag("calculado"));
    }
};

TEST(CompactScreen, LegsThreeAndFour) {
    Compact s;
    s.Solve("3", "4");
    // Half the product of the legs: 3 * 4 / 2 = 6.
    EXPECT_EQ(s.Text("area"), "6");
    // The height is leg a taken as it is, with b as the base. It is not the height over the
    // hypotenuse, which would be 3 * 4 / 5 = 2.4.
    EXPECT_EQ(s.Text("altura"), "3");
    EXPECT_EQ(s.Text("ladoD"), "5");
    // β lies opposite leg b: atan(4 / 3) = 53.1301 degrees. α is then the rest of the right angle,
    // 90 - 53.1301 = 36.8699.
    EXPECT_EQ(s.Text("anguloBeta"), "53.1301");
    EXPECT_EQ(s.Text("anguloAlpha"), "36.8699");
    EXPECT_EQ(s.Text("perimetro"), "12");
    // Only the first element spells out std::pair. It fixes the element type of the list, and the
    // braced entries after it convert to that type; without it the loop has no type to deduce.
    for (const auto& [result, field] : {std::pair{"resultadoA", "ladoA"},
                                        {"resultadoB", "ladoB"},
                                        {"resultadoD", "ladoD"},
                                        {"resultadoAlpha", "anguloAlpha"},
                                        {"resultadoBeta", "anguloBeta"}})
        EXPECT_EQ(s.Text(result), s.Text(field)) << result;
    EXPECT_EQ(s.Text("resultadoGamma"), "90");
    EXPECT_EQ(s.Text("TipoFormula"), "AB");
    EXPECT_TRUE(s.Flag("panelAreaDiam"));
    EXPECT_TRUE(s.Flag("botonFormulas"));
    EXPECT_EQ(s.Float("ladoDFloat"), 5.0f);
    // The height reaches its text but not its float: altura shows 3 while alturaFloat stays 0. The
    // hypotenuse gets both.
    EXPECT_EQ(s.Float("alturaFloat"), 0.0f);
    EXPECT_EQ(s.Text("resultadoDFormulas"), "5");
    EXPECT_EQ(s.Text("resultadoBetaFormulas"), "53.1301");
    EXPECT_EQ(s.Text("resultadoGammaFormulas"), "90");
    EXPECT_EQ(s.Text("formula1"), "c = √(a² + b²)") << "the sheet's formula lines are scene content";
}

TEST(CompactScreen, OnlyTheTwoLegsAreAccepted) {
    // Both legs are filled and valid in each round, so the third filled field alone causes the
    // refusal.
    for (const char* extra : {"ladoD", "anguloAlpha", "anguloBeta"}) {
        SCOPED_TRACE(extra);
        Compact s;
        s.Type("ladoA", "3");
        s.Type("ladoB", "4");
        s.Type(extra, "1");
        s.Calculate();
        EXPECT_TRUE(s.Flag("textErrorFaltaDatos"));
        EXPECT_FALSE(s.Flag("calculado"));
        // The filled fields are judged before their texts are parsed. That is why ladoAFloat is
        // still 0 although ladoA holds a valid 3.
        EXPECT_EQ(s.Float("ladoAFloat"), 0.0f) << "nothing parsed";
    }
    // A single leg ends in the same notice as a value too many; this screen has no separate one
    // for the two situations.
    Compact s;
    s.Type("ladoB", "4");
    s.Calculate();
    EXPECT_TRUE(s.Flag("textErrorFaltaDatos"));
}

TEST(CompactScreen, NegativeLegsAreRefusedAndZeroLegsDegenerate) {
    {
        Compact s;
        s.Type("ladoA", "3");
        s.Type("ladoB", "-4");
        s.Calculate();
        // The trailing space belongs to the code, so the comparison must include it. The refusal
        // comes before any result is written, which leaves ladoD empty.
        EXPECT_EQ(s.Text("textError"), "ERR B < 0 ");
        EXPECT_EQ(s.Text("ladoD"), "");
        EXPECT_FALSE(s.Flag("calculado"));
    }
    // Zero passes the check because only values below 0 are refused. With a = 0 and b = 4 the
    // hypotenuse is √(0 + 16) = 4, β becomes 90, α is 90 - 90 = 0 and the area is 0 * 4 / 2 = 0.
    Compact s;
    s.Solve("0", "4");
    EXPECT_EQ(s.Text("ladoD"), "4");
    EXPECT_EQ(s.Text("anguloAlpha"), "0");
    EXPECT_EQ(s.Text("anguloBeta"), "90");
    EXPECT_EQ(s.Text("area"), "0");
}

TEST(CompactScreen, CultureParseAndLocalTexts) {
    {
        Compact s(WithCulture("fr-FR"));
        s.Solve("3,5", "4");
        EXPECT_EQ(s.Text("ladoA"), "3,5") << "the field keeps the text as typed";
        EXPECT_EQ(s.Text("resultadoA"), "3,5");
        EXPECT_EQ(s.Float("ladoAFloat"), 3.5f);
        EXPECT_EQ(s.Text("area"), "7");
        EXPECT_EQ(s.Text("altura"), "3,5");
        // √(3.5² + 4²) = √28.25 = 5.315073. The perimeter, 3.5 + 4 + 5.315073 = 12.815073, is
        // shown with seven significant digits, hence 12,81507.
        EXPECT_EQ(s.Text("ladoD"), "5,315073");
        EXPECT_EQ(s.Text("perimetro"), "12,81507");
        EXPECT_EQ(s.Text("resultadoAFormulas"), "3,5");
        // Unit 1 is radians. The right angle is rewritten as π / 2, and this later write must use
        // the decimal comma as well.
        s.Unit(1);
        EXPECT_EQ(s.Text("resultadoGamma"), "1,570796");
        EXPECT_EQ(s.Text("anguloGamma"), "1,570796");
    }
    Compact s(WithCulture("en-US"));
    s.Solve("3.5", "4");
    EXPECT_EQ(s.Text("ladoD"), "5.315073");
}

TEST(CompactScreen, LegsAreReadAsTheCultureMeansThem) {
    struct Row {
        const char* culture;
        const char* a;
        const char* b;
        float aFloat;
        const char* d;  // local number text of the hypotenuse
    };
    // A point or comma with one digit after it is read as the decimal separator, even where the
    // culture uses it for grouping: de-DE reads 6.4 as 6.4, not 64. The culture's own grouping
    // still counts in 1.200, 1 200 and 1,200, which all give 1200. The legs are chosen for whole
    // answers: 6.4 and 4.8 give 8, 1200 and 500 give 1300.
    const Row rows[] = {
        {"de-DE", "6.4", "4.8", 6.4f, "8"},     {"de-DE", "6,4", "4.8", 6.4f, "8"},
        {"es-ES", "6.4", "4,8", 6.4f, "8"},     {"pt-BR", "1.200", "500", 1200.0f, "1300"},
        {"fr-FR", "6.4", "4.8", 6.4f, "8"},     {"fr-FR", "1 200", "500", 1200.0f, "1300"},
        {"en-US", "6,4", "4,8", 6.4f, "8"},     {"en-US", "1,200", "500", 1200.0f, "1300"},
        {"invariant", "6,4", "4.8", 6.4f, "8"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.culture) + " " + row.a + ", " + row.b);
        Compact s(WithCulture(row.culture));
        s.Solve(row.a, row.b);
        // The floats are compared exactly, so the parse must land on the same float as the literal
        // 6.4f.
        EXPECT_EQ(s.Float("ladoAFloat"), row.aFloat);
        EXPECT_EQ(s.Text("ladoD"), row.d);
        EXPECT_EQ(s.Text("ladoA"), row.a) << "the field keeps the text as typed";
    }
}

TEST(CompactScreen, UnitSwitch) {
    {
        Compact s;
        s.Unit(1);
        s.Solve("3", "4");
        // The solver computes β in degrees first and then multiplies by 0.017453292. The rounding
        // on that detour moves the last digit from 0.9272952 to 0.9272953.
        EXPECT_EQ(s.Text("anguloBeta"), "0.9272953");
        // A solve in radians writes the right angle as 1.5708, while a unit switch writes
        // 1.570796. The two texts come from different paths and are not interchangeable.
        EXPECT_EQ(s.Text("resultadoGamma"), "1.5708");
        s.Unit(0);
        EXPECT_EQ(s.Text("anguloBeta"), "53.1301");
        EXPECT_EQ(s.Text("resultadoBeta"), "53.1301");
        EXPECT_EQ(s.Text("resultadoGamma"), "90");
        EXPECT_TRUE(s.Flag("calculado")) << "a solved screen stays solved";
        EXPECT_EQ(s.Text("ladoA"), "3");
    }
    {
        // Not solved: a typed angle is read and converted; the flag stays clear.
        Compact s;
        // 90 * 0.017453292 = 1.570796, so the switch replaces the typed text and sets the float
        // without a solve.
        s.Type("anguloAlpha", "90");
        s.Type("anguloBeta", "x");
        s.Unit(1);
        EXPECT_EQ(s.Text("anguloAlpha"), "1.570796");
        EXPECT_EQ(s.Float("anguloAlphaFloat"), 90 * 0.017453292f);
        // A text that cannot be read as a number is left in its field, and its float stays 0.
        EXPECT_EQ(s.Text("anguloBeta"), "x");
        EXPECT_EQ(s.Float("anguloBetaFloat"), 0.0f);
        EXPECT_EQ(s.Text("anguloGamma"), "1.570796");
        EXPECT_FALSE(s.Flag("calculado"));
    }
}

TEST(CompactScreen, FormulaSheetHidesTheFigurePanel) {
    Compact s;
    s.Solve("3", "4");
    s.Cmd("press botonFormulasCompacto");
    EXPECT_FALSE(s.Flag("panelFiguras"));
    EXPECT_FALSE(s.Flag("canvasTrianguloRectangulo"));
    EXPECT_TRUE(s.Flag("canvasFormulasTrianguloRectangulo"));
    // The other screen has a flag of the same name, so this query names the owner. Opening this
    // sheet must leave that one closed.
    EXPECT_EQ(s.Cmd("get CALCULAR.canvasFormulasTrianguloRectangulo"), "false") << "not the other screen's sheet";
    s.Cmd("press BotonCerrarFormulasCompacto");
    EXPECT_TRUE(s.Flag("panelFiguras"));
    EXPECT_TRUE(s.Flag("canvasTrianguloRectangulo"));
    EXPECT_FALSE(s.Flag("canvasFormulasTrianguloRectangulo"));
    EXPECT_EQ(s.Cmd("get GestorCanvas.canvasTrianguloRectangulo"), "false") << "the home canvas stays hidden";
}

TEST(CompactScreen, EditKeepsFloatsClearResetsThem) {
    // Each input takes a turn as the edited one, the computed ladoD and angles included, since an
    // edit of those must invalidate the solution too.
    for (const char* edited : kInputs) {
        SCOPED_TRACE(edited);
        Compact s;
        s.Solve("3", "4");
        s.Type(edited, "7");
        // The edited field keeps its new text and the other four are emptied. Wrapping one side in
        // std::string makes == compare the characters instead of two pointers.
        for (const char* f : kInputs) EXPECT_EQ(s.Text(f), f == std::string(edited) ? "7" : "") << f;
        for (const char* t : {"resultadoA", "resultadoB", "resultadoD", "resultadoAlpha", "resultadoBeta",
                              "resultadoGamma", "area", "altura", "perimetro"})
            EXPECT_EQ(s.Text(t), "") << t;
        EXPECT_FALSE(s.Flag("calculado"));
        EXPECT_FALSE(s.Flag("panelAreaDiam"));
        EXPECT_FALSE(s.Flag("botonFormulas"));
        // The float still holds the 5 of the last solve, even when ladoD itself is the field just
        // edited to 7: typing changes texts, not floats.
        EXPECT_EQ(s.Float("ladoDFloat"), 5.0f);
    }
    {
        Compact s;
        s.Solve("3", "4");
        s.Clear();
        for (const char* f : kInputs) EXPECT_EQ(s.Text(f), "") << f;
        for (const char* f : {"ladoAFloat", "ladoBFloat", "ladoDFloat", "anguloAlphaFloat", "anguloBetaFloat",
                              "areaFloat", "perimetroFloat"})
            EXPECT_EQ(s.Float(f), 0.0f) << f;
        // The right angle's float goes to 90 rather than 0, because γ is fixed and not an input.
        EXPECT_EQ(s.Float("anguloGammaFloat"), 90.0f);
        EXPECT_EQ(s.Text("resultadoGamma"), "");
    }
    {
        // An unsolved screen takes another path through clear: the γ result reads 90 here, but is
        // emptied after a solve.
        Compact u;
        u.Type("ladoA", "3");
        u.Clear();
        EXPECT_EQ(u.Text("resultadoGamma"), "90") << "clearing an unsolved screen keeps the γ result";
    }
}

}  // namespace
}  // namespace orv
