/*
 * Finds the font files through fontconfig, bakes them into ImGui's atlas at the layout's sizes,
 * and picks the baked font for a wanted pixel size. Load must succeed before text can be drawn or
 * measured; drawing and measuring then both go through Pick, so a line is as wide on screen as the
 * layout took it to be.
 */
#include "app/fonts/fonts.h"

#include <fontconfig/fontconfig.h>
#include <imgui.h>

#include <cfloat>
#include <cmath>

#include "app/layout/layout.h"

namespace orv::gui {

std::string FindFontFile(const char* pattern) {
    std::string file;
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return file;
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
    if (pat) {
        // Both substitutions have to run before FcFontMatch, which expects a completed pattern.
        FcConfigSubstitute(config, pat, FcMatchPattern);
        FcDefaultSubstitute(pat);
        FcResult result;
        if (FcPattern* match = FcFontMatch(config, pat, &result)) {
            FcChar8* path = nullptr;
            FcChar8* family = nullptr;
            // Only take the match when it really is the family asked for.
            if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch &&
                FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
                std::string(reinterpret_cast<char*>(family)).rfind("DejaVu Sans", 0) == 0)
                file = reinterpret_cast<char*>(path);
            // The path and family strings belong to the match, so the path is copied into file
            // before this frees them.
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pat);
    }
    FcConfigDestroy(config);
    return file;
}

bool Fonts::Load(const Metrics& m, std::string& error) {
    const std::string regular = FindFontFile("DejaVu Sans");
    std::string boldFile = FindFontFile("DejaVu Sans:bold");
    if (regular.empty()) {
        error = "the DejaVu Sans font was not found (Debian package fonts-dejavu-core)";
        return false;
    }
    // Without a bold file the bold sizes use the regular one, so headings still show.
    if (boldFile.empty()) boldFile = regular;
    // Latin-1 (ß, º, ²), Greek, super/subscripts, math operators (√).
    static const ImWchar ranges[] = {0x0020, 0x00FF, 0x0370, 0x03FF, 0x2070, 0x209F, 0x2200, 0x22FF, 0};
    ImGuiIO& io = ImGui::GetIO();
    // Clearing the atlas frees its old fonts, so pointers taken from an earlier Load must not be
    // used any more.
    io.Fonts->Clear();
    ImFontConfig cfg;
    cfg.OversampleH = 1;  // sizes are exact pixels already; keeps the atlas small
    cfg.OversampleV = 1;
    // Sizes are in dp: 16 at a scale of 1.5 is baked at 24 pixels. ImGui keeps only the pointer to
    // the ranges until the atlas is built, which is why that array is static.
    auto add = [&](const std::string& file, float dp) {
        return io.Fonts->AddFontFromFileTTF(file.c_str(), dp * m.scale, &cfg, ranges);
    };
    body = add(regular, m.font);
    small = add(regular, m.small);
    title = add(boldFile, m.title);
    formula = add(regular, m.formula);
    bold = add(boldFile, m.font);
    if (!body || !small || !title || !formula || !bold || !io.Fonts->Build()) {
        error = "the font file " + regular + " could not be loaded";
        return false;
    }
    io.FontDefault = body;
    return true;
}

ImFont* Fonts::ForPx(float px) const {
    ImFont* best = body;
    // The comparison is strict and starts from body, so a tie keeps body: with 14 and 16 baked, 15
    // pixels gives the body font when that is the 16.
    for (ImFont* f : {small, body, formula, title})
        if (f && std::abs(f->FontSize - px) < std::abs(best->FontSize - px)) best = f;
    return best;
}

ImFont* Fonts::Pick(float px, bool boldWeight) const {
    if (!boldWeight) return ForPx(px);
    ImFont* best = bold;
    if (title && (!best || std::abs(title->FontSize - px) < std::abs(best->FontSize - px))) best = title;
    return best ? best : ForPx(px);
}

float Fonts::LineWidth(const std::string& text, float px, bool boldWeight) const {
    ImFont* f = Pick(px, boldWeight);
    // Measures at px rather than the baked size, without wrapping; 0 while no font is loaded.
    return f ? f->CalcTextSizeA(px, FLT_MAX, 0, text.c_str()).x : 0;
}

}  // namespace orv::gui
