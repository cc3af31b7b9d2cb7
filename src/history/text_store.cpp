#include "history/text_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "platform/files.h"
#include "platform/log.h"

namespace orv::history {

using files::ErrnoText;

bool IsStoreName(std::string_view name) {
    if (name.empty() || name.size() > 32) return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-')) return false;
    return true;
}

namespace {

// Why a write of `text` under `name` is refused before it starts, or empty.
std::string Refusal(const std::string& name, const std::string& text, std::size_t limit) {
    if (!IsStoreName(name)) return "not a store name";
    if (text.size() > limit)
        return "the text of " + std::to_string(text.size()) + " bytes is over the limit of " + std::to_string(limit);
    return {};
}

}  // namespace

std::string MemoryTextStore::Get(const std::string& name) {
    const auto it = texts_.find(name);
    return it == texts_.end() ? std::string() : it->second;
}

bool MemoryTextStore::Set(const std::string& name, const std::string& text) {
    if (auto why = Refusal(name, text, limit_); !why.empty()) {
        log_.Error("Could not keep the text \"" + (IsStoreName(name) ? name : "?") + "\": " + why);
        return false;
    }
    texts_[name] = text;
    return true;
}

FileTextStore::FileTextStore(std::string directory, Log& log, std::size_t limit)
    : directory_(std::move(directory)), log_(log), limit_(limit) {
    if (directory_.empty()) directory_ = ".";
}

std::string FileTextStore::DirectoryOf(const std::string& prefsPath) {
    const std::string parent = std::filesystem::path(prefsPath).parent_path().string();
    return parent.empty() ? "." : parent;
}

std::string FileTextStore::PathOf(const std::string& name) const { return directory_ + "/" + name + ".text"; }

std::string FileTextStore::TempPathOf(const std::string& name) const {
    // One per process: writes within a process are the owner's, one at a
    // time, so the name is never in use by a live write of somebody else.
    return PathOf(name) + ".tmp." + std::to_string(::getpid());
}

std::string FileTextStore::Get(const std::string& name) {
    if (!IsStoreName(name)) {
        log_.Warning("Not a store name: the text is read as empty");
        return {};
    }
    const std::string path = PathOf(name);
    // O_NONBLOCK: a FIFO planted here must not hang the app before fstat
    // says it is no regular file.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        const int err = errno;
        if (err != ENOENT) log_.Warning("Cannot read " + path + ": " + ErrnoText(err) + "; read as empty");
        return {};
    }
    const auto refuse = [&](const std::string& why) {
        ::close(fd);
        log_.Warning(path + " " + why + "; read as empty");
        return std::string();
    };
    struct stat st {};
    if (::fstat(fd, &st) != 0) return refuse("cannot be examined: " + ErrnoText(errno));
    if (!S_ISREG(st.st_mode)) return refuse("is not a regular file");
    if (static_cast<std::uintmax_t>(st.st_size) > limit_)
        return refuse("is larger than " + std::to_string(limit_) + " bytes");
    std::string text;
    // The file may grow after fstat.
    if (const int err = files::ReadAll(fd, limit_, text); err == EFBIG)
        return refuse("is larger than " + std::to_string(limit_) + " bytes");
    else if (err != 0)
        return refuse("cannot be read: " + ErrnoText(err));
    ::close(fd);
    return text;
}

bool FileTextStore::Set(const std::string& name, const std::string& text) {
    const std::string failed = "Could not save the text \"" + (IsStoreName(name) ? name : "?") + "\": ";
    if (auto why = Refusal(name, text, limit_); !why.empty()) {
        log_.Error(failed + why);
        return false;
    }
    std::error_code ec;
    std::filesystem::create_directories(directory_, ec);
    if (ec) {
        log_.Error(failed + "cannot create " + directory_ + ": " + ec.message());
        return false;
    }

    const std::string path = PathOf(name);
    const std::string tmp = TempPathOf(name);
    constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    int fd = ::open(tmp.c_str(), kFlags, 0600);
    if (fd < 0 && errno == EEXIST) {
        // A regular file left by an earlier process of this id that died
        // mid-write is ours to replace; a link or anything else is refused.
        struct stat st {};
        if (::lstat(tmp.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::unlink(tmp.c_str()) == 0)
            fd = ::open(tmp.c_str(), kFlags, 0600);
        else
            errno = EEXIST;
    }
    if (fd < 0) {
        log_.Error(failed + "cannot create " + tmp + ": " + ErrnoText(errno));
        return false;
    }
    const auto fail = [&](const std::string& what, int err) {
        ::close(fd);
        ::unlink(tmp.c_str());
        log_.Error(failed + what + ": " + ErrnoText(err));
        return false;
    };
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail("cannot write " + tmp, errno);
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) return fail("cannot sync " + tmp, errno);
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(tmp.c_str());
        log_.Error(failed + "cannot close " + tmp + ": " + ErrnoText(err));
        return false;
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        const int err = errno;
        ::unlink(tmp.c_str());
        log_.Error(failed + "cannot rename " + tmp + " over " + path + ": " + ErrnoText(err));
        return false;
    }
    // The rename itself made durable; a failure here leaves a whole file.
    const int dfd = ::open(directory_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

}  // namespace orv::history
