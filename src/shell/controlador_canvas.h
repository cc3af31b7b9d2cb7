// The layout selector: when its object is created it measures the screen,
// keeps the display awake and shows the one layout copy laid out for the
// screen's proportions. It never revisits the choice.
#pragma once

#include "platform/reflection.h"

namespace orv {

class ControladorCanvas : public Component {
public:
    static const ClassInfo& Class();

    void Awake() override;

    float res = 0;
    float h = 0;
    float w = 0;
    Ref<GameObject> canvas1coma3;
    Ref<GameObject> canvas1coma6;
    Ref<GameObject> canvas1coma8;
    Ref<GameObject> canvas2coma07;
    Ref<GameObject> canvasIpads;
    Ref<GameObject> canvasIphones5to8;
    Ref<GameObject> canvasIphonesNuevos;
};

// Which of the four layouts a height / width ratio picks: 0 = canvas1coma3,
// 1 = canvas1coma6, 2 = canvas1coma8, 3 = canvas2coma07.
int LayoutForRatio(float res);

}  // namespace orv
