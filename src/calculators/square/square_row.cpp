// The square's row of the figure table.
#include "calculators/square/square_screen.h"
#include "figure_table/figure_table.h"

namespace orv::calc {

namespace {

// The second strings match member names that Cuadrado registers in Class(); renaming a member
// there means changing it here too.
constexpr FigureKey kSquare[] = {{"a", "ladoA"}, {"d", "ladoD"}};
constexpr FigureResult kSquareResults[] = {{"a", "resultadoA"}, {"d", "resultadoD"}, {"A", "area"}, {"P", "perimetro"}};

// Worked through, a = 3.5 gives d ≈ 4.95, area 12.25 and perimeter 14.
constexpr FigureEntry kExample[] = {{"a", "3.5"}};
// A negative side, which no square can have.
constexpr FigureEntry kRefused[] = {{"a", "-1"}};

constexpr FigureInfo kRow{
    .id = "square",
    .keys = kSquare,
    .hasUnit = true,
    .reading = NumberReading::DecimalComma,
    .results = kSquareResults,
    .screen = {"Cuadrado", "CalcularCuadrado", "Limpiar", "ActivarCanvasCuadrado"},
    .icon = "square",
    .second = nullptr,
    .mainResult = "",
    .place = {.menu = 6, .switcher = 6, .scene = 5},
    .canvas = "canvasCuadrado",
    .buttons = {"BotonCalcularCuadrado", "BotonLimpiarCuadrado", "botonFormulasCuadrado",
                "BotonCerrarFormulasCuadrado"},
    .name = "Square",
    .scene = "ui-cuadrado",
    .screenInfo = &Cuadrado::Class,
    .example = kExample,
    .refused = kRefused,
};
// Constructed during static initialization, so the row is registered without an explicit call in
// this code.
const FigureRegistration kRegistration(kRow);

}  // namespace

}  // namespace orv::calc
