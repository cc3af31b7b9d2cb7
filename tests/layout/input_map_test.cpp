// The window's input mapping and layout, driven without a window: presses go
// to the topmost control, Tab/Enter/Escape, the dropdown, overlays, fitting.
#include "app/layout/input_map.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "app/host.h"
#include "shell/gestor_canvas.h"
#include "support/app_fixture.h"
#include "support/screenshot.h"

namespace orv::gui {
namespace {

using test::FakeMeasure;  // 0.55 em per character, wrapped to whole lines

// Plays the window's part for InputMap: pointer and key calls go in, InputMap acts on the engine
// of a headless Host, and the tests read the outcome from the focus, the fields, the preferences
// and the recorded copies. Each helper that sends input ends with Refresh, which runs an engine
// frame and lays the shown layout copy out again, so a box should be looked up after the last
// Refresh and not kept across one. HomeScreen starts with the tutorial card already closed. The
// last test leaves InputMap out and checks the Layouter's scrolling at four screen sizes.
class InputMapTest : public ::testing::Test {
protected:
    explicit InputMapTest(int w = 1080, int h = 1920)
        : width_(w),
          height_(h),
          host_(test::MemoryOptions(w, h), Host::Kind::Headless),
          layouter_(FakeMeasure),
          input_(host_.engine(), layouter_) {
        Refresh();
    }

    // The engine frame goes first, so that the layout is computed from the state that the last
    // input left behind.
    void Refresh() {
        host_.engine().Frame();
        input_.Refresh(*host_.ShownLayoutCopy(), width_, height_);
    }

    GameObject* Obj(const std::string& path) { return host_.ShownLayoutCopy()->Find(path); }

    // A tap in the middle of an object's box.
    void Tap(const std::string& path) {
        // A failed ASSERT here leaves only Tap, not the test that called it; the test goes on and
        // its later checks may fail as well.
        const Box* b = input_.frame().Find(Obj(path));
        ASSERT_NE(b, nullptr) << path << " is not laid out";
        TapAt(b->rect.x + b->rect.w / 2, b->rect.y + b->rect.h / 2);
    }
    // Press and release are both sent before the one Refresh, so they form a single batch of
    // events.
    void TapAt(float x, float y) {
        input_.PointerDown(x, y);
        input_.PointerUp(x, y);
        Refresh();
    }
    // The parameter is written gui::Key because inside the class the plain name Key means this
    // method.
    void Key(gui::Key k) {
        input_.PressKey(k);
        Refresh();
    }
    std::string FieldText(const std::string& path) { return Obj(path)->Get<InputField>()->text(); }
    // The tests use this preference as a counter of Calculate presses: it starts at 0 and is
    // expected to grow by one per press, even when the fields are empty.
    int Rating() { return host_.prefs().GetInt("Rating", 0); }

    static constexpr const char* kCalc = "CanvasTrianguloRectangulo/Botones/BotonCalcular";
    static constexpr const char* kRows = "CanvasTrianguloRectangulo/Entradas/";

