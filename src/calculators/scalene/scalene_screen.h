// The scalene-triangle calculator screen: reads its seven input fields, solves
// the case any three of them make (arithmetic in scalene_solver, sheet texts in
// scalene_sheet), writes fields, results, the sheet and the error line in the
// screen's fixed order, and keeps the solved flag that guards re-entrant edits.
// When the data fit a second triangle (scalene_second) a "Triangle 1 |
// Triangle 2" switch shows either one, each with its diagram, card of values
// and cells of perimeter, area and height in the same places.
#pragma once

#include "calculators/common/screen_class.h"

namespace orv {

class CalcularEscaleno : public Component {
public:
    ORV_SCREEN_RECORD(CalcularEscaleno);
    ORV_SCREEN_HANDLERS;
    ORV_SCREEN_PARTS;

    void CalcularTrianguloEscaleno();
    void RevisarGradosORadianes();
    void MostrarFormulasTrianguloEscaleno();
    void CerrarFormulasTrianguloEscaleno();
    void ActivarPanelArea();
    // The switch: shows the second triangle in place of the first, the first
    // again, or the other one of the two. Each does nothing without a second
    // triangle; showing the one already shown changes nothing.
    void VerSegundoTriangulo();
    void VerPrimerTriangulo();
    void AlternarSegundoTriangulo();

    Ref<InputField> ladoA, ladoB, ladoC, ladoH, anguloAlpha, anguloBeta, anguloGamma;
    float ladoAFloat = 0, ladoBFloat = 0, ladoCFloat = 0, ladoHFloat = 0;
    float anguloAlphaFloat = 0, anguloBetaFloat = 0, anguloGammaFloat = 0;
    float areaFloat = 0, alturaFloat = 0, perimetroFloat = 0;
    float n = 0;
    Ref<Text> resultadoA, resultadoB, resultadoC, resultadoH, resultadoAlpha, resultadoBeta, resultadoGamma;
    Ref<Text> perimetro, area, altura;
    Ref<Text> formula1, formula2, formula3, formula4, formula5, formula6;
    Ref<Text> resultadoAFormulas, resultadoBFormulas, resultadoCFormulas, resultadoHFormulas, resultadoAlphaFormulas,
        resultadoBetaFormulas, resultadoGammaFormulas;
    Ref<GameObject> canvasFormulasTrianguloEscaleno;
    Ref<GameObject> canvasTrianguloEscaleno;
    Ref<GameObject> textErrorIrresoluble;
    bool formatoGrados = true;

    // The second triangle of ambiguous data: the switch (panelSegundoTriangulo),
    // its values (angles in the current unit) and the objects each view
    // shows. segundoTriangulo is true only while the screen is solved and a
    // second triangle exists.
    Ref<GameObject> panelSegundoTriangulo;
    Ref<Text> resultadoSegundoTriangulo;  // the values that were not given, one "x = value" a line
    Ref<Text> resultadoSegundoMedidas;    // area and perimeter, one a line
    Ref<GameObject> diagramaPrimerTriangulo, diagramaSegundoTriangulo;
    Ref<GameObject> botonVerSegundoTriangulo, botonVerPrimerTriangulo;
    // The first triangle's card and cells, and the second's in their places.
    Ref<GameObject> entradasPrimerTriangulo, entradasSegundoTriangulo;
    Ref<GameObject> celdasPrimerTriangulo, panelAreaDiamSegundo;
    Ref<Text> resultadoSegundoA, resultadoSegundoB, resultadoSegundoC, resultadoSegundoH, resultadoSegundoAlpha,
        resultadoSegundoBeta, resultadoSegundoGamma;
    Ref<Text> resultadoSegundoPerimetro, resultadoSegundoArea, resultadoSegundoAltura;
    float segundoLadoAFloat = 0, segundoLadoBFloat = 0, segundoLadoCFloat = 0, segundoLadoHFloat = 0;
    float segundoAnguloAlphaFloat = 0, segundoAnguloBetaFloat = 0, segundoAnguloGammaFloat = 0;
    float segundoAreaFloat = 0, segundoPerimetroFloat = 0;
    bool segundoTriangulo = false;
    bool verSegundoTriangulo = false;

    // The clear-on-edit of field `edited`: empties the six others in declared
    // order and hides the second triangle.
    void ClearOnEdit(Ref<InputField> CalcularEscaleno::*edited);

private:
    // Field i in declared order (a, b, c, h, α, β, γ) and its float companion.
    const Ref<InputField>& FieldRef(int field) const;
    const Ref<Text>& ResultRef(int field) const;
    float& FloatOf(int field);
    float& SecondFloatOf(int field);
    const Ref<Text>& SecondResultRef(int field) const;
    // After a solve of case key TipoFormula: shows the panel when a second triangle fits.
    void ShowSecondTriangle();
    void HideSecondTriangle();
    void WriteSecondTriangle();
    void ShowDiagram(bool second);
    void ShowTriangle(bool second);
};

}  // namespace orv
