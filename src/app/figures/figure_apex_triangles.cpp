// The equilateral and isosceles diagrams: a triangle on its base with its
// apex above the base's middle and its height h dashed from the apex down,
// drawn to the proportions of its base and height.
//  - equilateral: side a along the bottom, sides b and c up to the apex;
//    angles α, β at the base and γ at the apex. Values [a, h].
//  - isosceles: base b along the bottom, the two equal sides a up to the
//    apex; base angles α at both ends of the base, apex angle β. Values
//    [a, b, h]; a follows from b and h.
#include "app/figures/drawings.h"

namespace orv::figures {
namespace {

struct ApexLabels {
    const char *left, *right, *apex;  // angles at the base's ends and at the apex
    const char *base, *leftSide, *rightSide, *height;
};

void DrawApexTriangle(const FigureContext& f, float base, float height, const ApexLabels& l) {
    KeepThickness(base, height);
    Diagram d(f);
    const Point L{0, height}, R{base, height}, A{base / 2, 0}, M{base / 2, height};
    d.Outline({A, L, R});
    d.Line(A, M);
    d.Angle(l.left, L, A, R);
    d.Angle(l.right, R, A, L);
    d.Angle(l.apex, A, L, R);
    // The height before the base: where the triangle has no room for it
    // beside its line, it takes the place under its foot and the base's name
    // moves aside (or under it), rather than h ending up far from its line.
    d.Height(l.height, A, M);
    d.Side(l.leftSide, A, L);
    d.Side(l.rightSide, A, R);
    d.Side(l.base, L, R);
    d.Fit();

    const Point tri[] = {d.At(A), d.At(L), d.At(R)};
    f.sketch.FillPolygon(tri, palette::kFigureFill);
    f.Stroke(tri, palette::kFigureLine, f.line);
    f.Dashed(d.At(A), d.At(M), palette::kMuted, f.line * 0.6f, 5 * f.scale);
    d.DrawLabels();
}

const FigureRegistration kApexTriangles[] = {
    {"equilateral-diagram",
     [](const FigureContext& f) {
         DrawApexTriangle(f, f.Value(0, 2), f.Value(1, 1.7320508f), ApexLabels{"α", "β", "γ", "a", "c", "b", "h"});
     }},
    {"isosceles-diagram",
     [](const FigureContext& f) {
         DrawApexTriangle(f, f.Value(1, 6), f.Value(2, 4), ApexLabels{"α", "α", "β", "b", "a", "a", "h"});
     }},
};

}  // namespace
}  // namespace orv::figures
