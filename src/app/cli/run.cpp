/*
 * Turns the arguments into one headless run: bad options, an unreadable script or a scene without
 * a root each end it with status 2 before any command is read.
 */
#include "app/cli/run.h"

#include <fstream>
#include <iostream>

#include "app/cli/player.h"

namespace orv {

int RunCli(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
    std::string error;
    auto options = ParseOptions(args, error);
    if (!options) {
        err << "error: " << error << "\n";
        return 2;
    }
    // Answered before the script is opened, so help returns 0 even when the script cannot be read.
    if (options->help) {
        out << "orvandel-cli [--prefs FILE] [--system-language N] [--culture NAME] [--screen WxH]\n"
               "             [--consent FILE] [--script FILE]\ncommands: "
            << Player::HelpText();
        return 0;
    }
    // Declared outside the if because RunAll still reads from it at the end.
    std::ifstream script;
    if (options->script) {
        script.open(*options->script);
        if (!script) {
            err << "error: cannot read script " << *options->script << "\n";
            return 2;
        }
    }
    Player player(*options);
    // Without a root no command runs; only the log's Error lines are passed on.
    if (!player.engine().root()) {
        for (const auto& line : player.log().Take())
            if (line.level == LogLevel::Error) err << "error: " << line.text << "\n";
        return 2;
    }
    return player.RunAll(options->script ? static_cast<std::istream&>(script) : in, out, err);
}

}  // namespace orv
