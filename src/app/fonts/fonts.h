// Fonts of the window: DejaVu Sans found through fontconfig, loaded at the
// pixel sizes of the shown layout copy with glyphs for Latin, Greek and the
// math signs the formulas use (², √, π, ß, º).
#pragma once

#include <string>

struct ImFont;

namespace orv::gui {

struct Metrics;

struct Fonts {
    ImFont* body = nullptr;
    ImFont* small = nullptr;
    ImFont* title = nullptr;
    ImFont* formula = nullptr;
    ImFont* bold = nullptr;

    // Builds the atlas; false (with `error`) when no font file is found.
    bool Load(const Metrics& m, std::string& error);
    ImFont* ForPx(float px) const;
    // The font that draws (and measures) text of `px` pixels, bold or regular.
    ImFont* Pick(float px, bool bold) const;
    // The width of one line of text, as the layout measures it.
    float LineWidth(const std::string& text, float px, bool bold) const;
};

// The file of a font pattern such as "DejaVu Sans:bold", or "" if none.
std::string FindFontFile(const char* pattern);

}  // namespace orv::gui
