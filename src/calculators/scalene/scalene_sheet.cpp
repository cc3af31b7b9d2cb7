// Scalene formula sheet texts. The templates carry their blanks exactly as the
// sheet shows them (a blank before some line breaks, none after some "="), and
// "{~x}" marks the few numbers written in the user's culture. Only the angle
// lines differ between degrees (180) and radians (π).
#include "calculators/scalene/scalene_sheet.h"

#include "calculators/common/formula_sheet.h"

namespace orv::scalene {

namespace {

using Texts = std::array<std::string, 6>;
using calc::Formula;

// The first piece is the rule with values in its slots, the last one the result line. a is the
// side that h stands on, so a = 3 and h = 4 put 3 and 4 in the fraction and 6 in the result.
constexpr Formula kArea{"A = ({a} * {h}) / 2", " \n\nA =  {A}"};
constexpr Formula kPerimeter{"P = {a} + {b} + {c}", " \n\nP = {P}"};

// Heron's formula, with n worked out between the symbols and the numbers.
constexpr Formula kHeron{
    "A = √(n * (n-a) * (n - b) * (n - c))\n\nn = (a + b + c)/2",
    "n = ({a} + {b} + {c})/2\n\nn = {~n} \n\nA = √({~n} * ({~n}- {a}) * ({~n} - {b}) * ({~n} - {c}))", " \n\nA = {A}"};
// Just the (n - b) factor takes n in the user's culture here; the other three n are plain number
// texts. In kHeron each n slot is in the culture format. n is half the perimeter, which
// SolveCaseABC leaves in Values.
constexpr Formula kHeightByHeron{"h = (2 / a) * √(n * (n-a) * (n - b) * (n - c))",
                                 "h = (2 / {a}) * √({n} * ({n}- {a}) * ({~n} - {b}) * ({n} - {c}))", "\n\nh = {h}"};

// The third angle from the other two, per unit.
struct ThirdAngle {
    // Both wordings use the same slots, since the angles in Values are already in the chosen unit;
    // nothing here converts them.
    Formula degrees, radians;
};
constexpr ThirdAngle kAlphaFromBetaGamma{{"α = 180 - {β} - {γ}", " \n\nα = {α}"},
                                         {"α = π - {β} - {γ}", " \n\nα = {α}"}};
constexpr ThirdAngle kBetaFromAlphaGamma{{"β = 180 - {α} - {γ}", " \n\nβ = {β}"},
                                         {"β = π - {α} - {γ}", " \n\nβ = {β}"}};
// Same value as kBetaFromAlphaGamma, with the known angles in the other order. Some cases print
// one order and some the other, so merging the two would change texts.
constexpr ThirdAngle kBetaFromGammaAlpha{{"β = 180 - {γ} - {α}", " \n\nβ = {β}"},
                                         {"β = π - {γ} - {α}", " \n\nβ = {β}"}};
constexpr ThirdAngle kGammaFromAlphaBeta{{"γ = 180 - {α} - {β}", " \n\nγ = {γ}"},
                                         {"γ = π - {α} - {β}", " \n\nγ = {γ}"}};
constexpr ThirdAngle kGammaFromBetaAlpha{{"γ = 180 - {β} - {α}", " \n\nγ = {γ}"},
                                         {"γ = π - {β} - {α}", " \n\nγ = {γ}"}};

// The law of cosines, for an angle and for a side.
constexpr Formula kAlphaByCosines{"α = arccos( ({a}² + {c}² - {b}²) / (2 * {a} * {c}) )", " \n\nα = {α}"};
// α faces side b, β faces c and γ faces a, so the square taken away is that of the facing side.
// With a = 3, b = 4, c = 5 this is arccos((9 + 16 - 25) / 24), or 90 degrees.
constexpr Formula kBetaByCosines{"β = arccos( ({a}² + {b}² - {c}²) / (2 * {a} * {b}) )", " \n\nβ = {β}"};
constexpr Formula kGammaByCosines{"γ = arccos( ({b}² + {c}² - {a}²) / (2 * {b} * {c}) )", " \n\nγ = {γ}"};
// The cosine takes the angle between the two known sides, and the result is the side facing it: γ
// lies between b and c, so it yields a.
constexpr Formula kAByCosines{"a = √( {b}² + {c}² - (2 * {b} * {c} * cos({γ})))", "\n\na = {a}"};
constexpr Formula kBByCosines{"b = √( {a}² + {c}² - (2 * {a} * {c} * cos({α})))", " \n\nb = {b}"};
constexpr Formula kCByCosines{"c = √( {a}² + {b}² - (2 * {a} * {b} * cos({β})))", " \n\nc = {c}"};

// The height and the lines that start from it.
constexpr Formula kHFromB{"h = {b} * sin({β})", "\n\nh = {h}"};
// The foot of h on the line of a makes right-angled triangles with b and c as their long sides. So
// b * sin(β) and c * sin(α) are the same h, and a case uses the side it knows.
constexpr Formula kHFromC{"h = {c} * sin({α})", "\n\nh = {h}"};
// No blank after the last "=", unlike kBetaFromH below. An arcsine gives at most 90 degrees, so
// this is the acute reading of α.
constexpr Formula kAlphaFromH{"α = arcsin( {h} / {c} )", " \n\nα ={α}"};
constexpr Formula kBetaFromH{"β = arcsin( {h} / {b} )", " \n\nβ = {β}"};
constexpr Formula kBFromH{"b = {h} / sin({β})", "\n\nb = {b}"};
constexpr Formula kCFromH{"c = {h} / sin({α})", "\n\nc = {c}"};

// The law of sines.
constexpr Formula kBetaBySines{"β = arcsin(({c} * sin({α})) / {b})", " \n\nβ = {β}"};
// This group rests on a / sin(γ) = b / sin(α) = c / sin(β), each side over the sine of the angle
// facing it.
constexpr Formula kAFromB{"a = {b} * sin({γ}) / sin({α})", " \n\na = {a}"};
constexpr Formula kAFromC{"a = {c} * sin({γ}) / sin({β})", " \n\na = {a}"};
constexpr Formula kBFromC{"b = {c} * sin({α}) / sin({β})", " \n\nb = {b}"};
// Same value as kAFromB; only the brackets differ, so the two can't stand in for each other on the
// sheet.
constexpr Formula kAFromBSines{"a = ({b} * sin({γ})) / (sin({α}))", " \n\na = {a}"};
constexpr Formula kAFromCSines{"a = ({c} * sin({γ})) / (sin({β}))", " \n\na = {a}"};
constexpr Formula kBFromASines{"b = ({a} * sin({α})) / (sin({γ}))", " \n\nb = {b}"};
constexpr Formula kBFromCSines{"b = ({c} * sin({α})) / (sin({β}))", " \n\nb = {b}"};
constexpr Formula kCFromASines{"c = ({a} * sin({β})) / (sin({γ}))", " \n\nc = {c}"};
constexpr Formula kCFromBSines{"c = ({b} * sin({β})) / (sin({α}))", " \n\nc = {c}"};

}  // namespace

// The keys are spelled as in the solver's case table, so a case added there needs its line here
// too, or it ends in nullopt. deg only picks a wording: it must be the unit v was solved in.
std::optional<Texts> FormulaTexts(const std::string& key, bool deg, const Values& v, const Culture& culture) {
    // Slot names are case-sensitive: a is a side while A is the area.
    const calc::FormulaSheet s({{"a", v.a},
                                {"b", v.b},
                                {"c", v.c},
                                {"h", v.h},
                                {"α", v.alpha},
                                {"β", v.beta},
                                {"γ", v.gamma},
                                {"A", v.area},
                                {"P", v.perimeter},
                                {"n", v.n}},
                               culture);
    const auto third = [deg](const ThirdAngle& t) { return deg ? t.degrees : t.radians; };
    // Every case but the three sides ends with the area and the perimeter.
    const auto sheet = [&s](const Formula& f1, const Formula& f2, const Formula& f3, const Formula& f4) {
        // The area line reads h, so each case that isn't given h derives it in its fourth line.
        return s.Texts({f1, f2, f3, f4, kArea, kPerimeter});
    };
    // With three sides Heron gives the area without h. The angles all come from cosines, and h
    // comes last, worked out from n.
    if (key == "ABC")
        return s.Texts({kHeron, kPerimeter, kAlphaByCosines, kBetaByCosines, kGammaByCosines, kHeightByHeron});
    // The β line differs from kBetaFromH only by the missing blank after "=", which is why it is
    // written out.
    if (key == "ABH")
        return sheet({"β = arcsin( {h} / {b} )", " \n\nβ ={β}"}, kCByCosines, kAlphaByCosines,
                     third(kGammaFromAlphaBeta));
    if (key == "ABAlpha")
        return sheet({"γ = arcsin(({a} * sin({α})) / {b})", " \n\nγ ={γ}"}, third(kBetaFromAlphaGamma),
                     {"c = sin({β}) * ({b} / sin({α}))", " \n\nc = {c}"}, kHFromB);
    // An angle between the two known sides: the third side comes first, because the cosine line
    // for γ needs it.
    if (key == "ABBeta") return sheet(kCByCosines, kGammaByCosines, third(kAlphaFromBetaGamma), kHFromB);
    // c takes γ in the culture format in its divisor, while the α line shows the same γ as a plain
    // number text.
    if (key == "ABGamma")
        return sheet({"α = arcsin(({b} * sin({γ})) / {a})", " \n\nα ={α}"}, third(kBetaFromAlphaGamma),
                     {"c = ({a} * sin({β})) / (sin({~γ}))", " \n\nc = {c}"}, kHFromB);
    if (key == "ACH") return sheet(kAlphaFromH, kBByCosines, kBetaByCosines, third(kGammaFromAlphaBeta));
    if (key == "ACAlpha") return sheet(kBByCosines, kBetaByCosines, third(kGammaFromBetaAlpha), kHFromC);
    // γ faces a and β faces c, hence a * sin(β) / c. Only this line shows β in the culture format;
    // kBFromCSines uses the plain text.
    if (key == "ACBeta")
        return sheet({"γ = arcsin(({a} * sin({~β})) / {c})", " \n\nγ = {γ}"}, third(kAlphaFromBetaGamma), kBFromCSines,
                     kHFromC);
    if (key == "ACGamma")
        return sheet({"β = arcsin(({c} * sin({γ})) / {a})", " \n\nβ = {β}"}, third(kAlphaFromBetaGamma), kBFromASines,
                     kHFromC);
    if (key == "AHAlpha") return sheet(kCFromH, kBByCosines, kGammaByCosines, third(kBetaFromGammaAlpha));
    if (key == "AHBeta") return sheet(kBFromH, kCByCosines, kGammaByCosines, third(kAlphaFromBetaGamma));
    if (key == "BCH") return sheet(kAlphaFromH, kBetaFromH, third(kGammaFromAlphaBeta), kAFromC);
    if (key == "BCAlpha") return sheet(kBetaBySines, third(kGammaFromBetaAlpha), kAByCosines, kHFromC);
    // The culture format falls on the side b here, not on an angle.
    if (key == "BCBeta")
        return sheet({"α = arcsin(({~b} * sin({β})) / {c})", " \n\nα = {α}"}, third(kGammaFromBetaAlpha), kAByCosines,
                     kHFromC);
    if (key == "BCGamma") return sheet(kAByCosines, kAlphaByCosines, third(kBetaFromGammaAlpha), kHFromC);
    // These are kBFromASines and kCFromASines but for γ in the culture format, so the shared
    // constants can't replace them.
    if (key == "AAlphaBeta")
        return sheet(third(kGammaFromBetaAlpha), {"b = ({a} * sin({α})) / (sin({~γ}))", " \n\nb = {b}"},
                     {"c = ({a} * sin({β})) / (sin({~γ}))", " \n\nc = {c}"}, kHFromC);
    if (key == "AAlphaGamma") return sheet(third(kBetaFromGammaAlpha), kBFromASines, kCFromASines, kHFromC);
    if (key == "ABetaGamma") return sheet(third(kAlphaFromBetaGamma), kBFromASines, kCFromASines, kHFromC);
    if (key == "BHAlpha")
        return sheet(kCFromH, kBetaBySines, third(kGammaFromBetaAlpha),
                     {"a = {b} * sin({γ}) / sin({~α})", " \n\na = {a}"});
    if (key == "BHGamma") return sheet(kBetaFromH, third(kAlphaFromBetaGamma), kAFromB, kCFromBSines);
    // As kAFromBSines and kCFromBSines, with α in the culture format in the divisor.
    if (key == "BAlphaBeta")
        return sheet(third(kGammaFromBetaAlpha), {"a = ({b} * sin({γ})) / (sin({~α}))", " \n\na = {a}"},
                     {"c = ({b} * sin({β})) / (sin({~α}))", " \n\nc = {c}"}, kHFromB);
    if (key == "BAlphaGamma") return sheet(third(kBetaFromGammaAlpha), kAFromBSines, kCFromBSines, kHFromB);
    if (key == "BBetaGamma") return sheet(third(kAlphaFromBetaGamma), kAFromBSines, kCFromBSines, kHFromB);
    if (key == "CHBeta") return sheet(kAlphaFromH, third(kGammaFromAlphaBeta), kAFromC, kBFromC);
    if (key == "CHGamma") return sheet(kAlphaFromH, third(kBetaFromGammaAlpha), kAFromC, kBFromC);
    if (key == "CAlphaBeta")
        return sheet(third(kGammaFromBetaAlpha), kAFromCSines, kBFromCSines, {"h = {c} * sin({~α})", "\n\nh = {h}"});
    // kBFromC with β in the culture format; the a line before it keeps the plain text for the same
    // angle.
    if (key == "CAlphaGamma")
        return sheet(third(kBetaFromGammaAlpha), kAFromC, {"b = {c} * sin({α}) / sin({~β})", " \n\nb = {b}"}, kHFromC);
    if (key == "CBetaGamma") return sheet(third(kAlphaFromBetaGamma), kAFromC, kBFromC, kHFromC);
    // c has to come before a, whose line takes c from it; b goes back to the given h.
    if (key == "HAlphaBeta") return sheet(third(kGammaFromBetaAlpha), kCFromH, kAFromC, kBFromH);
    if (key == "HAlphaGamma") return sheet(third(kBetaFromGammaAlpha), kCFromH, kAFromC, kBFromH);
    if (key == "HBetaGamma") return sheet(third(kAlphaFromBetaGamma), kCFromH, kAFromC, kBFromH);
    return std::nullopt;
}

}  // namespace orv::scalene
