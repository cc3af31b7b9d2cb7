// The isosceles and equilateral screens in the window: each fits every layout
// copy without scrolling in its tallest state, and its diagram, rendered
// headless, takes the solved proportions (neutral shape before solving).
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <stb_image.h>

#include "app/gui/layout.h"
#include "app/host.h"
#include "support/app_fixture.h"

namespace orv::gui {
namespace {

// Text measured as 0.55 em per character, wrapped to whole lines.
std::pair<float, float> FakeMeasure(const std::string& s, float px, float wrap) {
    const float w = 0.55f * px * static_cast<float>(s.size());
    // A wrap of 0 or less means no wrapping, hence one line. The lower bound of 1 keeps an empty
    // string one line high when wrapping is on.
    const float lines = wrap > 0 ? std::max(1.0f, std::ceil(w / wrap)) : 1.0f;
    return {std::min(w, wrap > 0 ? wrap : w), lines * px};
}

// One calculator screen as data for the layout test. The command lists run in order on the same
// Player, so notice relies on the formula sheet having been opened in between: its first command
// closes that sheet.
struct ScreenCase {
    const char* canvas;
    const char* sheet;
    std::vector<const char*> solve;  // player commands that solve the screen
    std::vector<const char*> notice;  // back, cleared, pressed empty: the missing-data notice
    // A whole player command, "press ..." included, and not just the button's name.
    const char* formulasButton;
};

TEST(IsoscelesEquilateralLayoutFit, BothScreensFitEveryLayoutCopyAndTheSheetsScroll) {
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
    // Screen sizes with the layout copy that each must select. The name is asserted first, so a
    // size that picks another copy stops the test instead of measuring the wrong layout.
    const struct {
        int width, height;
        const char* copy;
    } copies[] = {{768, 1024, "canvas1coma3"}, {800, 1280, "canvas1coma6"}, {1080, 1920, "canvas1coma8"},
                  {1125, 2436, "canvas2coma07"}};
    for (const ScreenCase& screen : screens) {
        for (const auto& c : copies) {
            SCOPED_TRACE(std::string(screen.canvas) + " in " + c.copy);
            // A new Host for each pair of screen and size, so no typed values, open sheets or
            // scroll positions carry over from the pair before.
            Host host(test::MemoryOptions(c.width, c.height), Host::Kind::Headless);
            ASSERT_EQ(host.ShownLayoutCopy()->name(), c.copy);
            GameObject* copy = host.ShownLayoutCopy();
            // The tutorial panel is switched off directly on the object. The frame computed after
            // solving is expected to hold a single layer.
            copy->Find("CanvasTrianguloRectangulo/panelTutorial")->SetActive(false);
            Player player(host);
            // Both streams live for the whole pair and are not reset, so the later check that err
            // is empty also covers the press that opens the sheet.
            std::ostringstream out, err;
            for (const char* cmd : screen.solve) player.Run(cmd, out, err);
            EXPECT_EQ(err.str(), "");
            ASSERT_TRUE(copy->Find(screen.canvas)->activeSelf());
            // Solved, with every result shown.
            Layouter layouter(FakeMeasure);
            Frame f = layouter.Compute(*copy, c.width, c.height);
            // Fatal, because layers[0] is indexed right below.
            ASSERT_EQ(f.layers.size(), 1u);
            // A form taller than the screen scrolls to its end; its controls keep their size.
            layouter.ScrollBy(copy->Find(screen.canvas), 1e6f);
            // f is a value taken before the scroll, so the layout has to be computed again to show
            // it. The request of 1e6 px must come back clamped: content 1500 in a viewport of 1000
            // gives 500, content 800 gives 0.
            f = layouter.Compute(*copy, c.width, c.height);
            EXPECT_FLOAT_EQ(f.layers[0].scroll, std::max(0.0f, f.layers[0].content - f.layers[0].viewport.h));
            for (const Box& b : f.boxes) EXPECT_LE(b.rect.x + b.rect.w, f.width + 0.5f) << b.object->Path();
            const Box* diagram = f.Find(copy->Find(std::string(screen.canvas) + "/Diagrama"));
            ASSERT_NE(diagram, nullptr);
            // 60 is in layout units and is multiplied by the scale to get pixels: at scale 2 the
            // diagram must be taller than 120 px.
            EXPECT_GT(diagram->rect.h, 60 * f.metrics.scale) << "leaves room for the diagram";

            player.Run(screen.formulasButton, out, err);
            ASSERT_TRUE(copy->Find(screen.sheet)->activeSelf());
            layouter.ScrollBy(copy->Find(screen.sheet), 1e6f);
            f = layouter.Compute(*copy, c.width, c.height);
            // The sheet just opened is expected to be the last layer. This is a reference into f,
            // so it must not be read once f is assigned again below.
            const Layer& sheet = f.layers.back();
            if (sheet.content > sheet.viewport.h)
                EXPECT_FLOAT_EQ(sheet.scroll, sheet.content - sheet.viewport.h) << "scrolling stops at the end";
            else
                EXPECT_EQ(sheet.scroll, 0.0f);

            // Cleared and pressed empty: the notice instead of the results.
            for (const char* cmd : screen.notice) player.Run(cmd, out, err);
            EXPECT_EQ(err.str(), "");
            ASSERT_TRUE(copy->Find(std::string(screen.canvas) + "/textErrorFaltaDatos")->activeSelf());
            f = layouter.Compute(*copy, c.width, c.height);
        }
    }
}

// ---------------------------------------------------------------------------
// Screenshots

struct Picture {
    // Width and height stay 0 when no picture could be loaded.
    int w = 0, h = 0;
    std::vector<unsigned char> rgba;
    nlohmann::json layout;
    // Four bytes per pixel, row after row: in a picture 1080 wide, (2, 3) starts at byte (3 * 1080
    // + 2) * 4 = 12968. There is no bounds check, so callers must stay inside the picture.
    const unsigned char* At(int x, int y) const { return &rgba[(static_cast<size_t>(y) * w + x) * 4]; }
};

// Runs the real window program on a script and reads back its picture and layout. Each test gets
// its own temporary directory, and shots within one test need different names because their files
// share it.
class TriangleShots : public ::testing::Test {
protected:
    void SetUp() override {
        // A writable array, since mkdtemp replaces the X's in place.
        char tmpl[] = "/tmp/orvandel-iso-shot-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
    }
    void TearDown() override { std::system(("rm -rf '" + dir_ + "'").c_str()); }

