// The rectangle calculator's diagram: side a upright on the left (the height),
// b along the base, c = a on the right, d = b on top, the right angle α at the
// lower left; values [a, b], drawn to the solved proportions.
#include <algorithm>

#include "app/gui/figures.h"
#include "app/gui/theme.h"

namespace orv::gui {
namespace {

void DrawRectangleDiagram(const FigureContext& f) {
    using namespace theme;
    const float a = f.Value(0, 2), b = f.Value(1, 3);
    const Rect t = f.Fit(b, a);
    const ImVec2 tl(t.x, t.y), br(t.x + t.w, t.y + t.h), bl(t.x, t.y + t.h);
    f.dl->AddRectFilled(tl, br, kFigureFill);
    f.dl->AddRect(tl, br, kFigureLine, 0, 0, f.line);
    const float fs = f.fonts.body->FontSize;
    const float q = std::min({12 * f.scale, t.w * 0.3f, t.h * 0.3f});
    f.dl->AddRect(ImVec2(bl.x, bl.y - q), ImVec2(bl.x + q, bl.y), kFigureLine, 0, 0, f.line * 0.6f);
    f.Label("a", ImVec2(tl.x - fs * 0.7f, (tl.y + bl.y) / 2), kText);
    f.Label("b", ImVec2((bl.x + br.x) / 2, bl.y + fs * 0.75f), kText);
    f.Label("c", ImVec2(br.x + fs * 0.7f, (tl.y + bl.y) / 2), kText);
    f.Label("d", ImVec2((bl.x + br.x) / 2, tl.y - fs * 0.75f), kText);
    f.Label("α", ImVec2(bl.x + q + fs * 0.55f, bl.y - q - fs * 0.45f), kAccent);
}

const FigureRegistration kRectangle("rectangle-diagram", &DrawRectangleDiagram);

}  // namespace
}  // namespace orv::gui
