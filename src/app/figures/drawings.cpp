#include "app/figures/drawings.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace orv::figures {

namespace {
std::map<std::string, FigureDrawer>& Drawers() {
    static std::map<std::string, FigureDrawer> drawers;
    return drawers;
}
}  // namespace

FigureRegistration::FigureRegistration(const char* shape, FigureDrawer draw) { Drawers()[shape] = draw; }

std::vector<std::string> FigureNames() {
    std::vector<std::string> names;
    for (const auto& [name, draw] : Drawers()) names.push_back(name);
    return names;
}

bool HasFigure(const std::string& shape) { return Drawers().count(shape) > 0; }

Box FigureContext::Fit(float w, float h) const {
    const float k = std::min(box.w / w, box.h / h);
    const float fw = std::max(4.0f, w * k), fh = std::max(4.0f, h * k);
    return Box{box.x + (box.w - fw) / 2, box.y + (box.h - fh) / 2, fw, fh};
}

void FigureContext::Stroke(std::span<const Point> points, Color color, float width) const {
    const size_t n = points.size();
    bool sharp = false;
    for (size_t i = 0; i < n && !sharp; ++i) {
        const Point v = points[i], p = points[(i + n - 1) % n], q = points[(i + 1) % n];
        const float ax = p.x - v.x, ay = p.y - v.y, bx = q.x - v.x, by = q.y - v.y;
        const float la = std::hypot(ax, ay), lb = std::hypot(bx, by);
        sharp = la > 0 && lb > 0 && (ax * bx + ay * by) / (la * lb) > 0.866f;  // cos 30°
    }
    if (!sharp) {
        sketch.StrokePolygon(points, color, width);
        return;
    }
    for (size_t i = 0; i < n; ++i) sketch.Line(points[i], points[(i + 1) % n], color, width);
    for (const Point& p : points) sketch.FillCircle(p, width / 2, color);
}

void FigureContext::Dashed(Point p, Point q, Color color, float width, float dash) const {
    const float len = std::hypot(q.x - p.x, q.y - p.y);
    if (!(len > 0)) return;
    if (!(dash > 0) || len / dash > 4096) {  // too fine to show as dashes
        sketch.Line(p, q, color, width);
        return;
    }
    const float ux = (q.x - p.x) / len, uy = (q.y - p.y) / len;
    for (float s = 0; s < len; s += 2 * dash) {
        const float e = std::min(len, s + dash);
        sketch.Line(Point{p.x + ux * s, p.y + uy * s}, Point{p.x + ux * e, p.y + uy * e}, color, width);
    }
}

void KeepThickness(float& a, float& b) {
    a = std::max(a, b * 0.1f);
    b = std::max(b, a * 0.1f);
}

