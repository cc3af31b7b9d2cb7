// Lays out the shown layout copy for a screen: which objects are visible, in
// which layer (a full-screen canvas or a modal card) and where, in pixels.
// Pure geometry over the scene tree and a text measurer: no drawing, no SDL,
// so the window and the tests share it.
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json_text.h"
#include "platform/object.h"

namespace orv::gui {

// Sizes of one layout copy, in dp; scale turns dp into pixels.
struct Metrics {
    float refWidth = 380;   // dp across the screen width...
    float refHeight = 680;  // ...and at least this many dp down it
    float font = 17, small = 14, title = 22, formula = 15;
    float row = 46, button = 48, header = 54, gap = 8, pad = 14, radius = 12, diagram = 150;
    float scale = 1;  // pixels per dp

    static Metrics From(const nlohmann::json& j, int screenWidth, int screenHeight);
};

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    bool Contains(float px, float py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

// One visible object. Objects that show text (labels, button captions,
// fields, the dropdown's choice) carry the lines and size the layout chose:
// front-ends draw exactly those lines, so nothing wraps twice. Where the
// lines go, and the box's other shapes, are its decor (decor.h).
struct Box {
    Box(GameObject* o, Rect r, int l) : object(o), rect(r), layer(l) {}
    GameObject* object;
    Rect rect;
    int layer;
    bool fixed = false;  // stays put while its layer's pane scrolls (a landscape header, the diagram)
    float px = 0;        // font size of the text, pixels
    bool bold = false;
    std::vector<std::string> lines;  // the text, broken at blanks only
};

struct Layer {
    GameObject* object;
    bool modal;         // a card over what lies below, with the rest dimmed
    Rect viewport;      // full screen, or the card
    Rect pane;          // the part of the viewport that scrolls: all of it, or a landscape form column
    float content = 0;  // height of what scrolls in the pane, unscrolled
    float scroll = 0;
    int reveal = 0;  // the number of the newest reveal when it moved this layer (0: none)
};

struct Frame {
    Metrics metrics;
    float width = 0, height = 0;
    std::vector<Layer> layers;  // bottom to top
    std::vector<Box> boxes;     // drawing order

    // The topmost control (button, input field, dropdown) at a point of the
    // top layer; what lies under the top layer cannot be touched.
    GameObject* HitTest(float x, float y) const;
    const Box* Find(const GameObject* o) const;
    int TopLayer() const { return static_cast<int>(layers.size()) - 1; }
    // Whether a point of a box is shown: inside its layer's viewport, and
    // for a box that scrolls inside its layer's pane.
    bool Shows(const Box& b, float x, float y) const;
};

// Measures text: width and height of `text` at `fontPx`, wrapped at `wrap`
// pixels (wrap <= 0: no wrapping).
using Measure = std::function<std::pair<float, float>(const std::string& text, float fontPx, float wrap)>;
// The width in pixels of one line of text at `fontPx`, bold or regular.
using LineWidth = std::function<float(const std::string& text, float fontPx, bool bold)>;

// A text laid out for a box: its size and lines. The text breaks at blanks
// (and at line ends) only, never inside a word; when a word is wider than the
// box the size steps down, to `floor` of the asked size at the least. `fits`
// is false when even then a line is wider than the box.
struct TextFit {
    float px = 0;
    std::vector<std::string> lines;
    bool fits = true;
};
TextFit FitText(const LineWidth& width, const std::string& text, float px, float boxWidth, bool bold, bool wrap,
                float floor);
// Smallest share of its size a text may shrink to: wrapped texts, and
// one-line values and fields.
constexpr float kTextFloor = 0.75f;
constexpr float kValueFloor = 0.6f;
// A field's label shrinks this far to stay on one line before it wraps.
constexpr float kLabelFloor = 0.85f;
// Line height as a share of the font size, and the least touch size in dp.
constexpr float kLineHeight = 1.0f;
constexpr float kTouchDp = 48;

// Where a tap target takes taps: its box grown to at least a touch target
// (kTouchDp) across and down, around its middle.
Rect TouchRect(const Rect& box, const Metrics& m);
// Whether an object is a tap target: a button, a field that is typed in, a
// dropdown, or a value (a result value copies itself when tapped).
bool IsTapTarget(const GameObject& o);

// The font size in pixels for a text object, by its style role.
float FontPx(const GameObject& o, const Metrics& m);
const std::string& Role(const GameObject& o);

// Every role the window and the page know, read from a style's "role". A
// "caption" text and a "secondary" button keep the plain look; they name
// what the scene means. An "entry" button is a row of a list: its style's
// "icon" drawn at its left, its caption's lines beside it, in the regular
// weight. The scene loader refuses any other role.
inline constexpr std::string_view kRoles[] = {"caption", "card", "entry",     "error", "formula", "grid",    "header",
                                              "hint",    "icon", "item",      "label", "notice",  "overlay", "primary",
                                              "results", "row",  "secondary", "small", "tile",    "title",   "value"};

// "" when a style's role is absent or known, else why it is refused.
inline std::string RoleError(const nlohmann::json& style) {
    if (!style.is_object()) return {};
    const auto it = style.find("role");
    if (it == style.end()) return {};
    if (it->is_string() &&
        std::find(std::begin(kRoles), std::end(kRoles), it->get_ref<const std::string&>()) != std::end(kRoles))
        return {};
    return "unknown role " + ShownJson(*it);
}

// Style readers: a text key ("" when absent or not text), a flag (false
// when absent), whether the object sits in a header band, and a text's
// alignment (its "align", else right for values and left for the rest).
std::string StyleText(const GameObject& o, const char* key);
bool StyleFlag(const GameObject& o, const char* key);
bool InHeader(const GameObject& o);
std::string Align(const GameObject& o);

class Layouter {
public:
    explicit Layouter(LineWidth width) : width_(std::move(width)) {}
    // A measurer of whole texts: its unwrapped width serves as the line width.
    explicit Layouter(Measure measure)
        : width_([m = std::move(measure)](const std::string& s, float px, bool) { return m(s, px, 0).first; }) {}

    Frame Compute(GameObject& copy, int screenWidth, int screenHeight);

    // Scroll offsets by layer object, kept between frames.
    void ScrollBy(GameObject* layer, float dy) { scroll_[layer] += dy; }
    void ScrollTo(GameObject* layer, float y) { scroll_[layer] = y; }
    void ResetScroll(GameObject* layer) { scroll_.erase(layer); }
    // The next Compute scrolls `layer` to bring what a press of Calculate
    // showed into view (reveal.h), and numbers the move in its Layer::reveal.
    void Reveal(GameObject* layer) { reveal_ = layer; }

    // The text an object shows laid out for a box `w` pixels wide (empty
    // lines for objects that show none).
    const TextFit& Fit(const GameObject& o, float w, const Metrics& m);

private:
    // How far past a box's top and bottom edges the touch rects of the tap
    // targets in it reach, for a box `w` wide and `h` tall (negative: they
    // stop inside it; kNoReach: it holds none).
    struct Reach {
        float top, bottom;
    };
    static constexpr float kNoReach = -1e6f;

    float Height(GameObject& o, float w, const Metrics& m, bool all = false);
    Reach TouchReach(GameObject& o, float w, float h, const Metrics& m, bool all);
    float Spacing(GameObject& above, GameObject& below, float w, const Metrics& m, bool all);
    float TileHeight(GameObject& o, float w, const Metrics& m);
    std::vector<float> GridRows(const std::vector<GameObject*>& kids, float w, const Metrics& m);
    void Place(GameObject& o, Rect r, const Metrics& m, int layer, Frame& f);
    void PlaceChildren(GameObject& o, Rect inner, const Metrics& m, int layer, Frame& f);
    bool PlaceColumns(GameObject& o, Rect r, const Metrics& m, int layer, Frame& f, float& content, Rect& pane);
    void AddLayer(GameObject& o, bool modal, Frame& f);
    void ShareValueSizes(Frame& f, size_t from);

    LineWidth width_;
    std::map<GameObject*, float> scroll_;
    GameObject* reveal_ = nullptr;                                 // the layer the next Compute reveals in
    int reveals_ = 0;                                              // reveals made so far
    GameObject* revealed_ = nullptr;                               // the layer the newest moved
    std::set<const GameObject*> opened_;                           // cards that show themselves, shown now
    std::vector<GameObject*> overlays_;                            // met while placing a layer
    std::map<std::pair<const GameObject*, float>, TextFit> fits_;  // this frame's text layouts
};

// Whether an object is a drawn container whose children are laid out.
bool IsContainer(const GameObject& o);
// Whether it is a panel that floats over the screen as its own layer.
bool IsOverlay(const GameObject& o);

}  // namespace orv::gui
