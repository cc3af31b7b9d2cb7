// The isosceles triangle's row of the figure table.
#include "calculators/isosceles/isosceles_screen.h"
#include "figure_table/figure_table.h"

namespace orv::calc {

namespace {

// Pairs each short key with an input member of calcularIsosceles. The names have to match the
// members listed in its Class(), so a rename there needs the same change here.
constexpr FigureKey kIsosceles[] = {
    {"a", "ladoA"}, {"b", "ladoB"}, {"h", "ladoh"}, {"alpha", "anguloAlpha"}, {"beta", "anguloBeta"}};
constexpr FigureResult kIsoscelesResults[] = {
    {"a", "resultadoA"},       {"b", "resultadoB"}, {"h", "resultadoh"}, {"alpha", "resultadoAlpha"},
    {"beta", "resultadoBeta"}, {"A", "area"},       {"P", "perimetro"}};

// Sides 5 and base 6 split into two right triangles 3-4-5, giving height 4, area 12 and perimeter
// 16.
constexpr FigureEntry kExample[] = {{"a", "5"}, {"b", "6"}};
// Base 5 is not shorter than 2 + 2, so the solver's Check answers "ERR b >= 2 * a ".
constexpr FigureEntry kRefused[] = {{"a", "2"}, {"b", "5"}};

constexpr FigureInfo kRow{
    .id = "isosceles",
    .keys = kIsosceles,
    .hasUnit = true,
    .reading = NumberReading::DecimalComma,
    .results = kIsoscelesResults,
    .screen = {"calcularIsosceles", "CalcularTriangulo", "Limpiar", "ActivarCanvasTrianguloIsosceles"},
    .icon = "isosceles-triangle",
    .second = nullptr,
    .mainResult = "",
    .place = {.menu = 3, .switcher = 2, .scene = 2},
    .canvas = "canvasTrianguloIsosceles",
    .buttons = {"BotonCalcularIsosceles", "BotonLimpiarIsosceles", "BotonFormulasIsosceles",
                "BotonCerrarFormulasIsosceles"},
    .name = "Isosceles triangle",
    .scene = "ui-isosceles",
    .screenInfo = &calcularIsosceles::Class,
    .example = kExample,
    .refused = kRefused,
};
// Constructed during static initialization, so no call from the screen is needed.
const FigureRegistration kRegistration(kRow);

}  // namespace

}  // namespace orv::calc