namespace {

Point Add(Point p, Point q) { return Point{p.x + q.x, p.y + q.y}; }
Point Sub(Point p, Point q) { return Point{p.x - q.x, p.y - q.y}; }
Point Mul(Point p, float k) { return Point{p.x * k, p.y * k}; }
float Dot(Point p, Point q) { return p.x * q.x + p.y * q.y; }
float Cross(Point p, Point q) { return p.x * q.y - p.y * q.x; }
Point Unit(Point p) {
    const float len = std::hypot(p.x, p.y);
    return len > 0 ? Mul(p, 1 / len) : Point{0, -1};
}
Point Rotate(Point p, float degrees) {
    const float a = degrees * 0.017453292f, c = std::cos(a), s = std::sin(a);
    return Point{p.x * c - p.y * s, p.x * s + p.y * c};
}

// A label's size: 0.62 em per character (it bounds DejaVu Sans' Latin and
// Greek letters) by one em.
float LabelHalfWidth(const std::string& text, float fontPx) {
    size_t chars = 0;
    for (unsigned char ch : text) chars += (ch & 0xC0) != 0x80;  // UTF-8 lead bytes
    return 0.31f * fontPx * static_cast<float>(chars);
}

bool Overlap(const Box& a, const Box& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Whether the segment p-q touches the box: their bounding boxes overlap and
// the box's corners are not all on one side of the segment's line.
bool SegmentHitsBox(Point p, Point q, const Box& b) {
    if (std::max(p.x, q.x) < b.x || std::min(p.x, q.x) > b.x + b.w || std::max(p.y, q.y) < b.y ||
        std::min(p.y, q.y) > b.y + b.h)
        return false;
    const Point d = Sub(q, p);
    int above = 0, below = 0;
    for (Point c : {Point{b.x, b.y}, Point{b.x + b.w, b.y}, Point{b.x, b.y + b.h}, Point{b.x + b.w, b.y + b.h}}) {
        const float side = Cross(d, Sub(c, p));
        above += side > 0;
        below += side < 0;
    }
    return above < 4 && below < 4;
}

// Whether the circle's outline passes through the box.
bool CircleHitsBox(Point c, float r, const Box& b) {
    const float nx = std::clamp(c.x, b.x, b.x + b.w) - c.x, ny = std::clamp(c.y, b.y, b.y + b.h) - c.y;
    const float fx = std::max(std::abs(b.x - c.x), std::abs(b.x + b.w - c.x));
    const float fy = std::max(std::abs(b.y - c.y), std::abs(b.y + b.h - c.y));
    return std::hypot(nx, ny) <= r && std::hypot(fx, fy) >= r;
}

bool InsideConvex(const std::vector<Point>& poly, Point p) {
    if (poly.size() < 3) return false;
    int pos = 0, neg = 0;
    for (size_t i = 0; i < poly.size(); ++i) {
        const float c = Cross(Sub(poly[(i + 1) % poly.size()], poly[i]), Sub(p, poly[i]));
        pos += c > 0;
        neg += c < 0;
    }
    return pos == 0 || neg == 0;
}

}  // namespace

void Diagram::Outline(std::initializer_list<Point> points) {
    outline_.assign(points.begin(), points.end());
    for (size_t i = 0; i < outline_.size(); ++i) lines_.emplace_back(outline_[i], outline_[(i + 1) % outline_.size()]);
}

void Diagram::Circle(Point centre, float radius) { circles_.emplace_back(centre, radius); }

void Diagram::Line(Point p, Point q) { lines_.emplace_back(p, q); }

void Diagram::Keep(Point at, Point offset, float halfW, float halfH) {
    keep_.push_back(Extent{at, offset, halfW, halfH});
}

Point Diagram::Centroid() const {
    if (outline_.empty()) return circles_.empty() ? Point{} : circles_.front().first;
    Point c{};
    for (Point p : outline_) c = Add(c, p);
    return Mul(c, 1.0f / static_cast<float>(outline_.size()));
}

Diagram::Label& Diagram::NewLabel(const char* text, Color color, bool inside) {
    Label l;
    l.text = text;
    l.color = color;
    l.inside = inside;
    l.hw = LabelHalfWidth(l.text, f_.fontPx);
    l.hh = 0.5f * f_.fontPx;
    labels_.push_back(std::move(l));
    return labels_.back();
}

// How far a label's centre stands from a point or a line it must clear, in
// the direction `dir`: a gap plus the half of the label's box that faces it.
float Diagram::Clearance(const Label& l, Point dir) const {
    return 0.25f * f_.fontPx + f_.line / 2 + l.hw * std::abs(dir.x) + l.hh * std::abs(dir.y);
}

void Diagram::Side(const char* text, Point p, Point q, Color color) {
    Label& l = NewLabel(text, color, false);
    const Point m = Mul(Add(p, q), 0.5f), e = Unit(Sub(q, p));
    const float len = std::hypot(q.x - p.x, q.y - p.y);
    Point n{e.y, -e.x};
    if (Dot(n, Sub(Centroid(), m)) > 0) n = Mul(n, -1);
    const float base = Clearance(l, n);
    // Further out by steps; 1.25 em is a line under a label that took the
    // place beside the side's middle.
    for (float extra : {0.0f, 0.5f, 1.25f, 2.0f})
        for (float t : {0.0f, 0.2f, -0.2f, 0.35f, -0.35f})
            l.candidates.push_back(Candidate{Add(m, Mul(e, t * len)), Mul(n, base + extra * f_.fontPx)});
}

void Diagram::Around(Label& l, Point at, Point dir, float spread) {
    for (float extra : {0.0f, 0.5f, 1.2f})
        for (float turn : {0.0f, 25.0f, -25.0f, 50.0f, -50.0f, 75.0f, -75.0f}) {
            if (std::abs(turn) > spread) continue;
            const Point d = Rotate(dir, turn);
            l.candidates.push_back(Candidate{at, Mul(d, Clearance(l, d) + extra * f_.fontPx)});
        }
}

void Diagram::Angle(const char* text, Point v, Point p, Point q, Color color) {
    Label& l = NewLabel(text, color, false);
    l.point = true;
    const Point inner = Add(Unit(Sub(p, v)), Unit(Sub(q, v)));
    // A straight angle has no inner bisector: go away from the figure's middle.
    const Point out = std::hypot(inner.x, inner.y) > 1e-4f ? Mul(Unit(inner), -1) : Unit(Sub(v, Centroid()));
    Around(l, v, out, 75);
}

void Diagram::Toward(const char* text, Point at, Point dir, Color color) {
    Around(NewLabel(text, color, false), at, Unit(dir), 75);
}

void Diagram::Beside(const char* text, Point p, Point q, Color color) { Along(text, p, q, color, false); }

void Diagram::Focus(const char* text, Point at, Point along, Color color) {
    Along(text, Sub(at, along), Add(at, along), color, false);
    labels_.back().point = true;
}

void Diagram::Height(const char* text, Point p, Point q, Color color) {
    Along(text, p, q, color, InsideConvex(outline_, Mul(Add(p, q), 0.5f)));
}

void Diagram::Along(const char* text, Point p, Point q, Color color, bool within) {
    Label& l = NewLabel(text, color, true);
    const Point m = Mul(Add(p, q), 0.5f), e = Unit(Sub(q, p)), n{e.y, -e.x};
    const float len = std::hypot(q.x - p.x, q.y - p.y);
    const float base = Clearance(l, n);
    auto beside = [&](float extra) {
        for (float t : {0.0f, 0.2f, -0.2f, 0.35f, -0.35f})
            for (float side : {1.0f, -1.0f})
                l.candidates.push_back(
                    Candidate{Add(m, Mul(e, t * len)), Mul(n, side * (base + extra * f_.fontPx)), within});
    };
    beside(0);
    beside(0.5f);
    // No room beside it: past its end q (a height's foot), then further out.
    const float beyond = Clearance(l, e), step = 2 * l.hw + 0.3f * f_.fontPx;
    for (float extra : {0.0f, 0.6f})
        for (float side : {0.0f, 1.0f, -1.0f})
            l.candidates.push_back(Candidate{q, Add(Mul(e, beyond + extra * f_.fontPx), Mul(n, side * step))});
    for (float extra : {1.2f, 2.2f, 3.5f}) beside(extra);
}

Point Diagram::Centre(const Label& l, size_t i, float k) const {
    const Candidate& c = l.candidates[i];
    return Point{k * c.at.x + c.offset.x, k * c.at.y + c.offset.y};
}

// When every position beside what a label names is taken, rings of places
// further and further around it.
void Diagram::Rings(Label& l) {
    l.primary = l.candidates.size();
    if (l.candidates.empty()) return;
    const Point at = l.candidates.front().at;
    for (float radius : {1.6f, 2.4f, 3.4f, 4.6f, 6.0f})
        for (int step = 0; step < 16; ++step) {
            const Point d = Rotate(Point{1, 0}, 22.5f * static_cast<float>(step));
            l.candidates.push_back(Candidate{at, Mul(d, radius * f_.fontPx)});
        }
}

int Diagram::Collisions(const Label& l, size_t i, float k, const std::vector<Placed>& placed) const {
    const Point c = Centre(l, i, k);
    const float pad = 0.08f * f_.fontPx, hw = l.hw + pad, hh = l.hh + pad;
    const Box b{c.x - hw, c.y - hh, 2 * hw, 2 * hh};
    const float w = f_.line / 2;
    const Box wide{b.x - w, b.y - w, b.w + 2 * w, b.h + 2 * w};  // strokes have a width
    // Labels on one line keep more than half an em between them: two closer
    // ones read as one name ("a h"). Names of points only must not touch
    // (two foci that meet in a circle's centre stand side by side).
    const float gapX = 0.6f * f_.fontPx, gapY = 0.15f * f_.fontPx;
    const Box apart{c.x - l.hw - gapX, c.y - l.hh - gapY, 2 * (l.hw + gapX), 2 * (l.hh + gapY)};
    int n = 0;
    for (const Placed& p : placed) n += Overlap(l.point && p.point ? b : apart, p.box);
    for (const auto& [p, q] : lines_) n += SegmentHitsBox(Mul(p, k), Mul(q, k), wide);
    for (const auto& [o, r] : circles_) n += CircleHitsBox(Mul(o, k), r * k, wide);
    for (const Extent& e : keep_) {
        const Point at{k * e.at.x + e.offset.x, k * e.at.y + e.offset.y};
        n += Overlap(b, Box{at.x - e.hw, at.y - e.hh, 2 * e.hw, 2 * e.hh});
    }
    // A label outside the figure must not stand in it; a place beside a line
    // inside it (`within`, only ever an inside label's) must.
    if (!l.inside || l.candidates[i].within) {
        std::vector<Point> poly;
        for (Point p : outline_) poly.push_back(Mul(p, k));
        const bool in = InsideConvex(poly, c);
        if (l.inside) return n + !in;
        n += in;
        for (const auto& [o, r] : circles_) n += std::hypot(c.x - o.x * k, c.y - o.y * k) < r * k;
    }
    return n;
}

void Diagram::Place(float k) {
    std::vector<Placed> placed;
    for (Label& l : labels_) {
        int best = std::numeric_limits<int>::max();
        l.chosen = 0;
        for (size_t i = 0; i < l.candidates.size() && best > 0; ++i) {
            const int n = Collisions(l, i, k, placed);
            if (n < best) best = n, l.chosen = i;
        }
        if (l.candidates.empty()) continue;
        const Point c = Centre(l, l.chosen, k);
        placed.push_back(Placed{Box{c.x - l.hw, c.y - l.hh, 2 * l.hw, 2 * l.hh}, l.point});
    }
}

std::vector<Diagram::Extent> Diagram::Extents(bool withLabels) const {
    const float w = f_.line / 2;
    std::vector<Extent> out;
    for (Point p : outline_) out.push_back(Extent{p, {}, w, w});
    for (const auto& [p, q] : lines_) {
        out.push_back(Extent{p, {}, w, w});
        out.push_back(Extent{q, {}, w, w});
    }
    for (const auto& [o, r] : circles_)
        for (Point d : {Point{r, 0}, Point{-r, 0}, Point{0, r}, Point{0, -r}})
            out.push_back(Extent{Add(o, d), {}, w, w});
    out.insert(out.end(), keep_.begin(), keep_.end());
    if (withLabels)
        for (const Label& l : labels_)
            if (!l.candidates.empty()) {
                const Candidate& c = l.candidates[l.chosen];
                out.push_back(Extent{c.at, c.offset, l.hw, l.hh});
            }
    return out;
}

// Along one axis, an extent covers k·at + offset ± half. Two extents whose
// `at` differ part as k grows, so each such pair bounds k by the room.
float Diagram::Largest(bool withLabels) const {
    const std::vector<Extent> ex = Extents(withLabels);
    float k = std::numeric_limits<float>::infinity();
    for (const Extent& i : ex)
        for (const Extent& j : ex) {
            const float dx = i.at.x - j.at.x, dy = i.at.y - j.at.y;
            if (dx > 1e-6f) k = std::min(k, (f_.box.w - (i.offset.x + i.hw) + (j.offset.x - j.hw)) / dx);
            if (dy > 1e-6f) k = std::min(k, (f_.box.h - (i.offset.y + i.hh) + (j.offset.y - j.hh)) / dy);
        }
    return k;
}

// The pixel span of everything at scale k, the origin at At({0, 0}) = (0, 0).
Box Diagram::Span(float k, bool withLabels) const {
    float x0 = std::numeric_limits<float>::infinity(), y0 = x0, x1 = -x0, y1 = -x0;
    for (const Extent& e : Extents(withLabels)) {
        const float x = k * e.at.x + e.offset.x, y = k * e.at.y + e.offset.y;
        x0 = std::min(x0, x - e.hw), x1 = std::max(x1, x + e.hw);
        y0 = std::min(y0, y - e.hh), y1 = std::max(y1, y + e.hh);
    }
    return x1 < x0 ? Box{} : Box{x0, y0, x1 - x0, y1 - y0};
}

void Diagram::Fit() {
    float k = Largest(false);
    if (!(k > 0) || !std::isfinite(k)) k = 1;  // a figure of no extent
    showLabels_ = f_.labels && !labels_.empty();
    if (showLabels_) {
        for (Label& l : labels_) Rings(l);
        // Place the labels at the figure's largest scale, shrink it until
        // those places fit, and place them again at the smaller scale (a
        // smaller figure leaves less room beside it), until they fit.
        bool fits = false;
        for (int round = 0; round < 40 && k > 0; ++round) {
            Place(k);
            const float most = Largest(true);
            if (most >= k * 0.9999f) {
                const Box s = Span(k, true);
                fits = s.w <= f_.box.w + 0.01f && s.h <= f_.box.h + 0.01f;
                break;
            }
            k = round < 12 ? most : std::min(most, k * 0.97f);
        }
        if (fits) k = Compact(k);
        // A box too small for the labels shows the figure alone rather than
        // labels cut off at its edge.
        if (!fits) {
            showLabels_ = false;
            k = Largest(false);
            if (!(k > 0) || !std::isfinite(k)) k = 1;
        }
    }
    k_ = k;
    const Box s = Span(k, showLabels_);
    x0_ = f_.box.x + (f_.box.w - s.w) / 2 - s.x;
    y0_ = f_.box.y + (f_.box.h - s.h) / 2 - s.y;
}

// Whether every label, in its chosen place at scale k, is clear of the
// others and of the figure.
bool Diagram::Clear(float k) const {
    std::vector<Placed> boxes;
    for (const Label& l : labels_) {
        const Point c = Centre(l, l.chosen, k);
        boxes.push_back(Placed{Box{c.x - l.hw, c.y - l.hh, 2 * l.hw, 2 * l.hh}, l.point});
    }
    for (size_t i = 0; i < labels_.size(); ++i) {
        std::vector<Placed> others = boxes;
        others.erase(others.begin() + static_cast<std::ptrdiff_t>(i));
        if (Collisions(labels_[i], labels_[i].chosen, k, others) > 0) return false;
    }
    return true;
}

// The first clear place of each label can cost the figure room (an apex label
// above a flat triangle in a short box): a label moves to another of its
// places beside what it names when that lets the figure grow by a tenth,
// everything still clear.
float Diagram::Compact(float k) {
    for (int pass = 0; pass < 3; ++pass) {
        bool moved = false;
        for (Label& l : labels_) {
            const size_t was = l.chosen;
            size_t best = was;
            float bestK = k;
            for (size_t i = 0; i < l.primary; ++i) {
                if (i == was) continue;
                l.chosen = i;
                const float most = Largest(true);
                if (!(most > bestK * 1.1f) || !Clear(most)) continue;
                const Box s = Span(most, true);
                if (s.w <= f_.box.w + 0.01f && s.h <= f_.box.h + 0.01f) best = i, bestK = most;
            }
            l.chosen = best;
            if (best != was) k = bestK, moved = true;
        }
        if (!moved) break;
    }
    return k;
}

void Diagram::DrawLabels() const {
    if (!showLabels_) return;
    for (const Label& l : labels_) {
        if (l.candidates.empty()) continue;
        const Point c = Centre(l, l.chosen, k_);
        f_.sketch.Text(l.text, Point{x0_ + c.x, y0_ + c.y}, f_.fontPx, l.color);
    }
}

bool DrawFigure(Sketch& sketch, const std::string& shape, Box r, const DiagramValues& v, float scale, bool labels,
                float fontPx) {
    auto it = Drawers().find(shape);
    if (it == Drawers().end()) return false;
    // A little room at the edges, so that nothing touches the box.
    const float margin = 2.0f;
    const Box in{r.x + margin, r.y + margin, r.w - 2 * margin, r.h - 2 * margin};
    if (in.w <= 4 || in.h <= 4) return true;
    const float line = (labels ? 2.5f : 2.0f) * std::max(1.0f, scale * 0.6f);
    it->second(FigureContext{sketch, in, v, scale, fontPx, labels, line});
    return true;
}

}  // namespace orv::figures
