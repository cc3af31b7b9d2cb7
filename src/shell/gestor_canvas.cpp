/*
 * Switches between the app's screens by setting scene objects active or inactive. Nine figure
 * canvases form one group: picking a figure, opening the menu and closing the menu each write the
 * state of all nine. The figure picker, cross-promotion and rating canvases and the two panels lie
 * outside that group and have their own open and close handlers. No record of the current screen
 * is kept, so the active flags of the objects are the whole state.
 */
#include "shell/gestor_canvas.h"

namespace orv {

// A weak pointer, so this static does not keep the component alive; users must lock it and handle
// an empty result, as MenuManager::OpenFigures does.
std::weak_ptr<GestorCanvas> GestorCanvas::sharedInstance;

// Lists the fields and handlers under the text names that scene data can use. A renamed member
// needs its string kept, or a scene that uses the old name no longer matches. The static is built
// on the first call and shared by later ones.
const ClassInfo& GestorCanvas::Class() {
    using G = GestorCanvas;
    static const ClassInfo info = ClassBuilder<G>("GestorCanvas")
        .Field("canvasTrianguloRectangulo", &G::canvasTrianguloRectangulo)
        .Field("canvasFiguras", &G::canvasFiguras)
        .Field("canvasTrianguloEquilatero", &G::canvasTrianguloEquilatero)
        .Field("canvasTrianguloIsosceles", &G::canvasTrianguloIsosceles)
        .Field("canvasTrianguloEscaleno", &G::canvasTrianguloEscaleno)
        .Field("canvasCrossPromo", &G::canvasCrossPromo)
        .Field("canvasRectangulo", &G::canvasRectangulo)
        .Field("canvasCirculo", &G::canvasCirculo)
        .Field("canvasCuadrado", &G::canvasCuadrado)
        .Field("canvasElipse", &G::canvasElipse)
        .Field("canvasMenu", &G::canvasMenu)
        .Field("canvasRating", &G::canvasRating)
        .Field("panelOpciones", &G::panelOpciones)
        .Field("panelInfoMenu", &G::panelInfoMenu)
        .Field("canvasTrianguloRectanguloCompacto", &G::canvasTrianguloRectanguloCompacto)
        .Handler("ActivarCanvasTrianguloRectangulo", &G::ActivarCanvasTrianguloRectangulo)
        .Handler("ActivarCanvasTrianguloEquilatero", &G::ActivarCanvasTrianguloEquilatero)
        .Handler("ActivarCanvasTrianguloIsosceles", &G::ActivarCanvasTrianguloIsosceles)
        .Handler("ActivarCanvasTrianguloEscaleno", &G::ActivarCanvasTrianguloEscaleno)
        .Handler("ActivarCanvasRectangulo", &G::ActivarCanvasRectangulo)
        .Handler("ActivarCanvasCuadrado", &G::ActivarCanvasCuadrado)
        .Handler("ActivarCanvasElipse", &G::ActivarCanvasElipse)
        .Handler("ActivarCanvasCirculo", &G::ActivarCanvasCirculo)
        .Handler("ActivarCanvasTrianguloRectanguloCompacto", &G::ActivarCanvasTrianguloRectanguloCompacto)
        .Handler("ActivarCanvasMenu", &G::ActivarCanvasMenu)
        .Handler("CerrarCanvasMenu", &G::CerrarCanvasMenu)
        .Handler("ActivarCanvasCrossPromo", &G::ActivarCanvasCrossPromo)
        .Handler("CerrarCanvasCrossPromo", &G::CerrarCanvasCrossPromo)
        .Handler("AbrirCanvasRating", &G::AbrirCanvasRating)
        .Handler("CerrarCanvasRating", &G::CerrarCanvasRating)
        .Handler("AbrirCanvasFiguras", &G::AbrirCanvasFiguras)
        .Handler("CerrarCanvasFiguras", &G::CerrarCanvasFiguras)
        .Handler("AbrirPanelOpciones", &G::AbrirPanelOpciones)
        .Handler("CerrarPanelOpciones", &G::CerrarPanelOpciones)
        .Handler("AbrirPanelInfoMenu", &G::AbrirPanelInfoMenu)
        .Handler("CerrarPanelInfoMenu", &G::CerrarPanelInfoMenu)
        .Shared(&G::sharedInstance)
        .Build();
    return info;
}

void GestorCanvas::Awake() { ClaimSharedInstance(sharedInstance, this); }

// Expects one of this object's own nine figure members, since the match below is by address. A
// copy of a reference, even to the same canvas, would match none of them and leave all nine
// hidden.
void GestorCanvas::ShowFigure(const Ref<GameObject>& shown) {
    // The array fixes the order in which canvases are switched. A new figure canvas has to be
    // added here and in both menu methods below, or it would stay visible behind another screen.
    const Ref<GameObject>* order[] = {&canvasTrianguloRectangulo, &canvasTrianguloEquilatero,
                                      &canvasTrianguloIsosceles,  &canvasTrianguloEscaleno,
                                      &canvasRectangulo,          &canvasCirculo,
                                      &canvasCuadrado,            &canvasElipse,
                                      &canvasTrianguloRectanguloCompacto};
    // Exactly one comparison is true for a member of the list. For canvasCirculo the first five
    // are set inactive, the sixth active and the last three inactive.
    for (const Ref<GameObject>* r : order) (*r)->SetActive(r == &shown);
    // The picker closes after the chosen figure is already active, so a choice made in it needs no
    // separate CerrarCanvasFiguras call.
    canvasFiguras->SetActive(false);
}

// Each of these nine handlers passes the member itself, which ShowFigure needs for its address
// comparison.
void GestorCanvas::ActivarCanvasTrianguloRectangulo() { ShowFigure(canvasTrianguloRectangulo); }
void GestorCanvas::ActivarCanvasTrianguloEquilatero() { ShowFigure(canvasTrianguloEquilatero); }
void GestorCanvas::ActivarCanvasTrianguloIsosceles() { ShowFigure(canvasTrianguloIsosceles); }
void GestorCanvas::ActivarCanvasTrianguloEscaleno() { ShowFigure(canvasTrianguloEscaleno); }
void GestorCanvas::ActivarCanvasRectangulo() { ShowFigure(canvasRectangulo); }
void GestorCanvas::ActivarCanvasCuadrado() { ShowFigure(canvasCuadrado); }
void GestorCanvas::ActivarCanvasElipse() { ShowFigure(canvasElipse); }
void GestorCanvas::ActivarCanvasCirculo() { ShowFigure(canvasCirculo); }
void GestorCanvas::ActivarCanvasTrianguloRectanguloCompacto() { ShowFigure(canvasTrianguloRectanguloCompacto); }

// Leaves no figure active under the menu. The menu is switched on after canvasCirculo goes off and
// before the last three figures do, so its position among the calls is part of the switching
// order. The picker, rating and promotion canvases keep their state.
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
}

