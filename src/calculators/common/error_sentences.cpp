#include "calculators/common/error_sentences.h"

#include <algorithm>
#include <deque>
#include <map>
#include <nlohmann/json.hpp>

#include "platform/system.h"

namespace orv::calc {

namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

const char* InLanguage(const ErrorSentence& row, int language) {
    switch (language) {
        case lang::French: return row.fr;
        case lang::Portuguese: return row.pt;
        case lang::Spanish: return row.es;
        default: return row.en;
    }
}

std::string Fill(const char* pattern, const std::function<std::string(const std::string&)>& label,
                 const std::string& limit, bool degrees) {
    std::string out;
    for (const char* p = pattern; *p;) {
        if (*p != '{') {
            out += *p++;
            continue;
        }
        const char* end = p + 1;
        while (*end && *end != '}') ++end;
        const std::string name(p + 1, end);
        if (name == "n")
            out += limit;
        else if (name == "u")
            out += degrees ? "°" : " rad";
        else
            out += label(name);
        p = *end ? end + 1 : end;
    }
    return out;
}

}  // namespace

// assets/i18n/errors.json, compiled in by the build.
extern const char kErrorRows[];

namespace {

// Every screen's rows, read from the table once; the texts they point into
// live as long as the program.
class Tables {
public:
    Tables() {
        const nlohmann::json table = nlohmann::json::parse(kErrorRows);
        for (const auto& [screen, rows] : table.items()) {
            if (screen == kShared) continue;
            for (const nlohmann::json& row : rows) Add(screen, row);
        }
        // The rows every figure screen shares, after each one's own.
        const nlohmann::json& shared = table.at(kShared);
        // Screen names parted by blanks (no streams: the browser core goes without them).
        const std::string screens = shared.at("screens").get<std::string>();
        for (std::size_t at = 0; at < screens.size();) {
            const std::size_t end = std::min(screens.find(' ', at), screens.size());
            if (end > at)
                for (const nlohmann::json& row : shared.at("rows")) Add(screens.substr(at, end - at), row);
            at = end + 1;
        }
    }
    Tables(const Tables&) = delete;
    Tables& operator=(const Tables&) = delete;

    std::span<const ErrorSentence> Of(std::string_view screen) const {
        const auto it = screens_.find(screen);
        if (it == screens_.end()) return {};
        return it->second;
    }

private:
    static constexpr const char* kShared = "every figure";

    void Add(const std::string& screen, const nlohmann::json& row) {
        screens_[screen].push_back({Keep(row, "code"), Keep(row, "fields"), Keep(row, "en"), Keep(row, "fr"),
                                    Keep(row, "pt"), Keep(row, "es")});
    }
    const char* Keep(const nlohmann::json& row, const char* key) {
        return texts_.emplace_back(row.at(key).get<std::string>()).c_str();
    }

    std::deque<std::string> texts_;  // a deque: adding a text moves none of the others
    std::map<std::string, std::vector<ErrorSentence>, std::less<>> screens_;
};

}  // namespace

std::span<const ErrorSentence> SentencesFor(std::string_view screen) {
    static const Tables tables;
    return tables.Of(screen);
}

std::optional<Explanation> Explain(std::string_view screen, const std::string& errorLine, int language,
                                   const std::function<std::string(const std::string&)>& label, bool degrees) {
    const std::string_view line = Trim(errorLine);
    if (line.empty()) return std::nullopt;
    // The longest code the line starts with: "ERR β >= n" before "ERR β >=".
    const ErrorSentence* best = nullptr;
    size_t bestLength = 0;
    for (const ErrorSentence& row : SentencesFor(screen)) {
        const std::string_view code = Trim(row.code);
        if (code.size() > bestLength && line.substr(0, code.size()) == code) {
            best = &row;
            bestLength = code.size();
        }
    }
    if (!best) return std::nullopt;
    const std::string limit(Trim(line.substr(bestLength)));
    Explanation e;
    e.sentence = Fill(InLanguage(*best, language), label, limit, degrees);
    // The field names, apart by white space; "*" stands for the given ones.
    const std::string_view names = best->fields;
    if (Trim(names) == kGivenFields) {
        e.givenFields = true;
        return e;
    }
    constexpr std::string_view kSpace = " \t\n\v\f\r";
    for (size_t at = names.find_first_not_of(kSpace); at != std::string_view::npos;) {
        const size_t end = names.find_first_of(kSpace, at);
        e.fields.emplace_back(names.substr(at, end - at));
        at = names.find_first_not_of(kSpace, end);
    }
    return e;
}

std::string NotANumberSentence(const std::string& text, const std::string& label, int language) {
    switch (language) {
        case lang::French: return "«\u00a0" + text + "\u00a0» dans " + label + " n'est pas un nombre.";
        case lang::Portuguese: return "“" + text + "” em " + label + " não é um número.";
        case lang::Spanish: return "«" + text + "» en " + label + " no es un número.";
        default: return "“" + text + "” in " + label + " is not a number.";
    }
}

}  // namespace orv::calc
