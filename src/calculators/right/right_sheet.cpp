// Right-triangle formula sheet texts. The templates carry their blanks exactly
// as the sheet shows them (a blank before some line breaks, two after some "=").
#include "calculators/right/right_sheet.h"

#include "calculators/common/formula_sheet.h"

namespace orv::right {

namespace {

using calc::Formula;

// The perimeter line every case shares.
constexpr Formula kPerimeter{"P = {a} + {b} + {c}", "\n\nP = {P}"};

// β from α, for the cases that start from α.
Formula BetaFromAlpha(bool degrees) {
    // Only the known angle is substituted, in the current unit: α = 30 in degrees gives "ß = 90 -
    // 30", then 60 as the result.
    return degrees ? Formula{"ß = 90 - {α}", " \n\nß = {ß}"} : Formula{"ß = (π/2) - {α}", " \n\nß = {ß}"};
}

// α from β, for the cases that start from β (two blanks after "α" in the
// numbers and result lines).
Formula AlphaFromBeta(bool degrees) {
    // The first piece has no braces around ß, so it stays a symbol; the second puts the number in.
    // The β counterpart has no such symbolic piece.
    return degrees ? Formula{"α = 90 - ß", "α  = 90 - {ß}", " \n\nα  = {α}"}
                   : Formula{"α = (π/2) - ß", "α  = (π/2) - {ß}", " \n\nα  = {α}"};
}

}  // namespace

// Turns the key back into a case, binds the solved numbers to placeholder names, and expands that
// case's five templates. Array position decides the target: element 0 goes to formula1, element 4
// to formula5.
std::optional<std::array<std::string, 5>> FormulaTexts(const std::string& caseKey, bool degrees, const SheetValues& v) {
    const std::optional<Case> c = CaseFromKey(caseKey);
    if (!c) return std::nullopt;
    // γ is left out because no template uses it. Placeholders must match these names exactly,
    // including the ß spelling and the difference between side {a} and area {A}.
    const calc::FormulaSheet s(
        {{"a", v.a}, {"b", v.b}, {"c", v.c}, {"α", v.alpha}, {"ß", v.beta}, {"A", v.area}, {"P", v.perimeter}});
    switch (*c) {
        case Case::AB:
            // The side-only cases put the perimeter third and end with both angles. Legs 3 and 4
            // lead to c = 5, A = 6 and P = 12.
            return s.Texts({
                {"c = √({b}² + {a}²)", "\n\nc = {c}"},
                {"A = ({b} * {a}) / 2", "\n\nA = {A}"},
                kPerimeter,
                {"ß = arctan({b} / {a})", "\n\nß =  {ß}"},
                {"α = arctan({a} / {b})", " \n\nα = {α}"},
            });
        case Case::AC:
            // The area is written with the two given sides only, the root standing in for b: a = 3
            // and c = 5 give (3 * 4) / 2 = 6.
            return s.Texts({
                {"b = √({c}² - {a}²)", " \n\nb =  {b}"},
                {"A = ({a} * √({c}² - {a}²))/2 ", "\n\nA = {A}"},
                kPerimeter,
                {"ß = arccos({a}/{c})", " \n\nß = {ß}"},
                {"α = arcsin({a}/{c})", " \n\nα =  {α}"},
            });
        case Case::BC:
            return s.Texts({
                {"a = √({c}² - {b}²)", "\n\na =  {a}"},
                {"A = ({b} * √({c}² - {b}²))/2", "\n\n A =  {A}"},
                kPerimeter,
                {"ß = arcsin({b}/{c})", " \n\nß = {ß}"},
                {"α = arccos({b}/{c})", " \n\nα = {α}"},
            });
        case Case::AAlpha:
            // With an angle given, only one angle remains to be found, so the lines are two sides,
            // area, perimeter, and the complementary angle last.
            return s.Texts({
                {"b = {a}/tan({α})", " \n\nb = {b}"},
                {"c = {a}/sin({α})", " \n\nc = {c}"},
                {"A = {a}²/(2*tan({α}))", " \n\nA = {A}"},
                kPerimeter,
                BetaFromAlpha(degrees),
            });
        case Case::BAlpha:
            return s.Texts({
                {"a = {b} * tan({α})", "\n\na = {a}"},
                {"c = {b}/cos({α})", " \n\nc = {c}"},
                {"A = ({b}² * tan({α}))/2", " \n\nA =  {A}"},
                kPerimeter,
                BetaFromAlpha(degrees),
            });
        case Case::CAlpha:
            // Both legs come straight from c, so neither line depends on the other; the solver
            // writes a first, while the sheet lists b first.
            return s.Texts({
                {"b = {c} * cos({α})", " \n\nb = {b}"},
                {"a = {c} * sin({α})", " \n\na = {a}"},
                {"A = ({c}² * sin({α}) * cos({α})) / 2", " \n\nA = {A}"},
                kPerimeter,
                BetaFromAlpha(degrees),
            });
        case Case::ABeta:
            // The angle appears inside tan and cos in the unit on screen, not converted to radians
            // as the solver needs it.
            return s.Texts({
                {"b = {a} * tan({ß})", " \n\nb = {b}"},
                {"c = {a}/cos({ß})", " \n\nc ={c}"},
                {"A = ({a}² * tan({ß}))/2 ", "\n\nA =  {A}"},
                kPerimeter,
                AlphaFromBeta(degrees),
            });
        case Case::BBeta:
            // b is opposite β, hence the divisions by tan and sin. With b = 1 and ß = 45 degrees,
            // a = 1 and A = 1 / 2 = 0.5.
            return s.Texts({
                {"a = {b}/tan({ß})", " \n\na = {a}"},
                {"c = {b}/sin({ß})", " \n\nc = {c}"},
                {"A = {b}²/(2*tan({ß}))", " \n\nA = {A}"},
                kPerimeter,
                AlphaFromBeta(degrees),
            });
        case Case::CBeta:
            return s.Texts({
                {"b = {c} * sin({ß})", " \n\nb = {b}"},
                {"a = {c} * cos({ß})", " \n\na = {a}"},
                {"A = ({c}² * sin({ß}) * cos({ß})) / 2", " \n\nA = {A}"},
                kPerimeter,
                AlphaFromBeta(degrees),
            });
    }
    // The nine cases above all return; a case added without its own lines would end here and leave
    // the sheet's texts in place.
    return std::nullopt;
}

}  // namespace orv::right
