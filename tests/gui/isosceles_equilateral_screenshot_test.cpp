// The isosceles and equilateral screens in the window: each fits every layout
// copy without scrolling in its tallest state, and its diagram, rendered
// headless, takes the solved proportions (neutral shape before solving).
#include <gtest/gtest.h>
#include <stb_image.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/host.h"
#include "app/layout/layout.h"
#include "support/app_fixture.h"
#include "support/screenshot.h"

namespace orv::gui {
namespace {

using test::FakeMeasure;

// The lists are run in order on one host: solve, then the sheet's button, then notice. The first
// command of notice closes the sheet, so it relies on formulasButton having been pressed.
struct ScreenCase {
    const char* canvas;
    const char* sheet;
    std::vector<const char*> solve;   // player commands that solve the screen
    std::vector<const char*> notice;  // back, cleared, pressed empty: the missing-data notice
    const char* formulasButton;
};

TEST(IsoscelesEquilateralLayoutFit, BothScreensFitEveryLayoutCopyAndTheSheetsScroll) {
    // The isosceles input 5 and 6 solves to a height of sqrt(25 - 9) = 4. The equilateral screen
    // needs just one value.
    const ScreenCase screens[] = {
        {"CanvasTrianguloIsosceles",
         "CanvasFormulasTrianguloIsosceles",
         {"call GestorCanvas.ActivarCanvasTrianguloIsosceles", "set calcularIsosceles.ladoA 5",
          "set calcularIsosceles.ladoB 6", "press BotonCalcularIsosceles"},
         {"press BotonCerrarFormulasIsosceles", "press BotonLimpiarIsosceles", "press BotonCalcularIsosceles"},
         "press BotonFormulasIsosceles"},
        {"CanvasTrianguloEquilatero",
         "CanvasFormulasTrianguloEquilatero",
         {"call GestorCanvas.ActivarCanvasTrianguloEquilatero", "set CalcularTrianguloEquilatero.ladoh 3",
          "press BotonCalcularEquilatero"},
         {"press BotonCerrarFormulasEquilatero", "press BotonLimpiarEquilatero", "press BotonCalcularEquilatero"},
         "press BotonFormulasEquilatero"},
    };
    const struct {
        int width, height;
        const char* copy;
    } copies[] = {{768, 1024, "canvas1coma3"},
                  {800, 1280, "canvas1coma6"},
                  {1080, 1920, "canvas1coma8"},
                  {1125, 2436, "canvas2coma07"}};
    for (const ScreenCase& screen : screens) {
        for (const auto& c : copies) {
            // Names the screen and the copy in any failure below, since the same assertions run
            // for eight combinations.
            SCOPED_TRACE(std::string(screen.canvas) + " in " + c.copy);
            // A new host for each combination keeps field texts, results and scrolling from
            // leaking into the next one.
            Host host(test::MemoryOptions(c.width, c.height), Host::Kind::Headless);
            ASSERT_EQ(host.ShownLayoutCopy()->name(), c.copy);
            GameObject* copy = host.ShownLayoutCopy();
            // The start screen's card would otherwise count as a second layer and fail the size
            // check below.
            copy->Find("CanvasTrianguloRectangulo/panelTutorial")->SetActive(false);
            Player player(host);
            std::ostringstream out, err;
            for (const char* cmd : screen.solve) player.Run(cmd, out, err);
            // The stream is never emptied, so this check covers the solving commands and the later
            // one also covers the sheet's button and the notice commands.
            EXPECT_EQ(err.str(), "");
            ASSERT_TRUE(copy->Find(screen.canvas)->activeSelf());
            // Solved, with every result shown.
            Layouter layouter(FakeMeasure);
            Frame f = layouter.Compute(*copy, c.width, c.height);
            ASSERT_EQ(f.layers.size(), 1u);
            // A form taller than the screen scrolls to its end; its controls keep their size.
            layouter.ScrollBy(copy->Find(screen.canvas), 1e6f);
            f = layouter.Compute(*copy, c.width, c.height);
            // The oversized scroll must stop at the overflow, or at 0 when the form fits: content
            // of 2000 in a viewport of 1800 gives 200.
            EXPECT_FLOAT_EQ(f.layers[0].scroll, std::max(0.0f, f.layers[0].content - f.layers[0].viewport.h));
            // Only the right edge is checked, with half a pixel allowed for rounding.
            for (const Box& b : f.boxes) EXPECT_LE(b.rect.x + b.rect.w, f.width + 0.5f) << b.object->Path();
            const Box* diagram = f.Find(copy->Find(std::string(screen.canvas) + "/Diagrama"));
            ASSERT_NE(diagram, nullptr);
            EXPECT_GT(diagram->rect.h, 60 * f.metrics.scale) << "leaves room for the diagram";

            player.Run(screen.formulasButton, out, err);
            ASSERT_TRUE(copy->Find(screen.sheet)->activeSelf());
            layouter.ScrollBy(copy->Find(screen.sheet), 1e6f);
            f = layouter.Compute(*copy, c.width, c.height);
            // The opened sheet is the topmost layer. This reference points into f, so it must not
            // be used once f is assigned again further down.
            const Layer& sheet = f.layers.back();
            if (sheet.content > sheet.viewport.h)
                EXPECT_FLOAT_EQ(sheet.scroll, sheet.content - sheet.viewport.h) << "scrolling stops at the end";
            else
                EXPECT_EQ(sheet.scroll, 0.0f);

            // Cleared and pressed empty: the notice instead of the results.
            for (const char* cmd : screen.notice) player.Run(cmd, out, err);
            EXPECT_EQ(err.str(), "");
            // Clearing must really empty the fields: if the old values stayed, the last press
            // would solve again and this notice would not appear.
            ASSERT_TRUE(copy->Find(std::string(screen.canvas) + "/textErrorFaltaDatos")->activeSelf());
            f = layouter.Compute(*copy, c.width, c.height);
        }
    }
}

// ---------------------------------------------------------------------------
// Screenshots

using test::FigureRatio;
using test::Picture;

// Googletest builds a new fixture for each test, so the two tests do not share a shot folder.
class TriangleShots : public ::testing::Test {
protected:
    // The script holds one command per line. The line put in front closes the tutorial, which
    // would otherwise cover the diagram being measured; callers therefore pass only the commands
    // of their own screen.
    Picture Shoot(const std::string& name, const std::string& script) {
        return folder_.Shoot(name, "call CALCULAR.QuitarTutorialFinal\n" + script);
    }
    test::ShotFolder folder_;
};

TEST_F(TriangleShots, TheIsoscelesDiagramTakesTheSolvedProportions) {
    // The path begins with the layout copy's name, so it finds the diagram only in a picture taken
    // at a size that shows canvas1coma8.
    const std::string d = "canvas1coma8/CanvasTrianguloIsosceles/Diagrama";
    const std::string open = "call GestorCanvas.ActivarCanvasTrianguloIsosceles\n";
    // Only opens the screen, so the picture holds the shape drawn before any values exist.
    const Picture neutral = Shoot("iso-neutral", open);
    // Base 2 and height 8 are given directly, so the expected width over height is 0.25, far from
    // the neutral 1.5. A diagram that ignored the values would fail.
    const Picture tall = Shoot("iso-tall", open +
                                               "set calcularIsosceles.ladoB 2\nset calcularIsosceles.ladoh 8\n"
                                               "press BotonCalcularIsosceles\n");
    // Here the base and height are not typed in but follow from the equal sides and the angle
    // between them. The ratio is about 5.5, and its tolerance of 0.4 is about 7 percent, close to
    // that of the neutral shape.
    const Picture flat = Shoot("iso-flat", open +
                                               "set calcularIsosceles.ladoA 10\n"
                                               "set calcularIsosceles.anguloBeta 140\npress BotonCalcularIsosceles\n");
    EXPECT_NEAR(FigureRatio(neutral, d), 6.0f / 4.0f, 0.1f) << "before solving: base 6, height 4";
    EXPECT_NEAR(FigureRatio(tall, d), 2.0f / 8.0f, 0.05f);
    // a = 10, β = 140: b = 20 sin 70° = 18.79, h = 10 cos 70° = 3.420.
    EXPECT_NEAR(FigureRatio(flat, d), 18.794f / 3.420f, 0.4f);
}

TEST_F(TriangleShots, TheEquilateralDiagramKeepsItsShapeAndIsDrawnSolvedToo) {
    const std::string d = "canvas1coma8/CanvasTrianguloEquilatero/Diagrama";
    const std::string open = "call GestorCanvas.ActivarCanvasTrianguloEquilatero\n";
    const Picture neutral = Shoot("eq-neutral", open);
    const Picture solved = Shoot("eq-solved", open +
                                                  "set CalcularTrianguloEquilatero.ladoA 7\n"
                                                  "press BotonCalcularEquilatero\n");
    // The height of an equilateral triangle is its side times sqrt(3) / 2, so width over height is
    // 2 / sqrt(3) = 1.155 for any side. With side 7 the height is 6.062 and the ratio is the same,
    // which is why both pictures share one expected value.
    EXPECT_NEAR(FigureRatio(neutral, d), 2.0f / std::sqrt(3.0f), 0.05f);
    EXPECT_NEAR(FigureRatio(solved, d), 2.0f / std::sqrt(3.0f), 0.05f);
}

}  // namespace
}  // namespace orv::gui
