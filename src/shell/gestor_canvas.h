// The screen switcher: one handler per navigation action, each showing and
// hiding scene canvases and panels in a fixed order. Holds references only;
// what each canvas contains is scene data.
#pragma once

#include <memory>

#include "platform/reflection.h"

namespace orv {

class GestorCanvas : public Component {
public:
    static const ClassInfo& Class();
    static std::weak_ptr<GestorCanvas> sharedInstance;

    void Awake() override;

    void ActivarCanvasTrianguloRectangulo();
    void ActivarCanvasTrianguloEquilatero();
    void ActivarCanvasTrianguloIsosceles();
    void ActivarCanvasTrianguloEscaleno();
    void ActivarCanvasRectangulo();
    void ActivarCanvasCuadrado();
    void ActivarCanvasElipse();
    void ActivarCanvasCirculo();
    void ActivarCanvasTrianguloRectanguloCompacto();
    void ActivarCanvasMenu();
    void CerrarCanvasMenu();
    void ActivarCanvasCrossPromo();
    void CerrarCanvasCrossPromo();
    void AbrirCanvasRating();
    void CerrarCanvasRating();
    void AbrirCanvasFiguras();
    void CerrarCanvasFiguras();
    void AbrirPanelOpciones();
    void CerrarPanelOpciones();
    void AbrirPanelInfoMenu();
    void CerrarPanelInfoMenu();
    void AbrirCanvasHistorial();
    void CerrarCanvasHistorial();

    Ref<GameObject> canvasTrianguloRectangulo;
    Ref<GameObject> canvasFiguras;
    Ref<GameObject> canvasTrianguloEquilatero;
    Ref<GameObject> canvasTrianguloIsosceles;
    Ref<GameObject> canvasTrianguloEscaleno;
    Ref<GameObject> canvasCrossPromo;
    Ref<GameObject> canvasRectangulo;
    Ref<GameObject> canvasCirculo;
    Ref<GameObject> canvasCuadrado;
    Ref<GameObject> canvasElipse;
    Ref<GameObject> canvasMenu;
    Ref<GameObject> canvasRating;
    Ref<GameObject> panelOpciones;
    Ref<GameObject> panelInfoMenu;
    // The compact right-triangle canvas: a ninth figure canvas, set last in
    // every fixed order so the order of the other eight stays as it was.
    Ref<GameObject> canvasTrianguloRectanguloCompacto;
    // The history list. Optional: a scene without one switches as before.
    // Opening a figure or the menu hides it, after every other step.
    Ref<GameObject> canvasHistorial;

private:
    void HideHistory();
    // Shows `shown` among the nine figure canvases (in their fixed order) and
    // hides the others, then hides the figure picker and the history list.
    void ShowFigure(const Ref<GameObject>& shown);
};

}  // namespace orv
