// The rectangle calculator's diagram: side a upright on the left (the height),
// b along the base, c = a on the right, d = b on top, the right angle α at the
// lower left; values [a, b], drawn to the solved proportions.
#include <algorithm>

#include "app/figures/figures.h"

namespace orv::figures {
namespace {

using namespace palette;

void DrawRectangleDiagram(const FigureContext& f) {
    Sketch& s = f.sketch;
    const float a = f.Value(0, 2), b = f.Value(1, 3);
    const Box t = f.Fit(b, a);
    const Point tl{t.x, t.y}, br{t.x + t.w, t.y + t.h}, bl{t.x, t.y + t.h};
    s.FillRect(tl, br, kFigureFill, 0);
    s.StrokeRect(tl, br, kFigureLine, f.line, 0);
    const float fs = f.fontPx;
    const float q = std::min({12 * f.scale, t.w * 0.3f, t.h * 0.3f});
    s.StrokeRect(Point{bl.x, bl.y - q}, Point{bl.x + q, bl.y}, kFigureLine, f.line * 0.6f, 0);
    f.Label("a", Point{tl.x - fs * 0.7f, (tl.y + bl.y) / 2}, kText);
    f.Label("b", Point{(bl.x + br.x) / 2, bl.y + fs * 0.75f}, kText);
    f.Label("c", Point{br.x + fs * 0.7f, (tl.y + bl.y) / 2}, kText);
    f.Label("d", Point{(bl.x + br.x) / 2, tl.y - fs * 0.75f}, kText);
    f.Label("α", Point{bl.x + q + fs * 0.55f, bl.y - q - fs * 0.45f}, kAccent);
}

const FigureRegistration kRectangle("rectangle-diagram", &DrawRectangleDiagram);

}  // namespace
}  // namespace orv::figures
