// The headless player: runs the scene without drawing and speaks the command
// protocol (set, select, call, press, get, pref, log, opened, shared, frames,
// screen, help, quit), one command per line, one frame after each command.
// Nothing a script does may crash it; bad commands set the exit status to 2.
#pragma once

#include <iosfwd>
#include <memory>
#include <string>

#include "app/options.h"
#include "platform/engine.h"

namespace orv {

class Player {
public:
    // Sets up the services from the options and loads the scene.
    explicit Player(const Options& options);
    ~Player();

    // Runs one command line; writes answers to `out` and "error: ..." to `err`.
    void Run(const std::string& line, std::ostream& out, std::ostream& err);
    // Runs every line of `in` until quit or end of input; returns the exit status.
    int RunAll(std::istream& in, std::ostream& out, std::ostream& err);

    bool quit() const { return quit_; }
    bool failed() const { return failed_; }
    Engine& engine() { return *engine_; }
    Log& log() { return log_; }

    static const char* HelpText();

private:
    void Dispatch(const std::string& line, std::ostream& out);

    Log log_;
    std::unique_ptr<Prefs> prefs_;
    RecordingUrlOpener urls_;
    RecordingShareSheet share_;
    Services services_;
    std::unique_ptr<Engine> engine_;
    bool quit_ = false;
    bool failed_ = false;
};

}  // namespace orv
