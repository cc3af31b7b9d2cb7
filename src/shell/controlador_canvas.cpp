/*
 * Turns the screen's height / width ratio into an index and activates the layout at that place in
 * a local table.
 */
#include "shell/controlador_canvas.h"

#include "platform/engine.h"

namespace orv {

const ClassInfo& ControladorCanvas::Class() {
    using C = ControladorCanvas;
    static const ClassInfo info = ClassBuilder<C>("ControladorCanvas")
                                      ORV_FIELDS(C, res, h, w, canvas1coma3, canvas1coma6, canvas1coma8, canvas2coma07,
                                                 canvasIpads, canvasIphones5to8, canvasIphonesNuevos)
                                          .Build();
    return info;
}

// Height 1920 over width 1080 is about 1.78, past 1.7 but within 1.99, so 2. NaN fails every
// comparison and gives 3.
int LayoutForRatio(float res) {
    // Each bound belongs to the lower range; the bounds are float constants.
    if (res <= 1.4f) return 0;
    if (res <= 1.7f) return 1;
    if (res <= 1.99f) return 2;
    return 3;
}

void ControladorCanvas::Awake() {
    Services& s = engine().services();
    h = static_cast<float>(s.screenHeight);
    w = static_cast<float>(s.screenWidth);
    res = h / w;
    s.sleepTimeout = -1;  // never sleep
    // The order must match LayoutForRatio's numbers; the layouts not chosen keep the state they
    // had.
    const Ref<GameObject>* layouts[] = {&canvas1coma3, &canvas1coma6, &canvas1coma8, &canvas2coma07};
    (*layouts[LayoutForRatio(res)])->SetActive(true);
}

}  // namespace orv
