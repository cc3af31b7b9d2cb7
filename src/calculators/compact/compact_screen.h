// The compact right-triangle screen: the two legs in; the third side d, both
// angles, perimeter, area and height out (arithmetic in compact_solver).
// Culture parse and local number texts; its sheet shows result texts only and
// a figure panel is hidden while the sheet is open. No single-instance record.
#pragma once

#include <initializer_list>

#include "calculators/common/screen_class.h"

namespace orv {

class CalcularRectangulo : public Component {
public:
    static const ClassInfo& Class();
    ORV_SCREEN_HANDLERS;
    ORV_SCREEN_PARTS;

    void CalcularTriangulo();
    void RevisarGradosORadianes();
    void MostrarFormulasTrianguloRectangulo();
    void CerrarFormulasTrianguloRectangulo();
    void ActivarPanelArea();

    Ref<InputField> ladoA, ladoB, ladoD, anguloAlpha, anguloBeta;
    float ladoAFloat = 0, ladoBFloat = 0, ladoDFloat = 0, anguloAlphaFloat = 0, anguloBetaFloat = 0;
    float anguloGammaFloat = 0, areaFloat = 0, alturaFloat = 0, perimetroFloat = 0;
    Ref<Text> resultadoA, resultadoB, resultadoD, resultadoAlpha, resultadoBeta, resultadoGamma;
    Ref<Text> perimetro, area, altura, anguloGamma;
    Ref<Text> formula1, formula2, formula3, formula4, formula5;  // never written: scene content
    Ref<Text> resultadoAFormulas, resultadoBFormulas, resultadoDFormulas, resultadoAlphaFormulas, resultadoBetaFormulas,
        resultadoGammaFormulas;
    Ref<GameObject> canvasFormulasTrianguloRectangulo;
    Ref<GameObject> panelFiguras;
    Ref<GameObject> canvasTrianguloRectangulo;
    bool formatoGrados = true;

private:
    std::string Local(float v);
};

}  // namespace orv
