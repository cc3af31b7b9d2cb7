// The square calculator's diagram: side a along the base and up the left
// side, the diagonal d from the lower left to the upper right corner, and the
// right angle α at the lower right; values [a, d].
#include <algorithm>

#include "app/figures/drawings.h"

namespace orv::figures {
namespace {

using namespace palette;

void DrawSquareDiagram(const FigureContext& f) {
    Sketch& s = f.sketch;
    Diagram d(f);
    const Point TL{0, 0}, TR{1, 0}, BR{1, 1}, BL{0, 1};
    d.Outline({TL, TR, BR, BL});
    d.Line(BL, TR);
    d.Angle("α", BR, TR, BL);
    d.Side("a", BL, BR);
    d.Side("a", TL, BL);
    d.Beside("d", BL, TR);
    d.Fit();

    const Point tl = d.At(TL), br = d.At(BR), bl = d.At(BL), tr = d.At(TR);
    s.FillRect(tl, br, kFigureFill, 0);
    s.StrokeRect(tl, br, kFigureLine, f.line, 0);
    s.Line(bl, tr, kMuted, f.line * 0.7f);
    const float q = std::min(12 * f.scale, (br.x - tl.x) * 0.25f);
    s.StrokeRect(Point{br.x - q, br.y - q}, br, kFigureLine, f.line * 0.6f, 0);
    d.DrawLabels();
}

const FigureRegistration kSquare("square-diagram", &DrawSquareDiagram);

}  // namespace
}  // namespace orv::figures
