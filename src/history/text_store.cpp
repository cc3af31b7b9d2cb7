/*
 * Keeps named texts either in a map or in one file per name. Get and Set rest on the two virtuals:
 * Get turns every status but Read into an empty string, and Set is an Update whose merge ignores
 * the old text. Both Updates check the name, read what is there, call merge, check the size of its
 * result, set the old text aside if asked and then write. The file store does the read and all
 * that follows under one lock.
 */
#include "history/text_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "platform/files.h"
#include "platform/log.h"

namespace orv::history {

using files::ErrnoText;

// The name becomes part of a file path, so '/' and '.' are out: "../x" fails at its first
// character.
bool IsStoreName(std::string_view name) {
    if (name.empty() || name.size() > 32) return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-')) return false;
    return true;
}

namespace {

// A name that fails the check is shown as "?", so its characters do not reach the log.
std::string Quoted(const std::string& name) { return "\"" + (IsStoreName(name) ? name : std::string("?")) + "\""; }

// Why a write of `text` under `name` is refused before it starts, or empty.
std::string Refusal(const std::string& name, const std::string& text, std::size_t limit) {
    if (!IsStoreName(name)) return "not a store name";
    // A text of exactly the limit passes, as it does in the size check of ReadFile.
    if (text.size() > limit)
        return "the text of " + std::to_string(text.size()) + " bytes is over the limit of " + std::to_string(limit);
    return {};
}

Updated Failed(Log& log, const std::string& name, const std::string& why) {
    Updated u;
    u.error = why;
    log.Error("Could not save the text " + Quoted(name) + ": " + why);
    return u;
}

}  // namespace

std::string TextStore::Get(const std::string& name) {
    Stored s = Read(name);
    return s.status == Stored::Status::Read ? std::move(s.text) : std::string();
}

bool TextStore::Set(const std::string& name, const std::string& text) {
    // No copy is asked for, so a TooLarge text is simply replaced. In the file store a Refused one
    // fails the Update before this merge runs.
    return Update(name, [&](const Stored&) { return Rewrite{text, false}; }).ok;
}

Stored MemoryTextStore::Read(const std::string& name) {
    // `unchanged` stays false in this store, so a merge has to treat the text as new.
    Stored s;
    const auto it = texts_.find(name);
    if (it == texts_.end()) return s;
    s.status = Stored::Status::Read;
    s.text = it->second;
    return s;
}

Updated MemoryTextStore::Update(const std::string& name, const Merge& merge) {
    if (!IsStoreName(name)) return Failed(log_, name, "not a store name");
    const Stored now = Read(name);
    Rewrite r = merge(now);
    Updated u;
    // Checked before the map is touched: a refused text leaves both the old text and the list of
    // copies as they were.
    if (r.text)
        if (auto why = Refusal(name, *r.text, limit_); !why.empty()) return Failed(log_, name, why);
    if (r.keepAside && now.status != Stored::Status::Missing) {
        // Takes the lowest free number: with "notes-aside-1" already kept, the old text of "notes"
        // goes to "notes-aside-2".
        for (int n = 1;; ++n) {
            const std::string aside = name + "-aside-" + std::to_string(n);
            if (texts_.count(aside) != 0) continue;
            texts_[aside] = now.text;
            u.aside = aside;
            break;
        }
    }
    if (r.text) texts_[name] = std::move(*r.text);
    u.ok = true;
    return u;
}

FileTextStore::FileTextStore(std::string directory, Log& log, std::size_t limit)
    : directory_(std::move(directory)), log_(log), limit_(limit) {
    // With an empty directory PathOf would give "/<name>.text", a file in the root folder.
    if (directory_.empty()) directory_ = ".";
}

std::string FileTextStore::DirectoryOf(const std::string& prefsPath) { return files::ParentOf(prefsPath); }

std::string FileTextStore::PathOf(const std::string& name) const { return directory_ + "/" + name + ".text"; }

void FileTextStore::CleanOnce(const std::string& name, bool locked) {
    // insert reports true just the first time a name comes in, so later reads and updates skip the
    // clean-up.
    if (!cleaned_.insert(name).second) return;
    files::RemoveStaleTemps(PathOf(name), 0600, locked);
}

Stored FileTextStore::Read(const std::string& name) {
    if (!IsStoreName(name)) {
        log_.Warning("Not a store name: the text is read as empty");
        return {};
    }
    CleanOnce(name, false);
    return ReadFile(name, false);
}

Stored FileTextStore::ReadFile(const std::string& name, bool quiet) {
    Stored s;
    const std::string path = PathOf(name);
    // O_NONBLOCK: a FIFO planted here must not hang the app before fstat
    // says it is no regular file.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        // Copied at once, because later calls may overwrite errno.
        const int err = errno;
        // ENOTDIR: a parent is no folder, so no file either; a write says so.
        if (err == ENOENT || err == ENOTDIR) return s;
        s.status = Stored::Status::Refused;
        // O_NOFOLLOW makes open fail with ELOOP when the last part of the path is a link.
        s.why = err == ELOOP ? "is a link, not a file" : "cannot be read: " + ErrnoText(err);
        if (!quiet) log_.Warning(path + " " + s.why + "; read as empty");
        return s;
    }
    const auto refuse = [&](Stored::Status status, const std::string& why) {
        ::close(fd);
        s.status = status;
        s.why = why;
        // A read that failed midway may have left part of the text here.
        s.text.clear();
        if (!quiet) log_.Warning(path + " " + why + "; read as empty");
        return s;
    };
    // Examines the open descriptor, not the path, so the checks hold for the very file that is
    // read below.
    struct stat st {};
    if (::fstat(fd, &st) != 0) return refuse(Stored::Status::Refused, "cannot be examined: " + ErrnoText(errno));
    if (S_ISDIR(st.st_mode)) return refuse(Stored::Status::Refused, "is a folder, not a file");
    if (!S_ISREG(st.st_mode)) return refuse(Stored::Status::Refused, "is not a regular file");
    const std::string tooLarge = "is larger than " + std::to_string(limit_) + " bytes";
    if (static_cast<std::uintmax_t>(st.st_size) > limit_) return refuse(Stored::Status::TooLarge, tooLarge);
    // The file may grow after fstat.
    if (const int err = files::ReadAll(fd, limit_, s.text); err == EFBIG)
        return refuse(Stored::Status::TooLarge, tooLarge);
    else if (err != 0)
        return refuse(Stored::Status::Refused, "cannot be read: " + ErrnoText(err));
    ::close(fd);
    s.status = Stored::Status::Read;
    // By what it holds: a file another copy wrote in the same clock tick,
    // of the same size, may come back on the same inode.
    const auto it = known_.find(name);
    // Compared before known_ is replaced: the first read of "abc" gives false, a second read of
    // the same text true.
    s.unchanged = it != known_.end() && it->second == s.text;
    known_[name] = s.text;
    return s;
}

