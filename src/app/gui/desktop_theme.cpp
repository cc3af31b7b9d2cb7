/*
 * Turns the theme option into a theme, asking the desktop when the option is "system". The
 * environment is checked first, then GTK's settings file, and light is the answer when neither
 * asks for dark.
 */
#include "app/gui/desktop_theme.h"

#include <cstdlib>
#include <fstream>

namespace orv::gui {

namespace {

// An unset variable and an empty one both give "".
std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

// The length test comes first because the subtraction would wrap around for a string shorter than
// the tail.
bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// GTK 3's settings.ini: gtk-application-prefer-dark-theme=1 (or true).
bool GtkPrefersDark() {
    std::string dir = Env("XDG_CONFIG_HOME");
    if (dir.empty()) {
        const std::string home = Env("HOME");
        if (home.empty()) return false;
        dir = home + "/.config";
    }
    std::ifstream in(dir + "/gtk-3.0/settings.ini");
    std::string line;
    // If the file cannot be opened, the first read fails and the answer is false.
    while (std::getline(in, line)) {
        std::string key, value;
        const size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        // Blanks are dropped on both sides, and a carriage return from the value, so "key = 1"
        // reads like "key=1".
        for (char c : line.substr(0, eq))
            if (c != ' ' && c != '\t') key += c;
        for (char c : line.substr(eq + 1))
            if (c != ' ' && c != '\t' && c != '\r') value += c;
        // The first line with this key decides; later ones are not read.
        if (key == "gtk-application-prefer-dark-theme") return value == "1" || value == "true";
    }
    return false;
}

}  // namespace

palette::Theme DesktopTheme() {
    if (EndsWith(Env("GTK_THEME"), ":dark") || GtkPrefersDark()) return palette::Theme::Dark;
    return palette::Theme::Light;
}

// The match is exact and case-sensitive.
std::optional<palette::Theme> ThemeFromOption(const std::string& value) {
    if (value == "light") return palette::Theme::Light;
    if (value == "dark") return palette::Theme::Dark;
    if (value == "system") return DesktopTheme();
    return std::nullopt;
}

}  // namespace orv::gui
