// Named texts kept beside the integer preferences (the preference store
// holds ints only). A name is 1 to 32 of a-z, 0-9, '-'; a text is at most
// the store's limit. Several copies of the app may keep texts in one place:
// a change is a read-merge-write (Update) that no other copy's write comes
// between. Reads and writes of one store object belong to one thread.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/store_file.h"

namespace orv {
class Log;
}

namespace orv::history {

constexpr std::size_t kDefaultTextLimit = 1024 * 1024;

bool IsStoreName(std::string_view name);

// What is kept under a name as a copy of the store reads it.
struct Stored {
    enum class Status {
        Missing,   // nothing kept yet
        Read,      // `text` is the whole text
        TooLarge,  // over the limit: a text, but not one to read; it may be set aside
        Refused,   // not a text at all (a folder, a pipe, unreadable): left alone
    } status = Status::Missing;
    std::string text;
    std::string why;  // TooLarge, Refused: what is wrong, for the log
    // The text is the one this store object last read or wrote (so a merge
    // has nothing new to take from it).
    bool unchanged = false;
};

// What an Update keeps: the new text (none: leave the stored one as it is),
// and whether the stored text is to be kept aside first, never lost.
struct Rewrite {
    std::optional<std::string> text;
    bool keepAside = false;
};

struct Updated {
    bool ok = false;    // the new text is kept (or none was asked for)
    std::string aside;  // where the old text was kept aside, if it was
    std::string error;  // !ok: why (logged as an error too)
};

class TextStore {
public:
    virtual ~TextStore() = default;
    virtual Stored Read(const std::string& name) = 0;
    // Reads what is kept under `name` now, hands it to `merge`, and keeps
    // what that returns, with no other copy's write in between.
    using Merge = std::function<Rewrite(const Stored&)>;
    virtual Updated Update(const std::string& name, const Merge& merge) = 0;

    // The text kept under `name`; empty when there is none or it cannot be
    // read (a file store logs why).
    std::string Get(const std::string& name);
    // Keeps `text` under `name` whatever was there; false (logged as an
    // error) when the name is bad, the text is over the limit or the write
    // failed.
    bool Set(const std::string& name, const std::string& text);
};

// Memory only: tests, and the base of a front-end's store. A text kept
// aside goes under "<name>-aside-<n>".
class MemoryTextStore : public TextStore {
public:
    explicit MemoryTextStore(Log& log, std::size_t limit = kDefaultTextLimit) : log_(log), limit_(limit) {}
    Stored Read(const std::string& name) override;
    Updated Update(const std::string& name, const Merge& merge) override;
    const std::map<std::string, std::string, std::less<>>& Texts() const { return texts_; }

private:
    Log& log_;
    std::size_t limit_;
    std::map<std::string, std::string, std::less<>> texts_;
};

// One file per name, <directory>/<name>.text. An update takes the lock
// <name>.text.lock, reads the file, and writes the merged text through the
// platform's atomic writer (temporary file, sync, rename), so the file is
// always whole and two copies never overwrite each other's changes. Only a
// regular file of at most the limit is read; anything else is logged. A
// text kept aside is the file itself, moved to <name>.text.corrupt-<UTC
// time>. Update returns once the text is on disk (it syncs): keep it off
// paths that must stay fast. Opening a store clears the temporary files
// killed writers left.
class FileTextStore : public TextStore {
public:
    FileTextStore(std::string directory, Log& log, std::size_t limit = kDefaultTextLimit);

    // The folder of the preferences file at `prefsPath` ("." for a bare name).
    static std::string DirectoryOf(const std::string& prefsPath);

    Stored Read(const std::string& name) override;
    Updated Update(const std::string& name, const Merge& merge) override;

    std::string PathOf(const std::string& name) const;

private:
    Stored ReadFile(const std::string& name, bool quiet);
    // Once per name: what writers killed mid-write left beside its file
    // (the caller holds the lock, or `locked` is false and it is taken here).
    void CleanOnce(const std::string& name, bool locked);

    std::string directory_;
    Log& log_;
    std::size_t limit_;
    std::map<std::string, std::string> known_;  // by name: the text as last read or written
    std::set<std::string> cleaned_;
};

}  // namespace orv::history
