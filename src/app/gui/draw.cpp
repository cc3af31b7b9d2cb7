/*
 * Paints a laid-out frame into one full-size ImGui window, layer by layer from the bottom up, and
 * then the open dropdown's list and the toast. The layout has already fixed positions, lines and
 * sizes, so the code here mostly turns boxes into draw-list calls, with DrawBox choosing by object
 * kind. Editable fields are the exception: they are real ImGui text inputs, and Draw and DrawInput
 * keep ImGui's active widget and InputMap's focus in step. Draw must run inside an ImGui frame
 * with the fonts loaded.
 */
#include "app/gui/draw.h"

#include <imgui.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "app/figures/values.h"
#include "app/gui/theme.h"
#include "app/host.h"
#include "app/layout/decor.h"
#include "app/layout/notice.h"
#include "platform/engine.h"

namespace orv::gui {

namespace {

using namespace theme;

ImVec2 V(float x, float y) { return ImVec2(x, y); }

// The lines the layout chose, each aligned in the box, the block centred
// vertically when it fits.
void DrawLines(ImDrawList* dl, ImFont* font, float px, const std::vector<std::string>& lines, Rect r, ImU32 color,
               const std::string& align) {
    const float lineH = px * kLineHeight;
    const float total = lineH * static_cast<float>(lines.size());
    float y = total < r.h ? r.y + (r.h - total) / 2 : r.y;
    for (const std::string& line : lines) {
        // An empty line draws nothing but still takes up its height.
        if (!line.empty()) {
            const float w = font->CalcTextSizeA(px, FLT_MAX, 0, line.c_str()).x;
            float x = r.x;
            if (align == "center")
                x = r.x + (r.w - w) / 2;
            else if (align == "right")
                x = r.x + r.w - w;
            dl->AddText(font, px, V(x, y), color, line.c_str());
        }
        y += lineH;
    }
}

}  // namespace

void Renderer::Draw(const Frame& f, InputMap& input, float mouseX, float mouseY, bool mouseDown) {
    mouseX_ = mouseX;
    mouseY_ = mouseY;
    mouseDown_ = mouseDown;
    // Mouse and press state are stored before any box is drawn, because DrawButton and the
    // dropdown list read them from the members.
    pressed_ = input.pressed();
    if (input.focusedObject() != lastFocus_) {
        // Focus moved on our side (Tab, a tap): the field being edited lets go
        // so that the newly focused one can take the keyboard.
        if (ImGui::GetActiveID() != 0) ImGui::ClearActiveID();
        lastFocus_ = input.focusedObject();
    }
    ImGui::SetNextWindowPos(V(0, 0));
    ImGui::SetNextWindowSize(V(f.width, f.height));
    // Without padding or border the window's content covers the same pixels as the layout's
    // coordinates. Both style pushes are undone together after End.
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, V(0, 0));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0);
    ImGui::Begin("##screen", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus |
                     ImGuiWindowFlags_NoScrollWithMouse | ImGuiWindowFlags_NoScrollbar);
    ImDrawList* dl = ImGui::GetWindowDrawList();
    const Metrics& m = f.metrics;
    bool anyLiveFocus = false;
    // Layers go from back to front, so a modal's dim covers everything drawn for the layers under
    // it, and its card then lies on top.
    for (int li = 0; li < static_cast<int>(f.layers.size()); ++li) {
        const Layer& layer = f.layers[li];
        const Rect& v = layer.viewport;
        if (layer.modal) {
            dl->AddRectFilled(V(0, 0), V(f.width, f.height), kDim);
            dl->AddRectFilled(V(v.x, v.y), V(v.x + v.w, v.y + v.h), kCard, LayerRadius(layer, m));
        } else {
            dl->AddRectFilled(V(0, 0), V(f.width, f.height), kBackground);
        }
        if (!layer.modal && v.x > 0) {  // a centred column on a wide screen
            dl->AddRectFilled(V(0, 0), V(v.x, f.height), kSide);
            dl->AddRectFilled(V(v.x + v.w, 0), V(f.width, f.height), kSide);
        }
        dl->PushClipRect(V(v.x, v.y), V(v.x + v.w, v.y + v.h), true);
        // Only the top layer reacts to hover, press and focus; the layers below are drawn at rest.
        const bool live = li == f.TopLayer();
        // What scrolls is cut at its pane's edges (below a landscape header).
        const Rect& p = layer.pane;
        for (const Box& b : f.boxes) {
            // The boxes of all layers share one list. Within a layer they are drawn in list order,
            // so later ones cover earlier ones.
            if (b.layer != li) continue;
            // This clip is intersected with the viewport's, so scrolling content stays inside
            // both; fixed boxes are held by the viewport alone. Each push needs its pop under the
            // same condition.
            if (!b.fixed) dl->PushClipRect(V(p.x, p.y), V(p.x + p.w, p.y + p.h), true);
            DrawBox(f, b, live, input);
            if (!b.fixed) dl->PopClipRect();
        }
        dl->PopClipRect();
        // The one-pixel slack keeps rounding from showing a bar where nothing scrolls, and also
        // keeps the divisor below above zero.
        if (layer.content > p.h + 1) {  // scroll indicator
            // The thumb's share of the track is the visible share of the content. At scale 1, a
            // pane of 400 with content of 800 has a track of 392 and a thumb of 196; scrolled by
            // 400, the thumb starts 200 down and ends 4 above the pane's bottom. Long content
            // still gets a thumb of 24 dp.
            const float track = p.h - 8 * m.scale, thumb = std::max(24 * m.scale, track * p.h / layer.content);
            const float y = p.y + 4 * m.scale + (track - thumb) * layer.scroll / (layer.content - p.h);
            dl->AddRectFilled(V(p.x + p.w - 5 * m.scale, y), V(p.x + p.w - 2 * m.scale, y + thumb), kScrollThumb,
                              2 * m.scale);
        }
        if (live && input.focusedObject()) anyLiveFocus = true;
    }
    // A field that lost focus on our side (a press elsewhere) stops editing.
    if (!anyLiveFocus && ImGui::GetActiveID() != 0 && ImGui::GetIO().WantTextInput) ImGui::ClearActiveID();
    // Drawn after the layers and outside their clips, so the list can reach past the pane its
    // dropdown sits in.
    DrawDropdownPopup(f, input);
    if (!toast_.empty()) {
        // The notice is laid out with the same font measuring that draws it, so the line breaks
        // fit the box.
        const NoticeBox n = LayOutNotice(
            f, toast_, [this](const std::string& s, float px, bool bold) { return fonts_.LineWidth(s, px, bold); });
        dl->AddRectFilled(V(n.box.x, n.box.y), V(n.box.x + n.box.w, n.box.y + n.box.h), kToast, n.radius);
        DrawLines(dl, fonts_.Pick(n.px, false), n.px, n.lines, n.text, kToastText, "center");
    }
    ImGui::End();
    ImGui::PopStyleVar(2);
}

