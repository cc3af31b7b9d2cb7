// The circle's row of the figure table.
#include "calculators/circle/circle_screen.h"
#include "figure_table/figure_table.h"

namespace orv::calc {

namespace {

constexpr FigureKey kCircle[] = {{"r", "ladoR"}, {"d", "ladoD"}, {"L", "ladoL"}};
// A has no entry in kCircle: the area is a result that can't be typed in.
constexpr FigureResult kCircleResults[] = {
    {"r", "resultadoR"}, {"d", "resultadoD"}, {"L", "resultadoL"}, {"A", "area"}};

// Radius 2.75 gives a diameter of 5.5, a circumference of about 17.28 and an area of about 23.76.
constexpr FigureEntry kExample[] = {{"r", "2.75"}};
// circle::Check turns a negative radius down with "ERR r < 0 ".
constexpr FigureEntry kRefused[] = {{"r", "-1"}};

// Designated initialisers must keep the order in which FigureInfo declares its members. screenInfo
// holds the function's address, so the class description isn't built here.
constexpr FigureInfo kRow{
    .id = "circle",
    .keys = kCircle,
    .hasUnit = false,
    .reading = NumberReading::DecimalComma,
    .results = kCircleResults,
    .screen = {"CalcularCirculo", "CalculoCirculo", "Limpiar", "ActivarCanvasCirculo"},
    .icon = "circle",
    .second = nullptr,
    .mainResult = "A",
    .place = {.menu = 7, .switcher = 5, .scene = 6},
    .canvas = "canvasCirculo",
    .buttons = {"BotonCalcularCirculo", "BotonLimpiarCirculo", "botonFormulasCirculo", "BotonCerrarFormulasCirculo"},
    .name = "Circle",
    .scene = "ui-circulo",
    .screenInfo = &CalcularCirculo::Class,
    .example = kExample,
    .refused = kRefused,
};
const FigureRegistration kRegistration(kRow);

}  // namespace

}  // namespace orv::calc
