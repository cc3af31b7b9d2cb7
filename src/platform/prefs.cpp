#include "platform/prefs.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/store_file.h"

namespace orv {

using files::ErrnoText;
using files::ParentOf;

// File format, one record per line:
//   orvandel-prefs 1
//   <escaped key>=<decimal int>
// Keys escape '%', '=' and every byte below 0x20 as %XX, so a key can hold
// any text and the first '=' on a line always ends the key.

namespace {

constexpr std::string_view kHeader = "orvandel-prefs 1";
constexpr std::size_t kMaxFileBytes = std::size_t{4} << 20;
constexpr std::size_t kBadLinesNamed = 5;  // bad lines a warning spells out

// A key's first and last byte are escaped when blank, so a reader may trim
// blanks around keys and values (hand-edited files, CRLF line ends).
bool NeedsEscape(unsigned char c, bool atEdge) { return c < 0x20 || c == '%' || c == '=' || (atEdge && c == ' '); }

std::string EscapeKey(std::string_view key) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(key.size());
    for (std::size_t i = 0; i < key.size(); ++i) {
        const auto c = static_cast<unsigned char>(key[i]);
        if (NeedsEscape(c, i == 0 || i + 1 == key.size())) {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0xF];
        } else {
            out += key[i];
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

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// What a store file holds: its good lines, and what is wrong with the rest.
struct Parsed {
    std::map<std::string, int> values;
    std::string fatal;             // not a store at all (no header): why
    std::vector<std::string> bad;  // the first bad lines, "line N: why"
    std::size_t badCount = 0;
    bool Damaged() const { return !fatal.empty() || badCount != 0; }
};

Parsed Parse(std::string_view data) {
    Parsed p;
    if (data.substr(0, 3) == "\xEF\xBB\xBF") data.remove_prefix(3);  // a byte-order mark
    if (data.empty()) {
        p.fatal = "empty file (no header)";
        return p;
    }
    std::size_t pos = 0;
    std::size_t lineNo = 0;
    std::string key;
    const auto bad = [&](const char* why) {
        if (p.bad.size() < kBadLinesNamed) p.bad.push_back("line " + std::to_string(lineNo) + ": " + why);
        ++p.badCount;
    };
    while (pos < data.size()) {
        std::size_t end = data.find('\n', pos);
        if (end == std::string_view::npos) end = data.size();  // no final newline
        const std::string_view line = Trim(data.substr(pos, end - pos));
        pos = end + 1;
        ++lineNo;
        if (lineNo == 1) {
            if (line != kHeader) {
                p.fatal = "line 1: missing header \"" + std::string(kHeader) + "\"";
                return p;
            }
            continue;
        }
        if (line.empty()) continue;
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos) {
            bad("no '=' between key and value");
            continue;
        }
        if (!UnescapeKey(Trim(line.substr(0, eq)), key)) {
            bad("badly escaped key");
            continue;
        }
        const std::string_view valueText = Trim(line.substr(eq + 1));
        int value = 0;
        const char* first = valueText.data();
        const char* last = first + valueText.size();
        const auto [ptr, ec] = std::from_chars(first, last, value);
        if (ec == std::errc::result_out_of_range) {
            bad("value out of int range");
            continue;
        }
        if (ec != std::errc() || ptr != last) {
            bad("value is not a decimal integer");
            continue;
        }
        p.values[key] = value;  // the last of a repeated key wins
    }
    return p;
}

// "line 3: why; line 9: why and 4 more bad lines"
std::string DamageText(const Parsed& p) {
    if (!p.fatal.empty()) return p.fatal;
    std::string text;
    for (const std::string& b : p.bad) text += (text.empty() ? "" : "; ") + b;
    if (p.badCount > p.bad.size()) text += " and " + std::to_string(p.badCount - p.bad.size()) + " more bad lines";
    return text;
}

// A file nobody may write (even root, who passes access()) or this user
// cannot write is read-only: it is never replaced.
bool Writable(const std::string& path, const struct stat& st) {
    return (st.st_mode & 0222) != 0 && ::access(path.c_str(), W_OK) == 0;
}

class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

struct ReadResult {
    enum Status { kMissing, kRead, kRefused } status = kMissing;
    std::string data;
    std::string refusal;  // kRefused: why the file is not used
    mode_t mode = 0600;
    bool writable = true;
};

std::string KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "is a folder, not a file";
    if (S_ISFIFO(mode)) return "is not a regular file (a pipe)";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "is not a regular file (a device)";
    if (S_ISSOCK(mode)) return "is not a regular file (a socket)";
    return "is not a regular file";
}

// Reads the store, only from a regular file of at most kMaxFileBytes. The
// open does not block (a pipe is refused, not waited on).
ReadResult ReadStore(const std::string& path) {
    ReadResult r;
    const Fd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0) {
        const int err = errno;
        // No file (ENOTDIR: a parent is not a directory, so no file either):
        // an empty store, as on a first run. A write will report the problem.
        if (err == ENOENT || err == ENOTDIR) return r;
        r.status = ReadResult::kRefused;
        r.refusal = err == ENXIO ? "is not a regular file (a socket)" : "cannot be read: " + ErrnoText(err);
        return r;
    }
    r.status = ReadResult::kRefused;
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) {
        r.refusal = "cannot be read: " + ErrnoText(errno);
        return r;
    }
    if (!S_ISREG(st.st_mode)) {
        r.refusal = KindOf(st.st_mode);
        return r;
    }
    const std::string tooLarge = "is larger than " + std::to_string(kMaxFileBytes >> 20) + " MB";
    if (static_cast<std::uint64_t>(st.st_size) > kMaxFileBytes) {
        r.refusal = tooLarge + " (" + std::to_string(st.st_size) + " bytes)";
        return r;
    }
    r.data.reserve(static_cast<std::size_t>(st.st_size));
    if (const int err = files::ReadAll(fd.get(), kMaxFileBytes, r.data); err != 0) {
        // EFBIG: it grew while being read.
        r.refusal = err == EFBIG ? tooLarge : "cannot be read: " + ErrnoText(err);
        r.data.clear();
        return r;
    }
    r.status = ReadResult::kRead;
    r.mode = st.st_mode & 0777;
    r.writable = Writable(path, st);
    return r;
}