// Handles one box according to its object's kind. Panels, texts, dropdowns and shapes are drawn
// here, while inputs and buttons go to methods of their own. The radius, edge and inner rectangles
// come from DecorOf, and an unknown kind draws nothing.
void Renderer::DrawBox(const Frame& f, const Box& b, bool live, InputMap& input) {
    ImDrawList* dl = ImGui::GetWindowDrawList();
    const Metrics& m = f.metrics;
    const GameObject& o = *b.object;
    const Rect& r = b.rect;
    const std::string& role = Role(o);
    const Decor d = DecorOf(b, m);
    if (o.kind == "panel" || o.kind == "group") {
        if (role == "header") {
            dl->AddRectFilled(V(d.fill.x, d.fill.y), V(d.fill.x + d.fill.w, d.fill.y + d.fill.h), kPrimary);
        } else if (role == "card" || role == "results") {
            dl->AddRectFilled(V(r.x, r.y), V(r.x + r.w, r.y + r.h), kCard, d.radius);
            dl->AddRect(V(r.x, r.y), V(r.x + r.w, r.y + r.h), kBorder, d.radius, 0, d.edge);
        } else if (role == "notice") {
            dl->AddRectFilled(V(r.x, r.y), V(r.x + r.w, r.y + r.h), kNotice, d.radius);
            dl->AddRect(V(r.x, r.y), V(r.x + r.w, r.y + r.h), kNoticeBorder, d.radius, 0, d.edge);
        }
        // A panel or group with any other role has no look of its own and leaves what lies under
        // it visible.
        return;
    }
    if (o.kind == "text") {
        if (!o.Get<Text>()) return;
        DrawLines(dl, fonts_.Pick(b.px, b.bold), b.px, b.lines, r, Im(TextInk(o)), Align(o));
        return;
    }
    if (o.kind == "input") return DrawInput(b, d, live, input);
    if (o.kind == "button") return DrawButton(f, b, d, live, input);
    if (o.kind == "dropdown") {
        const bool open = input.openDropdownObject() == &o;
        const bool focused = live && input.focusedObject() == &o;
        // Open or focused by the keyboard: the ring a focused field gets.
        const bool ring = open || (focused && input.focusVisible());
        dl->AddRectFilled(V(r.x, r.y), V(r.x + r.w, r.y + r.h), kCard, d.radius);
        // Focus from a click changes only the colour; the thicker ring is kept for an open list or
        // keyboard focus.
        dl->AddRect(V(r.x, r.y), V(r.x + r.w, r.y + r.h), ring || focused ? kPrimaryInk : kFieldBorder, d.radius, 0,
                    ring ? d.ring : d.edge);
        DrawLines(dl, fonts_.Pick(b.px, false), b.px, b.lines, d.text, kText, "left");
        const Rect& c = d.caret;
        dl->AddTriangleFilled(V(c.x, c.y), V(c.x + c.w, c.y), V(c.x + c.w / 2, c.y + c.h), kMuted);
        return;
    }
    // The values are read from the solver at every draw, so the figure follows the screen without
    // being told of changes.
    if (o.kind == "shape") DrawFigure(StyleText(o, "shape"), r, figures::ValuesFor(host_, o), fonts_, m.scale, true);
}

