// A sketch that records what a figure drawing draws (outlines as segments,
// fills, circles, texts), with the geometry tests need to read it back:
// label boxes, overlaps, and segments or circles crossing a box.
#pragma once

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "app/figures/sketch.h"

namespace orv::figures {

struct Rect {
    float x0, y0, x1, y1;
};

inline std::ostream& operator<<(std::ostream& out, const Rect& r) {
    return out << "[" << r.x0 << ", " << r.y0 << " – " << r.x1 << ", " << r.y1 << "]";
}

struct DrawnText {
    std::string text;
    Point centre;
    float px;
    Color color;
    // 0.62 em per character by one em bounds DejaVu Sans' Latin and Greek letters.
    Rect Bounds() const {
        size_t chars = 0;
        for (unsigned char ch : text) chars += (ch & 0xC0) != 0x80;
        const float hw = 0.31f * px * static_cast<float>(chars), hh = 0.5f * px;
        return Rect{centre.x - hw, centre.y - hh, centre.x + hw, centre.y + hh};
    }
};

// What a drawing drew: its outlines as segments, its filled shapes, circles
// and texts.
class Recording : public Sketch {
public:
    std::vector<std::pair<Point, Point>> segments;
    std::vector<std::vector<Point>> fills;  // filled polygons and rectangles, as polygons
    std::vector<std::pair<Point, float>> circles;
    std::vector<DrawnText> texts;

    void FillPolygon(std::span<const Point> points, Color) override {
        fills.emplace_back(points.begin(), points.end());
        Outline(points);
    }
    void StrokePolygon(std::span<const Point> points, Color, float) override { Outline(points); }
    void Line(Point from, Point to, Color, float) override { segments.emplace_back(from, to); }
    void FillRect(Point min, Point max, Color, float) override {
        const std::vector<Point> pts = Corners(min, max);
        fills.push_back(pts);
        Outline(pts);
    }
    void StrokeRect(Point min, Point max, Color, float, float) override { Outline(Corners(min, max)); }
    void FillCircle(Point centre, float radius, Color) override { circles.emplace_back(centre, radius); }
    void StrokeCircle(Point centre, float radius, Color, float) override { circles.emplace_back(centre, radius); }
    void Text(const std::string& text, Point centre, float px, Color c) override {
        texts.push_back(DrawnText{text, centre, px, c});
    }

    // The extent of everything but the texts.
    Rect FigureBounds() const {
        Rect r{1e9f, 1e9f, -1e9f, -1e9f};
        auto add = [&](Point p) {
            r = Rect{std::min(r.x0, p.x), std::min(r.y0, p.y), std::max(r.x1, p.x), std::max(r.y1, p.y)};
        };
        for (const auto& [p, q] : segments) add(p), add(q);
        for (const auto& [c, radius] : circles) add({c.x - radius, c.y - radius}), add({c.x + radius, c.y + radius});
        return r;
    }
    // The extent of the first filled shape: the figure's body.
    Rect BodyBounds() const {
        if (fills.empty() && circles.empty()) return Rect{0, 0, 0, 0};
        if (fills.empty()) {
            const auto& [c, radius] = circles.front();
            return Rect{c.x - radius, c.y - radius, c.x + radius, c.y + radius};
        }
        Rect r{1e9f, 1e9f, -1e9f, -1e9f};
        for (Point p : fills.front())
            r = Rect{std::min(r.x0, p.x), std::min(r.y0, p.y), std::max(r.x1, p.x), std::max(r.y1, p.y)};
        return r;
    }

private:
    static std::vector<Point> Corners(Point a, Point b) { return {{a.x, a.y}, {b.x, a.y}, {b.x, b.y}, {a.x, b.y}}; }
    void Outline(std::span<const Point> points) {
        for (size_t i = 0; i < points.size(); ++i) segments.emplace_back(points[i], points[(i + 1) % points.size()]);
    }
};

inline bool Overlap(const Rect& a, const Rect& b) { return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1; }

// Whether the segment p-q passes through the inside of r (Liang–Barsky clipping).
inline bool Crosses(Point p, Point q, const Rect& r) {
    float t0 = 0, t1 = 1;
    const float dx = q.x - p.x, dy = q.y - p.y;
    const float ps[] = {-dx, dx, -dy, dy};
    const float qs[] = {p.x - r.x0, r.x1 - p.x, p.y - r.y0, r.y1 - p.y};
    for (int i = 0; i < 4; ++i) {
        if (ps[i] == 0) {
            if (qs[i] <= 0) return false;
            continue;
        }
        const float t = qs[i] / ps[i];
        if (ps[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 >= t1) return false;
    }
    return true;
}

// Whether the circle's outline passes through the inside of r.
inline bool Crosses(Point c, float radius, const Rect& r) {
    const float nx = std::clamp(c.x, r.x0, r.x1) - c.x, ny = std::clamp(c.y, r.y0, r.y1) - c.y;
    const float fx = std::max(std::abs(r.x0 - c.x), std::abs(r.x1 - c.x));
    const float fy = std::max(std::abs(r.y0 - c.y), std::abs(r.y1 - c.y));
    return std::hypot(nx, ny) < radius && std::hypot(fx, fy) > radius;
}

}  // namespace orv::figures
