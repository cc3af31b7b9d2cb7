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

#include "app/cli/player.h"
#include "app/gui/layout.h"
#include "app/host.h"
#include "support/app_fixture.h"

namespace orv::gui {
namespace {

// Text measured as 0.55 em per character, wrapped to whole lines.
std::pair<float, float> FakeMeasure(const std::string& s, float px, float wrap) {
    const float w = 0.55f * px * static_cast<float>(s.size());
    const float lines = wrap > 0 ? std::max(1.0f, std::ceil(w / wrap)) : 1.0f;
    return {std::min(w, wrap > 0 ? wrap : w), lines * px};
}

TEST(ScaleneLayoutFit, TheScreenFitsEveryLayoutCopyAndTheSheetScrolls) {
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
        ASSERT_EQ(host.ShownLayoutCopy()->name(), c.copy);
        GameObject* copy = host.ShownLayoutCopy();
        Player player(host);
        std::ostringstream out, err;
        // Solved, with every result shown: the tallest state of the screen.
        for (const char* cmd : {"call CALCULAR.QuitarTutorialFinal", "call GestorCanvas.ActivarCanvasTrianguloEscaleno",
                                "set CalcularEscaleno.ladoA 2", "set CalcularEscaleno.ladoB 5",
                                "set CalcularEscaleno.ladoH 3", "press BotonCalcularEscaleno"})
            player.Run(cmd, out, err);
        ASSERT_EQ(err.str(), "");
        ASSERT_TRUE(copy->Find("CanvasTrianguloEscaleno/FilaResultados/panelAreaDiam")->activeInHierarchy());
        Layouter layouter(FakeMeasure);
        Frame f = layouter.Compute(*copy, c.width, c.height);
        ASSERT_EQ(f.layers.size(), 1u);
        EXPECT_LE(f.layers[0].content, f.layers[0].viewport.h + 0.5f) << "needs no scrolling";
        for (const Box& b : f.boxes) EXPECT_LE(b.rect.x + b.rect.w, f.width + 0.5f) << b.object->Path();
        const Box* diagram = f.Find(copy->Find("CanvasTrianguloEscaleno/Diagrama"));
        ASSERT_NE(diagram, nullptr);
        EXPECT_GT(diagram->rect.h, 60 * f.metrics.scale) << "leaves room for the diagram";

        player.Run("press botonFormulas", out, err);
        ASSERT_TRUE(copy->Find("CanvasFormulasTrianguloEscaleno")->activeInHierarchy());
        layouter.ScrollBy(copy->Find("CanvasFormulasTrianguloEscaleno"), 1e6f);
        f = layouter.Compute(*copy, c.width, c.height);
        const Layer& sheet = f.layers.back();
        if (sheet.content > sheet.viewport.h) {
            EXPECT_FLOAT_EQ(sheet.scroll, sheet.content - sheet.viewport.h) << "scrolling stops at the end";
        } else {
            EXPECT_EQ(sheet.scroll, 0.0f);
        }
    }
}

// Ambiguous data: the note of the second triangle and, toggled, its drawing
// with the values beside it; in every language the screen still fits.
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
            for (const std::string& cmd : commands)
                player.Run(cmd, out, err);
            ASSERT_EQ(err.str(), "");
            ASSERT_TRUE(copy->Find("CanvasTrianguloEscaleno/panelSegundoTriangulo")->activeInHierarchy());
            for (const char* toggle : {"", "press BotonVerSegundoTriangulo"}) {
                SCOPED_TRACE(*toggle ? "second drawing" : "first drawing");
                if (*toggle) player.Run(toggle, out, err);
                ASSERT_EQ(err.str(), "");
                Layouter layouter(FakeMeasure);
                const Frame f = layouter.Compute(*copy, c.width, c.height);
                EXPECT_LE(f.layers[0].content, f.layers[0].viewport.h + 0.5f) << "needs no scrolling";
                for (const Box& b : f.boxes) EXPECT_LE(b.rect.x + b.rect.w, f.width + 0.5f) << b.object->Path();
                const char* shown = *toggle ? "CanvasTrianguloEscaleno/DiagramaSegundo/ColumnaFigura/Figura"
                                            : "CanvasTrianguloEscaleno/Diagrama";
                const Box* diagram = f.Find(copy->Find(shown));
                ASSERT_NE(diagram, nullptr);
                EXPECT_GE(diagram->rect.h, 40 * f.metrics.scale) << "leaves room for the drawing";
            }
        }
    }
}

