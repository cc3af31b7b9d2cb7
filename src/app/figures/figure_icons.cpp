// The figures' icons, plain drawings without labels or values: on the
// picker's tiles, the history's entries and the promoted apps' cards. Every
// screen draws its own labelled diagram instead (the right triangle's serves
// as its icon too).
#include <algorithm>
#include <cmath>

#include "app/figures/drawings.h"

namespace orv::figures {
namespace {

using namespace palette;

void Triangle(const FigureContext& f, float height, float apex) {
    const Box t = f.Fit(1, height);
    const Point tri[] = {{t.x, t.y + t.h}, {t.x + t.w, t.y + t.h}, {t.x + t.w * apex, t.y}};
    f.sketch.FillPolygon(tri, kFigureFill);
    f.sketch.StrokePolygon(tri, kFigureLine, f.line);
}

void Block(const FigureContext& f, float w, float h) {
    const Box t = f.Fit(w, h);
    const Point min{t.x, t.y}, max{t.x + t.w, t.y + t.h};
    f.sketch.FillRect(min, max, kFigureFill, 0);
    f.sketch.StrokeRect(min, max, kFigureLine, f.line, 0);
}

void Oval(const FigureContext& f, float w, float h) {
    const Box t = f.Fit(w, h);
    const Point c{t.x + t.w / 2, t.y + t.h / 2};
    // A polygon of 64 corners, so that every front-end draws the same ellipse.
    Point pts[64];
    for (int i = 0; i < 64; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / 64;
        pts[i] = Point{c.x + std::cos(a) * t.w / 2, c.y + std::sin(a) * t.h / 2};
    }
    f.sketch.FillPolygon(pts, kFigureFill);
    f.sketch.StrokePolygon(pts, kFigureLine, f.line);
}

// The compact screen's right triangle, of which only the legs are given: the
// legs drawn thick in the accent colour, each crossed by a tick, the
// hypotenuse dashed.
void RightTriangleLegs(const FigureContext& f) {
    Sketch& s = f.sketch;
    const float thick = f.line * 1.6f;
    // The ticks stick out of the legs, left and down: keep them inside the box.
    const float tick = std::max(3 * f.scale, std::min(f.box.w, f.box.h) * 0.1f), edge = thick / 2;
    const Box b = f.box;
    const FigureContext inset{
        s, Box{b.x + tick, b.y + edge, b.w - tick - edge, b.h - tick - edge}, f.v, f.scale, f.fontPx, f.labels, f.line};
    const Box t = inset.Fit(4, 3);
    const Point A{t.x, t.y}, B{t.x + t.w, t.y + t.h}, C{t.x, t.y + t.h};
    const Point tri[] = {A, B, C};
    s.FillPolygon(tri, kFigureFill);
    f.Dashed(A, B, kFigureLine, f.line * 0.8f, std::max(2.0f, t.h * 0.08f));
    s.Line(A, C, kAccent, thick);
    s.Line(C, B, kAccent, thick);
    const Point ma{C.x, (A.y + C.y) / 2}, mb{(C.x + B.x) / 2, C.y};
    s.Line(Point{ma.x - tick, ma.y}, Point{ma.x + tick, ma.y}, kAccent, f.line);
    s.Line(Point{mb.x, mb.y - tick}, Point{mb.x, mb.y + tick}, kAccent, f.line);
    const float q = t.h * 0.16f;
    s.StrokeRect(Point{C.x, C.y - q}, Point{C.x + q, C.y}, kFigureLine, f.line * 0.6f, 0);
}

void Equilateral(const FigureContext& f) { Triangle(f, 0.866f, 0.5f); }
void Isosceles(const FigureContext& f) { Triangle(f, 1.2f, 0.5f); }
void Scalene(const FigureContext& f) { Triangle(f, 0.8f, 0.28f); }
void Rectangle(const FigureContext& f) { Block(f, 1.6f, 1); }
void Square(const FigureContext& f) { Block(f, 1, 1); }
void Circle(const FigureContext& f) { Oval(f, 1, 1); }
void Ellipse(const FigureContext& f) { Oval(f, 1.6f, 1); }

const FigureRegistration kIcons[] = {
    {"right-triangle-legs", &RightTriangleLegs},
    {"equilateral-triangle", &Equilateral},
    {"isosceles-triangle", &Isosceles},
    {"scalene-triangle", &Scalene},
    {"rectangle", &Rectangle},
    {"square", &Square},
    {"circle", &Circle},
    {"ellipse", &Ellipse},
};

}  // namespace
}  // namespace orv::figures
