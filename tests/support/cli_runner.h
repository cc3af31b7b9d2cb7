// Test fixture: runs scripts through the built orvandel-cli (path in ORV_CLI)
// in a fresh temporary folder per test, which holds the preference file, the
// script and the captured output; the folder is removed after the test.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include "support/temp_dir.h"

namespace orv::test {

// What one run of the player left: its standard output, its standard error
// and its exit status (-1 when it did not exit normally).
struct Outcome {
    std::string out, err;
    int status = -1;
};

inline std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class CliRunner : public ::testing::Test {
protected:
    // `prefix` names the temporary folder: <prefix>-XXXXXX (temp_dir.h).
    explicit CliRunner(const std::string& prefix = "orvandel-cli") : tmp_(prefix) {}

    // Runs `script` with the folder's preference file and system language 10;
    // `extra` is added to the options, `env` is put before the command.
    Outcome Play(const std::string& script, const std::string& extra = "", const std::string& env = "") {
        std::ofstream(dir_ + "/script.txt", std::ios::binary) << script;
        const std::string cmd = env + " '" ORV_CLI "' --prefs '" + dir_ + "/prefs.txt' --system-language 10 " + extra +
                                " --script '" + dir_ + "/script.txt' >'" + dir_ + "/out' 2>'" + dir_ + "/err'";
        Outcome r;
        const int raw = std::system(cmd.c_str());
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        r.out = Slurp(dir_ + "/out");
        r.err = Slurp(dir_ + "/err");
        return r;
    }

private:
    TempDir tmp_;

protected:
    const std::string dir_ = tmp_.path();
};

}  // namespace orv::test
