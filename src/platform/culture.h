// Cultures for local number texts and culture parsing: a small built-in table,
// chosen by name or from the user's locale variables. Never consults the
// locales installed on the machine, so results are the same everywhere.
#pragma once

#include <string>
#include <string_view>

namespace orv {

struct Culture {
    std::string name;        // "invariant", "en-US", "fr-FR", ...
    std::string decimalSep;  // "." or ","
    std::string groupSep;    // "," / "." / U+00A0 ... (UTF-8)
};

// The invariant culture ('.' decimal, ',' group).
const Culture& InvariantCulture();

// Looks a culture up by name (case-insensitive, '-' or '_' between language
// and region; a bare language such as "fr" picks its main region). Returns
// nullptr for an unknown name.
const Culture* FindCulture(std::string_view name);

// Culture from a POSIX locale name such as "fr_FR.UTF-8" or "C"; unknown or
// empty names give the invariant culture.
const Culture& CultureFromLocaleName(std::string_view locale);

// Culture from the environment: the first non-empty of LC_ALL, LC_NUMERIC,
// LANG.
const Culture& CultureFromEnvironment();

}  // namespace orv