// Closing the menu does not bring back the figure seen before it. With the ellipse showing,
// opening and closing the menu ends on the right-triangle canvas, which serves as the home screen.
// That canvas goes on first, before the others and the menu go off.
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
}

// From here on each handler changes one object and leaves the figure group alone, so these
// canvases and panels can be open over whichever figure is active, and several at once.
void GestorCanvas::ActivarCanvasCrossPromo() { canvasCrossPromo->SetActive(true); }
void GestorCanvas::CerrarCanvasCrossPromo() { canvasCrossPromo->SetActive(false); }
void GestorCanvas::AbrirCanvasRating() { canvasRating->SetActive(true); }
void GestorCanvas::CerrarCanvasRating() { canvasRating->SetActive(false); }
// The figure below stays active while the picker is open; closing it without a choice therefore
// returns to that same figure.
void GestorCanvas::AbrirCanvasFiguras() { canvasFiguras->SetActive(true); }
void GestorCanvas::CerrarCanvasFiguras() { canvasFiguras->SetActive(false); }
void GestorCanvas::AbrirPanelOpciones() { panelOpciones->SetActive(true); }
void GestorCanvas::CerrarPanelOpciones() { panelOpciones->SetActive(false); }
void GestorCanvas::AbrirPanelInfoMenu() { panelInfoMenu->SetActive(true); }
void GestorCanvas::CerrarPanelInfoMenu() { panelInfoMenu->SetActive(false); }

}  // namespace orv
