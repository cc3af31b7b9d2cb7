// The segment's row of the figure table, and its screens' scene file, which
// the tests' build holds compiled in (a figure of the app keeps its own in
// assets/scenes).
#include <nlohmann/json.hpp>

#include "calculators/segment/segment_screen.h"
#include "figure_table/figure_table.h"
#include "platform/scene_loader.h"

namespace orv::segment {
extern const char kSceneText[];
}

namespace orv::calc {

namespace {

constexpr FigureKey kKeys[] = {{"a", "ladoA"}};
constexpr FigureResult kResults[] = {{"a", "resultadoA"}, {"m", "mitad"}};

constexpr FigureEntry kExample[] = {{"a", "3"}};
constexpr FigureEntry kRefused[] = {{"a", "-1"}};

constexpr FigureInfo kRow{
    .id = "segment",
    .keys = kKeys,
    .hasUnit = false,
    .reading = NumberReading::DecimalComma,
    .results = kResults,
    .screen = {"CalcularSegmento", "CalculoSegmento", "Limpiar", "ActivarCanvasSegmento"},
    .icon = "rectangle",
    .second = nullptr,
    .mainResult = "",
    .place = {.menu = 100, .switcher = 100, .scene = 100},
    .canvas = "canvasSegmento",
    .buttons = {"BotonCalcularSegmento", "BotonLimpiarSegmento", "botonFormulasSegmento",
                "BotonCerrarFormulasSegmento"},
    .name = "Segment",
    .scene = "ui-segmento",
    .screenInfo = &CalcularSegmento::Class,
    .example = kExample,
    .refused = kRefused,
};
const FigureRegistration kRegistration(kRow);

nlohmann::json Scene() { return nlohmann::json::parse(segment::kSceneText); }
const SceneFileRegistration kScene("ui-segmento", &Scene);

}  // namespace

}  // namespace orv::calc
