// The app's colours: one palette for every front-end (the window derives its
// ImGui colours from it, the page writes them into SVG and CSS), in a light
// and a dark theme. Each named colour below is its light value plus a token;
// Themed() gives the named colour in the theme in use. Colours made on the
// spot (token 0) stay as they are in both themes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace orv::palette {

struct Color {
    std::uint32_t rgb = 0;
    std::uint8_t alpha = 255;
    std::uint8_t token = 0;  // which named colour this is; 0: none
};

constexpr Color kBackground{0xF3F5FA, 255, 1};
constexpr Color kCard{0xFFFFFF, 255, 2};
constexpr Color kBorder{0xD9DEE8, 255, 3};       // card outlines
constexpr Color kFieldBorder{0x7D8799, 255, 4};  // edges of fields and dropdowns
constexpr Color kPrimary{0x3451D1, 255, 5};      // header band, main buttons, focus
constexpr Color kPrimaryHover{0x4563E6, 255, 6};
constexpr Color kPrimaryPressed{0x2A40A8, 255, 7};
constexpr Color kPrimaryInk{0x3451D1, 255, 8};  // text in the primary colour
constexpr Color kTint{0xE6EAFB, 255, 9};        // secondary buttons
constexpr Color kTintHover{0xDCE2FA, 255, 10};
constexpr Color kTintPressed{0xCDD5F7, 255, 11};
constexpr Color kText{0x1D2433, 255, 12};
constexpr Color kMuted{0x5E6A7D, 255, 13};
constexpr Color kOnPrimary{0xFFFFFF, 255, 14};
constexpr Color kError{0xC62828, 255, 15};
constexpr Color kNotice{0xFFF4D6, 255, 16};
constexpr Color kNoticeBorder{0xE8B84A, 255, 17};
constexpr Color kDim{0x0B1020, 120, 18};
constexpr Color kFigureFill{0xDCE3FF, 255, 19};
constexpr Color kFigureLine{0x3451D1, 255, 20};
constexpr Color kAccent{0xD04A3F, 255, 21};  // angle labels: 3:1 or more on the figure fill
constexpr Color kSide{0xE3E7F0, 255, 22};    // beside a centred column
constexpr Color kCardHover{0xF7F8FD, 255, 23};
constexpr Color kRowHover{0xF3F5FA, 255, 24};
constexpr Color kScrollThumb{0x5E6A7D, 140, 25};
constexpr Color kToast{0x1D2433, 230, 26};
constexpr Color kToastText{0xFFFFFF, 255, 27};
constexpr Color kSelection{0x3451D1, 70, 28};
constexpr Color kShadow{0x000000, 40, 29};

enum class Theme { Light, Dark };

// The theme every later drawing uses (light until set).
void UseTheme(Theme theme);
Theme CurrentTheme();
// A named colour in the current theme; any other colour as it is.
Color Themed(Color c);

// The named colours of the current theme as CSS custom properties, for the
// page: {"--background", "#F3F5FA"}, ...
std::vector<std::pair<std::string, std::string>> CssVariables();

}  // namespace orv::palette
