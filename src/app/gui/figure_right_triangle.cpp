// The right triangle: right angle at the lower left, leg b along the base,
// leg a upright, hypotenuse c; values [a, b].
#include <algorithm>
#include <cmath>

#include "app/gui/figures.h"
#include "app/gui/theme.h"

namespace orv::gui {
namespace {

void DrawRightTriangle(const FigureContext& f) {
    using namespace theme;
    const float a = f.Value(0, 3), b = f.Value(1, 4);
    const Rect t = f.Fit(b, a);
    const ImVec2 C(t.x, t.y + t.h), B(t.x + t.w, t.y + t.h), A(t.x, t.y);
    f.dl->AddTriangleFilled(A, B, C, kFigureFill);
    f.dl->AddTriangle(A, B, C, kFigureLine, f.line);
    const float fs = f.fonts.body->FontSize;
    const float q = std::min({12 * f.scale, t.w * 0.3f, t.h * 0.3f});
    f.dl->AddRect(ImVec2(C.x, C.y - q), ImVec2(C.x + q, C.y), kFigureLine, 0, 0, f.line * 0.6f);
    f.Label("a", ImVec2(C.x - fs * 0.7f, (A.y + C.y) / 2), kText);
    f.Label("b", ImVec2((C.x + B.x) / 2, C.y + fs * 0.75f), kText);
    const float len = std::hypot(B.x - A.x, B.y - A.y);
    const float nx = (B.y - A.y) / len, ny = -(B.x - A.x) / len;  // outward normal of the hypotenuse
    f.Label("c", ImVec2((A.x + B.x) / 2 - nx * fs * 0.8f, (A.y + B.y) / 2 - ny * fs * 0.8f), kText);
    f.Label("γ", ImVec2(C.x + q + fs * 0.55f, C.y - q - fs * 0.45f), kAccent);
    f.Label("α", ImVec2(B.x - fs * 1.3f, B.y - fs * 0.55f), kAccent);
    f.Label("β", ImVec2(A.x + fs * 0.6f, A.y + fs * 1.4f), kAccent);
}

const FigureRegistration kRight("right-triangle", &DrawRightTriangle);

}  // namespace
}  // namespace orv::gui
