#include "shell/gestor_canvas.h"

#include <string>

#include "calculators/figure_table.h"

namespace orv {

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
