// A headless player run by a test as its own process, through its
// standard input and output: for what two copies of the app do to one
// preferences folder.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace orv::test {

// A player run by the test through its standard input and output.
struct CliPlayer {
    pid_t pid = -1;
    int in = -1, out = -1;

    explicit CliPlayer(const std::string& prefs, const std::string& stderrFile = "") {
        int toChild[2], fromChild[2];
        // Close-on-exec, so the other player holds no end of these pipes.
        if (pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromChild, O_CLOEXEC) != 0) return;
        pid = fork();
        if (pid == 0) {
            dup2(toChild[0], 0);
            dup2(fromChild[1], 1);
            if (!stderrFile.empty()) {
                const int err = open(stderrFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
                if (err >= 0) dup2(err, 2);
            }
            close(toChild[1]);
            close(fromChild[0]);
            execl(ORV_CLI, ORV_CLI, "--prefs", prefs.c_str(), "--system-language", "10", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(toChild[0]);
        close(fromChild[1]);
        in = toChild[1];
        out = fromChild[0];
    }
    // Sends one command and returns the line it answers.
    std::string Ask(const std::string& command) {
        const std::string line = command + "\n";
        if (write(in, line.data(), line.size()) != static_cast<ssize_t>(line.size())) return "(write failed)";
        std::string answer;
        char c = 0;
        while (read(out, &c, 1) == 1 && c != '\n') answer += c;
        return answer;
    }
    void Send(const std::string& command) {
        const std::string line = command + "\n";
        EXPECT_EQ(write(in, line.data(), line.size()), static_cast<ssize_t>(line.size()));
    }
    // Ends the input and waits for the exit.
    int Quit() {
        close(in);
        int status = 0;
        waitpid(pid, &status, 0);
        close(out);
        return status;
    }
};

}  // namespace orv::test
