#include "app/script/text_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace orv {

bool CheckScript(const std::string& path, std::string& error) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (ec || !std::filesystem::exists(status)) {
        error = "cannot read script " + path;
        return false;
    }
    if (!std::filesystem::is_regular_file(status)) {
        error = "the script " + path + " is not a regular file";
        return false;
    }
    return true;
}

FileSource::~FileSource() {
    if (fd_ >= 0) ::close(fd_);
}

bool FileSource::Open(const std::string& path, std::string& error) {
    if (!CheckScript(path, error)) return false;
    // Not blocking on a pipe put there since the check; the type is checked
    // again on what was opened.
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    struct stat st {};
    if (fd_ < 0 || ::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
        error = "cannot read script " + path;
        return false;
    }
    return true;
}

bool FileSource::Fill() {
    if (at_ < end_) return true;
    if (fd_ < 0) return false;
    ssize_t n;
    do n = ::read(fd_, buffer_, sizeof buffer_);
    while (n < 0 && errno == EINTR);
    if (n <= 0) {  // the end, or a file that cannot be read further
        ::close(fd_);
        fd_ = -1;
        return false;
    }
    at_ = 0;
    end_ = static_cast<std::size_t>(n);
    return true;
}

int FileSource::Next() { return Fill() ? static_cast<unsigned char>(buffer_[at_++]) : -1; }

int FileSource::Peek() { return Fill() ? static_cast<unsigned char>(buffer_[at_]) : -1; }

}  // namespace orv
