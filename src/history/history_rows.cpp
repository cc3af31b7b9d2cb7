/*
 * Builds the texts of one history row from a kept entry. RowOf drives it: it joins the typed
 * values, takes one result from MainResult, formats the time and sets the parts into a translated
 * pattern for the spoken name. Wording comes from HistoryText, whose table is parsed once from
 * compiled-in JSON and which falls back to the English key, so a gap in the table shows English
 * instead of nothing. FillIn puts the values in by name, which lets a language order them its own
 * way.
 */
#include "history/history_rows.h"

#include <array>
#include <map>
#include <nlohmann/json.hpp>

#include "history/figure_rows.h"
#include "history/share_text.h"

namespace orv::history {

extern const char kHistoryTexts[];

namespace {

// The table's translations by English text: French, Portuguese, Spanish.
using Table = std::map<std::string, std::array<std::string, 3>, std::less<>>;

// Built on the first call; a function static is initialised once even when threads race for it.
const Table& Texts() {
    static const Table table = [] {
        Table t;
        // As a std::string, as the app's other JSON texts are read: one reader.
        const nlohmann::json j = nlohmann::json::parse(std::string(kHistoryTexts), nullptr, false);
        // With exceptions off, text that does not parse gives a discarded value, which is no
        // object: the table stays empty and lookups fall back to English.
        if (!j.is_object()) return t;
        for (const auto& [english, row] : j.items()) {
            std::array<std::string, 3> out;
            const char* keys[] = {"fr", "pt", "es"};
            // A missing or non-string cell stays empty, which HistoryText takes as untranslated.
            for (int i = 0; i < 3; ++i)
                if (row.is_object() && row.contains(keys[i]) && row[keys[i]].is_string())
                    out[i] = row[keys[i]].get<std::string>();
            t.emplace(english, std::move(out));
        }
        return t;
    }();
    return table;
}

// The numbers index the arrays filled in Texts, so their order must match its keys: fr, pt, es. -1
// means English.
int Column(int language) {
    switch (language) {
        case kFrench: return 0;
        case kPortuguese: return 1;
        case kSpanish: return 2;
        default: return -1;
    }
}

// Keeps the last two digits: 5 gives "05", 123 gives "23". n must not be negative.
std::string TwoDigits(int n) {
    return std::string(1, static_cast<char>('0' + n / 10 % 10)) + static_cast<char>('0' + n % 10);
}

}  // namespace

std::string HistoryText(std::string_view english, int language) {
    const int column = Column(language);
    if (column < 0) return std::string(english);
    const auto it = Texts().find(english);
    if (it == Texts().end() || it->second[column].empty()) return std::string(english);
    return it->second[column];
}

// One pass, and inserted text is not scanned again, so braces inside a value stay as they are.
// With only day = 3 given, "{day} {x}" becomes "3 {x}".
std::string FillIn(std::string_view pattern,
                   std::initializer_list<std::pair<std::string_view, std::string_view>> values) {
    std::string out;
    for (std::size_t i = 0; i < pattern.size();) {
        if (pattern[i] == '{') {
            const std::size_t end = pattern.find('}', i);
            if (end != std::string_view::npos) {
                const std::string_view name = pattern.substr(i + 1, end - i - 1);
                bool found = false;
                for (const auto& [key, text] : values)
                    if (key == name) {
                        out += text;
                        found = true;
                        break;
                    }
                if (found) {
                    i = end + 1;
                    continue;
                }
            }
        }
        // Also reached for a brace that is unclosed or names no value: it is copied and the scan
        // goes on just behind it.
        out += pattern[i++];
    }
    return out;
}

std::tm LocalTime(std::int64_t timeMs) {
    const std::time_t seconds = static_cast<std::time_t>(timeMs / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

std::string TimeText(const std::tm& local, int language) {
    static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // A month outside 0 to 11 shows as January rather than indexing past the array.
    const int month = local.tm_mon >= 0 && local.tm_mon < 12 ? local.tm_mon : 0;
    const std::string day = std::to_string(local.tm_mday), year = std::to_string(local.tm_year + 1900);
    const std::string monthName = HistoryText(kMonths[month], language);
    const std::string hour = TwoDigits(local.tm_hour), minute = TwoDigits(local.tm_min);
    return FillIn(HistoryText("{day} {month} {year}, {hour}:{minute}", language),
                  {{"day", day}, {"month", monthName}, {"year", year}, {"hour", hour}, {"minute", minute}});
}

// The pointer leads into e.results, so it holds only while the entry lives unchanged. With a and b
// typed, results a, b, c and no main result named by the figure, it is c.
const std::pair<std::string, std::string>* MainResult(const Entry& e) {
    const auto typed = [&](const std::string& name) {
        for (const auto& input : e.inputs)
            if (input.first == name) return true;
        return false;
    };
    const FigureInfo* figure = FindFigure(e.figure);
    if (figure && !figure->mainResult.empty())
        for (const auto& r : e.results)
            if (r.first == figure->mainResult) return &r;
    for (const auto& r : e.results)
        if (!typed(r.first)) return &r;
    for (const auto& r : e.results)
        if (r.first == "A") return &r;
    return nullptr;
}

RowTexts RowOf(const Entry& e, int language, const std::tm& local) {
    RowTexts row;
    const std::string_view between = Column(language) < 0 ? ", " : "; ";
    for (const auto& [name, text] : e.inputs) {
        if (!row.inputs.empty()) row.inputs += between;
        row.inputs += NamedValueText(name, text, e.unit);
    }
    if (const auto* main = MainResult(e)) row.result = NamedValueText(main->first, main->second, e.unit);
    row.time = TimeText(local, language);
    row.figure = FigureNameIn(e.figure, language);
    row.name = FillIn(HistoryText("{figure}: {inputs} — {result} — {time}", language),
                      {{"figure", row.figure}, {"inputs", row.inputs}, {"result", row.result}, {"time", row.time}});
    if (row.result.empty()) {
        // No main result: its part and one of the dashes go.
        const std::string gap = " —  — ";
        // An empty result leaves "a = 3 —  — 3 Jan 2027", which becomes "a = 3 — 3 Jan 2027". A
        // pattern without this exact gap is left alone.
        if (const auto at = row.name.find(gap); at != std::string::npos) row.name.replace(at, gap.size(), " — ");
    }
    return row;
}

}  // namespace orv::history
