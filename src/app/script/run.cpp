/*
 * Turns command-line arguments into one player run and its exit status: options that do not parse
 * or a script that does not open end with 2 before a player is made, and version is answered ahead
 * of help when both are given.
 */
#include "app/script/run.h"

#include "app/script/player.h"
#include "orvandel_settings.h"

namespace orv {

int RunCli(const std::vector<std::string>& args, ByteSource& in, TextSink& out, TextSink& err) {
    std::string error;
    auto options = ParseOptions(args, error);
    if (!options) {
        SayLine(err, "error: ", error);
        return 2;
    }
    if (options->version) {
        out << "orvandel-cli " << settings::kVersion << "\n";
        return 0;
    }
    if (options->help) {
        out << "orvandel-cli [--prefs FILE] [--system-language N] [--culture NAME] [--screen WxH]\n"
               "             [--consent FILE] [--script FILE] [--version]\ncommands:\n"
            << Player::HelpText();
        return 0;
    }
    FileSource script;
    if (options->script) {
        std::string problem;
        if (!script.Open(*options->script, problem)) {
            SayLine(err, "error: ", problem);
            return 2;
        }
    }
    // No host starts here; RunAll starts it at the first command.
    Player player(*options);
    return player.RunAll(options->script ? static_cast<ByteSource&>(script) : in, out, err);
}

}  // namespace orv
