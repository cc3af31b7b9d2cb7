// Plain drawings of the figures that have no labelled diagram of their own
// yet: used as picker icons and on their screens.
#include <cmath>

#include "app/figures/figures.h"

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

void Equilateral(const FigureContext& f) { Triangle(f, 0.866f, 0.5f); }
void Isosceles(const FigureContext& f) { Triangle(f, 1.2f, 0.5f); }
void Scalene(const FigureContext& f) { Triangle(f, 0.8f, 0.28f); }
void Rectangle(const FigureContext& f) { Block(f, 1.6f, 1); }
void Square(const FigureContext& f) { Block(f, 1, 1); }
void Circle(const FigureContext& f) { Oval(f, 1, 1); }
void Ellipse(const FigureContext& f) { Oval(f, 1.6f, 1); }

const FigureRegistration kIcons[] = {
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
