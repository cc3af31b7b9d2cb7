// The scalene screen in the window: it fits every layout copy without
// scrolling (its sheet scrolls), and its diagram is redrawn to the solved
// triangle's proportions, rendered headless.
#include <gtest/gtest.h>
#include <stb_image.h>
#include <sys/wait.h>
#include <unistd.h>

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
#include "app/script/player.h"
#include "platform/ui.h"
#include "support/app_fixture.h"
#include "support/screenshot.h"

namespace orv::gui {
namespace {

using test::FakeMeasure;

// Drives a headless Host with Player commands and checks where the scalene screen's objects land.
// The layout tests share one path: build a Host of a given size, close the tutorial, show the
// screen, enter data and press Calculate, then have a Layouter compute a Frame from the shown
// layout copy and look up boxes in it. A Frame reflects the objects at the moment of Compute, so a
// press or a scroll needs a new Compute before its effect can be checked. The last test goes
// through Shoot instead, and measures the proportions of the drawn triangle in rendered pictures.
TEST(ScaleneLayoutFit, TheScreenAndItsSheetScrollInEveryLayoutCopy) {
    const struct {
        int width, height;
        const char* copy;
    } cases[] = {{768, 1024, "canvas1coma3"},
                 {800, 1280, "canvas1coma6"},
                 {1080, 1920, "canvas1coma8"},
                 {1125, 2436, "canvas2coma07"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.copy);
        Host host(test::MemoryOptions(c.width, c.height), Host::Kind::Headless);
        // Pins which copy the window size selects, so a change in that choice stops the test here
        // instead of silently checking one copy twice and another not at all.
        ASSERT_EQ(host.ShownLayoutCopy()->name(), c.copy);
        GameObject* copy = host.ShownLayoutCopy();
        Player player(host);
        std::ostringstream out, err;
        // Solved, with every result shown: the tallest state of the screen.
        for (const char* cmd : {"call CALCULAR.QuitarTutorialFinal", "call GestorCanvas.ActivarCanvasTrianguloEscaleno",
                                "set CalcularEscaleno.ladoA 2", "set CalcularEscaleno.ladoB 5",
                                "set CalcularEscaleno.ladoH 3", "press BotonCalcularEscaleno"})
            player.Run(cmd, out, err);
        // The stream gathers the errors of the whole command loop, so one check after it covers
        // every command.
        ASSERT_EQ(err.str(), "");
        // Proves that the results are really showing; without this, the fit checks below could
        // pass on the shorter, unsolved screen.
        ASSERT_TRUE(copy->Find("CanvasTrianguloEscaleno/FilaResultados/CeldasPrimerTriangulo/panelAreaDiam")
                        ->activeInHierarchy());
        Layouter layouter(FakeMeasure);
        Frame f = layouter.Compute(*copy, c.width, c.height);
        ASSERT_EQ(f.layers.size(), 1u);
        // A form taller than the screen scrolls to its end; its controls keep their size.
        layouter.ScrollBy(copy->Find("CanvasTrianguloEscaleno"), 1e6f);
        // The scroll offset lives in the Layouter, not in the Frame, so the same Layouter must
        // compute again. The huge request of 1e6 has to come back clamped: content of 1500 in a
        // viewport of 1024 gives 476, and content that fits gives 0.
        f = layouter.Compute(*copy, c.width, c.height);
        EXPECT_FLOAT_EQ(f.layers[0].scroll, std::max(0.0f, f.layers[0].content - f.layers[0].viewport.h));
        // Scrolling is vertical, so a box past the right edge could not be reached. Half a pixel
        // is allowed for rounding.
        for (const Box& b : f.boxes) EXPECT_LE(b.rect.x + b.rect.w, f.width + 0.5f) << b.object->Path();
        const Box* diagram = f.Find(copy->Find("CanvasTrianguloEscaleno/Diagrama"));
        ASSERT_NE(diagram, nullptr);
        // The minimum is in layout units, so it is multiplied by the frame's scale: at a scale of
        // 2 the diagram must be taller than 120 pixels.
        EXPECT_GT(diagram->rect.h, 60 * f.metrics.scale) << "leaves room for the diagram";

        player.Run("press botonFormulas", out, err);
        ASSERT_TRUE(copy->Find("CanvasFormulasTrianguloEscaleno")->activeInHierarchy());
        layouter.ScrollBy(copy->Find("CanvasFormulasTrianguloEscaleno"), 1e6f);
        f = layouter.Compute(*copy, c.width, c.height);
        // The formulas sheet is read as the last layer of the frame, while the checks above used
        // layer 0 for the screen itself.
        const Layer& sheet = f.layers.back();
        if (sheet.content > sheet.viewport.h) {
            EXPECT_FLOAT_EQ(sheet.scroll, sheet.content - sheet.viewport.h) << "scrolling stops at the end";
        } else {
            // A sheet that fits must ignore the scroll request entirely, though 1e6 was asked for.
            EXPECT_EQ(sheet.scroll, 0.0f);
        }
    }
}

// Ambiguous data: the switch between the two triangles and either view; in
// every language the screen still fits, the switch is of full touch height and
// its captions fit on one line.
TEST(ScaleneLayoutFit, TheSecondTrianglesPanelFitsOpenAndToggledInEveryLanguage) {
    const struct {
        int width, height;
        const char* copy;
    } cases[] = {{768, 1024, "canvas1coma3"},
                 {800, 1280, "canvas1coma6"},
                 {1080, 1920, "canvas1coma8"},
                 {1125, 2436, "canvas2coma07"}};
    for (const auto& c : cases) {
        for (const char* language : {"10", "14", "28", "34"}) {
            SCOPED_TRACE(std::string(c.copy) + " language " + language);
            // A new Host for each pair of copy and language keeps the results and the selected
            // half of one pass out of the next.
            Host host(test::MemoryOptions(c.width, c.height), Host::Kind::Headless);
            GameObject* copy = host.ShownLayoutCopy();
            Player player(host);
            std::ostringstream out, err;
            const std::string commands[] = {"call CALCULAR.QuitarTutorialFinal",
                                            std::string("call MultiLanguageManager.SetLanguage ") + language,
                                            "call GestorCanvas.ActivarCanvasTrianguloEscaleno",
                                            "set CalcularEscaleno.ladoA 2",
                                            "set CalcularEscaleno.ladoB 5",
                                            "set CalcularEscaleno.ladoH 3",
                                            "press BotonCalcularEscaleno"};
            for (const std::string& cmd : commands) player.Run(cmd, out, err);
            ASSERT_EQ(err.str(), "");
            // The data must be ambiguous for the switch to appear. With base 2, side 5 and height
            // 3, the foot of the height lies √(25 − 9) = 4 from one end of the base, on either
            // side of it, so the third side is √13 ≈ 3.61 or √45 ≈ 6.71.
            ASSERT_TRUE(copy->Find("CanvasTrianguloEscaleno/panelSegundoTriangulo")->activeInHierarchy());
            // The empty entry stands for the state right after solving. It must come first,
            // because both passes share one Host and the press changes what the next frame shows.
            for (const char* toggle : {"", "press BotonVerSegundoTriangulo"}) {
                SCOPED_TRACE(*toggle ? "second drawing" : "first drawing");
                if (*toggle) player.Run(toggle, out, err);
                ASSERT_EQ(err.str(), "");
                // A new Layouter for each view starts unscrolled, so the two views are measured
                // under the same conditions.
                Layouter layouter(FakeMeasure);
                const Frame f = layouter.Compute(*copy, c.width, c.height);
                for (const Box& b : f.boxes) EXPECT_LE(b.rect.x + b.rect.w, f.width + 0.5f) << b.object->Path();
                const char* shown =
                    *toggle ? "CanvasTrianguloEscaleno/DiagramaSegundo" : "CanvasTrianguloEscaleno/Diagrama";
                const Box* diagram = f.Find(copy->Find(shown));
                ASSERT_NE(diagram, nullptr);
                // Here the diagram must get the full height its metrics ask for, less half a pixel
                // of rounding, even with the switch taking up space.
                EXPECT_GE(diagram->rect.h, f.metrics.diagram * f.metrics.scale - 0.5f) << "leaves room for the drawing";
                for (const char* half : {"BotonVerPrimerTriangulo", "BotonVerSegundoTriangulo"}) {
                    SCOPED_TRACE(half);
                    GameObject* button =
                        copy->Find(std::string("CanvasTrianguloEscaleno/panelSegundoTriangulo/") + half);
                    const Box* b = f.Find(button);
                    ASSERT_NE(b, nullptr);
                    // Two lower bounds apply and the larger one decides: the fixed 48 units of
                    // touch height, and the button height of this copy's own metrics.
                    EXPECT_GE(b->rect.h, 48 * f.metrics.scale) << "full touch height";
                    EXPECT_GE(b->rect.h, f.metrics.button * f.metrics.scale) << "no lower than the copy's buttons";
                    // The caption, in the window's bold body font, between the button's 14 dp margins.
                    const std::string caption = button->Get<Button>()->Caption();
                    const float captionW = FakeMeasure(caption, f.metrics.font * f.metrics.scale, 0).first;
                    // The two margins take 14 + 14 = 28 units. At a scale of 2, a half 400 pixels
                    // wide leaves 344 for its caption, and a wider caption would not fit on one
                    // line.
                    EXPECT_LE(captionW, b->rect.w - 28 * f.metrics.scale) << caption;
                }
            }
        }
    }
}

// Compares two boxes that usually come from different frames, so both frames must still be alive.
// A null box is reported under the given name and ends only this helper; the calling test goes on
// with its next comparison.
void ExpectSameRect(const Box* got, const Box* want, const std::string& what) {
    ASSERT_NE(got, nullptr) << what;
    ASSERT_NE(want, nullptr) << what;
    EXPECT_FLOAT_EQ(got->rect.x, want->rect.x) << what;
    EXPECT_FLOAT_EQ(got->rect.y, want->rect.y) << what;
    EXPECT_FLOAT_EQ(got->rect.w, want->rect.w) << what;
    EXPECT_FLOAT_EQ(got->rect.h, want->rect.h) << what;
}

// The switch exists only with a second triangle; the second view puts its
// diagram, card values and cells exactly where the first view has the
// first's, and the switch marks the shown triangle.
TEST(ScaleneLayoutFit, TheSecondViewTakesTheFirstsPlacesAndTheSwitchMarksTheShownOne) {
    // Only sizes are listed, with no copy names, since this test compares the views of one window
    // with each other. It adds 720x1600 to the sizes used above.
    const struct { int width, height; } cases[] = {{768, 1024}, {800, 1280}, {1080, 1920}, {1125, 2436}, {720, 1600}};
    const std::string canvas = "CanvasTrianguloEscaleno/";
    // The rows, their suffixes and the expected values are parallel arrays read with one index, so
    // a new row needs an entry at the same position in all three.
    const std::string rows[] = {"FilaLadoA",       "FilaLadoB",      "FilaLadoC",      "FilaLadoH",
                                "FilaAnguloAlpha", "FilaAnguloBeta", "FilaAnguloGamma"};
    const std::string suffixes[] = {"A", "B", "C", "H", "Alpha", "Beta", "Gamma"};
    // a = 2, b = 1.5, α = 30°: the second triangle's values, in the card's rows, then its cells.
    const std::string second[] = {"2", "1.5", "0.614017", "0.3070085", "30", "11.81032", "138.1897"};
    const std::pair<std::string, std::string> cells[] = {
        {"FilaPerimetro/perimetro", "FilaPerimetro/resultadoSegundoPerimetro"},
        {"FilaArea/area", "FilaArea/resultadoSegundoArea"},
        {"FilaAltura/altura", "FilaAltura/resultadoSegundoAltura"}};
    // These follow from the values above: the perimeter is 2 + 1.5 + 0.614017 = 4.114017, and on
    // base 2 the area is 2 · 0.3070085 / 2, which is why area and height read the same.
    const std::string secondCells[] = {"4.114017", "0.3070085", "0.3070085"};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Host host(test::MemoryOptions(c.width, c.height), Host::Kind::Headless);
        GameObject* copy = host.ShownLayoutCopy();
        Player player(host);
        std::ostringstream out, err;
        Layouter layouter(FakeMeasure);
        // The assertion inside the lambda leaves only the lambda, so the test continues after a
        // failed command. Errors are not cleared from the stream, so later commands then report
        // the earlier text as well.
        auto run = [&](const std::string& cmd) {
            player.Run(cmd, out, err);
            ASSERT_EQ(err.str(), "") << cmd;
        };
        // Keeps two cases apart: an object missing from the copy fails the test, while an object
        // that exists but has no box in the frame gives a plain null. The checks for null below
        // therefore mean "not laid out" and cannot pass through a misspelt path. The result points
        // into the frame, which must outlive it.
        auto box = [&](const Frame& f, const std::string& path) {
            GameObject* o = copy->Find(canvas + path);
            EXPECT_NE(o, nullptr) << path;
            return o ? f.Find(o) : nullptr;
        };
        // Reads the object and not a frame, so it also works for rows that are hidden at the
        // moment.
        auto text = [&](const std::string& path) { return copy->Find(canvas + path)->Get<Text>()->text(); };
        auto role = [&](const char* half) { return Role(*copy->Find(canvas + "panelSegundoTriangulo/" + half)); };

        run("call CALCULAR.QuitarTutorialFinal");
        run("call GestorCanvas.ActivarCanvasTrianguloEscaleno");
        // No switch before a solve, nor for data of one triangle.
        for (const std::string step : {"before a solve", "sides 5, 6, 7"}) {
            // The first pass sends no commands and checks the untouched screen. The second solves
            // three given sides, which fix a single triangle.
            if (step != "before a solve") {
                for (const char* cmd : {"set CalcularEscaleno.ladoA 5", "set CalcularEscaleno.ladoB 6",
                                        "set CalcularEscaleno.ladoC 7", "press BotonCalcularEscaleno"})
                    run(cmd);
            }
            const Frame f = layouter.Compute(*copy, c.width, c.height);
            EXPECT_EQ(box(f, "panelSegundoTriangulo/BotonVerSegundoTriangulo"), nullptr) << step;
            EXPECT_EQ(box(f, "panelSegundoTriangulo/BotonVerPrimerTriangulo"), nullptr) << step;
            // The error line has its place while the switch is absent; the end of the test checks
            // that it returns after clearing.
            EXPECT_NE(box(f, "textError"), nullptr) << step;
        }
        // Drops the 7 entered for ladoC, which the next commands do not overwrite.
        run("press BotonLimpiarEscaleno");
        for (const char* cmd : {"set CalcularEscaleno.ladoA 2", "set CalcularEscaleno.ladoB 1.5",
                                "set CalcularEscaleno.anguloAlpha 30", "press BotonCalcularEscaleno"})
            run(cmd);

        // The reference for the rest of this size. Since 1.5 is shorter than 2, the sine rule
        // gives 2 · sin 30° / 1.5 = 0.667 and so two angles, 41.81° or 138.19°; the first triangle
        // has the former, the second the latter.
        const Frame first = layouter.Compute(*copy, c.width, c.height);
        ASSERT_NE(box(first, "panelSegundoTriangulo/BotonVerSegundoTriangulo"), nullptr);
        ASSERT_NE(box(first, "panelSegundoTriangulo/BotonVerPrimerTriangulo"), nullptr);
        EXPECT_EQ(role("BotonVerPrimerTriangulo"), "primary");
        EXPECT_EQ(role("BotonVerSegundoTriangulo"), "secondary");
        EXPECT_EQ(box(first, "DiagramaSegundo"), nullptr);
        EXPECT_EQ(box(first, "EntradasSegundo"), nullptr);
        EXPECT_EQ(box(first, "FilaResultados/panelAreaDiamSegundo"), nullptr);
        // Keeps the first triangle's texts so that they can be compared once its rows are hidden.
        std::vector<std::string> firstTexts;
        for (size_t i = 0; i < std::size(rows); ++i)
            firstTexts.push_back(text("Entradas/" + rows[i] + "/resultado" + suffixes[i]));

        // The press on the selected half changes nothing; the other shows the second.
        for (const char* press : {"press BotonVerSegundoTriangulo", "press BotonVerSegundoTriangulo"}) {
            SCOPED_TRACE(press);
            run(press);
            const Frame f = layouter.Compute(*copy, c.width, c.height);
            EXPECT_EQ(role("BotonVerPrimerTriangulo"), "secondary");
            EXPECT_EQ(role("BotonVerSegundoTriangulo"), "primary");
            EXPECT_EQ(box(f, "Diagrama"), nullptr);
            EXPECT_EQ(box(f, "Entradas"), nullptr);
            EXPECT_EQ(box(f, "FilaResultados/CeldasPrimerTriangulo/panelAreaDiam"), nullptr);
            // The second drawing is a different object from the first, so equal rectangles show
            // that switching views does not move the layout.
            ExpectSameRect(box(f, "DiagramaSegundo"), box(first, "Diagrama"), "the diagram");
            ExpectSameRect(box(f, "panelSegundoTriangulo/BotonVerSegundoTriangulo"),
                           box(first, "panelSegundoTriangulo/BotonVerSegundoTriangulo"), "the switch");
            for (size_t i = 0; i < std::size(rows); ++i) {
                const std::string mine = "EntradasSegundo/" + rows[i] + "/resultadoSegundo" + suffixes[i];
                ExpectSameRect(box(f, mine), box(first, "Entradas/" + rows[i] + "/resultado" + suffixes[i]), mine);
                ExpectSameRect(box(f, "EntradasSegundo/" + rows[i] + "/Etiqueta"),
                               box(first, "Entradas/" + rows[i] + "/Etiqueta"), rows[i] + " label");
                EXPECT_EQ(Role(*copy->Find(canvas + mine)), "value");
                // The texts are compared as strings, so a change in rounding or number format
                // fails too. The third side comes from 2 · cos 30° − √(1.5² − 1²) = 1.732 − 1.118
                // = 0.614, and half of it, by sin 30°, is the height.
                EXPECT_EQ(text(mine), second[i]) << mine;
                EXPECT_EQ(text("EntradasSegundo/" + rows[i] + "/Etiqueta"), text("Entradas/" + rows[i] + "/Etiqueta"));
                EXPECT_EQ(text("Entradas/" + rows[i] + "/resultado" + suffixes[i]), firstTexts[i])
                    << "the first's result is kept";
            }
            for (size_t i = 0; i < std::size(cells); ++i) {
                const std::string mine = "FilaResultados/panelAreaDiamSegundo/Celdas/" + cells[i].second;
                const std::string theirs =
                    "FilaResultados/CeldasPrimerTriangulo/panelAreaDiam/Celdas/" + cells[i].first;
                ExpectSameRect(box(f, mine), box(first, theirs), mine);
                EXPECT_EQ(text(mine), secondCells[i]) << mine;
            }
        }
        // Going back must restore the roles and the rectangles of the reference frame, using the
        // same Host and without solving again.
        run("press BotonVerPrimerTriangulo");
        const Frame back = layouter.Compute(*copy, c.width, c.height);
        EXPECT_EQ(role("BotonVerPrimerTriangulo"), "primary");
        EXPECT_EQ(role("BotonVerSegundoTriangulo"), "secondary");
        ExpectSameRect(box(back, "Diagrama"), box(first, "Diagrama"), "the first diagram again");
        ExpectSameRect(box(back, "Entradas/FilaLadoC/resultadoC"), box(first, "Entradas/FilaLadoC/resultadoC"),
                       "the first card again");
        EXPECT_EQ(box(back, "DiagramaSegundo"), nullptr);

        // Clearing takes the switch away and gives the error line back.
        run("press BotonVerSegundoTriangulo");
        // Clearing is done while the second view is selected, so the checks below also prove that
        // the selection returns to the first triangle.
        run("press BotonLimpiarEscaleno");
        const Frame cleared = layouter.Compute(*copy, c.width, c.height);
        EXPECT_EQ(box(cleared, "panelSegundoTriangulo/BotonVerSegundoTriangulo"), nullptr);
        EXPECT_NE(box(cleared, "Entradas"), nullptr);
        EXPECT_NE(box(cleared, "textError"), nullptr);
        EXPECT_EQ(box(cleared, "EntradasSegundo"), nullptr);
        // The role is read from the button itself, which works although the switch has no box now.
        EXPECT_EQ(role("BotonVerPrimerTriangulo"), "primary");
    }
}

using test::FigureRatio;
using test::Picture;

// Shots of the scalene screen, the script after the screen is shown, on a
// screen on its side: there the diagram stays whole in view while a press
// of Calculate scrolls the form to its results.
Picture Shoot(const std::string& name, const std::string& script) {
    // Created on the first call and shared by all later shots in this process, so the shots need
    // distinct names.
    static test::ShotFolder folder;
    return folder.Shoot(
        name, "call CALCULAR.QuitarTutorialFinal\ncall GestorCanvas.ActivarCanvasTrianguloEscaleno\n" + script,
        "1920x1080");
}

TEST(ScaleneScreenshot, TheDiagramTakesTheSolvedProportions) {
    // The path starts with the name of the layout copy, so it depends on the 1920x1080 window that
    // Shoot asks for.
    const std::string r = "canvas1coma3/CanvasTrianguloEscaleno/Diagrama";
    const Picture neutral = Shoot("neutral", "");
    // a = 2, b = 5, h = 3: the apex stands 4 from the β end, beyond the base; the fill spans 4 by 3.
    const Picture obtuse = Shoot("obtuse",
                                 "set CalcularEscaleno.ladoA 2\nset CalcularEscaleno.ladoB 5\n"
                                 "set CalcularEscaleno.ladoH 3\npress BotonCalcularEscaleno\n");
    // 5-6-7 on base 5: height 5.879.
    const Picture acute = Shoot("acute",
                                "set CalcularEscaleno.ladoA 5\nset CalcularEscaleno.ladoB 6\n"
                                "set CalcularEscaleno.ladoC 7\npress BotonCalcularEscaleno\n");
    // The tolerances keep the three shapes apart: about 1.56 to 1.80 here, 1.23 to 1.43 for the
    // obtuse one and 0.77 to 0.93 for the acute one. A diagram left in its neutral shape would
    // fail both later checks.
    EXPECT_NEAR(FigureRatio(neutral, r), 6.0f / 3.567f, 0.12f) << "before solving: the neutral shape";
    // The other triangle that fits this data spans 4 + 2 = 6 by 3, a ratio of 2, so this also
    // shows that the first solution is the one drawn.
    EXPECT_NEAR(FigureRatio(obtuse, r), 4.0f / 3.0f, 0.1f);
    EXPECT_NEAR(FigureRatio(acute, r), 5.0f / 5.879f, 0.08f);
}

}  // namespace
}  // namespace orv::gui
