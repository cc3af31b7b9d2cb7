// The scalene-triangle calculator screen: reads its seven input fields, solves
// the case any three of them make (arithmetic in scalene_solver, sheet texts in
// scalene_sheet), writes fields, results, the sheet and the error line in the
// screen's fixed order, and keeps the solved flag that guards re-entrant edits.
#pragma once

#include <memory>
#include <string>

#include "platform/reflection.h"

namespace orv {

class CalcularEscaleno : public Component {
public:
    static const ClassInfo& Class();
    static std::weak_ptr<CalcularEscaleno> sharedInstance;

    void Awake() override;
    void Start() override;

    void CalcularTrianguloEscaleno();
    void Limpiar();
    void LimpiadorCambioLadoA();
    void LimpiadorCambioLadoB();
    void LimpiadorCambioLadoC();
    void LimpiadorCambioLadoH();
    void LimpiadorCambioAnguloAlpha();
    void LimpiadorCambioAnguloBeta();
    void LimpiadorCambioAnguloGamma();
    void RevisarGradosORadianes();
    void MostrarFormulasTrianguloEscaleno();
    void CerrarFormulasTrianguloEscaleno();
    void ActivarPanelArea();
    void RellenarCanvasConFormulas();
    void SumarRating();

    Ref<InputField> ladoA, ladoB, ladoC, ladoH, anguloAlpha, anguloBeta, anguloGamma;
    float ladoAFloat = 0, ladoBFloat = 0, ladoCFloat = 0, ladoHFloat = 0;
    float anguloAlphaFloat = 0, anguloBetaFloat = 0, anguloGammaFloat = 0;
    float areaFloat = 0, alturaFloat = 0, perimetroFloat = 0;
    float n = 0;
    Ref<Text> textError;
    Ref<Text> resultadoA, resultadoB, resultadoC, resultadoH, resultadoAlpha, resultadoBeta, resultadoGamma;
    Ref<Text> perimetro, area, altura;
    Ref<Text> formula1, formula2, formula3, formula4, formula5, formula6;
    Ref<Text> resultadoAFormulas, resultadoBFormulas, resultadoCFormulas, resultadoHFormulas, resultadoAlphaFormulas,
        resultadoBetaFormulas, resultadoGammaFormulas;
    Ref<GameObject> textErrorFaltaDatos;
    Ref<GameObject> canvasFormulasTrianguloEscaleno;
    Ref<GameObject> canvasTrianguloEscaleno;
    Ref<GameObject> botonFormulas;
    Ref<GameObject> textErrorIrresoluble;
    Ref<GameObject> panelAreaDiam;
    std::string TipoFormula;
    bool calculado = false;
    bool formatoGrados = true;
    Ref<Dropdown> gradosORadianes;

private:
    // Field i in declared order (a, b, c, h, α, β, γ) and its float companion.
    const Ref<InputField>& FieldRef(int field) const;
    const Ref<Text>& ResultRef(int field) const;
    float& FloatOf(int field);
    // Clear-on-edit of field `edited`: empties the six others in declared order.
    void ClearOnEdit(int edited);
    // One angle field of the unit switch.
    void ConvertAngle(int field, float factor, bool solved);
};

}  // namespace orv
