// The ellipse's row of the figure table.
#include "calculators/ellipse/ellipse_screen.h"
#include "figure_table/figure_table.h"

namespace orv::calc {

namespace {

// Semi-axes a and b, focal distance c, eccentricity e, area A, perimeter P.
constexpr FigureKey kEllipse[] = {{"a", "semiejeA"},      {"b", "semiejeB"},   {"c", "distanciaFocal"},
                                  {"e", "excentricidad"}, {"A", "areaElipse"}, {"P", "perimetroElipse"}};
// Each symbol here repeats one of the keys above, and each name is a result text of
// CalcularElipse.
constexpr FigureResult kEllipseResults[] = {{"a", "resultadoA"}, {"b", "resultadoB"},    {"c", "resultadoC"},
                                            {"e", "resultadoE"}, {"A", "resultadoArea"}, {"P", "resultadoP"}};

// This pair solves: c = √((5 - 3)(5 + 3)) = 4 and e = 4 / 5 = 0.8.
constexpr FigureEntry kExample[] = {{"a", "5"}, {"b", "3"}};
// Breaks the rule b <= a, so the solver answers "ERR b > a " and computes no values.
constexpr FigureEntry kRefused[] = {{"a", "3"}, {"b", "4"}};

constexpr FigureInfo kRow{
    .id = "ellipse",
    .keys = kEllipse,
    .hasUnit = false,
    .reading = NumberReading::DecimalComma,
    .results = kEllipseResults,
    .screen = {"CalcularElipse", "CalculoElipse", "Limpiar", "ActivarCanvasElipse"},
    .icon = "ellipse",
    .second = nullptr,
    .mainResult = "",
    .place = {.menu = 8, .switcher = 7, .scene = 8},
    .canvas = "canvasElipse",
    .buttons = {"BotonCalcularElipse", "BotonLimpiarElipse", "botonFormulasElipse", "BotonCerrarFormulasElipse"},
    .name = "Ellipse",
    .scene = "ui-elipse",
    .screenInfo = &CalcularElipse::Class,
    .example = kExample,
    .refused = kRefused,
};
// The constructor receives the row during static initialisation, so no function here has to pass
// it on.
const FigureRegistration kRegistration(kRow);

}  // namespace

}  // namespace orv::calc
