// The right triangle: right angle at the lower left, leg b along the base,
// leg a upright, hypotenuse c; values [a, b].
#include <algorithm>
#include <cmath>

#include "app/figures/figures.h"

namespace orv::figures {
namespace {

using namespace palette;

void DrawRightTriangle(const FigureContext& f) {
    Sketch& s = f.sketch;
    const float a = f.Value(0, 3), b = f.Value(1, 4);
    const Box t = f.Fit(b, a);
    const Point C{t.x, t.y + t.h}, B{t.x + t.w, t.y + t.h}, A{t.x, t.y};
    const Point tri[] = {A, B, C};
    s.FillPolygon(tri, kFigureFill);
    s.StrokePolygon(tri, kFigureLine, f.line);
    const float fs = f.fontPx;
    const float q = std::min({12 * f.scale, t.w * 0.3f, t.h * 0.3f});
    s.StrokeRect(Point{C.x, C.y - q}, Point{C.x + q, C.y}, kFigureLine, f.line * 0.6f, 0);
    f.Label("a", Point{C.x - fs * 0.7f, (A.y + C.y) / 2}, kText);
    f.Label("b", Point{(C.x + B.x) / 2, C.y + fs * 0.75f}, kText);
    const float len = std::hypot(B.x - A.x, B.y - A.y);
    const float nx = (B.y - A.y) / len, ny = -(B.x - A.x) / len;  // outward normal of the hypotenuse
    f.Label("c", Point{(A.x + B.x) / 2 - nx * fs * 0.8f, (A.y + B.y) / 2 - ny * fs * 0.8f}, kText);
    f.Label("γ", Point{C.x + q + fs * 0.55f, C.y - q - fs * 0.45f}, kAccent);
    f.Label("α", Point{B.x - fs * 1.3f, B.y - fs * 0.55f}, kAccent);
    f.Label("β", Point{A.x + fs * 0.6f, A.y + fs * 1.4f}, kAccent);
}

const FigureRegistration kRight("right-triangle", &DrawRightTriangle);

}  // namespace
}  // namespace orv::figures
