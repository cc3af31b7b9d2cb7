// The app's history of solved figures for one run: every successful
// calculation is kept (History's rules: newest first, at most 100, the same
// solve twice in a row once), read from and written to a TextStore.
//
// A press must not wait for the disk: a change is in memory at once and the
// history is written behind it, the newest state only. With a background
// store a writer thread merges and writes (changes that come while it
// writes go into its next write); otherwise (the page, memory stores) the
// write runs on the next frame. Flush, the destructor and FlushAll (the exit
// signals) wait for the newest state to be written.
//
// Other copies of the app may keep the same history (two players on one
// folder, two tabs): each write merges what the store holds into this
// copy's entries under the store's lock, so their entries and deletions are
// kept; Refresh takes theirs into the list shown here. A stored history that
// cannot be read whole is kept aside before a new one replaces it.
//
// Failures are logged on the owner's thread at its next use of the keeper,
// on the problem log (the player says them), and the history stays in
// memory. The user hears of them once a run: TakeNotice.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "history/entry.h"
#include "history/history.h"
#include "history/text_store.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/scene_fwd.h"

namespace orv::history {

class Keeper {
public:
    explicit Keeper(Engine& engine);
    ~Keeper();
    Keeper(const Keeper&) = delete;
    Keeper& operator=(const Keeper&) = delete;

    static Keeper& Of(Engine& engine);

    // Where the keeper's problems are logged (the engine's log unless set):
    // the host's problem log, so the player says them as they happen.
    void SetProblemLog(Log& log) { problems_ = &log; }

    // Where the history is kept: `make` builds a store on a log. The history
    // is loaded from it now (bad entries skipped with a warning; a text that
    // cannot be read whole kept aside and the good entries written back).
    // With `background` the writes run on a thread, through a second store
    // of `make` whose log is the keeper's own. Without a call, the history
    // lives in memory only.
    using StoreMaker = std::function<std::unique_ptr<TextStore>(Log&)>;
    void UseStore(const StoreMaker& make, bool background);

    // Keeps the solve a figure screen shows, with what was typed as its
    // press started (see ReadSolve); 0 when the screen shows none.
    std::uint64_t Keep(Component& screen, NamedTexts typed);
    // What was typed at the press that last solved `screen`; empty when it
    // was never solved in this run.
    NamedTexts TypedAtSolve(const Component& screen) const;

    // Keeps an entry as it is (its time included); 0 when refused.
    std::uint64_t Add(Entry entry);
    bool Remove(std::uint64_t id);
    void Clear();
    // Brings back a deleted entry (see History::Restore).
    std::uint64_t Restore(Entry entry);

    // Takes in what other copies of the app stored since this one last
    // looked (a list about to be shown). Reads the store: not on a press.
    void Refresh();

    // Newest first. Owner's thread only.
    const std::vector<Entry>& Entries() const { return history_.Entries(); }
    const Entry* Find(std::uint64_t id) const { return history_.FindById(id); }

    // Heard after each change of the entries (a history list redraws).
    using Listener = std::function<void()>;
    void SetListener(Listener listener) { listener_ = std::move(listener); }

    // The clock of new entries (tests set a fixed one): UTC milliseconds.
    using Clock = std::function<std::int64_t()>;
    void SetClock(Clock clock) { clock_ = std::move(clock); }
    // That clock's time now (the history list times its undo offer by it).
    std::int64_t Now() const { return clock_(); }

    // What the user should hear of the history's keeping, in `language`,
    // each kind once a run: that it could not be saved (and why), that a
    // stored history was kept aside, that a setting could not be saved.
    // Empty when there is nothing new.
    std::string TakeNotice(int language);
    // The preference store whose troubles (a damaged file kept aside, a
    // write that failed) are told with the history's; it outlives the keeper.
    void WatchSettings(const Prefs& prefs) { settings_ = &prefs; }

    // Waits until the newest state is written, then logs any failures.
    void Flush();
    // Every live keeper's newest state written; logs nothing. Any thread.
    static void FlushAll();

private:
    struct Outcome;
    // damageSaid: the stored text's damage was logged already.
    Outcome Save(TextStore& store, Log& log, const History& snapshot, bool damageSaid = false);
    void WriteNow();
    void Changed();
    void WriterLoop();
    void WaitWritten();
    void LogFailures();
    void StopWriter();
    void Heard(const Outcome& outcome);
    Log& ProblemLog();

    Engine& engine_;
    Log* problems_ = nullptr;
    History history_;
    Listener listener_;
    Clock clock_;
    std::map<const Component*, NamedTexts> typedAtSolve_;
    std::unique_ptr<TextStore> store_;  // loads; writes when there is no writer thread
    bool writePosted_ = false;
    // What the store held after the last write, as merged then (the
    // writing side's: the writer thread's when there is one).
    History disk_;
    bool diskKnown_ = false;
    // The writer thread's side, under mu_.
    std::mutex mu_;
    std::condition_variable wake_, written_;
    std::unique_ptr<TextStore> writerStore_;
    Log writerLog_;
    // history_ changes under mu_ (the owner reads it without: only the owner
    // changes it); the writer copies it under mu_.
    bool dirty_ = false;  // a change the writer has not taken yet
    bool writing_ = false;
    bool stop_ = false;
    std::vector<LogLine> failures_;
    // The user's notices, under mu_: what happened, and whether it was told.
    const Prefs* settings_ = nullptr;
    std::string saveFailure_, keptAside_;
    bool saveFailureTold_ = false, keptAsideTold_ = false, settingsFailureTold_ = false, settingsAsideTold_ = false;
    std::thread thread_;
};

}  // namespace orv::history
