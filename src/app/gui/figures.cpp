/*
 * Maps shape names to drawing functions. FigureRegistration objects fill the table as they are
 * constructed. DrawFigure looks a name up, takes margins off the rectangle and hands the drawer a
 * FigureContext, whose Fit and Label place shape and text.
 */
#include "app/gui/figures.h"

#include <algorithm>
#include <map>

namespace orv::gui {

namespace {
std::map<std::string, FigureDrawer>& Drawers() {
    // Built on first call, so registrations in other files work whatever order their statics are
    // initialised in.
    static std::map<std::string, FigureDrawer> drawers;
    return drawers;
}
}  // namespace

FigureRegistration::FigureRegistration(const char* shape, FigureDrawer draw) { Drawers()[shape] = draw; }

Rect FigureContext::Fit(float w, float h) const {
    const float k = std::min(box.w / w, box.h / h);
    // The floor of 4 acts on each side alone: 100:1 in a 100 by 50 box becomes 100 by 4, not 100
    // by 1.
    const float fw = std::max(4.0f, w * k), fh = std::max(4.0f, h * k);
    return Rect{box.x + (box.w - fw) / 2, box.y + (box.h - fh) / 2, fw, fh};
}

void FigureContext::Label(const char* text, ImVec2 at, ImU32 color) const {
    if (!labels) return;
    const ImVec2 s = fonts.body->CalcTextSizeA(fonts.body->FontSize, FLT_MAX, 0, text);
    dl->AddText(fonts.body, fonts.body->FontSize, ImVec2(at.x - s.x / 2, at.y - s.y / 2), color, text);
}

void DrawFigure(const std::string& shape, Rect r, const DiagramValues& v, const Fonts& fonts, float scale,
                bool labels) {
    auto it = Drawers().find(shape);
    if (it == Drawers().end()) return;
    const float margin = labels ? fonts.body->FontSize * 1.6f : 2.0f;
    // The top gives up 0.6 of the margin and the bottom 0.8, 1.4 in all.
    const Rect in{r.x + margin, r.y + margin * 0.6f, r.w - 2 * margin, r.h - 1.4f * margin};
    if (in.w <= 4 || in.h <= 4) return;
    const float line = (labels ? 2.5f : 2.0f) * std::max(1.0f, scale * 0.6f);
    it->second(FigureContext{ImGui::GetWindowDrawList(), in, v, fonts, scale, labels, line});
}

}  // namespace orv::gui
