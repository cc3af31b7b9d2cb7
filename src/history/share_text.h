// A solved figure as one line of text in a language, e.g.
// "Right triangle: a = 3, b = 4, c = 5, α = 36.8699°, β = 53.1301°": what
// "Share result" sends, the diagram's accessible name and a history row.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "history/entry.h"

namespace orv::history {

// Languages by the platform's number.
constexpr int kEnglish = 10, kFrench = 14, kPortuguese = 28, kSpanish = 34;

struct FigureName {
    std::string_view figure;  // a figure id
    int language;
    std::string_view name;
};

// The name of `figure` in `language`. From `names` when given: the English
// one when that language has none, the id when neither exists. Else the
// figure's row names it: its name key translated by the history's texts
// (assets/i18n/historial.json), the key itself in a language they lack, the
// id for a figure with no row.
std::string FigureNameIn(std::string_view figure, int language, std::span<const FigureName> names = {});

// "<symbol> = <text>" for a value named `name` ("alpha" is shown α), with
// the unit's mark after an angle: "°" in degrees, " rad" in radians.
std::string NamedValueText(std::string_view name, std::string_view text, AngleUnit unit);

// "<figure name>: <symbol> = <text>, ..." over the entry's results (its
// inputs when it has none), each text as it was shown; angles (alpha, beta,
// gamma, shown α, β, γ) carry "°" in degrees and " rad" in radians. French
// puts a no-break space before the colon; French, Portuguese and Spanish
// part the values with "; ", as their numbers may hold a decimal comma.
// A language outside the four reads as English.
std::string ShareText(const Entry& entry, int language, std::span<const FigureName> names = {});

}  // namespace orv::history