// Draws a field in one of three ways: a read-only value as plain text, a field below the top layer
// as a still picture of itself, and a field on the top layer as an ImGui text input over a frame
// drawn here.
void Renderer::DrawInput(const Box& b, const Decor& d, bool live, InputMap& input) {
    ImDrawList* dl = ImGui::GetWindowDrawList();
    GameObject* o = b.object;
    InputField* field = o->Get<InputField>();
    const Rect& r = b.rect;
    ImFont* font = fonts_.Pick(b.px, false);
    if (StyleFlag(*o, "readonly")) {
        // A value the screen writes and never reads: shown as a result, on
        // the card's own colour and without the field's border, from the
        // column's edge as the texts of the rows around it.
        Rect at = d.text;
        at.x = r.x;
        DrawLines(dl, font, b.px, b.lines, at, field->text().empty() ? kMuted : kText, "left");
        return;
    }
    const bool focused = live && input.focusedObject() == o;
    dl->AddRectFilled(V(r.x, r.y), V(r.x + r.w, r.y + r.h), kCard, d.radius);
    // A field the error below names is outlined in the error colour.
    const bool outlined = StyleFlag(*o, "outline");
    dl->AddRect(V(r.x, r.y), V(r.x + r.w, r.y + r.h),
                focused    ? kPrimaryInk
                : outlined ? kError
                           : kFieldBorder,
                d.radius, 0, focused || outlined ? d.ring : d.edge);
    // No ImGui widget is made under a modal, so such a field cannot take clicks or the keyboard.
    if (!live) {
        DrawLines(dl, font, b.px, b.lines, d.text, field->text().empty() ? kMuted : kText, "left");
        return;
    }
    // A value too long for the field is shown smaller, whole.
    ImGui::PushFont(font);
    // Scales the baked font to the size the layout chose: 15 pixels from a font baked at 20 is a
    // factor of 0.75. It applies to the whole window and so is set back to 1 at the end.
    ImGui::SetWindowFontScale(b.px / font->FontSize);
    // The frame colours are transparent because the card and border are already painted
    // underneath. The six colours and one style variable pushed here must match the pops below.
    ImGui::PushStyleColor(ImGuiCol_FrameBg, 0);
    ImGui::PushStyleColor(ImGuiCol_FrameBgHovered, 0);
    ImGui::PushStyleColor(ImGuiCol_FrameBgActive, 0);
    ImGui::PushStyleColor(ImGuiCol_Text, kText);
    ImGui::PushStyleColor(ImGuiCol_TextDisabled, kMuted);
    ImGui::PushStyleColor(ImGuiCol_TextSelectedBg, kSelection);
    // Centres the line vertically, as (40 - 16) / 2 = 12 for 16-pixel text in a field 40 high;
    // never negative when the text is taller.
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, V(0, std::max(0.0f, (r.h - b.px) / 2)));
    ImGui::SetCursorScreenPos(V(d.text.x, r.y));
    ImGui::PushItemWidth(d.text.w);
    // The id is the object's path: stable across languages and frames.
    const std::string id = "##" + o->Path();
    // Must be computed in the same window and id scope as the input below, or it would not match
    // the active id.
    const ImGuiID imId = ImGui::GetID(id.c_str());
    const bool active = ImGui::GetActiveID() == imId;
    // shownText_ holds each field's text as of its last draw here, so a difference now means that
    // something other than this widget changed it.
    auto shown = shownText_.find(o);
    if (active && shown != shownText_.end() && shown->second != field->text()) {
        // The program rewrote the field while it was being edited: restart
        // editing on the new text.
        ImGui::ClearActiveID();
    } else if (focused && !active) {
        // Gives the keyboard to the next widget, so it has to come before the input and with no
        // other widget between them.
        ImGui::SetKeyboardFocusHere();
    }
    // ImGui edits a copy, and the field changes only through SetText when the input reports an
    // edit. Guard is told which field was being typed into.
    std::string buf = field->text();
    if (ImGui::InputTextWithHint(id.c_str(), field->placeholder.c_str(), &buf))
        host_.engine().Guard("typing into " + o->name(), [&] { field->SetText(buf); });
    // A click activates the widget inside ImGui; this passes the focus on to InputMap, which
    // otherwise would not learn of it here.
    if (ImGui::IsItemActivated()) input.Focus(o);
    // Recorded after the edit has gone in, so the user's own typing is not taken for a rewrite on
    // the next frame.
    shownText_[o] = field->text();
    ImGui::PopItemWidth();
    ImGui::PopStyleVar();
    ImGui::PopStyleColor(6);
    ImGui::SetWindowFontScale(1.0f);
    ImGui::PopFont();
}

