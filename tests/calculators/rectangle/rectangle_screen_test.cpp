// The rectangle screen through the real scene: worked values, the check
// order, the α field the calculation writes and the unit switch converts,
// the culture's parse and local number texts, and what clear and clear-on-edit
// each keep (the α field, resultadoC, the d field).
#include <gtest/gtest.h>

#include <string>

#include "support/screen_driver.h"

namespace orv {
namespace {

using test::MemoryOptions;
using test::WithCulture;

// Drives the rectangle screen as a user would, by typing into fields, pressing buttons and
// switching the unit, then reads back texts, flags and floats by name. Solve is the usual way in:
// it fills both sides, calculates and expects the solved flag calculado. Much of what follows
// depends on that flag, since an edit on a solved screen clears results while one on an unsolved
// screen does not. Each test starts from a fresh Rect, because fields, floats and the chosen unit
// carry over from step to step.
class Rect : public test::ScreenDriver {
public:
    explicit Rect(const Options& o = MemoryOptions())
        : ScreenDriver({"CalcularNoTrianRectangulo", "ActivarCanvasRectangulo", "BotonCalcularRectangulo"}, o) {}
    void Clear() { Cmd("press BotonLimpiarRectangulo"); }
    // The ASSERT leaves only this helper when it fails; the calling test carries on and may report
    // further mismatches that follow from the same failure.
    void Solve(const char* a, const char* b) {
        Type("ladoA", a);
        Type("ladoB", b);
        Calculate();
        ASSERT_TRUE(Flag("calculado"));
    }
};

TEST(RectangleScreen, WorkedExamples) {
    struct Row {
        const char* a;
        const char* b;
        const char* perimeter;
        const char* area;
    };
    for (const Row& row : {Row{"3", "4", "14", "12"}, Row{"2.5", "4", "13", "10"}}) {
        SCOPED_TRACE(std::string(row.a) + " x " + row.b);
        // Built inside the loop so that it is destroyed before the next one starts; two screens
        // must not be alive together.
        Rect s;
        s.Solve(row.a, row.b);
        EXPECT_EQ(s.Text("perimetro"), row.perimeter);
        EXPECT_EQ(s.Text("area"), row.area);
        // A rectangle needs only two numbers, so the other outputs repeat them: the height and
        // side c show a, side d shows b, and the angle is a fixed 90.
        EXPECT_EQ(s.Text("altura"), row.a);
        EXPECT_EQ(s.Text("anguloAlpha"), "90");
        EXPECT_EQ(s.Text("resultadoAlpha"), "90");
        EXPECT_EQ(s.Text("resultadoA"), row.a);
        EXPECT_EQ(s.Text("resultadoC"), row.a);
        EXPECT_EQ(s.Text("resultadoB"), row.b);
        EXPECT_EQ(s.Text("resultadoD"), row.b);
        EXPECT_EQ(s.Text("ladoD"), "") << "the d field is neither read nor written";
        EXPECT_EQ(s.Text("TipoFormula"), "AB");
        EXPECT_TRUE(s.Flag("panelAreaDiam"));
        EXPECT_TRUE(s.Flag("botonFormulas"));
        EXPECT_EQ(s.Text("resultadoAFormulas"), row.a);
        EXPECT_EQ(s.Text("resultadoCFormulas"), row.a);
        EXPECT_EQ(s.Text("resultadoBFormulas"), row.b);
        EXPECT_EQ(s.Text("resultadoDFormulas"), row.b);
    }
    Rect s;
    s.Solve("3", "4");
    EXPECT_EQ(s.Text("formula1"), "A = a * b\n\nA = 3 * 4\n\nA = 12");
    EXPECT_EQ(s.Text("formula2"), "P = (a + b) * 2\n\nP = (3 + 4) * 2 \n\nP = 14");
    EXPECT_EQ(s.Text("resultadoAlphaFormulas"), "90° = π/2") << "nothing writes it";
}

TEST(RectangleScreen, RefusedSidesAndMissingSides) {
    struct Row {
        const char* a;
        const char* b;
        const char* code;  // nullptr: the missing-data notice
    };
    // The pairs with two bad sides fix the order of the checks: a negative a wins over b = 0, a
    // negative b wins over a = 0, and when both are 0 it is b that is reported. Reordering the
    // checks would change the code the user sees.
    const Row rows[] = {{"0", "0", "ERR B = 0 "}, {"0", "-1", "ERR B < 0 "}, {"-1", "0", "ERR A < 0 "},
                        {"0", "5", "ERR A = 0 "}, {"3", "", nullptr},        {"", "4", nullptr}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string("a=[") + row.a + "] b=[" + row.b + "]");
        Rect s;
        // Values in d and α are set beforehand to show that neither stands in for a missing side.
        s.Type("ladoD", "7");
        s.Type("anguloAlpha", "45");
        // An empty entry means the field is never touched.
        if (*row.a) s.Type("ladoA", row.a);
        if (*row.b) s.Type("ladoB", row.b);
        s.Calculate();
        EXPECT_EQ(s.Text("textError"), row.code ? row.code : "");
        EXPECT_EQ(s.Flag("textErrorFaltaDatos"), row.code == nullptr) << "d and α do not count";
        EXPECT_FALSE(s.Flag("calculado"));
        // A refusal comes before anything is written; otherwise the 45 would have become 90.
        EXPECT_EQ(s.Text("anguloAlpha"), "45");
        EXPECT_EQ(s.Text("area"), "");
    }
}

// Unit 1 is radians and unit 0 degrees. The calculation writes two different texts for the same
// angle: 1.570796 in the field and the shorter 1.5708 in the result. Only a later unit switch
// makes them agree.
TEST(RectangleScreen, RadiansWriteTheAngleAsALocalNumberText) {
    Rect s;
    s.Unit(1);
    s.Solve("3", "4");
    EXPECT_EQ(s.Text("anguloAlpha"), "1.570796");
    EXPECT_EQ(s.Text("resultadoAlpha"), "1.5708");
    s.Clear();
    // The unit is still radians after the clear. Converting the old value once more would give
    // about 0.0274 instead.
    s.Solve("3", "4");
    EXPECT_EQ(s.Text("anguloAlpha"), "1.570796") << "the angle is set afresh, not converted again";

    s.Unit(0);
    EXPECT_EQ(s.Text("anguloAlpha"), "90");
    EXPECT_EQ(s.Text("resultadoAlpha"), "90");
    EXPECT_TRUE(s.Flag("calculado"));
    s.Unit(1);
    EXPECT_EQ(s.Text("anguloAlpha"), "1.570796");
    EXPECT_EQ(s.Text("resultadoAlpha"), "1.570796") << "the switch writes the number, not the fixed text";
    EXPECT_TRUE(s.Flag("calculado"));
}

TEST(RectangleScreen, UnitSwitchOnAnUnsolvedScreen) {
    {
        // The braces end each screen's life before the next is built.
        Rect s;
        s.Unit(1);
        EXPECT_TRUE(s.Flag("panelAreaDiam")) << "the sheet filler shows the area panel";
        EXPECT_EQ(s.Text("area"), "");
        EXPECT_EQ(s.Text("anguloAlpha"), "");
        EXPECT_FALSE(s.Flag("calculado"));
    }
    {
        // After an edit the α field keeps "90": the switch reads that text.
        Rect s;
        s.Solve("3", "4");
        // The first edit after a solve empties the other side, so ladoB has to be typed again
        // below before calculating.
        s.Type("ladoA", "5");
        s.Unit(1);
        EXPECT_EQ(s.Text("anguloAlpha"), "1.570796");
        EXPECT_EQ(s.Text("resultadoAlpha"), "1.570796");
        EXPECT_FALSE(s.Flag("calculado"));
        s.Type("ladoB", "2");
        s.Calculate();
        EXPECT_TRUE(s.Flag("calculado")) << "the switch left the calculate button working";
        EXPECT_EQ(s.Text("area"), "10");
    }
    {
        Rect s;
        s.Type("anguloAlpha", "x");
        s.Unit(1);
        EXPECT_EQ(s.Text("anguloAlpha"), "x") << "a text that does not parse stays";
        // The float already holds 90 though nothing has been calculated, and the failed parse
        // leaves it alone.
        EXPECT_EQ(s.Float("anguloAlphaFloat"), 90.0f);
    }
}

TEST(RectangleScreen, CultureParseAndLocalTexts) {
    {
        Rect fr(WithCulture("fr-FR"));
        // The decimal comma has to survive the whole way: 3,5 is read as 3.5, giving 3.5 * 4 = 14
        // and (3.5 + 4) * 2 = 15, and is written back with a comma in the results and the formula
        // sheet.
        fr.Solve("3,5", "4");
        EXPECT_EQ(fr.Text("ladoA"), "3,5") << "the field is not rewritten";
        EXPECT_EQ(fr.Text("resultadoA"), "3,5");
        EXPECT_EQ(fr.Text("area"), "14");
        EXPECT_EQ(fr.Text("perimetro"), "15");
        EXPECT_EQ(fr.Text("altura"), "3,5");
        EXPECT_EQ(fr.Text("resultadoAFormulas"), "3,5");
        EXPECT_EQ(fr.Text("formula1"), "A = a * b\n\nA = 3,5 * 4\n\nA = 14");
        fr.Unit(1);
        EXPECT_EQ(fr.Text("anguloAlpha"), "1,570796");
    }
    // One player at a time: the screen switcher's single instance is class-wide.
    Rect us(WithCulture("en-US"));
    us.Solve("2,5", "1");
    EXPECT_EQ(us.Text("altura"), "2.5") << "a lone ',' that groups nothing is the decimal mark";
    EXPECT_EQ(us.Text("ladoA"), "2,5") << "no decimal comma rule: the field is not rewritten";
}

TEST(RectangleScreen, SidesAreReadAsTheCultureMeansThem) {
    struct Row {
        const char* culture;
        const char* a;
        const char* b;
        const char* area;  // local number texts
        const char* perimeter;
    };
    // A culture's grouping mark groups only when three digits follow. In es-ES 1.234 is 1234, so
    // the area with 2 is 2468, but 4.5 is read as four and a half and 12 * 4.5 = 54; en-US does
    // the same with the comma. The two fr-FR rows with escapes use the no-break space and the
    // narrow no-break space as grouping marks.
    const Row rows[] = {
        {"es-ES", "12", "4.5", "54", "33"},           {"es-ES", "1.234", "2", "2468", "2472"},
        {"es-ES", "1.234,5", "2", "2469", "2473"},    {"pt-BR", "4.5", "2", "9", "13"},
        {"de-DE", "12,5", "0.5", "6,25", "26"},       {"fr-FR", "2.5", "4", "10", "13"},
        {"fr-FR", "1\u00A0234", "2", "2468", "2472"}, {"fr-FR", "1\u202F234,5", "2", "2469", "2473"},
        {"en-US", "4,5", "12", "54", "33"},           {"en-US", "1,234", "2", "2468", "2472"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.culture) + " " + row.a + " x " + row.b);
        Rect s(WithCulture(row.culture));
        s.Solve(row.a, row.b);
        EXPECT_EQ(s.Text("area"), row.area);
        EXPECT_EQ(s.Text("perimetro"), row.perimeter);
        EXPECT_EQ(s.Text("ladoA"), row.a) << "the field keeps the text as typed";
    }
    // A text that is no number in any reading ends the handler.
    Rect s(WithCulture("es-ES"));
    // Two points cannot both be decimal marks, and 34 and 5 are not groups of three. The other
    // side is valid, so the failure is down to this text alone.
    s.Type("ladoA", "12.34.5");
    s.Type("ladoB", "2");
    s.Calculate();
    EXPECT_FALSE(s.Flag("calculado"));
    EXPECT_EQ(s.Text("area"), "");
}

