// Figure drawings: the calculator diagrams (labelled, redrawn to the solved
// proportions) and the figure picker's icons, drawn through a Sketch so the
// window and the page share one copy of each figure's geometry. Each figure
// registers its drawing under the shape name the scene uses
// ("right-triangle", ...), in a file of its own.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "app/figures/sketch.h"

namespace orv::figures {

// The screen's values for a diagram, in the order the scene's "values" list
// names them; `solved` only when the screen is solved and every value is a
// finite positive number.
struct DiagramValues {
    bool solved = false;
    std::vector<float> values;
};

// What a drawing gets: where to draw, the values and the label size.
struct FigureContext {
    Sketch& sketch;
    Box box;  // where to draw: the figure and its labels stay inside it
    const DiagramValues& v;
    float scale;   // pixels per dp
    float fontPx;  // label font size in pixels
    bool labels;   // false for icons
    float line;    // stroke width in pixels

    // The largest w:h rectangle centred in the box.
    Box Fit(float w, float h) const;
    // The closed outline through the points. Around a corner sharper than
    // 30° it is drawn as lines joined by round dots: a thick stroke's mitred
    // join there would reach far past the corner, or fold back on itself.
    void Stroke(std::span<const Point> points, Color color, float width) const;
    // A dashed line from p to q, dashes and gaps `dash` long.
    void Dashed(Point p, Point q, Color color, float width, float dash) const;
    // The i-th value when solved, else the neutral one.
    float Value(size_t i, float neutral) const { return v.solved && i < v.values.size() ? v.values[i] : neutral; }
};

// Raises the smaller of two extents to a tenth of the larger, so that a very
// slender figure is still drawn as a figure and not as a line.
void KeepThickness(float& a, float& b);

// A labelled figure laid out in the context's box. The drawing gives the
// figure in its own units (y down) and the labels it needs; Fit() then finds
// the largest scale at which the figure and its labels fit the box. Each
// label goes outside the figure beside what it names (a side's middle, just
// outside a vertex on the bisector of the exterior angle, beside a line), and
// when it would overlap a label already placed or cross a line of the figure
// it takes the next of a few positions further out or around. Labels are
// placed in the order they are added. At() maps the figure's points to
// pixels. Without labels (icons) only the figure is fitted.
class Diagram {
public:
    explicit Diagram(const FigureContext& f) : f_(f) {}

    // The figure's convex outline, in order around it: its extent, its edges
    // (labels keep off them) and its inside (outer labels stay out of it).
    void Outline(std::initializer_list<Point> points);
    // A circle: its extent, its outline and its inside, as for Outline.
    void Circle(Point centre, float radius);
    // A line labels keep off (a height, a diagonal, an extended base).
    void Line(Point p, Point q);
    // A box labels keep off, `halfW` by `halfH` pixels either side of
    // At(at) + offset (a right-angle mark, drawn at a size in pixels).
    void Keep(Point at, Point offset, float halfW, float halfH);

    // Beside the middle of the outline's side p-q, outside it.
    void Side(const char* text, Point p, Point q, Color color = palette::kText);
    // Just outside the vertex v whose sides run to p and q.
    void Angle(const char* text, Point v, Point p, Point q, Color color = palette::kAccent);
    // Beside the middle of the line p-q, on either side of it (inside the
    // figure if there is room).
    void Beside(const char* text, Point p, Point q, Color color = palette::kText);
    // A point on the line p-q (a focus): above or below it.
    void Focus(const char* text, Point at, Point along, Color color = palette::kAccent);
    // A height p-q (apex to foot): beside it while inside the figure, else
    // past its foot, never out beside some other line.
    void Height(const char* text, Point p, Point q, Color color = palette::kText);
    // Just outside the point `at` of the outline, in the direction `dir`.
    void Toward(const char* text, Point at, Point dir, Color color = palette::kText);

    // Finds the scale and the labels' places; call once, after the above.
    void Fit();
    Point At(Point p) const { return Point{x0_ + k_ * p.x, y0_ + k_ * p.y}; }
    float Scale() const { return k_; }  // pixels per unit of the figure
    void DrawLabels() const;

private:
    struct Candidate {
        Point at;             // in the figure's units
        Point offset;         // then this many pixels
        bool within = false;  // a place beside a line inside the figure: inside it too
    };
    struct Label {
        std::string text;
        Color color;
        bool inside;         // may stand inside the figure
        bool point = false;  // names a point (a vertex's angle, a focus), not a line
        float hw, hh;
        std::vector<Candidate> candidates;
        size_t primary = 0;  // the places beside what it names, before the rings
        size_t chosen = 0;
    };
    struct Extent {  // k·at + offset ± (hw, hh) pixels
        Point at, offset;
        float hw, hh;
    };

    Label& NewLabel(const char* text, Color color, bool inside);
    float Clearance(const Label& l, Point dir) const;
    // Beside the line p-q; `within`: its places beside it lie inside the outline.
    void Along(const char* text, Point p, Point q, Color color, bool within);
    void Around(Label& l, Point at, Point dir, float spread);
    void Rings(Label& l);
    Point Centroid() const;
    Point Centre(const Label& l, size_t i, float k) const;
    struct Placed {  // a label's box where it stands
        Box box;
        bool point;
    };
    int Collisions(const Label& l, size_t i, float k, const std::vector<Placed>& placed) const;
    void Place(float k);
    bool Clear(float k) const;
    float Compact(float k);
    std::vector<Extent> Extents(bool withLabels) const;
    float Largest(bool withLabels) const;
    Box Span(float k, bool withLabels) const;

    const FigureContext& f_;
    std::vector<Point> outline_;
    std::vector<std::pair<Point, Point>> lines_;  // the outline's edges too
    std::vector<std::pair<Point, float>> circles_;
    std::vector<Extent> keep_;
    std::vector<Label> labels_;
    bool showLabels_ = false;
    float k_ = 1, x0_ = 0, y0_ = 0;
};

using FigureDrawer = void (*)(const FigureContext&);

// Registers a drawing at start-up: static FigureRegistration r("name", &Draw).
// The figure files are linked as objects, so every registration is kept.
struct FigureRegistration {
    FigureRegistration(const char* shape, FigureDrawer draw);
};

// The registered shape names, sorted.
std::vector<std::string> FigureNames();
bool HasFigure(const std::string& shape);

// Draws the figure named `shape` in `r` on `sketch`, as large as it fits
// with its labels of `fontPx` pixels inside `r`; false for an unknown shape
// (nothing drawn).
bool DrawFigure(Sketch& sketch, const std::string& shape, Box r, const DiagramValues& v, float scale, bool labels,
                float fontPx);

}  // namespace orv::figures