Updated FileTextStore::Update(const std::string& name, const Merge& merge) {
    if (!IsStoreName(name)) return Failed(log_, name, "not a store name");
    if (const std::string why = files::MakeFolders(directory_); !why.empty())
        return Failed(log_, name, "cannot create " + directory_ + ": " + why);

    const std::string path = PathOf(name);
    mode_t mode = 0600;
    struct stat st {};
    // An existing file keeps its permissions (0644 stays 0644); a new one gets 0600. lstat does
    // not follow a link, so a link's target does not lend its mode.
    if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) mode = st.st_mode & 0777;
    // Lives until the function returns, so the read, the merge and the write all happen under it.
    const files::StoreLock lock(path, mode);
    if (!lock.error().empty()) return Failed(log_, name, lock.error());
    CleanOnce(name, true);

    const Stored now = ReadFile(name, true);  // what is wrong is said once, below
    // TooLarge passes on to merge, with an empty `text`, so that the merge can ask for the file to
    // be kept aside.
    if (now.status == Stored::Status::Refused)
        return Failed(log_, name, path + " " + now.why + "; it is left as it is");
    Rewrite r = merge(now);
    Updated u;
    if (r.text)
        if (auto why = Refusal(name, *r.text, limit_); !why.empty()) return Failed(log_, name, why);
    if (r.keepAside && now.status != Stored::Status::Missing) {
        std::string error;
        u.aside = files::MoveAside(path, error);
        if (u.aside.empty()) return Failed(log_, name, error);  // never replaced without its copy
    }
    if (r.text) {
        if (std::string failure = files::WriteAtomically(path, *r.text, mode); !failure.empty()) {
            Updated f = Failed(log_, name, failure);
            // The old file has already been moved by now, so the caller learns where it is even
            // though the write failed.
            f.aside = u.aside;
            return f;
        }
        // Set only after the write succeeded, so the next Read reports this store's own text as
        // unchanged.
        known_[name] = std::move(*r.text);
    }
    u.ok = true;
    return u;
}

}  // namespace orv::history
