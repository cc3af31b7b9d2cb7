#include "shell/gestor_canvas.h"

#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "figure_table/figure_table.h"
#include "history/history_rows.h"
#include "platform/scene_loader.h"

namespace orv {

// A weak pointer, so this static does not keep the component alive; users must lock it and handle
// an empty result, as MenuManager::OpenFigures does.
std::weak_ptr<GestorCanvas> GestorCanvas::sharedInstance;

namespace {

using G = GestorCanvas;

// The panels that open over the screens: each row's open and close handler.
struct Overlay {
    const char* open;
    const char* close;
    Ref<GameObject> G::*panel;
};
const Overlay kOverlays[] = {
    {"ActivarCanvasCrossPromo", "CerrarCanvasCrossPromo", &G::canvasCrossPromo},
    {"AbrirCanvasRating", "CerrarCanvasRating", &G::canvasRating},
    {"AbrirCanvasFiguras", "CerrarCanvasFiguras", &G::canvasFiguras},
    {"AbrirPanelOpciones", "CerrarPanelOpciones", &G::panelOpciones},
    {"AbrirPanelInfoMenu", "CerrarPanelInfoMenu", &G::panelInfoMenu},
    {"AbrirCanvasHistorial", "CerrarCanvasHistorial", &G::canvasHistorial},
};

// The menu stands after this canvas in the switcher's fixed order.
constexpr std::string_view kMenuAfter = "canvasCirculo";

Ref<GameObject>* CanvasAt(G& g, size_t index) { return g.FigureCanvas(index); }
void ShowAt(G& g, size_t index) { g.ShowFigure(index); }
void Open(G& g, Ref<GameObject> G::*panel) { g.Show(panel, true); }
void Close(G& g, Ref<GameObject> G::*panel) { g.Show(panel, false); }

// The scene files made from the figure table: the main scene includes
// "figure-screens" where the figures' screens stand, the picker's grid
// "figure-tiles" for its tiles, each bound to the handler here that shows
// its figure.

// Every figure's scene file that the main scene does not hold itself, in
// the order the screens stand.
nlohmann::json FigureScreens() {
    nlohmann::json objects = nlohmann::json::array();
    for (const calc::FigureInfo* f : calc::FiguresInSceneOrder()) {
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
    const nlohmann::json made = nlohmann::json::parse(kTile);
    nlohmann::json objects = nlohmann::json::array();
    for (const calc::FigureInfo& f : calc::Figures()) {
        nlohmann::json tile = made;
        tile["name"] = calc::TileOf(f);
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

ClassInfo Describe() {
    ClassBuilder<G> b("GestorCanvas");
    b ORV_FIELDS(G, canvasFiguras, canvasCrossPromo, canvasMenu, canvasRating, panelOpciones, panelInfoMenu,
                 canvasHistorial);
    // Each figure's canvas and the handler that shows it, by its place in the
    // switcher's order.
    const auto switched = calc::FiguresInSwitchOrder();
    for (const calc::FigureInfo& f : calc::Figures()) {
        size_t at = 0;
        while (switched[at] != &f) ++at;
        b.FieldAt(std::string(f.canvas), &CanvasAt, at, calc::CanvasObjectOf(f));
    }
    for (size_t i = 0; i < switched.size(); ++i) b.Handler(std::string(switched[i]->screen.show), &ShowAt, i);
    b ORV_HANDLERS(G, ActivarCanvasMenu, CerrarCanvasMenu);
    for (const Overlay& o : kOverlays) b.Handler(o.open, &Open, o.panel).Handler(o.close, &Close, o.panel);
    return b.Shared(&G::sharedInstance).Build();
}

}  // namespace

const ClassInfo& GestorCanvas::Class() {
    static const ClassInfo info = Describe();
    return info;
}

GestorCanvas::GestorCanvas() : figures_(calc::FiguresInSwitchOrder().size()) {}

Ref<GameObject>* GestorCanvas::FigureCanvas(size_t index) { return &figures_[index]; }

void GestorCanvas::Awake() { ClaimSharedInstance(sharedInstance, this); }

void GestorCanvas::ShowFigure(size_t index) {
    for (size_t i = 0; i < figures_.size(); ++i) figures_[i]->SetActive(i == index);
    canvasFiguras->SetActive(false);
    HideHistory();
}

void GestorCanvas::SetMenu(size_t shown, bool menu) {
    const auto switched = calc::FiguresInSwitchOrder();
    bool menuSet = false;
    for (size_t i = 0; i < figures_.size(); ++i) {
        figures_[i]->SetActive(i == shown);
        if (switched[i]->canvas == kMenuAfter) {
            canvasMenu->SetActive(menu);
            menuSet = true;
        }
    }
    if (!menuSet) canvasMenu->SetActive(menu);
    HideHistory();
}

void GestorCanvas::HideHistory() {
    if (canvasHistorial.isSet()) canvasHistorial->SetActive(false);
}

void GestorCanvas::ActivarCanvasMenu() { SetMenu(figures_.size(), true); }
// Closing the menu returns to the home screen: the first figure of the menu.
void GestorCanvas::CerrarCanvasMenu() {
    const calc::FigureInfo& home = calc::Figures().front();
    const auto switched = calc::FiguresInSwitchOrder();
    size_t at = 0;
    while (at < switched.size() && switched[at] != &home) ++at;
    SetMenu(at, false);
}

void GestorCanvas::Show(Ref<GameObject> GestorCanvas::*panel, bool shown) { (this->*panel)->SetActive(shown); }

}  // namespace orv
