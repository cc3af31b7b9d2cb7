// The rectangle calculator's diagram: side a upright on the left (the height),
// b along the base, c = a on the right, d = b on top, the right angle α at the
// lower left; values [a, b], drawn to the solved proportions.
#include <algorithm>

#include "app/figures/drawings.h"

namespace orv::figures {
namespace {

using namespace palette;

void DrawRectangleDiagram(const FigureContext& f) {
    Sketch& s = f.sketch;
    float a = f.Value(0, 2), b = f.Value(1, 3);
    KeepThickness(a, b);
    Diagram d(f);
    const Point TL{0, 0}, TR{b, 0}, BR{b, a}, BL{0, a};
    d.Outline({TL, TR, BR, BL});
    d.Angle("α", BL, TL, BR);
    d.Side("a", TL, BL);
    d.Side("b", BL, BR);
    d.Side("c", TR, BR);
    d.Side("d", TL, TR);
    d.Fit();

    const Point tl = d.At(TL), br = d.At(BR), bl = d.At(BL);
    s.FillRect(tl, br, kFigureFill, 0);
    s.StrokeRect(tl, br, kFigureLine, f.line, 0);
    const float q = std::min({12 * f.scale, (br.x - tl.x) * 0.3f, (br.y - tl.y) * 0.3f});
    s.StrokeRect(Point{bl.x, bl.y - q}, Point{bl.x + q, bl.y}, kFigureLine, f.line * 0.6f, 0);
    d.DrawLabels();
}

const FigureRegistration kRectangle("rectangle-diagram", &DrawRectangleDiagram);

}  // namespace
}  // namespace orv::figures
