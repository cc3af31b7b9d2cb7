// The rectangle's row of the figure table.
#include "calculators/rectangle/rectangle_screen.h"
#include "figure_table/figure_table.h"

namespace orv::calc {

namespace {

// Only the two sides are inputs. The diagonal appears among the results alone, although it is
// shown in the field ladoD.
constexpr FigureKey kRectangle[] = {{"a", "ladoA"}, {"b", "ladoB"}};
// The rectangle's diagonal is solved into its field.
constexpr FigureResult kRectangleResults[] = {
    {"a", "resultadoA"}, {"b", "resultadoB"}, {"d", "ladoD"}, {"A", "area"}, {"P", "perimetro"}};

// Sides 12 and 4.5 make area 54, perimeter 33 and a diagonal of about 12.82.
constexpr FigureEntry kExample[] = {{"a", "12"}, {"b", "4.5"}};
// A negative side, the situation worded by the "ERR A < 0 " row of RectangleErrors.
constexpr FigureEntry kRefused[] = {{"a", "-3"}, {"b", "4"}};

// The Culture reading goes with the screen's use of ParseFieldCulture, so the two must change
// together.
constexpr FigureInfo kRow{
    .id = "rectangle",
    .keys = kRectangle,
    .hasUnit = true,
    .reading = NumberReading::Culture,
    .results = kRectangleResults,
    .screen = {"CalcularNoTrianRectangulo", "CalcularTriangulo", "Limpiar", "ActivarCanvasRectangulo"},
    .icon = "rectangle",
    .second = nullptr,
    .mainResult = "",
    .place = {.menu = 5, .switcher = 4, .scene = 4},
    .canvas = "canvasRectangulo",
    .buttons = {"BotonCalcularRectangulo", "BotonLimpiarRectangulo", "botonFormulasRectangulo",
                "BotonCerrarFormulasRectangulo"},
    .name = "Rectangle",
    .scene = "ui-rectangulo",
    .screenInfo = &CalcularNoTrianRectangulo::Class,
    .example = kExample,
    .refused = kRefused,
};
// Runs at static initialization, after the constant kRow is ready.
const FigureRegistration kRegistration(kRow);

}  // namespace

}  // namespace orv::calc
