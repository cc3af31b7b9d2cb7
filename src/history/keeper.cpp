/*
 * Changes the history in memory on the owner's thread and saves it afterwards, on a writer thread
 * or in a task posted to the engine. Add, Restore, Remove and Clear edit history_ under mu_ and
 * then call Changed, which wakes WriterLoop or posts WriteNow; both end in Save, which merges the
 * stored text into a snapshot. The writer leaves its outcome and log lines under mu_, where
 * LogFailures and TakeNotice pick them up on the owner's side. A running writer has to be idle and
 * joined before its store is replaced or the keeper is destroyed.
 */
#include "history/keeper.h"

#include <chrono>
#include <string_view>

#include "history/history_codec.h"
#include "history/history_rows.h"
#include "history/screen_solve.h"
#include "platform/engine.h"

namespace orv::history {

namespace {

std::int64_t NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Every live keeper, for FlushAll.
struct LiveKeepers {
    std::mutex mutex;
    std::vector<Keeper*> keepers;
};
LiveKeepers& Live() {
    static LiveKeepers live;
    return live;
}

bool Holds(std::string_view text, std::initializer_list<std::string_view> parts) {
    for (std::string_view p : parts)
        if (text.find(p) != std::string_view::npos) return true;
    return false;
}

// Why a save failed, in words a user reads: the cause, not the call.
std::string FailureCause(const std::string& error, int language) {
    // The pieces are matched literally and the first group that fits wins; an error worded
    // otherwise gets the general cause at the end.
    if (Holds(error, {"No space left", "Disk quota", "storage is full"}))
        return HistoryText("the storage is full", language);
    if (Holds(error, {"File too large"})) return HistoryText("a limit on file sizes was reached", language);
    if (Holds(error, {"Permission denied", "Read-only file system", "Operation not permitted", "refused"}))
        return HistoryText("the system does not allow it", language);
    if (Holds(error, {"is a folder", "is not a regular file", "is a link", "Not a directory"}))
        return HistoryText("something else is in the way of its file", language);
    return HistoryText("the system refused the write", language);
}

}  // namespace

struct Keeper::Outcome {
    bool ok = false;
    std::string error;  // !ok: why
    std::string aside;  // where a stored text was kept aside
};

// The registry holds bare pointers, so the destructor must take this one out again.
Keeper::Keeper(Engine& engine) : engine_(engine), clock_(NowMs) {
    const std::lock_guard<std::mutex> lock(Live().mutex);
    Live().keepers.push_back(this);
}

Keeper::~Keeper() {
    {
        // Done before anything else is torn down: FlushAll holds this lock through its waits, so
        // it cannot be left waiting on a keeper that is going away.
        const std::lock_guard<std::mutex> lock(Live().mutex);
        std::erase(Live().keepers, this);
    }
    if (thread_.joinable()) {
        WaitWritten();
        StopWriter();
    } else if (writePosted_ && store_) {
        // A write was put off to a later turn of the engine; it is made now, or the last changes
        // would be lost.
        Save(*store_, ProblemLog(), history_);
    }
}

Keeper& Keeper::Of(Engine& engine) { return engine.ClassState<Keeper>(); }

Log& Keeper::ProblemLog() { return problems_ ? *problems_ : engine_.log(); }

// One write: under the store's lock, what the store holds merged into
// `snapshot` (read again only when another copy changed it), and the whole
// written back. A text that cannot be read whole is kept aside first.
Keeper::Outcome Keeper::Save(TextStore& store, Log& log, const History& snapshot, bool damageSaid) {
    // Lives outside the callback because, once the update succeeds, it is what the store holds and
    // becomes disk_.
    History merged;
    Log quiet;
    Log& decodeLog = damageSaid ? quiet : log;
    const Updated u = store.Update(kHistoryStoreName, [&](const Stored& now) {
        Rewrite r;
        merged = snapshot;
        // There is no text to decode here, so the snapshot alone is written.
        if (now.status == Stored::Status::TooLarge) {
            r.keepAside = true;
        } else if (now.status == Stored::Status::Read) {
            // Both are needed: disk_ may stand in for the text only if a write of ours filled it
            // and the store has not changed since. Otherwise the text is decoded again.
            if (now.unchanged && diskKnown_) {
                merged.Merge(disk_);
            } else {
                Damage damage = Damage::None;
                merged.Merge(DecodeHistory(now.text, decodeLog, &damage));
                // Even one bad line counts, since the text written back would no longer contain
                // it.
                r.keepAside = damage != Damage::None;
            }
        }
        r.text = EncodeHistory(merged);
        return r;
    });
    Outcome o;
    o.ok = u.ok;
    o.error = u.error;
    o.aside = u.aside;
    if (!o.aside.empty())
        log.Warning("The stored history could not be read whole: it is kept aside as " + o.aside +
                    (o.ok ? " and a new one holds what could be read" : ""));
    // After a failed write disk_ keeps the result of the last good one.
    if (o.ok) {
        disk_ = std::move(merged);
        diskKnown_ = true;
    }
    return o;
}

// mu_ is held.
void Keeper::Heard(const Outcome& o) {
    // The first failure is kept and later ones do not replace it, as the user is told once a run.
    if (!o.error.empty() && saveFailure_.empty()) saveFailure_ = o.error;
    if (!o.aside.empty() && keptAside_.empty()) keptAside_ = o.aside;
}

void Keeper::UseStore(const StoreMaker& make, bool background) {
    // The writer uses writerStore_, disk_ and diskKnown_ without mu_, so it must be gone before
    // they change below.
    if (thread_.joinable()) {
        WaitWritten();
        StopWriter();
    }
    Log& log = ProblemLog();
    store_ = make(log);
    // disk_ still describes the former store; the first write has to decode the new one's text.
    diskKnown_ = false;
    const Stored stored = store_->Read(kHistoryStoreName);
    Damage damage = Damage::None;
    History loaded = stored.status == Stored::Status::Read ? DecodeHistory(stored.text, log, &damage) : History();
    {
        const std::lock_guard<std::mutex> lock(mu_);
        // Replaces the list in memory instead of merging into it, so the store is to be set before
        // entries are kept.
        history_ = std::move(loaded);
        dirty_ = false;
    }
    if (stored.status == Stored::Status::TooLarge || damage != Damage::None) {
        // Kept aside now, with what could be read written back, so no later
        // start reads the damage again and nothing readable is lost.
        const Outcome o = Save(*store_, log, history_, true);
        const std::lock_guard<std::mutex> lock(mu_);
        Heard(o);
    }
    if (listener_) listener_();
    if (!background) return;
    // The thread gets a store and a log of its own; store_ stays with the owner for Refresh, so
    // the two threads share neither.
    writerStore_ = make(writerLog_);
    // Still true after an earlier StopWriter; a new loop would return as soon as nothing was
    // dirty.
    stop_ = false;
    try {
        thread_ = std::thread([this] { WriterLoop(); });
    } catch (const std::system_error&) {
        writerStore_.reset();  // no thread: writes run on the next frame
    }
}

std::uint64_t Keeper::Keep(Component& screen, NamedTexts typed) {
    std::optional<Entry> e = ReadSolve(screen, typed, clock_());
    if (!e) return 0;
    // Stored only after a solve was read, so a press that solves nothing leaves the texts of the
    // last solve in place.
    typedAtSolve_[&screen] = std::move(typed);
    return Add(std::move(*e));
}

NamedTexts Keeper::TypedAtSolve(const Component& screen) const {
    const auto it = typedAtSolve_.find(&screen);
    return it == typedAtSolve_.end() ? NamedTexts{} : it->second;
}

// For callers without the typed texts: uses those Keep stored at the screen's last solve.
std::optional<Entry> ReadSolve(Component& screen, std::int64_t timeMs) {
    return ReadSolve(screen, Keeper::Of(screen.engine()).TypedAtSolve(screen), timeMs);
}

std::uint64_t Keeper::Add(Entry entry) {
    std::uint64_t id;
    {
        const std::lock_guard<std::mutex> lock(mu_);
        id = history_.Add(std::move(entry));
    }
    // Changed locks mu_ itself and the mutex is not recursive, so it is called after the block
    // ends. An id of 0 means nothing was added: no write, no redraw.
    if (id) Changed();
    return id;
}

std::uint64_t Keeper::Restore(Entry entry) {
    std::uint64_t id;
    {
        const std::lock_guard<std::mutex> lock(mu_);
        id = history_.Restore(std::move(entry));
    }
    if (id) Changed();
    return id;
}

bool Keeper::Remove(std::uint64_t id) {
    bool removed;
    {
        const std::lock_guard<std::mutex> lock(mu_);
        removed = history_.RemoveById(id);
    }
    if (removed) Changed();
    return removed;
}

// Unlike Remove, this writes and redraws even when the list was already empty.
void Keeper::Clear() {
    {
        const std::lock_guard<std::mutex> lock(mu_);
        history_.Clear();
    }
    Changed();
}

void Keeper::Refresh() {
    LogFailures();
    if (!store_) return;
    const Stored stored = store_->Read(kHistoryStoreName);
    if (stored.status != Stored::Status::Read || stored.unchanged) return;
    Log quiet;  // damage is the writes' to report, once
    const History onDisk = DecodeHistory(stored.text, quiet);
    bool changed;
    {
        const std::lock_guard<std::mutex> lock(mu_);
        // The writer may be copying history_, hence the lock; decoding is done before it. dirty_
        // stays unset, as these entries came from the store.
        changed = history_.Merge(onDisk);
    }
    if (changed && listener_) listener_();
}

void Keeper::Changed() {
    LogFailures();
    if (thread_.joinable()) {
        {
            const std::lock_guard<std::mutex> lock(mu_);
            // Set under mu_, or the writer could test the flag, miss the change and sleep through
            // the notify.
            dirty_ = true;
        }
        wake_.notify_one();
    } else if (store_ && !writePosted_) {
        // Three changes before the posted task runs still make one write.
        writePosted_ = true;
        engine_.Post([this] {
            if (writePosted_) WriteNow();  // else a Flush wrote it already
        });
    }
    // Called without mu_, so the listener may use the keeper.
    if (listener_) listener_();
}

// The write of a keeper without a writer thread, on the owner's thread:
// what other copies stored comes into the list at once.
void Keeper::WriteNow() {
    // Cleared first, so a change made by the listener below posts a write of its own.
    writePosted_ = false;
    const Outcome o = Save(*store_, ProblemLog(), history_);
    bool changed = false;
    {
        const std::lock_guard<std::mutex> lock(mu_);
        Heard(o);
        // After a failure disk_ is not what the store holds, so nothing is taken from it.
        if (o.ok) changed = history_.Merge(disk_);
    }
    if (changed && listener_) listener_();
}

void Keeper::WriterLoop() {
    std::unique_lock<std::mutex> lock(mu_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || dirty_; });
        if (!dirty_) return;  // stopping with nothing left to write
        // Copied so that mu_ is free during the slow write and the owner can go on changing
        // history_.
        const History snapshot = history_;
        // Cleared before the write, not after: a change arriving meanwhile sets it again and gets
        // another pass. writing_ is set under the same lock, so WaitWritten cannot see both flags
        // false too early.
        dirty_ = false;
        writing_ = true;
        lock.unlock();
        const Outcome o = Save(*writerStore_, writerLog_, snapshot);
        std::vector<LogLine> lines = writerLog_.Take();
        lock.lock();
        for (LogLine& line : lines) failures_.push_back(std::move(line));
        Heard(o);
        writing_ = false;
        written_.notify_all();
    }
}

