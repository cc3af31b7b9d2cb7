/*
 * Picks one of four layout copies from the screen's height divided by its width and activates it
 * once, in Awake. The measured size and ratio stay in the component's fields.
 */
#include "shell/controlador_canvas.h"

#include "platform/engine.h"

namespace orv {

const ClassInfo& ControladorCanvas::Class() {
    using C = ControladorCanvas;
    static const ClassInfo info = ClassBuilder<C>("ControladorCanvas")
        .Field("res", &C::res)
        .Field("h", &C::h)
        .Field("w", &C::w)
        .Field("canvas1coma3", &C::canvas1coma3)
        .Field("canvas1coma6", &C::canvas1coma6)
        .Field("canvas1coma8", &C::canvas1coma8)
        .Field("canvas2coma07", &C::canvas2coma07)
        .Field("canvasIpads", &C::canvasIpads)
        .Field("canvasIphones5to8", &C::canvasIphones5to8)
        .Field("canvasIphonesNuevos", &C::canvasIphonesNuevos)
        .Build();
    return info;
}

// A 1080 by 1920 screen gives 1.78, above 1.7 and within 1.99, so 2. A NaN or infinite ratio, as
// from a zero width, fails all three comparisons and gives 3.
int LayoutForRatio(float res) {
    // Each bound belongs to the lower range; the bounds are float constants.
    if (res <= 1.4f) return 0;
    if (res <= 1.7f) return 1;
    if (res <= 1.99f) return 2;
    return 3;
}

// The array order must match the numbers LayoutForRatio returns. Layouts not picked are left as
// they were, not hidden.
void ControladorCanvas::Awake() {
    Services& s = engine().services();
    h = static_cast<float>(s.screenHeight);
    w = static_cast<float>(s.screenWidth);
    res = h / w;
    s.sleepTimeout = -1;  // never sleep
    const Ref<GameObject>* layouts[] = {&canvas1coma3, &canvas1coma6, &canvas1coma8, &canvas2coma07};
    (*layouts[LayoutForRatio(res)])->SetActive(true);
}

}  // namespace orv
