// Screen switching and layout selection, through the real scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "figure_table/figure_table.h"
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

// In order of rising ratio, the same order as the indices 0 to 3 that LayoutForRatio returns.
const char* const kLayouts[] = {"canvas1coma3", "canvas1coma6", "canvas1coma8", "canvas2coma07"};

TEST(LayoutSelection, PicksTheCopyForTheScreenRatio) {
    // The ratio is height over width. 1000 x 1400, 1000 x 1700 and 1000 x 1990 lie right on the
    // bounds 1.4, 1.7 and 1.99 and stay in the lower range; the landscape 1920 x 1080 gives 0.5625
    // and falls in the lowest one.
    const RatioCase cases[] = {
        {768, 1024, "canvas1coma3"},   {1536, 2048, "canvas1coma3"},  {1000, 1400, "canvas1coma3"},
        {800, 1280, "canvas1coma6"},   {1000, 1700, "canvas1coma6"},  {1080, 1836, "canvas1coma6"},
        {1080, 1920, "canvas1coma8"},  {750, 1334, "canvas1coma8"},   {1000, 1990, "canvas1coma8"},
        {1440, 2880, "canvas2coma07"}, {1125, 2436, "canvas2coma07"}, {1920, 1080, "canvas1coma3"},
    };
    for (const auto& c : cases) {
        Player player(MemoryOptions(c.width, c.height));
        // All four copies are asked, so a second one left shown fails as well.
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

// nextafter gives the very next float above each bound, so the checks leave no gap. They also fix
// the bounds as floats: 1.7f is slightly above the double 1.7, and a comparison in double would
// put it in range 2.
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
    // Own active flags of the figure canvases, in the switcher's order.
    std::string Figures() {
        std::string s;
        for (const calc::FigureInfo* f : calc::FiguresInSwitchOrder())
            s += Get("GestorCanvas." + std::string(f->canvas)) == "true" ? '1' : '0';
        return s;
    }
    // The flags with only `canvas` shown ("" for none).
    static std::string Only(std::string_view canvas) {
        // Built in the same order as Figures, so that the two strings can be compared as a whole;
        // with "" no canvas name matches and every digit is 0.
        std::string s;
        for (const calc::FigureInfo* f : calc::FiguresInSwitchOrder()) s += f->canvas == canvas ? '1' : '0';
        return s;
    }
    bool Shown(const char* field) { return Get(std::string("GestorCanvas.") + field) == "true"; }
};

TEST_F(ScreenSwitching, RightTriangleIsTheHomeScreen) {
    EXPECT_EQ(Figures(), Only("canvasTrianguloRectangulo"));
    EXPECT_FALSE(Shown("canvasMenu"));
    EXPECT_FALSE(Shown("canvasFiguras"));
}

// The fixed order the switcher sets the canvases of the app's first figures in.
TEST_F(ScreenSwitching, TheSwitcherSetsTheFirstFiguresCanvasesInItsFixedOrder) {
    const std::vector<std::string_view> first{"canvasTrianguloRectangulo",
                                              "canvasTrianguloEquilatero",
                                              "canvasTrianguloIsosceles",
                                              "canvasTrianguloEscaleno",
                                              "canvasRectangulo",
                                              "canvasCirculo",
                                              "canvasCuadrado",
                                              "canvasElipse",
                                              "canvasTrianguloRectanguloCompacto"};
    std::vector<std::string_view> order;
    for (const calc::FigureInfo* f : calc::FiguresInSwitchOrder()) order.push_back(f->canvas);
    // Other figures may follow the first nine, so only the front of the order is compared. A
    // shorter list has to stop here, since resize would fill it up with empty names.
    ASSERT_GE(order.size(), first.size());
    order.resize(first.size());
    EXPECT_EQ(order, first);
}

TEST_F(ScreenSwitching, EachFigureHandlerShowsOnlyItsCanvasAndClosesThePicker) {
    // The menu is opened once and not closed again in this test, so the check in each round shows
    // that the handler left it alone.
    Call("GestorCanvas.ActivarCanvasMenu");
    // The home screen's figure last, from another's.
    std::vector<const calc::FigureInfo*> figures;
    for (const calc::FigureInfo& f : calc::Figures()) figures.push_back(&f);
    // Moves the first entry to the end. The home figure is already shown at the start, so calling
    // its handler first could pass without any effect.
    std::rotate(figures.begin(), figures.begin() + 1, figures.end());
    for (const calc::FigureInfo* f : figures) {
        const std::string handler(f->screen.show);
        // The handler of the previous round closed the picker, so it has to be opened again for
        // its closing to be seen.
        Call("GestorCanvas.AbrirCanvasFiguras");
        Call("GestorCanvas." + handler);
        EXPECT_EQ(Figures(), Only(f->canvas)) << handler;
        EXPECT_FALSE(Shown("canvasFiguras")) << handler;
        EXPECT_TRUE(Shown("canvasMenu")) << handler << " leaves the menu open";
    }
}

TEST_F(ScreenSwitching, MenuHidesFiguresAndClosingItReturnsHome) {
    Call("GestorCanvas.ActivarCanvasTrianguloRectanguloCompacto");
    Press("BotonMenu");
    EXPECT_EQ(Figures(), Only("")) << "the menu hides the compact canvas too";
    Press("BotonCerrarMenu");
    EXPECT_EQ(Figures(), Only("canvasTrianguloRectangulo"));
    Call("GestorCanvas.ActivarCanvasTrianguloRectanguloCompacto");
    Call("GestorCanvas.ActivarCanvasCuadrado");
    EXPECT_EQ(Figures(), Only("canvasCuadrado")) << "another figure hides the compact canvas";
    // Here the picker opens before the menu. The menu hides the figures but not the picker, and
    // closing the menu brings back the home screen, not the canvasCuadrado shown before.
    Call("GestorCanvas.AbrirCanvasFiguras");
    Call("GestorCanvas.ActivarCanvasMenu");
    EXPECT_EQ(Figures(), Only(""));
    EXPECT_TRUE(Shown("canvasMenu"));
    EXPECT_TRUE(Shown("canvasFiguras")) << "the picker is left as it was";
    Press("BotonCerrarMenu");
    EXPECT_EQ(Figures(), Only("canvasTrianguloRectangulo"));
    EXPECT_FALSE(Shown("canvasMenu"));
    EXPECT_TRUE(Shown("canvasFiguras"));
}

// The menu's "Figures" entry closes the menu before the picker opens, so the
// figure picked is the one seen and closing the picker unpicked lands home.
TEST_F(ScreenSwitching, TheMenusFiguresEntryLeadsToThePickedFigure) {
    const std::pair<const char*, std::string> picks[] = {
        {"BotonFiguraRectangulo", Only("canvasRectangulo")},
        {"BotonFiguraTrianguloIsosceles", Only("canvasTrianguloIsosceles")},
        {"BotonCerrarFiguras", Only("canvasTrianguloRectangulo")},
    };
    for (const auto& [pick, expected] : picks) {
        // Starting from a figure other than home proves that closing the menu brought the home
        // screen back, and it undoes the pick of the round before.
        Call("GestorCanvas.ActivarCanvasCuadrado");
        Press("BotonMenu");
        Press("BotonMenuFiguras");
        EXPECT_FALSE(Shown("canvasMenu")) << pick;
        EXPECT_TRUE(Shown("canvasFiguras")) << pick;
        EXPECT_EQ(Figures(), Only("canvasTrianguloRectangulo")) << pick << ": the home screen under the picker";
        Press(pick);
        EXPECT_EQ(Figures(), expected) << pick;
        EXPECT_FALSE(Shown("canvasFiguras")) << pick;
        EXPECT_FALSE(Shown("canvasMenu")) << pick;
    }
}

TEST_F(ScreenSwitching, OverlaysAndPanelsChangeNothingElse) {
    // Each row holds the opening call, the closing call and the field that must follow them. Every
    // round ends in the state it began with, so the rows do not depend on their order.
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
        EXPECT_EQ(Figures(), Only("canvasTrianguloRectangulo")) << open;
        EXPECT_FALSE(Shown("canvasMenu")) << open;
        Call(std::string("GestorCanvas.") + close);
        EXPECT_FALSE(Shown(field)) << close;
        EXPECT_EQ(Figures(), Only("canvasTrianguloRectangulo")) << close;
    }
}

TEST_F(ScreenSwitching, FigurePickerButtonsAreBoundToTheirHandlers) {
    for (const calc::FigureInfo& f : calc::Figures()) {
        // After the first round the picker is opened from the figure picked in the round before,
        // so its button has to work from other figures' screens and not just from home.
        Press("BotonFiguras");
        EXPECT_TRUE(Shown("canvasFiguras"));
        // TileOf names the figure's button; pressing it goes through the scene's binding, which
        // calling the handler by name would bypass.
        Press(calc::TileOf(f));
        EXPECT_EQ(Figures(), Only(f.canvas)) << f.id;
        EXPECT_FALSE(Shown("canvasFiguras")) << f.id;
    }
}

}  // namespace
}  // namespace orv
