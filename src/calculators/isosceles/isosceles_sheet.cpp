// Isosceles-triangle formula sheet texts. The templates carry their blanks
// exactly as the sheet shows them (a blank before some line breaks, none after
// "2 *" in some radian lines, two after one "=").
#include "calculators/isosceles/isosceles_sheet.h"

#include "calculators/common/formula_sheet.h"

namespace orv::iso {

namespace {

using calc::Formula;

// The perimeter line every case shares.
constexpr Formula kPerimeter{"P = 2 * {a} + {b}", " \n\nP = {P}"};

}  // namespace

// Each case yields five lines in the order the screen assigns them to formula1 to formula5. A line
// has the formula with its given values filled in, then the solved value after the line breaks.
// The values must already be in the unit that degrees names, because nothing is converted here.
std::optional<std::array<std::string, 5>> FormulaTexts(const std::string& caseKey, bool degrees, const SheetValues& v) {
    // The names in braces are looked up by these keys, so a template must write the apex angle as
    // ß, not as the Greek β. A symbol without braces stays a letter in the text.
    const calc::FormulaSheet s(
        {{"a", v.a}, {"b", v.b}, {"h", v.h}, {"α", v.alpha}, {"ß", v.beta}, {"A", v.area}, {"P", v.perimeter}});
    // ß from α, and α from ß (the cases with h or b), per unit.
    const Formula betaFromAlpha = degrees ? Formula{"ß = 180 - 2 * {α}", " \n\nß = {ß}"}
                                          : Formula{"ß = π - 2 * α", "ß = π - 2 *{α}", " \n\nß = {ß}"};
    // Follows from 2α + ß being a half turn: ß = 80 gives α = (180 - 80) / 2 = 50.
    const Formula alphaFromBeta = degrees ? Formula{"α = (180 - ß) / 2 ", "α = (180 - {ß}) /2", "\n\nα = {α}"}
                                          : Formula{"α = (π - {ß}) / 2", " \n\nα = {α}"};
    // Half the base and the height are the legs of a right triangle with a as hypotenuse: a = 5
    // and b = 6 give h = √(25 - 9) = 4.
    if (caseKey == "AB")
        return s.Texts({
            {"h = √({a}² - ({b}²/4))", " \n\nh = {h}"},
            {"A = ({b} * √({a}² - ({b}²/4))) / 2", " \n\nA = {A}"},
            kPerimeter,
            {"α = arccos({b} / (2 * {a}))", " \n\nα = {α}"},
            {"ß = 2 * arcsin({b} / (2 * {a}))", " \n\nß = {ß}"},
        });
    // The root is half the base, so the area needs no division by 2: a = 5 and h = 4 give b = 6
    // and A = 4 * 3 = 12.
    if (caseKey == "AH")
        return s.Texts({
            {"b = 2 * √({a}² - {h}²)", " \n\nb = {b}"},
            {"A = {h} * √({a}² - {h}²)", " \n\nA = {A}"},
            kPerimeter,
            {"α = arcsin({h} / {a})", " \n\nα = {α}"},
            {"ß = 2 * arccos({h} / {a})", " \n\nß = {ß}"},
        });
    // The height lies opposite α and half the base beside it, hence the sine for h and the cosine
    // for b.
    if (caseKey == "AAlpha")
        return s.Texts({
            {"h = {a} * sin({α})", " \n\nh = {h}"},
            {"b = 2 * {a} * cos({α})", " \n\nb = {b}"},
            {"A = a² * sin(α) * cos(α)", "A = {a}² * sin( {α}) * cos( {α})", " \n\nA = {A}"},
            kPerimeter,
            betaFromAlpha,
        });
    // Measured from half the apex angle, sine and cosine change places against the case with α.
    if (caseKey == "ABeta")
        return s.Texts({
            {"h = {a} * cos({ß} / 2)", " \n\nh = {h}"},
            {"b = 2 * {a} * sin({ß} / 2)", " \n\nb = {b}"},
            {"A = {a}² *  sin({ß} / 2) * cos({ß} / 2)", " \n\nA = {A}"},
            kPerimeter,
            degrees ? Formula{"α = (180 - {ß})/2", "\n\nα = {α}"} : Formula{"α = (π - {ß})/2", " \n\nα = {α}"},
        });
    // For b = 6 and h = 4 the side is √(16 + 36 / 4) = 5.
    if (caseKey == "BH")
        return s.Texts({
            {"a = √({h}² + ({b}² / 4))", " \n\na = {a}"},
            {"A = ({b} * {h}) / 2", " \n\nA = {A}"},
            kPerimeter,
            {"α = arctan(2 * {h} / {b})", " \n\nα = {α}"},
            {"ß = 2 * arctan({b} / (2 * {h}))", " \n\nß = {ß}"},
        });
    // Half the base is the known leg beside α, so the side divides by the cosine.
    if (caseKey == "BAlpha")
        return s.Texts({
            {"a = {b} / (2 * cos({α}))", " \n\na = {a}"},
            {"h = ({b} * tan({α})) / 2", " \n\nh = {h}"},
            {"A = ({b}² * tan({α})) / 4", " \n\nA = {A}"},
            kPerimeter,
            betaFromAlpha,
        });
    // Sine and tangent divide here, which is why Check refuses α = 0 for this case.
    if (caseKey == "HAlpha")
        return s.Texts({
            {"a = {h} / sin({α})", " \n\na =  {a}"},
            {"b = (2 * {h}) / tan({α})", " \n\nb = {b}"},
            {"A = {h}² / tan({α})", " \n\nA = {A}"},
            kPerimeter,
            betaFromAlpha,
        });
    // The height is the leg beside half the apex angle, so half the base is h times its tangent.
    if (caseKey == "HBeta")
        return s.Texts({
            {"a = {h} / cos({ß} / 2)", " \n\na = {a}"},
            {"b = 2 * {h} * tan({ß} / 2)", " \n\nb = {b}"},
            {"A = {h}² * tan({ß} / 2)", " \n\nA = {A}"},
            kPerimeter,
            alphaFromBeta,
        });
    // Half the base lies opposite half the apex angle, so sine and tangent divide and ß = 0 is
    // refused beforehand.
    if (caseKey == "BBeta")
        return s.Texts({
            {"a = {b} / (2 * sin({ß} / 2))", "\n\na = {a}"},
            {"h = {b} / (2 * tan({ß} / 2))", "\n\nh = {h}"},
            {"A = {b}² / (4 * tan({ß} / 2))", "\n\nA = {A}"},
            kPerimeter,
            alphaFromBeta,
        });
    // Reached for a key that is none of the nine; the caller then leaves its formula lines alone.
    return std::nullopt;
}

}  // namespace orv::iso