// Draws the focus ring first, then the fill, edge, icon and caption. Hover comes from the mouse
// position, pressed from the object InputMap reported when Draw began, and neither shows below the
// top layer.
void Renderer::DrawButton(const Frame& f, const Box& b, const Decor& d, bool live, InputMap& input) {
    ImDrawList* dl = ImGui::GetWindowDrawList();
    const Metrics& m = f.metrics;
    const GameObject& o = *b.object;
    const Rect& r = b.rect;
    const std::string& role = Role(o);
    const bool hover = live && r.Contains(mouseX_, mouseY_);
    const bool pressed = live && pressed_ == &o;
    const float radius = d.radius;
    auto focusRing = [&] {
        if (!live || input.focusedObject() != &o || !input.focusVisible()) return;
        // Keyboard focus: a ring as thick as a focused field's, just outside
        // the button, light on the header band. The page draws the browser's
        // focus outline instead.
        const float inset = 1.5f * m.scale;
        // The radius grows by the same inset as the rectangle, so the ring runs parallel to the
        // button's corners; at scale 2 both grow by 3 pixels.
        dl->AddRect(V(r.x - inset, r.y - inset), V(r.x + r.w + inset, r.y + r.h + inset),
                    InHeader(o) ? ImU32(kOnPrimary) : ImU32(kPrimaryInk), radius + inset, 0, d.ring);
    };
    focusRing();
    if (role == "icon") {
        // An icon button has no fill at rest, only a translucent white one under the pointer or
        // finger.
        if (hover || pressed)
            dl->AddRectFilled(V(r.x, r.y), V(r.x + r.w, r.y + r.h), Rgb(0xFFFFFF, pressed ? 70 : 35), radius);
        // Bars with round ends.
        for (int i = 0; i < d.bars; ++i) {
            const Rect& bar = d.bar[i];
            dl->AddRectFilled(V(bar.x, bar.y), V(bar.x + bar.w, bar.y + bar.h), kOnPrimary, bar.h);
        }
        return;
    }
    ImU32 bg = kTint, fg = kPrimaryInk;
    if (role == "primary") {
        // Pressed is tested before hover, since a button held down usually has the pointer over it
        // as well.
        bg = pressed ? kPrimaryPressed : hover ? kPrimaryHover : kPrimary;
        fg = kOnPrimary;
    } else if (role == "tile" || role == "item" || role == "entry") {
        bg = pressed ? kTintPressed : hover ? kCardHover : kCard;
        fg = kText;
    } else {
        bg = pressed ? kTintPressed : hover ? kTintHover : kTint;
    }
    // Runs after the role's colours and replaces them: on the header band a button is a white veil
    // that thickens from alpha 30 at rest to 50 on hover and 80 when pressed. Primary buttons keep
    // their own colours.
    if (InHeader(o) && role != "primary") {
        bg = pressed ? Rgb(0xFFFFFF, 80) : hover ? Rgb(0xFFFFFF, 50) : Rgb(0xFFFFFF, 30);
        fg = kOnPrimary;
    }
    dl->AddRectFilled(V(r.x, r.y), V(r.x + r.w, r.y + r.h), bg, radius);
    if (d.edge > 0) dl->AddRect(V(r.x, r.y), V(r.x + r.w, r.y + r.h), kBorder, radius, 0, d.edge);
    if (role == "tile") {
        // Empty values count as unsolved, so the icon has its neutral proportions, and labels are
        // off.
        DrawFigure(StyleText(o, "icon"), d.icon, DiagramValues{}, fonts_, m.scale, false);
        DrawLines(dl, fonts_.Pick(b.px, b.bold), b.px, b.lines, d.text, fg, "center");
        return;
    }
    if (role == "entry") DrawFigure(StyleText(o, "icon"), d.icon, DiagramValues{}, fonts_, m.scale, false);
    DrawLines(dl, fonts_.Pick(b.px, b.bold), b.px, b.lines, d.text, fg,
              role == "item" || role == "entry" ? "left" : "center");
}

