// The labelled diagrams' layout, read back from what they draw: for every
// diagram, over neutral, typical, very slender and near-degenerate values and
// boxes of different shapes, the labels stay inside the box, clear of each
// other and of the figure's lines, the figure fills the room the labels leave,
// a slender figure keeps a visible thickness, and the label colours read
// against what lies under them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/figures/drawings.h"
#include "support/recording_sketch.h"

namespace orv::figures {
namespace {

// Measures the diagrams from what they draw: DrawFigure paints into a Recording, and the tests
// examine the recorded texts, lines, circles and fills as geometry. Figures() supplies the shapes
// with their expected labels and values, kBoxes the boxes, and the main test runs every
// combination of the two. InsidePolygon helps it tell labels outside a figure from those within.
// The other tests draw every shape without labels, and collect the label colours to compute their
// contrast against the colours beneath.
bool InsidePolygon(const std::vector<Point>& poly, Point p) {
    bool in = false;
    // j trails i by one, so the first edge runs from the last corner to the first and closes the
    // outline. A ray to the right of the point flips the result at every edge it meets: from the
    // middle of a square it meets one side and ends inside. An edge counts only if its ends lie on
    // different sides of the point's height, which skips level edges and so keeps the division
    // away from zero.
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++)
        if ((poly[i].y > p.y) != (poly[j].y > p.y) &&
            p.x < (poly[j].x - poly[i].x) * (p.y - poly[i].y) / (poly[j].y - poly[i].y) + poly[i].x)
            in = !in;
    return in;
}

struct ValueSet {
    const char* name;
    DiagramValues values;
};

struct FigureCase {
    const char* shape;
    // Compared as a sorted list in byte order, so repeats count ("a" twice for the isosceles
    // triangle), capitals come before small letters and Greek letters come last.
    std::vector<std::string> labels;  // the labels it draws, sorted
    // These may lie within the outline. They must still keep clear of every line and of the other
    // labels.
    std::set<std::string> inner;      // labels that name a line inside the figure
    std::vector<ValueSet> sets;
};

// The scalene's values [a, b, c, h] from its sides, h onto a by Heron's formula.
DiagramValues Scalene(float a, float b, float c) {
    // Half the perimeter. For sides 5, 6 and 7 it is 9, the area is the root of 9·4·3·2, about
    // 14.70, and the height onto a is twice that over 5, about 5.88.
    const double s = (a + b + c) / 2.0;
    // In a nearly flat triangle rounding can push the product just below zero, and the root would
    // then be NaN; the floor turns that into a height of 0.
    const double area = std::sqrt(std::max(0.0, s * (s - a) * (s - b) * (s - c)));
    return {true, {a, b, c, static_cast<float>(2 * area / a)}};
}

// The isosceles triangle's values [a, b, h] from base and height.
DiagramValues Isosceles(float b, float h) { return {true, {std::hypot(b / 2, h), b, h}}; }

std::vector<FigureCase> Figures() {
    return {
        {"right-triangle",
         {"a", "b", "c", "α", "β", "γ"},
         {},
         {{"neutral", {}},
          {"typical 3-4", {true, {3, 4, 5}}},
          {"slender a=1 b=20", {true, {1, 20, 20.025f}}},
          {"slender a=20 b=1", {true, {20, 1, 20.025f}}},
          {"needle a=0.001 b=1000", {true, {0.001f, 1000}}},
          {"square-ish a=1 b=1.05", {true, {1, 1.05f}}}}},
        {"isosceles-diagram",
         {"a", "a", "b", "h", "α", "α", "β"},
         {"h"},
         {{"neutral", {}},
          {"typical b=6 h=4", Isosceles(6, 4)},
          {"needle b=0.2 h=10", Isosceles(0.2f, 10)},
          {"flat b=19.99 h=0.3", Isosceles(19.99f, 0.3f)},
          {"degenerate b=20 h=0.001", Isosceles(20, 0.001f)},
          {"square-ish b=4 h=4", Isosceles(4, 4)}}},
        {"equilateral-diagram",
         {"a", "b", "c", "h", "α", "β", "γ"},
         {"h"},
         {{"neutral", {}}, {"typical a=7", {true, {7, 6.0622f}}}}},
        {"scalene-diagram",
         {"a", "b", "c", "h", "α", "β", "γ"},
         {"h"},
         {{"neutral", {}},
          {"acute 5-6-7", Scalene(5, 6, 7)},
          {"obtuse, apex beyond a", Scalene(2, 5, 3.6056f)},
          {"obtuse, apex before a", Scalene(4, 3, 6.5f)},
          {"flat 10-5-14.99", Scalene(10, 5, 14.99f)},
          {"apex far out 1-10-10.5", Scalene(1, 10, 10.5f)},
          {"tall 1-20-20.02", Scalene(1, 20, 20.02f)},
          {"square-ish 4-4.47-4.47", Scalene(4, 4.472f, 4.472f)}}},
        {"rectangle-diagram",
         {"a", "b", "c", "d", "α"},
         {},
         {{"neutral", {}},
          {"typical a=2.5 b=4", {true, {2.5f, 4}}},
          {"slender a=1 b=30", {true, {1, 30}}},
          {"slender a=30 b=1", {true, {30, 1}}},
          {"square-ish a=1 b=1.02", {true, {1, 1.02f}}}}},
        {"square-diagram", {"a", "a", "d", "α"}, {"d"}, {{"neutral", {}}, {"a=3", {true, {3, 4.2426f}}}}},
        {"circle-diagram", {"L", "d", "r"}, {"d", "r"}, {{"neutral", {}}, {"r=2", {true, {2}}}}},
        {"ellipse-diagram",
         {"F₁", "F₂", "a", "b", "c"},
         {"F₁", "F₂", "a", "b", "c"},
         {{"neutral", {}},
          {"typical a=5 b=3", {true, {5, 3}}},
          {"circle a=b=2", {true, {2, 2}}},
          {"nearly round a=1 b=0.98", {true, {1, 0.98f}}},
          {"slender a=20 b=1", {true, {20, 1}}},
          {"needle a=1000 b=0.001", {true, {1000, 0.001f}}}}},
    };
}

struct BoxCase {
    const char* name;
    Box box;
    float scale, fontPx;
};

const BoxCase kBoxes[] = {
    {"wide-short 1000x300", {20, 40, 1000, 300}, 2, 36},     {"tall-narrow 300x700", {0, 0, 300, 700}, 2, 36},
    {"phone 1000x560", {34, 200, 1000, 560}, 2.25f, 38},     {"page 360x240", {0, 0, 360, 240}, 1, 16},
    {"page 360x640", {0, 0, 333.5f, 142.1f}, 0.947f, 16.1f},
};

// Two labels on one line closer than half an em read as one ("a h"); on
// lines of their own they only must not touch, and so must names of points
// (angles at vertices, foci that meet in a circle's centre).
const std::set<std::string> kPointNames = {"α", "β", "γ", "F₁", "F₂"};
constexpr float kLabelGapEm = 0.5f, kLineGapEm = 0.1f;

Rect Apart(const Rect& r, float fontPx) {
    const float x = kLabelGapEm * fontPx / 2, y = kLineGapEm * fontPx / 2;
    return Rect{r.x0 - x, r.y0 - y, r.x1 + x, r.y1 + y};
}

// Label i stands apart from the labels drawn before it.
void ExpectApart(const Recording& rec, size_t i, float fontPx) {
    const DrawnText& t = rec.texts[i];
    const Rect r = t.Bounds();
    for (size_t j = 0; j < i; ++j) {
        const DrawnText& o = rec.texts[j];
        EXPECT_FALSE(kPointNames.count(t.text) && kPointNames.count(o.text)
                         ? Overlap(r, o.Bounds())
                         : Overlap(Apart(r, fontPx), Apart(o.Bounds(), fontPx)))
            << "labels " << o.text << " " << o.Bounds() << " and " << t.text << " " << r << " stand too close";
    }
}

TEST(FigureLayout, LabelsStayClearAndInsideAndTheFigureFillsTheRoom) {
    for (const FigureCase& fc : Figures())
        for (const ValueSet& vs : fc.sets)
            for (const BoxCase& bc : kBoxes) {
                std::ostringstream where;
                where << fc.shape << ", " << vs.name << ", box " << bc.name;
                SCOPED_TRACE(where.str());
                Recording rec;
                ASSERT_TRUE(DrawFigure(rec, fc.shape, bc.box, vs.values, bc.scale, true, bc.fontPx));
                const Rect box{bc.box.x, bc.box.y, bc.box.x + bc.box.w, bc.box.y + bc.box.h};

                std::vector<std::string> drawn;
                for (const DrawnText& t : rec.texts) drawn.push_back(t.text);
                std::sort(drawn.begin(), drawn.end());
                EXPECT_EQ(drawn, fc.labels) << "every label is drawn";

                Rect all = rec.FigureBounds();
                const Rect figure = all;
                EXPECT_TRUE(figure.x0 >= box.x0 - 0.01f && figure.y0 >= box.y0 - 0.01f && figure.x1 <= box.x1 + 0.01f &&
                            figure.y1 <= box.y1 + 0.01f)
                    << "figure " << figure << " outside the box " << box;

                for (size_t i = 0; i < rec.texts.size(); ++i) {
                    const DrawnText& t = rec.texts[i];
                    const Rect r = t.Bounds();
                    all = Rect{std::min(all.x0, r.x0), std::min(all.y0, r.y0), std::max(all.x1, r.x1),
                               std::max(all.y1, r.y1)};
                    EXPECT_TRUE(r.x0 >= box.x0 - 0.01f && r.y0 >= box.y0 - 0.01f && r.x1 <= box.x1 + 0.01f &&
                                r.y1 <= box.y1 + 0.01f)
                        << "label " << t.text << " " << r << " is cut off by the box " << box;
                    ExpectApart(rec, i, bc.fontPx);
                    for (const auto& [p, q] : rec.segments)
                        EXPECT_FALSE(Crosses(p, q, r)) << "label " << t.text << " " << r << " crosses the line (" << p.x
                                                       << ", " << p.y << ")–(" << q.x << ", " << q.y << ")";
                    for (const auto& [c, radius] : rec.circles)
                        EXPECT_FALSE(Crosses(c, radius, r)) << "label " << t.text << " " << r << " crosses a circle";
                    if (!fc.inner.count(t.text)) {
                        for (const std::vector<Point>& fill : rec.fills)
                            EXPECT_FALSE(InsidePolygon(fill, t.centre)) << "label " << t.text << " inside the figure";
                        for (const auto& [c, radius] : rec.circles)
                            EXPECT_FALSE(radius > 10 && std::hypot(t.centre.x - c.x, t.centre.y - c.y) < radius)
                                << "label " << t.text << " inside the circle";
                    }
                }

                // The figure takes the room the labels leave, along the side that limits it.
                const float fw = figure.x1 - figure.x0, fh = figure.y1 - figure.y0;
                const float roomW = bc.box.w - ((all.x1 - all.x0) - fw), roomH = bc.box.h - ((all.y1 - all.y0) - fh);
                EXPECT_TRUE(fw >= 0.9f * roomW || fh >= 0.9f * roomH)
                    << "figure " << fw << " x " << fh << " in a room of " << roomW << " x " << roomH;

                // A slender figure keeps a tenth of its length as its thickness, and a few dp at least.
                const Rect body = rec.BodyBounds();
                const float longer = std::max(body.x1 - body.x0, body.y1 - body.y0);
                const float thinner = std::min(body.x1 - body.x0, body.y1 - body.y0);
                EXPECT_GE(thinner, std::max(0.1f * longer, 3 * bc.scale) * 0.99f) << "body " << body;
            }
}

// The window's diagram at its default 540 x 960 screen is wide and short: the
// labels crowd round a small figure, and each still names one thing.
TEST(FigureLayout, LabelsStandApartInTheWindowsDefaultDiagram) {
    const Box box{17, 106.6f, 505.9f, 142.1f};
    for (const FigureCase& fc : Figures())
        for (const ValueSet& vs : fc.sets) {
            SCOPED_TRACE(std::string(fc.shape) + ", " + vs.name);
            Recording rec;
            ASSERT_TRUE(DrawFigure(rec, fc.shape, box, vs.values, 1.421f, true, 24.16f));
            EXPECT_EQ(rec.texts.size(), fc.labels.size()) << "every label is drawn";
            for (size_t i = 0; i < rec.texts.size(); ++i) ExpectApart(rec, i, 24.16f);
        }
}

TEST(FigureLayout, IconsFillTheirBoxWithoutLabels) {
    // Takes the names from the drawing code and not from the table above, so a newly added figure
    // is covered here without further work.
    for (const std::string& shape : FigureNames()) {
        SCOPED_TRACE(shape);
        Recording rec;
        const Box box{10, 10, 120, 90};
        ASSERT_TRUE(DrawFigure(rec, shape, box, {}, 1, false, 16));
        EXPECT_TRUE(rec.texts.empty());
        const Rect f = rec.FigureBounds();
        // The box starts at 10 and measures 120 by 90, which puts its far edges at 130 and 100.
        EXPECT_TRUE(f.x0 >= 10 && f.y0 >= 10 && f.x1 <= 130 && f.y1 <= 100) << f;
        EXPECT_TRUE(f.x1 - f.x0 >= 0.9f * 120 || f.y1 - f.y0 >= 0.9f * 90) << f;
    }
}

// WCAG relative luminance and contrast ratio.
double Luminance(Color c) {
    // Turns a stored colour channel into linear light: a straight line for the darkest values, a
    // power curve above them. Averaging the stored values directly would misjudge brightness.
    auto channel = [](std::uint32_t v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    // The colour is packed as red, green and blue from the high byte down. The weights add up to
    // 1, so white gives 1 and black gives 0.
    return 0.2126 * channel((c.rgb >> 16) & 0xFF) + 0.7152 * channel((c.rgb >> 8) & 0xFF) +
           0.0722 * channel(c.rgb & 0xFF);
}

double Contrast(Color a, Color b) {
    const double la = Luminance(a), lb = Luminance(b);
    // Putting the lighter colour on top makes the order of the arguments irrelevant. The added
    // 0.05 keeps black from dividing by zero: white on black gives 1.05 / 0.05 = 21, and equal
    // colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(FigureLayout, LabelColoursReadOnTheFigureAndTheBackground) {
    // A set, so a colour shared by many labels is checked once.
    std::set<std::uint32_t> colours;
    for (const FigureCase& fc : Figures()) {
        Recording rec;
        DrawFigure(rec, fc.shape, Box{0, 0, 600, 400}, fc.sets.back().values, 2, true, 30);
        for (const DrawnText& t : rec.texts) colours.insert(t.color.rgb);
    }
    // Guards the loop below, which would pass without checking anything if no label had been
    // recorded, and shows that both label colours were really drawn.
    EXPECT_TRUE(colours.count(palette::kText.rgb) && colours.count(palette::kAccent.rgb));
    for (std::uint32_t rgb : colours)
        for (Color under : {palette::kFigureFill, palette::kBackground, palette::kCard}) {
            std::ostringstream what;
            what << std::hex << "label #" << rgb << " on #" << under.rgb;
            // WCAG asks for at least 3 to 1 for large text. Every colour is held against all three
            // grounds, whichever one its label happened to lie on.
            EXPECT_GE(Contrast(Color{rgb}, under), 3.0) << what.str();
        }
}

}  // namespace
}  // namespace orv::figures
