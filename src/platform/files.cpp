/*
 * Reads a descriptor to its end in chunks, reporting failure as an errno value.
 */
#include "platform/files.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace orv::files {

std::string ErrnoText(int err) { return std::strerror(err); }

int ReadAll(int fd, std::size_t limit, std::string& text) {
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n == 0) return 0;
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        text.append(buf, static_cast<std::size_t>(n));
        // Tested after appending, so exactly `limit` bytes pass and a refused text keeps its
        // excess.
        if (text.size() > limit) return EFBIG;
    }
}

}  // namespace orv::files
