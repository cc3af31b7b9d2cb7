/*
 * Keeps the solves of one copy in a vector held newest first, beside a map of deleted uids. Add,
 * Restore and Merge bring entries in; removals drop them and leave a record in the map, which
 * Taken and Merge consult so that a recorded uid is not taken in again. Ids come from nextId_,
 * which starts at 1, so 0 can mean refused.
 */
#include "history/history.h"

#include <algorithm>
#include <charconv>

namespace orv::history {

namespace {

// FNV-1a, 64 bits, over the texts with a separator no text holds.
struct Hash {
    std::uint64_t h = 14695981039346656037ull;
    void Add(std::string_view s) {
        // Unsigned, so a byte above 127 is not sign-extended and the hash does not depend on the
        // platform's char.
        for (unsigned char c : s) {
            h ^= c;
            h *= 1099511628211ull;
        }
        // Keeps the borders between texts: without it "ab", "c" and "a", "bc" would hash alike.
        h ^= 0x1F;  // the unit separator: control characters are never kept
        h *= 1099511628211ull;
    }
};

std::string Hex16(std::uint64_t n) {
    char text[16];
    const auto [end, ec] = std::to_chars(text, text + 16, n, 16);
    // to_chars writes no leading zeros: 255 comes out as "ff" and gets 14 zeros in front, for the
    // fixed length IsUid asks for.
    return std::string(16 - static_cast<std::size_t>(end - text), '0') + std::string(text, end);
}

}  // namespace

// Results and triangle stay out of the hash. The order of the Add calls is part of the uid, so
// changing it would give the same stored entry a different one.
std::string History::UidOf(const Entry& e) {
    Hash h;
    h.Add(e.figure);
    for (const auto& [name, text] : e.inputs) {
        h.Add(name);
        h.Add(text);
    }
    h.Add(UnitText(e.unit));
    h.Add(std::to_string(e.timeMs));
    return Hex16(h.h);
}

std::uint64_t History::Add(Entry e) {
    if (!EntryProblem(e).empty()) return 0;
    // Looks at the newest entry alone: solving A, B, A keeps three entries, while A, A keeps one.
    if (!entries_.empty() && SameSolve(entries_.front(), e)) {
        Entry& newest = entries_.front();
        newest.timeMs = e.timeMs;
        newest.results = std::move(e.results);
        newest.triangle = e.triangle;
        return newest.id;
    }
    if (e.uid.empty())
        e.uid = FreeUid(UidOf(e));
    else if (Taken(e.uid))
        return 0;  // deleted, or another copy's entry already here
    e.id = nextId_++;
    // Goes to the front without comparing times, so a caller with several entries must add them
    // oldest first.
    entries_.insert(entries_.begin(), std::move(e));
    if (entries_.size() > kMaxEntries) entries_.resize(kMaxEntries);
    return entries_.front().id;
}

std::uint64_t History::Restore(Entry e) {
    if (!EntryProblem(e).empty()) return 0;
    e.uid = FreeUid(e.uid.empty() ? UidOf(e) : e.uid);
    // Finds the first strictly older entry: among times 50, 30, 30, 10 a restored 30 goes before
    // the 10, after its equals.
    const auto at = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& k) { return k.timeMs < e.timeMs; });
    if (at == entries_.end() && entries_.size() >= kMaxEntries) return 0;  // older than all the kept ones
    e.id = nextId_++;
    const std::uint64_t id = e.id;
    entries_.insert(at, std::move(e));
    if (entries_.size() > kMaxEntries) entries_.resize(kMaxEntries);
    return id;
}

bool History::Taken(const std::string& uid) const {
    return deleted_.count(uid) != 0 ||
           std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.uid == uid; });
}

std::string History::FreeUid(const std::string& wanted) const {
    std::string uid = wanted;
    // Each round hashes the wanted uid with 1, 2 and so on, with no random part, so the same taken
    // uids lead to the same result.
    for (int salt = 1; Taken(uid); ++salt) {
        Hash h;
        h.Add(wanted);
        h.Add(std::to_string(salt));
        uid = Hex16(h.h);
    }
    return uid;
}

void History::Forget(const Entry& e) {
    NoteDeleted(e.uid, e.timeMs);
    PruneDeleted();
}

void History::NoteDeleted(const std::string& uid, std::int64_t timeMs) {
    auto [it, made] = deleted_.try_emplace(uid, timeMs);
    if (!made) it->second = std::max(it->second, timeMs);
}

bool History::RemoveAt(std::size_t index) {
    if (index >= entries_.size()) return false;
    // Comes before the erase, while the entry's uid and time can still be read.
    Forget(entries_[index]);
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(index));
    return true;
}

bool History::RemoveById(std::uint64_t id) {
    const auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.id == id; });
    if (it == entries_.end()) return false;
    return RemoveAt(static_cast<std::size_t>(it - entries_.begin()));
}

void History::Clear() {
    for (const Entry& e : entries_) NoteDeleted(e.uid, e.timeMs);
    entries_.clear();
    PruneDeleted();
}

void History::AddDeleted(const std::string& uid, std::int64_t timeMs) {
    NoteDeleted(uid, timeMs);
    std::erase_if(entries_, [&](const Entry& e) { return e.uid == uid; });
    PruneDeleted();
}

void History::PruneDeleted() {
    // The oldest records go first; rarely more than one at a time.
    while (deleted_.size() > kMaxDeleted) {
        auto oldest = deleted_.begin();
        for (auto it = deleted_.begin(); it != deleted_.end(); ++it)
            if (it->second < oldest->second) oldest = it;
        deleted_.erase(oldest);
    }
}

bool History::Merge(const History& other) {
    bool changed = false;
    // Deletions come first: they remove entries here and keep the other copy's from being added
    // below.
    for (const auto& [uid, time] : other.deleted_) NoteDeleted(uid, time);
    changed |= std::erase_if(entries_, [&](const Entry& e) { return deleted_.count(e.uid) != 0; }) != 0;
    for (const Entry& theirs : other.entries_) {
        if (deleted_.count(theirs.uid) != 0) continue;
        const auto mine =
            std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.uid == theirs.uid; });
        if (mine == entries_.end()) {
            Entry e = theirs;
            // Ids are counted separately in each History, so the other copy's id could clash with
            // one given here.
            e.id = nextId_++;
            entries_.push_back(std::move(e));
            changed = true;
        } else if (theirs.timeMs > mine->timeMs) {
            mine->timeMs = theirs.timeMs;
            mine->results = theirs.results;
            mine->triangle = theirs.triangle;
            changed = true;
        }
    }
    if (changed) {
        // Newest first by time, entries of one time in their order: an
        // insertion sort (a hundred or so entries, mostly in order already).
        for (std::size_t i = 1; i < entries_.size(); ++i)
            for (std::size_t j = i; j > 0 && entries_[j - 1].timeMs < entries_[j].timeMs; --j)
                std::swap(entries_[j - 1], entries_[j]);
        if (entries_.size() > kMaxEntries) entries_.resize(kMaxEntries);
    }
    // Left to the end: pruning earlier could drop a record that still has to keep out one of the
    // other copy's entries.
    PruneDeleted();
    return changed;
}

const Entry* History::FindById(std::uint64_t id) const {
    const auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.id == id; });
    return it == entries_.end() ? nullptr : &*it;
}

}  // namespace orv::history