// The file a write lands on: a symlink at the end of `path` is followed
// (also when its target does not exist yet), so the link stays a link.
std::string ResolveLinks(const std::string& path) {
    std::string p = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return p;
        std::string target(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
        const ssize_t n = ::readlink(p.c_str(), target.data(), target.size());
        if (n < 0 || static_cast<std::size_t>(n) >= target.size()) return p;
        target.resize(static_cast<std::size_t>(n));
        p = target.front() == '/' ? target : ParentOf(p) + "/" + target;
    }
    return p;  // a loop: opening it will say so
}

// Clears what writers of the store killed mid-write left.
void RemoveTempsOf(const std::string& target) {
    struct stat st {};
    files::RemoveStaleTemps(target, ::stat(target.c_str(), &st) == 0 ? st.st_mode & 0777 : 0600, false);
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

struct Prefs::SaveResult {
    std::uint64_t version = 0;  // the changes this write covered
    bool ok = false;
    std::vector<std::pair<bool, std::string>> messages;  // (is error, text)
    std::string aside;                                   // where a damaged file was kept
};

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
    if (!persist_) return;
    LiveStores().push_back(this);
    if (version_ != 0) Changed();  // Load kept good lines of a damaged file: rewrite it clean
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
    if (persist_) {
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
    const std::lock_guard<std::mutex> lock(mu_);
    const auto it = values_.find(key);
    return it == values_.end() ? defaultValue : it->second;
}

std::optional<int> Prefs::Find(const std::string& key) const {
    LogFailures();
    const std::lock_guard<std::mutex> lock(mu_);
    const auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

bool Prefs::HasKey(const std::string& key) const {
    LogFailures();
    const std::lock_guard<std::mutex> lock(mu_);
    return values_.count(key) != 0;
}

void Prefs::SetInt(const std::string& key, int value) {
    LogFailures();
    if (writer_) {
        values_[key] = value;
        if (const std::string why = writer_(key, std::to_string(value)); !why.empty()) {
            const std::string text = "Could not save preferences: " + why;
            {
                const std::lock_guard<std::mutex> lock(mu_);
                if (trouble_.saveFailure.empty()) trouble_.saveFailure = text;
            }
            log_.Error(text);
        }
        return;
    }
    {
        const std::lock_guard<std::mutex> lock(mu_);
        values_[key] = value;
        if (!persist_) return;  // memory only
        changedAt_[key] = ++version_;
    }
    Changed();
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
    SaveResult result = Save();
    {
        const std::lock_guard<std::mutex> lock(mu_);
        Finished(std::move(result));
    }
    LogFailures();
}

// One write: under the store's lock, read the file again, take its keys
// except those changed here and not yet written, and write the merged whole.
Prefs::SaveResult Prefs::Save() {
    SaveResult result;
    {
        const std::lock_guard<std::mutex> lock(mu_);
        result.version = version_;
    }
    const files::XfszBlocked xfsz;
    const auto fail = [&](const std::string& what) {
        result.messages.emplace_back(true, "Could not save preferences to " + path_ + ": " + what);
        return std::move(result);
    };
    const std::string target = ResolveLinks(path_);
    const std::string parent = files::ParentPath(target);
    if (!parent.empty()) {
        if (const std::string why = files::MakeFolders(parent); !why.empty())
            return fail("cannot create " + parent + ": " + why);
    }

    mode_t mode = 0600;
    struct stat st {};
    const bool exists = ::stat(target.c_str(), &st) == 0;
    if (exists) mode = st.st_mode & 0777;
    const files::StoreLock lock(target, mode);
    if (!lock.error().empty()) return fail(lock.error());

    std::map<std::string, int> disk;
    if (::stat(target.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode)) return fail("it " + KindOf(st.st_mode) + "; it is left as it is");
        if (!Writable(target, st)) return fail("it is read-only; it is not replaced");
        mode = st.st_mode & 0777;
        // Read again every time and told apart by what it holds: a file
        // another copy wrote in the same clock tick, of the same size, may
        // come back on the same inode, so no file identity tells that it
        // changed. What this store read or wrote last holds nothing new.
        ReadResult r = ReadStore(target);
        if (r.status == ReadResult::kRefused) return fail("it " + r.refusal + "; it is left as it is");
        if (r.status == ReadResult::kRead && r.data != known_) {
            Parsed parsed = Parse(r.data);
            if (parsed.Damaged()) {
                std::string text = "Preferences file " + path_ + " does not parse (" + DamageText(parsed) +
                                   "); its good lines are merged";
                std::string error;
                result.aside = files::KeepAside(target, r.data, r.mode, error);
                text += result.aside.empty() ? ", could not keep it aside: " + error
                                             : ", damaged file kept aside as " + result.aside;
                result.messages.emplace_back(false, std::move(text));
            }
            disk = std::move(parsed.values);
            known_ = std::move(r.data);
        }
    } else if (errno != ENOENT) {
        return fail("cannot examine " + target + ": " + ErrnoText(errno));
    }

    std::string data;
    {
        const std::lock_guard<std::mutex> guard(mu_);
        for (auto& [key, value] : disk)
            if (changedAt_.count(key) == 0) values_[key] = value;
        result.version = version_;
        data = Serialize(values_);
    }
    const std::string failure = files::WriteAtomically(target, data, mode);
    if (!failure.empty()) return fail(failure);
    known_ = std::move(data);
    result.ok = true;
    return result;
}

// Records a finished write; mu_ is held.
void Prefs::Finished(SaveResult result) {
    savedVersion_ = std::max(savedVersion_, result.version);
    if (result.ok) std::erase_if(changedAt_, [&](const auto& entry) { return entry.second <= result.version; });
    if (trouble_.keptAside.empty()) trouble_.keptAside = result.aside;
    for (auto& message : result.messages) {
        if (message.first && trouble_.saveFailure.empty()) trouble_.saveFailure = message.second;
        failures_.push_back(std::move(message));
    }
    if (!failures_.empty()) hasFailures_.store(true, std::memory_order_release);
    written_.notify_all();
}

void Prefs::WriterLoop() {
    std::unique_lock<std::mutex> lock(mu_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || version_ != savedVersion_; });
        if (version_ == savedVersion_) return;  // stopping, nothing pending
        // The newest state; changes made while it is written wait for the
        // next round, which writes them all at once.
        lock.unlock();
        SaveResult result = Save();
        lock.lock();
        Finished(std::move(result));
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
    std::vector<std::pair<bool, std::string>> failures;
    {
        const std::lock_guard<std::mutex> lock(mu_);
        failures.swap(failures_);
        hasFailures_.store(false, std::memory_order_relaxed);
    }
    for (const auto& [isError, text] : failures) {
        if (isError)
            log_.Error(text);
        else
            log_.Warning(text);
    }
}

