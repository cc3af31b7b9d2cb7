// The equilateral triangle: side a along the bottom, sides b and c up to the
// apex, the height h dashed from the apex to the base; angles α, β at the base
// and γ at the apex. Values [a, h]; the drawing takes the proportions of a and h.
#include "app/figures/figures.h"

namespace orv::figures {
namespace {

using namespace palette;

void DrawEquilateral(const FigureContext& f) {
    Sketch& s = f.sketch;
    float a = f.Value(0, 2), h = f.Value(1, 1.7320508f);
    KeepThickness(a, h);
    Diagram d(f);
    const Point L{0, h}, R{a, h}, A{a / 2, 0}, M{a / 2, h};
    d.Outline({A, L, R});
    d.Line(A, M);
    d.Angle("α", L, A, R);
    d.Angle("β", R, A, L);
    d.Angle("γ", A, L, R);
    d.Side("a", L, R);
    d.Side("b", A, R);
    d.Side("c", A, L);
    d.Beside("h", A, M);
    d.Fit();

    const Point tri[] = {d.At(A), d.At(L), d.At(R)};
    s.FillPolygon(tri, kFigureFill);
    f.Stroke(tri, kFigureLine, f.line);
    f.Dashed(d.At(A), d.At(M), kMuted, f.line * 0.6f, 5 * f.scale);
    d.DrawLabels();
}

const FigureRegistration kEquilateral("equilateral-diagram", &DrawEquilateral);

}  // namespace
}  // namespace orv::figures
