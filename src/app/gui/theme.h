// The window's colours: the app's palette as ImGui colours.
#pragma once

#include <imgui.h>

#include "app/figures/palette.h"

namespace orv::gui::theme {

constexpr ImU32 Rgb(unsigned rgb, unsigned alpha = 255) {
    return IM_COL32((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF, alpha);
}
constexpr ImU32 Im(palette::Color c) { return Rgb(c.rgb, c.alpha); }

constexpr ImU32 kBackground = Im(palette::kBackground);
constexpr ImU32 kCard = Im(palette::kCard);
constexpr ImU32 kBorder = Im(palette::kBorder);
constexpr ImU32 kFieldBorder = Im(palette::kFieldBorder);
constexpr ImU32 kPrimary = Im(palette::kPrimary);
constexpr ImU32 kPrimaryHover = Im(palette::kPrimaryHover);
constexpr ImU32 kPrimaryPressed = Im(palette::kPrimaryPressed);
constexpr ImU32 kTint = Im(palette::kTint);
constexpr ImU32 kTintPressed = Im(palette::kTintPressed);
constexpr ImU32 kText = Im(palette::kText);
constexpr ImU32 kMuted = Im(palette::kMuted);
constexpr ImU32 kOnPrimary = Im(palette::kOnPrimary);
constexpr ImU32 kError = Im(palette::kError);
constexpr ImU32 kNotice = Im(palette::kNotice);
constexpr ImU32 kNoticeBorder = Im(palette::kNoticeBorder);
constexpr ImU32 kDim = Im(palette::kDim);
constexpr ImU32 kFigureFill = Im(palette::kFigureFill);
constexpr ImU32 kFigureLine = Im(palette::kFigureLine);
constexpr ImU32 kAccent = Im(palette::kAccent);

}  // namespace orv::gui::theme
