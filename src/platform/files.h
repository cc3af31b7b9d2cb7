// Small POSIX helpers shared by the readers of the app's own files.
#pragma once

#include <cstddef>
#include <string>

namespace orv::files {

// strerror's words for an errno value.
std::string ErrnoText(int err);

// Appends what is left of the open `fd` to `text`, retrying a read an
// interrupt cut short. Returns 0 when the end is reached, EFBIG as soon as
// `text` holds more than `limit` bytes (a file that grew after its size was
// checked), else the errno of the read that failed.
int ReadAll(int fd, std::size_t limit, std::string& text);

}  // namespace orv::files
