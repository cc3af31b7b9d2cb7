#include "calculators/square/square_screen.h"

#include "calculators/common/common.h"
#include "calculators/square/square_sheet.h"
#include "calculators/square/square_solver.h"
#include "platform/engine.h"
#include "platform/numbers.h"

namespace orv {

std::weak_ptr<Cuadrado> Cuadrado::sharedInstance;

const ClassInfo& Cuadrado::Class() {
    using C = Cuadrado;
    static const ClassInfo info = ClassBuilder<C>("Cuadrado")
        .Field("ladoA", &C::ladoA).Field("ladoD", &C::ladoD)
        .Field("ladoAFloat", &C::ladoAFloat).Field("ladoDFloat", &C::ladoDFloat)
        .Field("anguloAlphaFloat", &C::anguloAlphaFloat).Field("areaFloat", &C::areaFloat)
        .Field("perimetroFloat", &C::perimetroFloat)
        .Field("textError", &C::textError)
        .Field("resultadoA", &C::resultadoA).Field("resultadoA2", &C::resultadoA2)
        .Field("resultadoD", &C::resultadoD).Field("resultadoAlpha", &C::resultadoAlpha)
        .Field("perimetro", &C::perimetro).Field("area", &C::area).Field("altura", &C::altura)
        .Field("formula1", &C::formula1).Field("formula2", &C::formula2).Field("formula3", &C::formula3)
        .Field("resultadoAFormulas", &C::resultadoAFormulas)
        .Field("resultadoA2Formulas", &C::resultadoA2Formulas)
        .Field("resultadoDFormulas", &C::resultadoDFormulas)
        .Field("resultadoAlphaFormulas", &C::resultadoAlphaFormulas)
        .Field("textErrorFaltaDatos", &C::textErrorFaltaDatos)
        .Field("canvasFormulasCuadrado", &C::canvasFormulasCuadrado)
        .Field("canvasCuadrado", &C::canvasCuadrado)
        .Field("botonFormulas", &C::botonFormulas).Field("panelAreaDiam", &C::panelAreaDiam)
        .Field("TipoFormula", &C::TipoFormula).Field("calculado", &C::calculado)
        .Field("formatoGrados", &C::formatoGrados).Field("gradosORadianes", &C::gradosORadianes)
        .Handler("CalcularCuadrado", &C::CalcularCuadrado)
        .Handler("Limpiar", &C::Limpiar)
        .Handler("LimpiadorCambioLadoA", &C::LimpiadorCambioLadoA)
        .Handler("LimpiadorCambioLadoD", &C::LimpiadorCambioLadoD)
        .Handler("RevisarGradosORadianes", &C::RevisarGradosORadianes)
        .Handler("MostrarFormulasCuadrado", &C::MostrarFormulasCuadrado)
        .Handler("CerrarFormulasCuadrado", &C::CerrarFormulasCuadrado)
        .Handler("RellenarCanvasConFormulas", &C::RellenarCanvasConFormulas)
        .Handler("ActivarPanelArea", &C::ActivarPanelArea)
        .Handler("SumarRating", &C::SumarRating)
        .Shared(&C::sharedInstance)
        .Build();
    return info;
}

void Cuadrado::Awake() { ClaimSharedInstance(sharedInstance, this); }

void Cuadrado::Start() {
    ladoA->AddValueChangedListener([this](const std::string&) { LimpiadorCambioLadoA(); });
    ladoD->AddValueChangedListener([this](const std::string&) { LimpiadorCambioLadoD(); });
    gradosORadianes->AddValueChangedListener([this](int) { RevisarGradosORadianes(); });
    formatoGrados = true;
    anguloAlphaFloat = 90.0f;
    resultadoAlpha->SetText("90");
}

void Cuadrado::CalcularCuadrado() {
    textError->SetText("");
    textErrorFaltaDatos->SetActive(false);
    SumarRating();
    if (calculado) return;

    const auto chosen = square::ChooseCase(!ladoA->text().empty(), !ladoD->text().empty());
    if (!chosen) {
        textErrorFaltaDatos->SetActive(true);
        return;
    }
    const square::Case c = *chosen;
    const Ref<InputField>& given = c == square::Case::A ? ladoA : ladoD;
    float& givenFloat = c == square::Case::A ? ladoAFloat : ladoDFloat;
    calc::ApplyDecimalComma(given);
    givenFloat = calc::ParseField(given);
    if (auto code = square::Check(c, givenFloat)) {
        textError->SetText(*code);
        return;
    }

    const square::Solution s = square::Solve(c, givenFloat);
    ladoAFloat = s.a;
    ladoDFloat = s.d;
    perimetroFloat = s.perimeter;
    areaFloat = s.area;
    calc::ApplyPlan(
        s.plan, [this](square::Field f, float v) { (f == square::Field::A ? ladoA : ladoD)->SetText(NumberText(v)); },
        [this](calc::Result r, float v) {
            calc::ResultTexts{&altura, &area, &perimetro}[r]->SetText(NumberText(v));
        });

    textError->SetText("");
    textErrorFaltaDatos->SetActive(false);
    calculado = true;
    botonFormulas->SetActive(true);
    resultadoA->SetText(ladoA->text());
    resultadoA2->SetText(ladoA->text());
    resultadoD->SetText(ladoD->text());
    resultadoAlpha->SetText(RightAngleText());
    TipoFormula = square::CaseKey(c);
    RellenarCanvasConFormulas();
    ActivarPanelArea();
}

void Cuadrado::Limpiar() {
    ladoA->SetText("");
    ladoD->SetText("");
    for (const Ref<Text>* t : {&resultadoA, &resultadoA2, &resultadoD, &area, &altura, &perimetro, &textError})
        (*t)->SetText("");
    textErrorFaltaDatos->SetActive(false);
    calculado = false;
    botonFormulas->SetActive(false);
    panelAreaDiam->SetActive(false);
    ladoAFloat = ladoDFloat = areaFloat = perimetroFloat = 0;
}

void Cuadrado::ClearOnEdit(const Ref<InputField>& other) {
    if (!calculado) return;
    calculado = false;
    other->SetText("");
    for (const Ref<Text>* t : {&area, &altura, &perimetro, &textError, &resultadoA, &resultadoA2, &resultadoD,
                               &resultadoAlpha})
        (*t)->SetText("");
    panelAreaDiam->SetActive(false);
    textErrorFaltaDatos->SetActive(false);
    botonFormulas->SetActive(false);
}

void Cuadrado::LimpiadorCambioLadoA() { ClearOnEdit(ladoD); }
void Cuadrado::LimpiadorCambioLadoD() { ClearOnEdit(ladoA); }

void Cuadrado::RevisarGradosORadianes() {
    const int option = gradosORadianes->value();
    if (option == 1) {
        formatoGrados = false;
    } else if (option == 0) {
        formatoGrados = true;
    } else {
        return;
    }
    resultadoAlpha->SetText(RightAngleText());
    RellenarCanvasConFormulas();
}

void Cuadrado::MostrarFormulasCuadrado() {
    canvasCuadrado->SetActive(false);
    canvasFormulasCuadrado->SetActive(true);
}

void Cuadrado::CerrarFormulasCuadrado() {
    canvasCuadrado->SetActive(true);
    canvasFormulasCuadrado->SetActive(false);
}

void Cuadrado::RellenarCanvasConFormulas() {
    const square::Values v{ladoAFloat, ladoDFloat, perimetroFloat, areaFloat};
    if (auto texts = square::FormulaTexts(TipoFormula, v)) {
        formula1->SetText((*texts)[0]);
        formula2->SetText((*texts)[1]);
        formula3->SetText((*texts)[2]);
    }
    resultadoAFormulas->SetText(NumberText(ladoAFloat));
    resultadoA2Formulas->SetText(NumberText(ladoAFloat));
    resultadoDFormulas->SetText(NumberText(ladoDFloat));
    resultadoAlphaFormulas->SetText(RightAngleText());
}

void Cuadrado::ActivarPanelArea() { panelAreaDiam->SetActive(true); }

void Cuadrado::SumarRating() { calc::SumarRating(engine()); }

}  // namespace orv
