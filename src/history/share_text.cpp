#include "history/share_text.h"

#include <algorithm>
#include <deque>
#include <vector>

#include "history/figures.h"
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

std::span<const FigureName> FigureNames() {
    // Each row's name in the four languages, from the history's texts.
    static const auto names = [] {
        struct Names {
            std::deque<std::string> texts;  // owns what `names` views
            std::vector<FigureName> names;
        } n;
        for (const FigureInfo& f : Figures())
            for (int language : {kEnglish, kFrench, kPortuguese, kSpanish}) {
                n.texts.push_back(HistoryText(f.name, language));
                n.names.push_back({f.id, language, n.texts.back()});
            }
        return n;
    }();
    return names.names;
}

std::string_view FigureNameIn(std::string_view figure, int language, std::span<const FigureName> names) {
    const auto find = [&](int lang) {
        return std::find_if(names.begin(), names.end(),
                            [&](const FigureName& n) { return n.figure == figure && n.language == lang; });
    };
    auto it = find(language);
    if (it == names.end()) it = find(kEnglish);
    return it == names.end() ? figure : it->name;
}

std::string ShareText(const Entry& entry, int language, std::span<const FigureName> names) {
    if (language != kFrench && language != kPortuguese && language != kSpanish) language = kEnglish;
    const NamedTexts& values = entry.results.empty() ? entry.inputs : entry.results;
    std::string out(FigureNameIn(entry.figure, language, names));
    out += language == kFrench ? "\u00A0: " : ": ";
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
    if (IsAngleName(name)) {
        if (unit == AngleUnit::Degrees)
            out += "°";
        else if (unit == AngleUnit::Radians)
            out += " rad";
    }
    return out;
}

}  // namespace orv::history
