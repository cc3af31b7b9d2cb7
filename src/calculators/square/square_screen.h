// The square calculator screen: side or diagonal in, the other one, perimeter
// and area out (arithmetic and sheet texts in square_solver). The angle is a
// fixed right-angle text that follows the unit dropdown; nothing converts.
#pragma once

#include <memory>
#include <string>

#include "platform/reflection.h"

namespace orv {

class Cuadrado : public Component {
public:
    static const ClassInfo& Class();
    static std::weak_ptr<Cuadrado> sharedInstance;

    void Awake() override;
    void Start() override;

    void CalcularCuadrado();
    void Limpiar();
    void LimpiadorCambioLadoA();
    void LimpiadorCambioLadoD();
    void RevisarGradosORadianes();
    void MostrarFormulasCuadrado();
    void CerrarFormulasCuadrado();
    void RellenarCanvasConFormulas();
    void ActivarPanelArea();
    void SumarRating();

    Ref<InputField> ladoA, ladoD;
    float ladoAFloat = 0, ladoDFloat = 0, anguloAlphaFloat = 0, areaFloat = 0, perimetroFloat = 0;
    Ref<Text> textError;
    Ref<Text> resultadoA, resultadoA2, resultadoD, resultadoAlpha;
    Ref<Text> perimetro, area, altura;
    Ref<Text> formula1, formula2, formula3;
    Ref<Text> resultadoAFormulas, resultadoA2Formulas, resultadoDFormulas, resultadoAlphaFormulas;
    Ref<GameObject> textErrorFaltaDatos;
    Ref<GameObject> canvasFormulasCuadrado;
    Ref<GameObject> canvasCuadrado;
    Ref<GameObject> botonFormulas;
    Ref<GameObject> panelAreaDiam;
    std::string TipoFormula;
    bool calculado = false;
    bool formatoGrados = true;
    Ref<Dropdown> gradosORadianes;

private:
    const char* RightAngleText() const { return formatoGrados ? "90" : "1.5708"; }
};

}  // namespace orv