    // Members are built in the order of declaration. input_ is given the host's engine and the
    // layouter, so it has to stay below both.
    int width_, height_;
    Host host_;
    Layouter layouter_;
    InputMap input_;
};

TEST_F(InputMapTest, TheTutorialCardBlocksTheScreenUntilClosed) {
    ASSERT_TRUE(Obj("CanvasTrianguloRectangulo/panelTutorial")->activeSelf());
    // The button under the card still has a box, so the tap really lands on its place and it is
    // the card that stops it.
    const Box* calc = input_.frame().Find(Obj(kCalc));
    ASSERT_NE(calc, nullptr);
    TapAt(calc->rect.x + 2, calc->rect.y + 2);
    EXPECT_EQ(Rating(), 0) << "a control under the card cannot be pressed";
    Key(gui::Key::Escape);
    EXPECT_FALSE(Obj("CanvasTrianguloRectangulo/panelTutorial")->activeSelf());
    Tap(kCalc);
    EXPECT_EQ(Rating(), 1);
}

class HomeScreen : public InputMapTest {
protected:
    // The assertion sits in Tap because gtest's ASSERT macros return from the function, which a
    // constructor does not allow.
    HomeScreen() { Tap("CanvasTrianguloRectangulo/panelTutorial/BotonCerrarTutorial"); }
};

TEST_F(HomeScreen, TapsFocusFieldsAndPressButtons) {
    Tap(std::string(kRows) + "FilaLadoB/ladoB");
    EXPECT_EQ(input_.focusedObject(), Obj(std::string(kRows) + "FilaLadoB/ladoB"));
    Tap(std::string(kRows) + "FilaLadoB/Etiqueta");
    EXPECT_EQ(input_.focusedObject(), nullptr) << "a tap on a label ends the editing";
    // The fields are empty, so the press counts and brings up the missing-data message instead of
    // a result.
    Tap(kCalc);
    EXPECT_EQ(Rating(), 1);
    EXPECT_TRUE(Obj("CanvasTrianguloRectangulo/textErrorFaltaDatos")->activeSelf());
}

TEST_F(HomeScreen, TabWalksTheControlsInOrderAndEnterCalculates) {
    // Ten controls and then the first one again: the eleventh Tab has to wrap round. Nothing has
    // the focus before the first Tab.
    const char* order[] = {"Cabecera/BotonMenu",
                           "Cabecera/BotonFiguras",
                           "Entradas/FilaLadoA/ladoA",
                           "Entradas/FilaLadoB/ladoB",
                           "Entradas/FilaLadoC/ladoC",
                           "Entradas/FilaAnguloAlpha/anguloAlpha",
                           "Entradas/FilaAnguloBeta/anguloBeta",
                           "FilaUnidad/gradosORadianes",
                           "Botones/BotonLimpiar",
                           "Botones/BotonCalcular",
                           "Cabecera/BotonMenu"};
    for (const char* c : order) {
        Key(gui::Key::Tab);
        EXPECT_EQ(input_.focusedObject(), Obj(std::string("CanvasTrianguloRectangulo/") + c)) << c;
        EXPECT_TRUE(input_.focusVisible()) << c;
    }
    // Going back from the menu button wraps to Calculate, the last control; three more steps pass
    // Clear and the unit dropdown and end on the beta field.
    Key(gui::Key::BackTab);
    EXPECT_EQ(input_.focusedObject(), Obj(kCalc));
    Key(gui::Key::BackTab);
    Key(gui::Key::BackTab);
    Key(gui::Key::BackTab);
    EXPECT_EQ(input_.focusedObject(), Obj(std::string(kRows) + "FilaAnguloBeta/anguloBeta"));

    // The texts are set directly, so the focus stays on the empty beta field, and Enter there must
    // still solve 3 and 4 to c = 5.
    Obj(std::string(kRows) + "FilaLadoA/ladoA")->Get<InputField>()->SetText("3");
    Obj(std::string(kRows) + "FilaLadoB/ladoB")->Get<InputField>()->SetText("4");
    // False means that the key was not used up here and is left for the text editing.
    EXPECT_FALSE(input_.PressKey(gui::Key::Space)) << "a space in a field is typed";
    Key(gui::Key::Enter);
    EXPECT_EQ(FieldText(std::string(kRows) + "FilaLadoC/ladoC"), "5");
    EXPECT_EQ(input_.focusedObject(), Obj(std::string(kRows) + "FilaAnguloBeta/anguloBeta"))
        << "Enter calculates without taking the field's focus";
}

// Fields that a screen writes and never reads are results: Tab passes them
// by, a tap neither focuses them nor keeps another field's editing.
TEST_F(HomeScreen, ReadOnlyFieldsTakeNoFocusFromTabOrTap) {
    struct Case {
        const char* show;  // a GestorCanvas handler
        const char* canvas;
        std::vector<const char*> typed, readOnly;
    };
    const Case cases[] = {
        {"ActivarCanvasRectangulo",
         "CanvasRectangulo/Entradas/",
         {"FilaLadoA/ladoA", "FilaLadoB/ladoB"},
         {"FilaLadoD/ladoD", "FilaAnguloAlpha/anguloAlpha"}},
        {"ActivarCanvasTrianguloRectanguloCompacto",
         "CanvasTrianguloRectanguloCompacto/Entradas/",
         {"FilaLadoA/ladoA", "FilaLadoB/ladoB"},
         {"FilaLadoD/ladoD", "FilaAnguloAlpha/anguloAlpha", "FilaAnguloBeta/anguloBeta"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.canvas);
        // The screen is switched through its handler, looked up by name, so no button has to be
        // found and tapped first.
        const auto screens = GestorCanvas::sharedInstance.lock();
        screens->classInfo().Handler(c.show)->invoke(*screens, "");
        Refresh();
        const std::string rows = c.canvas;
        std::set<GameObject*> reached;
        // Tab goes round in a ring, so pressing it more often than there are controls does no
        // harm; the set keeps each object once.
        for (int i = 0; i < 40; ++i) {
            Key(gui::Key::Tab);
            reached.insert(input_.focusedObject());
        }
        for (const char* f : c.typed) EXPECT_TRUE(reached.count(Obj(rows + f))) << f << " is reached by Tab";
        for (const char* f : c.readOnly) {
            // The field must be laid out, or its absence from the Tab order would prove nothing.
            ASSERT_NE(input_.frame().Find(Obj(rows + f)), nullptr) << f << " is shown";
            EXPECT_FALSE(reached.count(Obj(rows + f))) << f << " is passed by Tab";
            // A typed field gets the focus first. Without that, the null focus after the next tap
            // could simply be left over from before.
            Tap(rows + c.typed[0]);
            ASSERT_EQ(input_.focusedObject(), Obj(rows + c.typed[0]));
            Tap(rows + f);
            EXPECT_EQ(input_.focusedObject(), nullptr) << f << ": a tap ends the editing and focuses nothing";
        }
    }
}

TEST_F(HomeScreen, EnterOrSpacePressesTheFocusedButtonAndTheArrowsPickTheUnit) {
    // The loop below ends only when Tab reaches the dropdown, which is why it has to stay in the
    // Tab order.
    const std::string dd = "CanvasTrianguloRectangulo/FilaUnidad/gradosORadianes";
    while (input_.focusedObject() != Obj(dd)) Key(gui::Key::Tab);
    // On a closed dropdown the arrows change the value at once: the first Down goes from 0 to 1,
    // the second finds no further option.
    Key(gui::Key::Down);
    EXPECT_EQ(Obj(dd)->Get<Dropdown>()->value(), 1);
    Key(gui::Key::Down);
    EXPECT_EQ(Obj(dd)->Get<Dropdown>()->value(), 1) << "the last option stays";
    Key(gui::Key::Space);
    EXPECT_TRUE(input_.DropdownPopup().has_value());
    // In the open popup Up moves the choice from 1 back to 0 and Enter takes it. The popup closes
    // and the dropdown keeps the focus.
    Key(gui::Key::Up);
    Key(gui::Key::Enter);
    EXPECT_FALSE(input_.DropdownPopup().has_value());
    EXPECT_EQ(Obj(dd)->Get<Dropdown>()->value(), 0);
    EXPECT_EQ(input_.focusedObject(), Obj(dd));

    Obj(std::string(kRows) + "FilaLadoA/ladoA")->Get<InputField>()->SetText("3");
    Obj(std::string(kRows) + "FilaLadoB/ladoB")->Get<InputField>()->SetText("4");
    Key(gui::Key::Tab);  // Clear
    Key(gui::Key::Tab);  // Calculate
    // The focus must survive the first press, because the second key goes to whatever is focused
    // then.
    for (gui::Key k : {gui::Key::Space, gui::Key::Enter}) {
        Key(k);
        EXPECT_EQ(FieldText(std::string(kRows) + "FilaLadoC/ladoC"), "5");
        EXPECT_EQ(input_.focusedObject(), Obj(kCalc)) << "the pressed button keeps the focus";
    }
    // One press for Space and one for Enter. The Enter that picked the unit must not have
    // calculated, as Enter in a field would.
    EXPECT_EQ(Rating(), 2);
}

TEST_F(HomeScreen, EscapeClosesTheFormulaSheetAndTheMenu) {
    Obj(std::string(kRows) + "FilaLadoA/ladoA")->Get<InputField>()->SetText("3");
    Obj(std::string(kRows) + "FilaLadoB/ladoB")->Get<InputField>()->SetText("4");
    Tap(kCalc);
    Tap("CanvasTrianguloRectangulo/FilaResultados/botonFormulas");
    ASSERT_TRUE(Obj("CanvasFormulasTrianguloRectangulo")->activeSelf());
    // Escape closes just the top layer, so the solved screen is there again.
    Key(gui::Key::Escape);
    EXPECT_TRUE(Obj("CanvasTrianguloRectangulo")->activeSelf());
    EXPECT_FALSE(Obj("CanvasFormulasTrianguloRectangulo")->activeSelf());

    Tap("CanvasTrianguloRectangulo/Cabecera/BotonMenu");
    ASSERT_TRUE(Obj("CanvasMenu")->activeSelf());
    Key(gui::Key::Escape);
    EXPECT_FALSE(Obj("CanvasMenu")->activeSelf());
    EXPECT_TRUE(Obj("CanvasTrianguloRectangulo")->activeSelf());
}

// A tap is its press and release in one batch of events, as a touch screen
// gives them: the release that closes the card must not leave the press for
// the field that the card covered.
TEST_F(InputMapTest, ATapThatClosesTheTutorialReachesNothingUnderIt) {
    const Box* ok = input_.frame().Find(Obj("CanvasTrianguloRectangulo/panelTutorial/BotonCerrarTutorial"));
    ASSERT_NE(ok, nullptr);
    // The middle is copied into plain numbers because the same point is used again after Refresh
    // has laid the screen out without the card.
    const float x = ok->rect.x + ok->rect.w / 2, y = ok->rect.y + ok->rect.h / 2;
    input_.PointerDown(x, y);
    input_.PointerUp(x, y);
    Refresh();
    ASSERT_FALSE(Obj("CanvasTrianguloRectangulo/panelTutorial")->activeSelf());
    // Makes sure that the test has a point: with the card gone, an input field lies exactly where
    // the tap was.
    GameObject* under = input_.frame().HitTest(x, y);
    ASSERT_NE(under, nullptr) << "the button lies over a control of the screen";
    ASSERT_TRUE(under->Get<InputField>()) << under->Path();
    EXPECT_EQ(input_.focusedObject(), nullptr);
    EXPECT_TRUE(input_.TakeFieldEvents().empty()) << "the text editing saw the tap";

    // The same tap now lands on the field, and the text editing gets it.
    TapAt(x, y);
    EXPECT_EQ(input_.focusedObject(), under);
    const auto events = input_.TakeFieldEvents();
    // One press and one release, in that order, both meant for the field, with the position as it
    // was given to the input map.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_TRUE(events[0].down);
    EXPECT_FALSE(events[1].down);
    EXPECT_EQ(events[0].field, under);
    EXPECT_EQ(events[0].x, x);
}

TEST_F(HomeScreen, AFieldPressThatALaterTapCoversGoesNowhere) {
    // The four pointer calls are written out because TapAt would refresh between the two taps and
    // split the batch.
    const Box* a = input_.frame().Find(Obj(std::string(kRows) + "FilaLadoA/ladoA"));
    const Box* menu = input_.frame().Find(Obj("CanvasTrianguloRectangulo/Cabecera/BotonMenu"));
    // Both taps in one batch: the menu is open before the text editing runs.
    input_.PointerDown(a->rect.x + 2, a->rect.y + 2);
    input_.PointerUp(a->rect.x + 2, a->rect.y + 2);
    input_.PointerDown(menu->rect.x + 2, menu->rect.y + 2);
    input_.PointerUp(menu->rect.x + 2, menu->rect.y + 2);
    Refresh();
    ASSERT_TRUE(Obj("CanvasMenu")->activeSelf());
    // The press on the field came first and was valid then, but the menu now covers the field, so
    // its events are dropped instead of starting an edit under the menu.
    EXPECT_TRUE(input_.TakeFieldEvents().empty());
}

// All three are paths within the shown layout copy, as Obj and Tap take them.
struct LayerCase {
    const char* opener;  // the button that opens the layer
    const char* closer;  // its close button
    const char* layer;
};

// Closing a layer by Escape or by its close button gives the focus back to
// the button that opened it; by the keyboard the focus shows.
TEST_F(HomeScreen, ClosingALayerGivesTheFocusBackToItsOpener) {
    Obj(std::string(kRows) + "FilaLadoA/ladoA")->Get<InputField>()->SetText("3");
    Obj(std::string(kRows) + "FilaLadoB/ladoB")->Get<InputField>()->SetText("4");
    // Solves the triangle first, as the formula sheet in the first case is opened from the results
    // row.
    Tap(kCalc);
    const LayerCase cases[] = {
        {"CanvasTrianguloRectangulo/FilaResultados/botonFormulas",
         "CanvasFormulasTrianguloRectangulo/Cabecera/BotonCerrarFormulas", "CanvasFormulasTrianguloRectangulo"},
        {"CanvasTrianguloRectangulo/Cabecera/BotonMenu", "CanvasMenu/Cabecera/BotonCerrarMenu", "CanvasMenu"},
        {"CanvasTrianguloRectangulo/Cabecera/BotonFiguras", "CanvasFiguras/BotonCerrarFiguras", "CanvasFiguras"},
    };
    for (const auto& c : cases) {
        for (bool byEscape : {true, false}) {
            Tap(c.opener);
            ASSERT_TRUE(Obj(c.layer)->activeSelf()) << c.layer;
            // While the layer is open nothing behind it keeps the focus, so the check after
            // closing sees a focus that was given back, not one that never left.
            EXPECT_EQ(input_.focusedObject(), nullptr) << c.layer;
            if (byEscape)
                Key(gui::Key::Escape);
            else
                Tap(c.closer);
            ASSERT_FALSE(Obj(c.layer)->activeSelf()) << c.layer;
            EXPECT_EQ(input_.focusedObject(), Obj(c.opener)) << c.layer << (byEscape ? " by Escape" : " by tap");
            // The focus mark is for keyboard users: it shows after Escape and stays hidden after a
            // tap on the close button.
            EXPECT_EQ(input_.focusVisible(), byEscape) << c.layer;
        }
        // Opened from the keyboard, closed the same way.
        Key(gui::Key::Enter);
        // The tap that ended the loop left the focus on the opener, so Enter alone opens the layer
        // again.
        ASSERT_TRUE(Obj(c.layer)->activeSelf()) << c.layer;
        // Tab moves on from where opening the layer left the focus, so Escape has to find the
        // opener again by itself.
        Key(gui::Key::Tab);
        Key(gui::Key::Escape);
        EXPECT_EQ(input_.focusedObject(), Obj(c.opener)) << c.layer;
    }
}

TEST_F(HomeScreen, ThePickerFromTheMenuOpensOverTheHomeScreen) {
    Tap("CanvasTrianguloRectangulo/Cabecera/BotonMenu");
    Tap("CanvasMenu/Opciones/BotonMenuFiguras");
    // The last layer in the frame is the topmost one.
    ASSERT_EQ(input_.frame().layers.back().object, Obj("CanvasFiguras"));
    EXPECT_FALSE(Obj("CanvasMenu")->activeSelf());
    Key(gui::Key::Escape);
    // The menu closed when it opened the picker, so Escape leads to the home screen and not back
    // to the menu.
    EXPECT_EQ(input_.frame().layers.back().object, Obj("CanvasTrianguloRectangulo"));
    EXPECT_EQ(input_.focusedObject(), Obj("CanvasTrianguloRectangulo/Cabecera/BotonMenu"))
        << "the focus goes back to what opened the menu";
    // A pick switches the screen: the opener is gone, and so is the focus.
    Tap("CanvasTrianguloRectangulo/Cabecera/BotonFiguras");
    Tap("CanvasFiguras/Lista/BotonFiguraCirculo");
    ASSERT_TRUE(Obj("CanvasCirculo")->activeSelf());
    EXPECT_EQ(input_.focusedObject(), nullptr);
}

TEST_F(HomeScreen, DropdownOpensAPopupAndPicksAnOption) {
    const std::string dd = "CanvasTrianguloRectangulo/FilaUnidad/gradosORadianes";
    Tap(dd);
    auto popup = input_.DropdownPopup();
    ASSERT_TRUE(popup.has_value());
    // The popup's box spans both options: the second covers the lower half, from 0.5 to 1.0 of the
    // height, so 0.75 is its middle.
    TapAt(popup->x + popup->w / 2, popup->y + popup->h * 0.75f);  // the second of two options
    EXPECT_EQ(Obj(dd)->Get<Dropdown>()->value(), 1);
    EXPECT_FALSE(input_.DropdownPopup().has_value());
    Tap(dd);
    // The popup is open again with option 1 chosen; leaving by Escape must keep that value.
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
    // The tap is made only if the button's corner lies outside the card; inside it, the tap would
    // reach the card's own controls and say nothing about the screen below.
    if (!card->rect.Contains(calc->rect.x + 1, calc->rect.y + 1)) {
        TapAt(calc->rect.x + 1, calc->rect.y + 1);
        EXPECT_EQ(Rating(), 0);
    }
    Tap("CanvasFiguras/Lista/BotonFiguraCirculo");
    EXPECT_TRUE(Obj("CanvasCirculo")->activeSelf());
    EXPECT_FALSE(Obj("CanvasFiguras")->activeSelf());
}

TEST_F(HomeScreen, AFigurePickedFromTheSideMenuIsTheOneShown) {
    Tap("CanvasTrianguloRectangulo/Cabecera/BotonMenu");
    Tap("CanvasMenu/Opciones/BotonMenuFiguras");
    EXPECT_EQ(input_.frame().layers.back().object, Obj("CanvasFiguras"));
    Tap("CanvasFiguras/Lista/BotonFiguraCirculo");
    EXPECT_TRUE(Obj("CanvasCirculo")->activeSelf());
    EXPECT_FALSE(Obj("CanvasMenu")->activeSelf());
    // Neither the menu nor the picker may remain on top of the chosen figure.
    EXPECT_EQ(input_.frame().layers.back().object, Obj("CanvasCirculo"));
}

TEST_F(HomeScreen, ADragScrollsInsteadOfPressing) {
    const Box* calc = input_.frame().Find(Obj(kCalc));
    // Press, move and release are sent without a Refresh between them. The release lies 200 pixels
    // above the press, too far to count as a tap, so Calculate must not run.
    const float x = calc->rect.x + calc->rect.w / 2, y = calc->rect.y + calc->rect.h / 2;
    input_.PointerDown(x, y);
    input_.PointerMove(x, y - 200);
    input_.PointerUp(x, y - 200);
    Refresh();
    EXPECT_EQ(Rating(), 0);
}

// A tap on a result value copies its text; one close above or below a short
// value still does (its target is a touch target tall); a drag does not; a
// button beside a value keeps its own taps.
TEST_F(HomeScreen, ATapOnAResultValueCopiesIt) {
    Obj(std::string(kRows) + "FilaLadoA/ladoA")->Get<InputField>()->SetText("3");
    Obj(std::string(kRows) + "FilaLadoB/ladoB")->Get<InputField>()->SetText("4");
    Tap(kCalc);
    ASSERT_TRUE(Obj("CanvasTrianguloRectangulo/FilaResultados/botonFormulas")->activeSelf());
    // Copies "5", the hypotenuse. The tap further down copies the area, 3 · 4 / 2 = 6, which gives
    // the list expected below.
    Tap(std::string(kRows) + "FilaLadoC/resultadoC");
    input_.Wheel(1000);  // down to the results row
    Refresh();
    const std::string area = "CanvasTrianguloRectangulo/FilaResultados/panelAreaDiam/Celdas/FilaArea/area";
    // Looked up only after the wheel and its Refresh, since scrolling moves the box.
    const Box* box = input_.frame().Find(Obj(area));
    ASSERT_NE(box, nullptr);
    const Rect value = box->rect;  // the frame is laid out again by each tap
    const float scale = input_.frame().metrics.scale;
    ASSERT_LT(value.h, kTouchDp * scale) << "a value shorter than a touch target";
    // The point is 4 dp below the value's lower edge: outside its box, yet within the touch target
    // that is centred on it.
    TapAt(value.x + value.w / 2, value.y + value.h + 4 * scale);
    // Take also empties the record, so the checks further down see only copies made after this
    // point.
    EXPECT_EQ(host_.recordedCopies().Take(), (std::vector<std::string>{"5", "6"}));

    const float x = value.x + value.w / 2, y = value.y + value.h / 2;
    input_.PointerDown(x, y);
    input_.PointerMove(x, y - 200);
    input_.PointerUp(x, y - 200);
    Refresh();
    Tap(std::string(kRows) + "FilaLadoC/Etiqueta");
    EXPECT_TRUE(host_.recordedCopies().Take().empty()) << "a drag and a label copy nothing";
    Tap("CanvasTrianguloRectangulo/FilaResultados/botonFormulas");
    EXPECT_TRUE(Obj("CanvasFormulasTrianguloRectangulo")->activeSelf());
    EXPECT_TRUE(host_.recordedCopies().Take().empty());
}

// Every tap in the touch square around a result value's middle copies that
// value: the short row below a field's row and the Share result button below
// the results keep clear of it.
TEST_F(HomeScreen, EveryTapInAValuesTouchSquareCopiesIt) {
    Obj(std::string(kRows) + "FilaLadoA/ladoA")->Get<InputField>()->SetText("3");
    Obj(std::string(kRows) + "FilaLadoB/ladoB")->Get<InputField>()->SetText("4");
    Tap(kCalc);
    input_.Wheel(1000);  // down to the results row
    Refresh();
    // Half a touch target, turned from dp into pixels, less half a pixel so that the taps stay
    // just inside the edge.
    const float reach = kTouchDp / 2 * input_.frame().metrics.scale - 0.5f;
    for (const std::string& path :
         {std::string(kRows) + "FilaAnguloBeta/resultadoBeta", std::string(kRows) + "FilaGamma/resultadoGamma",
          std::string("CanvasTrianguloRectangulo/FilaResultados/panelAreaDiam/Celdas/FilaArea/area")}) {
        // Each path is looked up afresh because the taps of the round before have laid the frame
        // out again; the text and the middle are copied out before this round's taps.
        const Box* box = input_.frame().Find(Obj(path));
        ASSERT_NE(box, nullptr) << path;
        const std::string text = Obj(path)->Get<Text>()->text();
        const float x = box->rect.x + box->rect.w / 2, y = box->rect.y + box->rect.h / 2;
        // The four offsets are the middles of the square's top, bottom, left and right sides.
        for (const auto& [dx, dy] : {std::pair{0.0f, -reach}, {0.0f, reach}, {-reach, 0.0f}, {reach, 0.0f}}) {
            TapAt(x + dx, y + dy);
            // The list must hold exactly this one text: a neighbour's value, a second copy or none
            // at all fails.
            EXPECT_EQ(host_.recordedCopies().Take(), std::vector<std::string>{text}) << path << " " << dx << "," << dy;
        }
    }
    EXPECT_TRUE(host_.recordedShares().Take().empty()) << "Share result took a tap meant for a value";
}

// A screen size and the name of the layout copy that the host is expected to choose for it.
struct CopyCase {
    int width, height;
    const char* copy;
};

TEST(LayoutFit, TheRightTriangleScreenAndItsSheetScrollInEveryLayoutCopy) {
    const CopyCase cases[] = {{768, 1024, "canvas1coma3"},
                              {800, 1280, "canvas1coma6"},
                              {1080, 1920, "canvas1coma8"},
                              {1125, 2436, "canvas2coma07"}};
    for (const auto& c : cases) {
        // Each size gets a host of its own, as the size is part of the options it is built from.
        Host host(test::MemoryOptions(c.width, c.height), Host::Kind::Headless);
        ASSERT_EQ(host.ShownLayoutCopy()->name(), c.copy);
        Layouter layouter(FakeMeasure);
        GameObject* copy = host.ShownLayoutCopy();
        // The card is switched off on the object itself, since no input map is there to take a
        // tap. It would otherwise cover the form.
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
        // The furthest scroll is the content's height less the viewport's: 2500 in a viewport of
        // 1920 would stop at 580, while a form of 1500 fits and stays at 0.
        EXPECT_FLOAT_EQ(f.layers[0].scroll, std::max(0.0f, f.layers[0].content - f.layers[0].viewport.h)) << c.copy;
        for (const Box& b : f.boxes)
            EXPECT_LE(b.rect.x + b.rect.w, f.width + 0.5f) << c.copy << " " << b.object->Path();
        const Box* diagram = f.Find(copy->Find("CanvasTrianguloRectangulo/Diagrama"));
        ASSERT_NE(diagram, nullptr);
        // The limit is in dp: at a scale of 2 the diagram must be taller than 120 pixels, so a
        // long list of results cannot squeeze it away.
        EXPECT_GT(diagram->rect.h, 60 * f.metrics.scale) << c.copy << " leaves room for the diagram";

        player.Run("press botonFormulas", out, err);
        layouter.ScrollBy(copy->Find("CanvasFormulasTrianguloRectangulo"), 1e6f);
        f = layouter.Compute(*copy, c.width, c.height);
        // Refers into f, so f must not be computed again while the sheet is in use. The open sheet
        // is the topmost layer and scrolls by itself, apart from the form.
        const Layer& sheet = f.layers.back();
        if (sheet.content > sheet.viewport.h)
            EXPECT_FLOAT_EQ(sheet.scroll, sheet.content - sheet.viewport.h) << "scrolling stops at the end";
        else
            EXPECT_EQ(sheet.scroll, 0.0f);
    }
}

}  // namespace
}  // namespace orv::gui
