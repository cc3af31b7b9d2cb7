// The texts of one row of the history list in a language: the values as they
// were typed, the main result, when it was solved (a short date and time in
// the machine's time zone) and the row's spoken name. Month names and text
// patterns come from the history screen's table, assets/i18n/historial.json
// (compiled in); figure names from share_text.h. Knows nothing of the scene.
#pragma once

#include <cstdint>
#include <ctime>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "history/entry.h"

namespace orv::history {

// The history table's text for `english` in `language`: `english` itself in
// English, in a language outside the four, or when the table lacks it.
std::string HistoryText(std::string_view english, int language);

// `pattern` with each "{name}" replaced by its text.
std::string FillIn(std::string_view pattern,
                   std::initializer_list<std::pair<std::string_view, std::string_view>> values);

// `timeMs` (UTC milliseconds) in the machine's time zone.
std::tm LocalTime(std::int64_t timeMs);
// "3 Jan 2027, 14:05"; French "3 janv. 2027 à 14:05", Portuguese
// "3 de jan. de 2027, 14:05", Spanish "3 ene. 2027, 14:05".
std::string TimeText(const std::tm& local, int language);

// The figure's own main result where it names one (figure_rows.h) and the entry
// holds it; else the first result that is no input, else the area; nullptr
// when the entry has none of them.
const std::pair<std::string, std::string>* MainResult(const Entry& e);

struct RowTexts {
    std::string figure;  // "Right triangle"
    std::string inputs;  // "a = 3, b = 4"; French, Portuguese, Spanish part them with "; "
    std::string result;  // "c = 5"; empty when there is no main result
    std::string time;
    std::string name;  // "Right triangle: a = 3, b = 4 — c = 5 — 3 Jan 2027, 14:05"
};
RowTexts RowOf(const Entry& e, int language, const std::tm& local);

}  // namespace orv::history
