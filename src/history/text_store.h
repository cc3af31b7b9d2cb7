// Named texts kept beside the integer preferences (the preference store
// holds ints only). A name is 1 to 32 of a-z, 0-9, '-'; a text is at most
// the store's limit. Reads and writes belong to one thread, the owner's.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace orv {
class Log;
}

namespace orv::history {

constexpr std::size_t kDefaultTextLimit = 1024 * 1024;

bool IsStoreName(std::string_view name);

class TextStore {
public:
    virtual ~TextStore() = default;
    // The text kept under `name`; empty when there is none or it cannot be
    // read (a file store logs why).
    virtual std::string Get(const std::string& name) = 0;
    // Keeps `text` under `name`; false (logged as an error) when the name is
    // bad, the text is over the limit or the write failed.
    virtual bool Set(const std::string& name, const std::string& text) = 0;
};

// Memory only: tests, and a front-end whose storage lives elsewhere.
class MemoryTextStore : public TextStore {
public:
    explicit MemoryTextStore(Log& log, std::size_t limit = kDefaultTextLimit) : log_(log), limit_(limit) {}
    std::string Get(const std::string& name) override;
    bool Set(const std::string& name, const std::string& text) override;

private:
    Log& log_;
    std::size_t limit_;
    std::map<std::string, std::string, std::less<>> texts_;
};

// One file per name, <directory>/<name>.text. A write goes to a temporary
// file beside it (created exclusively, never through a link), is synced and
// renamed over the old file, so the file is always whole. Only a regular
// file of at most the limit is read; anything else is logged and read as
// empty. A missing file is an empty text, silently. Set returns once the
// text is on disk (it syncs): keep it off paths that must stay fast.
class FileTextStore : public TextStore {
public:
    FileTextStore(std::string directory, Log& log, std::size_t limit = kDefaultTextLimit);

    // The folder of the preferences file at `prefsPath` ("." for a bare name).
    static std::string DirectoryOf(const std::string& prefsPath);

    std::string Get(const std::string& name) override;
    bool Set(const std::string& name, const std::string& text) override;

    std::string PathOf(const std::string& name) const;
    // The temporary file a write of `name` by this process goes through.
    std::string TempPathOf(const std::string& name) const;

private:
    std::string directory_;
    Log& log_;
    std::size_t limit_;
};

}  // namespace orv::history
