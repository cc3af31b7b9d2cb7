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
    // `prefix` names the temporary folder: /tmp/<prefix>-XXXXXX.
    explicit CliRunner(std::string prefix = "orvandel-cli") : prefix_(std::move(prefix)) {}

    void SetUp() override {
        std::string tmpl = "/tmp/" + prefix_ + "-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl;
    }
    void TearDown() override { std::system(("rm -rf '" + dir_ + "'").c_str()); }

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

    std::string dir_;

private:
    std::string prefix_;
};

}  // namespace orv::test
