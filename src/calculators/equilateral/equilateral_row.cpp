// The equilateral triangle's row of the figure table.
#include "calculators/equilateral/equilateral_screen.h"
#include "figure_table/figure_table.h"

namespace orv::calc {

namespace {

// The second name of each pair must be a field that CalcularTrianguloEquilatero::Class registers,
// as ladoA and ladoh are.
constexpr FigureKey kEquilateral[] = {{"a", "ladoA"}, {"h", "ladoh"}};
constexpr FigureResult kEquilateralResults[] = {
    {"a", "resultadoA"}, {"h", "resultadoh"}, {"A", "area"}, {"P", "perimetro"}};

// A side alone makes a solvable case; adding h here would make ChooseCase answer TooMany.
constexpr FigureEntry kExample[] = {{"a", "7.5"}};
// Check refuses -2 with "ERR A < 0 "; a side of 0 would not do here, since it passes.
constexpr FigureEntry kRefused[] = {{"a", "-2"}};

constexpr FigureInfo kRow{
    .id = "equilateral",
    .keys = kEquilateral,
    .hasUnit = true,
    .reading = NumberReading::DecimalComma,
    .results = kEquilateralResults,
    .screen = {"CalcularTrianguloEquilatero", "CalcularTriangulo", "Limpiar", "ActivarCanvasTrianguloEquilatero"},
    .icon = "equilateral-triangle",
    .second = nullptr,
    .mainResult = "",
    .place = {.menu = 2, .switcher = 1, .scene = 1},
    .canvas = "canvasTrianguloEquilatero",
    .buttons = {"BotonCalcularEquilatero", "BotonLimpiarEquilatero", "BotonFormulasEquilatero",
                "BotonCerrarFormulasEquilatero"},
    .name = "Equilateral triangle",
    .scene = "ui-equilatero",
    .screenInfo = &CalcularTrianguloEquilatero::Class,
    .example = kExample,
    .refused = kRefused,
};
// The table keeps a pointer to kRow, so the row needs static storage. A name already taken throws
// during static initialisation.
const FigureRegistration kRegistration(kRow);

}  // namespace

}  // namespace orv::calc
