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
#include <vector>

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


// Writes `data` as the store at `path`: a temporary file written, flushed and
// synced fully before the rename publishes it, so the file at `path` is always
// complete. Returns an empty text on success, else what failed.
std::string WriteStore(const std::string& path, const std::string& data) {
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    const std::string failed = "Could not save preferences to " + path + ": ";
    if (!parent.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(parent, ec);
        if (ec) return failed + "cannot create " + parent.string() + ": " + ec.message();
    }

    const std::string tmp = path + ".tmp." + std::to_string(::getpid());
    const auto fail = [&](const std::string& what, int err) {
        std::remove(tmp.c_str());
        return failed + what + ": " + ErrnoText(err);
    };

    std::FILE* f = std::fopen(tmp.c_str(), "wbe");
    if (f == nullptr) {
        const int openErr = errno;
        return fail("cannot create " + tmp, openErr);
    }
    bool ok = std::fwrite(data.data(), 1, data.size(), f) == data.size();
    int err = errno;
    const char* step = "cannot write ";
    if (ok && std::fflush(f) != 0) { ok = false; err = errno; step = "cannot flush "; }
    if (ok && ::fsync(fileno(f)) != 0) { ok = false; err = errno; step = "cannot sync "; }
    if (std::fclose(f) != 0 && ok) { ok = false; err = errno; step = "cannot close "; }
    if (!ok) return fail(step + tmp, err);

    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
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
    return {};
}

std::string Serialize(const std::map<std::string, int>& values) {
    std::string data(kHeader);
    data += '\n';
    char number[16];
    for (const auto& [key, value] : values) {
        data += EscapeKey(key);
        data += '=';
        const auto [end, ec] = std::to_chars(number, number + sizeof number, value);
        data.append(number, end);
        data += '\n';
    }
    return data;
}

// Every live file-backed store, for FlushAll.
std::mutex& LiveStoresMutex() {
    static std::mutex m;
    return m;
}
std::vector<Prefs*>& LiveStores() {
    static std::vector<Prefs*> stores;
    return stores;
}

}  // namespace

Prefs::Prefs(std::string path, Log& log) : path_(std::move(path)), log_(log) {
#ifdef __EMSCRIPTEN__
    threadFailed_ = true;  // the browser build runs on one thread: write in place
#endif
    if (path_.empty()) return;
    const std::lock_guard<std::mutex> lock(LiveStoresMutex());
    // A store of this process on the same file writes its changes first, so
    // this one reads them.
    for (Prefs* other : LiveStores())
        if (other->path_ == path_) other->WaitWritten();
    Load();
    LiveStores().push_back(this);
}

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

Prefs::~Prefs() {
    if (!path_.empty()) {
        const std::lock_guard<std::mutex> lock(LiveStoresMutex());
        auto& stores = LiveStores();
        std::erase(stores, this);
    }
    if (thread_.joinable()) {
        {
            const std::lock_guard<std::mutex> lock(mu_);
            stop_ = true;
        }
        wake_.notify_one();
        thread_.join();  // the writer saves what is pending before it ends
    }
    LogFailures();
}

int Prefs::GetInt(const std::string& key, int defaultValue) const {
    LogFailures();
    const auto it = values_.find(key);
    return it == values_.end() ? defaultValue : it->second;
}

std::optional<int> Prefs::Find(const std::string& key) const {
    LogFailures();
    const auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

bool Prefs::HasKey(const std::string& key) const {
    LogFailures();
    return values_.count(key) != 0;
}

void Prefs::SetInt(const std::string& key, int value) {
    LogFailures();
    if (writer_) {
        values_[key] = value;
        writer_(key, std::to_string(value));
        return;
    }
    {
        const std::lock_guard<std::mutex> lock(mu_);
        values_[key] = value;
        ++version_;
    }
    if (!path_.empty()) Changed();
}

void Prefs::Changed() {
    if (!thread_.joinable() && !threadFailed_) {
        try {
            thread_ = std::thread(&Prefs::WriterLoop, this);
        } catch (const std::system_error&) {
            threadFailed_ = true;
        }
    }
    if (thread_.joinable()) {
        wake_.notify_one();
        return;
    }
    // No thread to hand the write to: write it here.
    std::string data;
    std::uint64_t version = 0;
    {
        const std::lock_guard<std::mutex> lock(mu_);
        data = Serialize(values_);
        version = version_;
    }
    const std::string failure = WriteStore(path_, data);
    {
        const std::lock_guard<std::mutex> lock(mu_);
        savedVersion_ = version;
    }
    written_.notify_all();
    if (!failure.empty()) log_.Error(failure);
}

void Prefs::WriterLoop() {
    std::unique_lock<std::mutex> lock(mu_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || version_ != savedVersion_; });
        if (version_ == savedVersion_) return;  // stopping, nothing pending
        // The newest state; changes made while it is written wait for the
        // next round, which writes them all at once.
        const std::uint64_t version = version_;
        const std::string data = Serialize(values_);
        lock.unlock();
        std::string failure = WriteStore(path_, data);
        lock.lock();
        savedVersion_ = version;
        if (!failure.empty()) {
            failures_.push_back(std::move(failure));
            hasFailures_.store(true, std::memory_order_release);
        }
        written_.notify_all();
    }
}

void Prefs::WaitWritten() {
    std::unique_lock<std::mutex> lock(mu_);
    const std::uint64_t target = version_;
    written_.wait(lock, [&] { return savedVersion_ >= target; });
}

void Prefs::Flush() {
    WaitWritten();
    LogFailures();
}

void Prefs::FlushAll() {
    const std::lock_guard<std::mutex> lock(LiveStoresMutex());
    for (Prefs* p : LiveStores()) p->WaitWritten();
}

void Prefs::LogFailures() const {
    if (!hasFailures_.load(std::memory_order_acquire)) return;
    std::vector<std::string> failures;
    {
        const std::lock_guard<std::mutex> lock(mu_);
        failures.swap(failures_);
        hasFailures_.store(false, std::memory_order_relaxed);
    }
    for (const std::string& f : failures) log_.Error(f);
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

}  // namespace orv