struct Picture {
    int w = 0, h = 0;
    std::vector<unsigned char> rgba;
    nlohmann::json layout;
    const unsigned char* At(int x, int y) const { return &rgba[(static_cast<size_t>(y) * w + x) * 4]; }
};

Picture Shoot(const std::string& name, const std::string& script) {
    const std::string base = "/tmp/orvandel-scalene-shot-" + std::to_string(::getpid()) + "-" + name;
    std::ofstream(base + ".txt")
        << "call CALCULAR.QuitarTutorialFinal\ncall GestorCanvas.ActivarCanvasTrianguloEscaleno\n"
        << script;
    const std::string cmd =
        "SDL_VIDEODRIVER=offscreen SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 '" ORV_GUI
        "' --prefs '' --system-language 10 --screen 1080x1920 --script '" +
        base + ".txt' --screenshot '" + base + ".png' --layout-dump '" + base + ".json' 2>'" + base + ".err'";
    const int raw = std::system(cmd.c_str());
    EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << cmd;
    Picture p;
    int channels = 0;
    if (unsigned char* data = stbi_load((base + ".png").c_str(), &p.w, &p.h, &channels, 4)) {
        p.rgba.assign(data, data + static_cast<size_t>(p.w) * p.h * 4);
        stbi_image_free(data);
    } else {
        ADD_FAILURE() << "no picture from " << cmd;
    }
    std::ifstream in(base + ".json");
    p.layout = nlohmann::json::parse(in, nullptr, false);
    for (const char* ext : {".txt", ".png", ".json", ".err"}) std::remove((base + ext).c_str());
    return p;
}

// Width / height of the figure's filled area inside the diagram's box.
float FigureRatio(const Picture& p, const std::string& path) {
    if (p.rgba.empty() || !p.layout.contains("boxes") || !p.layout["boxes"].contains(path)) return 0;
    const auto& box = p.layout["boxes"][path];
    int x0 = p.w, y0 = p.h, x1 = -1, y1 = -1;
    for (int y = static_cast<int>(box[1].get<float>()); y < box[1].get<float>() + box[3].get<float>(); ++y)
        for (int x = static_cast<int>(box[0].get<float>()); x < box[0].get<float>() + box[2].get<float>(); ++x) {
            if (x < 0 || y < 0 || x >= p.w || y >= p.h) continue;
            const unsigned char* c = p.At(x, y);
            if (c[0] == 0xDC && c[1] == 0xE3 && c[2] == 0xFF) {  // the figure's fill colour
                x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
        }
    return x1 < 0 ? 0.0f : static_cast<float>(x1 - x0 + 1) / static_cast<float>(y1 - y0 + 1);
}

TEST(ScaleneScreenshot, TheDiagramTakesTheSolvedProportions) {
    const std::string r = "canvas1coma8/CanvasTrianguloEscaleno/Diagrama";
    const Picture neutral = Shoot("neutral", "");
    // a = 2, b = 5, h = 3: the apex stands 4 from the β end, beyond the base; the fill spans 4 by 3.
    const Picture obtuse = Shoot("obtuse",
                                 "set CalcularEscaleno.ladoA 2\nset CalcularEscaleno.ladoB 5\n"
                                 "set CalcularEscaleno.ladoH 3\npress BotonCalcularEscaleno\n");
    // 5-6-7 on base 5: height 5.879.
    const Picture acute = Shoot("acute",
                                "set CalcularEscaleno.ladoA 5\nset CalcularEscaleno.ladoB 6\n"
                                "set CalcularEscaleno.ladoC 7\npress BotonCalcularEscaleno\n");
    EXPECT_NEAR(FigureRatio(neutral, r), 6.0f / 3.567f, 0.12f) << "before solving: the neutral shape";
    EXPECT_NEAR(FigureRatio(obtuse, r), 4.0f / 3.0f, 0.1f);
    EXPECT_NEAR(FigureRatio(acute, r), 5.0f / 5.879f, 0.08f);
}

}  // namespace
}  // namespace orv::gui
