// The scalene calculator's diagram: base a along the bottom, β at its left end
// (between a and b), α at its right end (between a and c), γ at the apex, and
// the height h dropped from the apex onto the line of a. Values [a, b, c, h];
// drawn to those proportions when solved, as a neutral triangle otherwise.
#include <algorithm>
#include <cmath>

#include "app/figures/drawings.h"

namespace orv::figures {
namespace {

using namespace palette;

void DrawScalene(const FigureContext& f) {
    Sketch& s = f.sketch;
    const float a = f.Value(0, 6), b = f.Value(1, 4.2f), c = f.Value(2, 5.2f);
    // Apex position along the base from the β end: b · cos β by the law of cosines.
    float foot = (a * a + b * b - c * c) / (2 * a);
    float h = f.Value(3, 0);
    if (h <= 0) h = std::sqrt(std::max(b * b - foot * foot, 0.0f));
    foot = std::clamp(foot, -4 * a, 5 * a);
    const float left = std::min(0.0f, foot), right = std::max(a, foot);
    // A very slender triangle is widened or raised to a visible thickness.
    const float width = right - left;
    float wide = width;
    KeepThickness(wide, h);
    const float sx = wide / width;
    Diagram d(f);
    const Point B{-left * sx, h};          // β: base meets b
    const Point A{(a - left) * sx, h};     // α: base meets c
    const Point G{(foot - left) * sx, 0};  // γ: b meets c
    const Point H{G.x, h};                 // foot of the height
    const bool beyond = H.x < B.x || H.x > A.x;
    // The right-angle mark at the foot, on the side of the base.
    const float side = H.x <= (B.x + A.x) / 2 ? 1.0f : -1.0f;
    const float q = 8 * f.scale;
    d.Outline({B, A, G});
    d.Line(G, H);
    if (beyond) d.Line(Point{std::min(H.x, B.x), h}, Point{std::max(H.x, A.x), h});
    d.Keep(H, Point{side * q / 2, -q / 2}, q / 2, q / 2);
    d.Angle("β", B, A, G);
    d.Angle("α", A, B, G);
    d.Angle("γ", G, B, A);
    // The height before the sides, so that it stays by its line (see the
    // apex triangles).
    d.Height("h", G, H, kAccent);
    d.Side("a", B, A);
    d.Side("b", B, G);
    d.Side("c", A, G);
    d.Fit();

    const Point pb = d.At(B), pa = d.At(A), pg = d.At(G), ph = d.At(H);
    const Point tri[] = {pb, pa, pg};
    s.FillPolygon(tri, kFigureFill);
    // The foot beyond the base: extend its line thinly.
    if (beyond) s.Line(Point{std::min(ph.x, pb.x), ph.y}, Point{std::max(ph.x, pa.x), ph.y}, kMuted, f.line * 0.5f);
    f.Stroke(tri, kFigureLine, f.line);
    f.Dashed(pg, ph, kAccent, f.line * 0.7f, 5 * f.scale);
    const float mark = std::min(q, (ph.y - pg.y) * 0.3f);
    if (ph.y - pg.y > 2 * mark)
        s.StrokeRect(Point{std::min(ph.x, ph.x + side * mark), ph.y - mark},
                     Point{std::max(ph.x, ph.x + side * mark), ph.y}, kAccent, f.line * 0.5f, 0);
    d.DrawLabels();
}

const FigureRegistration kScalene("scalene-diagram", &DrawScalene);

}  // namespace
}  // namespace orv::figures
