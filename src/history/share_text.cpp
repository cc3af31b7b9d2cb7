#include "history/share_text.h"

#include <algorithm>

#include "history/figures.h"

namespace orv::history {

namespace {

constexpr FigureName kNames[] = {
    {"right", kEnglish, "Right triangle"},
    {"right", kFrench, "Triangle rectangle"},
    {"right", kPortuguese, "Triângulo retângulo"},
    {"right", kSpanish, "Triángulo rectángulo"},
    {"compact", kEnglish, "Right triangle, legs only"},
    {"compact", kFrench, "Triangle rectangle (côtés de l'angle droit)"},
    {"compact", kPortuguese, "Triângulo retângulo (dois catetos)"},
    {"compact", kSpanish, "Triángulo rectángulo (dos catetos)"},
    {"equilateral", kEnglish, "Equilateral triangle"},
    {"equilateral", kFrench, "Triangle équilatéral"},
    {"equilateral", kPortuguese, "Triângulo equilátero"},
    {"equilateral", kSpanish, "Triángulo equilátero"},
    {"isosceles", kEnglish, "Isosceles triangle"},
    {"isosceles", kFrench, "Triangle isocèle"},
    {"isosceles", kPortuguese, "Triângulo isósceles"},
    {"isosceles", kSpanish, "Triángulo isósceles"},
    {"scalene", kEnglish, "Scalene triangle"},
    {"scalene", kFrench, "Triangle scalène"},
    {"scalene", kPortuguese, "Triângulo escaleno"},
    {"scalene", kSpanish, "Triángulo escaleno"},
    {"rectangle", kEnglish, "Rectangle"},
    {"rectangle", kFrench, "Rectangle"},
    {"rectangle", kPortuguese, "Retângulo"},
    {"rectangle", kSpanish, "Rectángulo"},
    {"square", kEnglish, "Square"},
    {"square", kFrench, "Carré"},
    {"square", kPortuguese, "Quadrado"},
    {"square", kSpanish, "Cuadrado"},
    {"circle", kEnglish, "Circle"},
    {"circle", kFrench, "Cercle"},
    {"circle", kPortuguese, "Círculo"},
    {"circle", kSpanish, "Círculo"},
    {"ellipse", kEnglish, "Ellipse"},
    {"ellipse", kFrench, "Ellipse"},
    {"ellipse", kPortuguese, "Elipse"},
    {"ellipse", kSpanish, "Elipse"},
};

std::string_view Symbol(std::string_view name) {
    if (name == "alpha") return "α";
    if (name == "beta") return "β";
    if (name == "gamma") return "γ";
    return name;
}

}  // namespace

std::span<const FigureName> FigureNames() { return kNames; }

std::string_view FigureNameIn(std::string_view figure, int language, std::span<const FigureName> names) {
    const auto find = [&](int lang) {
        return std::find_if(names.begin(), names.end(),
                            [&](const FigureName& n) { return n.figure == figure && n.language == lang; });
    };
    auto it = find(language);
    if (it == names.end()) it = find(kEnglish);
    return it == names.end() ? figure : it->name;
}

std::string ShareText(const Entry& entry, int language, std::span<const FigureName> names) {
    if (language != kFrench && language != kPortuguese && language != kSpanish) language = kEnglish;
    const NamedTexts& values = entry.results.empty() ? entry.inputs : entry.results;
    std::string out(FigureNameIn(entry.figure, language, names));
    out += language == kFrench ? "\u00A0: " : ": ";
    const std::string_view between = language == kEnglish ? ", " : "; ";
    bool first = true;
    for (const auto& [name, text] : values) {
        if (!first) out += between;
        first = false;
        out += NamedValueText(name, text, entry.unit);
    }
    return out;
}

std::string NamedValueText(std::string_view name, std::string_view text, AngleUnit unit) {
    std::string out(Symbol(name));
    out += " = ";
    out += text;
    if (IsAngleName(name)) {
        if (unit == AngleUnit::Degrees)
            out += "°";
        else if (unit == AngleUnit::Radians)
            out += " rad";
    }
    return out;
}

}  // namespace orv::history
