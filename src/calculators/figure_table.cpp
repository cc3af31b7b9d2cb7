#include "calculators/figure_table.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "history/history_rows.h"
#include "history/share_text.h"
#include "platform/scene_loader.h"

namespace orv::calc {

namespace {

// Built during static initialisation, from the rows' files: a function's
// static, so it exists before the first row is added whatever the order the
// files start in.
struct Table {
    std::vector<const FigureInfo*> rows;      // menu order
    std::vector<const FigureInfo*> switched;  // switcher order
};

// Moves the last of `rows` back before the rows of a later place; rows of
// the same place keep the order they came in.
void SettleLast(std::vector<const FigureInfo*>& rows, int FigurePlaces::*place) {
    for (size_t i = rows.size(); i > 1 && rows[i - 2]->place.*place > rows[i - 1]->place.*place; --i)
        std::swap(rows[i - 2], rows[i - 1]);
}

// The rows in the order of one of their places, rows of the same place in
// the menu's order.
std::vector<const FigureInfo*> InPlaces(FigureList rows, int FigurePlaces::*place) {
    std::vector<const FigureInfo*> out;
    for (const FigureInfo& f : rows) {
        out.push_back(&f);
        SettleLast(out, place);
    }
    return out;
}

Table& TheTable() {
    static Table table;
    return table;
}

// The scene files made from the table: the main scene includes
// "figure-screens" where the figures' screens stand, the picker's grid
// "figure-tiles" for its tiles.

// Every figure's scene file that the main scene does not hold itself, in
// the order the screens stand.
nlohmann::json FigureScreens() {
    nlohmann::json objects = nlohmann::json::array();
    for (const FigureInfo* f : FiguresInSceneOrder()) {
        if (f->scene.empty()) continue;
        nlohmann::json include;
        include["include"] = std::string(f->scene);
        objects.push_back(std::move(include));
    }
    nlohmann::json file;
    file["objects"] = std::move(objects);
    return file;
}

// A tile of the figure picker: the figure's name under its icon, in the four
// languages as the scene's translated texts hold them.
constexpr const char* kTile =
    R"({"kind": "button", "style": {"role": "tile"},
        "children": [{"name": "Texto", "kind": "text", "style": {"role": "caption"},
                      "components": [{"class": "MultiLanguageText", "fields": {
                          "currentTraduction": {"language": 10},
                          "otherTraductions": [{"language": 14}, {"language": 28}, {"language": 34}]}}]}]})";

// One tile per figure, in the order of the menu, bound to the switcher's
// handler that shows it.
nlohmann::json FigureTiles() {
    nlohmann::json objects = nlohmann::json::array();
    for (const FigureInfo& f : Figures()) {
        nlohmann::json tile = nlohmann::json::parse(std::string(kTile));
        tile["name"] = TileOf(f);
        tile["onClick"] = "GestorCanvas." + std::string(f.screen.show);
        tile["style"]["icon"] = std::string(f.icon);
        nlohmann::json& caption = tile["children"][0];
        caption["text"] = std::string(f.name);
        nlohmann::json& fields = caption["components"][0]["fields"];
        fields["currentTraduction"]["text"] = std::string(f.name);
        for (nlohmann::json& other : fields["otherTraductions"])
            other["text"] = history::HistoryText(f.name, other["language"].get<int>());
        objects.push_back(std::move(tile));
    }
    nlohmann::json file;
    file["objects"] = std::move(objects);
    return file;
}

const SceneFileRegistration kScreens("figure-screens", &FigureScreens);
const SceneFileRegistration kTiles("figure-tiles", &FigureTiles);

}  // namespace

FigureRegistration::FigureRegistration(const FigureInfo& row) {
    Table& t = TheTable();
    for (const FigureInfo* f : t.rows)
        if (f->id == row.id || f->canvas == row.canvas || f->screen.screenClass == row.screen.screenClass ||
            f->screen.show == row.screen.show)
            throw std::logic_error("a figure's names are taken: " + std::string(row.id));
    t.rows.push_back(&row);
    SettleLast(t.rows, &FigurePlaces::menu);
    t.switched.push_back(&row);
    SettleLast(t.switched, &FigurePlaces::switcher);
}

FigureList Figures() { return FigureList(TheTable().rows); }

std::span<const FigureInfo* const> FiguresInSwitchOrder() { return TheTable().switched; }

std::vector<const FigureInfo*> FiguresInSceneOrder() { return InPlaces(Figures(), &FigurePlaces::scene); }

const FigureInfo* FindFigure(std::string_view id, FigureList figures) {
    for (const FigureInfo& f : figures)
        if (f.id == id) return &f;
    return nullptr;
}

const FigureInfo* FigureOfScreen(std::string_view screenClass, FigureList figures) {
    for (const FigureInfo& f : figures)
        if (f.screen.screenClass == screenClass) return &f;
    return nullptr;
}

std::string CanvasObjectOf(const FigureInfo& figure) {
    std::string name(figure.canvas);
    if (!name.empty() && name[0] >= 'a' && name[0] <= 'z') name[0] = static_cast<char>(name[0] - 'a' + 'A');
    return name;
}

std::string TileOf(const FigureInfo& figure) {
    constexpr std::string_view kCanvas = "canvas";
    std::string_view rest = figure.canvas;
    if (rest.substr(0, kCanvas.size()) == kCanvas) rest.remove_prefix(kCanvas.size());
    return "BotonFigura" + std::string(rest);
}

bool HasKey(const FigureInfo& figure, std::string_view key) {
    return std::any_of(figure.keys.begin(), figure.keys.end(), [&](const FigureKey& k) { return k.key == key; });
}

bool IsAngleName(std::string_view name) { return name == "alpha" || name == "beta" || name == "gamma"; }

}  // namespace orv::calc
