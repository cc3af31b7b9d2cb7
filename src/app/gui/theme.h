// The window's colours: the app's palette as ImGui colours, in the theme in
// use at the moment each is drawn.
#pragma once

#include <imgui.h>

#include "app/layout/palette.h"

namespace orv::gui::theme {

constexpr ImU32 Rgb(unsigned rgb, unsigned alpha = 255) {
    return IM_COL32((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF, alpha);
}
inline ImU32 Im(palette::Color c) {
    const palette::Color t = palette::Themed(c);
    return Rgb(t.rgb, t.alpha);
}

// A named colour that turns into the current theme's ImGui colour where used.
struct Ink {
    palette::Color color;
    operator ImU32() const { return Im(color); }  // NOLINT: meant to convert where used
};

inline constexpr Ink kBackground{palette::kBackground};
inline constexpr Ink kCard{palette::kCard};
inline constexpr Ink kBorder{palette::kBorder};
inline constexpr Ink kFieldBorder{palette::kFieldBorder};
inline constexpr Ink kPrimary{palette::kPrimary};
inline constexpr Ink kPrimaryHover{palette::kPrimaryHover};
inline constexpr Ink kPrimaryPressed{palette::kPrimaryPressed};
inline constexpr Ink kPrimaryInk{palette::kPrimaryInk};
inline constexpr Ink kTint{palette::kTint};
inline constexpr Ink kTintHover{palette::kTintHover};
inline constexpr Ink kTintPressed{palette::kTintPressed};
inline constexpr Ink kText{palette::kText};
inline constexpr Ink kMuted{palette::kMuted};
inline constexpr Ink kOnPrimary{palette::kOnPrimary};
inline constexpr Ink kError{palette::kError};
inline constexpr Ink kNotice{palette::kNotice};
inline constexpr Ink kNoticeBorder{palette::kNoticeBorder};
inline constexpr Ink kDim{palette::kDim};
inline constexpr Ink kFigureFill{palette::kFigureFill};
inline constexpr Ink kFigureLine{palette::kFigureLine};
inline constexpr Ink kAccent{palette::kAccent};
inline constexpr Ink kSide{palette::kSide};
inline constexpr Ink kCardHover{palette::kCardHover};
inline constexpr Ink kRowHover{palette::kRowHover};
inline constexpr Ink kScrollThumb{palette::kScrollThumb};
inline constexpr Ink kToast{palette::kToast};
inline constexpr Ink kToastText{palette::kToastText};
inline constexpr Ink kSelection{palette::kSelection};
inline constexpr Ink kShadow{palette::kShadow};

}  // namespace orv::gui::theme
