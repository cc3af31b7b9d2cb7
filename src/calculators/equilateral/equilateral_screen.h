// The equilateral-triangle calculator screen: reads its side or height field
// (after the decimal comma rule), solves with equilateral_solver, writes results,
// the fixed angle, the formula sheet and the notices in the screen's fixed
// order, and keeps the solved flag that guards re-entrant edits.
#pragma once

#include "calculators/common/screen_class.h"

namespace orv {

class CalcularTrianguloEquilatero : public Component {
public:
    ORV_SCREEN_RECORD(CalcularTrianguloEquilatero);
    ORV_SCREEN_HANDLERS;
    ORV_SCREEN_PARTS;

    void CalcularTriangulo();
    void RevisarGradosORadianes();
    void MostrarFormulasTrianguloEquilatero();
    void CerrarFormulasTrianguloEquilatero();
    void ActivarPanelArea();

    Ref<InputField> ladoA, ladoh;
    float ladoAFloat = 0, ladohfloat = 0, anguloGammaFloat = 0, areaFloat = 0, alturaFloat = 0, perimetroFloat = 0;
    Ref<Text> resultadoA, resultadoB, resultadoC, resultadoh, resultadoAlpha, resultadoBeta, resultadoGamma;
    Ref<Text> perimetro, area, altura, anguloGamma;
    Ref<Text> formula1, formula2, formula3;
    Ref<Text> resultadoAFormulas, resultadoBFormulas, resultadoCFormulas, resultadohFormulas, resultadoAlphaFormulas,
        resultadoBetaFormulas, resultadoGammaFormulas;
    Ref<GameObject> textoErrorDemasiadosDatos;
    Ref<GameObject> canvasFormulasTrianguloEquilatero;
    Ref<GameObject> canvasTrianguloEquilatero;
    bool formatoGrados = true;
};

}  // namespace orv
