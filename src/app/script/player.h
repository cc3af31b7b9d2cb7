// The command protocol, run against a host without drawing (the terminal
// player, the window's --script, the tests): one command per line, one frame
// after each command. The commands are one table in player.cpp, which both
// runs them and gives the help text.
// Nothing a script does may crash it; bad commands set the exit status to 2.
// A command that could not run (no such target, an argument that does not
// convert, a scene that does not load) says "error: ..." on the error stream;
// a problem of the set-up (an option not used, a store that cannot write)
// says "warning: ...", as it happens.
#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/host.h"
#include "app/script/text_io.h"

namespace orv {

class Player {
public:
    // A headless host of its own, set up from the options and started by the
    // first command (or the first use of engine() or log()): a script whose
    // first command is a link that opens a figure starts a link visit, as
    // the page does for an address that carries one. When the scene does not
    // load, the log's errors are said as "error: ..." and nothing runs.
    explicit Player(const Options& options);
    // Commands against a host that a front-end owns.
    explicit Player(Host& host);
    ~Player();

    // Runs one command line; writes answers to `out` and "error: ..." to `err`.
    void Run(const std::string& line, TextSink& out, TextSink& err);
    // The same, appending to strings.
    void Run(const std::string& line, std::string& out, std::string& err);
    // Runs every line of `in` until quit or end of input; returns the exit
    // status. A line longer than kMaxLine ends the run with an error.
    int RunAll(ByteSource& in, TextSink& out, TextSink& err);
    // On C++ streams, for the native front-ends and the tests (stream_io.cpp;
    // not in the browser's core).
    void Run(const std::string& line, std::ostream& out, std::ostream& err);
    int RunAll(std::istream& in, std::ostream& out, std::ostream& err);
    static constexpr size_t kMaxLine = 1 << 20;

    bool quit() const { return quit_; }
    bool failed() const { return failed_; }
    Engine& engine() { return host().engine(); }
    Log& log() { return host().log(); }

    // The commands and their arguments, as the help command lists them.
    static const std::string& HelpText();
    // The name of every command, in the order help lists them.
    static std::vector<std::string_view> CommandNames();
    // A script line as the command it holds: without a byte-order mark (on
    // the `first` line), its line end and leading blanks; empty for a blank
    // line or a comment.
    static std::string_view CommandText(std::string_view line, bool first);
    // Whether a command is a link that opens a figure.
    static bool OpensLink(std::string_view command);

private:
    Host& host();
    // Makes the own host; false when its scene did not load.
    bool Start(bool linkVisit);
    // The same, saying why and ending the run when the scene did not load.
    bool StartOrStop(bool linkVisit, TextSink& err);
    void RunLine(const std::string& line, TextSink& out, TextSink& err);
    void Dispatch(const std::string& line, TextSink& out);
    void Listen();
    // Writes the problems heard so far to the current error stream.
    void SayProblems();

    Options options_;
    std::unique_ptr<Host> ownHost_;
    Host* host_ = nullptr;  // ownHost_ once started, or the front-end's
    bool quit_ = false;
    bool failed_ = false;
    bool started_ = false;             // a first line has been run
    TextSink* err_ = nullptr;          // while a command runs
    std::vector<std::string> unsaid_;  // problems heard while no stream was at hand
    std::string lastError_;            // the newest error line of the log
};

}  // namespace orv
