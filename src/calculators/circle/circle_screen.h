// The circle calculator screen: one of radius, diameter or circumference in,
// the other two and the area out (arithmetic and sheet texts in circle_solver).
// Writes fields, results and the sheet in the screen's fixed order; the solved
// flag guards the fields' re-entrant value-changed events. No angle unit: the
// unit dropdown is held for the scene only.
#pragma once

#include "calculators/common/screen_class.h"

namespace orv {

class CalcularCirculo : public Component {
public:
    ORV_SCREEN_RECORD(CalcularCirculo);
    ORV_SCREEN_HANDLERS;
    ORV_SCREEN_PARTS;

    void CalculoCirculo();
    void MostrarFormulasCirculo();
    void CerrarFormulasCirculo();
    void ActivarPanelArea();

    Ref<InputField> ladoR, ladoD, ladoL;
    float ladoRFloat = 0, ladoLFloat = 0, ladoDFloat = 0, areaFloat = 0, diametroFloat = 0, longitudFloat = 0;
    Ref<Text> resultadoR, resultadoL, resultadoD;
    Ref<Text> longitud, area, diametro;
    Ref<Text> formula1, formula2, formula3;
    Ref<Text> resultadoRFormulas, resultadoLFormulas, resultadoDFormulas;
    Ref<GameObject> canvasFormulasCirculo;
    Ref<GameObject> canvasCirculo;
};

}  // namespace orv
