// The player's input and output without C++ streams: the browser's core links
// the player, and any stream there brings the whole of the standard library's
// locale machinery into the module. Bytes come in one at a time; text goes out
// as it is said, so answers and problems keep their order. The versions on
// streams, for the native front-ends and the tests, are in stream_io.cpp.
#pragma once

#include <charconv>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

namespace orv {

// Where the player's commands come from.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    // The next byte (0 to 255), or -1 at the end of the input.
    virtual int Next() = 0;
    // The next byte without taking it, or -1.
    virtual int Peek() = 0;
};

// Commands in memory.
class StringSource : public ByteSource {
public:
    explicit StringSource(std::string_view text) : text_(text) {}
    int Next() override { return at_ < text_.size() ? static_cast<unsigned char>(text_[at_++]) : -1; }
    int Peek() override { return at_ < text_.size() ? static_cast<unsigned char>(text_[at_]) : -1; }

private:
    std::string_view text_;
    std::size_t at_ = 0;
};

// Commands from a script file: only a regular file (not a folder, device or
// pipe) is opened.
class FileSource : public ByteSource {
public:
    FileSource() = default;
    FileSource(const FileSource&) = delete;
    FileSource& operator=(const FileSource&) = delete;
    ~FileSource() override;
    // False with `error` set when the file is not there, not a regular file
    // or cannot be opened.
    bool Open(const std::string& path, std::string& error);
    int Next() override;
    int Peek() override;
    static constexpr std::size_t kBuffer = 4096;  // bytes read at a time

private:
    bool Fill();

    int fd_ = -1;
    char buffer_[kBuffer];
    std::size_t at_ = 0, end_ = 0;
};

// Where the player's answers or its problems go.
class TextSink {
public:
    virtual ~TextSink() = default;
    virtual void Write(std::string_view text) = 0;
    // After each command of a run: what it said is seen before the next one.
    virtual void Flush() {}

    TextSink& operator<<(std::string_view text) {
        Write(text);
        return *this;
    }
    TextSink& operator<<(char c) {
        Write(std::string_view(&c, 1));
        return *this;
    }
    // A whole number in decimal, as a stream writes it.
    template <class N>
    requires(std::is_integral_v<N> && !std::is_same_v<N, char> && !std::is_same_v<N, bool>) TextSink& operator<<(N n) {
        char digits[24];
        const char* end = std::to_chars(digits, digits + sizeof digits, n).ptr;
        Write(std::string_view(digits, static_cast<std::size_t>(end - digits)));
        return *this;
    }
};

// Text kept in a string (appended to).
class StringSink : public TextSink {
public:
    explicit StringSink(std::string& text) : text_(text) {}
    void Write(std::string_view text) override { text_.append(text); }

private:
    std::string& text_;
};

// How the player shows a text it was given (a name, an argument, an error
// that echoes one): every control byte (C0, DEL and the C1 letters), every
// byte that is no part of a well-formed UTF-8 letter and every backslash is
// written \xNN (a backslash \\), so the line holds every byte it was given and
// nothing in it moves a terminal; other letters (α, π, √) stay as they are.
std::string Readable(std::string_view text);

// `text` cut so that Readable makes at most `most` bytes of it: whole letters
// and escapes, then "… (N bytes)" with the text's own length. A text that
// fits is returned as it is.
constexpr std::size_t kEchoMost = 80;  // a name or a text echoed in a line
std::string Cut(std::string_view text, std::size_t most = kEchoMost);

// Writes "PREFIX TEXT\n" with TEXT readable and cut to kLineMost: the one way
// the player writes a line to its error stream.
constexpr std::size_t kLineMost = 400;
void SayLine(TextSink& sink, std::string_view prefix, std::string_view text);

// Whether a script file can be opened: false with the error text for a path
// that is not there or not a regular file.
bool CheckScript(const std::string& path, std::string& error);

}  // namespace orv