TEST(RectangleScreen, EditAndClearKeepDifferentThings) {
    {
        Rect s;
        s.Solve("3", "4");
        // This edit is what unsolves the screen: it empties ladoA and ladoB but keeps the 9 just
        // typed.
        s.Type("ladoD", "9");
        s.Type("ladoA", "6");  // screen already unsolved: nothing more is cleared
        s.Type("ladoB", "2");
        EXPECT_EQ(s.Text("ladoD"), "9");
        s.Calculate();
        ASSERT_TRUE(s.Flag("calculado"));
        // Now the screen is solved again, so the edit clears the other side, the d field and most
        // results.
        s.Type("ladoA", "5");
        EXPECT_FALSE(s.Flag("calculado"));
        EXPECT_EQ(s.Text("ladoB"), "");
        EXPECT_EQ(s.Text("ladoD"), "");
        EXPECT_EQ(s.Text("anguloAlpha"), "90") << "edit keeps the α field";
        // The 6 comes from the second calculation. Code that reads resultadoC after an edit gets
        // the old side, not an empty text.
        EXPECT_EQ(s.Text("resultadoC"), "6") << "and resultadoC";
        for (const char* t :
             {"area", "altura", "perimetro", "resultadoA", "resultadoB", "resultadoD", "resultadoAlpha"})
            EXPECT_EQ(s.Text(t), "") << t;
        // Still 6 * 2 = 12 although the area text is gone, so an empty text does not mean a zero
        // float.
        EXPECT_EQ(s.Float("areaFloat"), 12.0f) << "edit keeps the floats";
        EXPECT_FALSE(s.Flag("panelAreaDiam"));
    }
    {
        Rect s;
        s.Solve("3", "4");
        s.Type("ladoD", "");  // unchanged text: no event
        // The screen is still solved at this point, which makes this the full clear; the block
        // below clears an unsolved one.
        s.Clear();
        EXPECT_EQ(s.Text("anguloAlpha"), "") << "clear empties the α field";
        EXPECT_EQ(s.Text("resultadoC"), "3") << "but keeps resultadoC";
        for (const char* f : {"ladoAFloat", "ladoBFloat", "areaFloat", "perimetroFloat"}) EXPECT_EQ(s.Float(f), 0.0f);
        // The angle's float goes back to 90, not to 0 like the others, since a rectangle's angle
        // is fixed.
        EXPECT_EQ(s.Float("anguloAlphaFloat"), 90.0f);
        EXPECT_FALSE(s.Flag("calculado"));
        EXPECT_FALSE(s.Flag("panelAreaDiam"));
        EXPECT_EQ(s.Text("TipoFormula"), "AB");
    }
    {
        // The d field is emptied only through the edit that clearing a solved
        // screen makes.
        Rect s;
        s.Type("ladoD", "7");
        s.Type("ladoA", "3");
        s.Clear();
        // Nothing was solved here, so clearing set off no such edit and the 7 stays.
        EXPECT_EQ(s.Text("ladoD"), "7");
        EXPECT_EQ(s.Text("resultadoAlpha"), "");
    }
}

TEST(RectangleScreen, FormulaSheetOpensAndCloses) {
    Rect s;
    s.Solve("3", "4");
    // The screen and its formula sheet swap places: opening hides one canvas as it shows the
    // other, and closing must restore both flags, or the user is left with both or neither.
    s.Cmd("press botonFormulasRectangulo");
    EXPECT_FALSE(s.Flag("canvasNoTriangRectangulo"));
    EXPECT_TRUE(s.Flag("canvasFormulasNoTriangRectangulo"));
    s.Cmd("press BotonCerrarFormulasRectangulo");
    EXPECT_TRUE(s.Flag("canvasNoTriangRectangulo"));
    EXPECT_FALSE(s.Flag("canvasFormulasNoTriangRectangulo"));
}

}  // namespace
}  // namespace orv
