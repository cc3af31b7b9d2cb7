// The headless player: runs the scene without drawing and speaks the command
// protocol (set, select, call, press, get, pref, log, opened, shared, frames,
// screen, help, quit), one command per line, one frame after each command.
// Nothing a script does may crash it; bad commands set the exit status to 2.
#pragma once

#include <iosfwd>
#include <memory>
#include <string>

#include "app/host.h"

namespace orv {

class Player {
public:
    // A headless host of its own, set up from the options.
    explicit Player(const Options& options);
    // Commands against a host that a front-end owns.
    explicit Player(Host& host);
    ~Player();

    // Runs one command line; writes answers to `out` and "error: ..." to `err`.
    void Run(const std::string& line, std::ostream& out, std::ostream& err);
    // Runs every line of `in` until quit or end of input; returns the exit status.
    int RunAll(std::istream& in, std::ostream& out, std::ostream& err);

    bool quit() const { return quit_; }
    bool failed() const { return failed_; }
    Engine& engine() { return host_.engine(); }
    Log& log() { return host_.log(); }

    static const char* HelpText();

private:
    void Dispatch(const std::string& line, std::ostream& out);

    std::unique_ptr<Host> ownHost_;
    Host& host_;
    bool quit_ = false;
    bool failed_ = false;
    bool started_ = false;  // a first line has been run
};

}  // namespace orv
