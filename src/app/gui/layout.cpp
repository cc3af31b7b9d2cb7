/*
 * Turns the shown object tree and its JSON styles into a Frame: a flat list of boxes in screen
 * pixels, grouped into stacked layers. Compute derives the metrics, sorts the canvases and gives
 * each one to AddLayer, which measures it with Height and then positions it through Place and
 * PlaceChildren, which call each other down the tree. Overlay panels met on the way are queued in
 * overlays_ and become layers above their canvas. Height and PlaceChildren must agree on gaps,
 * padding and visibility, or the content height used for scrolling no longer matches the boxes.
 */
#include "app/gui/layout.h"

#include <algorithm>

#include "platform/ui.h"

namespace orv::gui {

namespace {

const std::string kEmpty;

// A missing key or a value of the wrong type gives the fallback. The contains test has to come
// first, as indexing a const JSON object with an absent key is undefined.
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

// An explicit "pad" wins even when it is 0; without one a group adds no padding, so nesting groups
// does not indent their content.
float Padding(const GameObject& o, const Metrics& m) {
    if (o.style.is_object() && o.style.contains("pad")) return Num(o.style, "pad", 0) * m.scale;
    if (o.kind == "group") return 0;
    if (Role(o) == "header") return m.pad * 0.5f * m.scale;
    return m.pad * m.scale;
}

// Widths of a row's children: fixed ones take their dp, the rest share what
// is left by weight.
std::vector<float> RowWidths(const std::vector<GameObject*>& kids, float width, const Metrics& m) {
    // In a 420 px row with gap 10 at scale 1, one child of w 100 and two of weights 1 and 2 leave
    // 420 - 100 - 20 = 300, shared as 100 and 200. The list must not be empty, since size() - 1 is
    // unsigned and would wrap; both callers check this first.
    const float gap = m.gap * m.scale;
    float fixed = 0, weights = 0;
    for (GameObject* k : kids) {
        if (k->rect.is_object() && k->rect.contains("w")) fixed += Num(k->rect, "w", 0) * m.scale;
        else weights += Num(k->rect, "weight", 1);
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
    // A group with children but nothing to show in its own layer counts as hidden, so it takes no
    // gap or row share in its parent. A group without children stays visible.
    if (o.kind != "group" || o.children().empty()) return true;
    for (const auto& c : o.children())
        if (Visible(*c) && !IsOverlayPanel(*c)) return true;
    return false;
}

}  // namespace

Metrics Metrics::From(const nlohmann::json& j, int screenWidth, int screenHeight) {
    // Each read passes the member's default as fallback, so the JSON may override just some sizes.
    // A 360 by 640 reference on a 1080 by 1280 screen gives a scale of min(3, 2) = 2.
    Metrics m;
    m.refWidth = Num(j, "refWidth", m.refWidth);
    m.refHeight = Num(j, "refHeight", m.refHeight);
    m.font = Num(j, "font", m.font);
    m.small = Num(j, "small", m.small);
    m.title = Num(j, "title", m.title);
    m.formula = Num(j, "formula", m.formula);
    m.row = Num(j, "row", m.row);
    m.button = Num(j, "button", m.button);
    m.header = Num(j, "header", m.header);
    m.gap = Num(j, "gap", m.gap);
    m.pad = Num(j, "pad", m.pad);
    m.radius = Num(j, "radius", m.radius);
    m.diagram = Num(j, "diagram", m.diagram);
    // Fit the reference size in the screen: a landscape screen gets the
    // phone-sized column in the middle rather than huge controls.
    m.scale = std::min(static_cast<float>(screenWidth) / std::max(1.0f, m.refWidth),
                       static_cast<float>(screenHeight) / std::max(1.0f, m.refHeight));
    return m;
}

// The reference points into the object's style or at kEmpty, so it must not be kept across a
// change to that style.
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
    if (role == "title") dp = m.title;
    else if (role == "formula") dp = m.formula;
    else if (role == "small" || role == "error" || role == "hint") dp = m.small;
    return dp * m.scale;
}

bool IsContainer(const GameObject& o) {
    return o.kind == "canvas" || o.kind == "panel" || o.kind == "group" || o.kind == "button";
}

bool IsOverlay(const GameObject& o) { return o.kind != "canvas" && Role(o) == "overlay"; }

GameObject* Frame::HitTest(float x, float y) const {
    const int top = TopLayer();
    if (top < 0 || !layers[top].viewport.Contains(x, y)) return nullptr;
    // Place adds a parent before its children, so walking backwards meets the innermost and last
    // placed box first. Texts and panels are passed over, which lets a control beneath them be
    // hit. The viewport test above keeps content scrolled out of sight from reacting.
    for (auto it = boxes.rbegin(); it != boxes.rend(); ++it) {
        if (it->layer != top || !it->rect.Contains(x, y)) continue;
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

// The height in pixels that `o` needs at outer width `w`, found by recursion without placing
// anything. A numeric "h" in the rect overrides every kind; otherwise leaf kinds have their own
// rules and containers add up their visible children that are not overlays.
float Layouter::Height(GameObject& o, float w, const Metrics& m) {
    if (o.rect.is_object() && o.rect.contains("h") && o.rect["h"].is_number()) return Num(o.rect, "h", 0) * m.scale;
    if (o.kind == "text") {
        const Text* t = o.Get<Text>();
        const float font = FontPx(o, m);
        const std::string& s = t ? t->text() : kEmpty;
        // Values stay on one line (a number is never broken): the window
        // shrinks their font to fit instead.
        const float wrap = Role(o) == "value" ? 0.0f : w;
        // An empty text still takes a line: at font 20 that is 25, plus 6 below, so 31 in all.
        const float h = s.empty() ? font * 1.25f : measure_(s, font, wrap).second;
        return h + font * 0.3f;
    }
    if (o.kind == "input" || o.kind == "dropdown") return m.row * m.scale;
    if (o.kind == "shape") return Num(o.rect, "minH", m.diagram) * m.scale;
    if (o.kind == "button") {
        const std::string& role = Role(o);
        if (role == "tile") return m.button * 2.0f * m.scale;
        if (role == "item") return m.row * m.scale;
        return m.button * m.scale;
    }
    if (Role(o) == "header") return m.header * m.scale;
    // Containers: their children, stacked or side by side.
    const float pad = Padding(o, m);
    const float inner = w - 2 * pad;
    const std::string layout = LayoutOf(o);
    float total = 0;
    int shown = 0;
    if (layout == "grid") {
        int n = 0;
        for (const auto& c : o.children())
            if (Visible(*c) && !IsOverlay(*c)) ++n;
        // Two tiles to a row, rounded up: five tiles need three rows, with two gaps between them.
        const int rows = (n + 1) / 2;
        const float tile = m.button * 2.0f * m.scale;
        return 2 * pad + rows * tile + std::max(0, rows - 1) * m.gap * m.scale;
    }
    std::vector<GameObject*> kids;
    for (const auto& c : o.children())
        if (Visible(*c) && !IsOverlay(*c)) kids.push_back(c.get());
    const std::vector<float> widths =
        layout == "row" && !kids.empty() ? RowWidths(kids, inner, m) : std::vector<float>(kids.size(), inner);
    for (size_t i = 0; i < kids.size(); ++i) {
        const float h = Height(*kids[i], widths[i], m);
        total = layout == "row" ? std::max(total, h) : total + h;
        ++shown;
    }
    if (layout != "row" && shown > 1) total += (shown - 1) * m.gap * m.scale;
    return total + 2 * pad;
}

void Layouter::PlaceChildren(GameObject& o, Rect in, const Metrics& m, int layer, Frame& f) {
    std::vector<GameObject*> kids;
    for (const auto& c : o.children()) {
        if (!Visible(*c)) continue;
        if (IsOverlay(*c)) {
            // An overlay takes no space here and gets no box in this layer. It is queued before
            // the empty check below, so a container holding nothing but overlays still passes them
            // on to Compute.
            overlays_.push_back(c.get());
            continue;
        }
        kids.push_back(c.get());
    }
    if (kids.empty()) return;
    const float gap = m.gap * m.scale;
    const std::string layout = LayoutOf(o);
    if (layout == "grid") {
        const float tileW = (in.w - gap) / 2, tileH = m.button * 2.0f * m.scale;
        for (size_t i = 0; i < kids.size(); ++i) {
            const Rect r{in.x + (i % 2) * (tileW + gap), in.y + (i / 2) * (tileH + gap), tileW, tileH};
            Place(*kids[i], r, m, layer, f);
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
    std::vector<float> heights;
    float total = gap * (kids.size() - 1), grow = 0;
    for (GameObject* k : kids) {
        heights.push_back(Height(*k, in.w, m));
        total += heights.back();
        if (Flag(k->rect, "grow")) grow += 1;
    }
    // Spare height goes in equal parts to the children marked "grow": with 600 available, 450 used
    // and two of them, each gains 75. Content taller than the space leaves nothing to share.
    const float extra = std::max(0.0f, in.h - total);
    float y = in.y;
    for (size_t i = 0; i < kids.size(); ++i) {
        float h = heights[i];
        if (grow > 0 && Flag(kids[i]->rect, "grow")) h += extra / grow;
        Place(*kids[i], Rect{in.x, y, in.w, h}, m, layer, f);
        y += h + gap;
    }
}

void Layouter::Place(GameObject& o, Rect r, const Metrics& m, int layer, Frame& f) {
    // Parent first, then children: HitTest relies on this order.
    f.boxes.push_back({&o, r, layer});
    if (!IsContainer(o)) return;
    const float pad = o.kind == "button" ? 0 : Padding(o, m);
    if (o.kind == "button") return;  // its caption is drawn by the button itself
    PlaceChildren(o, Rect{r.x + pad, r.y + pad, r.w - 2 * pad, r.h - 2 * pad}, m, layer, f);
}

// A modal layer is as tall as its content, up to the screen less its margins, and sits in the
// middle; any other layer takes the full screen height. Content beyond the viewport scrolls.
void Layouter::AddLayer(GameObject& o, bool modal, Frame& f) {
    const Metrics& m = f.metrics;
    Layer l{&o, modal, {0, 0, f.width, f.height}};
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
    // A reference, so the clamped offset is stored for the next Compute. With content 900 and
    // viewport 600, a stored 400 becomes 300, and it becomes 0 once the content fits.
    float& scroll = scroll_[&o];
    scroll = std::clamp(scroll, 0.0f, std::max(0.0f, l.content - l.viewport.h));
    l.scroll = scroll;
    const int index = static_cast<int>(f.layers.size());
    f.layers.push_back(l);
    // Scrolling simply shifts the whole tree up. The rect is at least as tall as the viewport,
    // which gives "grow" children room to fill when the content is short.
    const Rect r{l.viewport.x, l.viewport.y - scroll, l.viewport.w, std::max(l.content, l.viewport.h)};
    Place(o, r, m, index, f);
}

Frame Layouter::Compute(GameObject& copy, int screenWidth, int screenHeight) {
    Frame f;
    f.metrics = Metrics::From(copy.metrics, screenWidth, screenHeight);
    f.width = static_cast<float>(screenWidth);
    f.height = static_cast<float>(screenHeight);
    // Canvases stack in scene order, unless a style "z" lifts one above the
    // others (the figure picker opened from the side menu lies over it).
    std::vector<GameObject*> canvases;
    for (const auto& c : copy.children())
        if (Visible(*c) && IsContainer(*c) && c->kind == "canvas") canvases.push_back(c.get());
    // The sort must be stable to keep scene order among canvases of equal "z".
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](GameObject* a, GameObject* b) { return Num(a->style, "z", 0) < Num(b->style, "z", 0); });
    for (GameObject* c : canvases) {
        overlays_.clear();
        AddLayer(*c, Role(*c) == "overlay", f);
        // Panels that float over their canvas become layers of their own.
        while (!overlays_.empty()) {
            std::vector<GameObject*> pending;
            // AddLayer may queue further overlays while this round runs, so the batch is swapped
            // out before the loop. Overlays nested in an overlay land in a later round, above it,
            // and all of them lie below the next canvas.
            pending.swap(overlays_);
            for (GameObject* p : pending) AddLayer(*p, true, f);
        }
    }
    return f;
}

}  // namespace orv::gui
