// What the platform reports about the user's system: the language as the
// platform's language number, and helpers to hand links and texts to the
// system (URL opener, share sheet, clipboard). Headless implementations record
// what they were given; the desktop ones start xdg-open / use the clipboard.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orv {

// Platform language numbers (the subset the app cares about, plus a few).
namespace lang {
constexpr int English = 10;
constexpr int French = 14;
constexpr int German = 15;
constexpr int Italian = 21;
constexpr int Portuguese = 28;
constexpr int Spanish = 34;
constexpr int Unknown = 42;
}  // namespace lang

// Language number from a POSIX locale name ("es_ES.UTF-8" -> 34; "C" or
// unknown -> English 10).
int LanguageFromLocaleName(std::string_view locale);
// From LC_ALL, LC_MESSAGES, LANG (first non-empty).
int LanguageFromEnvironment();

// Form-data escaping: unreserved characters (A-Z a-z 0-9 - _ . ~) stay, a blank
// becomes "+", every other byte of the UTF-8 text becomes %XX (upper case).
std::string EscapeUrlData(std::string_view text);

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual void Open(const std::string& url) = 0;  // fire and forget
};

class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    virtual void Share(const std::string& text) = 0;
    // A solved figure's text and the query of its result link
    // ("f=right&a=3&b=4&u=deg"): a share sheet that has an address to put
    // before the query (the page) sends the link with the text; the others
    // send the text alone.
    virtual void ShareResult(const std::string& text, const std::string& linkQuery) {
        (void)linkQuery;
        Share(text);
    }
};

// Puts a text on the system clipboard; where someone watches (the window,
// the page) a short notice says it was copied.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual void Copy(const std::string& text) = 0;
};

// The headless services keep what they are handed until it is taken.
class RecordedTexts {
public:
    std::vector<std::string> Take();

protected:
    void Keep(const std::string& text) { texts_.push_back(text); }

private:
    std::vector<std::string> texts_;
};

class RecordingUrlOpener : public UrlOpener, public RecordedTexts {
public:
    void Open(const std::string& url) override { Keep(url); }
};
class RecordingShareSheet : public ShareSheet, public RecordedTexts {
public:
    void Share(const std::string& text) override { Keep(text); }
};
class RecordingClipboard : public Clipboard, public RecordedTexts {
public:
    void Copy(const std::string& text) override { Keep(text); }
};

// Starts `xdg-open URL` with an argument vector (posix_spawnp, no shell) and
// does not wait for it; a failure to start is reported to the log. Children
// that have finished are reaped on the next Open and on destruction.
class Log;
class SystemUrlOpener : public UrlOpener {
public:
    explicit SystemUrlOpener(Log& log) : log_(log) {}
    ~SystemUrlOpener() override;
    SystemUrlOpener(const SystemUrlOpener&) = delete;
    SystemUrlOpener& operator=(const SystemUrlOpener&) = delete;
    void Open(const std::string& url) override;

private:
    void ReapFinished();

    Log& log_;
    std::vector<int> children_;  // pids of started xdg-open processes
};

}  // namespace orv
