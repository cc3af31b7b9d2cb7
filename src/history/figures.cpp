#include "history/figures.h"

#include <algorithm>

namespace orv::history {

namespace {

// Read-only fields (results written into input boxes) are left out: a link
// or a stored solve only ever fills what the user can type.
constexpr FigureKey kRight[] = {
    {"a", "ladoA"}, {"b", "ladoB"}, {"c", "ladoC"}, {"alpha", "anguloAlpha"}, {"beta", "anguloBeta"}};
constexpr FigureKey kCompact[] = {{"a", "ladoA"}, {"b", "ladoB"}};
constexpr FigureKey kEquilateral[] = {{"a", "ladoA"}, {"h", "ladoh"}};
constexpr FigureKey kIsosceles[] = {
    {"a", "ladoA"}, {"b", "ladoB"}, {"h", "ladoh"}, {"alpha", "anguloAlpha"}, {"beta", "anguloBeta"}};
constexpr FigureKey kScalene[] = {{"a", "ladoA"},          {"b", "ladoB"},           {"c", "ladoC"},
                                  {"h", "ladoH"},          {"alpha", "anguloAlpha"}, {"beta", "anguloBeta"},
                                  {"gamma", "anguloGamma"}};
constexpr FigureKey kRectangle[] = {{"a", "ladoA"}, {"b", "ladoB"}};
constexpr FigureKey kSquare[] = {{"a", "ladoA"}, {"d", "ladoD"}};
constexpr FigureKey kCircle[] = {{"r", "ladoR"}, {"d", "ladoD"}, {"L", "ladoL"}};
// Semi-axes a and b, focal distance c, eccentricity e, area A, perimeter P.
// Its screen is still being built: its field names (and how it reads
// numbers) are filled in with it.
constexpr FigureKey kEllipse[] = {{"a", ""}, {"b", ""}, {"c", ""}, {"e", ""}, {"A", ""}, {"P", ""}};

constexpr auto kComma = NumberReading::DecimalComma;
constexpr auto kCulture = NumberReading::Culture;
constexpr FigureInfo kFigures[] = {
    {"right", kRight, true, kComma},
    {"compact", kCompact, true, kCulture},
    {"equilateral", kEquilateral, true, kComma},
    {"isosceles", kIsosceles, true, kComma},
    {"scalene", kScalene, true, kComma},
    {"rectangle", kRectangle, true, kCulture},
    {"square", kSquare, true, kComma},
    {"circle", kCircle, false, kComma},
    {"ellipse", kEllipse, false, kComma},
};

}  // namespace

std::span<const FigureInfo> Figures() { return kFigures; }

const FigureInfo* FindFigure(std::string_view id, std::span<const FigureInfo> figures) {
    const auto it = std::find_if(figures.begin(), figures.end(), [&](const FigureInfo& f) { return f.id == id; });
    return it == figures.end() ? nullptr : &*it;
}

bool HasKey(const FigureInfo& figure, std::string_view key) {
    return std::any_of(figure.keys.begin(), figure.keys.end(), [&](const FigureKey& k) { return k.key == key; });
}

bool IsAngleName(std::string_view name) { return name == "alpha" || name == "beta" || name == "gamma"; }

}  // namespace orv::history
