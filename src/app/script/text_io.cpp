#include "app/script/text_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace orv {

namespace {

// The length of the well-formed UTF-8 letter at text[at], 0 when the byte
// there starts none (a stray continuation, a bad lead, a letter cut short, an
// overlong form, a surrogate or a value past U+10FFFF).
std::size_t LetterLength(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0u; };
    const unsigned lead = byte(at);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned low = 0x80, high = 0xBF;  // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (byte(at + 1) < low || byte(at + 1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (byte(at + i) < 0x80 || byte(at + i) > 0xBF) return 0;
    return length;
}

// One unit of a text as Readable writes it: a letter kept, or a byte escaped.
struct Unit {
    std::size_t bytes;  // of the text
    bool escaped;       // each of its bytes written as \xNN
};

Unit UnitAt(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = LetterLength(text, at);
    if (length == 0 || lead < 0x20 || lead == 0x7F) return {1, true};
    // U+0080 to U+009F, the C1 controls: some terminals act on them.
    if (lead == 0xC2 && static_cast<unsigned char>(text[at + 1]) < 0xA0) return {2, true};
    return {length, false};
}

std::size_t ShownSize(std::string_view text, std::size_t at, const Unit& u) {
    if (u.escaped) return 4 * u.bytes;
    return u.bytes == 1 && text[at] == '\\' ? 2 : u.bytes;
}

}  // namespace

std::string Readable(std::string_view text) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const Unit u = UnitAt(text, at);
        if (u.escaped) {
            for (std::size_t i = at; i < at + u.bytes; ++i) {
                const auto c = static_cast<unsigned char>(text[i]);
                out += "\\x";
                out += hex[c >> 4];
                out += hex[c & 0xF];
            }
        } else if (text[at] == '\\') {
            out += "\\\\";
        } else {
            out.append(text.substr(at, u.bytes));
        }
        at += u.bytes;
    }
    return out;
}

std::string Cut(std::string_view text, std::size_t most) {
    std::size_t shown = 0;
    for (std::size_t at = 0; at < text.size();) {
        const Unit u = UnitAt(text, at);
        shown += ShownSize(text, at, u);
        if (shown > most) return std::string(text.substr(0, at)) + "… (" + std::to_string(text.size()) + " bytes)";
        at += u.bytes;
    }
    return std::string(text);
}

void SayLine(TextSink& sink, std::string_view prefix, std::string_view text) {
    sink << prefix << Readable(Cut(text, kLineMost)) << "\n";
}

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
