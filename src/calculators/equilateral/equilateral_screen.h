// The equilateral-triangle calculator screen: reads its side or height field
// (after the decimal comma rule), solves with equilateral_solver, writes results,
// the fixed angle, the formula sheet and the notices in the screen's fixed
// order, and keeps the solved flag that guards re-entrant edits.
#pragma once

#include <memory>
#include <string>

#include "platform/reflection.h"

namespace orv {

class CalcularTrianguloEquilatero : public Component {
public:
    static const ClassInfo& Class();
    static std::weak_ptr<CalcularTrianguloEquilatero> sharedInstance;

    void Awake() override;
    void Start() override;

    void CalcularTriangulo();
    void Limpiar();
    void LimpiadorCambioLadoAEquilatero();
    void LimpiadorCambioLadohEquilatero();
    void RevisarGradosORadianes();
    void MostrarFormulasTrianguloEquilatero();
    void CerrarFormulasTrianguloEquilatero();
    void ActivarPanelArea();
    void RellenarCanvasConFormulas();
    void SumarRating();

    Ref<InputField> ladoA, ladoh;
    float ladoAFloat = 0, ladohfloat = 0, anguloGammaFloat = 0, areaFloat = 0, alturaFloat = 0, perimetroFloat = 0;
    Ref<Text> textError;
    Ref<Text> resultadoA, resultadoB, resultadoC, resultadoh, resultadoAlpha, resultadoBeta, resultadoGamma;
    Ref<Text> perimetro, area, altura, anguloGamma;
    Ref<Text> formula1, formula2, formula3;
    Ref<Text> resultadoAFormulas, resultadoBFormulas, resultadoCFormulas, resultadohFormulas,
        resultadoAlphaFormulas, resultadoBetaFormulas, resultadoGammaFormulas;
    Ref<GameObject> textErrorFaltaDatos;
    Ref<GameObject> textoErrorDemasiadosDatos;
    Ref<GameObject> botonFormulas;
    Ref<GameObject> canvasFormulasTrianguloEquilatero;
    Ref<GameObject> canvasTrianguloEquilatero;
    Ref<GameObject> panelAreaDiam;
    bool calculado = false;
    bool formatoGrados = true;
    Ref<Dropdown> gradosORadianes;
    std::string TipoFormula;

};

}  // namespace orv
