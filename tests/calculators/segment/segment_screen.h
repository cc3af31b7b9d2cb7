// The segment's screen: the length a in, the half m out, one line on the
// formula sheet. No angle unit: the unit dropdown is held for the scene only.
#pragma once

#include "calculators/common/screen_class.h"

namespace orv {

class CalcularSegmento : public Component {
public:
    ORV_SCREEN_RECORD(CalcularSegmento);
    ORV_SCREEN_HANDLERS;
    ORV_SCREEN_PARTS;

    void CalculoSegmento();
    void MostrarFormulasSegmento();
    void CerrarFormulasSegmento();
    void ActivarPanelArea();

    Ref<InputField> ladoA;
    float ladoAFloat = 0, mitadFloat = 0;
    Ref<Text> resultadoA, mitad, formula1;
    Ref<GameObject> canvasFormulasSegmento;
    Ref<GameObject> canvasSegmento;
};

}  // namespace orv
