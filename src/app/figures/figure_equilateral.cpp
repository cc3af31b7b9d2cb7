// The equilateral triangle: side a along the bottom, sides b and c up to the
// apex, the height h dashed from the apex to the base; angles α, β at the base
// and γ at the apex. Values [a, h]; the drawing takes the proportions of a and h.
#include <algorithm>
#include <cmath>

#include "app/figures/figures.h"

namespace orv::figures {
namespace {

using namespace palette;

void DrawEquilateral(const FigureContext& f) {
    Sketch& s = f.sketch;
    const float a = f.Value(0, 2), h = f.Value(1, 1.7320508f);
    const Box t = f.Fit(a, h);
    const Point L{t.x, t.y + t.h}, R{t.x + t.w, t.y + t.h}, A{t.x + t.w / 2, t.y}, M{A.x, L.y};
    const Point tri[] = {A, L, R};
    s.FillPolygon(tri, kFigureFill);
    s.StrokePolygon(tri, kFigureLine, f.line);
    const float fs = f.fontPx;
    f.Dashed(A, M, kMuted, f.line * 0.6f, 5 * f.scale);

    const float len = std::hypot(A.x - L.x, A.y - L.y);
    const float nx = (A.y - L.y) / len, ny = -(A.x - L.x) / len;  // outward normal of the left side
    f.Label("a", Point{(L.x + R.x) / 2 + fs * 1.2f, L.y + fs * 0.75f}, kText);
    f.Label("b", Point{(A.x + R.x) / 2 - nx * fs * 0.8f, (A.y + R.y) / 2 + ny * fs * 0.8f}, kText);
    f.Label("c", Point{(A.x + L.x) / 2 + nx * fs * 0.8f, (A.y + L.y) / 2 + ny * fs * 0.8f}, kText);
    f.Label("h", Point{M.x - fs * 0.6f, (A.y + M.y) / 2 + fs * 0.6f}, kText);
    f.Label("α", Point{L.x + fs * 1.4f, L.y - fs * 0.55f}, kAccent);
    f.Label("β", Point{R.x - fs * 1.4f, R.y - fs * 0.55f}, kAccent);
    f.Label("γ", Point{A.x + fs * 0.5f, A.y + fs * 1.8f}, kAccent);
}

const FigureRegistration kEquilateral("equilateral-diagram", &DrawEquilateral);

}  // namespace
}  // namespace orv::figures
