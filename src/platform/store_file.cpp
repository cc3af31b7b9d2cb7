/*
 * Replaces a file's content in one step, locks a target between processes and keeps damaged files
 * aside under dated names. New data goes to a temporary file beside the target, is synced, and
 * then takes the target's name by rename, so a reader sees the old content or the new but no
 * mixture. The helpers tie together through file names: the writers build names that the parsers
 * read back to find leftovers and old copies to delete. Deleting leftovers needs the target's
 * lock, taken here or already held by the caller. Errors come back as text, where an empty string
 * means success, or through an error argument.
 */
#include "platform/store_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/file.h>
#include <sys/random.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <ctime>
#include <limits>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "platform/files.h"

namespace orv::files {

namespace {

constexpr std::size_t kKeptAside = 5;  // newest damaged copies kept
// Applies to temporary files whose writer can't be shown to be gone; one whose pid is dead counts
// as stale at once.
constexpr auto kStaleAfter = std::chrono::minutes(1);

// Creates `name` for writing; fails when anything (a planted symlink too)
// is already there. The mode is set exactly, whatever the umask.
int CreateExclusive(const std::string& name, mode_t mode) {
    // Created as 0600, so other users can't open the file before fchmod sets the wanted mode.
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0600);
    if (fd >= 0) (void)::fchmod(fd, mode);
    return fd;
}

// Returns 0, or the errno of the failed write.
int WriteAll(int fd, std::string_view data) {
    // write may take fewer bytes than asked: if it takes 4096 of 10000, the next turn offers the
    // remaining 5904. A call interrupted by a signal before writing anything is repeated.
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

// A new or changed name lives in the folder, so syncing the file alone does not make it durable.
// Best effort: failures are not reported.
void SyncFolder(const std::string& dir) {
    const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}

// 16 hex digits no other writer guesses: two processes that share a pid
// (separate pid namespaces) still never share a temporary file. From the
// system's entropy; where that fails, the clock, the address space and a
// count, mixed (SplitMix64), still differ between any two writers.
std::string RandomPart() {
    static std::atomic<std::uint64_t> count{0};
    std::uint64_t n = 0;
    if (::getentropy(&n, sizeof n) != 0) {
        const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
        n = static_cast<std::uint64_t>(now) ^ reinterpret_cast<std::uintptr_t>(&n) ^
            (count.fetch_add(1) * 0x9E3779B97F4A7C15ull);
        n = (n ^ (n >> 30)) * 0xBF58476D1CE4E5B9ull;
        n = (n ^ (n >> 27)) * 0x94D049BB133111EBull;
        n ^= n >> 31;
    }
    char text[17];
    const auto [end, ec] = std::to_chars(text, text + 16, n, 16);
    // to_chars writes no leading zeros, so they are added here: 0xab gives two digits and gets 14
    // zeros in front. 64 bits need at most 16 digits, so the buffer suffices.
    return std::string(16 - static_cast<std::size_t>(end - text), '0') + std::string(text, end);
}

bool PidAlive(long pid) {
    // Checked before the cast, since kill treats zero and negative values as process groups and a
    // larger value would be cut to some other pid.
    if (pid <= 0 || pid > std::numeric_limits<pid_t>::max()) return false;
    // Signal 0 delivers nothing and only tests for existence. EPERM means the process exists but
    // may not be signalled by us.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

// The pid in a temporary file's name "<base>.tmp.<pid>[.<anything>]", 0
// when the rest is no pid, nullopt for any other name.
std::optional<long> TempPid(std::string_view name, std::string_view base) {
    // With base "a.json", "a.json.tmp.123.ff" gives 123, while "a.json.tmp.x" and "a.json.tmp.12x"
    // give 0. A number too large for long also gives 0, which leaves the file to be judged by age
    // alone.
    const std::string prefix = std::string(base) + ".tmp.";
    if (name.substr(0, prefix.size()) != prefix) return std::nullopt;
    name.remove_prefix(prefix.size());
    long pid = 0;
    const auto [ptr, ec] = std::from_chars(name.data(), name.data() + name.size(), pid);
    if (ec != std::errc() || ptr == name.data()) return 0;
    if (ptr != name.data() + name.size() && *ptr != '.') return 0;
    return pid;
}

// Sort key of a kept-aside copy "<base>.corrupt-<stamp>[-<n>]", or no value
// for any other name.
std::optional<std::pair<std::string, long>> AsideKey(std::string_view name, std::string_view base) {
    const std::string prefix = std::string(base) + ".corrupt-";
    if (name.substr(0, prefix.size()) != prefix) return std::nullopt;
    name.remove_prefix(prefix.size());
    constexpr std::size_t kStampLength = 16;  // 20261224T231500Z
    if (name.size() < kStampLength || name[8] != 'T' || name[15] != 'Z') return std::nullopt;
    // Checks the 14 digits at 0 to 7 and 9 to 14; the letters at 8 and 15 were tested above.
    for (std::size_t i = 0; i < kStampLength - 1; ++i)
        if (i != 8 && (name[i] < '0' || name[i] > '9')) return std::nullopt;
    // A name with no suffix is the first copy of its second, matching AsideName. The suffix is
    // compared as a number, so -10 sorts after -2.
    long n = 1;
    const std::string_view rest = name.substr(kStampLength);
    if (!rest.empty()) {
        if (rest.front() != '-') return std::nullopt;
        const auto [ptr, ec] = std::from_chars(rest.data() + 1, rest.data() + rest.size(), n);
        if (ec != std::errc() || ptr != rest.data() + rest.size()) return std::nullopt;
    }
    return std::pair<std::string, long>(std::string(name.substr(0, kStampLength)), n);
}

// The names "<target>.corrupt-<stamp>", then with -2, -3 ...
std::string AsideName(const std::string& stem, int n) { return n == 1 ? stem : stem + "-" + std::to_string(n); }

// Removes the oldest kept-aside copies of `target` beyond kKeptAside.
void PruneAside(const std::string& target) {
    const std::string dir = ParentOf(target);
    const std::string base = BaseOf(target);
    std::vector<std::pair<std::pair<std::string, long>, std::string>> copies;
    if (DIR* d = ::opendir(dir.c_str())) {
        while (const dirent* e = ::readdir(d))
            if (auto key = AsideKey(e->d_name, base)) copies.emplace_back(std::move(*key), e->d_name);
        ::closedir(d);
    }
    if (copies.size() <= kKeptAside) return;
    // The stamp has a fixed width with the year first, so text order is time order and the oldest
    // copies come first.
    std::sort(copies.begin(), copies.end());
    // With 7 copies, i takes 0 and 1, and the newest five stay.
    for (std::size_t i = 0; i + kKeptAside < copies.size(); ++i) ::unlink((dir + "/" + copies[i].second).c_str());
}

}  // namespace

// Gives an empty string when there is no slash, and "/" for a name directly under the root.
// Repeated slashes are dropped: "a//b" gives "a". A trailing slash counts as a separator, so
// "a/b/" gives "a/b".
std::string ParentPath(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return {};
    std::size_t end = slash;
    while (end > 0 && path[end - 1] == '/') --end;
    return end == 0 ? std::string("/") : path.substr(0, end);
}

// As ParentPath, but a bare name gives ".", so the result can be opened as a folder.
std::string ParentOf(const std::string& path) {
    const std::string parent = ParentPath(path);
    return parent.empty() ? std::string(".") : parent;
}

std::string BaseOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Creates missing parents first, by recursion, and returns an empty string on success or the
// system's message. A path that is already a folder is a success; any other kind of file there is
// an error.
std::string MakeFolders(const std::string& path) {
    const auto why = [](int e) { return std::generic_category().message(e); };
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) return S_ISDIR(st.st_mode) ? std::string() : why(EEXIST);
    if (errno != ENOENT) return why(errno);
    const std::string parent = ParentPath(path);
    // The root is its own parent, so the second test ends the recursion there.
    if (!parent.empty() && parent != path) {
        if (::stat(parent.c_str(), &st) != 0) {
            if (errno != ENOENT) return why(errno);
            if (std::string error = MakeFolders(parent); !error.empty()) return error;
        } else if (!S_ISDIR(st.st_mode)) {
            return why(ENOTDIR);
        }
    }
    if (::mkdir(path.c_str(), 0777) == 0) return {};
    const int e = errno;
    // Another process may create the folder between the stat and the mkdir, and "a/b/" already
    // exists once its parent "a/b" was made. Both count as success.
    if (e == EEXIST && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return {};
    return why(e);
}

// A write past the file size limit raises SIGXFSZ, which by default ends the process. With it
// blocked in this thread the write fails with EFBIG and is handled as an ordinary error.
XfszBlocked::XfszBlocked() {
#ifndef __EMSCRIPTEN__
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGXFSZ);
    pthread_sigmask(SIG_BLOCK, &set, &old_);
#endif
}

XfszBlocked::~XfszBlocked() {
#ifndef __EMSCRIPTEN__
    // The signal was blocked before this object existed, so the mask needs no change and a pending
    // signal is left to the outer owner.
    if (sigismember(&old_, SIGXFSZ)) return;
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGXFSZ);
    const timespec now{};
    // Takes pending signals without waiting, as the timeout is zero. This must come before the old
    // mask returns, or a pending signal would be delivered at that moment.
    while (sigtimedwait(&set, nullptr, &now) == SIGXFSZ) {
    }
    pthread_sigmask(SIG_SETMASK, &old_, nullptr);
#endif
}

