// Right-triangle formula sheet texts. The literals carry their blanks exactly
// as the sheet shows them (a blank before some line breaks, two after some "=").
#include "calculators/right/right_sheet.h"

#include "platform/cat.h"
#include "platform/numbers.h"

namespace orv::right {

namespace {

using Texts = std::array<std::string, 5>;

std::string N(float v) { return orv::NumberText(v); }

// The perimeter line shared by the cases with an angle and the side-only cases.
std::string PerimeterLine(const SheetValues& v) {
    return Cat({"P = a + b + c\n\nP = ", N(v.a), " + ", N(v.b), " + ", N(v.c), "\n\nP = ", N(v.perimeter)});
}

// β from α, for the cases that start from α.
std::string BetaFromAlpha(bool degrees, const SheetValues& v) {
    if (degrees) return Cat({"ß = 90 - α\n\nß = 90 - ", N(v.alpha), " \n\nß = ", N(v.beta)});
    return Cat({"ß = (π/2) - α\n\nß = (π/2) - ", N(v.alpha), " \n\nß = ", N(v.beta)});
}

// α from β, for the cases that start from β (two blanks after "α" in the
// second and third lines).
std::string AlphaFromBeta(bool degrees, const SheetValues& v) {
    if (degrees) return Cat({"α = 90 - ß\n\nα  = 90 - ", N(v.beta), " \n\nα  = ", N(v.alpha)});
    return Cat({"α = (π/2) - ß\n\nα  = (π/2) - ", N(v.beta), " \n\nα  = ", N(v.alpha)});
}

Texts SheetAB(const SheetValues& v) {
    const std::string a = N(v.a), b = N(v.b), c = N(v.c);
    return {
        Cat({"c = √(b² + a²)\n\nc = √(", b, "² + ", a, "²)\n\nc = ", c}),
        Cat({"A = (b * a) / 2\n\nA = (", b, " * ", a, ") / 2\n\nA = ", N(v.area)}),
        PerimeterLine(v),
        Cat({"ß = arctan(b / a)\n\nß = arctan(", b, " / ", a, ")\n\nß =  ", N(v.beta)}),
        Cat({"α = arctan(a / b)\n\nα = arctan(", a, " / ", b, ") \n\nα = ", N(v.alpha)}),
    };
}

Texts SheetAC(const SheetValues& v) {
    const std::string a = N(v.a), b = N(v.b), c = N(v.c);
    return {
        Cat({"b = √(c² - a²)\n\nb = √(", c, "² - ", a, "²) \n\nb =  ", b}),
        Cat({"A = (a * √(c² - a²))/2 \n\nA = (", a, " * √(", c, "² - ", a, "²))/2 \n\nA = ", N(v.area)}),
        PerimeterLine(v),
        Cat({"ß = arccos(a/c)\n\nß = arccos(", a, "/", c, ") \n\nß = ", N(v.beta)}),
        Cat({"α = arcsin(a/c)\n\nα = arcsin(", a, "/", c, ") \n\nα =  ", N(v.alpha)}),
    };
}

Texts SheetBC(const SheetValues& v) {
    const std::string a = N(v.a), b = N(v.b), c = N(v.c);
    return {
        Cat({"a = √(c² - b²)\n\na = √(", c, "² - ", b, "²)\n\na =  ", a}),
        Cat({"A = (b * √(c² - b²))/2\n\nA = (", b, " * √(", c, "² - ", b, "²))/2\n\n A =  ", N(v.area)}),
        PerimeterLine(v),
        Cat({"ß = arcsin(b/c)\n\nß = arcsin(", b, "/", c, ") \n\nß = ", N(v.beta)}),
        Cat({"α = arccos(b/c)\n\nα = arccos(", b, "/", c, ") \n\nα = ", N(v.alpha)}),
    };
}

Texts SheetAAlpha(bool degrees, const SheetValues& v) {
    const std::string a = N(v.a), b = N(v.b), c = N(v.c), al = N(v.alpha);
    return {
        Cat({"b = a/tan(α)\n\nb = ", a, "/tan(", al, ") \n\nb = ", b}),
        Cat({"c = a/sin(α)\n\nc = ", a, "/sin(", al, ") \n\nc = ", c}),
        Cat({"A = a²/(2*tan(α))\n\nA = ", a, "²/(2*tan(", al, ")) \n\nA = ", N(v.area)}),
        PerimeterLine(v),
        BetaFromAlpha(degrees, v),
    };
}

Texts SheetBAlpha(bool degrees, const SheetValues& v) {
    const std::string a = N(v.a), b = N(v.b), c = N(v.c), al = N(v.alpha);
    return {
        Cat({"a = b * tan(α)\n\na = ", b, " * tan(", al, ")\n\na = ", a}),
        Cat({"c = b/cos(α)\n\nc = ", b, "/cos(", al, ") \n\nc = ", c}),
        Cat({"A = (b² * tan(α))/2\n\nA = (", b, "² * tan(", al, "))/2 \n\nA =  ", N(v.area)}),
        PerimeterLine(v),
        BetaFromAlpha(degrees, v),
    };
}

Texts SheetCAlpha(bool degrees, const SheetValues& v) {
    const std::string a = N(v.a), b = N(v.b), c = N(v.c), al = N(v.alpha);
    return {
        Cat({"b = c * cos(α)\n\nb = ", c, " * cos(", al, ") \n\nb = ", b}),
        Cat({"a = c * sin(α)\n\na = ", c, " * sin(", al, ") \n\na = ", a}),
        Cat({"A = (c² * sin(α) * cos(α)) / 2\n\nA = (", c, "² * sin(", al, ") * cos(", al,
             ")) / 2 \n\nA = ", N(v.area)}),
        PerimeterLine(v),
        BetaFromAlpha(degrees, v),
    };
}

Texts SheetABeta(bool degrees, const SheetValues& v) {
    const std::string a = N(v.a), b = N(v.b), c = N(v.c), be = N(v.beta);
    return {
        Cat({"b = a * tan(ß)\n\nb = ", a, " * tan(", be, ") \n\nb = ", b}),
        Cat({"c = a/cos(ß)\n\nc = ", a, "/cos(", be, ") \n\nc =", c}),
        Cat({"A = (a² * tan(ß))/2 \n\nA = (", a, "² * tan(", be, "))/2 \n\nA =  ", N(v.area)}),
        PerimeterLine(v),
        AlphaFromBeta(degrees, v),
    };
}

Texts SheetBBeta(bool degrees, const SheetValues& v) {
    const std::string a = N(v.a), b = N(v.b), c = N(v.c), be = N(v.beta);
    return {
        Cat({"a = b/tan(ß)\n\na = ", b, "/tan(", be, ") \n\na = ", a}),
        Cat({"c = b/sin(ß)\n\nc = ", b, "/sin(", be, ") \n\nc = ", c}),
        Cat({"A = b²/(2*tan(ß))\n\nA = ", b, "²/(2*tan(", be, ")) \n\nA = ", N(v.area)}),
        PerimeterLine(v),
        AlphaFromBeta(degrees, v),
    };
}

Texts SheetCBeta(bool degrees, const SheetValues& v) {
    const std::string a = N(v.a), b = N(v.b), c = N(v.c), be = N(v.beta);
    return {
        Cat({"b = c * sin(ß)\n\nb = ", c, " * sin(", be, ") \n\nb = ", b}),
        Cat({"a = c * cos(ß)\n\na = ", c, " * cos(", be, ") \n\na = ", a}),
        Cat({"A = (c² * sin(ß) * cos(ß)) / 2\n\nA = (", c, "² * sin(", be, ") * cos(", be,
             ")) / 2 \n\nA = ", N(v.area)}),
        PerimeterLine(v),
        AlphaFromBeta(degrees, v),
    };
}

}  // namespace

std::optional<std::array<std::string, 5>> FormulaTexts(const std::string& caseKey, bool degrees, const SheetValues& v) {
    const std::optional<Case> c = CaseFromKey(caseKey);
    if (!c) return std::nullopt;
    switch (*c) {
        case Case::AB: return SheetAB(v);
        case Case::AC: return SheetAC(v);
        case Case::BC: return SheetBC(v);
        case Case::AAlpha: return SheetAAlpha(degrees, v);
        case Case::BAlpha: return SheetBAlpha(degrees, v);
        case Case::CAlpha: return SheetCAlpha(degrees, v);
        case Case::ABeta: return SheetABeta(degrees, v);
        case Case::BBeta: return SheetBBeta(degrees, v);
        case Case::CBeta: return SheetCBeta(degrees, v);
    }
    return std::nullopt;
}

}  // namespace orv::right
