/*
 * Carries out figure drawing calls on an ImGui draw list. DrawFigure wraps the current window's
 * list and the body font in an ImGuiSketch and passes it to figures::DrawFigure, which draws
 * through its methods. Each method converts points and colours to ImGui's types and adds to the
 * list, so call order decides what lies on top.
 */
#include "app/gui/imgui_sketch.h"

#include <cfloat>
#include <vector>

#include "app/gui/theme.h"

namespace orv::gui {

namespace {

ImVec2 V(figures::Point p) { return ImVec2(p.x, p.y); }

// Circles this large get 64 segments, smooth at any screen size; dots take
// ImGui's own count.
int CircleSegments(float radius) { return radius >= 16 ? 64 : 0; }

// ImGui takes the points as one array of ImVec2.
std::vector<ImVec2> Points(std::span<const figures::Point> points) {
    std::vector<ImVec2> out;
    out.reserve(points.size());
    for (const figures::Point& p : points) out.push_back(V(p));
    return out;
}

}  // namespace

void ImGuiSketch::FillPolygon(std::span<const figures::Point> points, figures::Color c) {
    const std::vector<ImVec2> pts = Points(points);
    // ImGui's fill expects a convex outline, so a caller must split a concave shape. The list
    // turns the points into vertices during the call, so the local copy may go afterwards.
    dl_->AddConvexPolyFilled(pts.data(), static_cast<int>(pts.size()), theme::Im(c));
}

void ImGuiSketch::StrokePolygon(std::span<const figures::Point> points, figures::Color c, float width) {
    const std::vector<ImVec2> pts = Points(points);
    // The closed flag joins the last point to the first; callers need not repeat the first.
    dl_->AddPolyline(pts.data(), static_cast<int>(pts.size()), theme::Im(c), ImDrawFlags_Closed, width);
}

void ImGuiSketch::Line(figures::Point from, figures::Point to, figures::Color c, float width) {
    dl_->AddLine(V(from), V(to), theme::Im(c), width);
}

void ImGuiSketch::FillRect(figures::Point min, figures::Point max, figures::Color c, float rounding) {
    dl_->AddRectFilled(V(min), V(max), theme::Im(c), rounding);
}

void ImGuiSketch::StrokeRect(figures::Point min, figures::Point max, figures::Color c, float width, float rounding) {
    // ImGui takes rounding before thickness, the reverse of this method's order, with the corner
    // flags between them.
    dl_->AddRect(V(min), V(max), theme::Im(c), rounding, 0, width);
}

void ImGuiSketch::FillCircle(figures::Point centre, float radius, figures::Color c) {
    dl_->AddCircleFilled(V(centre), radius, theme::Im(c), CircleSegments(radius));
}

void ImGuiSketch::StrokeCircle(figures::Point centre, float radius, figures::Color c, float width) {
    dl_->AddCircle(V(centre), radius, theme::Im(c), CircleSegments(radius), width);
}

void ImGuiSketch::Text(const std::string& text, figures::Point centre, float px, figures::Color c) {
    const ImVec2 s = font_->CalcTextSizeA(px, FLT_MAX, 0, text.c_str());
    // AddText wants the top left corner, so half the measured size comes off: 20 by 10 text
    // centred on (100, 50) starts at (90, 45).
    dl_->AddText(font_, px, ImVec2(centre.x - s.x / 2, centre.y - s.y / 2), theme::Im(c), text.c_str());
}

void DrawFigure(const std::string& shape, Rect r, const DiagramValues& v, const Fonts& fonts, float scale,
                bool labels) {
    // Needs a current ImGui window, so call it between Begin and End; the sketch lasts for this
    // one figure.
    ImGuiSketch sketch(ImGui::GetWindowDrawList(), fonts.body);
    figures::DrawFigure(sketch, shape, figures::Box{r.x, r.y, r.w, r.h}, v, scale, labels, fonts.body->FontSize);
}

}  // namespace orv::gui
