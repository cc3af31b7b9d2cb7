#include "calculators/common/error_sentences.h"

#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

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

int Column(int language) {
    switch (language) {
        case lang::French: return 1;
        case lang::Portuguese: return 2;
        case lang::Spanish: return 3;
        default: return 0;
    }
}

// A preposition the sentence ends with, joined with the article the name
// starts with: "de" + "le côté a" is "du côté a".
struct Contraction {
    std::string_view preposition, article, joined;
};
constexpr Contraction kFrench[] = {
    {"de", "le ", "du "}, {"à", "le ", "au "}, {"de", "les ", "des "}, {"à", "les ", "aux "}};
constexpr Contraction kSpanish[] = {{"de", "el ", "del "}, {"a", "el ", "al "}};
constexpr Contraction kPortuguese[] = {{"de", "o ", "do "},    {"de", "a ", "da "},   {"em", "o ", "no "},
                                       {"em", "a ", "na "},    {"a", "o ", "ao "},    {"a", "a ", "à "},
                                       {"por", "o ", "pelo "}, {"por", "a ", "pela "}};

std::span<const Contraction> Contractions(int language) {
    switch (language) {
        case lang::French: return kFrench;
        case lang::Portuguese: return kPortuguese;
        case lang::Spanish: return kSpanish;
        default: return {};
    }
}

// `name` put after `out`: joined with the preposition before it, capitalised
// when it starts the sentence.
void Append(std::string& out, std::string name, int language) {
    for (const Contraction& c : Contractions(language)) {
        const std::string word = std::string(c.preposition) + " ";
        const bool after = out == word || (out.size() > word.size() && out.ends_with(word) &&
                                           out[out.size() - word.size() - 1] == ' ');
        if (!after || !name.starts_with(c.article)) continue;
        out.erase(out.size() - word.size());
        out += c.joined;
        out += name.substr(c.article.size());
        return;
    }
    if (out.empty() && !name.empty() && name[0] >= 'a' && name[0] <= 'z')
        name[0] = static_cast<char>(name[0] - 'a' + 'A');
    out += name;
}

std::string Fill(const char* pattern, std::string_view screen, int language, const std::string& limit, bool degrees) {
    std::string out;
    for (const char* p = pattern; *p;) {
        if (*p != '{') {
            out += *p++;
            continue;
        }
        const char* end = p + 1;
        while (*end && *end != '}') ++end;
        const std::string name(p + 1, end);
        if (name == "n") {
            out += limit;
        } else if (name == "u") {
            out += degrees ? "°" : " rad";
        } else if (std::string named = FieldNameIn(screen, name, language); !named.empty()) {
            Append(out, std::move(named), language);
        } else {
            out += "{" + name + "}";  // a field the table does not name: left as written, for the tests to find
        }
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
        // Read as a std::string, as every other JSON text of the app is: one
        // reader compiled in, not a second one for character arrays.
        const nlohmann::json table = nlohmann::json::parse(std::string(kErrorRows));
        for (const auto& [screen, rows] : table.items()) {
            if (screen == kShared || screen == kNames) continue;
            for (const nlohmann::json& row : rows) Add(screen, row);
        }
        // The rows every figure screen shares, after each one's own.
        const nlohmann::json& shared = table.at(kShared);
        for (const nlohmann::json& row : shared.at("rows")) Add(kShared, row);
        // Screen names parted by blanks (no streams: the browser core goes without them).
        const std::string screens = shared.at("screens").get<std::string>();
        for (std::size_t at = 0; at < screens.size();) {
            const std::size_t end = std::min(screens.find(' ', at), screens.size());
            if (end > at) {
                for (const nlohmann::json& row : shared.at("rows")) Add(screens.substr(at, end - at), row);
                sharing_.insert(screens.substr(at, end - at));
            }
            at = end + 1;
        }
        for (const auto& [screen, fields] : table.at(kNames).items())
            for (const auto& [field, forms] : fields.items())
                names_[screen][field] = {forms.at("en").get<std::string>(), forms.at("fr").get<std::string>(),
                                         forms.at("pt").get<std::string>(), forms.at("es").get<std::string>()};
    }
    Tables(const Tables&) = delete;
    Tables& operator=(const Tables&) = delete;

    std::span<const ErrorSentence> Of(std::string_view screen) const {
        const auto it = screens_.find(screen);
        if (it == screens_.end()) return {};
        return it->second;
    }

    // The screen's own name for the field, or the one the figure screens share.
    std::string NameOf(std::string_view screen, const std::string& field, int column) const {
        for (const std::string_view in : {screen, std::string_view(kShared)}) {
            if (in == kShared && in != screen && !sharing_.count(std::string(screen))) break;
            const auto names = names_.find(std::string(in));
            if (names == names_.end()) continue;
            const auto it = names->second.find(field);
            if (it != names->second.end()) return it->second[static_cast<std::size_t>(column)];
        }
        return "";
    }

private:
    static constexpr const char* kShared = "every figure";
    static constexpr const char* kNames = "names";

    void Add(const std::string& screen, const nlohmann::json& row) {
        screens_[screen].push_back({Keep(row, "code"), Keep(row, "fields"),
                                    texts_.emplace_back(row.value("zero", "")).c_str(), Keep(row, "en"),
                                    Keep(row, "fr"), Keep(row, "pt"), Keep(row, "es")});
    }
    const char* Keep(const nlohmann::json& row, const char* key) {
        return texts_.emplace_back(row.at(key).get<std::string>()).c_str();
    }

    std::deque<std::string> texts_;  // a deque: adding a text moves none of the others
    std::map<std::string, std::vector<ErrorSentence>, std::less<>> screens_;
    std::set<std::string> sharing_;  // the screens that take the shared rows and names
    std::map<std::string, std::map<std::string, std::array<std::string, 4>>> names_;
};

}  // namespace

