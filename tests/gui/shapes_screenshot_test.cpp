// The circle, square, rectangle and compact right-triangle screens in the
// window: each fits every layout copy without scrolling when solved, and the
// rectangle and compact diagrams take the solved proportions in the picture.
#include <gtest/gtest.h>
#include <stb_image.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/host.h"
#include "app/layout/layout.h"
#include "app/script/player.h"
#include "support/app_fixture.h"
#include "support/screenshot.h"

namespace orv::gui {
namespace {

using test::FakeMeasure;

// One screen to try: canvas is its object name below a layout copy, open is the GestorCanvas
// method that shows it, and solve lists the player commands to run in order once it is open.
struct ScreenCase {
    const char* canvas;
    const char* open;
    std::vector<std::string> solve;
};

// The commands of an entry depend on their order: the fields are set first and the button that
// solves comes last.
const ScreenCase kScreens[] = {
    {"CanvasCirculo", "ActivarCanvasCirculo", {"set CalcularCirculo.ladoR 2.5", "press BotonCalcularCirculo"}},
    {"CanvasCuadrado", "ActivarCanvasCuadrado", {"set Cuadrado.ladoA 3.5", "press BotonCalcularCuadrado"}},
    {"CanvasRectangulo",
     "ActivarCanvasRectangulo",
     {"set CalcularNoTrianRectangulo.ladoA 2.5", "set CalcularNoTrianRectangulo.ladoB 4",
      "press BotonCalcularRectangulo"}},
    {"CanvasTrianguloRectanguloCompacto",
     "ActivarCanvasTrianguloRectanguloCompacto",
     {"set CalcularRectangulo.ladoA 3", "set CalcularRectangulo.ladoB 4", "press BotonCalcularCompacto"}},
};

TEST(ShapesLayoutFit, EachScreenFitsEveryLayoutCopyWhenSolved) {
    // Screen sizes paired with the layout copy the host is expected to pick for them. With four
    // screens and four sizes the loops make 16 cases.
    const std::tuple<int, int, const char*> copies[] = {{768, 1024, "canvas1coma3"},
                                                        {800, 1280, "canvas1coma6"},
                                                        {1080, 1920, "canvas1coma8"},
                                                        {1125, 2436, "canvas2coma07"}};
    for (const ScreenCase& screen : kScreens) {
        for (const auto& [w, h, name] : copies) {
            SCOPED_TRACE(std::string(screen.canvas) + " in " + name);
            // A new host per case, so fields, results and scroll positions from one case do not
            // reach the next.
            Host host(test::MemoryOptions(w, h), Host::Kind::Headless);
            // The later paths are looked up below this copy, so a wrong choice ends the test here
            // instead of measuring another layout.
            ASSERT_EQ(host.ShownLayoutCopy()->name(), name);
            GameObject* copy = host.ShownLayoutCopy();
            copy->Find("CanvasTrianguloRectangulo/panelTutorial")->SetActive(false);
            Player player(host);
            std::ostringstream out, err;
            // Both streams collect the output of the opening command and the solving commands, so
            // the one check of err after the loop covers them all.
            player.Run(std::string("call GestorCanvas.") + screen.open, out, err);
            for (const std::string& cmd : screen.solve) player.Run(cmd, out, err);
            EXPECT_EQ(err.str(), "");
            ASSERT_TRUE(copy->Find(std::string(screen.canvas) + "/FilaResultados/panelAreaDiam")->activeSelf());
            Layouter layouter(FakeMeasure);
            Frame f = layouter.Compute(*copy, w, h);
            // Exactly one layer is required because the scroll checks below read layers[0] as the
            // screen under test.
            ASSERT_EQ(f.layers.size(), 1u);
            // A form taller than the screen scrolls to its end; its controls keep their size.
            layouter.ScrollBy(copy->Find(screen.canvas), 1e6f);
            f = layouter.Compute(*copy, w, h);
            EXPECT_FLOAT_EQ(f.layers[0].scroll, std::max(0.0f, f.layers[0].content - f.layers[0].viewport.h));
            // Checks the right-hand edge only, as height may scroll; the half unit allows for
            // float rounding.
            for (const Box& b : f.boxes) EXPECT_LE(b.rect.x + b.rect.w, f.width + 0.5f) << b.object->Path();
            const Box* diagram = f.Find(copy->Find(std::string(screen.canvas) + "/Diagrama"));
            ASSERT_NE(diagram, nullptr);
            // The minimum grows with the layout's scale: at scale 2 the diagram must be taller
            // than 120.
            EXPECT_GT(diagram->rect.h, 60 * f.metrics.scale) << "leaves room for the diagram";
        }
    }
}

using test::FigureRatio;
using test::Picture;

class ShapesScreenshot : public ::testing::Test {
protected:
    // Each script starts by closing the tutorial. No screen size is passed, so ShotFolder's
    // default applies, and the tests rely on it showing the canvas1coma8 copy.
    Picture Shoot(const std::string& name, const std::string& script) {
        return folder_.Shoot(name, "call CALCULAR.QuitarTutorialFinal\n" + script);
    }
    test::ShotFolder folder_;
};

TEST_F(ShapesScreenshot, DiagramsDrawAndFollowTheSolvedValues) {
    const std::string rect = "canvas1coma8/CanvasRectangulo/Diagrama";
    // Opens the screen without pressing its button, so the picture shows the shape drawn before
    // there are values.
    const Picture neutral = Shoot("rect-neutral", "call GestorCanvas.ActivarCanvasRectangulo\n");
    const Picture wide = Shoot("rect-wide",
                               "call GestorCanvas.ActivarCanvasRectangulo\n"
                               "set CalcularNoTrianRectangulo.ladoA 1\n"
                               "set CalcularNoTrianRectangulo.ladoB 4\npress BotonCalcularRectangulo\n");
    EXPECT_NEAR(FigureRatio(neutral, rect), 3.0f / 2.0f, 0.1f) << "unsolved: the neutral shape";
    EXPECT_NEAR(FigureRatio(wide, rect), 4.0f, 0.3f) << "b = 4 along the base, a = 1 upright";

    const std::string compact = "canvas1coma8/CanvasTrianguloRectanguloCompacto/Diagrama";
    // The home screen's CALCULAR fields are left alone here. A diagram that read them would not
    // come out at 2 / 8 = 0.25, so the ratio shows whose values are drawn.
    const Picture tall = Shoot("compact",
                               "call GestorCanvas.ActivarCanvasTrianguloRectanguloCompacto\n"
                               "set CalcularRectangulo.ladoA 8\nset CalcularRectangulo.ladoB 2\n"
                               "press BotonCalcularCompacto\n");
    EXPECT_NEAR(FigureRatio(tall, compact), 2.0f / 8.0f, 0.05f) << "its own values, not the home screen's";

    // The first element spells out std::pair so that the list's element type can be deduced; the
    // second, a bare braced pair, is converted to it.
    for (const auto& [canvas, open] :
         {std::pair{"CanvasCirculo", "ActivarCanvasCirculo"}, {"CanvasCuadrado", "ActivarCanvasCuadrado"}}) {
        // The canvas name doubles as the name of the shot, so the two figures get separate names.
        // Neither is solved: a circle and a square are as wide as they are high at any size.
        const Picture p = Shoot(canvas, std::string("call GestorCanvas.") + open + "\n");
        EXPECT_NEAR(FigureRatio(p, std::string("canvas1coma8/") + canvas + "/Diagrama"), 1.0f, 0.05f)
            << canvas << " draws its figure";
    }
}

}  // namespace
}  // namespace orv::gui