// Needs a running writer. It returns after a failed write too; that state is tried again only with
// the next change.
void Keeper::WaitWritten() {
    std::unique_lock<std::mutex> lock(mu_);
    written_.wait(lock, [this] { return !dirty_ && !writing_; });
}

// The loop leaves only when nothing is dirty, so a pending change is still written before the join
// returns.
void Keeper::StopWriter() {
    {
        const std::lock_guard<std::mutex> lock(mu_);
        stop_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void Keeper::Flush() {
    if (thread_.joinable())
        WaitWritten();
    else if (writePosted_ && store_)
        WriteNow();  // the posted write then finds nothing to do
    LogFailures();
}

void Keeper::FlushAll() {
    const std::lock_guard<std::mutex> lock(Live().mutex);
    // Keepers without a thread are passed over: their writes belong to the owner's thread.
    for (Keeper* k : Live().keepers)
        if (k->thread_.joinable()) k->WaitWritten();
}

void Keeper::LogFailures() {
    std::vector<LogLine> failures;
    {
        const std::lock_guard<std::mutex> lock(mu_);
        // Swapped out under the lock and logged after it, so the log does not hold up the writer.
        failures.swap(failures_);
    }
    Log& log = ProblemLog();
    for (const LogLine& line : failures) log.Write(line.level, line.text);
}

std::string Keeper::TakeNotice(int language) {
    // Takes mu_ itself, so it has to come before the lock below.
    LogFailures();
    std::string text;
    const Prefs::Trouble settings = settings_ ? settings_->Troubles() : Prefs::Trouble{};
    const std::lock_guard<std::mutex> lock(mu_);
    const auto tell = [&](const std::string& what, bool& told, std::string_view pattern, std::string_view name,
                          const std::string& value) {
        if (what.empty() || told) return;
        told = true;
        if (!text.empty()) text += ' ';
        text += FillIn(HistoryText(pattern, language), {{name, value}});
    };
    // The name after the last slash: "/a/b/c.txt" gives "c.txt". Without a slash, npos + 1 wraps
    // to 0 and the whole text is kept.
    const auto file = [](const std::string& path) { return path.substr(path.find_last_of('/') + 1); };
    tell(keptAside_, keptAsideTold_, "Your stored history could not be read whole: it was kept aside as {file}.",
         "file", file(keptAside_));
    tell(settings.keptAside, settingsAsideTold_,
         "Your stored settings could not be read whole: they were kept aside as {file}.", "file",
         file(settings.keptAside));
    // The history and the settings refused for one cause: one sentence.
    const std::string cause = FailureCause(saveFailure_, language);
    if (!saveFailureTold_ && !settingsFailureTold_ && !saveFailure_.empty() && !settings.saveFailure.empty() &&
        cause == FailureCause(settings.saveFailure, language)) {
        // tell marks only the history's flag, so the settings' flag is set by hand; both calls
        // below then add nothing. If the history's failure was told earlier, the settings get
        // their own sentence.
        settingsFailureTold_ = true;
        tell(saveFailure_, saveFailureTold_, "Your history and settings could not be saved: {cause}.", "cause", cause);
    }
    tell(saveFailure_, saveFailureTold_, "Your history could not be saved: {cause}.", "cause", cause);
    tell(settings.saveFailure, settingsFailureTold_, "Your settings could not be saved: {cause}.", "cause",
         FailureCause(settings.saveFailure, language));
    return text;
}

}  // namespace orv::history
