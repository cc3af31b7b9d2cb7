// The history of solved figures: newest first, at most kMaxEntries; solving
// the same thing twice in a row keeps one entry with the newer time and
// results. Each entry has an id that stays the same while it is kept (ids
// are not stored: a loaded history numbers its entries afresh).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "history/entry.h"

namespace orv::history {

class History {
public:
    static constexpr std::size_t kMaxEntries = 100;

    // Keeps `e` as the newest entry (its id is ignored) and returns the id
    // it is kept under; the oldest entry goes beyond kMaxEntries. When the
    // newest entry is the same solve, that one takes e's time and results
    // and keeps its id. An entry with an EntryProblem is refused: 0.
    std::uint64_t Add(Entry e);

    // false when there is no such entry.
    bool RemoveAt(std::size_t index);
    bool RemoveById(std::uint64_t id);
    void Clear();

    const std::vector<Entry>& Entries() const { return entries_; }
    const Entry* FindById(std::uint64_t id) const;

private:
    std::vector<Entry> entries_;  // newest first
    std::uint64_t nextId_ = 1;
};

}  // namespace orv::history
