#include "app/gui/notice.h"

#include <algorithm>

namespace orv::gui {

namespace {

// In dp: the band's paddings, its distance from the bottom and the sides,
// and its widest.
constexpr float kPadX = 16, kPadY = 10, kBottom = 24, kMargin = 16, kWidest = 440;

}  // namespace

NoticeBox LayOutNotice(const Frame& f, const std::string& text, const LineWidth& width) {
    const Metrics& m = f.metrics;
    NoticeBox n;
    const float padX = kPadX * m.scale, padY = kPadY * m.scale;
    const float widest = std::min(f.width - 2 * kMargin * m.scale, kWidest * m.scale) - 2 * padX;
    const TextFit fit = FitText(width, text, m.small * m.scale, std::max(1.0f, widest), false, true, kTextFloor);
    n.px = fit.px;
    n.lines = fit.lines;
    n.fits = fit.fits;
    float inner = 0;
    for (const std::string& line : n.lines) inner = std::max(inner, width(line, n.px, false));
    inner = std::min(inner, std::max(1.0f, widest));
    const float h = static_cast<float>(n.lines.size()) * n.px * kLineHeight;
    n.box =
        Rect{(f.width - inner) / 2 - padX, f.height - h - 2 * padY - kBottom * m.scale, inner + 2 * padX, h + 2 * padY};
    n.text = Rect{n.box.x + padX, n.box.y + padY, inner, h};
    // A pill for one line; a rounded card for more.
    n.radius = n.lines.size() <= 1 ? n.box.h / 2 : std::min(n.box.h / 2, m.radius * m.scale);
    return n;
}

int NoticeMs(const std::string& text) {
    int letters = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++letters;
    return std::min(8000, 2500 + 40 * std::max(0, letters - 30));
}

}  // namespace orv::gui
