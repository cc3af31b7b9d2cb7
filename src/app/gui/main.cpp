// orvandel: the app in a desktop window (or a screenshot of it).
#include <iostream>

#include "app/gui/desktop_theme.h"
#include "app/gui/window.h"
#include "app/host.h"
#include "orvandel_settings.h"

int main(int argc, char** argv) {
    // SIGINT and SIGTERM save the preferences before the window ends; closing
    // the window saves them as the host's store closes.
    const orv::ExitSignals exitSignals;
    std::vector<std::string> args(argv + 1, argv + argc);
    // The window's own options; the rest are the player's start-up options.
    std::string layoutDump, theme = "system";
    bool screenGiven = false, firstFrame = false;
    std::vector<std::string> rest;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--layout-dump" && i + 1 < args.size()) {
            layoutDump = args[++i];
            continue;
        }
        if (args[i] == "--theme" && i + 1 < args.size()) {
            theme = args[++i];
            continue;
        }
        if (args[i] == "--first-frame") {
            firstFrame = true;
            continue;
        }
        if (args[i] == "--screen") screenGiven = true;
        rest.push_back(args[i]);
    }
    if (!screenGiven) rest.insert(rest.end(), {"--screen", "540x960"});  // a phone's 9:16
    const auto chosen = orv::gui::ThemeFromOption(theme);
    if (!chosen) {
        std::cerr << "orvandel: --theme takes light, dark or system, not \"" << theme << "\"\n";
        return 2;
    }
    orv::palette::UseTheme(*chosen);
    std::string error;
    auto options = orv::ParseOptions(rest, error);
    if (!options) {
        std::cerr << "orvandel: " << error << "\n";
        return 2;
    }
    if (options->version) {
        std::cout << "orvandel " << orv::settings::kVersion << "\n";
        return 0;
    }
    if (options->help) {
        std::cout << "orvandel [--screen WxH] [--prefs FILE] [--system-language N] [--culture NAME]\n"
                     "         [--theme light|dark|system] [--script FILE] [--screenshot OUT.png]\n"
                     "         [--layout-dump OUT.json] [--first-frame] [--version]\n";
        return 0;
    }
    return orv::gui::RunWindow(*options, layoutDump, firstFrame);
}
