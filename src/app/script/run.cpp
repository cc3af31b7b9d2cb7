#include "app/script/run.h"

#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/script/player.h"

namespace orv {

bool OpenScript(const std::string& path, std::ifstream& in, std::string& error) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (ec || !std::filesystem::exists(status)) {
        error = "cannot read script " + path;
        return false;
    }
    if (!std::filesystem::is_regular_file(status)) {
        error = "the script " + path + " is not a regular file";
        return false;
    }
    in.open(path, std::ios::binary);
    if (!in) {
        error = "cannot read script " + path;
        return false;
    }
    return true;
}

int RunCli(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
    std::string error;
    auto options = ParseOptions(args, error);
    if (!options) {
        err << "error: " << error << "\n";
        return 2;
    }
    if (options->help) {
        out << "orvandel-cli [--prefs FILE] [--system-language N] [--culture NAME] [--screen WxH]\n"
               "             [--consent FILE] [--script FILE]\ncommands: "
            << Player::HelpText();
        return 0;
    }
    std::ifstream script;
    if (options->script) {
        std::string problem;
        if (!OpenScript(*options->script, script, problem)) {
            err << "error: " << problem << "\n";
            return 2;
        }
    }
    Player player(*options);
    if (!player.engine().root()) {
        for (const auto& line : player.log().Take())
            if (line.level == LogLevel::Error) err << "error: " << line.text << "\n";
        return 2;
    }
    return player.RunAll(options->script ? static_cast<std::istream&>(script) : in, out, err);
}

}  // namespace orv
