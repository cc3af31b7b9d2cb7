// The circle calculator's diagram: radius r from the centre, a vertical
// diameter d and the circumference L; values [r]. A circle keeps its shape,
// so only the labels matter.
#include <algorithm>

#include "app/figures/figures.h"

namespace orv::figures {
namespace {

using namespace palette;

void DrawCircleDiagram(const FigureContext& f) {
    Sketch& s = f.sketch;
    const Box t = f.Fit(1, 1);
    const float radius = std::min(t.w, t.h) / 2;
    const Point o{t.x + t.w / 2, t.y + t.h / 2};
    s.FillCircle(o, radius, kFigureFill);
    s.StrokeCircle(o, radius, kFigureLine, f.line);
    const float fs = f.fontPx;
    s.Line(o, Point{o.x + radius, o.y}, kFigureLine, f.line * 0.8f);
    s.Line(Point{o.x, o.y - radius}, Point{o.x, o.y + radius}, kMuted, f.line * 0.6f);
    s.FillCircle(o, f.line * 1.2f, kFigureLine);
    f.Label("r", Point{o.x + radius / 2, o.y - fs * 0.6f}, kText);
    f.Label("d", Point{o.x - fs * 0.6f, o.y + radius / 2}, kText);
    f.Label("L", Point{o.x - radius * 0.71f - fs * 0.6f, o.y - radius * 0.71f - fs * 0.4f}, kAccent);
}

const FigureRegistration kCircle("circle-diagram", &DrawCircleDiagram);

}  // namespace
}  // namespace orv::figures
