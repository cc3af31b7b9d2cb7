// The ellipse calculator screen: any two of the semi-axes a and b, the focal
// distance c, the eccentricity e, the area and the perimeter in, the other
// four out (the arithmetic in ellipse_solver, the sheet in ellipse_sheet).
// The typed fields keep their text; the computed ones are written with the
// solved values while the solved flag is clear, so their clear-on-edit
// listeners leave the screen alone. No angle unit, so no unit dropdown.
#pragma once

#include "calculators/common/screen_class.h"

namespace orv {

class CalcularElipse : public Component {
public:
    ORV_SCREEN_RECORD(CalcularElipse);
    ORV_SCREEN_HANDLERS;
    ORV_SCREEN_SOLVE_PARTS;

    void CalculoElipse();
    void MostrarFormulasElipse();
    void CerrarFormulasElipse();
    void ActivarPanelArea();

    Ref<InputField> semiejeA, semiejeB, distanciaFocal, excentricidad, areaElipse, perimetroElipse;
    float semiejeAFloat = 0, semiejeBFloat = 0, distanciaFocalFloat = 0, excentricidadFloat = 0, areaElipseFloat = 0,
          perimetroElipseFloat = 0;
    Ref<Text> resultadoA, resultadoB, resultadoC, resultadoE, resultadoArea, resultadoP;
    Ref<Text> area, perimetro;
    Ref<Text> formula1, formula2, formula3, formula4;
    Ref<Text> resultadoAFormulas, resultadoBFormulas, resultadoCFormulas, resultadoEFormulas, resultadoAreaFormulas,
        resultadoPFormulas;
    Ref<GameObject> textoErrorDemasiadosDatos;
    Ref<GameObject> canvasFormulasElipse;
    Ref<GameObject> canvasElipse;
};

}  // namespace orv
