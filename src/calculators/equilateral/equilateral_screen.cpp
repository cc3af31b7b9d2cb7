#include "calculators/equilateral/equilateral_screen.h"

#include "calculators/common/common.h"
#include "calculators/equilateral/equilateral_sheet.h"
#include "calculators/equilateral/equilateral_solver.h"
#include "platform/engine.h"
#include "platform/numbers.h"

namespace orv {

std::weak_ptr<CalcularTrianguloEquilatero> CalcularTrianguloEquilatero::sharedInstance;

const ClassInfo& CalcularTrianguloEquilatero::Class() {
    using C = CalcularTrianguloEquilatero;
    static const ClassInfo info = ClassBuilder<C>("CalcularTrianguloEquilatero")
        .Field("ladoA", &C::ladoA).Field("ladoh", &C::ladoh)
        .Field("ladoAFloat", &C::ladoAFloat).Field("ladohfloat", &C::ladohfloat)
        .Field("anguloGammaFloat", &C::anguloGammaFloat).Field("areaFloat", &C::areaFloat)
        .Field("alturaFloat", &C::alturaFloat).Field("perimetroFloat", &C::perimetroFloat)
        .Field("textError", &C::textError)
        .Field("resultadoA", &C::resultadoA).Field("resultadoB", &C::resultadoB)
        .Field("resultadoC", &C::resultadoC).Field("resultadoh", &C::resultadoh)
        .Field("resultadoAlpha", &C::resultadoAlpha).Field("resultadoBeta", &C::resultadoBeta)
        .Field("resultadoGamma", &C::resultadoGamma)
        .Field("perimetro", &C::perimetro).Field("area", &C::area).Field("altura", &C::altura)
        .Field("anguloGamma", &C::anguloGamma)
        .Field("formula1", &C::formula1).Field("formula2", &C::formula2).Field("formula3", &C::formula3)
        .Field("resultadoAFormulas", &C::resultadoAFormulas)
        .Field("resultadoBFormulas", &C::resultadoBFormulas)
        .Field("resultadoCFormulas", &C::resultadoCFormulas)
        .Field("resultadohFormulas", &C::resultadohFormulas)
        .Field("resultadoAlphaFormulas", &C::resultadoAlphaFormulas)
        .Field("resultadoBetaFormulas", &C::resultadoBetaFormulas)
        .Field("resultadoGammaFormulas", &C::resultadoGammaFormulas)
        .Field("textErrorFaltaDatos", &C::textErrorFaltaDatos)
        .Field("textoErrorDemasiadosDatos", &C::textoErrorDemasiadosDatos)
        .Field("botonFormulas", &C::botonFormulas)
        .Field("canvasFormulasTrianguloEquilatero", &C::canvasFormulasTrianguloEquilatero)
        .Field("canvasTrianguloEquilatero", &C::canvasTrianguloEquilatero)
        .Field("panelAreaDiam", &C::panelAreaDiam)
        .Field("calculado", &C::calculado).Field("formatoGrados", &C::formatoGrados)
        .Field("gradosORadianes", &C::gradosORadianes).Field("TipoFormula", &C::TipoFormula)
        .Handler("CalcularTriangulo", &C::CalcularTriangulo)
        .Handler("Limpiar", &C::Limpiar)
        .Handler("LimpiadorCambioLadoAEquilatero", &C::LimpiadorCambioLadoAEquilatero)
        .Handler("LimpiadorCambioLadohEquilatero", &C::LimpiadorCambioLadohEquilatero)
        .Handler("RevisarGradosORadianes", &C::RevisarGradosORadianes)
        .Handler("MostrarFormulasTrianguloEquilatero", &C::MostrarFormulasTrianguloEquilatero)
        .Handler("CerrarFormulasTrianguloEquilatero", &C::CerrarFormulasTrianguloEquilatero)
        .Handler("ActivarPanelArea", &C::ActivarPanelArea)
        .Handler("RellenarCanvasConFormulas", &C::RellenarCanvasConFormulas)
        .Handler("SumarRating", &C::SumarRating)
        .Shared(&C::sharedInstance)
        .Build();
    return info;
}

void CalcularTrianguloEquilatero::Awake() { ClaimSharedInstance(sharedInstance, this); }

void CalcularTrianguloEquilatero::Start() {
    ladoA->AddValueChangedListener([this](const std::string&) { LimpiadorCambioLadoAEquilatero(); });
    ladoh->AddValueChangedListener([this](const std::string&) { LimpiadorCambioLadohEquilatero(); });
    gradosORadianes->AddValueChangedListener([this](int) { RevisarGradosORadianes(); });
    formatoGrados = true;
    anguloGammaFloat = equi::kAngleDeg;
    resultadoGamma->SetText("60");
    resultadoAlpha->SetText("60");
    resultadoBeta->SetText("60");
}

void CalcularTrianguloEquilatero::ResetFloats() {
    perimetroFloat = ladoAFloat = ladohfloat = areaFloat = alturaFloat = 0;
}

void CalcularTrianguloEquilatero::CalcularTriangulo() {
    textError->SetText("");
    textErrorFaltaDatos->SetActive(false);
    textoErrorDemasiadosDatos->SetActive(false);
    SumarRating();
    if (calculado) return;

    const equi::Choice choice = equi::ChooseCase(!ladoA->text().empty(), !ladoh->text().empty());
    if (choice.kind != equi::Choice::Kind::Solvable) {
        (choice.kind == equi::Choice::Kind::TooMany ? textoErrorDemasiadosDatos : textErrorFaltaDatos)
            ->SetActive(true);
        return;
    }
    const equi::Case c = choice.c;
    const Ref<InputField>& field = c == equi::Case::A ? ladoA : ladoh;
    float& given = c == equi::Case::A ? ladoAFloat : ladohfloat;
    calc::ApplyDecimalComma(field);
    given = calc::ParseField(field);
    if (auto code = equi::Check(c, given)) {
        textError->SetText(*code);
        return;
    }

    const equi::Solution s = equi::Solve(c, given);
    ladoAFloat = s.a;
    ladohfloat = s.h;
    areaFloat = s.area;
    perimetroFloat = s.perimeter;
    calc::ApplyPlan(
        s.plan, [this](equi::Field f, float v) { (f == equi::Field::A ? ladoA : ladoh)->SetText(NumberText(v)); },
        [this](calc::Result r, float v) {
            calc::ResultTexts{&altura, &area, &perimetro}[r]->SetText(NumberText(v));
        });
    resultadoA->SetText(ladoA->text());
    resultadoB->SetText(ladoA->text());
    resultadoC->SetText(ladoA->text());
    resultadoh->SetText(ladoh->text());

    if (formatoGrados) {
        for (const Ref<Text>* t : {&resultadoAlpha, &resultadoBeta, &resultadoGamma}) (*t)->SetText("60");
        anguloGammaFloat = equi::kAngleDeg;
    } else {
        anguloGammaFloat = equi::kAngleRad;
        for (const Ref<Text>* t : {&resultadoAlpha, &resultadoBeta, &resultadoGamma})
            (*t)->SetText(NumberText(anguloGammaFloat));
    }

    calculado = true;
    botonFormulas->SetActive(true);
    TipoFormula = equi::CaseKey(c);
    RellenarCanvasConFormulas();
    ActivarPanelArea();
}

void CalcularTrianguloEquilatero::Limpiar() {
    ladoA->SetText("");
    ladoh->SetText("");
    for (const Ref<Text>* t : {&resultadoA, &resultadoB, &resultadoC, &area, &altura, &perimetro, &textError})
        (*t)->SetText("");
    textErrorFaltaDatos->SetActive(false);
    textoErrorDemasiadosDatos->SetActive(false);
    botonFormulas->SetActive(false);
    calculado = false;
    panelAreaDiam->SetActive(false);
    ResetFloats();
}

void CalcularTrianguloEquilatero::ClearOnEdit(const Ref<InputField>& other) {
    if (!calculado) return;
    calculado = false;
    other->SetText("");
    for (const Ref<Text>* t : {&area, &altura, &perimetro, &textError, &resultadoA, &resultadoB, &resultadoC,
                               &resultadoh})
        (*t)->SetText("");
    textErrorFaltaDatos->SetActive(false);
    textoErrorDemasiadosDatos->SetActive(false);
    botonFormulas->SetActive(false);
    panelAreaDiam->SetActive(false);
    ResetFloats();
}

void CalcularTrianguloEquilatero::LimpiadorCambioLadoAEquilatero() { ClearOnEdit(ladoh); }
void CalcularTrianguloEquilatero::LimpiadorCambioLadohEquilatero() { ClearOnEdit(ladoA); }

void CalcularTrianguloEquilatero::RevisarGradosORadianes() {
    const auto unit = calc::UnitForOption(gradosORadianes->value());
    if (!unit) return;
    formatoGrados = unit->degrees;
    const float factor = unit->factor;
    if (anguloGamma->text().empty()) return;
    // The angle display is a label: it raises no edit events, but the flag is
    // handled as around any write of the switch.
    const bool solved = calculado;
    anguloGammaFloat = anguloGammaFloat * factor;
    calculado = false;
    const std::string text = NumberText(anguloGammaFloat);
    for (const Ref<Text>* t : {&anguloGamma, &resultadoAlpha, &resultadoBeta, &resultadoGamma}) (*t)->SetText(text);
    calculado = solved;
    RellenarCanvasConFormulas();
}

void CalcularTrianguloEquilatero::MostrarFormulasTrianguloEquilatero() {
    canvasTrianguloEquilatero->SetActive(false);
    canvasFormulasTrianguloEquilatero->SetActive(true);
}

void CalcularTrianguloEquilatero::CerrarFormulasTrianguloEquilatero() {
    canvasTrianguloEquilatero->SetActive(true);
    canvasFormulasTrianguloEquilatero->SetActive(false);
}

void CalcularTrianguloEquilatero::ActivarPanelArea() { panelAreaDiam->SetActive(true); }

void CalcularTrianguloEquilatero::RellenarCanvasConFormulas() {
    if (auto texts = equi::FormulaTexts(TipoFormula, {ladoAFloat, ladohfloat, areaFloat, perimetroFloat})) {
        formula1->SetText((*texts)[0]);
        formula2->SetText((*texts)[1]);
        formula3->SetText((*texts)[2]);
    }
    const std::string a = NumberText(ladoAFloat), gamma = NumberText(anguloGammaFloat);
    resultadoAFormulas->SetText(a);
    resultadoBFormulas->SetText(a);
    resultadoCFormulas->SetText(a);
    resultadohFormulas->SetText(NumberText(ladohfloat));
    resultadoAlphaFormulas->SetText(gamma);
    resultadoBetaFormulas->SetText(gamma);
    resultadoGammaFormulas->SetText(gamma);
}

void CalcularTrianguloEquilatero::SumarRating() { calc::SumarRating(engine()); }

}  // namespace orv