std::string WriteAtomically(const std::string& target, std::string_view data, mode_t mode) {
    const XfszBlocked xfsz;
    // The temporary file sits in the target's folder because rename can't cross file systems. The
    // pid in the name lets RemoveStaleTemps tell whether the writer still runs.
    const std::string stem = target + ".tmp." + std::to_string(::getpid()) + ".";
    std::string tmp;
    int fd = -1;
    for (int i = 0; i < 8 && fd < 0; ++i) {
        tmp = stem + RandomPart();
        fd = CreateExclusive(tmp, mode);
        // Only a name already taken is worth another random part; other errors would repeat.
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) return "cannot create " + tmp + ": " + ErrnoText(errno);

    const char* step = "cannot write ";
    int err = WriteAll(fd, data);
    // Synced before the rename, otherwise a power cut could leave the target's name on a file
    // whose data never reached the disk.
    if (err == 0 && ::fsync(fd) != 0) {
        err = errno;
        step = "cannot sync ";
    }
    if (::close(fd) != 0 && err == 0) {
        err = errno;
        step = "cannot close ";
    }
    if (err == 0 && ::rename(tmp.c_str(), target.c_str()) != 0) {
        err = errno;
        // A null step selects the rename message below, which names both files.
        step = nullptr;
    }
    if (err != 0) {
        ::unlink(tmp.c_str());
        return (step != nullptr ? step + tmp : "cannot rename " + tmp + " over " + target) + ": " + ErrnoText(err);
    }
    // Make the rename itself durable; a failure here leaves a whole file.
    SyncFolder(ParentOf(target));
    return {};
}

