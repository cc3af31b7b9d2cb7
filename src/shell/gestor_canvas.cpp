#include "shell/gestor_canvas.h"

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

void Open(G& g, Ref<GameObject> G::*panel) { g.Show(panel, true); }
void Close(G& g, Ref<GameObject> G::*panel) { g.Show(panel, false); }

ClassInfo Describe() {
    ClassBuilder<G> b("GestorCanvas");
    b ORV_FIELDS(G, canvasTrianguloRectangulo, canvasFiguras, canvasTrianguloEquilatero, canvasTrianguloIsosceles,
                 canvasTrianguloEscaleno, canvasCrossPromo, canvasRectangulo, canvasCirculo, canvasCuadrado,
                 canvasElipse, canvasMenu, canvasRating, panelOpciones, panelInfoMenu,
                 canvasTrianguloRectanguloCompacto, canvasHistorial)
        ORV_HANDLERS(G, ActivarCanvasTrianguloRectangulo, ActivarCanvasTrianguloEquilatero,
                     ActivarCanvasTrianguloIsosceles, ActivarCanvasTrianguloEscaleno, ActivarCanvasRectangulo,
                     ActivarCanvasCuadrado, ActivarCanvasElipse, ActivarCanvasCirculo,
                     ActivarCanvasTrianguloRectanguloCompacto, ActivarCanvasMenu, CerrarCanvasMenu);
    for (const Overlay& o : kOverlays) b.Handler(o.open, &Open, o.panel).Handler(o.close, &Close, o.panel);
    return b.Shared(&G::sharedInstance).Build();
}

}  // namespace

const ClassInfo& GestorCanvas::Class() {
    static const ClassInfo info = Describe();
    return info;
}

void GestorCanvas::Awake() { ClaimSharedInstance(sharedInstance, this); }

std::array<Ref<GameObject>*, 9> GestorCanvas::Figures() {
    return {&canvasTrianguloRectangulo,
            &canvasTrianguloEquilatero,
            &canvasTrianguloIsosceles,
            &canvasTrianguloEscaleno,
            &canvasRectangulo,
            &canvasCirculo,
            &canvasCuadrado,
            &canvasElipse,
            &canvasTrianguloRectanguloCompacto};
}

void GestorCanvas::ShowFigure(const Ref<GameObject>& shown) {
    for (Ref<GameObject>* r : Figures()) (*r)->SetActive(r == &shown);
    canvasFiguras->SetActive(false);
    HideHistory();
}

void GestorCanvas::SetMenu(const Ref<GameObject>* shown, bool menu) {
    for (Ref<GameObject>* r : Figures()) {
        (*r)->SetActive(r == shown);
        if (r == &canvasCirculo) canvasMenu->SetActive(menu);
    }
    HideHistory();
}

void GestorCanvas::HideHistory() {
    if (canvasHistorial.isSet()) canvasHistorial->SetActive(false);
}

void GestorCanvas::ActivarCanvasTrianguloRectangulo() { ShowFigure(canvasTrianguloRectangulo); }
void GestorCanvas::ActivarCanvasTrianguloEquilatero() { ShowFigure(canvasTrianguloEquilatero); }
void GestorCanvas::ActivarCanvasTrianguloIsosceles() { ShowFigure(canvasTrianguloIsosceles); }
void GestorCanvas::ActivarCanvasTrianguloEscaleno() { ShowFigure(canvasTrianguloEscaleno); }
void GestorCanvas::ActivarCanvasRectangulo() { ShowFigure(canvasRectangulo); }
void GestorCanvas::ActivarCanvasCuadrado() { ShowFigure(canvasCuadrado); }
void GestorCanvas::ActivarCanvasElipse() { ShowFigure(canvasElipse); }
void GestorCanvas::ActivarCanvasCirculo() { ShowFigure(canvasCirculo); }
void GestorCanvas::ActivarCanvasTrianguloRectanguloCompacto() { ShowFigure(canvasTrianguloRectanguloCompacto); }

void GestorCanvas::ActivarCanvasMenu() { SetMenu(nullptr, true); }
void GestorCanvas::CerrarCanvasMenu() { SetMenu(&canvasTrianguloRectangulo, false); }

void GestorCanvas::Show(Ref<GameObject> GestorCanvas::*panel, bool shown) { (this->*panel)->SetActive(shown); }

}  // namespace orv
