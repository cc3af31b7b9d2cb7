// Figure drawings as SVG markup, for front-ends without a draw list (the
// browser page puts the markup into its DOM).
#pragma once

#include <string>

#include "app/figures/drawings.h"

namespace orv::figures {

// A Sketch that appends SVG elements. Coordinates are written with at most
// two decimals; text is XML-escaped.
class SvgSketch : public Sketch {
public:
    void FillPolygon(std::span<const Point> points, Color c) override;
    void StrokePolygon(std::span<const Point> points, Color c, float width) override;
    void Line(Point from, Point to, Color c, float width) override;
    void FillRect(Point min, Point max, Color c, float rounding) override;
    void StrokeRect(Point min, Point max, Color c, float width, float rounding) override;
    void FillCircle(Point centre, float radius, Color c) override;
    void StrokeCircle(Point centre, float radius, Color c, float width) override;
    void Text(const std::string& text, Point centre, float px, Color c) override;

    // The elements drawn so far.
    const std::string& markup() const { return out_; }

private:
    void Num(float v);
    void Attr(const char* name, float v);
    void Paint(const char* what, Color c);  // fill="#rrggbb" (+ opacity) or stroke=...
    void Points(std::span<const Point> points);
    void Rect(Point min, Point max, float rounding);
    void EndOutline(Color c, float width);  // closes the open element as an unfilled outline

    std::string out_;
};

// Text with &, <, >, " and ' replaced by their XML entities.
std::string XmlEscape(const std::string& text);

// The figure named `shape` as a complete SVG document of width × height
// pixels (viewBox "0 0 width height"), drawn as DrawFigure draws it in a box
// of that size; "" for an unknown shape.
std::string FigureSvg(const std::string& shape, float width, float height, const DiagramValues& v, float scale,
                      bool labels, float fontPx);

}  // namespace orv::figures
