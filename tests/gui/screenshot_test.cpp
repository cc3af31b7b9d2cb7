// Screenshots of the real window, rendered headless: what a person would see
// go wrong (a blank picture, results that never appear, the wrong layout).
#include "support/screenshot.h"

#include <gtest/gtest.h>
#include <stb_image.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

namespace {

using orv::test::Picture;

// Fixture for pictures of the window. A Picture carries the pixels and a layout JSON whose "boxes"
// entry maps an object's path to its x, y, width and height, so a test can look up an object by
// path and then inspect the pixels it covers.
class Screenshot : public ::testing::Test {
protected:
    Picture Shoot(const std::string& name, const std::string& screen, const std::string& script) {
        return folder_.Shoot(name, script, screen);
    }

    // Samples every seventh pixel in both directions: a 1080x1920 picture gives 155 x 275 = 42,625
    // samples. A detail thinner than seven pixels can fall between them, so the count is a lower
    // bound, which is enough to tell a drawn screen from a blank one.
    static int DistinctColours(const Picture& p) {
        std::set<uint32_t> colours;
        for (int y = 0; y < p.h; y += 7)
            for (int x = 0; x < p.w; x += 7) {
                const unsigned char* c = p.At(x, y);
                // Packs the first three channels into one integer so the set can compare colours:
                // 0xDC, 0xE3, 0xFF becomes 0xDCE3FF.
                colours.insert(c[0] << 16 | c[1] << 8 | c[2]);
            }
        return static_cast<int>(colours.size());
    }

    // Pixels that differ between two pictures inside a laid-out object's box.
    static int ChangedIn(const Picture& a, const Picture& b, const std::string& path) {
        // The box is taken from b, so pass the picture in which the object is laid out second. An
        // object that appears after solving has no box in the earlier picture, yet its area can
        // still be compared there. The path must exist in b, because operator[] on a const JSON
        // value does not add a missing key.
        const auto& box = b.layout["boxes"][path];
        int changed = 0;
        // The start is truncated and the end stays a float, so partly covered edge pixels count: y
        // = 10.5 with height 5 visits rows 10 to 15.
        for (int y = static_cast<int>(box[1].get<float>()); y < box[1].get<float>() + box[3].get<float>(); ++y)
            for (int x = static_cast<int>(box[0].get<float>()); x < box[0].get<float>() + box[2].get<float>(); ++x)
                if (x >= 0 && y >= 0 && x < a.w && y < a.h && std::memcmp(a.At(x, y), b.At(x, y), 3) != 0) ++changed;
        return changed;
    }

