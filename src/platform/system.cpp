#include "platform/system.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/log.h"

extern char** environ;

namespace orv {

namespace {

struct LanguageCode {
    std::string_view code;  // ISO 639-1 (plus a few legacy codes)
    int language;
};

// Platform language numbers by locale language code.
constexpr LanguageCode kLanguages[] = {
    {"af", 0},  {"ar", 1},  {"eu", 2},  {"be", 3},  {"bg", 4},  {"ca", 5},  {"zh", 6},  {"cs", 7},
    {"da", 8},  {"nl", 9},  {"en", 10}, {"et", 11}, {"fo", 12}, {"fi", 13}, {"fr", 14}, {"de", 15},
    {"el", 16}, {"he", 17}, {"iw", 17}, {"hu", 18}, {"is", 19}, {"id", 20}, {"in", 20}, {"it", 21},
    {"ja", 22}, {"ko", 23}, {"lv", 24}, {"lt", 25}, {"no", 26}, {"nb", 26}, {"nn", 26}, {"pl", 27},
    {"pt", 28}, {"ro", 29}, {"ru", 30}, {"sh", 31}, {"sr", 31}, {"hr", 31}, {"bs", 31}, {"sk", 32},
    {"sl", 33}, {"es", 34}, {"sv", 35}, {"th", 36}, {"tr", 37}, {"uk", 38}, {"vi", 39},
};

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

}  // namespace

int LanguageFromLocaleName(std::string_view locale) {
    const std::string code = Lower(locale.substr(0, locale.find_first_of("_.@-")));
    if (code.empty() || code == "c" || code == "posix") return lang::English;
    for (const auto& entry : kLanguages) {
        if (entry.code == code) return entry.language;
    }
    return lang::Unknown;
}

int LanguageFromEnvironment() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') return LanguageFromLocaleName(value);
    }
    return lang::English;
}

std::string EscapeUrlData(std::string_view text) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '_' || c == '.' || c == '~';
        if (unreserved) {
            out += ch;
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0xF];
        }
    }
    return out;
}

std::vector<std::string> RecordedTexts::Take() { return std::exchange(texts_, {}); }

SystemUrlOpener::~SystemUrlOpener() { ReapFinished(); }

void SystemUrlOpener::ReapFinished() {
    std::vector<int> running;
    for (const int pid : children_) {
        int status = 0;
        const pid_t r = ::waitpid(pid, &status, WNOHANG);
        // 0: still running. -1 with ECHILD: already gone (someone else reaped it).
        if (r == 0 || (r < 0 && errno == EINTR)) running.push_back(pid);
    }
    children_ = std::move(running);
}

namespace {

// Whether the URL starts with http:, https: or mailto: (any letter case).
bool HasLinkScheme(const std::string& url) {
    const size_t colon = url.find(':');
    if (colon == std::string::npos) return false;
    std::string scheme = url.substr(0, colon);
    for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return scheme == "http" || scheme == "https" || scheme == "mailto";
}

}  // namespace

void SystemUrlOpener::Open(const std::string& url) {
    ReapFinished();
    // The URL is the only argument; one that is empty, could be read as an
    // option, or would be cut at a NUL byte is refused.
    if (url.empty()) {
        log_.Error("Could not open link: the URL is empty");
        return;
    }
    if (url.front() == '-') {
        log_.Error("Could not open link: the URL starts with '-': " + url);
        return;
    }
    if (url.find('\0') != std::string::npos) {
        log_.Error("Could not open link: the URL contains a NUL byte");
        return;
    }
    // Only web and mail links go out, as on the page: a file:, javascript: or
    // other scheme could make the opener run or show something local.
    if (!HasLinkScheme(url)) {
        log_.Error("Could not open link: only http, https and mailto links are opened: " + url);
        return;
    }

#ifdef __EMSCRIPTEN__
    // No programs to start in the browser build: its page opens links itself.
    const int err = ENOSYS;
    const pid_t pid = 0;
#else
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int err = ::posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ);
#endif
    if (err != 0) {
        log_.Error("Could not open link: cannot start xdg-open: " + std::string(std::strerror(err)) + " (" + url + ")");
        return;
    }
    children_.push_back(pid);
}

}  // namespace orv
