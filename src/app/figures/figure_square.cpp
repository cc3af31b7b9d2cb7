// The square calculator's diagram: side a along the base and up the left
// side, the diagonal d from the lower left to the upper right corner, and the
// right angle α at the lower right; values [a, d].
#include <algorithm>

#include "app/figures/figures.h"

namespace orv::figures {
namespace {

using namespace palette;

void DrawSquareDiagram(const FigureContext& f) {
    Sketch& s = f.sketch;
    const Box t = f.Fit(1, 1);
    const Point tl{t.x, t.y}, br{t.x + t.w, t.y + t.h}, bl{t.x, t.y + t.h}, tr{t.x + t.w, t.y};
    s.FillRect(tl, br, kFigureFill, 0);
    s.StrokeRect(tl, br, kFigureLine, f.line, 0);
    s.Line(bl, tr, kMuted, f.line * 0.7f);
    const float fs = f.fontPx;
    const float q = std::min(12 * f.scale, t.w * 0.25f);
    s.StrokeRect(Point{br.x - q, br.y - q}, br, kFigureLine, f.line * 0.6f, 0);
    f.Label("a", Point{(bl.x + br.x) / 2, bl.y + fs * 0.75f}, kText);
    f.Label("a", Point{bl.x - fs * 0.7f, (tl.y + bl.y) / 2}, kText);
    f.Label("d", Point{(bl.x + tr.x) / 2 + fs * 0.5f, (bl.y + tr.y) / 2 + fs * 0.5f}, kText);
    f.Label("α", Point{br.x - q - fs * 0.6f, br.y - q - fs * 0.5f}, kAccent);
}

const FigureRegistration kSquare("square-diagram", &DrawSquareDiagram);

}  // namespace
}  // namespace orv::figures
