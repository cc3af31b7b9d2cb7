// The isosceles triangle: base b along the bottom, the two equal sides a up to
// the apex, the height h dashed from the apex to the base; base angles α at
// both ends of the base, apex angle β. Values [a, b, h]; the drawing takes the
// proportions of b and h (a follows from them).
#include <cmath>

#include "app/figures/figures.h"

namespace orv::figures {
namespace {

using namespace palette;

void DrawIsosceles(const FigureContext& f) {
    Sketch& s = f.sketch;
    const float b = f.Value(1, 6), h = f.Value(2, 4);
    const Box t = f.Fit(b, h);
    const Point L{t.x, t.y + t.h}, R{t.x + t.w, t.y + t.h}, A{t.x + t.w / 2, t.y}, M{A.x, L.y};
    const Point tri[] = {A, L, R};
    s.FillPolygon(tri, kFigureFill);
    s.StrokePolygon(tri, kFigureLine, f.line);
    f.Dashed(A, M, kMuted, f.line * 0.6f, 5 * f.scale);
    const float fs = f.fontPx;

    // The side labels sit outside each equal side, at its middle.
    const float len = std::hypot(A.x - L.x, A.y - L.y);
    const float nx = (A.y - L.y) / len, ny = -(A.x - L.x) / len;  // outward normal of the left side
    f.Label("a", Point{(A.x + L.x) / 2 + nx * fs * 0.8f, (A.y + L.y) / 2 + ny * fs * 0.8f}, kText);
    f.Label("a", Point{(A.x + R.x) / 2 - nx * fs * 0.8f, (A.y + R.y) / 2 + ny * fs * 0.8f}, kText);
    f.Label("b", Point{(L.x + R.x) / 2 + fs * 1.2f, L.y + fs * 0.75f}, kText);
    f.Label("h", Point{M.x - fs * 0.6f, (A.y + M.y) / 2 + fs * 0.6f}, kText);
    // Angle labels go inside the corners while the base leaves room for them,
    // else just outside, so a narrow triangle stays readable.
    if (t.w > fs * 5) {
        f.Label("α", Point{L.x + fs * 1.4f, L.y - fs * 0.55f}, kAccent);
        f.Label("α", Point{R.x - fs * 1.4f, R.y - fs * 0.55f}, kAccent);
    } else {
        f.Label("α", Point{L.x - fs * 0.7f, L.y - fs * 0.4f}, kAccent);
        f.Label("α", Point{R.x + fs * 0.7f, R.y - fs * 0.4f}, kAccent);
    }
    if (t.w > fs * 3 && t.h > fs * 3)
        f.Label("β", Point{A.x + fs * 0.5f, A.y + fs * 1.8f}, kAccent);
    else
        f.Label("β", Point{A.x + fs * 0.9f, A.y + fs * 0.1f}, kAccent);
}

const FigureRegistration kIsosceles("isosceles-diagram", &DrawIsosceles);

}  // namespace
}  // namespace orv::figures
