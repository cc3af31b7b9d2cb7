// Careful handling of the app's own small store files (the preferences, the
// history): a write that is whole or not at all, a lock every copy of the
// app takes around its read-merge-write, damaged files kept aside, and the
// temporary files of killed writers cleared away. Reading and parsing a
// store is its owner's job; this only moves bytes safely.
#pragma once

#include <signal.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace orv::files {

// A path's parts by its last '/': the folder ("" for a bare name, "/" for
// one in the root, separators at its end left off) and the name after it.
std::string ParentPath(const std::string& path);
std::string ParentOf(const std::string& path);  // "." for a bare name
std::string BaseOf(const std::string& path);

// Makes the folder `path` and every missing folder above it; "" when they
// are all there after, else why not (the system's words).
std::string MakeFolders(const std::string& path);

// Blocks SIGXFSZ on this thread while alive, so a write past the file-size
// limit fails with EFBIG instead of killing the process; a SIGXFSZ raised
// meanwhile is taken off before the old mask comes back.
class XfszBlocked {
public:
    XfszBlocked();
    ~XfszBlocked();
    XfszBlocked(const XfszBlocked&) = delete;
    XfszBlocked& operator=(const XfszBlocked&) = delete;

private:
#ifndef __EMSCRIPTEN__
    sigset_t old_{};
#endif
};

// Writes `data` as the file at `target` (no symlink there): a temporary file
// beside it, "<target>.tmp.<pid>.<random>", created exclusively and never
// through a link, with `mode` exactly; written and synced fully before the
// rename publishes it, then the folder synced, so the file at `target` is
// always whole. SIGXFSZ is blocked meanwhile. Returns an empty text on
// success, else what failed (the temporary file is gone).
std::string WriteAtomically(const std::string& target, std::string_view data, mode_t mode);

// Holds an exclusive advisory lock on <target>.lock while alive: every copy
// of a store reads, merges and writes under it. A holder that never lets go
// makes this one give up after `patience` with error() set.
class StoreLock {
public:
    StoreLock(const std::string& target, mode_t mode,
              std::chrono::milliseconds patience = std::chrono::milliseconds(10000));
    ~StoreLock();
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;
    const std::string& error() const { return error_; }

private:
    int fd_ = -1;
    std::string error_;
};

// Removes the temporary files that writers of `target` killed mid-write
// left: those of a process that is gone, and any older than a minute (a
// writer in another pid namespace may share a pid with a dead one here,
// but no write takes a minute). Removes them under the store's lock (taken
// here unless `lockHeld`), so no writer that takes it is between create and
// rename; with nothing to remove, no lock (nor lock file) is taken.
void RemoveStaleTemps(const std::string& target, mode_t mode, bool lockHeld);

// "20261224T231500Z", the current UTC second.
std::string UtcStamp();

// Keeps `data`, a damaged store, as <target>.corrupt-<UTC time> (with -2, -3
// ... when that name is taken), removing the oldest of those copies beyond
// the newest five. Returns the copy's name, or an empty text and `error`.
std::string KeepAside(const std::string& target, std::string_view data, mode_t mode, std::string& error);

// Moves the file at `target` itself aside under the same kind of name
// (nothing read or copied: it may be huge); the name, or an empty text and
// `error`. Where the file system cannot make a second name for a file, the
// file is renamed onto a name that was free a moment before.
std::string MoveAside(const std::string& target, std::string& error);

}  // namespace orv::files
