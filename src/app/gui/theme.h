// The window's colours: one palette for every screen.
#pragma once

#include <imgui.h>

namespace orv::gui::theme {

constexpr ImU32 Rgb(unsigned rgb, unsigned alpha = 255) {
    return IM_COL32((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF, alpha);
}

constexpr ImU32 kBackground = Rgb(0xF3F5FA);
constexpr ImU32 kCard = Rgb(0xFFFFFF);
constexpr ImU32 kBorder = Rgb(0xD9DEE8);
constexpr ImU32 kPrimary = Rgb(0x3451D1);
constexpr ImU32 kPrimaryHover = Rgb(0x4563E6);
constexpr ImU32 kPrimaryPressed = Rgb(0x2A40A8);
constexpr ImU32 kTint = Rgb(0xE6EAFB);
constexpr ImU32 kTintPressed = Rgb(0xCDD5F7);
constexpr ImU32 kText = Rgb(0x1D2433);
constexpr ImU32 kMuted = Rgb(0x5E6A7D);
constexpr ImU32 kOnPrimary = Rgb(0xFFFFFF);
constexpr ImU32 kError = Rgb(0xC62828);
constexpr ImU32 kNotice = Rgb(0xFFF4D6);
constexpr ImU32 kNoticeBorder = Rgb(0xE8B84A);
constexpr ImU32 kDim = Rgb(0x0B1020, 120);
constexpr ImU32 kFigureFill = Rgb(0xDCE3FF);
constexpr ImU32 kFigureLine = Rgb(0x3451D1);
constexpr ImU32 kAccent = Rgb(0xE2574C);

}  // namespace orv::gui::theme
