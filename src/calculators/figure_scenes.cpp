// The scene files made from the figure table: the main scene includes
// "figure-screens" where the figures' screens stand, the picker's grid
// "figure-tiles" for its tiles.
#include <nlohmann/json.hpp>
#include <string>

#include "calculators/figure_table.h"
#include "history/history_rows.h"
#include "history/share_text.h"
#include "platform/scene_loader.h"

namespace orv::calc {

namespace {

using nlohmann::json;

// Every figure's scene file that the main scene does not hold itself, in
// the order the screens stand.
json FigureScreens() {
    json objects = json::array();
    for (const FigureInfo* f : FiguresInSceneOrder())
        if (!f->scene.empty()) objects.push_back({{"include", f->scene}});
    return {{"objects", std::move(objects)}};
}

// A text in the four languages, as the scene's translated texts are.
json Translated(std::string_view english) {
    json others = json::array();
    for (int language : {history::kFrench, history::kPortuguese, history::kSpanish})
        others.push_back({{"language", language}, {"text", history::HistoryText(english, language)}});
    return {{"class", "MultiLanguageText"},
            {"fields",
             {{"currentTraduction", {{"language", history::kEnglish}, {"text", english}}},
              {"otherTraductions", std::move(others)}}}};
}

// One tile per figure, in the order of the menu: its icon and name, and the
// switcher's handler that shows it.
json FigureTiles() {
    json objects = json::array();
    for (const FigureInfo& f : Figures()) {
        json caption = {{"name", "Texto"},
                        {"kind", "text"},
                        {"text", f.name},
                        {"style", {{"role", "caption"}}},
                        {"components", json::array({Translated(f.name)})}};
        objects.push_back({{"name", TileOf(f)},
                           {"kind", "button"},
                           {"onClick", "GestorCanvas." + std::string(f.screen.show)},
                           {"style", {{"role", "tile"}, {"icon", f.icon}}},
                           {"children", json::array({std::move(caption)})}});
    }
    return {{"objects", std::move(objects)}};
}

const SceneFileRegistration kScreens("figure-screens", &FigureScreens);
const SceneFileRegistration kTiles("figure-tiles", &FigureTiles);

}  // namespace

}  // namespace orv::calc