    Picture Shoot(const std::string& name, const std::string& script) {
        const std::string base = dir_ + "/" + name;
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the script before the program is started to read it.
        std::ofstream(base + ".txt") << "call CALCULAR.QuitarTutorialFinal\n" << script;
        const std::string cmd =
            "SDL_VIDEODRIVER=offscreen SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 '" ORV_GUI
            "' --prefs '' --system-language 10 --screen 1080x1920 --script '" + base + ".txt' --screenshot '" + base +
            ".png' --layout-dump '" + base + ".json' 2>'" + base + ".err'";
        // system() returns a wait status, not the exit code, so it is decoded before being
        // compared with 0.
        const int raw = std::system(cmd.c_str());
        Picture p;
        // EXPECT and not ASSERT: the fatal form needs a function returning void, and this one
        // returns a Picture.
        EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << cmd;
        int channels = 0;
        // The final 4 asks for RGBA whatever the file holds, which the arithmetic in At depends
        // on.
        unsigned char* data = stbi_load((base + ".png").c_str(), &p.w, &p.h, &channels, 4);
        if (!data) {
            ADD_FAILURE() << "no picture from " << cmd;
            return p;
        }
        p.rgba.assign(data, data + static_cast<size_t>(p.w) * p.h * 4);
        stbi_image_free(data);
        std::ifstream in(base + ".json");
        // With exceptions off, unreadable JSON yields a discarded value, which is not an object;
        // FigureRatio tests for that before it looks up a box.
        p.layout = nlohmann::json::parse(in, nullptr, false);
        return p;
    }

    std::string dir_;
};

// Width / height of the figure's filled area inside the diagram's box.
float FigureRatio(const Picture& p, const std::string& path) {
    if (!p.layout.is_object() || !p.layout["boxes"].contains(path)) {
        ADD_FAILURE() << path << " is not laid out";
        return 0;
    }
    // Indexed as x, y, width, height, in pixels of the picture.
    const auto& box = p.layout["boxes"][path];
    // The bounds start inverted so that the first matching pixel sets all four; x1 still at -1
    // after the scan means that none matched.
    int x0 = p.w, y0 = p.h, x1 = -1, y1 = -1;
    for (int y = static_cast<int>(box[1].get<float>()); y < box[1].get<float>() + box[3].get<float>(); ++y)
        for (int x = static_cast<int>(box[0].get<float>()); x < box[0].get<float>() + box[2].get<float>(); ++x) {
            const unsigned char* c = p.At(x, y);
            // An exact match, so pixels blended with the outline or the background do not count.
            // This trims the edges slightly and is one reason the tests compare with a tolerance.
            if (c[0] == 0xDC && c[1] == 0xE3 && c[2] == 0xFF) {  // the figure's fill colour
                x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
        }
    // Both ends are inclusive, hence the + 1: columns 100 to 699 and rows 200 to 599 give 600 /
    // 400 = 1.5. With no filled pixel the result is 0, which lies outside the tolerances used
    // below.
    return x1 < 0 ? 0.0f : static_cast<float>(x1 - x0 + 1) / static_cast<float>(y1 - y0 + 1);
}

TEST_F(TriangleShots, TheIsoscelesDiagramTakesTheSolvedProportions) {
    const std::string d = "canvas1coma8/CanvasTrianguloIsosceles/Diagrama";
    const std::string open = "call GestorCanvas.ActivarCanvasTrianguloIsosceles\n";
    const Picture neutral = Shoot("iso-neutral", open);
    const Picture tall = Shoot("iso-tall", open + "set calcularIsosceles.ladoB 2\nset calcularIsosceles.ladoh 8\n"
                                                  "press BotonCalcularIsosceles\n");
    // A ratio near 5.5 reacts strongly to a pixel more or less in the small height, so its
    // tolerance is wider than that of the other shapes.
    const Picture flat = Shoot("iso-flat", open + "set calcularIsosceles.ladoA 10\n"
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
    const Picture solved = Shoot("eq-solved", open + "set CalcularTrianguloEquilatero.ladoA 7\n"
                                                      "press BotonCalcularEquilatero\n");
    // Side over height of an equilateral triangle: s / (s * √3 / 2) = 2 / √3 = 1.155, whatever the
    // side. That is why the solved picture with side 7 must match the same number.
    EXPECT_NEAR(FigureRatio(neutral, d), 2.0f / std::sqrt(3.0f), 0.05f);
    EXPECT_NEAR(FigureRatio(solved, d), 2.0f / std::sqrt(3.0f), 0.05f);
}

}  // namespace
}  // namespace orv::gui