const Tables& TheTables() {
    static const Tables tables;
    return tables;
}

std::span<const ErrorSentence> SentencesFor(std::string_view screen) { return TheTables().Of(screen); }

std::string FieldNameIn(std::string_view screen, const std::string& field, int language) {
    return TheTables().NameOf(screen, field, Column(language));
}

namespace {

// Names apart by white space.
std::vector<std::string> Names(std::string_view names) {
    constexpr std::string_view kSpace = " \t\n\v\f\r";
    std::vector<std::string> out;
    for (size_t at = names.find_first_not_of(kSpace); at != std::string_view::npos;) {
        const size_t end = names.find_first_of(kSpace, at);
        out.emplace_back(names.substr(at, end - at));
        at = names.find_first_not_of(kSpace, end);
    }
    return out;
}

}  // namespace

std::optional<Explanation> Explain(std::string_view screen, const std::string& errorLine, int language, bool degrees,
                                   const ZeroTest& isZero) {
    const std::string_view line = Trim(errorLine);
    if (line.empty()) return std::nullopt;
    // The longest code the line starts with: "ERR β >= n" before "ERR β >=";
    // for one code, the row whose values hold before the row for any values.
    const ErrorSentence* best = nullptr;
    size_t bestLength = 0;
    bool bestConditional = false;
    for (const ErrorSentence& row : SentencesFor(screen)) {
        const std::string_view code = Trim(row.code);
        if (line.substr(0, code.size()) != code) continue;
        const std::vector<std::string> zero = Names(row.zero);
        if (!zero.empty() && (!isZero || !std::all_of(zero.begin(), zero.end(), isZero))) continue;
        const bool conditional = !zero.empty();
        if (code.size() > bestLength || (code.size() == bestLength && conditional && !bestConditional)) {
            best = &row;
            bestLength = code.size();
            bestConditional = conditional;
        }
    }
    if (!best) return std::nullopt;
    const std::string limit(Trim(line.substr(bestLength)));
    Explanation e;
    e.sentence = Fill(InLanguage(*best, language), screen, language, limit, degrees);
    // "*" stands for the given fields.
    if (Trim(best->fields) == kGivenFields) {
        e.givenFields = true;
        return e;
    }
    e.fields = Names(best->fields);
    return e;
}

std::string NotANumberSentence(const std::string& text, std::string_view screen, const std::string& field,
                               int language) {
    std::string name = FieldNameIn(screen, field, language);
    if (name.empty()) name = field;
    switch (language) {
        case lang::French: return "«\u00a0" + text + "\u00a0», saisi pour " + name + ", n'est pas un nombre.";
        case lang::Portuguese: return "“" + text + "”, digitado para " + name + ", não é um número.";
        case lang::Spanish: return "«" + text + "», escrito para " + name + ", no es un número.";
        default: return "“" + text + "”, typed for " + name + ", is not a number.";
    }
}

}  // namespace orv::calc
