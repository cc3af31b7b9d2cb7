// The square calculator's diagram: side a along the base and up the left
// side, the diagonal d from the lower left to the upper right corner, and the
// right angle α at the lower right; values [a, d].
#include <algorithm>

#include "app/gui/figures.h"
#include "app/gui/theme.h"

namespace orv::gui {
namespace {

void DrawSquareDiagram(const FigureContext& f) {
    using namespace theme;
    const Rect t = f.Fit(1, 1);
    const ImVec2 tl(t.x, t.y), br(t.x + t.w, t.y + t.h), bl(t.x, t.y + t.h), tr(t.x + t.w, t.y);
    f.dl->AddRectFilled(tl, br, kFigureFill);
    f.dl->AddRect(tl, br, kFigureLine, 0, 0, f.line);
    f.dl->AddLine(bl, tr, kMuted, f.line * 0.7f);
    const float fs = f.fonts.body->FontSize;
    const float q = std::min(12 * f.scale, t.w * 0.25f);
    f.dl->AddRect(ImVec2(br.x - q, br.y - q), br, kFigureLine, 0, 0, f.line * 0.6f);
    f.Label("a", ImVec2((bl.x + br.x) / 2, bl.y + fs * 0.75f), kText);
    f.Label("a", ImVec2(bl.x - fs * 0.7f, (tl.y + bl.y) / 2), kText);
    f.Label("d", ImVec2((bl.x + tr.x) / 2 + fs * 0.5f, (bl.y + tr.y) / 2 + fs * 0.5f), kText);
    f.Label("α", ImVec2(br.x - q - fs * 0.6f, br.y - q - fs * 0.5f), kAccent);
}

const FigureRegistration kSquare("square-diagram", &DrawSquareDiagram);

}  // namespace
}  // namespace orv::gui
