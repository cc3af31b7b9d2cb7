// The scalene calculator's diagram: base a along the bottom, β at its left end
// (between a and b), α at its right end (between a and c), γ at the apex, and
// the height h dropped from the apex onto the line of a. Values [a, b, c, h];
// drawn to those proportions when solved, as a neutral triangle otherwise.
#include <algorithm>
#include <cmath>

#include "app/figures/figures.h"

namespace orv::figures {
namespace {

using namespace palette;

// A label just outside the side p-q, away from the point `inside`.
Point Outside(Point p, Point q, Point inside, float by) {
    const Point m{(p.x + q.x) / 2, (p.y + q.y) / 2};
    float nx = -(q.y - p.y), ny = q.x - p.x;
    const float len = std::hypot(nx, ny);
    if (len <= 0) return m;
    nx /= len, ny /= len;
    if (nx * (inside.x - m.x) + ny * (inside.y - m.y) > 0) nx = -nx, ny = -ny;
    return Point{m.x + nx * by, m.y + ny * by};
}

// A point a little way from vertex v into the triangle, towards `towards`.
Point Toward(Point v, Point towards, float by) {
    const float len = std::hypot(towards.x - v.x, towards.y - v.y);
    if (len <= 0) return v;
    return Point{v.x + (towards.x - v.x) / len * by, v.y + (towards.y - v.y) / len * by};
}

void DrawScalene(const FigureContext& f) {
    Sketch& s = f.sketch;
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
    const Box t = f.Fit(width, height);
    const float k = t.w / width;
    const Point B{t.x + (0 - left) * k, t.y + t.h};  // β: base meets b
    const Point A{t.x + (a - left) * k, t.y + t.h};  // α: base meets c
    const Point G{t.x + (foot - left) * k, t.y};     // γ: b meets c
    const Point H{G.x, t.y + t.h};                   // foot of the height
    const Point centre{(A.x + B.x + G.x) / 3, (A.y + B.y + G.y) / 3};

    const Point tri[] = {B, A, G};
    s.FillPolygon(tri, kFigureFill);
    if (H.x < B.x || H.x > A.x) {
        // The foot lies beyond the base: extend its line thinly.
        s.Line(Point{std::min(H.x, B.x), H.y}, Point{std::max(H.x, A.x), H.y}, kMuted, f.line * 0.5f);
    }
    s.StrokePolygon(tri, kFigureLine, f.line);
    f.Dashed(G, H, kAccent, f.line * 0.7f, 5 * f.scale);
    const float q = std::min(8 * f.scale, (t.h) * 0.3f);
    if (t.h > 2 * q) {
        const float side = H.x <= B.x + (A.x - B.x) / 2 ? 1.0f : -1.0f;  // right-angle mark on the inner side
        s.StrokeRect(Point{std::min(H.x, H.x + side * q), H.y - q}, Point{std::max(H.x, H.x + side * q), H.y}, kAccent,
                     f.line * 0.5f, 0);
    }

    const float fs = f.fontPx;
    f.Label("a", Point{(B.x + A.x) / 2, B.y + fs * 0.75f}, kText);
    f.Label("b", Outside(B, G, centre, fs * 0.8f), kText);
    f.Label("c", Outside(A, G, centre, fs * 0.8f), kText);
    f.Label("h", Point{G.x + fs * 0.6f, (G.y + H.y) / 2}, kAccent);
    // Angle labels sit inside their corners, on the way to the centroid.
    f.Label("β", Toward(B, centre, fs * 1.4f), kAccent);
    f.Label("α", Toward(A, centre, fs * 1.4f), kAccent);
    f.Label("γ", Toward(G, centre, fs * 1.4f), kAccent);
}

const FigureRegistration kScalene("scalene-diagram", &DrawScalene);

}  // namespace
}  // namespace orv::figures
