// Figure drawings: the calculator diagrams (labelled, redrawn to the solved
// proportions) and the figure picker's icons. Each figure registers its
// drawing under the shape name the scene uses ("right-triangle", ...), in a
// file of its own.
#pragma once

#include <string>
#include <vector>

#include <imgui.h>

#include "app/gui/fonts.h"
#include "app/gui/layout.h"

namespace orv::gui {

// The screen's values for a diagram, in the order the scene's "values" list
// names them; `solved` only when the screen is solved and every value is a
// finite positive number.
struct DiagramValues {
    bool solved = false;
    std::vector<float> values;
};

// What a drawing gets: its box, the values, the fonts and whether to label.
struct FigureContext {
    ImDrawList* dl;
    Rect box;      // where to draw, margins for the labels already taken off
    const DiagramValues& v;
    const Fonts& fonts;
    float scale;   // pixels per dp
    bool labels;   // false for icons
    float line;    // stroke width in pixels

    // The largest w:h rectangle centred in the box.
    Rect Fit(float w, float h) const;
    // A label centred on a point (nothing for icons).
    void Label(const char* text, ImVec2 at, ImU32 color) const;
    // The i-th value when solved, else the neutral one.
    float Value(size_t i, float neutral) const { return v.solved && i < v.values.size() ? v.values[i] : neutral; }
};

using FigureDrawer = void (*)(const FigureContext&);

// Registers a drawing at start-up: static FigureRegistration r("name", &Draw);
struct FigureRegistration {
    FigureRegistration(const char* shape, FigureDrawer draw);
};

// Draws the figure named `shape` in `r`; an unknown shape draws nothing.
void DrawFigure(const std::string& shape, Rect r, const DiagramValues& v, const Fonts& fonts, float scale,
                bool labels);

}  // namespace orv::gui
