// The scalene triangle's row of the figure table.
#include "calculators/scalene/scalene_screen.h"
#include "figure_table/figure_table.h"

namespace orv::calc {

namespace {

// Pairs a short key with a member name of CalcularEscaleno, spelled as in that class's field list.
// The order follows the screen's declared fields.
constexpr FigureKey kScalene[] = {{"a", "ladoA"},          {"b", "ladoB"},           {"c", "ladoC"},
                                  {"h", "ladoH"},          {"alpha", "anguloAlpha"}, {"beta", "anguloBeta"},
                                  {"gamma", "anguloGamma"}};
// Two keys differ only by case, "a" for the side and "A" for the area, so they must not be folded
// together.
constexpr FigureResult kScaleneResults[] = {
    {"a", "resultadoA"},         {"b", "resultadoB"},       {"c", "resultadoC"},         {"h", "resultadoH"},
    {"alpha", "resultadoAlpha"}, {"beta", "resultadoBeta"}, {"gamma", "resultadoGamma"}, {"A", "area"},
    {"P", "perimetro"}};
// The second triangle's card and cells.
constexpr FigureResult kScaleneSecondResults[] = {
    {"a", "resultadoSegundoA"},         {"b", "resultadoSegundoB"},         {"c", "resultadoSegundoC"},
    {"h", "resultadoSegundoH"},         {"alpha", "resultadoSegundoAlpha"}, {"beta", "resultadoSegundoBeta"},
    {"gamma", "resultadoSegundoGamma"}, {"A", "resultadoSegundoArea"},      {"P", "resultadoSegundoPerimetro"}};
// The first two names differ only in their first letter: the lower-case one is the screen's bool
// flag, the capitalised one the handler that switches views.
constexpr SecondView kScaleneSecond{"verSegundoTriangulo", "VerSegundoTriangulo", kScaleneSecondResults};

// Two sides together exceed the third, 5 + 7 = 12 > 9, so these close a triangle.
constexpr FigureEntry kExample[] = {{"a", "7"}, {"b", "5"}, {"c", "9"}};
// 1 + 1 = 2 falls short of 5, so no triangle has these sides.
constexpr FigureEntry kRefused[] = {{"a", "1"}, {"b", "1"}, {"c", "5"}};

// The row refers to the tables above, so they need static storage as long as the row is in use.
constexpr FigureInfo kRow{
    .id = "scalene",
    .keys = kScalene,
    .hasUnit = true,
    .reading = NumberReading::DecimalComma,
    .results = kScaleneResults,
    .screen = {"CalcularEscaleno", "CalcularTrianguloEscaleno", "Limpiar", "ActivarCanvasTrianguloEscaleno"},
    .icon = "scalene-triangle",
    .second = &kScaleneSecond,
    .mainResult = "",
    .place = {.menu = 4, .switcher = 3, .scene = 3},
    .canvas = "canvasTrianguloEscaleno",
    .buttons = {"BotonCalcularEscaleno", "BotonLimpiarEscaleno", "botonFormulas", "BotonCerrarFormulasEscaleno"},
    .name = "Scalene triangle",
    .scene = "ui-escaleno",
    .screenInfo = &CalcularEscaleno::Class,
    .example = kExample,
    .refused = kRefused,
};
// Nothing else here uses kRow; this object hands it to the figure table.
const FigureRegistration kRegistration(kRow);

}  // namespace

}  // namespace orv::calc
