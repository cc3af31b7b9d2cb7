// The ellipse calculator's diagram: the major axis across and the minor axis
// up, the semi-axes a and b from the centre, both foci F₁ and F₂ on the major
// axis with the focal distance c from the centre to F₁; values [a, b], drawn
// to their proportions (at least a tenth as thick as long).
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "app/figures/drawings.h"

namespace orv::figures {
namespace {

using namespace palette;

constexpr size_t kSides = 64;  // the outline's polygon: smooth at any size a phone shows

template <size_t... I>
void OutlineOf(Diagram& d, const std::array<Point, sizeof...(I)>& p, std::index_sequence<I...>) {
    d.Outline({p[I]...});
}

void DrawEllipseDiagram(const FigureContext& f) {
    Sketch& s = f.sketch;
    float a = f.Value(0, 1.6f), b = f.Value(1, 1.0f);
    if (b > a) std::swap(a, b);
    float width = 2 * a, height = 2 * b;
    KeepThickness(width, height);
    a = width / 2, b = height / 2;
    // The foci of the ellipse as drawn, so that they sit where its shape puts them.
    const float c = std::sqrt(std::max(0.0f, (a - b) * (a + b)));

    std::array<Point, kSides> outline;
    for (size_t i = 0; i < kSides; ++i) {
        const float t = 6.2831855f * static_cast<float>(i) / kSides;
        outline[i] = Point{a * std::cos(t), -b * std::sin(t)};
    }
    const Point O{0, 0}, V{a, 0}, W{-a, 0}, N{0, -b}, S{0, b}, F1{-c, 0}, F2{c, 0};
    const float dot = f.line * 1.6f;

    Diagram d(f);
    OutlineOf(d, outline, std::make_index_sequence<kSides>());
    d.Line(W, V);
    d.Line(N, S);
    d.Keep(F1, {}, dot, dot);
    d.Keep(F2, {}, dot, dot);
    d.Beside("a", O, V);
    d.Beside("b", O, N);
    d.Beside("c", O, F1, kAccent);
    // A focus's name above or below it: beside a short stretch of the axis through it.
    const Point along{0.001f * a, 0};
    d.Focus("F₁", F1, along);
    d.Focus("F₂", F2, along);
    d.Fit();

    std::array<Point, kSides> px;
    for (size_t i = 0; i < kSides; ++i) px[i] = d.At(outline[i]);
    s.FillPolygon(px, kFigureFill);
    f.Stroke(px, kFigureLine, f.line);
    f.Dashed(d.At(W), d.At(V), kMuted, f.line * 0.6f, 5 * f.scale);
    f.Dashed(d.At(N), d.At(S), kMuted, f.line * 0.6f, 5 * f.scale);
    s.Line(d.At(O), d.At(V), kFigureLine, f.line * 0.8f);
    s.Line(d.At(O), d.At(N), kFigureLine, f.line * 0.8f);
    s.Line(d.At(O), d.At(F1), kAccent, f.line * 0.8f);
    s.FillCircle(d.At(O), f.line * 1.2f, kFigureLine);
    s.FillCircle(d.At(F1), dot, kAccent);
    s.FillCircle(d.At(F2), dot, kAccent);
    d.DrawLabels();
}

const FigureRegistration kEllipse("ellipse-diagram", &DrawEllipseDiagram);

}  // namespace
}  // namespace orv::figures
