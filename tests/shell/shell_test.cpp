// Screen switching and layout selection, through the real scene.
#include <gtest/gtest.h>

#include "shell/controlador_canvas.h"
#include "support/app_fixture.h"

namespace orv {
namespace {

using test::AppFixture;
using test::MemoryOptions;

struct RatioCase {
    int width, height;
    const char* layout;
};

const char* const kLayouts[] = {"canvas1coma3", "canvas1coma6", "canvas1coma8", "canvas2coma07"};

TEST(LayoutSelection, PicksTheCopyForTheScreenRatio) {
    const RatioCase cases[] = {
        {768, 1024, "canvas1coma3"},   {1536, 2048, "canvas1coma3"},  {1000, 1400, "canvas1coma3"},
        {800, 1280, "canvas1coma6"},   {1000, 1700, "canvas1coma6"},  {1080, 1836, "canvas1coma6"},
        {1080, 1920, "canvas1coma8"},  {750, 1334, "canvas1coma8"},   {1000, 1990, "canvas1coma8"},
        {1440, 2880, "canvas2coma07"}, {1125, 2436, "canvas2coma07"}, {1920, 1080, "canvas1coma3"},
    };
    for (const auto& c : cases) {
        Player player(MemoryOptions(c.width, c.height));
        for (const char* layout : kLayouts) {
            std::ostringstream out, err;
            player.Run(std::string("get ControladorCanvas.") + layout, out, err);
            EXPECT_EQ(out.str(), std::string(layout) == c.layout ? "true\n" : "false\n")
                << c.width << "x" << c.height << " " << layout;
        }
        EXPECT_EQ(player.engine().services().sleepTimeout, -1) << "the display never sleeps";
        EXPECT_FLOAT_EQ(player.engine().FindAllActive<ControladorCanvas>().at(0)->res,
                        static_cast<float>(c.height) / static_cast<float>(c.width));
    }
}

TEST(LayoutSelection, BoundsBelongToTheLowerRange) {
    EXPECT_EQ(LayoutForRatio(1.4f), 0);
    EXPECT_EQ(LayoutForRatio(std::nextafter(1.4f, 2.f)), 1);
    EXPECT_EQ(LayoutForRatio(1.7f), 1);
    EXPECT_EQ(LayoutForRatio(std::nextafter(1.7f, 2.f)), 2);
    EXPECT_EQ(LayoutForRatio(1.99f), 2);
    EXPECT_EQ(LayoutForRatio(std::nextafter(1.99f, 2.f)), 3);
}

class ScreenSwitching : public AppFixture {
protected:
    // Own active flags of the figure canvases, in GestorCanvas order.
    std::string Figures() {
        std::string s;
        for (const char* f : {"canvasTrianguloRectangulo", "canvasTrianguloEquilatero", "canvasTrianguloIsosceles",
                              "canvasTrianguloEscaleno", "canvasRectangulo", "canvasCirculo", "canvasCuadrado",
                              "canvasElipse", "canvasTrianguloRectanguloCompacto"})
            s += Get(std::string("GestorCanvas.") + f) == "true" ? '1' : '0';
        return s;
    }
    bool Shown(const char* field) { return Get(std::string("GestorCanvas.") + field) == "true"; }
};

TEST_F(ScreenSwitching, RightTriangleIsTheHomeScreen) {
    EXPECT_EQ(Figures(), "100000000");
    EXPECT_FALSE(Shown("canvasMenu"));
    EXPECT_FALSE(Shown("canvasFiguras"));
}

TEST_F(ScreenSwitching, EachFigureHandlerShowsOnlyItsCanvasAndClosesThePicker) {
    const std::pair<const char*, const char*> cases[] = {
        {"ActivarCanvasTrianguloEquilatero", "010000000"},
        {"ActivarCanvasTrianguloIsosceles", "001000000"},
        {"ActivarCanvasTrianguloEscaleno", "000100000"},
        {"ActivarCanvasRectangulo", "000010000"},
        {"ActivarCanvasCirculo", "000001000"},
        {"ActivarCanvasCuadrado", "000000100"},
        {"ActivarCanvasElipse", "000000010"},
        {"ActivarCanvasTrianguloRectanguloCompacto", "000000001"},
        {"ActivarCanvasTrianguloRectangulo", "100000000"},
    };
    Call("GestorCanvas.ActivarCanvasMenu");
    for (const auto& [handler, expected] : cases) {
        Call("GestorCanvas.AbrirCanvasFiguras");
        Call(std::string("GestorCanvas.") + handler);
        EXPECT_EQ(Figures(), expected) << handler;
        EXPECT_FALSE(Shown("canvasFiguras")) << handler;
        EXPECT_TRUE(Shown("canvasMenu")) << handler << " leaves the menu open";
    }
}

TEST_F(ScreenSwitching, MenuHidesFiguresAndClosingItReturnsHome) {
    Call("GestorCanvas.ActivarCanvasTrianguloRectanguloCompacto");
    Press("BotonMenu");
    EXPECT_EQ(Figures(), "000000000") << "the menu hides the compact canvas too";
    Press("BotonCerrarMenu");
    EXPECT_EQ(Figures(), "100000000");
    Call("GestorCanvas.ActivarCanvasTrianguloRectanguloCompacto");
    Call("GestorCanvas.ActivarCanvasCuadrado");
    EXPECT_EQ(Figures(), "000000100") << "another figure hides the compact canvas";
    Call("GestorCanvas.AbrirCanvasFiguras");
    Call("GestorCanvas.ActivarCanvasMenu");
    EXPECT_EQ(Figures(), "000000000");
    EXPECT_TRUE(Shown("canvasMenu"));
    EXPECT_TRUE(Shown("canvasFiguras")) << "the picker is left as it was";
    Press("BotonCerrarMenu");
    EXPECT_EQ(Figures(), "100000000");
    EXPECT_FALSE(Shown("canvasMenu"));
    EXPECT_TRUE(Shown("canvasFiguras"));
}

// The menu's "Figures" entry closes the menu before the picker opens, so the
// figure picked is the one seen and closing the picker unpicked lands home.
TEST_F(ScreenSwitching, TheMenusFiguresEntryLeadsToThePickedFigure) {
    const std::pair<const char*, const char*> picks[] = {
        {"BotonFiguraRectangulo", "000010000"},
        {"BotonFiguraTrianguloIsosceles", "001000000"},
        {"BotonCerrarFiguras", "100000000"},
    };
    for (const auto& [pick, expected] : picks) {
        Call("GestorCanvas.ActivarCanvasCuadrado");
        Press("BotonMenu");
        Press("BotonMenuFiguras");
        EXPECT_FALSE(Shown("canvasMenu")) << pick;
        EXPECT_TRUE(Shown("canvasFiguras")) << pick;
        EXPECT_EQ(Figures(), "100000000") << pick << ": the home screen under the picker";
        Press(pick);
        EXPECT_EQ(Figures(), expected) << pick;
        EXPECT_FALSE(Shown("canvasFiguras")) << pick;
        EXPECT_FALSE(Shown("canvasMenu")) << pick;
    }
}

TEST_F(ScreenSwitching, OverlaysAndPanelsChangeNothingElse) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"ActivarCanvasCrossPromo", "CerrarCanvasCrossPromo", "canvasCrossPromo"},
        {"AbrirCanvasRating", "CerrarCanvasRating", "canvasRating"},
        {"AbrirCanvasFiguras", "CerrarCanvasFiguras", "canvasFiguras"},
        {"AbrirPanelOpciones", "CerrarPanelOpciones", "panelOpciones"},
        {"AbrirPanelInfoMenu", "CerrarPanelInfoMenu", "panelInfoMenu"},
    };
    for (const auto& [open, close, field] : cases) {
        Call(std::string("GestorCanvas.") + open);
        EXPECT_TRUE(Shown(field)) << open;
        EXPECT_EQ(Figures(), "100000000") << open;
        EXPECT_FALSE(Shown("canvasMenu")) << open;
        Call(std::string("GestorCanvas.") + close);
        EXPECT_FALSE(Shown(field)) << close;
        EXPECT_EQ(Figures(), "100000000") << close;
    }
}

TEST_F(ScreenSwitching, FigurePickerButtonsAreBoundToTheirHandlers) {
    Press("BotonFiguras");
    EXPECT_TRUE(Shown("canvasFiguras"));
    Press("BotonFiguraCirculo");
    EXPECT_EQ(Figures(), "000001000");
    Press("BotonFiguras");
    Press("BotonFiguraTrianguloRectangulo");
    EXPECT_EQ(Figures(), "100000000");
    Press("BotonFiguras");
    Press("BotonFiguraTrianguloRectanguloCompacto");
    EXPECT_EQ(Figures(), "000000001");
    EXPECT_FALSE(Shown("canvasFiguras"));
}

}  // namespace
}  // namespace orv
