// The screen switcher: one handler per navigation action, each showing and
// hiding scene canvases and panels in a fixed order. Holds references only;
// what each canvas contains is scene data.
#pragma once

#include <array>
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
    // Shows or hides one of the panels that open over the screens. Each has
    // a handler that opens it and one that closes it (AbrirCanvasRating,
    // CerrarCanvasRating, ...): the table in the class's description.
    void Show(Ref<GameObject> GestorCanvas::*panel, bool shown);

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
    // The nine figure canvases, in the fixed order every switch sets them in.
    std::array<Ref<GameObject>*, 9> Figures();
    // Shows `shown` among the nine figure canvases and hides the others, then
    // hides the figure picker and the history list.
    void ShowFigure(const Ref<GameObject>& shown);
    // The menu's switch: `shown` (nullptr: none) among the figure canvases,
    // the menu set to `menu` between the circle's canvas and the square's,
    // then the history list hidden.
    void SetMenu(const Ref<GameObject>* shown, bool menu);
};

}  // namespace orv
