// The screen switcher: one handler per navigation action, each showing and
// hiding scene canvases and panels in a fixed order. Holds references only;
// what each canvas contains is scene data. Its figure canvases and the
// handlers that show them come from the figure table: each row's `canvas`
// field and `screen.show` handler.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/reflection.h"

namespace orv {

class GestorCanvas : public Component {
public:
    static const ClassInfo& Class();
    static std::weak_ptr<GestorCanvas> sharedInstance;

    void Awake() override;

    GestorCanvas();

    // Shows the figure canvas at `index` of the switcher's order
    // (calc::FiguresInSwitchOrder) and hides the others, then hides the
    // figure picker and the history list.
    void ShowFigure(size_t index);
    // The figure canvas at `index` of the switcher's order: a row's `canvas`.
    Ref<GameObject>* FigureCanvas(size_t index);

    void ActivarCanvasMenu();
    void CerrarCanvasMenu();
    // Shows or hides one of the panels that open over the screens. Each has
    // a handler that opens it and one that closes it (AbrirCanvasRating,
    // CerrarCanvasRating, ...): the table in the class's description.
    void Show(Ref<GameObject> GestorCanvas::*panel, bool shown);

    Ref<GameObject> canvasFiguras;
    Ref<GameObject> canvasCrossPromo;
    Ref<GameObject> canvasMenu;
    Ref<GameObject> canvasRating;
    Ref<GameObject> panelOpciones;
    Ref<GameObject> panelInfoMenu;
    // The history list. Optional: a scene without one switches as before.
    // Opening a figure or the menu hides it, after every other step.
    Ref<GameObject> canvasHistorial;

private:
    void HideHistory();
    // The menu's switch: the canvas at `shown` (none past the end) among the
    // figure canvases, the menu set to `menu` just after the circle's canvas
    // (where it has always stood in that order), then the history list hidden.
    void SetMenu(size_t shown, bool menu);

    // The figure canvases, in the switcher's order: each row's `canvas`.
    std::vector<Ref<GameObject>> figures_;
};

}  // namespace orv
