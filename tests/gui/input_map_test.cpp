// The window's input mapping and layout, driven without a window: presses go
// to the topmost control, Tab/Enter/Escape, the dropdown, overlays, fitting.
#include <gtest/gtest.h>

#include <cmath>

#include "app/gui/input_map.h"
#include "app/host.h"
#include "support/app_fixture.h"

namespace orv::gui {
namespace {

// Text measured as 0.55 em per character, wrapped to whole lines.
std::pair<float, float> FakeMeasure(const std::string& s, float px, float wrap) {
    // Ten characters at 20 px are 110 px wide; with wrap 50 they take ceil(2.2) = 3 lines, so the
    // result is {50, 60}. A wrap of 0 means one unbroken line, {110, 20}. Empty text still stands
    // one line high. size() counts bytes, so an accented UTF-8 letter counts as more than one
    // character.
    const float w = 0.55f * px * static_cast<float>(s.size());
    const float lines = wrap > 0 ? std::max(1.0f, std::ceil(w / wrap)) : 1.0f;
    return {std::min(w, wrap > 0 ? wrap : w), lines * px};
}

// Tests act through Tap, TapAt and Key, which pass the event to input_ and then refresh, so the
// next lookup sees the layout that the event led to.
class InputMapTest : public ::testing::Test {
protected:
    explicit InputMapTest(int w = 1080, int h = 1920)
        : width_(w), height_(h), host_(test::MemoryOptions(w, h), Host::Kind::Headless),
          layouter_(FakeMeasure), input_(host_.engine(), layouter_) {
        // Without a first layout here, a derived constructor or a test could not find a box to
        // tap.
        Refresh();
    }

    // The engine frame runs before the layout, so what a press changed is in the boxes taken
    // afterwards. The shown layout copy is fetched anew at each call instead of being kept.
    void Refresh() {
        host_.engine().Frame();
        input_.Refresh(*host_.ShownLayoutCopy(), width_, height_);
    }

    GameObject* Obj(const std::string& path) { return host_.ShownLayoutCopy()->Find(path); }

    // A tap in the middle of an object's box.
    void Tap(const std::string& path) {
        // The box comes from the last Refresh, so an object shown since then has none yet. The
        // assertion leaves only this helper: the calling test runs on after a failure.
        const Box* b = input_.frame().Find(Obj(path));
        ASSERT_NE(b, nullptr) << path << " is not laid out";
        TapAt(b->rect.x + b->rect.w / 2, b->rect.y + b->rect.h / 2);
    }
    // Press and release at one point with no move between them, which is what sets a tap apart
    // from a drag.
    void TapAt(float x, float y) {
        input_.PointerDown(x, y);
        input_.PointerUp(x, y);
        Refresh();
    }
    // Within the class this method hides the enum of the same name, so tests must write gui::Key.
    void Key(gui::Key k) {
        input_.PressKey(k);
        Refresh();
    }
    std::string FieldText(const std::string& path) { return Obj(path)->Get<InputField>()->text(); }
    // A missing preference reads as 0. The tests use the value as a count of presses on the
    // calculate button: it goes from 0 to 1 even when the fields are empty.
    int Rating() { return host_.prefs().GetInt("Rating", 0); }

    static constexpr const char* kCalc = "CanvasTrianguloRectangulo/Botones/BotonCalcular";
    static constexpr const char* kRows = "CanvasTrianguloRectangulo/Entradas/";

