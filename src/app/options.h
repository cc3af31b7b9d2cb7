// Start-up options shared by the desktop window and the headless player, and
// the services they set up from them (preference store, culture, language).
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace orv {

struct Options {
    std::optional<std::string> prefsPath;
    std::optional<int> systemLanguage;
    std::optional<std::string> culture;
    int screenWidth = 1080;
    int screenHeight = 1920;
    std::optional<std::string> consentFile;
    std::optional<std::string> script;
    std::optional<std::string> screenshot;
    bool help = false;
    bool version = false;  // --version: say the version and end
    // Set by a front-end, not by an argument: the run opens a result link
    // before anything else (the page's address, a script's first command).
    bool linkVisit = false;
};

// Parses argv; on a bad option returns nullopt with `error` set.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);

// Folder of the scene files: $ORVANDEL_SCENES, else the one built in.
std::string ScenesDir();

}  // namespace orv
