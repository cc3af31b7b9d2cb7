// The right triangle's row of the figure table.
#include "calculators/right/right_screen.h"
#include "figure_table/figure_table.h"

namespace orv::calc {

namespace {

constexpr FigureKey kRight[] = {
    {"a", "ladoA"}, {"b", "ladoB"}, {"c", "ladoC"}, {"alpha", "anguloAlpha"}, {"beta", "anguloBeta"}};
// The main results the screen shows, in its order: sides, height, angles,
// then area and perimeter.
constexpr FigureResult kRightResults[] = {
    {"a", "resultadoA"},       {"b", "resultadoB"}, {"c", "resultadoC"}, {"alpha", "resultadoAlpha"},
    {"beta", "resultadoBeta"}, {"h", "altura"},     {"A", "area"},       {"P", "perimetro"}};

constexpr FigureEntry kExample[] = {{"a", "3"}, {"b", "4"}};
constexpr FigureEntry kRefused[] = {{"a", "5"}, {"c", "3"}};

constexpr FigureInfo kRow{
    .id = "right",
    .keys = kRight,
    .hasUnit = true,
    .reading = NumberReading::DecimalComma,
    .results = kRightResults,
    .screen = {"CALCULAR", "CalcularTriangulo", "Limpiar", "ActivarCanvasTrianguloRectangulo"},
    .icon = "right-triangle",
    .second = nullptr,
    .mainResult = "",
    .place = {.menu = 0, .switcher = 0, .scene = 0},
    .canvas = "canvasTrianguloRectangulo",
    .buttons = {"BotonCalcular", "BotonLimpiar", "botonFormulas", "BotonCerrarFormulas"},
    .name = "Right triangle",
    .scene = "",
    .screenInfo = &CALCULAR::Class,
    .example = kExample,
    .refused = kRefused,
};
const FigureRegistration kRegistration(kRow);

}  // namespace

}  // namespace orv::calc
