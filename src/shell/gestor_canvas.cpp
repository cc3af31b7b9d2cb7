#include "shell/gestor_canvas.h"

namespace orv {

std::weak_ptr<GestorCanvas> GestorCanvas::sharedInstance;

const ClassInfo& GestorCanvas::Class() {
    using G = GestorCanvas;
    static const ClassInfo info =
        ClassBuilder<G>("GestorCanvas") ORV_FIELDS(
            G, canvasTrianguloRectangulo, canvasFiguras, canvasTrianguloEquilatero, canvasTrianguloIsosceles,
            canvasTrianguloEscaleno, canvasCrossPromo, canvasRectangulo, canvasCirculo, canvasCuadrado, canvasElipse,
            canvasMenu, canvasRating, panelOpciones, panelInfoMenu, canvasTrianguloRectanguloCompacto, canvasHistorial)
            ORV_HANDLERS(G, ActivarCanvasTrianguloRectangulo, ActivarCanvasTrianguloEquilatero,
                         ActivarCanvasTrianguloIsosceles, ActivarCanvasTrianguloEscaleno, ActivarCanvasRectangulo,
                         ActivarCanvasCuadrado, ActivarCanvasElipse, ActivarCanvasCirculo,
                         ActivarCanvasTrianguloRectanguloCompacto, ActivarCanvasMenu, CerrarCanvasMenu,
                         ActivarCanvasCrossPromo, CerrarCanvasCrossPromo, AbrirCanvasRating, CerrarCanvasRating,
                         AbrirCanvasFiguras, CerrarCanvasFiguras, AbrirPanelOpciones, CerrarPanelOpciones,
                         AbrirPanelInfoMenu, CerrarPanelInfoMenu, AbrirCanvasHistorial, CerrarCanvasHistorial)
                .Shared(&G::sharedInstance)
                .Build();
    return info;
}

void GestorCanvas::Awake() { ClaimSharedInstance(sharedInstance, this); }

void GestorCanvas::ShowFigure(const Ref<GameObject>& shown) {
    const Ref<GameObject>* order[] = {&canvasTrianguloRectangulo,
                                      &canvasTrianguloEquilatero,
                                      &canvasTrianguloIsosceles,
                                      &canvasTrianguloEscaleno,
                                      &canvasRectangulo,
                                      &canvasCirculo,
                                      &canvasCuadrado,
                                      &canvasElipse,
                                      &canvasTrianguloRectanguloCompacto};
    for (const Ref<GameObject>* r : order) (*r)->SetActive(r == &shown);
    canvasFiguras->SetActive(false);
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

void GestorCanvas::ActivarCanvasMenu() {
    canvasTrianguloRectangulo->SetActive(false);
    canvasTrianguloEquilatero->SetActive(false);
    canvasTrianguloIsosceles->SetActive(false);
    canvasTrianguloEscaleno->SetActive(false);
    canvasRectangulo->SetActive(false);
    canvasCirculo->SetActive(false);
    canvasMenu->SetActive(true);
    canvasCuadrado->SetActive(false);
    canvasElipse->SetActive(false);
    canvasTrianguloRectanguloCompacto->SetActive(false);
    HideHistory();
}

void GestorCanvas::CerrarCanvasMenu() {
    canvasTrianguloRectangulo->SetActive(true);
    canvasTrianguloEquilatero->SetActive(false);
    canvasTrianguloIsosceles->SetActive(false);
    canvasTrianguloEscaleno->SetActive(false);
    canvasRectangulo->SetActive(false);
    canvasCirculo->SetActive(false);
    canvasMenu->SetActive(false);
    canvasCuadrado->SetActive(false);
    canvasElipse->SetActive(false);
    canvasTrianguloRectanguloCompacto->SetActive(false);
    HideHistory();
}

void GestorCanvas::ActivarCanvasCrossPromo() { canvasCrossPromo->SetActive(true); }
void GestorCanvas::CerrarCanvasCrossPromo() { canvasCrossPromo->SetActive(false); }
void GestorCanvas::AbrirCanvasRating() { canvasRating->SetActive(true); }
void GestorCanvas::CerrarCanvasRating() { canvasRating->SetActive(false); }
void GestorCanvas::AbrirCanvasFiguras() { canvasFiguras->SetActive(true); }
void GestorCanvas::CerrarCanvasFiguras() { canvasFiguras->SetActive(false); }
void GestorCanvas::AbrirPanelOpciones() { panelOpciones->SetActive(true); }
void GestorCanvas::CerrarPanelOpciones() { panelOpciones->SetActive(false); }
void GestorCanvas::AbrirPanelInfoMenu() { panelInfoMenu->SetActive(true); }
void GestorCanvas::CerrarPanelInfoMenu() { panelInfoMenu->SetActive(false); }
void GestorCanvas::AbrirCanvasHistorial() { canvasHistorial->SetActive(true); }
void GestorCanvas::CerrarCanvasHistorial() { canvasHistorial->SetActive(false); }

}  // namespace orv
