#include "platform/prefs.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

#include "platform/log.h"

namespace orv {

// File format, one record per line:
//   orvandel-prefs 1
//   <escaped key>=<decimal int>
// Keys escape '%', '=' and every byte below 0x20 as %XX, so a key can hold
// any text and the first '=' on a line always ends the key.

namespace {

constexpr std::string_view kHeader = "orvandel-prefs 1";

std::string ErrnoText(int err) { return std::strerror(err); }

bool NeedsEscape(unsigned char c) { return c < 0x20 || c == '%' || c == '='; }

std::string EscapeKey(std::string_view key) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(key.size());
    for (char ch : key) {
        const auto c = static_cast<unsigned char>(ch);
        if (NeedsEscape(c)) {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0xF];
        } else {
            out += ch;
        }
    }
    return out;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Decodes an escaped key; an unescaped byte that the writer would have escaped
// ('=' cannot occur here, it ended the key) or a broken %XX is an error.
bool UnescapeKey(std::string_view text, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '%') {
            if (i + 2 >= text.size()) return false;
            const int hi = HexValue(text[i + 1]);
            const int lo = HexValue(text[i + 2]);
            if (hi < 0 || lo < 0) return false;
            out += static_cast<char>(hi * 16 + lo);
            i += 2;
        } else if (c < 0x20) {
            return false;
        } else {
            out += static_cast<char>(c);
        }
    }
    return true;
}

// Reads the whole file. Returns 0 on success, else the errno of the failure.
int ReadWholeFile(const std::string& path, std::string& out) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno;
    out.clear();
    char buf[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            const int err = errno;
            ::close(fd);
            return err;
        }
        out.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return 0;
}

// Parses the file contents into `values`. Returns an empty string on success,
// else the reason it does not parse.
std::string Parse(std::string_view data, std::map<std::string, int>& values) {
    std::size_t pos = 0;
    std::size_t lineNo = 0;
    std::string key;
    while (pos < data.size()) {
        std::size_t end = data.find('\n', pos);
        if (end == std::string_view::npos) end = data.size();  // no final newline
        const std::string_view line = data.substr(pos, end - pos);
        pos = end + 1;
        ++lineNo;
        const std::string where = "line " + std::to_string(lineNo) + ": ";
        if (lineNo == 1) {
            if (line != kHeader) return where + "missing header \"" + std::string(kHeader) + "\"";
            continue;
        }
        if (line.empty()) continue;
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos) return where + "no '=' between key and value";
        if (!UnescapeKey(line.substr(0, eq), key)) return where + "badly escaped key";
        const std::string_view valueText = line.substr(eq + 1);
        int value = 0;
        const char* first = valueText.data();
        const char* last = first + valueText.size();
        const auto [ptr, ec] = std::from_chars(first, last, value);
        if (ec == std::errc::result_out_of_range) return where + "value out of int range";
        if (ec != std::errc() || ptr != last) return where + "value is not a decimal integer";
        values[key] = value;
    }
    if (lineNo == 0) return "empty file (no header)";
    return {};
}

}  // namespace

Prefs::Prefs(std::string path, Log& log) : path_(std::move(path)), log_(log) { Load(); }

Prefs::Prefs(const std::map<std::string, std::string>& stored, Writer writer, Log& log)
    : log_(log), writer_(std::move(writer)) {
    for (const auto& [key, text] : stored) {
        int value = 0;
        const char* last = text.data() + text.size();
        const auto [ptr, ec] = std::from_chars(text.data(), last, value);
        if (text.empty() || ec != std::errc() || ptr != last) {
            log_.Warning("Stored preference \"" + key + "\" ignored: \"" + text + "\" is not a whole number");
            continue;
        }
        values_[key] = value;
    }
}

int Prefs::GetInt(const std::string& key, int defaultValue) const {
    const auto it = values_.find(key);
    return it == values_.end() ? defaultValue : it->second;
}

std::optional<int> Prefs::Find(const std::string& key) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

bool Prefs::HasKey(const std::string& key) const { return values_.count(key) != 0; }

void Prefs::SetInt(const std::string& key, int value) {
    values_[key] = value;
    if (writer_) writer_(key, std::to_string(value));
    else Save();
}

std::string Prefs::DefaultPath() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg != nullptr && *xdg != '\0') return std::string(xdg) + "/orvandel/prefs.txt";
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0') return std::string(home) + "/.config/orvandel/prefs.txt";
    return "orvandel-prefs.txt";
}

void Prefs::Load() {
    values_.clear();
    if (path_.empty()) return;

    std::string data;
    std::string reason;
    const int err = ReadWholeFile(path_, data);
    // No file (ENOTDIR: a parent is not a directory, so no file either): an
    // empty store, as on a first run. A write will report the problem.
    if (err == ENOENT || err == ENOTDIR) return;
    if (err != 0) {
        reason = "cannot be read: " + ErrnoText(err);
    } else {
        std::map<std::string, int> parsed;
        reason = Parse(data, parsed);
        if (reason.empty()) {
            values_ = std::move(parsed);
            return;
        }
        reason = "does not parse (" + reason + ")";
    }

    // Keep the bad file for inspection and start empty; the next write
    // creates a fresh store. rename() replaces an older .corrupt file.
    const std::string aside = path_ + ".corrupt";
    std::string text = "Preferences file " + path_ + " " + reason + "; starting empty";
    if (std::rename(path_.c_str(), aside.c_str()) == 0) {
        text += ", moved aside to " + aside;
    } else {
        const int renameErr = errno;
        text += ", could not move it aside to " + aside + ": " + ErrnoText(renameErr);
    }
    log_.Warning(text);
}

void Prefs::Save() {
    if (path_.empty()) return;

    const std::filesystem::path parent = std::filesystem::path(path_).parent_path();
    if (!parent.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(parent, ec);
        if (ec) {
            log_.Error("Could not save preferences to " + path_ + ": cannot create " +
                       parent.string() + ": " + ec.message());
            return;
        }
    }

    std::string data(kHeader);
    data += '\n';
    for (const auto& [key, value] : values_) {
        data += EscapeKey(key);
        data += '=';
        data += std::to_string(value);
        data += '\n';
    }

    const std::string tmp = path_ + ".tmp." + std::to_string(::getpid());
    const auto fail = [&](const std::string& what, int err) {
        std::remove(tmp.c_str());
        log_.Error("Could not save preferences to " + path_ + ": " + what + ": " + ErrnoText(err));
    };

    std::FILE* f = std::fopen(tmp.c_str(), "wbe");
    if (f == nullptr) {
        const int openErr = errno;
        return fail("cannot create " + tmp, openErr);
    }
    // Write, flush and sync fully before the rename, so the file the rename
    // publishes is always complete.
    bool ok = std::fwrite(data.data(), 1, data.size(), f) == data.size();
    int err = errno;
    const char* step = "cannot write ";
    if (ok && std::fflush(f) != 0) { ok = false; err = errno; step = "cannot flush "; }
    if (ok && ::fsync(fileno(f)) != 0) { ok = false; err = errno; step = "cannot sync "; }
    if (std::fclose(f) != 0 && ok) { ok = false; err = errno; step = "cannot close "; }
    if (!ok) return fail(step + tmp, err);

    if (std::rename(tmp.c_str(), path_.c_str()) != 0) {
        const int renameErr = errno;
        return fail("cannot rename " + tmp + " over it", renameErr);
    }

    // Make the rename itself durable; a failure here leaves a valid file.
    const std::string dir = parent.empty() ? std::string(".") : parent.string();
    const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}

}  // namespace orv
