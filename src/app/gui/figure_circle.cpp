// The circle calculator's diagram: radius r from the centre, a vertical
// diameter d and the circumference L; values [r]. A circle keeps its shape,
// so only the labels matter.
#include <algorithm>

#include "app/gui/figures.h"
#include "app/gui/theme.h"

namespace orv::gui {
namespace {

void DrawCircleDiagram(const FigureContext& f) {
    using namespace theme;
    const Rect t = f.Fit(1, 1);
    const float radius = std::min(t.w, t.h) / 2;
    const ImVec2 o(t.x + t.w / 2, t.y + t.h / 2);
    f.dl->AddCircleFilled(o, radius, kFigureFill, 64);
    f.dl->AddCircle(o, radius, kFigureLine, 64, f.line);
    const float fs = f.fonts.body->FontSize;
    f.dl->AddLine(o, ImVec2(o.x + radius, o.y), kFigureLine, f.line * 0.8f);
    f.dl->AddLine(ImVec2(o.x, o.y - radius), ImVec2(o.x, o.y + radius), kMuted, f.line * 0.6f);
    f.dl->AddCircleFilled(o, f.line * 1.2f, kFigureLine);
    f.Label("r", ImVec2(o.x + radius / 2, o.y - fs * 0.6f), kText);
    f.Label("d", ImVec2(o.x - fs * 0.6f, o.y + radius / 2), kText);
    f.Label("L", ImVec2(o.x - radius * 0.71f - fs * 0.6f, o.y - radius * 0.71f - fs * 0.4f), kAccent);
}

const FigureRegistration kCircle("circle-diagram", &DrawCircleDiagram);

}  // namespace
}  // namespace orv::gui
