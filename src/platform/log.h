// The engine's log: info, warning and error lines, each timestamped, written to
// a sink. The GUI logs to standard error; the headless player and the tests
// keep the lines in a buffer and read them back. A listener hears each line as
// it is written (the player echoes problems from it).
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace orv {

enum class LogLevel { Info, Warning, Error };

const char* LogLevelName(LogLevel level);  // "info", "warning", "error"

struct LogLine {
    LogLevel level;
    std::string timestamp;  // ISO 8601 UTC with milliseconds
    std::string text;
};

class Log {
public:
    enum class Sink { Buffer, StdErr };
    explicit Log(Sink sink = Sink::Buffer);
    // A log that keeps nothing itself and passes every line on to `into`:
    // a part of the app writes to it so that a listener here hears only
    // that part's lines, while `into` keeps them all in order.
    explicit Log(Log& into);
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    // Called for each line written, on the writing thread, after the line is
    // kept (or printed); an empty function removes the listener.
    using Listener = std::function<void(const LogLine&)>;
    void SetListener(Listener listener) { listener_ = std::move(listener); }
    bool printsToStdErr() const { return into_ ? into_->printsToStdErr() : sink_ == Sink::StdErr; }

    void Info(const std::string& text);
    void Warning(const std::string& text);
    void Error(const std::string& text);
    void Write(LogLevel level, const std::string& text);

    // Buffered lines since the last Take (empty for the StdErr sink). The
    // buffer keeps the newest kMaxBuffered lines; when older ones had to go,
    // a first warning line says how many.
    std::vector<LogLine> Take();
    static constexpr size_t kMaxBuffered = 10000;
    // Every buffered line not yet taken, without taking them.
    const std::vector<LogLine>& Pending() const { return pending_; }

private:
    Sink sink_;
    Log* into_ = nullptr;
    Listener listener_;
    std::vector<LogLine> pending_;
    size_t dropped_ = 0;
};

}  // namespace orv
