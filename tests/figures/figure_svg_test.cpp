// Figure drawings as SVG: the shared geometry takes the solved proportions,
// falls back to the neutral shape, labels are escaped text, and every shape
// the scene names draws something. Also the reading of a diagram's values
// from the solver that the scene names.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/figures/svg.h"
#include "app/figures/values.h"
#include "app/host.h"
#include "app/script/player.h"
#include "figure_table/figure_table.h"
#include "support/app_fixture.h"

namespace orv::figures {
namespace {

// The bounding box of the first `<polygon points=...>` or `<rect ...>` element.
struct Extent {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    float Ratio() const { return (x1 - x0) / (y1 - y0); }
};

float Attr(const std::string& element, const std::string& name) {
    const size_t at = element.find(" " + name + "=\"");
    EXPECT_NE(at, std::string::npos) << name << " in " << element;
    return at == std::string::npos ? 0 : std::stof(element.substr(at + name.size() + 3));
}

std::vector<Point> PolygonPoints(const std::string& svg) {
    std::vector<Point> pts;
    const size_t at = svg.find("<polygon points=\"");
    if (at == std::string::npos) return pts;
    const size_t from = at + 17, to = svg.find('"', from);
    std::istringstream in(svg.substr(from, to - from));
    float x, y;
    char comma;
    while (in >> x >> comma >> y) pts.push_back({x, y});
    return pts;
}

Extent FirstExtent(const std::string& svg, const std::string& element) {
    Extent e;
    if (element == "polygon") {
        const std::vector<Point> pts = PolygonPoints(svg);
        EXPECT_GE(pts.size(), 3u) << svg;
        if (pts.empty()) return e;
        e = {pts[0].x, pts[0].y, pts[0].x, pts[0].y};
        for (const Point& p : pts)
            e = {std::min(e.x0, p.x), std::min(e.y0, p.y), std::max(e.x1, p.x), std::max(e.y1, p.y)};
        return e;
    }
    const size_t at = svg.find("<rect ");
    EXPECT_NE(at, std::string::npos) << svg;
    if (at == std::string::npos) return e;
    const std::string rect = svg.substr(at, svg.find("/>", at) - at);
    e.x0 = Attr(rect, "x");
    e.y0 = Attr(rect, "y");
    e.x1 = e.x0 + Attr(rect, "width");
    e.y1 = e.y0 + Attr(rect, "height");
    return e;
}

struct ProportionCase {
    const char* shape;
    const char* element;  // what the figure's fill is drawn as
    DiagramValues values;
    float widthOverHeight;
};

TEST(FigureSvg, FiguresTakeTheSolvedProportionsElseTheNeutralOnes) {
    // Scalene, obtuse at β: the apex lies left of the base, at foot = (a² + b² − c²) / 2a.
    const float a = 2, b = 3, c = 4.5f, foot = (a * a + b * b - c * c) / (2 * a);
    const float h = std::sqrt(b * b - foot * foot);
    const ProportionCase cases[] = {
        {"right-triangle", "polygon", {true, {3, 4}}, 4.0f / 3},
        {"right-triangle", "polygon", {true, {5, 1}}, 1.0f / 5},
        {"right-triangle", "polygon", {false, {5, 1}}, 4.0f / 3},
        {"right-triangle", "polygon", {true, {5}}, 4.0f / 5},  // too few values: neutral for the missing one
        {"isosceles-diagram", "polygon", {true, {8.06f, 2, 8}}, 2.0f / 8},
        {"isosceles-diagram", "polygon", {false, {8.06f, 2, 8}}, 6.0f / 4},
        {"scalene-diagram", "polygon", {true, {4, 3, 5, 3}}, 4.0f / 3},
        {"scalene-diagram", "polygon", {true, {a, b, c, h}}, (a - foot) / h},
        {"rectangle-diagram", "rect", {true, {2.5f, 4}}, 4 / 2.5f},
        {"rectangle-diagram", "rect", {false, {2.5f, 4}}, 3.0f / 2},
    };
    for (const ProportionCase& pc : cases) {
        for (bool labels : {true, false}) {
            SCOPED_TRACE(std::string(pc.shape) + (pc.values.solved ? " solved" : " unsolved") +
                         (labels ? " with labels" : " as an icon"));
            const std::string svg = FigureSvg(pc.shape, 420, 300, pc.values, 2, labels, 18);
            const Extent e = FirstExtent(svg, pc.element);
            EXPECT_NEAR(e.Ratio(), pc.widthOverHeight, pc.widthOverHeight * 0.01f) << svg;
            EXPECT_GE(e.x0, 0);
            EXPECT_GE(e.y0, 0);
            EXPECT_LE(e.x1, 420);
            EXPECT_LE(e.y1, 300);
        }
    }
}

TEST(FigureSvg, RightTriangleHasItsRightAngleAtTheLowerLeft) {
    const std::vector<Point> p = PolygonPoints(FigureSvg("right-triangle", 400, 300, {true, {3, 4}}, 1, true, 20));
    ASSERT_EQ(p.size(), 3u);
    // A (top of leg a), B (end of leg b), C (the right angle).
    EXPECT_FLOAT_EQ(p[0].x, p[2].x);
    EXPECT_FLOAT_EQ(p[1].y, p[2].y);
    EXPECT_LT(p[0].y, p[2].y);
    EXPECT_GT(p[1].x, p[2].x);
    // The labels stand a quarter em plus half the line (6.25 px) off what they
    // name: b below the base and β above the apex, 20 px tall, leave the
    // 296 px inside the 2 px edge 243.7 px for the height. γ and α, either
    // side, leave width to spare, so the drawing is centred across.
    EXPECT_NEAR(p[2].x, 36.55, 0.05);
    EXPECT_NEAR(p[1].x, 361.46, 0.05);
    EXPECT_NEAR(p[2].y - p[0].y, 243.68, 0.05);
    EXPECT_NEAR((p[1].x - p[2].x) / (p[2].y - p[0].y), 4.0f / 3, 0.001);
}

TEST(FigureSvg, DocumentAndLabels) {
    const std::string svg = FigureSvg("right-triangle", 320, 200.5f, {}, 1.5f, true, 16);
    EXPECT_EQ(svg.rfind("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 320 200.5\" width=\"320\" "
                        "height=\"200.5\"",
                        0),
              0u)
        << svg;
    EXPECT_EQ(svg.substr(svg.size() - 6), "</svg>");
    for (const char* label : {">a<", ">b<", ">c<", ">α<", ">β<", ">γ<"})
        EXPECT_NE(svg.find(label), std::string::npos) << label;
    EXPECT_NE(svg.find("text-anchor=\"middle\" dominant-baseline=\"central\" font-size=\"16\""), std::string::npos);
    // The palette's colours, as #rrggbb.
    EXPECT_NE(svg.find("fill=\"#dce3ff\""), std::string::npos);
    EXPECT_NE(svg.find("stroke=\"#3451d1\""), std::string::npos);
    // Numbers keep at most two decimals.
    for (size_t dot = svg.find('.'); dot != std::string::npos; dot = svg.find('.', dot + 1)) {
        size_t digits = 0;
        while (dot + 1 + digits < svg.size() && std::isdigit(static_cast<unsigned char>(svg[dot + 1 + digits])))
            ++digits;
        EXPECT_LE(digits, 2u) << svg.substr(dot - 6, 12);
    }

    const std::string icon = FigureSvg("right-triangle", 320, 200, {}, 1.5f, false, 16);
    EXPECT_EQ(icon.find("<text"), std::string::npos) << icon;
    EXPECT_NE(icon.find("<polygon"), std::string::npos);
}

TEST(FigureSvg, TextIsEscaped) {
    SvgSketch sketch;
    sketch.Text("<b> & \"q\" 'x' α", Point{10, 20.333f}, 14, palette::kText);
    EXPECT_EQ(sketch.markup(),
              "<text x=\"10\" y=\"20.33\" text-anchor=\"middle\" dominant-baseline=\"central\" font-size=\"14\" "
              "fill=\"#1d2433\">&lt;b&gt; &amp; &quot;q&quot; &apos;x&apos; α</text>");
}

TEST(FigureSvg, UnknownShapeGivesNothing) {
    EXPECT_EQ(FigureSvg("hexagon", 300, 200, {}, 1, true, 16), "");
    EXPECT_EQ(FigureSvg("", 300, 200, {}, 1, false, 16), "");
    // A known shape in a box too small for it is still a document, with nothing drawn.
    const std::string tiny = FigureSvg("square", 3, 3, {}, 1, false, 16);
    EXPECT_EQ(tiny.find("<rect"), std::string::npos);
    EXPECT_EQ(tiny.substr(tiny.size() - 6), "</svg>");
}

// Every "shape" of a shape object and every "icon" of a tile button in the
// scene files, and every figure's picker icon.
std::set<std::string> SceneShapes() {
    std::set<std::string> names;
    auto walk = [&](auto& self, const nlohmann::json& j) -> void {
        if (j.is_array()) {
            for (const auto& e : j) self(self, e);
            return;
        }
        if (!j.is_object()) return;
        if (j.contains("style") && j["style"].is_object()) {
            const auto& style = j["style"];
            const std::string kind = j.value("kind", "");
            if (kind == "shape" && style.contains("shape")) names.insert(style["shape"].get<std::string>());
            if (kind == "button" && style.value("role", "") == "tile" && style.contains("icon"))
                names.insert(style["icon"].get<std::string>());
        }
        for (const auto& [key, value] : j.items()) self(self, value);
    };
    for (const auto& entry : std::filesystem::directory_iterator(ORV_SCENES_DIR)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        walk(walk, nlohmann::json::parse(in));
    }
    for (const calc::FigureInfo& f : calc::Figures()) names.insert(std::string(f.icon));
    return names;
}

TEST(FigureSvg, EveryShapeTheSceneUsesDraws) {
    const std::set<std::string> names = SceneShapes();
    ASSERT_TRUE(names.count("right-triangle") && names.count("scalene-diagram") && names.count("ellipse"));
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(HasFigure(name));
        for (bool labels : {true, false}) {
            const std::string svg = FigureSvg(name, 360, 240, {}, 2, labels, 17);
            const bool draws = svg.find("<polygon") != std::string::npos || svg.find("<rect") != std::string::npos ||
                               svg.find("<circle") != std::string::npos;
            EXPECT_TRUE(draws) << svg;
        }
    }
}

TEST(DiagramValuesFor, ReadsTheSolverNamedByTheScene) {
    Host host(test::MemoryOptions(), Host::Kind::Headless);
    Player player(host);
    GameObject* copy = host.ShownLayoutCopy();
    ASSERT_NE(copy, nullptr);
    test::RunCmd(player, "call GestorCanvas.ActivarCanvasTrianguloRectanguloCompacto");
    GameObject* diagram = copy->Find("CanvasTrianguloRectanguloCompacto/Diagrama");
    ASSERT_NE(diagram, nullptr);

    test::RunCmd(player, "set CalcularRectangulo.ladoA 3");
    test::RunCmd(player, "set CalcularRectangulo.ladoB 4");
    EXPECT_FALSE(ValuesFor(host, *diagram).solved) << "not solved before the button";

    test::RunCmd(player, "press BotonCalcularCompacto");
    const DiagramValues v = ValuesFor(host, *diagram);
    EXPECT_TRUE(v.solved);
    EXPECT_EQ(v.values, (std::vector<float>{3, 4}));

    // A style whose solver, value field or flag is missing draws the neutral figure.
    const nlohmann::json style = diagram->style;
    for (const char* broken : {R"({"solver": "NoSuchClass"})", R"({"values": ["ladoAFloat", "noSuchField"]})",
                               R"({"solved": "noSuchFlag"})", R"({"values": ["ladoAFloat", 4]})"}) {
        SCOPED_TRACE(broken);
        diagram->style = style;
        diagram->style.update(nlohmann::json::parse(broken));
        EXPECT_FALSE(ValuesFor(host, *diagram).solved);
    }
    diagram->style = nlohmann::json{{"shape", "ellipse"}};
    EXPECT_FALSE(ValuesFor(host, *diagram).solved);
    diagram->style = style;
    EXPECT_TRUE(ValuesFor(host, *diagram).solved);
}

}  // namespace
}  // namespace orv::figures