// An empty error() afterwards means the lock is held. The lock is tried once even with zero
// patience.
StoreLock::StoreLock(const std::string& target, mode_t mode, std::chrono::milliseconds patience) {
    const std::string name = target + ".lock";
    // Read-only and non-blocking: a planted link or pipe there is never
    // written or waited on.
    fd_ = ::open(name.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, mode);
    if (fd_ < 0) {
        error_ = "cannot open the lock file " + name + ": " + ErrnoText(errno);
        return;
    }
    // Another copy holds it for one write; a copy that never lets go
    // (stopped) makes this write fail rather than hang the app.
    const auto giveUp = std::chrono::steady_clock::now() + patience;
    auto pause = std::chrono::milliseconds(1);
    while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        if (err == EINTR) continue;
        if (err != EWOULDBLOCK || std::chrono::steady_clock::now() >= giveUp) {
            error_ = err == EWOULDBLOCK ? "another process has held " + name + " for too long"
                                        : "cannot lock " + name + ": " + ErrnoText(err);
            ::close(fd_);
            fd_ = -1;
            return;
        }
        std::this_thread::sleep_for(pause);
        // Waits 1, 2, 4, 8, 16 and then 20 ms between tries.
        pause = std::min(pause * 2, std::chrono::milliseconds(20));
    }
}

