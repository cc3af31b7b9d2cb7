// The rectangle calculator screen: sides a and b in, perimeter and area out,
// the opposite sides and the right angle shown (arithmetic and sheet texts in
// rectangle_solver). Reads with the culture's number parse and writes local
// number texts; its sheet filler also shows the area panel.
#pragma once

#include <memory>
#include <string>

#include "platform/reflection.h"

namespace orv {

class CalcularNoTrianRectangulo : public Component {
public:
    static const ClassInfo& Class();
    static std::weak_ptr<CalcularNoTrianRectangulo> sharedInstance;

    void Awake() override;
    void Start() override;

    void CalcularTriangulo();
    void Limpiar();
    void LimpiadorCambioLadoA();
    void LimpiadorCambioLadoB();
    void LimpiadorCambioLadoD();
    void RevisarGradosORadianes();
    void MostrarFormulasRectangulo();
    void CerrarFormulasRectangulo();
    void RellenarCanvasConFormulas();
    void SumarRating();

    Ref<InputField> ladoA, ladoB, ladoD, anguloAlpha;
    float ladoAFloat = 0, ladoBFloat = 0, anguloAlphaFloat = 0, areaFloat = 0, perimetroFloat = 0;
    Ref<Text> textError;
    Ref<Text> resultadoA, resultadoB, resultadoC, resultadoD, resultadoAlpha;
    Ref<Text> perimetro, area, altura;
    Ref<Text> formula1, formula2;
    Ref<Text> resultadoAFormulas, resultadoBFormulas, resultadoCFormulas, resultadoDFormulas;
    Ref<Text> resultadoAlphaFormulas;  // keeps its scene text
    Ref<GameObject> textErrorFaltaDatos;
    Ref<GameObject> canvasFormulasNoTriangRectangulo;
    Ref<GameObject> canvasNoTriangRectangulo;
    Ref<GameObject> botonFormulas;
    Ref<GameObject> panelAreaDiam;
    std::string TipoFormula;
    bool calculado = false;
    bool formatoGrados = true;
    Ref<Dropdown> gradosORadianes;

private:
    std::string Local(float v);
};

}  // namespace orv
