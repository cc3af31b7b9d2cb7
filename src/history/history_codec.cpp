/*
 * Turns a History into text and back: a header line with the version and the deletion records,
 * then one JSON object per entry, newest first. Reading goes on past damage where it can: a bad
 * entry line is skipped and counted, while an oversized text or a header of another version gives
 * an empty history. Deletion records are read before the entries, so History::Add can refuse an
 * entry whose uid was deleted. The Damage value tells the caller how the reading went.
 */
#include "history/history_codec.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <vector>

#include "history/text_store.h"
#include "platform/json_text.h"
#include "platform/log.h"

namespace orv::history {

using nlohmann::json;

namespace {

// Pairs in an array rather than an object, which in this library sorts its keys and holds each
// once: the order of the texts is kept.
json PairsJson(const NamedTexts& texts) {
    json a = json::array();
    for (const auto& [name, text] : texts) a.push_back(json::array({name, text}));
    return a;
}

// An array of [name, text] string pairs; nullopt for anything else.
std::optional<NamedTexts> PairsFrom(const json& v) {
    if (!v.is_array() || v.size() > kMaxNamedTexts) return std::nullopt;
    NamedTexts out;
    for (const json& p : v) {
        // The size test comes before p[0] and p[1]: on a const array an index past the end is
        // undefined.
        if (!p.is_array() || p.size() != 2 || !p[0].is_string() || !p[1].is_string()) return std::nullopt;
        out.emplace_back(p[0].get<std::string>(), p[1].get<std::string>());
    }
    return out;
}

// The entry on one line, or nullopt with `why`.
std::optional<Entry> EntryFrom(const std::string& line, std::string& why) {
    std::optional<json> j = ParseCheckedJson(line, why);
    if (!j) return std::nullopt;
    if (!j->is_object()) {
        why = "not an object";
        return std::nullopt;
    }
    // Checked first because operator[] on this non-const object would add a missing key as null;
    // it also lets the message name the key.
    for (const char* key : {"figure", "inputs", "unit", "results", "time"}) {
        if (!j->contains(key)) {
            why = std::string("no \"") + key + "\"";
            return std::nullopt;
        }
    }
    Entry e;
    const json& figure = (*j)["figure"];
    const json& unit = (*j)["unit"];
    const std::optional<std::int64_t> time = WholeNumber((*j)["time"]);
    std::optional<NamedTexts> inputs = PairsFrom((*j)["inputs"]);
    std::optional<NamedTexts> results = PairsFrom((*j)["results"]);
    const std::optional<AngleUnit> u = unit.is_string() ? UnitFromText(unit.get<std::string>()) : std::nullopt;
    if (!figure.is_string() || !u || !time || !inputs || !results) {
        why = "a field of the wrong kind";
        return std::nullopt;
    }
    // May be absent: uid then stays empty and History::Add makes one from the contents.
    if (j->contains("id")) {
        const json& id = (*j)["id"];
        if (!id.is_string() || !IsUid(id.get<std::string>())) {
            why = "an \"id\" that is not 16 hex digits";
            return std::nullopt;
        }
        e.uid = id.get<std::string>();
    }
    // Absent leaves the value Entry starts with; a number such as 0 or 3 refuses the whole line.
    if (j->contains("triangle")) {
        const std::optional<std::int64_t> triangle = WholeNumber((*j)["triangle"]);
        if (!triangle || (*triangle != 1 && *triangle != 2)) {
            why = "a \"triangle\" other than 1 or 2";
            return std::nullopt;
        }
        e.triangle = static_cast<int>(*triangle);
    }
    e.figure = figure.get<std::string>();
    e.inputs = std::move(*inputs);
    e.unit = *u;
    e.results = std::move(*results);
    e.timeMs = *time;
    // The same test History::Add makes, done here so that the reason can be logged, since Add just
    // returns 0.
    why = EntryProblem(e);
    if (!why.empty()) return std::nullopt;
    return e;
}

// The header's deletion records: [[uid, time], ...]; false when malformed.
bool DeletedFrom(const json& header, History& history) {
    // No list is no damage: EncodeHistory writes one only when there are records.
    if (!header.contains("deleted")) return true;
    const json& list = header["deleted"];
    if (!list.is_array() || list.size() > History::kMaxDeleted) return false;
    for (const json& d : list) {
        if (!d.is_array() || d.size() != 2 || !d[0].is_string() || !IsUid(d[0].get<std::string>())) return false;
        const std::optional<std::int64_t> time = WholeNumber(d[1]);
        if (!time) return false;
        history.AddDeleted(d[0].get<std::string>(), *time);
    }
    return true;
}

}  // namespace

bool IsUid(std::string_view text) {
    // Lower case only, the form UidOf writes: "00000000000000ff" passes, "00000000000000FF" does
    // not.
    return text.size() == 16 && std::all_of(text.begin(), text.end(),
                                            [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

std::string EncodeHistory(const History& history) {
    json header = {{"history", kHistoryVersion}};
    if (!history.Deleted().empty()) {
        json deleted = json::array();
        for (const auto& [uid, time] : history.Deleted()) deleted.push_back(json::array({uid, time}));
        header["deleted"] = std::move(deleted);
    }
    // dump() without an indent stays on one line and escapes line breaks inside texts, so the
    // reader can split at '\n'. The entries below rely on the same.
    std::string text = header.dump();
    text += '\n';
    for (const Entry& e : history.Entries()) {
        // The "id" key holds the uid; the entry's numeric id is not written, since Add gives a new
        // one on reading.
        json j = {{"id", e.uid},
                  {"figure", e.figure},
                  {"inputs", PairsJson(e.inputs)},
                  {"unit", UnitText(e.unit)},
                  {"results", PairsJson(e.results)},
                  {"time", e.timeMs}};
        // Only where it is not the first: a key that builds without it pass over.
        if (e.triangle != 1) j["triangle"] = e.triangle;
        // Every kept entry is valid UTF-8 (EntryProblem), so nothing is replaced.
        text += j.dump(-1, ' ', false, json::error_handler_t::replace);
        text += '\n';
    }
    return text;
}

History DecodeHistory(const std::string& text, Log& log, Damage* damage) {
    History history;
    Damage ignored;
    Damage& d = damage ? *damage : ignored;
    d = Damage::None;
    if (text.empty()) return history;
    if (text.size() > kMaxHistoryText) {
        log.Warning("The history is larger than " + std::to_string(kMaxHistoryText) + " bytes: it is read as empty");
        d = Damage::Unread;
        return history;
    }
    std::vector<std::string_view> lines;
    // A final '\n' makes no extra line: a header, '\n', one entry and '\n' give two lines. text is
    // not empty here, so there is at least one line and front() below is valid.
    for (std::size_t pos = 0; pos < text.size();) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        lines.push_back(std::string_view(text).substr(pos, end - pos));
        pos = end + 1;
    }
    std::string why;
    const std::optional<json> header = ParseCheckedJson(std::string(lines.front()), why);
    std::int64_t version = -1;  // no header
    if (header && header->is_object() && header->contains("history"))
        version = WholeNumber((*header)["history"]).value_or(-1);
    // -1 stands for a header that is missing, unreadable or without a whole number as its version;
    // the warning then says there is no header.
    if (version != kHistoryVersion) {
        log.Warning(version >= 0 ? "The history is of version " + std::to_string(version) + ", not " +
                                       std::to_string(kHistoryVersion) + ": it is read as empty"
                                 : std::string("The history has no header: it is read as empty"));
        // A higher version is told apart from the other failures, so the caller can treat it
        // differently.
        d = version > kHistoryVersion ? Damage::Newer : Damage::Unread;
        return history;
    }
    if (!DeletedFrom(*header, history)) {
        log.Warning("The history's deletion records are damaged: they are left out");
        d = Damage::Lines;
    }
    // A damaged text can hold thousands of bad lines: the first few are
    // named, the rest counted in one more warning.
    constexpr std::size_t kNamedSkips = 10;
    // Holds the lines that parsed. Add may still turn one away, such as a second entry with a uid
    // already kept; that is not counted in skipped.
    std::vector<Entry> read;
    std::size_t skipped = 0;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        // A blank line is passed over without a warning and does not count as damage.
        if (lines[i].empty()) continue;
        if (std::optional<Entry> e = EntryFrom(std::string(lines[i]), why))
            read.push_back(std::move(*e));
        else if (++skipped <= kNamedSkips)
            log.Warning("History line " + std::to_string(i + 1) + " skipped: " + why);
    }
    // 25 bad lines give 10 named warnings and one that says 15 more.
    if (skipped > kNamedSkips) log.Warning(std::to_string(skipped - kNamedSkips) + " more history lines skipped");
    if (skipped > 0) d = Damage::Lines;
    // Newest first in the text; added oldest first so the order stays and
    // the model's rules (merge, limit) hold for what is read.
    for (auto it = read.rbegin(); it != read.rend(); ++it) history.Add(std::move(*it));
    return history;
}

}  // namespace orv::history
