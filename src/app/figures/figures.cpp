/*
 * Keeps a map from shape name to drawing function, filled by FigureRegistration objects, and draws
 * a figure by looking its name up there. DrawFigure takes the label margin off the box, works out
 * the stroke width and hands both to the drawing in a FigureContext, whose helpers then draw on
 * the same Sketch.
 */
#include "app/figures/figures.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace orv::figures {

namespace {
// A function-local static, so the map exists as soon as the first registration needs it, whatever
// order the start-up constructors run in.
std::map<std::string, FigureDrawer>& Drawers() {
    static std::map<std::string, FigureDrawer> drawers;
    return drawers;
}
}  // namespace

FigureRegistration::FigureRegistration(const char* shape, FigureDrawer draw) { Drawers()[shape] = draw; }

std::vector<std::string> FigureNames() {
    std::vector<std::string> names;
    for (const auto& [name, draw] : Drawers()) names.push_back(name);
    return names;
}

bool HasFigure(const std::string& shape) { return Drawers().count(shape) > 0; }

Box FigureContext::Fit(float w, float h) const {
    // The smaller ratio wins: 1:1 in a 200 x 100 box gives k = 100, so a 100 x 100 square 50 from
    // the left.
    const float k = std::min(box.w / w, box.h / h);
    const float fw = std::max(4.0f, w * k), fh = std::max(4.0f, h * k);
    return Box{box.x + (box.w - fw) / 2, box.y + (box.h - fh) / 2, fw, fh};
}

void FigureContext::Label(const char* text, Point at, Color color) const {
    if (labels) sketch.Text(text, at, fontPx, color);
}

void FigureContext::Dashed(Point p, Point q, Color color, float width, float dash) const {
    const float len = std::hypot(q.x - p.x, q.y - p.y);
    if (!(len > 0)) return;
    if (!(dash > 0) || len / dash > 4096) {  // too fine to show as dashes
        sketch.Line(p, q, color, width);
        return;
    }
    const float ux = (q.x - p.x) / len, uy = (q.y - p.y) / len;
    // Each step covers a dash and a gap: length 10 with dash 4 draws 0 to 4 and 8 to 10, the last
    // one cut at the end.
    for (float s = 0; s < len; s += 2 * dash) {
        const float e = std::min(len, s + dash);
        sketch.Line(Point{p.x + ux * s, p.y + uy * s}, Point{p.x + ux * e, p.y + uy * e}, color, width);
    }
}

bool DrawFigure(Sketch& sketch, const std::string& shape, Box r, const DiagramValues& v, float scale, bool labels,
                float fontPx) {
    auto it = Drawers().find(shape);
    if (it == Drawers().end()) return false;
    const float margin = labels ? fontPx * 1.6f : 2.0f;
    const Box in{r.x + margin, r.y + margin * 0.6f, r.w - 2 * margin, r.h - 1.4f * margin};
    // The name is known, so a box too small to draw in still counts as success.
    if (in.w <= 4 || in.h <= 4) return true;
    const float line = (labels ? 2.5f : 2.0f) * std::max(1.0f, scale * 0.6f);
    it->second(FigureContext{sketch, in, v, scale, fontPx, labels, line});
    return true;
}

}  // namespace orv::figures
