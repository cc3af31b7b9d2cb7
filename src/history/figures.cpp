/*
 * Holds the constant rows of nine figures and the lookups over them. A row ties a figure's id to
 * its screen class, handlers, typed fields and result texts, and refers to the key and result
 * arrays defined before it. The find functions scan the rows they are given and return a pointer
 * into them, while HasKey looks inside a single row. Names are compared exactly, so case matters
 * throughout.
 */
#include "history/figures.h"

#include <algorithm>

namespace orv::history {

namespace {

// Read-only fields (results written into input boxes) are left out: a link
// or a stored solve only ever fills what the user can type.
constexpr FigureKey kRight[] = {
    {"a", "ladoA"}, {"b", "ladoB"}, {"c", "ladoC"}, {"alpha", "anguloAlpha"}, {"beta", "anguloBeta"}};
// Only the two legs can be typed; the hypotenuse, angles and height appear among the results
// alone.
constexpr FigureKey kCompact[] = {{"a", "ladoA"}, {"b", "ladoB"}};
// Field spellings differ between screens: the height is "ladoh" here and for the isosceles
// triangle but "ladoH" for the scalene one, so a name cannot be carried over from another row.
constexpr FigureKey kEquilateral[] = {{"a", "ladoA"}, {"h", "ladoh"}};
constexpr FigureKey kIsosceles[] = {
    {"a", "ladoA"}, {"b", "ladoB"}, {"h", "ladoh"}, {"alpha", "anguloAlpha"}, {"beta", "anguloBeta"}};
constexpr FigureKey kScalene[] = {{"a", "ladoA"},          {"b", "ladoB"},           {"c", "ladoC"},
                                  {"h", "ladoH"},          {"alpha", "anguloAlpha"}, {"beta", "anguloBeta"},
                                  {"gamma", "anguloGamma"}};
constexpr FigureKey kRectangle[] = {{"a", "ladoA"}, {"b", "ladoB"}};
// The diagonal is a key here because it can be typed, while the rectangle has "d" only among its
// results.
constexpr FigureKey kSquare[] = {{"a", "ladoA"}, {"d", "ladoD"}};
constexpr FigureKey kCircle[] = {{"r", "ladoR"}, {"d", "ladoD"}, {"L", "ladoL"}};
// Semi-axes a and b, focal distance c, eccentricity e, area A, perimeter P.
constexpr FigureKey kEllipse[] = {{"a", "semiejeA"},      {"b", "semiejeB"},   {"c", "distanciaFocal"},
                                  {"e", "excentricidad"}, {"A", "areaElipse"}, {"P", "perimetroElipse"}};

// The main results each screen shows, in its order: sides, height, angles,
// then area and perimeter.
constexpr FigureResult kRightResults[] = {
    {"a", "resultadoA"},       {"b", "resultadoB"}, {"c", "resultadoC"}, {"alpha", "resultadoAlpha"},
    {"beta", "resultadoBeta"}, {"h", "altura"},     {"A", "area"},       {"P", "perimetro"}};
// The key, not the spelling of the text, says what a value is: "c" is shown in "resultadoD" here
// and in "resultadoC" on the right triangle's screen.
constexpr FigureResult kCompactResults[] = {
    {"a", "resultadoA"},       {"b", "resultadoB"}, {"c", "resultadoD"}, {"alpha", "resultadoAlpha"},
    {"beta", "resultadoBeta"}, {"h", "altura"},     {"A", "area"},       {"P", "perimetro"}};
constexpr FigureResult kEquilateralResults[] = {
    {"a", "resultadoA"}, {"h", "resultadoh"}, {"A", "area"}, {"P", "perimetro"}};
constexpr FigureResult kIsoscelesResults[] = {
    {"a", "resultadoA"},       {"b", "resultadoB"}, {"h", "resultadoh"}, {"alpha", "resultadoAlpha"},
    {"beta", "resultadoBeta"}, {"A", "area"},       {"P", "perimetro"}};
constexpr FigureResult kScaleneResults[] = {
    {"a", "resultadoA"},         {"b", "resultadoB"},       {"c", "resultadoC"},         {"h", "resultadoH"},
    {"alpha", "resultadoAlpha"}, {"beta", "resultadoBeta"}, {"gamma", "resultadoGamma"}, {"A", "area"},
    {"P", "perimetro"}};
// The second triangle's card and cells.
constexpr FigureResult kScaleneSecondResults[] = {
    {"a", "resultadoSegundoA"},         {"b", "resultadoSegundoB"},         {"c", "resultadoSegundoC"},
    {"h", "resultadoSegundoH"},         {"alpha", "resultadoSegundoAlpha"}, {"beta", "resultadoSegundoBeta"},
    {"gamma", "resultadoSegundoGamma"}, {"A", "resultadoSegundoArea"},      {"P", "resultadoSegundoPerimetro"}};
// The second results use the same nine keys in the same order as kScaleneResults, so each value of
// the first triangle has its counterpart.
constexpr SecondView kScaleneSecond{"verSegundoTriangulo", "VerSegundoTriangulo", kScaleneSecondResults};
// The rectangle's diagonal is solved into its field.
constexpr FigureResult kRectangleResults[] = {
    {"a", "resultadoA"}, {"b", "resultadoB"}, {"d", "ladoD"}, {"A", "area"}, {"P", "perimetro"}};
constexpr FigureResult kSquareResults[] = {{"a", "resultadoA"}, {"d", "resultadoD"}, {"A", "area"}, {"P", "perimetro"}};
// There is no "P" entry, since the circumference "L" already is the perimeter.
constexpr FigureResult kCircleResults[] = {
    {"r", "resultadoR"}, {"d", "resultadoD"}, {"L", "resultadoL"}, {"A", "area"}};
// "a" is a semi-axis and "A" the area, so folding the case of keys would merge two values. The
// area's text is "resultadoArea" here, not "area" as on the other screens.
constexpr FigureResult kEllipseResults[] = {{"a", "resultadoA"}, {"b", "resultadoB"},    {"c", "resultadoC"},
                                            {"e", "resultadoE"}, {"A", "resultadoArea"}, {"P", "resultadoP"}};

// With this reading "1,5" becomes "1.5" before parsing, whatever the device's culture.
constexpr auto kComma = NumberReading::DecimalComma;
// Used by the compact and rectangle rows only; the same typed text can give another number under
// another culture.
constexpr auto kCulture = NumberReading::Culture;
// Values are matched to members by position, so a new member in the middle of the struct shifts
// the ones after it. The four screen names run class, calculate, clear, show; being all strings,
// two swapped ones would still compile. Handler names repeat between rows ("CalcularTriangulo"
// stands in five), so a handler alone does not identify a figure.
constexpr FigureInfo kFigures[] = {
    {"right",
     kRight,
     true,
     kComma,
     kRightResults,
     {"CALCULAR", "CalcularTriangulo", "Limpiar", "ActivarCanvasTrianguloRectangulo"},
     "right-triangle",
     nullptr},
    {"compact",
     kCompact,
     true,
     kCulture,
     kCompactResults,
     {"CalcularRectangulo", "CalcularTriangulo", "Limpiar", "ActivarCanvasTrianguloRectanguloCompacto"},
     "right-triangle-legs",
     nullptr},
    {"equilateral",
     kEquilateral,
     true,
     kComma,
     kEquilateralResults,
     {"CalcularTrianguloEquilatero", "CalcularTriangulo", "Limpiar", "ActivarCanvasTrianguloEquilatero"},
     "equilateral-triangle",
     nullptr},
    {"isosceles",
     kIsosceles,
     true,
     kComma,
     kIsoscelesResults,
     {"calcularIsosceles", "CalcularTriangulo", "Limpiar", "ActivarCanvasTrianguloIsosceles"},
     "isosceles-triangle",
     nullptr},
    {"scalene",
     kScalene,
     true,
     kComma,
     kScaleneResults,
     {"CalcularEscaleno", "CalcularTrianguloEscaleno", "Limpiar", "ActivarCanvasTrianguloEscaleno"},
     "scalene-triangle",
     &kScaleneSecond},
    {"rectangle",
     kRectangle,
     true,
     kCulture,
     kRectangleResults,
     {"CalcularNoTrianRectangulo", "CalcularTriangulo", "Limpiar", "ActivarCanvasRectangulo"},
     "rectangle",
     nullptr},
    {"square",
     kSquare,
     true,
     kComma,
     kSquareResults,
     {"Cuadrado", "CalcularCuadrado", "Limpiar", "ActivarCanvasCuadrado"},
     "square",
     nullptr},
    {"circle",
     kCircle,
     false,
     kComma,
     kCircleResults,
     {"CalcularCirculo", "CalculoCirculo", "Limpiar", "ActivarCanvasCirculo"},
     "circle",
     nullptr,
     "A"},
    {"ellipse",
     kEllipse,
     false,
     kComma,
     kEllipseResults,
     {"CalcularElipse", "CalculoElipse", "Limpiar", "ActivarCanvasElipse"},
     "ellipse",
     nullptr},
};

}  // namespace

// The array has static storage, so the span and pointers to its rows stay valid for the whole run.
std::span<const FigureInfo> Figures() { return kFigures; }

// The result points into `figures`, so it lasts only as long as the rows the caller passed. An
// empty span gives nullptr, and among equal ids the first row wins.
const FigureInfo* FindFigure(std::string_view id, std::span<const FigureInfo> figures) {
    const auto it = std::find_if(figures.begin(), figures.end(), [&](const FigureInfo& f) { return f.id == id; });
    return it == figures.end() ? nullptr : &*it;
}

// Class names can mislead: "CalcularRectangulo" finds the compact triangle, while the rectangle's
// screen class is "CalcularNoTrianRectangulo".
const FigureInfo* FigureOfScreen(std::string_view screenClass, std::span<const FigureInfo> figures) {
    const auto it = std::find_if(figures.begin(), figures.end(),
                                 [&](const FigureInfo& f) { return f.screen.screenClass == screenClass; });
    return it == figures.end() ? nullptr : &*it;
}

// Tests typed fields, not results: "h" is a key of the isosceles triangle but not of the right
// one, which only shows its height. For the circle "L" is found and "l" is not.
bool HasKey(const FigureInfo& figure, std::string_view key) {
    return std::any_of(figure.keys.begin(), figure.keys.end(), [&](const FigureKey& k) { return k.key == key; });
}

// The names are fixed here and not read from the rows, so an angle under any other key would not
// count as one.
bool IsAngleName(std::string_view name) { return name == "alpha" || name == "beta" || name == "gamma"; }

}  // namespace orv::history
