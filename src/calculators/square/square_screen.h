// The square calculator screen: side or diagonal in, the other one, perimeter
// and area out (arithmetic and sheet texts in square_solver). The angle is a
// fixed right-angle text that follows the unit dropdown; nothing converts.
#pragma once

#include "calculators/common/screen_class.h"

namespace orv {

class Cuadrado : public Component {
public:
    ORV_SCREEN_RECORD(Cuadrado);
    ORV_SCREEN_HANDLERS;
    ORV_SCREEN_PARTS;

    void CalcularCuadrado();
    void RevisarGradosORadianes();
    void MostrarFormulasCuadrado();
    void CerrarFormulasCuadrado();
    void ActivarPanelArea();

    Ref<InputField> ladoA, ladoD;
    float ladoAFloat = 0, ladoDFloat = 0, anguloAlphaFloat = 0, areaFloat = 0, perimetroFloat = 0;
    Ref<Text> resultadoA, resultadoA2, resultadoD, resultadoAlpha;
    Ref<Text> perimetro, area, altura;
    Ref<Text> formula1, formula2, formula3;
    Ref<Text> resultadoAFormulas, resultadoA2Formulas, resultadoDFormulas, resultadoAlphaFormulas;
    Ref<GameObject> canvasFormulasCuadrado;
    Ref<GameObject> canvasCuadrado;
    bool formatoGrados = true;

private:
    const char* RightAngleText() const { return formatoGrados ? "90" : "1.5708"; }
};

}  // namespace orv
