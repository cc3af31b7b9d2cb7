// What a figure drawing draws with: a few primitives in pixel coordinates
// (y down), implemented by each front-end (ImGui's draw list in the window,
// SVG markup for the page).
#pragma once

#include <span>
#include <string>

#include "app/layout/palette.h"

namespace orv::figures {

using palette::Color;

struct Point {
    float x = 0, y = 0;
};

struct Box {
    float x = 0, y = 0, w = 0, h = 0;
};

class Sketch {
public:
    virtual ~Sketch() = default;

    // A convex polygon, filled.
    virtual void FillPolygon(std::span<const Point> points, Color c) = 0;
    // The closed outline through the points.
    virtual void StrokePolygon(std::span<const Point> points, Color c, float width) = 0;
    virtual void Line(Point from, Point to, Color c, float width) = 0;
    // An upright rectangle between two corners, its corners rounded by `rounding`.
    virtual void FillRect(Point min, Point max, Color c, float rounding) = 0;
    virtual void StrokeRect(Point min, Point max, Color c, float width, float rounding) = 0;
    virtual void FillCircle(Point centre, float radius, Color c) = 0;
    virtual void StrokeCircle(Point centre, float radius, Color c, float width) = 0;
    // UTF-8 text of one line, its box centred on `centre`.
    virtual void Text(const std::string& text, Point centre, float px, Color c) = 0;
};

}  // namespace orv::figures
