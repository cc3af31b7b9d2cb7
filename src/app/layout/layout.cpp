#include "app/layout/layout.h"

#include <algorithm>

#include "app/layout/decor.h"
#include "app/layout/reveal.h"
#include "platform/ui.h"

namespace orv::gui {

namespace {

const std::string kEmpty;
// Width of one landscape column, dp.
constexpr float kLandscapeColumnDp = 400;

float Num(const nlohmann::json& j, const char* key, float fallback) {
    if (j.is_object() && j.contains(key) && j[key].is_number()) return j[key].get<float>();
    return fallback;
}

bool Flag(const nlohmann::json& j, const char* key) {
    return j.is_object() && j.contains(key) && j[key].is_boolean() && j[key].get<bool>();
}

std::string Str(const nlohmann::json& j, const char* key) {
    if (j.is_object() && j.contains(key) && j[key].is_string()) return j[key].get<std::string>();
    return "";
}

std::string LayoutOf(const GameObject& o) {
    std::string l = Str(o.style, "layout");
    if (!l.empty()) return l;
    const std::string& role = Role(o);
    if (role == "row" || role == "header") return "row";
    if (role == "grid") return "grid";
    return "column";
}

float Padding(const GameObject& o, const Metrics& m) {
    if (o.style.is_object() && o.style.contains("pad")) return Num(o.style, "pad", 0) * m.scale;
    if (o.kind == "group") return 0;
    if (Role(o) == "header") return std::max(0.0f, (m.header - kTouchDp) * 0.5f) * m.scale;
    return m.pad * m.scale;
}

// Widths of a row's children: fixed ones take their dp, the rest share what
// is left by weight.
std::vector<float> RowWidths(const std::vector<GameObject*>& kids, float width, const Metrics& m) {
    const float gap = m.gap * m.scale;
    float fixed = 0, weights = 0;
    for (GameObject* k : kids) {
        if (k->rect.is_object() && k->rect.contains("w"))
            fixed += Num(k->rect, "w", 0) * m.scale;
        else
            weights += Num(k->rect, "weight", 1);
    }
    const float free = std::max(0.0f, width - fixed - gap * static_cast<float>(kids.size() - 1));
    std::vector<float> out;
    for (GameObject* k : kids)
        out.push_back(k->rect.is_object() && k->rect.contains("w") ? Num(k->rect, "w", 0) * m.scale
                                                                   : free * Num(k->rect, "weight", 1) / weights);
    return out;
}

bool IsOverlayPanel(const GameObject& o) { return o.kind != "canvas" && Role(o) == "overlay"; }

// Shown, and for a plain group: holding something shown.
bool Visible(const GameObject& o) {
    if (!o.activeSelf()) return false;
    if (o.kind != "group" || o.children().empty()) return true;
    for (const auto& c : o.children())
        if (Visible(*c) && !IsOverlayPanel(*c)) return true;
    return false;
}

bool Grows(const GameObject& o) { return Flag(o.rect, "grow"); }

// What an object shows as text and how: size, weight, whether it wraps, how
// far it may shrink, and the paddings its text keeps from the box's sides
// (its decor's).
struct TextLook {
    std::string text;
    float px = 0, floor = kTextFloor, padLeft = 0, padRight = 0;
    bool bold = false, wrap = true, shows = false;
};

TextLook LookOf(const GameObject& o, const Metrics& m) {
    TextLook s;
    const std::string& role = Role(o);
    const float body = m.font * m.scale;
    if (o.kind == "text") {
        if (const Text* t = o.Get<Text>()) s.text = t->text();
        s.px = FontPx(o, m);
        s.bold = role == "title" || role == "value";
        s.wrap = role != "value";
        if (!s.wrap) s.floor = kValueFloor;
        s.shows = true;
    } else if (o.kind == "button" && role != "icon") {
        if (const Button* b = o.Get<Button>()) s.text = b->Caption();
        s.px = body;
        s.bold = role != "tile" && role != "entry";
        s.shows = true;
    } else if (o.kind == "input") {
        if (const InputField* f = o.Get<InputField>()) s.text = f->text().empty() ? f->placeholder : f->text();
        s.px = body;
        s.wrap = false;
        s.floor = kValueFloor;
        s.shows = true;
    } else if (o.kind == "dropdown") {
        if (const Dropdown* d = o.Get<Dropdown>()) {
            const auto options = d->OptionTexts();
            const int v = d->value();
            if (v >= 0 && v < static_cast<int>(options.size())) s.text = options[v];
        }
        s.px = body;
        s.wrap = false;
        s.shows = true;
    }
    if (s.shows) {
        const Decor d = DecorOf(o, Rect{}, s.px, 1, m);
        s.padLeft = d.padLeft;
        s.padRight = d.padRight;
    }
    return s;
}

std::string TrimEnd(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// Words with the blanks that follow them; blanks that open the paragraph
// stay with its first word.
std::vector<std::string> Tokens(const std::string& p) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < p.size()) {
        size_t j = i;
        if (out.empty())
            while (j < p.size() && p[j] == ' ') ++j;
        while (j < p.size() && p[j] != ' ') ++j;
        while (j < p.size() && p[j] == ' ') ++j;
        out.push_back(p.substr(i, j - i));
        i = j;
    }
    return out;
}

TextFit BreakLines(const LineWidth& width, const std::string& text, float px, float box, bool bold, bool wrap) {
    TextFit f;
    f.px = px;
    const float slack = 0.5f;
    size_t start = 0;
    while (true) {
        const size_t nl = text.find('\n', start);
        const std::string p = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        if (!wrap) {
            f.lines.push_back(TrimEnd(p));
        } else {
            std::string line;
            for (const std::string& token : Tokens(p)) {
                const std::string candidate = line + token;
                if (line.empty() || width(TrimEnd(candidate), px, bold) <= box + slack) {
                    line = candidate;
                } else {
                    f.lines.push_back(TrimEnd(line));
                    line = token;
                }
            }
            f.lines.push_back(TrimEnd(line));
        }
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    for (const std::string& l : f.lines)
        if (!l.empty() && width(l, px, bold) > box + slack) f.fits = false;
    return f;
}

}  // namespace

TextFit FitText(const LineWidth& width, const std::string& text, float px, float boxWidth, bool bold, bool wrap,
                float floor) {
    const float least = px * floor;
    float size = px;
    if (!wrap && !text.empty() && text.find('\n') == std::string::npos) {
        // One line: straight to the size at which it fits.
        const float w = width(TrimEnd(text), px, bold);
        if (w > boxWidth && w > 0) size = std::max(least, px * boxWidth / w);
    }
    while (true) {
        TextFit f = BreakLines(width, text, size, boxWidth, bold, wrap);
        if (f.fits || size <= least) return f;
        size = std::max(least, size - px * 0.04f);
    }
}

Metrics Metrics::From(const nlohmann::json& j, int screenWidth, int screenHeight) {
    // Each size the scene may set, by its key; the others keep their defaults.
    static constexpr std::pair<const char*, float Metrics::*> kSizes[] = {
        {"refWidth", &Metrics::refWidth}, {"refHeight", &Metrics::refHeight},
        {"font", &Metrics::font},         {"small", &Metrics::small},
        {"title", &Metrics::title},       {"formula", &Metrics::formula},
        {"row", &Metrics::row},           {"button", &Metrics::button},
        {"header", &Metrics::header},     {"gap", &Metrics::gap},
        {"pad", &Metrics::pad},           {"radius", &Metrics::radius},
        {"diagram", &Metrics::diagram}};
    Metrics m;
    for (const auto& [key, size] : kSizes) m.*size = Num(j, key, m.*size);
    const float w = static_cast<float>(screenWidth), h = static_cast<float>(screenHeight);
    if (w > h) {
        // Landscape: the short side is a phone's width, and two columns of
        // that width lie side by side.
        const float across = std::min(m.refWidth, kLandscapeColumnDp);
        m.scale = std::min(h / across, w / (2 * across));
    } else {
        // Fit the reference size in the screen.
        m.scale = std::min(w / std::max(1.0f, m.refWidth), h / std::max(1.0f, m.refHeight));
    }
    return m;
}

const std::string& Role(const GameObject& o) {
    if (o.style.is_object() && o.style.contains("role") && o.style["role"].is_string())
        return o.style["role"].get_ref<const std::string&>();
    return kEmpty;
}

std::string StyleText(const GameObject& o, const char* key) { return Str(o.style, key); }

bool StyleFlag(const GameObject& o, const char* key) { return Flag(o.style, key); }

bool InHeader(const GameObject& o) {
    for (const GameObject* p = o.parent(); p; p = p->parent())
        if (Role(*p) == "header") return true;
    return false;
}

std::string Align(const GameObject& o) {
    std::string align = StyleText(o, "align");
    if (align.empty()) align = Role(o) == "value" ? "right" : "left";
    return align;
}

float FontPx(const GameObject& o, const Metrics& m) {
    const std::string& role = Role(o);
    float dp = m.font;
    if (role == "title")
        dp = m.title;
    else if (role == "formula")
        dp = m.formula;
    else if (role == "small" || role == "error" || role == "hint")
        dp = m.small;
    return dp * m.scale;
}

bool IsContainer(const GameObject& o) {
    return o.kind == "canvas" || o.kind == "panel" || o.kind == "group" || o.kind == "button";
}

bool IsOverlay(const GameObject& o) { return o.kind != "canvas" && Role(o) == "overlay"; }

bool Frame::Shows(const Box& b, float x, float y) const {
    if (b.layer < 0 || b.layer > TopLayer()) return false;
    const Layer& l = layers[b.layer];
    return l.viewport.Contains(x, y) && (b.fixed || l.pane.Contains(x, y));
}

Rect TouchRect(const Rect& box, const Metrics& m) {
    const float least = kTouchDp * m.scale;
    Rect r = box;
    if (r.h < least) {
        r.y -= (least - r.h) / 2;
        r.h = least;
    }
    if (r.w < least) {
        r.x -= (least - r.w) / 2;
        r.w = least;
    }
    return r;
}

bool IsTapTarget(const GameObject& o) {
    if (o.kind == "button" || o.kind == "dropdown") return true;
    if (o.kind == "input") return !StyleFlag(o, "readonly");
    return o.kind == "text" && Role(o) == "value";
}

GameObject* Frame::HitTest(float x, float y) const {
    const int top = TopLayer();
    if (top < 0 || !layers[top].viewport.Contains(x, y)) return nullptr;
    for (auto it = boxes.rbegin(); it != boxes.rend(); ++it) {
        if (it->layer != top || !it->rect.Contains(x, y) || !Shows(*it, x, y)) continue;
        GameObject* o = it->object;
        if (o->Get<Button>() || o->Get<InputField>() || o->Get<Dropdown>()) return o;
    }
    return nullptr;
}

const Box* Frame::Find(const GameObject* o) const {
    for (const Box& b : boxes)
        if (b.object == o) return &b;
    return nullptr;
}

const TextFit& Layouter::Fit(const GameObject& o, float w, const Metrics& m) {
    const auto key = std::make_pair(&o, w);
    auto it = fits_.find(key);
    if (it != fits_.end()) return it->second;
    const TextLook look = LookOf(o, m);
    TextFit fit;
    if (look.shows) {
        const float room = std::max(1.0f, w - look.padLeft - look.padRight);
        // A field's label keeps to one line while a little shrinking does,
        // so "Angle α" does not leave its letter alone on a line.
        if (Role(o) == "label") fit = FitText(width_, look.text, look.px, room, look.bold, false, kLabelFloor);
        if (!fit.fits || fit.lines.empty())
            fit = FitText(width_, look.text, look.px, room, look.bold, look.wrap, look.floor);
    }
    return fits_[key] = std::move(fit);
}

namespace {

// Children laid out in a container: shown ones, or with `all` every one that
// may be shown (to keep room for them).
std::vector<GameObject*> Kids(GameObject& o, bool all) {
    std::vector<GameObject*> kids;
    for (const auto& c : o.children())
        if ((all || Visible(*c)) && !IsOverlay(*c)) kids.push_back(c.get());
    return kids;
}

// The height of a text's lines; one line keeps the height of its full size
// when it shrinks, so a row does not move with the length of its value.
float TextBlock(const TextFit& fit, float basePx) {
    if (fit.lines.size() <= 1) return basePx * kLineHeight;
    return static_cast<float>(fit.lines.size()) * fit.px * kLineHeight;
}

}  // namespace

float Layouter::TileHeight(GameObject& o, float w, const Metrics& m) {
    const float icon = m.button * 1.1f * m.scale;
    const TextFit& fit = Fit(o, w, m);
    return std::max(m.button * 2.0f * m.scale, icon + CaptionHeight(fit.px, fit.lines.size(), m));
}

std::vector<float> Layouter::GridRows(const std::vector<GameObject*>& kids, float w, const Metrics& m) {
    const float tileW = (w - m.gap * m.scale) / 2;
    std::vector<float> rows;
    for (size_t i = 0; i < kids.size(); i += 2) {
        float h = TileHeight(*kids[i], tileW, m);
        if (i + 1 < kids.size()) h = std::max(h, TileHeight(*kids[i + 1], tileW, m));
        rows.push_back(h);
    }
    return rows;
}

float Layouter::Height(GameObject& o, float w, const Metrics& m, bool all) {
    const bool fixed = o.rect.is_object() && o.rect.contains("h") && o.rect["h"].is_number();
    const float given = fixed ? Num(o.rect, "h", 0) * m.scale : 0;
    if (o.kind == "text") {
        if (fixed) return given;
        const float font = FontPx(o, m);
        float h = TextBlock(Fit(o, w, m), font);
        if (all) {
            // Room for the longest text the label may show.
            const TextLook look = LookOf(o, m);
            if (const Text* t = o.Get<Text>())
                for (const std::string& v : t->Variants())
                    h = std::max(h, TextBlock(FitText(width_, v, look.px, w, look.bold, look.wrap, look.floor), font));
        }
        return h + font * 0.3f;
    }
    if (o.kind == "input" || o.kind == "dropdown") return fixed ? given : m.row * m.scale;
    if (o.kind == "shape") return fixed ? given : Num(o.rect, "minH", m.diagram) * m.scale;
    if (o.kind == "button") {
        const std::string& role = Role(o);
        if (role == "tile") return std::max(given, TileHeight(o, w, m));
        if (role == "icon") return fixed ? given : m.button * m.scale;
        // A caption that takes more lines makes the button taller.
        const float base = fixed ? given : (role == "item" || role == "entry" ? m.row : m.button) * m.scale;
        const TextFit& fit = Fit(o, w, m);
        return std::max(base, TextBlock(fit, fit.px) + 12 * m.scale);
    }
    if (fixed) return given;
    // Containers: their children, stacked or side by side.
    const float pad = Padding(o, m);
    const float inner = w - 2 * pad;
    const std::string layout = LayoutOf(o);
    const std::vector<GameObject*> kids = Kids(o, all);
    float total = 0;
    if (layout == "grid") {
        const std::vector<float> rows = GridRows(kids, inner, m);
        for (float r : rows) total += r;
        total += static_cast<float>(std::max<size_t>(1, rows.size()) - 1) * m.gap * m.scale;
    } else if (layout == "row") {
        const std::vector<float> widths = kids.empty() ? std::vector<float>{} : RowWidths(kids, inner, m);
        for (size_t i = 0; i < kids.size(); ++i) total = std::max(total, Height(*kids[i], widths[i], m, all));
    } else {
        for (size_t i = 0; i < kids.size(); ++i) {
            total += Height(*kids[i], inner, m, all);
            if (i + 1 < kids.size()) total += Spacing(*kids[i], *kids[i + 1], inner, m, all);
        }
    }
    total += 2 * pad;
    // A header band keeps its height, and grows when its title needs more lines.
    if (Role(o) == "header") return std::max(m.header * m.scale, total);
    return total;
}

Layouter::Reach Layouter::TouchReach(GameObject& o, float w, float h, const Metrics& m, bool all) {
    if (IsTapTarget(o)) {
        const float r = std::max(0.0f, (kTouchDp * m.scale - h) / 2);
        return {r, r};
    }
    Reach out{kNoReach, kNoReach};
    if (!IsContainer(o)) return out;
    const std::vector<GameObject*> kids = Kids(o, all);
    if (kids.empty()) return out;
    const float pad = Padding(o, m), inner = w - 2 * pad;
    auto take = [&out](Reach r, float top, float bottom) {
        if (r.top > kNoReach / 2) out.top = std::max(out.top, r.top - top);
        if (r.bottom > kNoReach / 2) out.bottom = std::max(out.bottom, r.bottom - bottom);
    };
    const std::string layout = LayoutOf(o);
    if (layout == "grid") return {-pad, -pad};  // tiles, each a touch target and more
    if (layout == "row") {
        // Side by side, each as tall as the row.
        const std::vector<float> widths = RowWidths(kids, inner, m);
        for (size_t i = 0; i < kids.size(); ++i) take(TouchReach(*kids[i], widths[i], h - 2 * pad, m, all), pad, pad);
        return out;
    }
    float y = pad;
    for (size_t i = 0; i < kids.size(); ++i) {
        const float hk = Height(*kids[i], inner, m, all);
        take(TouchReach(*kids[i], inner, hk, m, all), y, h - y - hk);
        if (i + 1 < kids.size()) y += hk + Spacing(*kids[i], *kids[i + 1], inner, m, all);
    }
    return out;
}

// The room between two boxes stacked in a column: the gap, or more where a
// tap target's touch rect in one would reach one in the other.
float Layouter::Spacing(GameObject& above, GameObject& below, float w, const Metrics& m, bool all) {
    const float gap = m.gap * m.scale;
    const Reach a = TouchReach(above, w, Height(above, w, m, all), m, all);
    if (a.bottom <= kNoReach / 2) return gap;
    const Reach b = TouchReach(below, w, Height(below, w, m, all), m, all);
    if (b.top <= kNoReach / 2) return gap;
    return std::max(gap, a.bottom + b.top);
}

void Layouter::PlaceChildren(GameObject& o, Rect in, const Metrics& m, int layer, Frame& f) {
    std::vector<GameObject*> kids;
    for (const auto& c : o.children()) {
        if (!Visible(*c)) continue;
        if (IsOverlay(*c)) {
            overlays_.push_back(c.get());
            continue;
        }
        kids.push_back(c.get());
    }
    if (kids.empty()) return;
    const float gap = m.gap * m.scale;
    const std::string layout = LayoutOf(o);
    if (layout == "grid") {
        const float tileW = (in.w - gap) / 2;
        const std::vector<float> rows = GridRows(kids, in.w, m);
        float y = in.y;
        for (size_t i = 0; i < kids.size(); ++i) {
            const float h = rows[i / 2];
            Place(*kids[i], Rect{in.x + (i % 2) * (tileW + gap), y, tileW, h}, m, layer, f);
            if (i % 2 == 1 || i + 1 == kids.size()) y += h + gap;
        }
        return;
    }
    if (layout == "row") {
        const std::vector<float> widths = RowWidths(kids, in.w, m);
        float x = in.x;
        for (size_t i = 0; i < kids.size(); ++i) {
            Place(*kids[i], Rect{x, in.y, widths[i], in.h}, m, layer, f);
            x += widths[i] + gap;
        }
        return;
    }
    std::vector<float> heights, spacings;
    float total = 0, grow = 0;
    for (size_t i = 0; i < kids.size(); ++i) {
        heights.push_back(Height(*kids[i], in.w, m));
        spacings.push_back(i + 1 < kids.size() ? Spacing(*kids[i], *kids[i + 1], in.w, m, false) : 0);
        total += heights.back() + spacings.back();
        if (Grows(*kids[i])) grow += 1;
    }
    float most = total;
    if (grow > 0) {
        // What grows (a diagram) keeps one size whatever else shows: it takes
        // what is left when everything that may show beside it (results,
        // the second triangle's switch, a notice: one at a time) is shown.
        most = 0;
        float notices = 0;
        std::vector<GameObject*> counted;
        for (const auto& c : o.children()) {
            if (IsOverlay(*c)) continue;
            if (Grows(*c)) {
                if (!Visible(*c)) continue;
                most += Num(c->rect, "minH", 0) > 0 || c->kind == "shape" ? Height(*c, in.w, m) : 0;
            } else if (Role(*c) == "notice") {
                notices = std::max(notices, Height(*c, in.w, m, true));
                continue;
            } else {
                most += Height(*c, in.w, m, true);
            }
            if (!counted.empty()) most += Spacing(*counted.back(), *c, in.w, m, true);
            counted.push_back(c.get());
        }
        if (notices > 0) most += notices + (counted.empty() ? 0 : gap);
    }
    const float extra = std::max(0.0f, in.h - std::max(total, most));
    float y = in.y;
    for (size_t i = 0; i < kids.size(); ++i) {
        float h = heights[i];
        if (grow > 0 && Grows(*kids[i])) h += extra / grow;
        Place(*kids[i], Rect{in.x, y, in.w, h}, m, layer, f);
        y += h + spacings[i];
    }
}

void Layouter::Place(GameObject& o, Rect r, const Metrics& m, int layer, Frame& f) {
    Box box{&o, r, layer};
    const TextLook look = LookOf(o, m);
    if (look.shows) {
        const TextFit& fit = Fit(o, r.w, m);
        box.px = fit.px;
        box.bold = look.bold;
        box.lines = fit.lines;
    }
    f.boxes.push_back(std::move(box));
    if (!IsContainer(o) || o.kind == "button") return;  // a button draws its own caption
    const float pad = Padding(o, m);
    PlaceChildren(o, Rect{r.x + pad, r.y + pad, r.w - 2 * pad, r.h - 2 * pad}, m, layer, f);
}

// A landscape screen with a diagram: the header across the top, the diagram
// in the left column and the rest of the form in the right one. The header
// and the diagram stay put; the form scrolls in `pane`, below the header
// and right of the middle of the gap between the columns.
bool Layouter::PlaceColumns(GameObject& o, Rect r, const Metrics& m, int layer, Frame& f, float& content, Rect& pane) {
    std::vector<GameObject*> head, left, right;
    for (const auto& c : o.children()) {
        if (!Visible(*c)) continue;
        if (IsOverlay(*c)) {
            overlays_.push_back(c.get());
            continue;
        }
        if (Role(*c) == "header" && left.empty() && right.empty())
            head.push_back(c.get());
        else if (Grows(*c))
            left.push_back(c.get());
        else
            right.push_back(c.get());
    }
    if (left.empty()) return false;
    const float pad = Padding(o, m), gap = m.gap * m.scale;
    const Rect in{r.x + pad, r.y + pad, r.w - 2 * pad, r.h - 2 * pad};
    float y = in.y;
    std::vector<std::pair<GameObject*, Rect>> placed;
    for (GameObject* h : head) {
        const float hh = Height(*h, in.w, m);
        placed.push_back({h, Rect{in.x, y, in.w, hh}});
        y += hh + gap;
    }
    const float colW = (in.w - 2 * gap) / 2;
    float ry = y;
    for (size_t i = 0; i < right.size(); ++i) {
        const float hh = Height(*right[i], colW, m);
        placed.push_back({right[i], Rect{in.x + colW + 2 * gap, ry, colW, hh}});
        ry += hh + (i + 1 < right.size() ? Spacing(*right[i], *right[i + 1], colW, m, false) : gap);
    }
    // The diagram fills the screen's height below the header, and stays put
    // while the form beside it grows or shrinks.
    float leftMin = 0;
    for (GameObject* k : left) leftMin += Height(*k, colW, m);
    const float leftH = std::max(leftMin, f.height - (y - r.y) - pad);
    float ly = y;
    for (GameObject* k : left) {
        const float hh = leftH / static_cast<float>(left.size());
        placed.push_back({k, Rect{in.x, ly, colW, hh}});
        ly += hh;
    }
    const float paneTop = head.empty() ? r.y : y - gap;
    const float paneX = in.x + colW + gap;
    pane = Rect{paneX, paneTop, r.x + r.w - paneX, r.y + r.h - paneTop};
    content = ry - gap + pad - paneTop;
    Box canvas{&o, Rect{r.x, r.y, r.w, std::max({r.h, ry - gap + pad - r.y, ly + pad - r.y})}, layer};
    canvas.fixed = true;
    f.boxes.push_back(std::move(canvas));
    for (auto& [k, rect] : placed) {
        const size_t first = f.boxes.size();
        Place(*k, rect, m, layer, f);
        const bool fixed = std::find(right.begin(), right.end(), k) == right.end();
        for (size_t i = first; i < f.boxes.size(); ++i) f.boxes[i].fixed = fixed;
    }
    return true;
}

void Layouter::AddLayer(GameObject& o, bool modal, Frame& f) {
    const Metrics& m = f.metrics;
    Layer l{&o, modal, {0, 0, f.width, f.height}, {0, 0, f.width, f.height}};
    const int index = static_cast<int>(f.layers.size());
    const size_t first = f.boxes.size();
    bool placed = false;
    if (!modal && f.width > f.height) {
        // Two columns side by side when the screen lies on its side.
        Frame probe;
        probe.width = f.width;
        probe.height = f.height;
        probe.metrics = m;
        const std::vector<GameObject*> pendingOverlays = overlays_;
        placed = PlaceColumns(o, Rect{0, 0, f.width, f.height}, m, index, probe, l.content, l.pane);
        if (placed)
            for (Box& b : probe.boxes) f.boxes.push_back(std::move(b));
        else
            overlays_ = pendingOverlays;
    }
    if (!placed) {
        if (modal) {
            const float margin = m.pad * 1.5f * m.scale;
            const float w = std::min(f.width - 2 * margin, 520 * m.scale);
            l.content = Height(o, w, m);
            const float h = std::min(l.content, f.height - 2 * margin);
            l.viewport = {(f.width - w) / 2, (f.height - h) / 2, w, h};
        } else {
            const float w = std::min(f.width, m.refWidth * 1.25f * m.scale);
            l.viewport = {(f.width - w) / 2, 0, w, f.height};
            l.content = Height(o, w, m);
        }
        l.pane = l.viewport;
        Place(o, Rect{l.viewport.x, l.viewport.y, l.viewport.w, std::max(l.content, l.viewport.h)}, m, index, f);
    }
    // Laid out unscrolled; then what scrolls moves by the layer's scroll.
    float& scroll = scroll_[&o];
    if (reveal_ == &o) {
        const Outcome shown = PressOutcome(f, first, index);
        if (!shown.first.Empty()) {
            scroll = RevealScroll(scroll, shown.first, shown.all, l.pane.y, l.pane.h, m.gap * m.scale);
            ++reveals_;
            revealed_ = &o;
        }
    }
    // A card that opens inside its screen ("reveal" in its style: the menu's
    // Options and About) comes into view as it opens, as a press's results do.
    for (size_t i = first; i < f.boxes.size(); ++i) {
        const Box& b = f.boxes[i];
        if (!StyleFlag(*b.object, "reveal")) continue;
        if (opened_.insert(b.object).second) {
            const Span card{b.rect.y, b.rect.y + b.rect.h};
            scroll = RevealScroll(scroll, card, card, l.pane.y, l.pane.h, m.gap * m.scale);
            ++reveals_;
            revealed_ = &o;
        }
    }
    scroll = std::clamp(scroll, 0.0f, std::max(0.0f, l.content - l.pane.h));
    l.scroll = scroll;
    if (revealed_ == &o) l.reveal = reveals_;
    f.layers.push_back(l);
    for (size_t i = first; i < f.boxes.size(); ++i)
        if (!f.boxes[i].fixed) f.boxes[i].rect.y -= scroll;
    ShareValueSizes(f, first);
}

// The values of one card (or one screen, outside cards) are drawn at one
// size: the smallest any of them needs.
void Layouter::ShareValueSizes(Frame& f, size_t from) {
    std::map<const GameObject*, float> least;
    auto groupOf = [](const GameObject* o) {
        const GameObject* p = o->parent();
        while (p && p->kind != "panel" && p->kind != "canvas") p = p->parent();
        return p;
    };
    for (size_t i = from; i < f.boxes.size(); ++i) {
        const Box& b = f.boxes[i];
        if (b.object->kind != "text" || Role(*b.object) != "value" || b.lines.empty() || b.lines[0].empty()) continue;
        const GameObject* g = groupOf(b.object);
        auto it = least.find(g);
        least[g] = it == least.end() ? b.px : std::min(it->second, b.px);
    }
    for (size_t i = from; i < f.boxes.size(); ++i) {
        Box& b = f.boxes[i];
        if (b.object->kind != "text" || Role(*b.object) != "value") continue;
        auto it = least.find(groupOf(b.object));
        if (it != least.end()) b.px = std::min(b.px, it->second);
    }
}

Frame Layouter::Compute(GameObject& copy, int screenWidth, int screenHeight) {
    Frame f;
    fits_.clear();
    f.metrics = Metrics::From(copy.metrics, screenWidth, screenHeight);
    f.width = static_cast<float>(screenWidth);
    f.height = static_cast<float>(screenHeight);
    // Canvases stack in scene order, unless a style "z" lifts one above the
    // others (the figure picker opened from the side menu lies over it).
    std::vector<GameObject*> canvases;
    for (const auto& c : copy.children())
        if (Visible(*c) && IsContainer(*c) && c->kind == "canvas") canvases.push_back(c.get());
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](GameObject* a, GameObject* b) { return Num(a->style, "z", 0) < Num(b->style, "z", 0); });
    for (GameObject* c : canvases) {
        overlays_.clear();
        AddLayer(*c, Role(*c) == "overlay", f);
        // Panels that float over their canvas become layers of their own.
        while (!overlays_.empty()) {
            std::vector<GameObject*> pending;
            pending.swap(overlays_);
            for (GameObject* p : pending) AddLayer(*p, true, f);
        }
    }
    reveal_ = nullptr;  // a layer not shown now is not revealed later
    // A card closed now comes into view again when it next opens.
    for (auto it = opened_.begin(); it != opened_.end();)
        it = std::any_of(f.boxes.begin(), f.boxes.end(), [&](const Box& b) { return b.object == *it; })
                 ? std::next(it)
                 : opened_.erase(it);
    return f;
}

}  // namespace orv::gui
