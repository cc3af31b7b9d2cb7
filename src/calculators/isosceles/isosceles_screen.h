// The isosceles-triangle calculator screen: reads its five input fields, solves
// the case they make (arithmetic in isosceles_solver, sheet texts in
// isosceles_sheet), writes results, the formula sheet and the error line in the
// screen's fixed order, and keeps the solved flag that guards re-entrant edits.
#pragma once

#include "calculators/common/screen_class.h"

namespace orv {

class calcularIsosceles : public Component {
public:
    ORV_SCREEN_RECORD(calcularIsosceles);
    ORV_SCREEN_HANDLERS;
    ORV_SCREEN_PARTS;

    void CalcularTriangulo();
    void RevisarGradosORadianes();
    void MostrarFormulasTrianguloIsosceles();
    void CerrarFormulasTrianguloIsosceles();
    void ActivarPanelArea();

    Ref<InputField> ladoA, ladoB, ladoh, anguloAlpha, anguloBeta;
    float ladoAFloat = 0, ladoBFloat = 0, ladohFloat = 0, anguloAlphaFloat = 0, anguloBetaFloat = 0;
    float areaFloat = 0, alturaFloat = 0, perimetroFloat = 0;
    Ref<Text> resultadoA, resultadoB, resultadoA2, resultadoh, resultadoAlpha, resultadoBeta, resultadoAlpha2;
    Ref<Text> perimetro, area, altura;
    Ref<Text> formula1, formula2, formula3, formula4, formula5;
    Ref<Text> resultadoAFormulas, resultadoBFormulas, resultadoCFormulas, resultadohFormulas, resultadoAlphaFormulas,
        resultadoBetaFormulas, resultadoGammaFormulas;
    Ref<GameObject> canvasFormulasTrianguloIsosceles;
    Ref<GameObject> canvasTrianguloIsosceles;
    bool formatoGrados = true;

private:
    const Ref<InputField>& FieldRef(int field) const;
    float& FloatOf(int field);
};

}  // namespace orv
