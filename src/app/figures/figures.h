// Figure drawings: the calculator diagrams (labelled, redrawn to the solved
// proportions) and the figure picker's icons, drawn through a Sketch so the
// window and the page share one copy of each figure's geometry. Each figure
// registers its drawing under the shape name the scene uses
// ("right-triangle", ...), in a file of its own.
#pragma once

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
    Box box;  // where to draw, margins for the labels already taken off
    const DiagramValues& v;
    float scale;   // pixels per dp
    float fontPx;  // label font size in pixels
    bool labels;   // false for icons
    float line;    // stroke width in pixels

    // The largest w:h rectangle centred in the box.
    Box Fit(float w, float h) const;
    // A label centred on a point (nothing for icons).
    void Label(const char* text, Point at, Color color) const;
    // A dashed line from p to q, dashes and gaps `dash` long.
    void Dashed(Point p, Point q, Color color, float width, float dash) const;
    // The i-th value when solved, else the neutral one.
    float Value(size_t i, float neutral) const { return v.solved && i < v.values.size() ? v.values[i] : neutral; }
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

// Draws the figure named `shape` in `r` on `sketch`, with room around it for
// labels of `fontPx` pixels; false for an unknown shape (nothing drawn).
bool DrawFigure(Sketch& sketch, const std::string& shape, Box r, const DiagramValues& v, float scale, bool labels,
                float fontPx);

}  // namespace orv::figures