    orv::test::ShotFolder folder_;
};

const char* const kCloseTutorial = "call CALCULAR.QuitarTutorialFinal\n";

TEST_F(Screenshot, HomeSolvedAndTabletScreensLookRight) {
    // The baseline for the comparisons below: it has the same size and the same opening command as
    // the solved picture, so what differs between the two comes from setting the legs and solving.
    const Picture home = Shoot("home", "1080x1920", kCloseTutorial);
    const Picture solved = Shoot("solved", "1080x1920",
                                 std::string(kCloseTutorial) +
                                     "set CALCULAR.ladoA 3\nset CALCULAR.ladoB 4\n"
                                     "press BotonCalcular\n");
    const Picture tablet = Shoot("tablet", "768x1024", kCloseTutorial);
    ASSERT_EQ(home.w, 1080);
    ASSERT_EQ(home.h, 1920);
    ASSERT_EQ(tablet.w, 768);

    // A plain background with a few flat colours would stay at or under the limit; text edges and
    // panels push a real screen above it.
    EXPECT_GT(DistinctColours(home), 12) << "the home screen is not blank";
    EXPECT_GT(DistinctColours(tablet), 12);
    EXPECT_EQ(home.layout["layout"], "canvas1coma8");
    EXPECT_EQ(tablet.layout["layout"], "canvas1coma3") << "a 4:3 screen shows the tablet copy";

    const std::string r = "canvas1coma8/CanvasTrianguloRectangulo/";
    // Fatal on purpose of order: ChangedIn indexes this path next, so the test has to stop here if
    // the box is absent.
    ASSERT_TRUE(solved.layout["boxes"].contains(r + "Entradas/FilaLadoC/resultadoC"));
    EXPECT_GT(ChangedIn(home, solved, r + "Entradas/FilaLadoC/resultadoC"), 50) << "c appears";
    EXPECT_GT(ChangedIn(home, solved, r + "Entradas/FilaLadoC/ladoC"), 50) << "c is written into its field";
    ASSERT_TRUE(solved.layout["boxes"].contains(r + "FilaResultados/panelAreaDiam"));
    EXPECT_GT(ChangedIn(home, solved, r + "FilaResultados/panelAreaDiam"), 500) << "the area panel appears";
    // Presence in "boxes" serves as the visibility check: the button has no box before solving and
    // gains one afterwards.
    EXPECT_FALSE(home.layout["boxes"].contains(r + "FilaResultados/botonFormulas"));
    EXPECT_TRUE(solved.layout["boxes"].contains(r + "FilaResultados/botonFormulas"));
}

// Width / height of the figure's filled area inside the diagram's box.
float FigureAspect(const Picture& p, const std::string& path) {
    const auto& box = p.layout["boxes"][path];
    // The bounds start inside out, so the first matching pixel sets all four, and x1 stays at -1
    // when nothing matches.
    int x0 = p.w, y0 = p.h, x1 = -1, y1 = -1;
    for (int y = static_cast<int>(box[1].get<float>()); y < box[1].get<float>() + box[3].get<float>(); ++y)
        for (int x = static_cast<int>(box[0].get<float>()); x < box[0].get<float>() + box[2].get<float>(); ++x) {
            const unsigned char* c = p.At(x, y);
            // The match is exact, so edge pixels blended with the outline or background are left
            // out. The measured figure is therefore slightly smaller than the drawn one, which the
            // tolerances of the callers absorb.
            if (c[0] == 0xDC && c[1] == 0xE3 && c[2] == 0xFF) {  // the figure's fill colour
                x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
        }
    // Both ends are inclusive, hence the + 1: columns 10 to 12 are 3 wide. With no filled pixel
    // the result is 0, which lies outside the tolerances used below, so a missing figure fails the
    // test.
    return x1 < 0 ? 0.0f : static_cast<float>(x1 - x0 + 1) / static_cast<float>(y1 - y0 + 1);
}

TEST_F(Screenshot, TheDiagramTakesTheSolvedProportions) {
    const std::string r = "canvas1coma8/CanvasTrianguloRectangulo/Diagrama";
    const std::string solve = std::string(kCloseTutorial) + "press BotonCalcular\n";
    const Picture neutral = Shoot("neutral", "1080x1920", kCloseTutorial);
    const Picture tall =
        Shoot("tall", "1080x1920",
              std::string(kCloseTutorial) + "set CALCULAR.ladoA 8\nset CALCULAR.ladoB 2\npress BotonCalcular\n");
    // Here the hypotenuse and an angle are given instead of two legs, so the proportions depend on
    // sides the solver had to work out.
    const Picture flat = Shoot("flat", "1080x1920",
                               std::string(kCloseTutorial) +
                                   "set CALCULAR.ladoC 10\nset CALCULAR.anguloBeta 70\n"
                                   "press BotonCalcular\n");
    EXPECT_NEAR(FigureAspect(neutral, r), 4.0f / 3.0f, 0.1f) << "before solving: the neutral 3 by 4 shape";
    EXPECT_NEAR(FigureAspect(tall, r), 2.0f / 8.0f, 0.05f) << "legs a = 8 (upright), b = 2 (base)";
    // c = 10, beta = 70: b = 9.397 along the base, a = 3.420 upright.
    EXPECT_NEAR(FigureAspect(flat, r), 9.397f / 3.420f, 0.25f);
}

// Ink of each glyph of a box's first line, left to right: runs of columns
// darker than the card, split at blank columns.
std::vector<int> GlyphInk(const Picture& p, const std::string& path, int lines) {
    const auto& box = p.layout["boxes"][path];
    const int x0 = static_cast<int>(box[0].get<float>()),
              x1 = static_cast<int>(box[0].get<float>() + box[2].get<float>());
    const int y0 = static_cast<int>(box[1].get<float>());
    // Keeps the top share of the box, its height divided by the number of text lines: a box 100
    // high with 5 lines is scanned over its first 20 rows.
    const int y1 = static_cast<int>(box[1].get<float>() + box[3].get<float>() / static_cast<float>(lines));
    std::vector<int> ink;
    bool inGlyph = false;
    for (int x = x0; x < x1; ++x) {
        int column = 0;
        // A pixel of 255 in the second channel adds nothing and one of 200 adds 55. A gap between
        // glyphs is recognised only if its whole column is 255 in that channel.
        for (int y = y0; y < y1; ++y) column += 255 - p.At(x, y)[1];
        // A run opens at the first inked column after a blank one, and the next line adds to it:
        // column sums 0, 30, 50, 0, 20 give {80, 20}. This must come before the addition, since
        // back() needs an element.
        if (column > 0 && !inGlyph) ink.push_back(0);
        if (column > 0) ink.back() += column;
        inGlyph = column > 0;
    }
    return ink;
}

// Glyphs are drawn slightly scaled from the font atlas; a renderer that
// stretches by dropping whole columns loses a thin stroke (the arc ends of a
// ")" beside a letter) that a window's GPU draws.
TEST_F(Screenshot, ThinStrokesSurviveScaledGlyphs) {
    const Picture sheet = Shoot("sheet", "540x960",
                                std::string(kCloseTutorial) +
                                    "set CALCULAR.ladoA 3\nset CALCULAR.ladoB 4\npress BotonCalcular\n"
                                    "press botonFormulas\n");
    const std::string line = "canvas1coma8/CanvasFormulasTrianguloRectangulo/Formulas/Tarjeta2/formula2";
    ASSERT_TRUE(sheet.layout["boxes"].contains(line));
    // The fifth element of a box holds its wrapped lines. Checking the first one fixes which glyph
    // each index of the ink list stands for.
    ASSERT_EQ(sheet.layout["boxes"][line][4]["lines"][0], "A = (b * a) / 2");
    const std::vector<int> ink = GlyphInk(sheet, line, 5);
    // Spaces leave no ink, so the nine visible characters give nine runs; touching glyphs would
    // merge and lower the count. It is fatal because the next line reads indexes 2 and 6.
    ASSERT_EQ(ink.size(), 9u) << "A = ( b * a ) / 2";
    // Index 2 is the opening bracket and 6 the closing one. If the first has 1000 of ink, the
    // second must have between 850 and 1150.
    EXPECT_NEAR(ink[6], ink[2], ink[2] * 0.15) << "\")\" keeps the ink of its mirror \"(\"";
}

}  // namespace
