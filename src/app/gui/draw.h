// Draws one laid-out frame with Dear ImGui: canvases, cards, labels, input
// fields (live ImGui text editing in the top layer), dropdowns, buttons with
// hover and pressed states, figure diagrams and icons. Holds no scene state of
// its own beyond what ImGui needs from one frame to the next.
#pragma once

#include <map>
#include <string>

#include "app/fonts/fonts.h"
#include "app/gui/imgui_sketch.h"
#include "app/layout/decor.h"
#include "app/layout/input_map.h"

namespace orv {
class Host;
}

namespace orv::gui {

class Renderer {
public:
    Renderer(Host& host, const Fonts& fonts) : host_(host), fonts_(fonts) {}

    // Builds the ImGui frame for `frame`; call between ImGui::NewFrame and
    // ImGui::Render. mouseX/Y give the hover state.
    void Draw(const Frame& frame, InputMap& input, float mouseX, float mouseY, bool mouseDown);

    // A short notice shown at the bottom (e.g. "Copied") until cleared,
    // laid out by LayOutNotice.
    void Toast(std::string text) { toast_ = std::move(text); }
    void ClearToast() { toast_.clear(); }

private:
    void DrawBox(const Frame& f, const Box& b, bool live, InputMap& input);
    // Given the decor DrawBox worked out for the box.
    void DrawInput(const Box& b, const Decor& d, bool live, InputMap& input);
    void DrawButton(const Frame& f, const Box& b, const Decor& d, bool live, InputMap& input);
    void DrawDropdownPopup(const Frame& f, InputMap& input);

    Host& host_;
    const Fonts& fonts_;
    std::map<const GameObject*, std::string> shownText_;  // what each live field showed last frame
    float mouseX_ = -1, mouseY_ = -1;
    bool mouseDown_ = false;
    GameObject* pressed_ = nullptr;
    GameObject* lastFocus_ = nullptr;
    std::string toast_;
};

}  // namespace orv::gui
