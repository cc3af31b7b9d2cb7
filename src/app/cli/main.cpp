// orvandel-cli: the headless player on standard input or a script file.
#include <fstream>
#include <iostream>

#include "app/cli/player.h"

int main(int argc, char** argv) {
    std::string error;
    auto options = orv::ParseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::cerr << "error: " << error << "\n";
        return 2;
    }
    if (options->help) {
        std::cout << "orvandel-cli [--prefs FILE] [--system-language N] [--culture NAME] [--screen WxH]\n"
                     "             [--consent FILE] [--script FILE]\ncommands: "
                  << orv::Player::HelpText();
        return 0;
    }
    std::ifstream script;
    if (options->script) {
        script.open(*options->script);
        if (!script) {
            std::cerr << "error: cannot read script " << *options->script << "\n";
            return 2;
        }
    }
    orv::Player player(*options);
    if (!player.engine().root()) {
        for (const auto& line : player.log().Take())
            if (line.level == orv::LogLevel::Error) std::cerr << "error: " << line.text << "\n";
        return 2;
    }
    return player.RunAll(options->script ? static_cast<std::istream&>(script) : std::cin, std::cout, std::cerr);
}
