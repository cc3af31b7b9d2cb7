// The isosceles triangle: base b along the bottom, the two equal sides a up to
// the apex, the height h dashed from the apex to the base; base angles α at
// both ends of the base, apex angle β. Values [a, b, h]; the drawing takes the
// proportions of b and h (a follows from them).
#include "app/figures/figures.h"

namespace orv::figures {
namespace {

using namespace palette;

void DrawIsosceles(const FigureContext& f) {
    Sketch& s = f.sketch;
    float b = f.Value(1, 6), h = f.Value(2, 4);
    KeepThickness(b, h);
    Diagram d(f);
    const Point L{0, h}, R{b, h}, A{b / 2, 0}, M{b / 2, h};
    d.Outline({A, L, R});
    d.Line(A, M);
    d.Angle("α", L, A, R);
    d.Angle("α", R, A, L);
    d.Angle("β", A, L, R);
    d.Side("a", A, L);
    d.Side("a", A, R);
    d.Side("b", L, R);
    d.Beside("h", A, M);
    d.Fit();

    const Point tri[] = {d.At(A), d.At(L), d.At(R)};
    s.FillPolygon(tri, kFigureFill);
    f.Stroke(tri, kFigureLine, f.line);
    f.Dashed(d.At(A), d.At(M), kMuted, f.line * 0.6f, 5 * f.scale);
    d.DrawLabels();
}

const FigureRegistration kIsosceles("isosceles-diagram", &DrawIsosceles);

}  // namespace
}  // namespace orv::figures