StoreLock::~StoreLock() {
    // Closing releases the lock. The lock file stays, since deleting it could let two processes
    // lock different files under one name.
    if (fd_ >= 0) ::close(fd_);
}

// Pass lockHeld when the caller already has the target's StoreLock: flock treats a second open of
// the lock file as a rival even within one process, so taking it again would just time out.
void RemoveStaleTemps(const std::string& target, mode_t mode, bool lockHeld) {
    const std::string dir = ParentOf(target);
    const std::string base = BaseOf(target);
    const auto stale = [&](const std::string& name, long pid) {
        struct stat st {};
        if (::lstat((dir + "/" + name).c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
        if (pid != 0 && !PidAlive(pid)) return true;
        const auto age = std::chrono::system_clock::now() - std::chrono::system_clock::from_time_t(st.st_mtim.tv_sec);
        // Reached for a live pid or an unreadable one. A pid may have been reused, so a live one
        // protects the file for only a minute after its last change.
        return age > kStaleAfter;
    };
    std::vector<std::pair<std::string, long>> found;
    if (DIR* d = ::opendir(dir.c_str())) {
        while (const dirent* e = ::readdir(d))
            if (const std::optional<long> pid = TempPid(e->d_name, base); pid && stale(e->d_name, *pid))
                found.emplace_back(e->d_name, *pid);
        ::closedir(d);
    }
    if (found.empty()) return;
    std::optional<StoreLock> lock;
    if (!lockHeld) {
        lock.emplace(target, mode, std::chrono::milliseconds(200));
        if (!lock->error().empty()) return;
    }
    // Tested again under the lock, because a file may have been renamed, removed or written to
    // since the scan.
    for (const auto& [name, pid] : found)
        if (stale(name, pid)) ::unlink((dir + "/" + name).c_str());
}

// The format, such as 20261224T231500Z, must keep the 16 characters that AsideKey checks, or
// PruneAside would no longer recognise the copies.
std::string UtcStamp() {
    const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
    return buf;
}

// Writes `data` to a new file and leaves the target alone. Returns the new name, or an empty
// string with `error` set. Old copies are pruned only after the new one is complete.
std::string KeepAside(const std::string& target, std::string_view data, mode_t mode, std::string& error) {
    const XfszBlocked xfsz;
    const std::string stem = target + ".corrupt-" + UtcStamp();
    std::string name;
    int fd = -1;
    for (int n = 1; n <= 1000 && fd < 0; ++n) {
        name = AsideName(stem, n);
        fd = CreateExclusive(name, mode);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        error = "cannot create " + name + ": " + ErrnoText(errno);
        return {};
    }
    int err = WriteAll(fd, data);
    if (err == 0 && ::fsync(fd) != 0) err = errno;
    if (::close(fd) != 0 && err == 0) err = errno;
    if (err != 0) {
        ::unlink(name.c_str());
        error = "cannot write " + name + ": " + ErrnoText(err);
        return {};
    }
    PruneAside(target);
    return name;
}

// Moves the target itself, unlike KeepAside, and returns its new name, or an empty string with
// `error` set.
std::string MoveAside(const std::string& target, std::string& error) {
    const std::string stem = target + ".corrupt-" + UtcStamp();
    for (int n = 1; n <= 1000; ++n) {
        const std::string name = AsideName(stem, n);
        int err = 0;
        // A second name first: link never replaces what is there.
        if (::link(target.c_str(), name.c_str()) == 0) {
            if (::unlink(target.c_str()) != 0) err = errno;
        } else if (errno == EEXIST) {
            continue;
        } else {
            struct stat st {};
            // link can fail for other reasons, such as a file system without hard links. rename
            // would replace an existing file, so a taken name is skipped first.
            if (::lstat(name.c_str(), &st) == 0) continue;
            if (::rename(target.c_str(), name.c_str()) != 0) err = errno;
        }
        if (err != 0) {
            error = "cannot move " + target + " to " + name + ": " + ErrnoText(err);
            return {};
        }
        SyncFolder(ParentOf(target));
        PruneAside(target);
        return name;
    }
    error = "no free name beside " + target;
    return {};
}

}  // namespace orv::files
