// The segment, a figure of the tests' build alone, is everywhere a figure is
// with nothing but its folder and its row: the picker, the screen switcher,
// the history, sharing, result links and the player's `figures`.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "support/app_fixture.h"

namespace orv {
namespace {

class Segment : public test::AppFixture {
protected:
    // Get answers as the player prints: a flag is the bare word true or false, while a text keeps
    // its quotes, as in "\"1.5\"" below.
    bool Shown(const std::string& field) { return Get("GestorCanvas." + field) == "true"; }
    // The screen is opened before the length is typed, and cleared so that a text or result from
    // an earlier solve in the same test cannot pass for this one.
    void Solve(const std::string& a) {
        Call("GestorCanvas.ActivarCanvasSegmento");
        Call("CalcularSegmento.Limpiar");
        Set("CalcularSegmento.ladoA", a);
        Press("BotonCalcularSegmento");
    }
};

TEST_F(Segment, ItsTileInThePickerShowsItsScreenAlone) {
    Press("BotonFiguras");
    Press("BotonFiguraSegmento");
    EXPECT_TRUE(Shown("canvasSegmento"));
    EXPECT_FALSE(Shown("canvasTrianguloRectangulo"));
    EXPECT_FALSE(Shown("canvasFiguras"));
    Call("GestorCanvas.ActivarCanvasCuadrado");
    EXPECT_FALSE(Shown("canvasSegmento")) << "another figure hides it";
    Call("GestorCanvas.ActivarCanvasSegmento");
    Press("BotonMenu");
    EXPECT_FALSE(Shown("canvasSegmento")) << "the menu hides it";
    Press("BotonCerrarMenu");
    EXPECT_TRUE(Shown("canvasTrianguloRectangulo"));
}

TEST_F(Segment, ASolveIsSharedKeptAndOpenedAgain) {
    Solve("3");
    EXPECT_EQ(Get("CalcularSegmento.mitad"), "\"1.5\"");
    Press("BotonCompartirResultado");
    EXPECT_EQ(Cmd("shared"), "\"Segment: a = 3, m = 1.5\"");

    // Clearing first means the "3" read back at the end comes from the history entry, not from the
    // earlier typing.
    Call("CalcularSegmento.Limpiar");
    Press("BotonMenu");
    Press("BotonMenuHistorial");
    EXPECT_NE(Cmd("screen").find("Segment\\na = 3\\nm = 1.5"), std::string::npos) << "its row in the history";
    Press("BotonEntrada0");
    EXPECT_TRUE(Shown("canvasSegmento"));
    EXPECT_EQ(Get("CalcularSegmento.ladoA"), "\"3\"");
    EXPECT_EQ(Get("CalcularSegmento.calculado"), "true");
}

TEST_F(Segment, ALinkOpensItSolvedAndFiguresListsIt) {
    // The link alone opens the screen and solves it, 4 / 2 = 2, with no button pressed. The -1
    // typed afterwards stops at the first test in Check, so calculado ends false.
    Cmd("link ?f=segment&a=4");
    EXPECT_TRUE(Shown("canvasSegmento"));
    EXPECT_EQ(Get("CalcularSegmento.mitad"), "\"2\"");
    Solve("-1");
    EXPECT_EQ(Get("CalcularSegmento.textError"), "\"ERR a < 0 \"");
    EXPECT_EQ(Get("CalcularSegmento.calculado"), "false");

    const nlohmann::json figures = nlohmann::json::parse(Cmd("figures"));
    ASSERT_FALSE(figures.empty());
    // back() ties the expectation to the figure's place: one listed after it would fail the test
    // here.
    EXPECT_EQ(figures.back()["id"], "segment") << "last in the menu";
    EXPECT_EQ(figures.back()["tile"], "BotonFiguraSegmento");
}

}  // namespace
}  // namespace orv
