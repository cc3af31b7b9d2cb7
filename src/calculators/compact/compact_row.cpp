// The right triangle, legs only's row of the figure table.
#include "calculators/compact/compact_screen.h"
#include "figure_table/figure_table.h"

namespace orv::calc {

namespace {

// Pairs each short key with the name of the screen's input field; the compact error sentences use
// the same two field names.
constexpr FigureKey kCompact[] = {{"a", "ladoA"}, {"b", "ladoB"}};
// The legs appear here again under their result texts, apart from the input fields above. The name
// for c is resultadoD, so the names can't be derived from the keys.
constexpr FigureResult kCompactResults[] = {
    {"a", "resultadoA"},       {"b", "resultadoB"}, {"c", "resultadoD"}, {"alpha", "resultadoAlpha"},
    {"beta", "resultadoBeta"}, {"h", "altura"},     {"A", "area"},       {"P", "perimetro"}};

// Legs 6.4 and 4.8 give a hypotenuse of exactly 8, as 40.96 + 23.04 = 64.
constexpr FigureEntry kExample[] = {{"a", "6.4"}, {"b", "4.8"}};
// The negative a is what gets this pair refused; a 0 would pass.
constexpr FigureEntry kRefused[] = {{"a", "-1"}, {"b", "2"}};

// Designated initializers must follow the order in which FigureInfo declares its members.
constexpr FigureInfo kRow{
    .id = "compact",
    .keys = kCompact,
    .hasUnit = true,
    .reading = NumberReading::Culture,
    .results = kCompactResults,
    .screen = {"CalcularRectangulo", "CalcularTriangulo", "Limpiar", "ActivarCanvasTrianguloRectanguloCompacto"},
    .icon = "right-triangle-legs",
    .second = nullptr,
    .mainResult = "",
    .place = {.menu = 1, .switcher = 8, .scene = 7},
    .canvas = "canvasTrianguloRectanguloCompacto",
    .buttons = {"BotonCalcularCompacto", "BotonLimpiarCompacto", "botonFormulasCompacto",
                "BotonCerrarFormulasCompacto"},
    .name = "Right triangle, legs only",
    .scene = "ui-compacto",
    .screenInfo = &CalcularRectangulo::Class,
    .example = kExample,
    .refused = kRefused,
};
const FigureRegistration kRegistration(kRow);

}  // namespace

}  // namespace orv::calc
