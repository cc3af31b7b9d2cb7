// The rectangle calculator screen: sides a and b in, perimeter and area out,
// the opposite sides and the right angle shown (arithmetic and sheet texts in
// rectangle_solver). Reads with the culture's number parse and writes local
// number texts; its sheet filler also shows the area panel.
#pragma once

#include "calculators/common/screen_class.h"

namespace orv {

class CalcularNoTrianRectangulo : public Component {
public:
    ORV_SCREEN_RECORD(CalcularNoTrianRectangulo);
    ORV_SCREEN_HANDLERS;
    ORV_SCREEN_PARTS;

    void CalcularTriangulo();
    void RevisarGradosORadianes();
    void MostrarFormulasRectangulo();
    void CerrarFormulasRectangulo();

    Ref<InputField> ladoA, ladoB, ladoD, anguloAlpha;
    float ladoAFloat = 0, ladoBFloat = 0, anguloAlphaFloat = 0, areaFloat = 0, perimetroFloat = 0;
    Ref<Text> resultadoA, resultadoB, resultadoC, resultadoD, resultadoAlpha;
    Ref<Text> perimetro, area, altura;
    Ref<Text> formula1, formula2;
    Ref<Text> resultadoAFormulas, resultadoBFormulas, resultadoCFormulas, resultadoDFormulas;
    Ref<Text> resultadoAlphaFormulas;  // keeps its scene text
    Ref<GameObject> canvasFormulasNoTriangRectangulo;
    Ref<GameObject> canvasNoTriangRectangulo;
    bool formatoGrados = true;

private:
    std::string Local(float v);
};

}  // namespace orv