Prefs::Trouble Prefs::Troubles() const {
    const std::lock_guard<std::mutex> lock(mu_);
    return trouble_;
}

std::string Prefs::DefaultPath() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg != nullptr && *xdg != '\0') return std::string(xdg) + "/orvandel/prefs.txt";
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0') return std::string(home) + "/.config/orvandel/prefs.txt";
    return "orvandel-prefs.txt";
}

// Reads the file at start. Sets persist_ unless the file must be left alone;
// leaves version_ at 1 when the file was damaged and should be rewritten.
void Prefs::Load() {
    values_.clear();
    const std::string name = "Preferences file " + path_;
    ReadResult r = ReadStore(path_);
    if (r.status == ReadResult::kRefused) {
        log_.Error(name + " " + r.refusal + "; it is left as it is and changes are kept in memory only");
        return;
    }
    const std::string target = ResolveLinks(path_);
    if (r.status == ReadResult::kMissing) {
        persist_ = true;
        RemoveTempsOf(target);
        return;
    }
    Parsed parsed = Parse(r.data);
    values_ = std::move(parsed.values);
    if (!r.writable) {
        std::string text = name +
                           " is read-only: its values are used, it is never replaced, and changes are "
                           "kept in memory only";
        if (parsed.Damaged()) text += "; it does not parse (" + DamageText(parsed) + ")";
        log_.Error(text);
        return;
    }
    persist_ = true;
    known_ = r.data;
    RemoveTempsOf(target);
    if (!parsed.Damaged()) return;

    std::string text = name + " does not parse (" + DamageText(parsed) + "); ";
    text += parsed.fatal.empty() ? "kept its " + std::to_string(values_.size()) + " good values"
                                 : std::string("starting empty");
    std::string error;
    const std::string aside = files::KeepAside(target, r.data, r.mode, error);
    if (aside.empty()) {
        // Without a copy the damaged file stays until a change replaces it.
        log_.Warning(text + ", could not keep it aside: " + error);
        return;
    }
    log_.Warning(text + ", damaged file kept aside as " + aside);
    // The clean store replaces it at once, so the next start reads no damage.
    const std::lock_guard<std::mutex> lock(mu_);
    trouble_.keptAside = aside;
    version_ = 1;
}

}  // namespace orv