// Draws the open dropdown's list at the rectangle InputMap gives, and nothing unless both that and
// the dropdown exist. The foreground list puts it above the whole window.
void Renderer::DrawDropdownPopup(const Frame& f, InputMap& input) {
    auto popup = input.DropdownPopup();
    Dropdown* d = input.openDropdown();
    if (!popup || !d) return;
    ImDrawList* dl = ImGui::GetForegroundDrawList();
    const Metrics& m = f.metrics;
    const Rect& r = *popup;
    const float radius = m.radius * m.scale;
    dl->AddRectFilled(V(r.x + 2, r.y + 4), V(r.x + r.w + 2, r.y + r.h + 4), kShadow, radius);
    dl->AddRectFilled(V(r.x, r.y), V(r.x + r.w, r.y + r.h), kCard, radius);
    dl->AddRect(V(r.x, r.y), V(r.x + r.w, r.y + r.h), kBorder, radius);
    const auto options = d->OptionTexts();
    // Options start where the shown choice does.
    const Box* shown = f.Find(input.openDropdownObject());
    // The rows share the height equally: 120 for 4 options is 30 each. The minimum of 1 avoids
    // dividing by zero for an empty list, and the padding is 0 if the dropdown has no box in this
    // frame.
    const float rowH = r.h / std::max<size_t>(1, options.size()), pad = shown ? DecorOf(*shown, m).padLeft : 0;
    for (size_t i = 0; i < options.size(); ++i) {
        const Rect row{r.x, r.y + i * rowH, r.w, rowH};
        const bool current = static_cast<int>(i) == d->value();
        // The current choice keeps its tint even under the pointer; other rows are shaded only on
        // hover.
        if (row.Contains(mouseX_, mouseY_) || current)
            dl->AddRectFilled(V(row.x + 3, row.y + 3), V(row.x + row.w - 3, row.y + row.h - 3),
                              current ? kTint : kRowHover, radius * 0.7f);
        // Each option is one line in the body font, centred in its row: a 16-pixel font in a row
        // of 30 starts 7 down.
        dl->AddText(fonts_.body, fonts_.body->FontSize, V(row.x + pad, row.y + (rowH - fonts_.body->FontSize) / 2),
                    current ? kPrimaryInk : kText, options[i].c_str());
    }
}

}  // namespace orv::gui
