// The ellipse's diagram as the page gets it (SVG): drawn to the solved
// proportions with the longer axis across, both foci where the shape puts
// them, and each label beside what it names.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "app/figures/svg.h"

namespace orv::figures {
namespace {

struct Drawn {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;  // the outline's extent
    std::vector<Point> foci;                             // the accent dots
    std::vector<std::pair<std::string, Point>> labels;

    float CentreX() const { return (x0 + x1) / 2; }
    float CentreY() const { return (y0 + y1) / 2; }
    Point Label(const std::string& text) const {
        for (const auto& [t, at] : labels)
            if (t == text) return at;
        ADD_FAILURE() << "no label " << text;
        return {};
    }
};

Drawn Read(const std::string& svg) {
    Drawn d;
    std::smatch m;
    const std::regex polygon("<polygon points=\"([^\"]*)\"");
    if (std::regex_search(svg, m, polygon)) {
        const std::string pts = m[1];
        const std::regex pair("(-?[0-9.]+),(-?[0-9.]+)");
        for (std::sregex_iterator p(pts.begin(), pts.end(), pair), end; p != end; ++p) {
            const float x = std::stof((*p)[1]), y = std::stof((*p)[2]);
            d.x0 = std::min(d.x0, x), d.x1 = std::max(d.x1, x), d.y0 = std::min(d.y0, y), d.y1 = std::max(d.y1, y);
        }
    }
    const std::regex dot("<circle cx=\"([^\"]*)\" cy=\"([^\"]*)\" r=\"[^\"]*\" fill=\"#d04a3f\"");
    for (std::sregex_iterator c(svg.begin(), svg.end(), dot), end; c != end; ++c)
        d.foci.push_back({std::stof((*c)[1]), std::stof((*c)[2])});
    const std::regex text("<text x=\"([^\"]*)\" y=\"([^\"]*)\"[^>]*>([^<]*)</text>");
    for (std::sregex_iterator t(svg.begin(), svg.end(), text), end; t != end; ++t)
        d.labels.emplace_back((*t)[3], Point{std::stof((*t)[1]), std::stof((*t)[2])});
    return d;
}

TEST(EllipseDiagram, TakesTheSolvedProportionsWithBothFociAndTheirLabels) {
    const struct {
        const char* name;
        DiagramValues v;
        float a, b;  // the proportions it is drawn to
    } cases[] = {
        {"a=5 b=3", {true, {5, 3}}, 5, 3},
        {"a=2 b=1", {true, {2, 1}}, 2, 1},
        {"the longer axis across", {true, {3, 5}}, 5, 3},
        {"a circle", {true, {2, 2}}, 2, 2},
        {"not solved: neutral", {false, {2, 2}}, 1.6f, 1},
        {"slender: a tenth as thick", {true, {50, 1}}, 50, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Drawn d = Read(FigureSvg("ellipse-diagram", 600, 400, c.v, 1.5f, true, 20));
        ASSERT_GT(d.x1, d.x0);
        const float half = (d.x1 - d.x0) / 2;
        EXPECT_NEAR((d.x1 - d.x0) / (d.y1 - d.y0), c.a / c.b, 0.01f * c.a / c.b);

        // The foci on the major axis, c = √(a² - b²) either side of the centre.
        const float focal = half * std::sqrt(c.a * c.a - c.b * c.b) / c.a;
        ASSERT_EQ(d.foci.size(), 2u);
        EXPECT_NEAR(d.foci[0].x, d.CentreX() - focal, 0.05f);
        EXPECT_NEAR(d.foci[1].x, d.CentreX() + focal, 0.05f);
        for (const Point& f : d.foci) EXPECT_NEAR(f.y, d.CentreY(), 0.05f);

        std::vector<std::string> names;
        for (const auto& [t, at] : d.labels) names.push_back(t);
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (std::vector<std::string>{"F₁", "F₂", "a", "b", "c"}));
        // Each label beside what it names: a over the right half of the major
        // axis, b by the upper half of the minor axis, c between the centre and
        // F₁, each focus's name over or under it.
        const float em = 20;
        const Point a = d.Label("a"), b = d.Label("b"), cl = d.Label("c");
        EXPECT_TRUE(a.x >= d.CentreX() && a.x <= d.x1 + 1.5f * em) << a.x;
        EXPECT_LT(std::abs(a.y - d.CentreY()), 2 * em);
        EXPECT_LT(std::abs(b.x - d.CentreX()), 2 * em);
        EXPECT_TRUE(b.y <= d.CentreY() && b.y >= d.y0 - 1.5f * em) << b.y;
        EXPECT_TRUE(cl.x >= d.foci[0].x - 1.5f * em && cl.x <= d.CentreX() + 1.5f * em) << cl.x;
        for (int i = 0; i < 2; ++i) {
            const Point f = d.Label(i == 0 ? "F₁" : "F₂");
            EXPECT_LT(std::hypot(f.x - d.foci[i].x, f.y - d.foci[i].y), 2.5f * em) << i;
        }
    }
}

TEST(EllipseDiagram, AsAnIconItDrawsTheShapeAlone) {
    const Drawn d = Read(FigureSvg("ellipse-diagram", 120, 90, {}, 1, false, 16));
    EXPECT_TRUE(d.labels.empty());
    EXPECT_NEAR((d.x1 - d.x0) / (d.y1 - d.y0), 1.6f, 0.02f);
    EXPECT_EQ(d.foci.size(), 2u);
}

}  // namespace
}  // namespace orv::figures
