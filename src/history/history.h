// The history of solved figures: newest first, at most kMaxEntries; solving
// the same thing twice in a row keeps one entry with the newer time and
// results. Each entry has an id that stays the same while it is kept in this
// run, and a uid that is the same in every copy of the app: several copies
// (two players on one folder, two tabs) each keep a History and merge what
// the others stored (Merge), so an entry added by any copy is kept and a
// deletion by any copy holds. A deletion is kept as a record of the uid.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "history/entry.h"

namespace orv::history {

class History {
public:
    static constexpr std::size_t kMaxEntries = 100;
    // Deletion records kept, the newest by the deleted entry's time: enough
    // that no copy still holding a deleted entry brings it back.
    static constexpr std::size_t kMaxDeleted = 500;

    // Keeps `e` as the newest entry (its id is ignored) and returns the id
    // it is kept under; the oldest entry goes beyond kMaxEntries. When the
    // newest entry is the same solve, that one takes e's time, results and
    // triangle and keeps its id and uid. An entry without a uid is given one made
    // from what it holds (salted when that one is taken). An entry with an
    // EntryProblem, or whose given uid was deleted or is kept, is refused: 0.
    std::uint64_t Add(Entry e);
    // Brings back a deleted entry (an undo): kept under a new uid at its
    // time's place, so the deletion record of its old uid does not remove
    // it again in any copy. 0 when refused.
    std::uint64_t Restore(Entry e);

    // false when there is no such entry.
    bool RemoveAt(std::size_t index);
    bool RemoveById(std::uint64_t id);
    void Clear();

    // Takes in what another copy holds: its entries this one lacks (a uid
    // kept by both keeps the newer time), and its deletions. Then newest
    // first by time (entries of the same time keep their order), at most
    // kMaxEntries. True when the entries changed.
    bool Merge(const History& other);

    const std::vector<Entry>& Entries() const { return entries_; }
    const Entry* FindById(std::uint64_t id) const;
    // Deleted uids, each with the time of the entry it named.
    const std::map<std::string, std::int64_t>& Deleted() const { return deleted_; }
    void AddDeleted(const std::string& uid, std::int64_t timeMs);

    // The uid an entry without one is given: 16 hex digits of a hash of its
    // figure, inputs, unit and time, the same in every copy that reads it.
    static std::string UidOf(const Entry& e);

private:
    bool Taken(const std::string& uid) const;
    // `wanted`, or the first of its salted hashes no entry or deletion holds.
    std::string FreeUid(const std::string& wanted) const;
    void Forget(const Entry& e);
    // A deletion record of `uid`, keeping the newer time of two.
    void NoteDeleted(const std::string& uid, std::int64_t timeMs);
    void PruneDeleted();

    std::vector<Entry> entries_;  // newest first
    std::map<std::string, std::int64_t> deleted_;
    std::uint64_t nextId_ = 1;
};

}  // namespace orv::history
