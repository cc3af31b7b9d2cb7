// Plain drawings of the figures that have no labelled diagram of their own
// yet: used as picker icons and on their screens.
#include <cmath>

#include "app/gui/figures.h"
#include "app/gui/theme.h"

namespace orv::gui {
namespace {

using namespace theme;

// Takes height as a multiple of a base of 1 and apex as a fraction of the base measured from the
// left. With apex 0.28 and a fitted width of 100, the top corner sits 28 from the left edge.
// Screen y grows downward, so the base is at t.y + t.h.
void Triangle(const FigureContext& f, float height, float apex) {
    const Rect t = f.Fit(1, height);
    const ImVec2 A(t.x, t.y + t.h), B(t.x + t.w, t.y + t.h), C(t.x + t.w * apex, t.y);
    f.dl->AddTriangleFilled(A, B, C, kFigureFill);
    f.dl->AddTriangle(A, B, C, kFigureLine, f.line);
}

void Box(const FigureContext& f, float w, float h) {
    const Rect t = f.Fit(w, h);
    f.dl->AddRectFilled(ImVec2(t.x, t.y), ImVec2(t.x + t.w, t.y + t.h), kFigureFill);
    f.dl->AddRect(ImVec2(t.x, t.y), ImVec2(t.x + t.w, t.y + t.h), kFigureLine, 0, 0, f.line);
}

void Oval(const FigureContext& f, float w, float h) {
    const Rect t = f.Fit(w, h);
    const ImVec2 c(t.x + t.w / 2, t.y + t.h / 2);
    // A polyline: this ImGui version has no ellipse primitive.
    ImVec2 pts[64];
    // The loop stops one step short of a full turn, because the closed outline joins the last
    // point to the first. Step 16 is a quarter turn and lands at the bottom, c.y + t.h / 2.
    for (int i = 0; i < 64; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / 64;
        pts[i] = ImVec2(c.x + std::cos(a) * t.w / 2, c.y + std::sin(a) * t.h / 2);
    }
    f.dl->AddConvexPolyFilled(pts, 64, kFigureFill);
    f.dl->AddPolyline(pts, 64, kFigureLine, ImDrawFlags_Closed, f.line);
}

// 0.866 is about half the square root of 3, the height of an equilateral triangle with side 1.
void Equilateral(const FigureContext& f) { Triangle(f, 0.866f, 0.5f); }
void Isosceles(const FigureContext& f) { Triangle(f, 1.2f, 0.5f); }
void Scalene(const FigureContext& f) { Triangle(f, 0.8f, 0.28f); }
void Rectangle(const FigureContext& f) { Box(f, 1.6f, 1); }
void Square(const FigureContext& f) { Box(f, 1, 1); }
void Circle(const FigureContext& f) { Oval(f, 1, 1); }
void Ellipse(const FigureContext& f) { Oval(f, 1.6f, 1); }

// None of these functions reads the figure's values, so the proportions stay fixed whatever was
// solved.
const FigureRegistration kIcons[] = {
    {"equilateral-triangle", &Equilateral}, {"isosceles-triangle", &Isosceles}, {"scalene-triangle", &Scalene},
    {"rectangle", &Rectangle}, {"square", &Square}, {"circle", &Circle}, {"ellipse", &Ellipse},
};

}  // namespace
}  // namespace orv::gui
