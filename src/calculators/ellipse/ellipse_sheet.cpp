// Ellipse formula sheet texts, built from a few shared lines: every case
// reaches c, e, A and P by the same formulas once it has a and b. All numbers
// are in the user's culture.
#include "calculators/ellipse/ellipse_sheet.h"

#include "calculators/common/formula_sheet.h"

namespace orv::ellipse {

namespace {

using Texts = std::array<std::string, 4>;
using calc::Formula;

// "x = formula", "x = with the numbers", "x = value".
constexpr Formula kAFromBC{"a = √({b}² + {c}²)", "\n\na = {a}"};
constexpr Formula kAFromBE{"a = {b} / √(1 - {e}²)", "\n\na = {a}"};
constexpr Formula kAFromCE{"a = {c} / {e}", "\n\na = {a}"};
constexpr Formula kAFromBArea{"a = {A} / (π * {b})", "\n\na = {a}"};
constexpr Formula kAFromCArea{"a = √(({c}² + √({c}⁴ + 4 * ({A} / π)²)) / 2)", "\n\na = {a}"};
constexpr Formula kAFromEArea{"a = √({A} / (π * √(1 - {e}²)))", "\n\na = {a}"};
constexpr Formula kBFromAC{"b = √({a}² - {c}²)", "\n\nb = {b}"};
constexpr Formula kBFromAE{"b = {a} * √(1 - {e}²)", "\n\nb = {b}"};
constexpr Formula kBFromAArea{"b = {A} / (π * {a})", "\n\nb = {b}"};
constexpr Formula kCFromAB{"c = √({a}² - {b}²)", "\n\nc = {c}"};
constexpr Formula kCFromAE{"c = {a} * {e}", "\n\nc = {c}"};
constexpr Formula kEFromCA{"e = {c} / {a}", "\n\ne = {e}"};
constexpr Formula kArea{"A = π * {a} * {b}", "\n\nA = {A}"};

// A value found by a root search: "x: equation", the equation with the
// numbers (the unknown stays a symbol), "x = value".
constexpr Formula kBFromAP{"b: 4 * {a} * E(√(1 - b²/{a}²)) = {P}", "\n\nb = {b}"};
constexpr Formula kAFromBP{"a: 4 * a * E(√(1 - {b}²/a²)) = {P}", "\n\na = {a}"};
constexpr Formula kAFromCP{"a: 4 * a * E({c} / a) = {P}", "\n\na = {a}"};
constexpr Formula kEFromAreaP{"e: 4 * E(e) * √({A} / (π * √(1 - e²))) = {P}", "\n\ne = {e}"};

// The lines with E(e), the complete elliptic integral, whose value the numbers
// line shows too.
constexpr Formula kAFromEP{"a = P / (4 * E(e))", "a = {P} / (4 * E({e})) = {P} / (4 * {E})", "\n\na = {a}"};
constexpr Formula kPerimeter{"P = 4 * a * E(e)", "P = 4 * {a} * E({e}) = 4 * {a} * {E}", "\n\nP = {P}"};

}  // namespace

std::optional<Texts> FormulaTexts(const std::string& key, const Values& v, const Culture& culture) {
    const std::optional<Case> k = CaseFromKey(key);
    if (!k) return std::nullopt;
    const calc::FormulaSheet s({{"a", v.a},
                                {"b", v.b},
                                {"c", v.c},
                                {"e", v.e},
                                {"A", v.area},
                                {"P", v.perimeter},
                                {"E", static_cast<float>(CompleteE(v.e))}},
                               culture, calc::SheetNumbers::Local);
    switch (*k) {
        case Case::AB: return s.Texts({kCFromAB, kEFromCA, kArea, kPerimeter});
        case Case::AC: return s.Texts({kBFromAC, kEFromCA, kArea, kPerimeter});
        case Case::AE: return s.Texts({kCFromAE, kBFromAE, kArea, kPerimeter});
        case Case::BC: return s.Texts({kAFromBC, kEFromCA, kArea, kPerimeter});
        case Case::BE: return s.Texts({kAFromBE, kCFromAE, kArea, kPerimeter});
        case Case::CE: return s.Texts({kAFromCE, kBFromAC, kArea, kPerimeter});
        case Case::AArea: return s.Texts({kBFromAArea, kCFromAB, kEFromCA, kPerimeter});
        case Case::APerimeter: return s.Texts({kBFromAP, kCFromAB, kEFromCA, kArea});
        case Case::BArea: return s.Texts({kAFromBArea, kCFromAB, kEFromCA, kPerimeter});
        case Case::BPerimeter: return s.Texts({kAFromBP, kCFromAB, kEFromCA, kArea});
        case Case::CArea: return s.Texts({kAFromCArea, kBFromAArea, kEFromCA, kPerimeter});
        case Case::CPerimeter: return s.Texts({kAFromCP, kBFromAC, kEFromCA, kArea});
        case Case::EArea: return s.Texts({kAFromEArea, kBFromAE, kCFromAE, kPerimeter});
        case Case::EPerimeter: return s.Texts({kAFromEP, kBFromAE, kCFromAE, kArea});
        case Case::AreaPerimeter: return s.Texts({kEFromAreaP, kAFromEArea, kBFromAArea, kCFromAE});
    }
    return std::nullopt;
}

}  // namespace orv::ellipse
