// The circle calculator's diagram: radius r from the centre, a vertical
// diameter d and the circumference L; values [r]. A circle keeps its shape,
// so only the labels matter.
#include "app/figures/drawings.h"

namespace orv::figures {
namespace {

using namespace palette;

void DrawCircleDiagram(const FigureContext& f) {
    Sketch& s = f.sketch;
    Diagram d(f);
    const Point O{0, 0}, E{1, 0}, N{0, -1}, S{0, 1};
    d.Circle(O, 1);
    d.Line(O, E);
    d.Line(N, S);
    d.Beside("r", O, E);
    d.Beside("d", O, S);
    d.Toward("L", Point{-0.7071068f, -0.7071068f}, Point{-1, -1}, kAccent);
    d.Fit();

    const Point o = d.At(O);
    const float radius = d.Scale();
    s.FillCircle(o, radius, kFigureFill);
    s.StrokeCircle(o, radius, kFigureLine, f.line);
    s.Line(o, d.At(E), kFigureLine, f.line * 0.8f);
    s.Line(d.At(N), d.At(S), kMuted, f.line * 0.6f);
    s.FillCircle(o, f.line * 1.2f, kFigureLine);
    d.DrawLabels();
}

const FigureRegistration kCircle("circle-diagram", &DrawCircleDiagram);

}  // namespace
}  // namespace orv::figures
