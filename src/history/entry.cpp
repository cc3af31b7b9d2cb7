/*
 * Decides whether a solve can be kept and whether two solves are the same. EntryProblem looks the
 * figure up first, because later tests depend on its row, and returns the first reason it finds as
 * text. Inputs and results both go through TextsProblem, which shares the CleanText test with
 * StorableText.
 */
#include "history/entry.h"

#include <set>

#include "history/figure_rows.h"

namespace orv::history {

std::string_view UnitText(AngleUnit unit) {
    switch (unit) {
        case AngleUnit::Degrees: return "deg";
        case AngleUnit::Radians: return "rad";
        case AngleUnit::None: break;
    }
    return "none";
}

std::optional<AngleUnit> UnitFromText(std::string_view text) {
    if (text == "deg") return AngleUnit::Degrees;
    if (text == "rad") return AngleUnit::Radians;
    if (text == "none") return AngleUnit::None;
    return std::nullopt;
}

// Texts are compared as typed, so "3" and "3.0" make different solves.
bool SameSolve(const Entry& a, const Entry& b) {
    return a.figure == b.figure && a.unit == b.unit && a.inputs == b.inputs;
}

namespace {

// Well-formed UTF-8 (no overlong forms, no surrogates) without C0 controls
// or DEL.
bool CleanText(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            if (c < 0x20 || c == 0x7F) return false;
            ++i;
            continue;
        }
        int more;
        std::uint32_t cp;
        // Lead bytes C0 and C1 could only begin overlong forms, so two-byte characters need no
        // range test below. For C3 A9, cp starts as 3 and becomes (3 << 6) | 0x29 = 0xE9.
        if (c >= 0xC2 && c <= 0xDF) {
            more = 1;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            more = 2;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            more = 3;
            cp = c & 0x07;
        } else
            return false;
        // The last continuation byte sits at i + more; this keeps s[i + k] in bounds when the text
        // ends in the middle of a character.
        if (i + more >= s.size()) return false;
        for (int k = 1; k <= more; ++k) {
            const auto d = static_cast<unsigned char>(s[i + k]);
            if ((d & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (d & 0x3F);
        }
        // Catches what the byte patterns let through: E0 80 80 decodes to 0, an overlong form, and
        // ED A0 80 to 0xD800, a surrogate.
        if ((more == 2 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) ||
            (more == 3 && (cp < 0x10000 || cp > 0x10FFFF)))
            return false;
        i += more + 1;
    }
    return true;
}

std::string TextsProblem(const NamedTexts& texts, const char* what) {
    if (texts.size() > kMaxNamedTexts) return std::string("more than ") + std::to_string(kMaxNamedTexts) + " " + what;
    // The views point into `texts`, which outlives this set.
    std::set<std::string_view> names;
    for (const auto& [name, text] : texts) {
        if (name.empty() || name.size() > kMaxNameBytes || !CleanText(name))
            return std::string("a bad name among the ") + what;
        if (!names.insert(name).second) return std::string(what) + " name \"" + name + "\" given twice";
        // An empty text passes; only names must be non-empty. Sizes count bytes, not characters.
        if (text.size() > kMaxTextBytes || !CleanText(text))
            return std::string("a bad text for ") + what + " \"" + name + "\"";
    }
    return {};
}

}  // namespace

bool StorableText(std::string_view text) { return text.size() <= kMaxTextBytes && CleanText(text); }

std::string EntryProblem(const Entry& e) {
    const FigureInfo* figure = FindFigure(e.figure);
    if (figure == nullptr) return "unknown figure";
    if (e.inputs.empty()) return "no inputs";
    if (auto why = TextsProblem(e.inputs, "inputs"); !why.empty()) return why;
    for (const auto& [name, text] : e.inputs)
        if (!HasKey(*figure, name)) return "input \"" + name + "\" is no field of the " + e.figure;
    // True for both mismatches: a figure with a unit given None, or a figure without one given
    // degrees or radians.
    if (figure->hasUnit == (e.unit == AngleUnit::None)) return "wrong angle unit for the " + e.figure;
    if (auto why = TextsProblem(e.results, "results"); !why.empty()) return why;
    if (e.timeMs < 0 || e.timeMs > kMaxTimeMs) return "time out of range";
    if (e.triangle != 1 && !(e.triangle == 2 && figure->second))
        return "no triangle " + std::to_string(e.triangle) + " of the " + e.figure;
    return {};
}

}  // namespace orv::history
