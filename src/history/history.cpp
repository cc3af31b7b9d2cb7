#include "history/history.h"

#include <algorithm>

namespace orv::history {

std::uint64_t History::Add(Entry e) {
    if (!EntryProblem(e).empty()) return 0;
    if (!entries_.empty() && SameSolve(entries_.front(), e)) {
        Entry& newest = entries_.front();
        newest.timeMs = e.timeMs;
        newest.results = std::move(e.results);
        return newest.id;
    }
    e.id = nextId_++;
    entries_.insert(entries_.begin(), std::move(e));
    if (entries_.size() > kMaxEntries) entries_.resize(kMaxEntries);
    return entries_.front().id;
}

bool History::RemoveAt(std::size_t index) {
    if (index >= entries_.size()) return false;
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(index));
    return true;
}

bool History::RemoveById(std::uint64_t id) {
    const auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.id == id; });
    if (it == entries_.end()) return false;
    entries_.erase(it);
    return true;
}

void History::Clear() { entries_.clear(); }

const Entry* History::FindById(std::uint64_t id) const {
    const auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.id == id; });
    return it == entries_.end() ? nullptr : &*it;
}

}  // namespace orv::history