    int width_, height_;
    // Declaration order matters: input_ is built from host_'s engine and layouter_, so both must
    // be constructed before it and destroyed after it.
    Host host_;
    Layouter layouter_;
    InputMap input_;
};

TEST_F(InputMapTest, TheTutorialCardBlocksTheScreenUntilClosed) {
    ASSERT_TRUE(Obj("CanvasTrianguloRectangulo/panelTutorial")->activeSelf());
    const Box* calc = input_.frame().Find(Obj(kCalc));
    ASSERT_NE(calc, nullptr);
    // The button has a box even while the card covers it, so this tap lands on its real place and
    // only the layer above can stop it.
    TapAt(calc->rect.x + 2, calc->rect.y + 2);
    EXPECT_EQ(Rating(), 0) << "a control under the card cannot be pressed";
    Key(gui::Key::Escape);
    EXPECT_FALSE(Obj("CanvasTrianguloRectangulo/panelTutorial")->activeSelf());
    // The same button answers once the card is gone, which shows that the earlier 0 came from the
    // card and not from a dead button.
    Tap(kCalc);
    EXPECT_EQ(Rating(), 1);
}

class HomeScreen : public InputMapTest {
protected:
    // Closes the card through its own button, so the derived tests start on the bare calculator
    // screen with Rating still 0.
    HomeScreen() {
        Tap("CanvasTrianguloRectangulo/panelTutorial/BotonCerrarTutorial");
    }
};

TEST_F(HomeScreen, TapsFocusFieldsAndPressButtons) {
    Tap(std::string(kRows) + "FilaLadoB/ladoB");
    EXPECT_EQ(input_.focusedObject(), Obj(std::string(kRows) + "FilaLadoB/ladoB"));
    Tap(std::string(kRows) + "FilaLadoB/Etiqueta");
    EXPECT_EQ(input_.focusedObject(), nullptr) << "a tap on a label ends the editing";
    Tap(kCalc);
    EXPECT_EQ(Rating(), 1);
    EXPECT_TRUE(Obj("CanvasTrianguloRectangulo/textErrorFaltaDatos")->activeSelf());
}

TEST_F(HomeScreen, TabWalksTheFieldsInOrderAndEnterCalculates) {
    // Five fields, then the first again: the sixth Tab must wrap round. The first Tab starts with
    // nothing focused and must land on the first field.
    const char* order[] = {"FilaLadoA/ladoA", "FilaLadoB/ladoB", "FilaLadoC/ladoC", "FilaAnguloAlpha/anguloAlpha",
                           "FilaAnguloBeta/anguloBeta", "FilaLadoA/ladoA"};
    for (const char* f : order) {
        Key(gui::Key::Tab);
        EXPECT_EQ(input_.focusedObject(), Obj(std::string(kRows) + f)) << f;
    }
    // From the first field, going back wraps to the last one.
    Key(gui::Key::BackTab);
    EXPECT_EQ(input_.focusedObject(), Obj(std::string(kRows) + "FilaAnguloBeta/anguloBeta"));

    // The texts are set directly, so the focus stays on the last angle field; Enter must calculate
    // from there. Sides 3 and 4 give sqrt(9 + 16) = 5.
    Obj(std::string(kRows) + "FilaLadoA/ladoA")->Get<InputField>()->SetText("3");
    Obj(std::string(kRows) + "FilaLadoB/ladoB")->Get<InputField>()->SetText("4");
    Key(gui::Key::Enter);
    EXPECT_EQ(FieldText(std::string(kRows) + "FilaLadoC/ladoC"), "5");
}

TEST_F(HomeScreen, EscapeClosesTheFormulaSheetAndTheMenu) {
    Obj(std::string(kRows) + "FilaLadoA/ladoA")->Get<InputField>()->SetText("3");
    Obj(std::string(kRows) + "FilaLadoB/ladoB")->Get<InputField>()->SetText("4");
    Tap(kCalc);
    Tap("CanvasTrianguloRectangulo/FilaResultados/botonFormulas");
    ASSERT_TRUE(Obj("CanvasFormulasTrianguloRectangulo")->activeSelf());
    Key(gui::Key::Escape);
    EXPECT_TRUE(Obj("CanvasTrianguloRectangulo")->activeSelf());
    EXPECT_FALSE(Obj("CanvasFormulasTrianguloRectangulo")->activeSelf());

    Tap("CanvasTrianguloRectangulo/Cabecera/BotonMenu");
    ASSERT_TRUE(Obj("CanvasMenu")->activeSelf());
    Key(gui::Key::Escape);
    EXPECT_FALSE(Obj("CanvasMenu")->activeSelf());
    EXPECT_TRUE(Obj("CanvasTrianguloRectangulo")->activeSelf());
}

TEST_F(HomeScreen, DropdownOpensAPopupAndPicksAnOption) {
    const std::string dd = "CanvasTrianguloRectangulo/FilaUnidad/gradosORadianes";
    Tap(dd);
    auto popup = input_.DropdownPopup();
    ASSERT_TRUE(popup.has_value());
    // Two options share the height equally, so three quarters down is the middle of the second
    // row. With y = 100 and h = 80 the tap is at 160, inside the row from 140 to 180, and picks
    // index 1.
    TapAt(popup->x + popup->w / 2, popup->y + popup->h * 0.75f);  // the second of two options
    EXPECT_EQ(Obj(dd)->Get<Dropdown>()->value(), 1);
    EXPECT_FALSE(input_.DropdownPopup().has_value());
    // Opened again and dismissed, the list must keep the value picked before.
    Tap(dd);
    Key(gui::Key::Escape);
    EXPECT_FALSE(input_.DropdownPopup().has_value()) << "Escape closes the popup first";
    EXPECT_EQ(Obj(dd)->Get<Dropdown>()->value(), 1);
}

TEST_F(HomeScreen, TheFigurePickerIsAModalCard) {
    Tap("CanvasTrianguloRectangulo/Cabecera/BotonFiguras");
    ASSERT_TRUE(Obj("CanvasFiguras")->activeSelf());
    EXPECT_TRUE(input_.frame().layers.back().modal);
    const Box* calc = input_.frame().Find(Obj(kCalc));
    ASSERT_NE(calc, nullptr) << "the screen below stays drawn";
    const Box* card = input_.frame().Find(Obj("CanvasFiguras"));
    // The card may cover this corner of the button. A tap there would hit the card and prove
    // nothing about the screen below, so the check runs only when the corner lies outside it.
    if (!card->rect.Contains(calc->rect.x + 1, calc->rect.y + 1)) {
        TapAt(calc->rect.x + 1, calc->rect.y + 1);
        EXPECT_EQ(Rating(), 0);
    }
    Tap("CanvasFiguras/Lista/BotonFiguraCirculo");
    EXPECT_TRUE(Obj("CanvasCirculo")->activeSelf());
    EXPECT_FALSE(Obj("CanvasFiguras")->activeSelf());
}

TEST_F(HomeScreen, TheFigurePickerOpensOverTheSideMenu) {
    Tap("CanvasTrianguloRectangulo/Cabecera/BotonMenu");
    Tap("CanvasMenu/Opciones/BotonMenuFiguras");
    ASSERT_TRUE(Obj("CanvasMenu")->activeSelf());
    // The last layer is the topmost one. The menu stays active beneath, so being active alone
    // would not show that the picker is in front.
    EXPECT_EQ(input_.frame().layers.back().object, Obj("CanvasFiguras"));
    Tap("CanvasFiguras/Lista/BotonFiguraCirculo");
    EXPECT_TRUE(Obj("CanvasCirculo")->activeSelf());
}

TEST_F(HomeScreen, ADragScrollsInsteadOfPressing) {
    const Box* calc = input_.frame().Find(Obj(kCalc));
    const float x = calc->rect.x + calc->rect.w / 2, y = calc->rect.y + calc->rect.h / 2;
    // The three pointer calls are made by hand because TapAt has no move. The release comes 200 px
    // above the press, and the refresh gives a wrongly made press its engine frame before Rating
    // is read.
    input_.PointerDown(x, y);
    input_.PointerMove(x, y - 200);
    input_.PointerUp(x, y - 200);
    Refresh();
    EXPECT_EQ(Rating(), 0);
}

struct CopyCase {
    int width, height;
    const char* copy;
};

TEST(LayoutFit, TheRightTriangleScreenAndItsSheetScrollInEveryLayoutCopy) {
    // Height over width runs from 1.33 through 1.6 and 1.78 to 2.17, and the host must choose the
    // named copy from the size alone.
    const CopyCase cases[] = {{768, 1024, "canvas1coma3"}, {800, 1280, "canvas1coma6"},
                              {1080, 1920, "canvas1coma8"}, {1125, 2436, "canvas2coma07"}};
    for (const auto& c : cases) {
        Host host(test::MemoryOptions(c.width, c.height), Host::Kind::Headless);
        ASSERT_EQ(host.ShownLayoutCopy()->name(), c.copy);
        Layouter layouter(FakeMeasure);
        GameObject* copy = host.ShownLayoutCopy();
        // An open card would add a layer and break the single-layer assertion below.
        copy->Find("CanvasTrianguloRectangulo/panelTutorial")->SetActive(false);
        // Solved, with every result shown: the tallest state of the screen.
        Player player(host);
        std::ostringstream out, err;
        for (const char* cmd : {"set CALCULAR.ladoA 3", "set CALCULAR.ladoB 4", "press BotonCalcular"})
            player.Run(cmd, out, err);
        Frame f = layouter.Compute(*copy, c.width, c.height);
        ASSERT_EQ(f.layers.size(), 1u);
        // A form taller than the screen scrolls to its end; its controls keep their size.
        layouter.ScrollBy(copy->Find("CanvasTrianguloRectangulo"), 1e6f);
        f = layouter.Compute(*copy, c.width, c.height);
        // Scrolling by a million pixels must end exactly at the overflow: content of 2200 in a
        // viewport of 1900 gives 300, and content shorter than the viewport gives 0.
        EXPECT_FLOAT_EQ(f.layers[0].scroll, std::max(0.0f, f.layers[0].content - f.layers[0].viewport.h)) << c.copy;
        for (const Box& b : f.boxes)
            EXPECT_LE(b.rect.x + b.rect.w, f.width + 0.5f) << c.copy << " " << b.object->Path();
        const Box* diagram = f.Find(copy->Find("CanvasTrianguloRectangulo/Diagrama"));
        ASSERT_NE(diagram, nullptr);
        // The limit grows with the metrics' scale: at scale 2 the diagram must be taller than 120
        // px.
        EXPECT_GT(diagram->rect.h, 60 * f.metrics.scale) << c.copy << " leaves room for the diagram";

        player.Run("press botonFormulas", out, err);
        layouter.ScrollBy(copy->Find("CanvasFormulasTrianguloRectangulo"), 1e6f);
        f = layouter.Compute(*copy, c.width, c.height);
        const Layer& sheet = f.layers.back();
        if (sheet.content > sheet.viewport.h)
            EXPECT_FLOAT_EQ(sheet.scroll, sheet.content - sheet.viewport.h) << "scrolling stops at the end";
        else
            EXPECT_EQ(sheet.scroll, 0.0f);
    }
}

}  // namespace
}  // namespace orv::gui
