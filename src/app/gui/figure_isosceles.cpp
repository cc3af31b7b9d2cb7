// The isosceles triangle: base b along the bottom, the two equal sides a up to
// the apex, the height h dashed from the apex to the base; base angles α at
// both ends of the base, apex angle β. Values [a, b, h]; the drawing takes the
// proportions of b and h (a follows from them).
#include <algorithm>
#include <cmath>

#include "app/gui/figures.h"
#include "app/gui/theme.h"

namespace orv::gui {
namespace {

void DashedLine(ImDrawList* dl, ImVec2 from, ImVec2 to, ImU32 color, float width, float dash) {
    const float len = std::hypot(to.x - from.x, to.y - from.y);
    if (len <= 0) return;
    const float ux = (to.x - from.x) / len, uy = (to.y - from.y) / len;
    for (float s = 0; s < len; s += 2 * dash) {
        const float e = std::min(len, s + dash);
        dl->AddLine(ImVec2(from.x + ux * s, from.y + uy * s), ImVec2(from.x + ux * e, from.y + uy * e), color, width);
    }
}

void DrawIsosceles(const FigureContext& f) {
    using namespace theme;
    const float b = f.Value(1, 6), h = f.Value(2, 4);
    const Rect t = f.Fit(b, h);
    const ImVec2 L(t.x, t.y + t.h), R(t.x + t.w, t.y + t.h), A(t.x + t.w / 2, t.y), M(A.x, L.y);
    f.dl->AddTriangleFilled(A, L, R, kFigureFill);
    f.dl->AddTriangle(A, L, R, kFigureLine, f.line);
    DashedLine(f.dl, A, M, kMuted, f.line * 0.6f, 5 * f.scale);
    const float fs = f.fonts.body->FontSize;

    // The side labels sit outside each equal side, at its middle.
    const float len = std::hypot(A.x - L.x, A.y - L.y);
    const float nx = (A.y - L.y) / len, ny = -(A.x - L.x) / len;  // outward normal of the left side
    f.Label("a", ImVec2((A.x + L.x) / 2 + nx * fs * 0.8f, (A.y + L.y) / 2 + ny * fs * 0.8f), kText);
    f.Label("a", ImVec2((A.x + R.x) / 2 - nx * fs * 0.8f, (A.y + R.y) / 2 + ny * fs * 0.8f), kText);
    f.Label("b", ImVec2((L.x + R.x) / 2 + fs * 1.2f, L.y + fs * 0.75f), kText);
    f.Label("h", ImVec2(M.x - fs * 0.6f, (A.y + M.y) / 2 + fs * 0.6f), kText);
    // Angle labels go inside the corners while the base leaves room for them,
    // else just outside, so a narrow triangle stays readable.
    if (t.w > fs * 5) {
        f.Label("α", ImVec2(L.x + fs * 1.4f, L.y - fs * 0.55f), kAccent);
        f.Label("α", ImVec2(R.x - fs * 1.4f, R.y - fs * 0.55f), kAccent);
    } else {
        f.Label("α", ImVec2(L.x - fs * 0.7f, L.y - fs * 0.4f), kAccent);
        f.Label("α", ImVec2(R.x + fs * 0.7f, R.y - fs * 0.4f), kAccent);
    }
    if (t.w > fs * 3 && t.h > fs * 3)
        f.Label("β", ImVec2(A.x + fs * 0.5f, A.y + fs * 1.8f), kAccent);
    else
        f.Label("β", ImVec2(A.x + fs * 0.9f, A.y + fs * 0.1f), kAccent);
}

const FigureRegistration kIsosceles("isosceles-diagram", &DrawIsosceles);

}  // namespace
}  // namespace orv::gui
