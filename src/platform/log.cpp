/*
 * Stamps each message with the UTC time and sends it one of three ways: on to another log, to
 * standard error, or into a bounded buffer. Info, Warning and Error all go through Write, which
 * picks the route and calls the listener last. Take empties the buffer and accounts for lines
 * dropped since the previous call.
 */
#include "platform/log.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <utility>

namespace orv {

namespace {

// Current time as ISO 8601 UTC with milliseconds: 2026-12-22T19:55:29.123Z.
std::string UtcTimestamp() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const auto sinceEpoch = now.time_since_epoch();
    const auto secs = duration_cast<seconds>(sinceEpoch);
    auto millis = duration_cast<milliseconds>(sinceEpoch - secs).count();
    std::time_t t = static_cast<std::time_t>(secs.count());
    // The casts truncate toward zero: 1 ms before the epoch gives secs 0 and millis -1, which
    // becomes 999 with t = -1, so 23:59:59.999.
    if (millis < 0) {  // clock before 1970: borrow a second
        millis += 1000;
        --t;
    }
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[96];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                  tm.tm_hour, tm.tm_min, tm.tm_sec, static_cast<int>(millis));
    return buf;
}

}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    // Reached only by a value outside the enumerators.
    return "error";
}

Log::Log(Sink sink) : sink_(sink) {}

// Only the address is kept, so `into` must outlive this log. Write never reaches sink_ here, and
// pending_ stays empty.
Log::Log(Log& into) : sink_(Sink::Buffer), into_(&into) {}

void Log::Info(const std::string& text) { Write(LogLevel::Info, text); }
void Log::Warning(const std::string& text) { Write(LogLevel::Warning, text); }
void Log::Error(const std::string& text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, const std::string& text) {
    if (into_) {
        // The target keeps the line and calls its own listener before this log's listener runs.
        into_->Write(level, text);
        if (listener_) listener_(LogLine{level, UtcTimestamp(), text});
        return;
    }
    std::string timestamp = UtcTimestamp();
    if (sink_ == Sink::StdErr) {
        const std::string line = timestamp + ' ' + LogLevelName(level) + ' ' + text + '\n';
        std::fwrite(line.data(), 1, line.size(), stderr);
        if (listener_) listener_(LogLine{level, std::move(timestamp), text});
        return;
    }
    if (pending_.size() >= kMaxBuffered) {
        // Drop the oldest tenth at once, so a long run stays linear.
        const size_t n = kMaxBuffered / 10;
        // At 10000 lines this removes 1000, so the next erase is 1000 lines away.
        pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(n));
        dropped_ += n;
    }
    pending_.push_back(LogLine{level, std::move(timestamp), text});
    if (listener_) listener_(LogLine(pending_.back()));  // a copy: the listener may take the lines
}

std::vector<LogLine> Log::Take() {
    std::vector<LogLine> lines = std::exchange(pending_, {});
    if (dropped_ > 0) {
        // Goes in front because the dropped lines preceded all those kept; its timestamp is the
        // time of this call.
        lines.insert(lines.begin(), LogLine{LogLevel::Warning, UtcTimestamp(),
                                            std::to_string(dropped_) + " older log lines were dropped"});
        dropped_ = 0;
    }
    return lines;
}

}  // namespace orv
