/*
 * Pairs each named colour's light value with a dark one and a CSS name in one table, which is
 * searched by token. The theme in use is one variable shared by the whole file: UseTheme sets it,
 * and Themed and CssVariables read it when called. Colours and CSS text handed out earlier do not
 * follow a later switch, so they must be fetched again.
 */
#include "app/layout/palette.h"

#include <array>
#include <cstdio>

namespace orv::palette {

namespace {

Theme current = Theme::Light;

// The light member carries the token that lookups match on; the dark values in the table are
// written without one.
struct Named {
    Color light;
    Color dark;
    const char* css;  // custom property of the page, or nullptr
};

// Dark values keep every text at 4.5:1 or more on what it is drawn on, and
// control edges and diagram lines at 3:1 or more.
const std::array<Named, 29> kNamed = {{
    {kBackground, {0x10141D}, "--background"},
    {kCard, {0x1A2030}, "--card"},
    {kBorder, {0x343C4F}, "--border"},
    {kFieldBorder, {0x7F899D}, "--field-border"},
    {kPrimary, {0x3A55CC}, "--primary"},
    {kPrimaryHover, {0x4A66E0}, "--primary-hover"},
    {kPrimaryPressed, {0x2D46B0}, "--primary-pressed"},
    {kPrimaryInk, {0xA9B8FF}, "--primary-ink"},
    {kTint, {0x252D44}, "--tint"},
    {kTintHover, {0x2E3856}, "--tint-hover"},
    {kTintPressed, {0x36416A}, "--tint-pressed"},
    {kText, {0xE7EAF2}, "--text"},
    {kMuted, {0xA6AFC0}, "--muted"},
    {kOnPrimary, {0xFFFFFF}, "--on-primary"},
    {kError, {0xFF8F85}, "--error"},
    {kNotice, {0x3B3322}, "--notice"},
    {kNoticeBorder, {0xC79A3A}, "--notice-border"},
    {kDim, {0x000000, 150}, "--dim"},
    {kFigureFill, {0x26315A}, "--figure-fill"},
    {kFigureLine, {0x93A5FF}, "--figure-line"},
    {kAccent, {0xFF9C8C}, "--accent"},
    {kSide, {0x0B0E15}, "--side"},
    {kCardHover, {0x222A3D}, "--card-hover"},
    {kRowHover, {0x222A3D}, "--row-hover"},
    {kScrollThumb, {0xA6AFC0, 140}, nullptr},
    {kToast, {0xE7EAF2, 235}, "--toast"},
    {kToastText, {0x10141D}, "--toast-text"},
    {kSelection, {0x7D93FF, 90}, nullptr},
    {kShadow, {0x000000, 90}, nullptr},
}};

// Opaque colours become six hex digits, others rgba with the alpha as a fraction: 0x0B1020 with
// alpha 120 gives "rgba(11, 16, 32, 0.471)".
std::string Css(Color c) {
    char buf[40];
    if (c.alpha == 255)
        std::snprintf(buf, sizeof buf, "#%06X", static_cast<unsigned>(c.rgb & 0xFFFFFF));
    else
        std::snprintf(buf, sizeof buf, "rgba(%u, %u, %u, %.3f)", static_cast<unsigned>((c.rgb >> 16) & 0xFF),
                      static_cast<unsigned>((c.rgb >> 8) & 0xFF), static_cast<unsigned>(c.rgb & 0xFF), c.alpha / 255.0);
    return buf;
}

}  // namespace

void UseTheme(Theme theme) { current = theme; }

Theme CurrentTheme() { return current; }

Color Themed(Color c) {
    if (c.token == 0) return c;
    for (const Named& n : kNamed) {
        if (n.light.token != c.token) continue;
        // The token decides alone: a named colour whose rgb or alpha was altered comes back with
        // the table's values.
        Color out = current == Theme::Dark ? n.dark : n.light;
        // Dark entries have token 0, so without this a colour already themed dark would count as
        // unnamed and stay dark after a switch to light.
        out.token = c.token;
        return out;
    }
    return c;
}

std::vector<std::pair<std::string, std::string>> CssVariables() {
    std::vector<std::pair<std::string, std::string>> out;
    // Keeps the table's order and leaves out entries with no CSS name.
    for (const Named& n : kNamed)
        if (n.css) out.emplace_back(n.css, Css(Themed(n.light)));
    return out;
}

}  // namespace orv::palette
