// The scalene calculator's diagram: base a along the bottom, β at its left end
// (between a and b), α at its right end (between a and c), γ at the apex, and
// the height h dropped from the apex onto the line of a. Values [a, b, c, h];
// drawn to those proportions when solved, as a neutral triangle otherwise.
#include <algorithm>
#include <cmath>

#include "app/gui/figures.h"
#include "app/gui/theme.h"

namespace orv::gui {
namespace {

void DashedLine(ImDrawList* dl, ImVec2 p, ImVec2 q, ImU32 color, float width, float dash) {
    const float len = std::hypot(q.x - p.x, q.y - p.y);
    if (len <= 0) return;
    const float ux = (q.x - p.x) / len, uy = (q.y - p.y) / len;
    for (float s = 0; s < len; s += dash * 2) {
        const float e = std::min(s + dash, len);
        dl->AddLine(ImVec2(p.x + ux * s, p.y + uy * s), ImVec2(p.x + ux * e, p.y + uy * e), color, width);
    }
}

// A label just outside the side p-q, away from the point `inside`.
ImVec2 Outside(ImVec2 p, ImVec2 q, ImVec2 inside, float by) {
    const ImVec2 m((p.x + q.x) / 2, (p.y + q.y) / 2);
    float nx = -(q.y - p.y), ny = q.x - p.x;
    const float len = std::hypot(nx, ny);
    if (len <= 0) return m;
    nx /= len, ny /= len;
    if (nx * (inside.x - m.x) + ny * (inside.y - m.y) > 0) nx = -nx, ny = -ny;
    return ImVec2(m.x + nx * by, m.y + ny * by);
}

// A point a little way from vertex v into the triangle, towards `towards`.
ImVec2 Toward(ImVec2 v, ImVec2 towards, float by) {
    const float len = std::hypot(towards.x - v.x, towards.y - v.y);
    if (len <= 0) return v;
    return ImVec2(v.x + (towards.x - v.x) / len * by, v.y + (towards.y - v.y) / len * by);
}

void DrawScalene(const FigureContext& f) {
    using namespace theme;
    const float a = f.Value(0, 6), b = f.Value(1, 4.2f), c = f.Value(2, 5.2f);
    // Apex position along the base from the β end: b · cos β by the law of cosines.
    float foot = (a * a + b * b - c * c) / (2 * a);
    float h = f.Value(3, 0);
    if (h <= 0) h = std::sqrt(std::max(b * b - foot * foot, 0.0f));
    foot = std::clamp(foot, -4 * a, 5 * a);
    const float left = std::min(0.0f, foot), right = std::max(a, foot);
    const float width = right - left;
    // Keep a sliver of a triangle visible: at least a twentieth of its width tall.
    const float height = std::max(h, width * 0.05f);
    const Rect t = f.Fit(width, height);
    const float k = t.w / width;
    const ImVec2 B(t.x + (0 - left) * k, t.y + t.h);  // β: base meets b
    const ImVec2 A(t.x + (a - left) * k, t.y + t.h);  // α: base meets c
    const ImVec2 G(t.x + (foot - left) * k, t.y);     // γ: b meets c
    const ImVec2 H(G.x, t.y + t.h);                   // foot of the height
    const ImVec2 centre((A.x + B.x + G.x) / 3, (A.y + B.y + G.y) / 3);

    f.dl->AddTriangleFilled(B, A, G, kFigureFill);
    if (H.x < B.x || H.x > A.x) {
        // The foot lies beyond the base: extend its line thinly.
        f.dl->AddLine(ImVec2(std::min(H.x, B.x), H.y), ImVec2(std::max(H.x, A.x), H.y), kMuted, f.line * 0.5f);
    }
    f.dl->AddTriangle(B, A, G, kFigureLine, f.line);
    DashedLine(f.dl, G, H, kAccent, f.line * 0.7f, 5 * f.scale);
    const float q = std::min(8 * f.scale, (t.h) * 0.3f);
    if (t.h > 2 * q) {
        const float side = H.x <= B.x + (A.x - B.x) / 2 ? 1.0f : -1.0f;  // right-angle mark on the inner side
        f.dl->AddRect(ImVec2(std::min(H.x, H.x + side * q), H.y - q), ImVec2(std::max(H.x, H.x + side * q), H.y),
                      kAccent, 0, 0, f.line * 0.5f);
    }

    const float fs = f.fonts.body->FontSize;
    f.Label("a", ImVec2((B.x + A.x) / 2, B.y + fs * 0.75f), kText);
    f.Label("b", Outside(B, G, centre, fs * 0.8f), kText);
    f.Label("c", Outside(A, G, centre, fs * 0.8f), kText);
    f.Label("h", ImVec2(G.x + fs * 0.6f, (G.y + H.y) / 2), kAccent);
    // Angle labels sit inside their corners, on the way to the centroid.
    f.Label("β", Toward(B, centre, fs * 1.4f), kAccent);
    f.Label("α", Toward(A, centre, fs * 1.4f), kAccent);
    f.Label("γ", Toward(G, centre, fs * 1.4f), kAccent);
}

const FigureRegistration kScalene("scalene-diagram", &DrawScalene);

}  // namespace
}  // namespace orv::gui
