// The window's light or dark theme, from its --theme option: "light",
// "dark", or "system" (the desktop's choice where it can be read: a GTK
// theme name ending in ":dark", or GTK's prefer-dark setting; else light).
#pragma once

#include <optional>
#include <string>

#include "app/layout/palette.h"

namespace orv::gui {

// nullopt for a value that is none of the three.
std::optional<palette::Theme> ThemeFromOption(const std::string& value);
palette::Theme DesktopTheme();

}  // namespace orv::gui
