/*
 * Turns a figure's drawing calls into SVG text. Each primitive of SvgSketch appends one complete
 * element to out_, built from small helpers that write numbers, attributes and paint, so the
 * elements stack in call order with later ones on top. FigureSvg runs DrawFigure on a fresh sketch
 * and wraps the collected markup in an svg root element.
 */
#include "app/figures/svg.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>

namespace orv::figures {

namespace {
// At most two decimals, trailing zeros dropped: small markup, sub-pixel exact
// enough for any screen.
void AppendNum(std::string& out, float v) {
    // NaN and infinity are not valid SVG numbers, so they are written as 0.
    if (!std::isfinite(v)) v = 0;
    // printf rather than to_chars: not every standard library the app is
    // built with has the floating-point to_chars. The app never sets a
    // locale, so the point is '.'.
    char buf[64];
    const int n = std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
    if (n <= 0 || n >= static_cast<int>(sizeof buf)) {
        out += '0';
        return;
    }
    // "%.2f" always prints a point, which stops the stripping of zeros: "100.00" becomes "100."
    // and then "100", never "1". 2.50 ends as "2.5".
    std::string_view s(buf, static_cast<size_t>(n));
    while (s.back() == '0') s.remove_suffix(1);
    if (s.back() == '.') s.remove_suffix(1);
    // A tiny negative such as -0.001 prints as "-0.00" and is stripped to "-0".
    if (s == "-0") s = "0";
    out += s;
}
}  // namespace

std::string XmlEscape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    // Works byte by byte in one pass: an ampersand it writes is not escaped again, and UTF-8
    // sequences pass unchanged because their bytes are never ASCII.
    for (char ch : text) {
        switch (ch) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&apos;"; break;
            default: out += ch;
        }
    }
    return out;
}

void SvgSketch::Num(float v) { AppendNum(out_, v); }

void SvgSketch::Attr(const char* name, float v) {
    out_ += ' ';
    out_ += name;
    out_ += "=\"";
    Num(v);
    out_ += '"';
}

void SvgSketch::Paint(const char* what, Color named) {
    // The theme is applied here, at the one place colours are written, so callers pass the
    // palette's colours unconverted.
    const Color c = palette::Themed(named);
    static const char kHex[] = "0123456789abcdef";
    out_ += ' ';
    out_ += what;
    out_ += "=\"#";
    // Takes the six hex digits from the highest down, keeping leading zeros: 0x0B1020 gives
    // "0b1020".
    for (int shift = 20; shift >= 0; shift -= 4) out_ += kHex[(c.rgb >> shift) & 0xF];
    out_ += '"';
    // Opacity is an attribute of its own, written only when needed: alpha 120 gives 120 / 255, so
    // "0.47".
    if (c.alpha != 255) {
        out_ += ' ';
        out_ += what;
        out_ += "-opacity=\"";
        Num(static_cast<float>(c.alpha) / 255.0f);
        out_ += '"';
    }
}

void SvgSketch::Points(std::span<const Point> points) {
    out_ += " points=\"";
    for (size_t i = 0; i < points.size(); ++i) {
        if (i) out_ += ' ';
        Num(points[i].x);
        out_ += ',';
        Num(points[i].y);
    }
    out_ += '"';
}

void SvgSketch::FillPolygon(std::span<const Point> points, Color c) {
    // Fewer than three points enclose no area, so nothing is written.
    if (points.size() < 3) return;
    out_ += "<polygon";
    Points(points);
    Paint("fill", c);
    out_ += "/>";
}

// A polygon element closes itself, so the first point need not be repeated at the end.
void SvgSketch::StrokePolygon(std::span<const Point> points, Color c, float width) {
    if (points.size() < 2) return;
    out_ += "<polygon";
    Points(points);
    EndOutline(c, width);
}

void SvgSketch::Line(Point from, Point to, Color c, float width) {
    out_ += "<line";
    Attr("x1", from.x);
    Attr("y1", from.y);
    Attr("x2", to.x);
    Attr("y2", to.y);
    Paint("stroke", c);
    Attr("stroke-width", width);
    out_ += "/>";
}

// Leaves the element open: the caller must add the paint and the closing "/>", as FillRect and
// EndOutline do. The corners may come in any order, since SVG does not allow a negative width or
// height.
void SvgSketch::Rect(Point min, Point max, float rounding) {
    out_ += "<rect";
    Attr("x", std::min(min.x, max.x));
    Attr("y", std::min(min.y, max.y));
    Attr("width", std::abs(max.x - min.x));
    Attr("height", std::abs(max.y - min.y));
    if (rounding > 0) Attr("rx", rounding);
}

// SVG fills shapes black by default, so an outline has to switch the fill off explicitly.
void SvgSketch::EndOutline(Color c, float width) {
    out_ += " fill=\"none\"";
    Paint("stroke", c);
    Attr("stroke-width", width);
    out_ += "/>";
}

void SvgSketch::FillRect(Point min, Point max, Color c, float rounding) {
    Rect(min, max, rounding);
    Paint("fill", c);
    out_ += "/>";
}

void SvgSketch::StrokeRect(Point min, Point max, Color c, float width, float rounding) {
    Rect(min, max, rounding);
    EndOutline(c, width);
}

void SvgSketch::FillCircle(Point centre, float radius, Color c) {
    out_ += "<circle";
    Attr("cx", centre.x);
    Attr("cy", centre.y);
    Attr("r", radius);
    Paint("fill", c);
    out_ += "/>";
}

void SvgSketch::StrokeCircle(Point centre, float radius, Color c, float width) {
    out_ += "<circle";
    Attr("cx", centre.x);
    Attr("cy", centre.y);
    Attr("r", radius);
    EndOutline(c, width);
}

void SvgSketch::Text(const std::string& text, Point centre, float px, Color c) {
    out_ += "<text";
    Attr("x", centre.x);
    Attr("y", centre.y);
    // These two attributes make x and y the middle of the text rather than the left end of its
    // baseline.
    out_ += " text-anchor=\"middle\" dominant-baseline=\"central\"";
    Attr("font-size", px);
    Paint("fill", c);
    out_ += '>';
    out_ += XmlEscape(text);
    out_ += "</text>";
}

std::string FigureSvg(const std::string& shape, float width, float height, const DiagramValues& v, float scale,
                      bool labels, float fontPx) {
    // Checked first so that an unknown name gives an empty string instead of an empty picture;
    // DrawFigure's result needs no check after this. A known figure in too small a box still gives
    // a valid document without elements.
    if (!HasFigure(shape)) return "";
    SvgSketch sketch;
    DrawFigure(sketch, shape, Box{0, 0, width, height}, v, scale, labels, fontPx);
    // The viewBox and the size use the same numbers, so one drawing unit is one CSS pixel. The
    // font family set on the root is inherited by the text elements.
    std::string out = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 ";
    AppendNum(out, width);
    out += ' ';
    AppendNum(out, height);
    out += "\" width=\"";
    AppendNum(out, width);
    out += "\" height=\"";
    AppendNum(out, height);
    out += "\" font-family=\"DejaVu Sans, sans-serif\">";
    out += sketch.markup();
    out += "</svg>";
    return out;
}

}  // namespace orv::figures
