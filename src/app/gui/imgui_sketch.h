// The figure drawings in the window: a Sketch on an ImGui draw list, and the
// call the renderer makes for a diagram or a picker icon.
#pragma once

#include <imgui.h>

#include <string>

#include "app/figures/drawings.h"
#include "app/fonts/fonts.h"
#include "app/layout/layout.h"

namespace orv::gui {

using figures::DiagramValues;

// Draws on `dl`, text in `font` (at any pixel size).
class ImGuiSketch : public figures::Sketch {
public:
    ImGuiSketch(ImDrawList* dl, ImFont* font) : dl_(dl), font_(font) {}

    void FillPolygon(std::span<const figures::Point> points, figures::Color c) override;
    void StrokePolygon(std::span<const figures::Point> points, figures::Color c, float width) override;
    void Line(figures::Point from, figures::Point to, figures::Color c, float width) override;
    void FillRect(figures::Point min, figures::Point max, figures::Color c, float rounding) override;
    void StrokeRect(figures::Point min, figures::Point max, figures::Color c, float width, float rounding) override;
    void FillCircle(figures::Point centre, float radius, figures::Color c) override;
    void StrokeCircle(figures::Point centre, float radius, figures::Color c, float width) override;
    void Text(const std::string& text, figures::Point centre, float px, figures::Color c) override;

private:
    ImDrawList* dl_;
    ImFont* font_;
};

// Draws the figure named `shape` in `r` on the current window, labels in the
// body font; an unknown shape draws nothing.
void DrawFigure(const std::string& shape, Rect r, const DiagramValues& v, const Fonts& fonts, float scale, bool labels);

}  // namespace orv::gui
