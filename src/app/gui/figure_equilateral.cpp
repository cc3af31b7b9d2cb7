// The equilateral triangle: side a along the bottom, sides b and c up to the
// apex, the height h dashed from the apex to the base; angles α, β at the base
// and γ at the apex. Values [a, h]; the drawing takes the proportions of a and h.
#include <algorithm>
#include <cmath>

#include "app/gui/figures.h"
#include "app/gui/theme.h"

namespace orv::gui {
namespace {

void DrawEquilateral(const FigureContext& f) {
    using namespace theme;
    const float a = f.Value(0, 2), h = f.Value(1, 1.7320508f);
    const Rect t = f.Fit(a, h);
    const ImVec2 L(t.x, t.y + t.h), R(t.x + t.w, t.y + t.h), A(t.x + t.w / 2, t.y), M(A.x, L.y);
    f.dl->AddTriangleFilled(A, L, R, kFigureFill);
    f.dl->AddTriangle(A, L, R, kFigureLine, f.line);
    const float fs = f.fonts.body->FontSize;
    const float dash = 5 * f.scale;
    for (float y = A.y; y < M.y; y += 2 * dash)
        f.dl->AddLine(ImVec2(A.x, y), ImVec2(A.x, std::min(M.y, y + dash)), kMuted, f.line * 0.6f);

    const float len = std::hypot(A.x - L.x, A.y - L.y);
    const float nx = (A.y - L.y) / len, ny = -(A.x - L.x) / len;  // outward normal of the left side
    f.Label("a", ImVec2((L.x + R.x) / 2 + fs * 1.2f, L.y + fs * 0.75f), kText);
    f.Label("b", ImVec2((A.x + R.x) / 2 - nx * fs * 0.8f, (A.y + R.y) / 2 + ny * fs * 0.8f), kText);
    f.Label("c", ImVec2((A.x + L.x) / 2 + nx * fs * 0.8f, (A.y + L.y) / 2 + ny * fs * 0.8f), kText);
    f.Label("h", ImVec2(M.x - fs * 0.6f, (A.y + M.y) / 2 + fs * 0.6f), kText);
    f.Label("α", ImVec2(L.x + fs * 1.4f, L.y - fs * 0.55f), kAccent);
    f.Label("β", ImVec2(R.x - fs * 1.4f, R.y - fs * 0.55f), kAccent);
    f.Label("γ", ImVec2(A.x + fs * 0.5f, A.y + fs * 1.8f), kAccent);
}

const FigureRegistration kEquilateral("equilateral-diagram", &DrawEquilateral);

}  // namespace
}  // namespace orv::gui
