// The right-triangle calculator screen: reads its five input fields, solves
// the case they make (arithmetic in right_solver), writes results,
// the formula sheet and the error line in the screen's fixed order, and keeps
// the solved flag that guards the fields' re-entrant value-changed events.
#pragma once

#include "calculators/common/screen_class.h"

namespace orv {

class CALCULAR : public Component {
public:
    ORV_SCREEN_RECORD(CALCULAR);
    ORV_SCREEN_HANDLERS;
    ORV_SCREEN_PARTS;

    void CalcularTriangulo();
    void RevisarGradosORadianes();
    void MostrarFormulasTrianguloRectangulo();
    void CerrarFormulasTrianguloRectangulo();
    void ActivarPanelArea();
    void MostrarTutorial1();
    void QuitarTutorialFinal();

    Ref<InputField> ladoA, ladoB, ladoC, anguloAlpha, anguloBeta;
    float ladoAFloat = 0, ladoBFloat = 0, ladoCFloat = 0, anguloAlphaFloat = 0, anguloBetaFloat = 0;
    float anguloGammaFloat = 0, areaFloat = 0, alturaFloat = 0, perimetroFloat = 0;
    Ref<Text> resultadoA, resultadoB, resultadoC, resultadoAlpha, resultadoBeta, resultadoGamma;
    Ref<Text> perimetro, area, altura, anguloGamma;
    Ref<Text> formula1, formula2, formula3, formula4, formula5;
    Ref<Text> resultadoAFormulas, resultadoBFormulas, resultadoCFormulas, resultadoAlphaFormulas, resultadoBetaFormulas,
        resultadoGammaFormulas;
    Ref<GameObject> canvasFormulasTrianguloRectangulo;
    Ref<GameObject> canvasTrianguloRectangulo;
    Ref<GameObject> panelTutorial;
    bool formatoGrados = true;

private:
    const Ref<InputField>& FieldRef(int field) const;
    float& FloatOf(int field);
};

}  // namespace orv
