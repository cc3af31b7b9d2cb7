// The per-app preference store: integers by key, missing key = the caller's
// default. File-backed: a change is in memory at once and a writer thread
// persists the newest state soon after (temporary file, sync, rename, so a
// crash never leaves a half-written store); changes that arrive while it
// writes go into its next write. Flush() and the destructor wait for the
// write of every change made before them.
//
// Several processes may share one file: each write happens under a lock on
// <file>.lock and re-reads the file first, so the keys this store changed
// since it last read win and every other key comes from the file on disk.
// A symlink at the file's name is written through (the temporary file goes
// beside the link's target); the file's mode is kept (0600 for a new one).
//
// A missing file is an empty store. Lines that do not parse are logged as a
// warning, the damaged file is kept aside as <file>.corrupt-<UTC time> (the
// newest few of them), and the good lines are kept. A store that cannot be
// used as it is (a folder, a pipe or device, over 4 MB, unreadable or
// read-only) is logged as an error, left untouched, and this store keeps its
// changes in memory only. A failed write is logged as an error on the
// owner's thread (at its next use of the store or Flush) and the value stays
// in memory.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace orv {

class Log;

class Prefs {
public:
    // path empty: memory only (nothing persisted).
    Prefs(std::string path, Log& log);

    // A store kept elsewhere (the browser's storage): starts from its entries
    // as texts (one that is not a decimal int is logged and left out) and
    // hands every write over at once, synchronously. The writer answers why
    // a write was refused, or an empty text; a refusal is logged as an
    // error and the value stays in memory.
    using Writer = std::function<std::string(const std::string& key, const std::string& valueText)>;
    Prefs(const std::map<std::string, std::string>& stored, Writer writer, Log& log);

    ~Prefs();
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;

    // Reads and writes belong to one thread, the owner's.
    int GetInt(const std::string& key, int defaultValue = 0) const;
    std::optional<int> Find(const std::string& key) const;
    void SetInt(const std::string& key, int value);
    bool HasKey(const std::string& key) const;

    // Waits until every change made so far is on disk (or its write failed),
    // then logs the failures. Owner's thread.
    void Flush();

    // What a user should hear of the store, the first of each kind this
    // run: where a damaged file was kept aside, and a write that failed
    // (empty when neither happened). Any thread.
    struct Trouble {
        std::string keptAside;
        std::string saveFailure;
    };
    Trouble Troubles() const;

    // Waits until every live file-backed store of the process has written
    // its changes; logs nothing. Safe from any thread (the exit-signal one).
    static void FlushAll();

    const std::string& Path() const { return path_; }
    // File-backed and in use: false for memory only and for a file that
    // was refused (changes then stay in memory).
    bool Persists() const { return persist_; }

    // $XDG_CONFIG_HOME/orvandel/prefs.txt, else $HOME/.config/orvandel/prefs.txt,
    // else orvandel-prefs.txt in the current directory.
    static std::string DefaultPath();

private:
    struct SaveResult;

    void Load();
    void Changed();
    SaveResult Save();
    void Finished(SaveResult result);
    void WriterLoop();
    void WaitWritten();
    void LogFailures() const;

    std::string path_;
    Log& log_;
    bool persist_ = false;  // file-backed and the file may be replaced
    // Under mu_: the owner reads and changes them, the writer thread merges
    // the keys another process wrote into values_.
    std::map<std::string, int> values_;
    std::map<std::string, std::uint64_t> changedAt_;  // key -> version_ of its latest change, until written
    Writer writer_;
    // The file's text as this store last read or wrote it; only the writing
    // side uses it.
    std::string known_;

    mutable std::mutex mu_;
    std::condition_variable wake_;     // a change or the end: for the writer
    std::condition_variable written_;  // a write finished: for Flush
    std::uint64_t version_ = 0;        // changes made
    std::uint64_t savedVersion_ = 0;   // changes whose write has finished
    bool stop_ = false;
    bool threadFailed_ = false;                                   // no writer thread: writes happen in SetInt
    mutable std::vector<std::pair<bool, std::string>> failures_;  // (is error, text) not yet logged
    Trouble trouble_;
    mutable std::atomic<bool> hasFailures_{false};
    std::thread thread_;
};

}  // namespace orv
