// Built-in culture table and the lookups by name, by POSIX locale name and by
// the locale variables. The machine's installed locales are never consulted.
#include "platform/culture.h"

#include <array>
#include <cstdlib>

namespace orv {
namespace {

// U+00A0 NO-BREAK SPACE and U+202F NARROW NO-BREAK SPACE in UTF-8.
constexpr const char* kNoBreakSpace = "\xC2\xA0";
constexpr const char* kNarrowNoBreakSpace = "\xE2\x80\xAF";

// The invariant culture must stay first because InvariantCulture() returns entry 0. The table is
// built once and never changes, so references and pointers into it stay valid for the rest of the
// run.
const std::array<Culture, 9>& Table() {
    static const std::array<Culture, 9> table = {{
        {"invariant", ".", ","},
        {"en-US", ".", ","},
        {"en-GB", ".", ","},
        {"fr-FR", ",", kNarrowNoBreakSpace},
        {"es-ES", ",", "."},
        {"pt-BR", ",", "."},
        {"pt-PT", ",", kNoBreakSpace},
        {"de-DE", ",", "."},
        {"it-IT", ",", "."},
    }};
    return table;
}

// Bare language -> its main culture.
struct LanguageDefault {
    const char* language;
    const char* culture;
};
// Each culture named here has to be in the table, or the bare language would come back as unknown.
constexpr std::array<LanguageDefault, 6> kLanguageDefaults = {{
    {"en", "en-US"},
    {"fr", "fr-FR"},
    {"es", "es-ES"},
    {"pt", "pt-BR"},
    {"de", "de-DE"},
    {"it", "it-IT"},
}};

// Handles ASCII letters only, which keeps the result independent of the C locale.
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Lower case, '_' read as '-'.
std::string Normalize(std::string_view name) {
    std::string out;
    out.reserve(name.size());
    for (char c : name) out.push_back(c == '_' ? '-' : Lower(c));
    return out;
}

// Only the table's name is lowered here; the first argument must already have gone through
// Normalize.
bool SameName(std::string_view normalized, std::string_view cultureName) {
    if (normalized.size() != cultureName.size()) return false;
    for (std::size_t i = 0; i < normalized.size(); ++i) {
        if (normalized[i] != Lower(cultureName[i])) return false;
    }
    return true;
}

}  // namespace

const Culture& InvariantCulture() { return Table()[0]; }

const Culture* FindCulture(std::string_view name) {
    const std::string key = Normalize(name);
    if (key.empty()) return &InvariantCulture();
    for (const Culture& c : Table()) {
        if (SameName(key, c.name)) return &c;
    }
    for (const LanguageDefault& d : kLanguageDefaults) {
        // Recurses one level at most, as the full name is found in the table. Only a bare language
        // gets here: "fr" gives fr-FR, but "fr-CA" matches nothing and returns null.
        if (key == d.language) return FindCulture(d.culture);
    }
    return nullptr;
}

const Culture& CultureFromLocaleName(std::string_view locale) {
    // language[_territory][.codeset][@modifier]
    const std::size_t cut = locale.find_first_of(".@");
    // Cutting comes before the comparison below, so "C.UTF-8" becomes "C" and is invariant, and
    // "fr_FR.UTF-8" becomes "fr_FR".
    if (cut != std::string_view::npos) locale = locale.substr(0, cut);
    if (locale.empty() || locale == "C" || locale == "POSIX") return InvariantCulture();
    const Culture* c = FindCulture(locale);
    return c != nullptr ? *c : InvariantCulture();
}

const Culture& CultureFromEnvironment() {
    for (const char* var : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(var);
        // The first non-empty variable decides even when its name is unknown: LC_ALL=xx with
        // LANG=fr_FR gives the invariant culture, not fr-FR.
        if (value != nullptr && *value != '\0') return CultureFromLocaleName(value);
    }
    return InvariantCulture();
}

}  // namespace orv
