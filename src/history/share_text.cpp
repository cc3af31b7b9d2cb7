/*
 * Writes a solve as one line of text: the figure's name, then its values joined in the manner of
 * the language. ShareText gets the name from FigureNameIn and each value from NamedValueText.
 */
#include "history/share_text.h"

#include <algorithm>

#include "history/figure_rows.h"
#include "history/history_rows.h"

namespace orv::history {

namespace {

std::string_view Symbol(std::string_view name) {
    if (name == "alpha") return "α";
    if (name == "beta") return "β";
    if (name == "gamma") return "γ";
    return name;
}

}  // namespace

// A non-empty names replaces the figure table entirely: the asked language is tried, then English,
// then the bare figure id.
std::string FigureNameIn(std::string_view figure, int language, std::span<const FigureName> names) {
    if (names.empty()) {
        const FigureInfo* row = FindFigure(figure);
        return row ? HistoryText(row->name, language) : std::string(figure);
    }
    const auto find = [&](int lang) {
        return std::find_if(names.begin(), names.end(),
                            [&](const FigureName& n) { return n.figure == figure && n.language == lang; });
    };
    auto it = find(language);
    if (it == names.end()) it = find(kEnglish);
    return std::string(it == names.end() ? figure : it->name);
}

std::string ShareText(const Entry& entry, int language, std::span<const FigureName> names) {
    // Done before the name lookup, so name and punctuation agree on the language.
    if (language != kFrench && language != kPortuguese && language != kSpanish) language = kEnglish;
    const NamedTexts& values = entry.results.empty() ? entry.inputs : entry.results;
    std::string out = FigureNameIn(entry.figure, language, names);
    out += language == kFrench ? "\u00A0: " : ": ";
    // The semicolon keeps a decimal comma apart from the separator, as in "1,5; 2".
    const std::string_view between = language == kEnglish ? ", " : "; ";
    bool first = true;
    for (const auto& [name, text] : values) {
        if (!first) out += between;
        first = false;
        out += NamedValueText(name, text, entry.unit);
    }
    return out;
}

std::string NamedValueText(std::string_view name, std::string_view text, AngleUnit unit) {
    std::string out(Symbol(name));
    out += " = ";
    out += text;
    // Tests the original name, not its symbol. AngleUnit::None adds nothing, so 30 stays "30"
    // instead of "30°".
    if (IsAngleName(name)) {
        if (unit == AngleUnit::Degrees)
            out += "°";
        else if (unit == AngleUnit::Radians)
            out += " rad";
    }
    return out;
}

}  // namespace orv::history
