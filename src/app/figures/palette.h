// The app's colours: one palette for every front-end (the window derives its
// ImGui colours from it, the page writes them into SVG and CSS). Each colour
// is 0xRRGGBB plus an alpha.
#pragma once

#include <cstdint>

namespace orv::palette {

struct Color {
    std::uint32_t rgb = 0;
    std::uint8_t alpha = 255;
};

constexpr Color kBackground{0xF3F5FA};
constexpr Color kCard{0xFFFFFF};
constexpr Color kBorder{0xD9DEE8};
constexpr Color kPrimary{0x3451D1};
constexpr Color kPrimaryHover{0x4563E6};
constexpr Color kPrimaryPressed{0x2A40A8};
constexpr Color kTint{0xE6EAFB};
constexpr Color kTintPressed{0xCDD5F7};
constexpr Color kText{0x1D2433};
constexpr Color kMuted{0x5E6A7D};
constexpr Color kOnPrimary{0xFFFFFF};
constexpr Color kError{0xC62828};
constexpr Color kNotice{0xFFF4D6};
constexpr Color kNoticeBorder{0xE8B84A};
constexpr Color kDim{0x0B1020, 120};
constexpr Color kFigureFill{0xDCE3FF};
constexpr Color kFigureLine{0x3451D1};
constexpr Color kAccent{0xD04A3F};  // 3.5:1 on kFigureFill, so labels read on the figure too

}  // namespace orv::palette
