// The right triangle: right angle at the lower left, leg b along the base,
// leg a upright, hypotenuse c; values [a, b].
#include <algorithm>

#include "app/figures/drawings.h"

namespace orv::figures {
namespace {

using namespace palette;

void DrawRightTriangle(const FigureContext& f) {
    Sketch& s = f.sketch;
    float a = f.Value(0, 3), b = f.Value(1, 4);
    KeepThickness(a, b);
    Diagram d(f);
    const Point A{0, 0}, B{b, a}, C{0, a};
    d.Outline({A, B, C});
    d.Angle("γ", C, A, B);
    d.Angle("α", B, A, C);
    d.Angle("β", A, B, C);
    d.Side("a", A, C);
    d.Side("b", C, B);
    d.Side("c", B, A);
    d.Fit();

    const Point tri[] = {d.At(A), d.At(B), d.At(C)};
    s.FillPolygon(tri, kFigureFill);
    f.Stroke(tri, kFigureLine, f.line);
    const Point c = tri[2];
    const float q = std::min({12 * f.scale, b * d.Scale() * 0.3f, a * d.Scale() * 0.3f});
    s.StrokeRect(Point{c.x, c.y - q}, Point{c.x + q, c.y}, kFigureLine, f.line * 0.6f, 0);
    d.DrawLabels();
}

const FigureRegistration kRight("right-triangle", &DrawRightTriangle);

}  // namespace
}  // namespace orv::figures
