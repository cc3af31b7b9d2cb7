// The layout check: every screen and layer, in its empty, solved, error and
// missing-data states, with its formula sheet, menus, panels and cards, the
// history list empty, with a few entries and full (every page), the notices
// shown over the screen, in the four languages, in each layout copy at two
// screen sizes and in
// landscape, laid out with the window's own fonts. Each text must fit its
// box without a word broken, nothing may spill out of its container, every
// control must be a full touch target clear of the others, every text must
// stand out from what lies under it, and a notice must hide no value or
// field. After a press of Calculate what it showed must be in view, as the
// page's check asks too, and on a landscape screen the header and the
// diagram must stay put while the form scrolls.
#include <gtest/gtest.h>
#include <imgui.h>

#include <cmath>
#include <sstream>

#include "app/figures/values.h"
#include "app/fonts/fonts.h"
#include "app/front_texts.h"
#include "app/layout/decor.h"
#include "app/layout/layout.h"
#include "app/layout/notice.h"
#include "app/layout/result_copy.h"
#include "app/script/player.h"
#include "history/keeper.h"
#include "history/open_link.h"
#include "support/app_fixture.h"
#include "support/figure_cases.h"
#include "support/recording_sketch.h"

namespace orv {
namespace {

using namespace gui;

// A window size to test. The test's name is built from width and height, so no two entries may
// share both; name appears in the failure messages.
struct Screen {
    int width, height;
    const char* name;
};

// Each layout copy at a small and a large size, and two landscape screens.
const Screen kScreens[] = {
    {768, 1024, "tablet 768x1024"},    {1536, 2048, "tablet 1536x2048"}, {800, 1280, "16:10 800x1280"},
    {1200, 1920, "16:10 1200x1920"},   {720, 1280, "16:9 720x1280"},     {1080, 1920, "16:9 1080x1920"},
    {720, 1600, "tall 720x1600"},      {1170, 2532, "tall 1170x2532"},   {1920, 1080, "landscape 1920x1080"},
    {1688, 780, "landscape 1688x780"},
};

// The numbers handed to MultiLanguageManager.SetLanguage, one full walk for each.
const int kLanguages[] = {10, 14, 28, 34};

// What a press of Calculate shows: its results, or an error or a notice.
enum class Shown { Nothing, Results, Problem };

// A state to check: the commands that lead to it from the previous state,
// and what its press of Calculate shows.
struct Step {
    const char* state;
    std::vector<std::string> commands;
    Shown shown = Shown::Nothing;
};

// A calculator screen walked through its states: `solve` and `wrong` are the
// `set` commands of a solvable input and of a refused one.
std::vector<Step> CalculatorSteps(const std::string& show, const std::string& calc, const std::string& clear,
                                  const std::string& sheet, const std::string& close,
                                  const std::vector<std::string>& solve, const std::vector<std::string>& wrong) {
    std::vector<Step> steps;
    steps.push_back({"empty", {"call GestorCanvas." + show}});
    steps.push_back({"missing data", {"press " + calc}, Shown::Problem});
    std::vector<std::string> s = solve;
    s.push_back("press " + calc);
    steps.push_back({"solved", s, Shown::Results});
    steps.push_back({"formula sheet", {"press " + sheet}});
    std::vector<std::string> w{"press " + close, "press " + clear};
    w.insert(w.end(), wrong.begin(), wrong.end());
    w.push_back("press " + calc);
    steps.push_back({"error", w, Shown::Problem});
    steps.push_back({"cleared", {"press " + clear}});
    return steps;
}

std::vector<std::pair<std::string, std::vector<Step>>> Walk() {
    std::vector<std::pair<std::string, std::vector<Step>>> w;
    w.push_back({"start", {{"tutorial", {}}}});
    for (const calc::FigureInfo& f : calc::Figures()) {
        auto steps =
            CalculatorSteps(std::string(f.screen.show), std::string(f.buttons.calculate), std::string(f.buttons.clear),
                            std::string(f.buttons.sheet), std::string(f.buttons.closeSheet),
                            test::SetCommands(f, test::Example(f)), test::SetCommands(f, test::Refused(f)));
        // The first figure's screen is the one under the start's tutorial.
        if (w.size() == 1) steps.insert(steps.begin(), {"tutorial closed", {"press BotonCerrarTutorial"}});
        // States of a figure's own.
        if (f.id == "scalene") {
            steps.push_back({"two triangles",
                             {"set CalcularEscaleno.ladoA 2", "set CalcularEscaleno.ladoB 1.5",
                              "set CalcularEscaleno.anguloAlpha 30", "press BotonCalcularEscaleno"},
                             Shown::Results});
            steps.push_back({"second triangle shown", {"press BotonVerSegundoTriangulo"}});
            steps.push_back({"in radians", {"select CalcularEscaleno.gradosORadianes 1"}});
            steps.push_back({"angles of 180° and more",
                             {"select CalcularEscaleno.gradosORadianes 0", "press BotonLimpiarEscaleno",
                              "set CalcularEscaleno.ladoA 5", "set CalcularEscaleno.anguloAlpha 100",
                              "set CalcularEscaleno.anguloBeta 100", "press BotonCalcularEscaleno"},
                             Shown::Problem});
        }
        if (f.id == "ellipse")
            steps.push_back({"too much data",
                             {"set CalcularElipse.semiejeA 5", "set CalcularElipse.semiejeB 3",
                              "set CalcularElipse.distanciaFocal 4", "press BotonCalcularElipse"},
                             Shown::Problem});
        w.push_back({std::string(f.name), std::move(steps)});
    }
    w.push_back(
        {"menu",
         {{"open", {"call GestorCanvas.ActivarCanvasMenu"}},
          {"options panel", {"call GestorCanvas.AbrirPanelOpciones"}},
          {"info panel", {"call GestorCanvas.CerrarPanelOpciones", "call GestorCanvas.AbrirPanelInfoMenu"}},
          {"more apps", {"call GestorCanvas.CerrarPanelInfoMenu", "call GestorCanvas.ActivarCanvasCrossPromo"}},
          {"figure picker", {"call GestorCanvas.CerrarCanvasCrossPromo", "call GestorCanvas.AbrirCanvasFiguras"}},
          {"closed", {"call GestorCanvas.CerrarCanvasFiguras", "call GestorCanvas.CerrarCanvasMenu"}}}});
    return w;
}

// The window's fonts for one screen, measuring as the window does.
class WindowFonts {
public:
    // Owns the ImGui context that the fonts are loaded under. CreateContext makes a new context
    // current only when there is none, so one instance has to be destroyed before the next is
    // made; the test does this by declaring it inside the loop body.
    WindowFonts() : context_(ImGui::CreateContext()) {}
    ~WindowFonts() { ImGui::DestroyContext(context_); }
    // Must succeed before Width is used; the caller stops the test with the error text otherwise.
    bool Load(const Metrics& m, std::string& error) { return fonts_.Load(m, error); }
    float Width(const std::string& s, float px, bool bold) const { return fonts_.LineWidth(s, px, bold); }

private:
    // Declared before fonts_, so the context already exists when the fonts object is constructed.
    ImGuiContext* context_;
    Fonts fonts_;
};

// A read-only field shows a result: it is not a control.
bool IsReadOnly(const GameObject& o) { return o.kind == "input" && StyleFlag(o, "readonly"); }

// What counts as something to touch. Inputs that merely show a result are excluded here, which
// frees them from both the touch-size check and the field-edge check.
bool IsControl(const GameObject& o) {
    return (o.kind == "button" || o.kind == "input" || o.kind == "dropdown") && !IsReadOnly(o);
}

// Containment with 0.75 px of slack on each side to absorb fractional positions: against a
// container starting at x = 100, a box at 99.5 passes and one at 99 does not.
bool Inside(const Rect& in, const Rect& out) {
    const float e = 0.75f;
    return in.x >= out.x - e && in.y >= out.y - e && in.x + in.w <= out.x + out.w + e &&
           in.y + in.h <= out.y + out.h + e;
}

// The words of a text, blanks and line ends folded.
std::string Words(const std::string& s) {
    // Extraction splits on any run of whitespace, so "a  b\nc" becomes "a b c" and texts can be
    // compared without regard to where their lines end.
    std::istringstream in(s);
    std::string word, out;
    while (in >> word) out += (out.empty() ? "" : " ") + word;
    return out;
}

// The text an object puts on screen, to be compared with its laid-out lines. The first match wins;
// an object of none of these sorts gives an empty string, which skips the contrast check.
std::string OwnText(const GameObject& o) {
    if (const Text* t = o.Get<Text>(); t && o.kind == "text") return t->text();
    if (const Button* b = o.Get<Button>()) return b->Caption();
    // An empty field shows its placeholder, so that is the text that has to fit.
    if (const InputField* f = o.Get<InputField>()) return f->text().empty() ? f->placeholder : f->text();
    if (const Dropdown* d = o.Get<Dropdown>()) {
        const auto options = d->OptionTexts();
        // An index outside the options gives an empty string instead of reading past the list.
        return d->value() >= 0 && d->value() < static_cast<int>(options.size()) ? options[d->value()] : "";
    }
    return "";
}

// Large text (at least 18.66 dp bold or 24 dp) may contrast less.
bool Large(const Box& b, const Metrics& m) {
    // Back from pixels to dp, so the limits hold at any scale: 48 px at scale 2 is 24 dp and
    // counts as large.
    const float dp = b.px / m.scale;
    return dp >= 24 || (b.bold && dp >= 18.66f);
}

// Faults of a diagram drawn in its box with the screen's values: labels
// that leave the box, overlap each other or lie across a line of the figure.
void DiagramFaults(Host& host, const Box& b, const Metrics& m, std::vector<std::string>& out) {
    // The figure is drawn into a recorder instead of onto the screen, which leaves its labels,
    // segments and circles as data that can be tested against one another.
    figures::Recording rec;
    const figures::Box box{b.rect.x, b.rect.y, b.rect.w, b.rect.h};
    figures::DrawFigure(rec, StyleText(*b.object, "shape"), box, figures::ValuesFor(host, *b.object), m.scale, true,
                        m.font * m.scale);
    // A figures::Rect holds two corners whereas the box holds a corner and a size, so width and
    // height are added here, with half a pixel of slack all round.
    const figures::Rect inside{box.x - 0.5f, box.y - 0.5f, box.x + box.w + 0.5f, box.y + box.h + 0.5f};
    for (size_t i = 0; i < rec.texts.size(); ++i) {
        const figures::Rect r = rec.texts[i].Bounds();
        const std::string label = b.object->Path() + ": label \"" + rec.texts[i].text + "\" ";
        if (r.x0 < inside.x0 || r.y0 < inside.y0 || r.x1 > inside.x1 || r.y1 > inside.y1)
            out.push_back(label + "leaves the diagram's box");
        // Starting at i + 1 reports an overlapping pair once and keeps a label from being compared
        // with itself.
        for (size_t j = i + 1; j < rec.texts.size(); ++j)
            if (figures::Overlap(r, rec.texts[j].Bounds()))
                out.push_back(label + "overlaps \"" + rec.texts[j].text + "\"");
        for (const auto& [p, q] : rec.segments)
            if (figures::Crosses(p, q, r)) {
                out.push_back(label + "lies across a line of the figure");
                // One report per label is enough, however many lines run through it.
                break;
            }
        for (const auto& [c, radius] : rec.circles)
            if (figures::Crosses(c, radius, r)) {
                out.push_back(label + "lies across the figure's outline");
                break;
            }
    }
}

// Every fault of one laid-out frame, one line each.
std::vector<std::string> Faults(Host& host, const Frame& f, const WindowFonts& fonts) {
    std::vector<std::string> out;
    const Metrics& m = f.metrics;
    std::map<const GameObject*, const Box*> byObject;
    for (const Box& b : f.boxes) byObject[b.object] = &b;
    for (const Box& b : f.boxes) {
        const GameObject& o = *b.object;
        const std::string where = o.Path();
        auto fault = [&](const std::string& what) { out.push_back(where + ": " + what); };
        // Nothing spills out of the container it is laid out in (as laid
        // out: a landscape form scrolls past its fixed canvas).
        auto unscrolled = [&](const Box& x) {
            Rect r = x.rect;
            if (!x.fixed && x.layer < static_cast<int>(f.layers.size())) r.y += f.layers[x.layer].scroll;
            return r;
        };
        for (const GameObject* p = o.parent(); p; p = p->parent()) {
            auto it = byObject.find(p);
            if (it == byObject.end()) continue;
            if (!Inside(unscrolled(b), unscrolled(*it->second))) fault("outside " + p->name());
            break;
        }
        if (b.layer < static_cast<int>(f.layers.size())) {
            const Rect& v = f.layers[b.layer].viewport;
            if (b.rect.x < v.x - 0.75f || b.rect.x + b.rect.w > v.x + v.w + 0.75f) fault("past the screen's side");
        }
        if (IsControl(o) && Role(o) != "icon") {
            const float least = kTouchDp * m.scale - 0.5f;
            if (b.rect.h < least || b.rect.w < least)
                fault("touch target " + std::to_string(b.rect.w / m.scale) + "x" + std::to_string(b.rect.h / m.scale) +
                      " dp");
        }
        if (Role(o) == "icon" && (b.rect.h < kTouchDp * m.scale - 0.5f || b.rect.w < kTouchDp * m.scale - 0.5f))
            fault("icon button under a touch target");
        if (o.kind == "shape") DiagramFaults(host, b, m, out);
        // The parts of a box lie inside it and clear of each other.
        const Decor decor = DecorOf(b, m);
        auto inside = [&](const Rect& q) {
            const Rect& r = b.rect;
            return q.w > 0 && q.h > 0 && q.x >= r.x - 0.5f && q.y >= r.y - 0.5f && q.x + q.w <= r.x + r.w + 0.5f &&
                   q.y + q.h <= r.y + r.h + 0.5f;
        };
        if (Role(o) == "tile") {
            // The icon above the caption strip.
            const Rect &icon = decor.icon, &strip = decor.text;
            if (!inside(icon) || !inside(strip)) fault("icon or caption outside the tile");
            if (icon.y + icon.h > strip.y + 0.5f) fault("icon over the caption");
            if (icon.h < m.button * 0.5f * m.scale)
                fault("icon squeezed to " + std::to_string(icon.h / m.scale) + " dp");
        }
        if (Role(o) == "entry") {
            // A list entry's icon at its left, clear of its lines.
            const Rect& icon = decor.icon;
            if (!inside(icon)) fault("icon outside the entry");
            if (icon.x + icon.w > decor.text.x + 0.5f) fault("icon over the entry's text");
            if (icon.h < kEntryIconDp * 0.75f * m.scale)
                fault("icon squeezed to " + std::to_string(icon.h / m.scale) + " dp");
        }
        if (o.kind == "dropdown" && (!inside(decor.caret) || decor.caret.x < decor.text.x + decor.text.w - 0.5f))
            fault("the arrow lies outside the list or over its text");
        for (int i = 0; i < decor.bars; ++i)
            if (!inside(decor.bar[i]) || (i > 0 && decor.bar[i].y < decor.bar[i - 1].y + decor.bar[i - 1].h))
                fault("menu bar " + std::to_string(i + 1) + " outside the button or over the one above");
        if (b.lines.empty()) continue;
        const std::string text = OwnText(o);
        if (Words(text) != Words([&] {
                std::string joined;
                for (const std::string& l : b.lines) joined += l + "\n";
                return joined;
            }()))
            fault("lines do not hold the text's words whole: \"" + text + "\"");
        for (const std::string& line : b.lines) {
            const float w = fonts.Width(line, b.px, b.bold);
            if (w > decor.text.w + 0.75f)
                fault("\"" + line + "\" is " + std::to_string(w) + " px wide in a " + std::to_string(decor.text.w) +
                      " px box");
        }
        const float block = static_cast<float>(b.lines.size()) * b.px * kLineHeight;
        if (!text.empty() && block > decor.text.h + 0.75f)
            fault("\"" + text + "\" takes " + std::to_string(b.lines.size()) + " lines, taller than its box");
        // Ink against what lies under it.
        Color ink = o.kind == "button" ? ButtonInk(o) : TextInk(o);
        if (const InputField* field = o.Get<InputField>(); field && field->text().empty())
            ink = palette::Themed(palette::kMuted);
        if (!text.empty()) {
            const float need = Large(b, m) ? 3.0f : 4.5f;
            const float c = Contrast(ink, SurfaceUnder(o));
            if (c < need) fault("text contrast " + std::to_string(c) + ":1 on \"" + text + "\"");
        }
    }
    // The values of one card share one size.
    std::map<const GameObject*, float> valueSize;
    for (const Box& b : f.boxes) {
        if (b.object->kind != "text" || Role(*b.object) != "value" || b.lines.empty() || b.lines[0].empty()) continue;
        const GameObject* card = b.object->parent();
        while (card && card->kind != "panel" && card->kind != "canvas") card = card->parent();
        auto [it, first] = valueSize.emplace(card, b.px);
        if (!first && std::abs(it->second - b.px) > 0.01f)
            out.push_back(b.object->Path() + ": value drawn at " + std::to_string(b.px) + " px beside others at " +
                          std::to_string(it->second));
    }
    // Every tap in the touch square around a tap target's middle lands on
    // it: the square meets no other target of the top layer where that one
    // takes taps (a control's box, a result value's touch rect).
    // A box that scrolls takes taps only where its pane shows it (a
    // landscape form scrolled under the fixed header takes none there).
    const CopyTargets copyable(host.ShownLayoutCopy());
    auto shown = [&](const Box& b, Rect r) {
        const Layer& l = f.layers[b.layer];
        for (const Rect& v : {l.viewport, b.fixed ? l.viewport : l.pane}) {
            const float x0 = std::max(r.x, v.x), y0 = std::max(r.y, v.y);
            r = Rect{x0, y0, std::max(0.0f, std::min(r.x + r.w, v.x + v.w) - x0),
                     std::max(0.0f, std::min(r.y + r.h, v.y + v.h) - y0)};
        }
        return r;
    };
    std::vector<std::pair<const Box*, Rect>> targets;
    for (const Box& b : f.boxes)
        if (b.layer == f.TopLayer() && (IsControl(*b.object) || copyable.Has(*b.object)))
            targets.push_back({&b, shown(b, IsControl(*b.object) ? b.rect : TouchRect(b.rect, m))});
    const float side = kTouchDp * m.scale;
    for (const auto& [a, _] : targets) {
        const Rect sq =
            shown(*a, Rect{a->rect.x + (a->rect.w - side) / 2, a->rect.y + (a->rect.h - side) / 2, side, side});
        for (const auto& [b, takes] : targets) {
            const float w = std::min(sq.x + sq.w, takes.x + takes.w) - std::max(sq.x, takes.x);
            const float h = std::min(sq.y + sq.h, takes.y + takes.h) - std::max(sq.y, takes.y);
            if (b != a && w > 0.5f && h > 0.5f)
                out.push_back(a->object->Path() + ": its touch square reaches " + b->object->Path() + " by " +
                              std::to_string(std::min(w, h) / m.scale) + " dp");
        }
    }
    // Edges of controls that sit on a surface of the same colour.
    for (const Box& b : f.boxes) {
        const GameObject& o = *b.object;
        if (!IsControl(o) || o.kind == "button") continue;
        const GameObject* under = o.parent();
        const float c = Contrast(palette::Themed(palette::kFieldBorder),
                                 under ? SurfaceUnder(*under) : palette::Themed(palette::kBackground));
        if (c < 3.0f) out.push_back(o.Path() + ": field edge contrast " + std::to_string(c) + ":1");
    }
    return out;
}

// Faults of what a press showed on the layer of `canvas`: in view in its
// pane. After a solve the first result card, and the area card where both
// fit (a first card taller than the pane from its top); after an error or a
// notice the error line, its sentence, the notices, and the outlined fields
// where all fit.
std::vector<std::string> RevealFaults(const Frame& f, const GameObject* canvas, Shown shown) {
    const auto layer =
        std::find_if(f.layers.begin(), f.layers.end(), [&](const Layer& l) { return l.object == canvas; });
    if (layer == f.layers.end()) return {"the pressed screen is not shown"};
    const int index = static_cast<int>(layer - f.layers.begin());
    const Rect& pane = layer->pane;
    const float e = 0.75f;
    auto inView = [&](const Rect& r) { return r.y >= pane.y - e && r.y + r.h <= pane.y + pane.h + e; };
    auto where = [&](const Box& b) {
        return b.object->Path() + " at " + std::to_string(b.rect.y) + ".." + std::to_string(b.rect.y + b.rect.h) +
               ", the pane " + std::to_string(pane.y) + ".." + std::to_string(pane.y + pane.h);
    };
    std::vector<const Box*> mine;
    for (const Box& b : f.boxes)
        if (b.layer == index) mine.push_back(&b);
    auto named = [&](std::initializer_list<const char*> names) -> const Box* {
        for (const Box* b : mine)
            for (const char* n : names)
                if (b->object->name() == n) return b;
        return nullptr;
    };
    std::vector<std::string> out;
    if (shown == Shown::Results) {
        const Box* first = named({"Entradas", "EntradasSegundo"});
        if (!first) return {"no result card"};
        const Rect& r = first->rect;
        if (r.h <= pane.h + e ? !inView(r) : std::abs(r.y - pane.y) > e)
            out.push_back("first result card " + where(*first));
        const Box* area = named({"panelAreaDiam", "panelAreaDiamSegundo"});
        if (area && area->rect.y + area->rect.h - r.y <= pane.h + e && !inView(area->rect))
            out.push_back("area card " + where(*area) + ", with room for both");
        return out;
    }
    std::vector<const Box*> problem, all;
    for (const Box* b : mine) {
        const std::string& role = Role(*b->object);
        const bool text =
            std::any_of(b->lines.begin(), b->lines.end(), [](const std::string& l) { return !l.empty(); });
        if ((role == "error" && text) || role == "notice") problem.push_back(b);
        if ((role == "error" && text) || role == "notice" || StyleFlag(*b->object, "outline")) all.push_back(b);
    }
    if (problem.empty()) return {"no error line or notice shown"};
    float top = 1e9f, bottom = -1e9f;
    for (const Box* b : all) top = std::min(top, b->rect.y), bottom = std::max(bottom, b->rect.y + b->rect.h);
    for (const Box* b : bottom - top <= pane.h + e ? all : problem)
        if (!inView(b->rect)) out.push_back(where(*b));
    return out;
}

// Faults of a landscape screen whose header or diagram moves when its form
// scrolls to its end; the scroll is put back.
std::vector<std::string> StillFaults(Layouter& layouter, GameObject& copy, const Frame& f, const Screen& screen) {
    const Layer& layer = f.layers.front();
    std::map<std::string, float> was;
    for (const Box& b : f.boxes)
        if (b.layer == 0 && (b.object->name() == "Cabecera" || b.object->name() == "Diagrama"))
            was[b.object->Path()] = b.rect.y;
    if (was.size() < 2) return {};
    if (layer.pane.y <= layer.viewport.y) return {"the form does not scroll apart from the header"};
    layouter.ScrollTo(layer.object, 1e6f);
    const Frame end = layouter.Compute(copy, screen.width, screen.height);
    layouter.ScrollTo(layer.object, layer.scroll);
    std::vector<std::string> out;
    for (const Box& b : end.boxes)
        if (const auto it = was.find(b.object->Path()); it != was.end() && std::abs(b.rect.y - it->second) > 0.5f)
            out.push_back(it->first + " moved by " + std::to_string(b.rect.y - it->second) +
                          " px as the form scrolled");
    return out;
}

// A full history of entries with long texts, every figure and every month:
// the widest rows the list shows.
std::vector<history::Entry> LongEntries() {
    using history::AngleUnit;
    struct Kind {
        const char* figure;
        history::NamedTexts inputs;
        history::NamedTexts results;
        AngleUnit unit;
    };
    const Kind kinds[] = {
        {"scalene",
         {{"a", "1234.567"}, {"b", "2345.678"}, {"c", "3000.125"}},
         {{"h", "963.4212"}, {"alpha", "23.80347"}, {"A", "1445067"}},
         AngleUnit::Degrees},
        {"right", {{"a", "0,0123456"}, {"alpha", "0,7853982"}}, {{"b", "0.0123456"}}, AngleUnit::Radians},
        {"ellipse", {{"A", "987654.3"}, {"P", "4321.987"}}, {{"a", "1234.567"}, {"b", "254.6541"}}, AngleUnit::None},
        {"isosceles", {{"b", "12345.67"}, {"beta", "89.99999"}}, {{"a", "1.234568E+07"}}, AngleUnit::Degrees},
        {"compact", {{"a", "6,4"}, {"b", "4,8"}}, {{"c", "8"}}, AngleUnit::Degrees},
        {"circle", {{"L", "1.234568E+07"}}, {{"r", "1964876"}}, AngleUnit::None},
    };
    std::vector<history::Entry> out;
    for (int i = 0; i < static_cast<int>(history::History::kMaxEntries); ++i) {
        const Kind& k = kinds[i % std::size(kinds)];
        history::Entry e;
        e.figure = k.figure;
        e.inputs = k.inputs;
        e.inputs.front().second += std::to_string(i % 10);  // no two in a row the same solve
        e.results = k.results;
        e.unit = k.unit;
        // About a month apart each, so every month name shows.
        e.timeMs = 1788000000000LL + static_cast<std::int64_t>(i) * 2629746000LL + 13 * 3600000LL;
        out.push_back(std::move(e));
    }
    return out;
}

// Faults of a notice over the frame: its lines inside its band and the band
// on the screen, each line whole, and its text standing out from the band
// over whatever it lies on.
std::vector<std::string> NoticeFaults(const Frame& f, const std::string& text, const WindowFonts& fonts) {
    std::vector<std::string> out;
    const NoticeBox n =
        LayOutNotice(f, text, [&](const std::string& s, float px, bool bold) { return fonts.Width(s, px, bold); });
    const std::string where = "notice \"" + text + "\": ";
    if (n.box.x < -0.5f || n.box.y < -0.5f || n.box.x + n.box.w > f.width + 0.5f || n.box.y + n.box.h > f.height + 0.5f)
        out.push_back(where + "band past the screen");
    if (!Inside(n.text, n.box)) out.push_back(where + "lines outside the band");
    std::string joined;
    for (const std::string& line : n.lines) {
        joined += line + "\n";
        const float w = fonts.Width(line, n.px, false);
        if (w > n.text.w + 0.75f) out.push_back(where + "\"" + line + "\" is wider than the band");
    }
    if (Words(joined) != Words(text)) out.push_back(where + "lines do not hold the words whole");
    // It hides nothing the user reads or types in: no shown value or error
    // line, field, dropdown or notice panel of the screen.
    const int top = f.TopLayer();
    for (const Box& b : f.boxes) {
        const GameObject& o = *b.object;
        const std::string& role = Role(o);
        const bool shows = std::any_of(b.lines.begin(), b.lines.end(), [](const std::string& l) {
            return l.find_first_not_of(' ') != std::string::npos;
        });
        const bool kept = o.kind == "input" || o.kind == "dropdown" || role == "notice" ||
                          (o.kind == "text" && (role == "value" || role == "error") && shows);
        if (b.layer != top || !kept) continue;
        const Rect& v = f.layers[top].viewport;
        const float w =
            std::min({n.box.x + n.box.w, b.rect.x + b.rect.w, v.x + v.w}) - std::max({n.box.x, b.rect.x, v.x});
        const float h =
            std::min({n.box.y + n.box.h, b.rect.y + b.rect.h, v.y + v.h}) - std::max({n.box.y, b.rect.y, v.y});
        if (w > 0.5f && h > 0.5f) out.push_back(where + "band over " + o.Path());
    }
    if (n.px < f.metrics.small * f.metrics.scale * kTextFloor - 0.01f) out.push_back(where + "text shrunk too far");
    for (const palette::Color under : {palette::kBackground, palette::kCard, palette::kPrimary}) {
        const float c = Contrast(palette::Themed(palette::kToastText),
                                 Over(palette::Themed(palette::kToast), palette::Themed(under)));
        if (c < 4.5f) out.push_back(where + "text contrast " + std::to_string(c) + ":1");
    }
    return out;
}

class LayoutCheck : public ::testing::TestWithParam<Screen> {};

TEST_P(LayoutCheck, EveryScreenAndLayerFitsInEveryLanguage) {
    const Screen screen = GetParam();
    int failures = 0;
    struct ThemeReset {
        ~ThemeReset() { palette::UseTheme(palette::Theme::Light); }
    } reset;
    for (palette::Theme theme : {palette::Theme::Light, palette::Theme::Dark})
        for (int language : kLanguages) {
            palette::UseTheme(theme);
            const char* themeName = theme == palette::Theme::Dark ? "dark" : "light";
            Host host(test::MemoryOptions(screen.width, screen.height), Host::Kind::Headless);
            Player player(host);
            GameObject* copy = host.ShownLayoutCopy();
            ASSERT_NE(copy, nullptr);
            WindowFonts fonts;
            std::string error;
            const Metrics metrics = Metrics::From(copy->metrics, screen.width, screen.height);
            ASSERT_TRUE(fonts.Load(metrics, error)) << error;
            Layouter layouter(
                LineWidth([&](const std::string& s, float px, bool bold) { return fonts.Width(s, px, bold); }));
            test::RunCmd(player, "call MultiLanguageManager.SetLanguage " + std::to_string(language));
            std::map<std::string, float> diagramHeights;  // by screen: one height in every state
            std::uint64_t presses = 0;
            GameObject* pressed = nullptr;  // the canvas of the newest press of Calculate
            // Each state, and the notices it may show over it: where a value can
            // be copied, a copy's and a shared link's, and `notice`.
            auto check = [&](const std::string& state, Shown shown = Shown::Nothing, const std::string& notice = "") {
                // Laid out as the front-ends lay it out: a press brings what it showed into view.
                if (GameObject* c = host.CalculatedCanvas(presses)) layouter.Reveal(pressed = c);
                const Frame f = layouter.Compute(*copy, screen.width, screen.height);
                std::vector<std::string> faults;
                if (shown != Shown::Nothing) {
                    faults = RevealFaults(f, pressed, shown);
                    if (screen.width > screen.height)
                        for (std::string& fault : StillFaults(layouter, *copy, f, screen))
                            faults.push_back(std::move(fault));
                }
                for (const std::string& fault : faults)
                    if (++failures <= 40)
                        ADD_FAILURE() << state << ", language " << language << ", " << screen.name
                                      << ": in view: " << fault;
                std::vector<std::string> notices;
                if (!notice.empty()) notices.push_back(notice);
                const CopyTargets copyable(copy);
                if (std::any_of(f.boxes.begin(), f.boxes.end(),
                                [&](const Box& b) { return b.layer == f.TopLayer() && copyable.Has(*b.object); }))
                    notices.insert(notices.end(), {CopyNotice(language), CopiedNotice(language)});
                for (const std::string& text : notices)
                    for (const std::string& fault : NoticeFaults(f, text, fonts))
                        if (++failures <= 40)
                            ADD_FAILURE() << state << ", notice shown, language " << language << ", " << screen.name
                                          << ": " << fault;
                for (const Box& b : f.boxes) {
                    if (b.object->kind != "shape" || b.object->name() != "Diagrama") continue;
                    auto [it, first] = diagramHeights.emplace(b.object->Path(), b.rect.h);
                    if (!first && std::abs(it->second - b.rect.h) > 0.5f && ++failures <= 40)
                        ADD_FAILURE() << state << ", language " << language << ", " << screen.name << ": "
                                      << b.object->Path() << " is " << b.rect.h << " px tall, " << it->second
                                      << " px in an earlier state";
                }
                for (const std::string& fault : Faults(host, f, fonts)) {
                    if (++failures <= 40)
                        ADD_FAILURE() << state << ", language " << language << ", " << screen.name << ", " << themeName
                                      << ": " << fault;
                }
            };
            for (const auto& [name, steps] : Walk()) {
                for (const Step& step : steps) {
                    for (const std::string& c : step.commands) test::RunCmd(player, c);
                    check(name + ", " + step.state, step.shown);
                }
            }
            // The history list: empty, a few entries, every page of a full
            // list, the question before clearing it, and cleared.
            test::RunCmd(player, "call GestorCanvas.ActivarCanvasMenu");
            test::RunCmd(player, "call MenuManager.OpenHistory");
            test::RunCmd(player, "call Historial.BorrarTodo");
            check("history, empty");
            for (const char* c :
                 {"call Historial.CerrarHistorial", "call GestorCanvas.ActivarCanvasCuadrado", "set Cuadrado.ladoA 2.5",
                  "press BotonCalcularCuadrado", "call GestorCanvas.ActivarCanvasTrianguloRectangulo",
                  "set CALCULAR.ladoA 3", "set CALCULAR.ladoB 4", "press BotonCalcular",
                  "call GestorCanvas.ActivarCanvasMenu", "call MenuManager.OpenHistory"})
                test::RunCmd(player, c);
            check("history, a few entries");
            for (history::Entry& e : LongEntries()) history::Keeper::Of(host.engine()).Add(std::move(e));
            check("history, full list");
            for (int page = 2; page <= 10; ++page) {
                test::RunCmd(player, "press BotonMasAntiguas");
                check("history, full list, page " + std::to_string(page));
            }
            test::RunCmd(player, "press BotonBorrarTodo");
            check("history, delete all?");
            test::RunCmd(player, "press BotonConfirmarBorrarTodo");
            check("history, cleared");
            test::RunCmd(player, "call Historial.CerrarHistorial");
            // A result link that leaves out the most its notice names: nine
            // parts of the longest key, the notice shown over the solved screen.
            {
                std::string link = "?f=right&a=3&b=4";
                for (char c : std::string("cdeghijkl")) link += "&" + std::string(24, c) + "=1";
                const std::string notice = history::OpenLink(host.engine(), link, language).notice;
                ASSERT_FALSE(notice.empty());
                check("a result link", Shown::Nothing, notice);
            }
            // The notices over the screen: a copy, a share on the desktop and
            // the longest a result link may cause.
            {
                const Frame f = layouter.Compute(*copy, screen.width, screen.height);
                std::vector<history::Dropped> dropped;
                for (int i = 0; i < 9; ++i)
                    dropped.push_back({std::string(24, static_cast<char>('a' + i)), history::DropReason::NotANumber});
                for (const std::string& text : {std::string(CopyNotice(language)), std::string(CopiedNotice(language)),
                                                history::LinkNotice(dropped, language)})
                    for (const std::string& fault : NoticeFaults(f, text, fonts))
                        if (++failures <= 40)
                            ADD_FAILURE() << "notice shown, language " << language << ", " << screen.name << ", "
                                          << themeName << ": " << fault;
            }
            // Cards the flow shows by itself: the rating prompt and the consent form.
            for (const char* card : {"CanvasRating", "CanvasConsentimiento"}) {
                GameObject* c = copy->Find(card);
                ASSERT_NE(c, nullptr) << card;
                c->SetActive(true);
                check(card);
                c->SetActive(false);
            }
        }
    EXPECT_EQ(failures, 0) << "faults in all (the first 40 are listed)";
}

INSTANTIATE_TEST_SUITE_P(Screens, LayoutCheck, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                             // Gives names such as 768x1024. The name field would not do: it
                             // contains blanks and a colon, which test names may not have.
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace orv
