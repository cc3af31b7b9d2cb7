#include "calculators/compact/compact_screen.h"

#include "calculators/common/common.h"
#include "calculators/compact/compact_solver.h"
#include "platform/engine.h"
#include "platform/numbers.h"

namespace orv {

const ClassInfo& CalcularRectangulo::Class() {
    using C = CalcularRectangulo;
    static const ClassInfo info = ClassBuilder<C>("CalcularRectangulo")
        .Field("ladoA", &C::ladoA).Field("ladoB", &C::ladoB).Field("ladoD", &C::ladoD)
        .Field("anguloAlpha", &C::anguloAlpha).Field("anguloBeta", &C::anguloBeta)
        .Field("ladoAFloat", &C::ladoAFloat).Field("ladoBFloat", &C::ladoBFloat)
        .Field("ladoDFloat", &C::ladoDFloat).Field("anguloAlphaFloat", &C::anguloAlphaFloat)
        .Field("anguloBetaFloat", &C::anguloBetaFloat).Field("anguloGammaFloat", &C::anguloGammaFloat)
        .Field("areaFloat", &C::areaFloat).Field("alturaFloat", &C::alturaFloat)
        .Field("perimetroFloat", &C::perimetroFloat)
        .Field("textError", &C::textError)
        .Field("resultadoA", &C::resultadoA).Field("resultadoB", &C::resultadoB)
        .Field("resultadoD", &C::resultadoD).Field("resultadoAlpha", &C::resultadoAlpha)
        .Field("resultadoBeta", &C::resultadoBeta).Field("resultadoGamma", &C::resultadoGamma)
        .Field("perimetro", &C::perimetro).Field("area", &C::area).Field("altura", &C::altura)
        .Field("anguloGamma", &C::anguloGamma)
        .Field("formula1", &C::formula1).Field("formula2", &C::formula2).Field("formula3", &C::formula3)
        .Field("formula4", &C::formula4).Field("formula5", &C::formula5)
        .Field("resultadoAFormulas", &C::resultadoAFormulas)
        .Field("resultadoBFormulas", &C::resultadoBFormulas)
        .Field("resultadoDFormulas", &C::resultadoDFormulas)
        .Field("resultadoAlphaFormulas", &C::resultadoAlphaFormulas)
        .Field("resultadoBetaFormulas", &C::resultadoBetaFormulas)
        .Field("resultadoGammaFormulas", &C::resultadoGammaFormulas)
        .Field("textErrorFaltaDatos", &C::textErrorFaltaDatos)
        .Field("canvasFormulasTrianguloRectangulo", &C::canvasFormulasTrianguloRectangulo)
        .Field("panelFiguras", &C::panelFiguras)
        .Field("canvasTrianguloRectangulo", &C::canvasTrianguloRectangulo)
        .Field("botonFormulas", &C::botonFormulas).Field("panelAreaDiam", &C::panelAreaDiam)
        .Field("TipoFormula", &C::TipoFormula).Field("calculado", &C::calculado)
        .Field("formatoGrados", &C::formatoGrados).Field("gradosORadianes", &C::gradosORadianes)
        .Handler("CalcularTriangulo", &C::CalcularTriangulo)
        .Handler("Limpiar", &C::Limpiar)
        .Handler("LimpiadorCambioLadoA", &C::LimpiadorCambioLadoA)
        .Handler("LimpiadorCambioLadoB", &C::LimpiadorCambioLadoB)
        .Handler("LimpiadorCambioLadoC", &C::LimpiadorCambioLadoC)
        .Handler("LimpiadorCambioAnguloAlpha", &C::LimpiadorCambioAnguloAlpha)
        .Handler("LimpiadorCambioAnguloBeta", &C::LimpiadorCambioAnguloBeta)
        .Handler("RevisarGradosORadianes", &C::RevisarGradosORadianes)
        .Handler("RellenarCanvasConFormulas", &C::RellenarCanvasConFormulas)
        .Handler("MostrarFormulasTrianguloRectangulo", &C::MostrarFormulasTrianguloRectangulo)
        .Handler("CerrarFormulasTrianguloRectangulo", &C::CerrarFormulasTrianguloRectangulo)
        .Handler("ActivarPanelArea", &C::ActivarPanelArea)
        .Handler("SumarRating", &C::SumarRating)
        .Build();
    return info;
}

void CalcularRectangulo::Start() {
    ladoA->AddValueChangedListener([this](const std::string&) { LimpiadorCambioLadoA(); });
    ladoB->AddValueChangedListener([this](const std::string&) { LimpiadorCambioLadoB(); });
    ladoD->AddValueChangedListener([this](const std::string&) { LimpiadorCambioLadoC(); });
    anguloAlpha->AddValueChangedListener([this](const std::string&) { LimpiadorCambioAnguloAlpha(); });
    anguloBeta->AddValueChangedListener([this](const std::string&) { LimpiadorCambioAnguloBeta(); });
    gradosORadianes->AddValueChangedListener([this](int) { RevisarGradosORadianes(); });
    formatoGrados = true;
    anguloGammaFloat = 90.0f;
    resultadoGamma->SetText("90");
}

std::string CalcularRectangulo::Local(float v) { return LocalNumberText(v, engine().culture()); }

void CalcularRectangulo::CalcularTriangulo() {
    textError->SetText("");
    textErrorFaltaDatos->SetActive(false);
    SumarRating();
    if (calculado) return;

    // The one accepted input: both legs, nothing else.
    const bool filled[5] = {!ladoA->text().empty(), !ladoB->text().empty(), !ladoD->text().empty(),
                            !anguloAlpha->text().empty(), !anguloBeta->text().empty()};
    const auto chosen = compact::ChooseCase(filled);
    if (!chosen) {
        textErrorFaltaDatos->SetActive(true);
        return;
    }
    ladoAFloat = calc::ParseFieldCulture(ladoA, engine());
    ladoBFloat = calc::ParseFieldCulture(ladoB, engine());
    if (auto code = compact::Check(ladoAFloat, ladoBFloat)) {
        textError->SetText(*code);
        return;
    }

    // The solved flag is clear, so the value-changed events of these writes
    // change nothing.
    const compact::Solution s = compact::Solve(formatoGrados, ladoAFloat, ladoBFloat);
    ladoDFloat = s.d;
    anguloAlphaFloat = s.alpha;
    anguloBetaFloat = s.beta;
    perimetroFloat = s.perimeter;
    areaFloat = s.area;
    calc::ApplyPlan(
        s.plan,
        [this](compact::Field f, float v) {
            using F = compact::Field;
            (f == F::A ? ladoA : f == F::B ? ladoB : f == F::D ? ladoD : f == F::Alpha ? anguloAlpha : anguloBeta)
                ->SetText(Local(v));
        },
        [this](calc::Result r, float v) {
            calc::ResultTexts{&altura, &area, &perimetro}[r]->SetText(Local(v));
        });

    textError->SetText("");
    textErrorFaltaDatos->SetActive(false);
    calculado = true;
    botonFormulas->SetActive(true);
    resultadoA->SetText(ladoA->text());
    resultadoB->SetText(ladoB->text());
    resultadoD->SetText(ladoD->text());
    resultadoAlpha->SetText(anguloAlpha->text());
    resultadoBeta->SetText(anguloBeta->text());
    resultadoGamma->SetText(formatoGrados ? "90" : "1.5708");
    TipoFormula = compact::CaseKey(*chosen);
    RellenarCanvasConFormulas();
    ActivarPanelArea();
}

void CalcularRectangulo::Limpiar() {
    ladoA->SetText("");
    ladoB->SetText("");
    ladoD->SetText("");
    anguloAlpha->SetText("");
    anguloBeta->SetText("");
    for (const Ref<Text>* t : {&resultadoA, &resultadoB, &resultadoD, &resultadoAlpha, &resultadoBeta, &area,
                               &altura, &perimetro, &textError})
        (*t)->SetText("");
    textErrorFaltaDatos->SetActive(false);
    calculado = false;
    botonFormulas->SetActive(false);
    panelAreaDiam->SetActive(false);
    perimetroFloat = areaFloat = alturaFloat = 0;
    ladoAFloat = ladoBFloat = ladoDFloat = anguloAlphaFloat = anguloBetaFloat = 0;
}

void CalcularRectangulo::ClearOnEdit(std::initializer_list<const Ref<InputField>*> others) {
    if (!calculado) return;
    calculado = false;
    for (const Ref<InputField>* f : others) (*f)->SetText("");
    for (const Ref<Text>* t : {&area, &altura, &perimetro, &textError, &resultadoA, &resultadoB, &resultadoD,
                               &resultadoAlpha, &resultadoBeta, &resultadoGamma})
        (*t)->SetText("");
    textErrorFaltaDatos->SetActive(false);
    botonFormulas->SetActive(false);
    panelAreaDiam->SetActive(false);
}

void CalcularRectangulo::LimpiadorCambioLadoA() { ClearOnEdit({&ladoB, &ladoD, &anguloAlpha, &anguloBeta}); }
void CalcularRectangulo::LimpiadorCambioLadoB() { ClearOnEdit({&ladoA, &ladoD, &anguloAlpha, &anguloBeta}); }
void CalcularRectangulo::LimpiadorCambioLadoC() { ClearOnEdit({&ladoB, &ladoA, &anguloAlpha, &anguloBeta}); }
void CalcularRectangulo::LimpiadorCambioAnguloAlpha() { ClearOnEdit({&ladoB, &ladoA, &ladoD, &anguloBeta}); }
void CalcularRectangulo::LimpiadorCambioAnguloBeta() { ClearOnEdit({&ladoB, &ladoA, &ladoD, &anguloAlpha}); }

void CalcularRectangulo::ConvertAngle(const Ref<InputField>& field, float& value, const Ref<Text>& result,
                                      float factor, bool solved) {
    if (field->text().empty()) return;
    if (solved) {
        value = value * factor;
    } else {
        // Not solved: the typed text is the angle, read as calculate reads.
        auto typed = ParseNumber(field->text(), engine().culture());
        if (!typed) return;
        value = *typed * factor;
    }
    calculado = false;
    field->SetText(Local(value));
    result->SetText(Local(value));
    calculado = solved;
}

void CalcularRectangulo::RevisarGradosORadianes() {
    const auto unit = calc::UnitForOption(gradosORadianes->value());
    if (!unit) return;
    formatoGrados = unit->degrees;
    const float factor = unit->factor;
    const bool solved = calculado;
    ConvertAngle(anguloAlpha, anguloAlphaFloat, resultadoAlpha, factor, solved);
    ConvertAngle(anguloBeta, anguloBetaFloat, resultadoBeta, factor, solved);
    if (!anguloGamma->text().empty()) {
        anguloGammaFloat = anguloGammaFloat * factor;
        calculado = false;
        anguloGamma->SetText(Local(anguloGammaFloat));
        resultadoGamma->SetText(Local(anguloGammaFloat));
        calculado = solved;
    }
    RellenarCanvasConFormulas();
}

void CalcularRectangulo::RellenarCanvasConFormulas() {
    resultadoAFormulas->SetText(Local(ladoAFloat));
    resultadoBFormulas->SetText(Local(ladoBFloat));
    resultadoDFormulas->SetText(Local(ladoDFloat));
    resultadoAlphaFormulas->SetText(Local(anguloAlphaFloat));
    resultadoBetaFormulas->SetText(Local(anguloBetaFloat));
    resultadoGammaFormulas->SetText(Local(anguloGammaFloat));
}

void CalcularRectangulo::MostrarFormulasTrianguloRectangulo() {
    panelFiguras->SetActive(false);
    canvasTrianguloRectangulo->SetActive(false);
    canvasFormulasTrianguloRectangulo->SetActive(true);
}

void CalcularRectangulo::CerrarFormulasTrianguloRectangulo() {
    panelFiguras->SetActive(true);
    canvasTrianguloRectangulo->SetActive(true);
    canvasFormulasTrianguloRectangulo->SetActive(false);
}

void CalcularRectangulo::ActivarPanelArea() { panelAreaDiam->SetActive(true); }

void CalcularRectangulo::SumarRating() { calc::SumarRating(engine()); }

}  // namespace orv
