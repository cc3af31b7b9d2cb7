// Isosceles-triangle formula sheet texts. The literals carry their blanks
// exactly as the sheet shows them (a blank before some line breaks, none after
// "2 *" in some radian lines, two after one "=").
#include "calculators/isosceles/isosceles_sheet.h"

#include <utility>

#include "platform/cat.h"
#include "platform/numbers.h"

namespace orv::iso {

namespace {

using Texts = std::array<std::string, 5>;

// The number texts of the values, made once per fill.
struct Values {
    std::string a, b, h, al, be, ar, per;
};

Values NumberTexts(const SheetValues& v) {
    using orv::NumberText;
    return {NumberText(v.a),    NumberText(v.b),    NumberText(v.h),        NumberText(v.alpha),
            NumberText(v.beta), NumberText(v.area), NumberText(v.perimeter)};
}

// The perimeter line every case shares.
std::string PerimeterLine(const Values& s) {
    return Cat({"P = 2 * a + b\n\nP = 2 * ", s.a, " + ", s.b, " \n\nP = ", s.per});
}

Texts SheetAB(bool, const Values& s) {
    return {
        Cat({"h = √(a² - (b²/4))\n\nh = √(", s.a, "² - (", s.b, "²/4)) \n\nh = ", s.h}),
        Cat({"A = (b * √(a² - (b²/4))) / 2\n\nA = (", s.b, " * √(", s.a, "² - (", s.b, "²/4))) / 2 \n\nA = ", s.ar}),
        PerimeterLine(s),
        Cat({"α = arccos(b / (2 * a))\n\nα = arccos(", s.b, " / (2 * ", s.a, ")) \n\nα = ", s.al}),
        Cat({"ß = 2 * arcsin(b / (2 * a))\n\nß = 2 * arcsin(", s.b, " / (2 * ", s.a, ")) \n\nß = ", s.be}),
    };
}

Texts SheetAH(bool, const Values& s) {
    return {
        Cat({"b = 2 * √(a² - h²)\n\nb = 2 * √(", s.a, "² - ", s.h, "²) \n\nb = ", s.b}),
        Cat({"A = h * √(a² - h²)\n\nA = ", s.h, " * √(", s.a, "² - ", s.h, "²) \n\nA = ", s.ar}),
        PerimeterLine(s),
        Cat({"α = arcsin(h / a)\n\nα = arcsin(", s.h, " / ", s.a, ") \n\nα = ", s.al}),
        Cat({"ß = 2 * arccos(h / a)\n\nß = 2 * arccos(", s.h, " / ", s.a, ") \n\nß = ", s.be}),
    };
}

Texts SheetAAlpha(bool degrees, const Values& s) {
    return {
        Cat({"h = a * sin(α)\n\nh = ", s.a, " * sin(", s.al, ") \n\nh = ", s.h}),
        Cat({"b = 2 * a * cos(α)\n\nb = 2 * ", s.a, " * cos(", s.al, ") \n\nb = ", s.b}),
        Cat({"A = a² * sin(α) * cos(α)\n\nA = ", s.a, "² * sin( ", s.al, ") * cos( ", s.al, ") \n\nA = ", s.ar}),
        PerimeterLine(s),
        degrees ? "ß = 180 - 2 * α\n\nß = 180 - 2 * " + s.al + " \n\nß = " + s.be
                : "ß = π - 2 * α\n\nß = π - 2 *" + s.al + " \n\nß = " + s.be,
    };
}

Texts SheetABeta(bool degrees, const Values& s) {
    return {
        Cat({"h = a * cos(ß / 2)\n\nh = ", s.a, " * cos(", s.be, " / 2) \n\nh = ", s.h}),
        Cat({"b = 2 * a * sin(ß / 2)\n\nb = 2 * ", s.a, " * sin(", s.be, " / 2) \n\nb = ", s.b}),
        Cat({"A = a² *  sin(ß / 2) * cos(ß / 2)\n\nA = ", s.a, "² *  sin(", s.be, " / 2) * cos(", s.be,
             " / 2) \n\nA = ", s.ar}),
        PerimeterLine(s),
        degrees ? "α = (180 - ß)/2\n\nα = (180 - " + s.be + ")/2\n\nα = " + s.al
                : "α = (π - ß)/2\n\nα = (π - " + s.be + ")/2 \n\nα = " + s.al,
    };
}

Texts SheetBH(bool, const Values& s) {
    return {
        Cat({"a = √(h² + (b² / 4))\n\na = √(", s.h, "² + (", s.b, "² / 4)) \n\na = ", s.a}),
        Cat({"A = (b * h) / 2\n\nA = (", s.b, " * ", s.h, ") / 2 \n\nA = ", s.ar}),
        PerimeterLine(s),
        Cat({"α = arctan(2 * h / b)\n\nα = arctan(2 * ", s.h, " / ", s.b, ") \n\nα = ", s.al}),
        Cat({"ß = 2 * arctan(b / (2 * h))\n\nß = 2 * arctan(", s.b, " / (2 * ", s.h, ")) \n\nß = ", s.be}),
    };
}

Texts SheetBAlpha(bool degrees, const Values& s) {
    return {
        Cat({"a = b / (2 * cos(α))\n\na = ", s.b, " / (2 * cos(", s.al, ")) \n\na = ", s.a}),
        Cat({"h = (b * tan(α)) / 2\n\nh = (", s.b, " * tan(", s.al, ")) / 2 \n\nh = ", s.h}),
        Cat({"A = (b² * tan(α)) / 4\n\nA = (", s.b, "² * tan(", s.al, ")) / 4 \n\nA = ", s.ar}),
        PerimeterLine(s),
        degrees ? "ß = 180 - 2 * α\n\nß = 180 - 2 * " + s.al + " \n\nß = " + s.be
                : "ß = π - 2 * α\n\nß = π - 2 *" + s.al + " \n\nß = " + s.be,
    };
}

Texts SheetHAlpha(bool degrees, const Values& s) {
    return {
        Cat({"a = h / sin(α)\n\na = ", s.h, " / sin(", s.al, ") \n\na =  ", s.a}),
        Cat({"b = (2 * h) / tan(α)\n\nb = (2 * ", s.h, ") / tan(", s.al, ") \n\nb = ", s.b}),
        Cat({"A = h² / tan(α)\n\nA = ", s.h, "² / tan(", s.al, ") \n\nA = ", s.ar}),
        PerimeterLine(s),
        degrees ? "ß = 180 - 2 * α\n\nß = 180 - 2 * " + s.al + " \n\nß = " + s.be
                : "ß = π - 2 * α\n\nß = π - 2 *" + s.al + " \n\nß = " + s.be,
    };
}

Texts SheetHBeta(bool degrees, const Values& s) {
    return {
        Cat({"a = h / cos(ß / 2)\n\na = ", s.h, " / cos(", s.be, " / 2) \n\na = ", s.a}),
        Cat({"b = 2 * h * tan(ß / 2)\n\nb = 2 * ", s.h, " * tan(", s.be, " / 2) \n\nb = ", s.b}),
        Cat({"A = h² * tan(ß / 2)\n\nA = ", s.h, "² * tan(", s.be, " / 2) \n\nA = ", s.ar}),
        PerimeterLine(s),
        degrees ? "α = (180 - ß) / 2 \n\nα = (180 - " + s.be + ") /2\n\nα = " + s.al
                : "α = (π - ß) / 2\n\nα = (π - " + s.be + ") / 2 \n\nα = " + s.al,
    };
}

Texts SheetBBeta(bool degrees, const Values& s) {
    return {
        Cat({"a = b / (2 * sin(ß / 2))\n\na = ", s.b, " / (2 * sin(", s.be, " / 2))\n\na = ", s.a}),
        Cat({"h = b / (2 * tan(ß / 2))\n\nh = ", s.b, " / (2 * tan(", s.be, " / 2))\n\nh = ", s.h}),
        Cat({"A = b² / (4 * tan(ß / 2))\n\nA = ", s.b, "² / (4 * tan(", s.be, " / 2))\n\nA = ", s.ar}),
        PerimeterLine(s),
        degrees ? "α = (180 - ß) / 2 \n\nα = (180 - " + s.be + ") /2\n\nα = " + s.al
                : "α = (π - ß) / 2\n\nα = (π - " + s.be + ") / 2 \n\nα = " + s.al,
    };
}
}  // namespace

std::optional<std::array<std::string, 5>> FormulaTexts(const std::string& caseKey, bool degrees, const SheetValues& v) {
    using Filler = Texts (*)(bool, const Values&);
    static const std::pair<const char*, Filler> kSheets[] = {
        {"AB", &SheetAB},         {"AH", &SheetAH},       {"AAlpha", &SheetAAlpha},
        {"ABeta", &SheetABeta},   {"BH", &SheetBH},       {"BAlpha", &SheetBAlpha},
        {"HAlpha", &SheetHAlpha}, {"HBeta", &SheetHBeta}, {"BBeta", &SheetBBeta},
    };
    for (const auto& [key, fill] : kSheets) {
        if (caseKey == key) return fill(degrees, NumberTexts(v));
    }
    return std::nullopt;
}

}  // namespace orv::iso
