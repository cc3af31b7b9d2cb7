#include "calculators/right/right_screen.h"

#include "calculators/common/common.h"
#include "calculators/right/right_sheet.h"
#include "calculators/right/right_solver.h"
#include "platform/engine.h"
#include "platform/numbers.h"

namespace orv {

std::weak_ptr<CALCULAR> CALCULAR::sharedInstance;

const ClassInfo& CALCULAR::Class() {
    using C = CALCULAR;
    static const ClassInfo info = ClassBuilder<C>("CALCULAR")
        .Field("ladoA", &C::ladoA).Field("ladoB", &C::ladoB).Field("ladoC", &C::ladoC)
        .Field("anguloAlpha", &C::anguloAlpha).Field("anguloBeta", &C::anguloBeta)
        .Field("ladoAFloat", &C::ladoAFloat).Field("ladoBFloat", &C::ladoBFloat)
        .Field("ladoCFloat", &C::ladoCFloat).Field("anguloAlphaFloat", &C::anguloAlphaFloat)
        .Field("anguloBetaFloat", &C::anguloBetaFloat).Field("anguloGammaFloat", &C::anguloGammaFloat)
        .Field("areaFloat", &C::areaFloat).Field("alturaFloat", &C::alturaFloat)
        .Field("perimetroFloat", &C::perimetroFloat)
        .Field("textError", &C::textError)
        .Field("resultadoA", &C::resultadoA).Field("resultadoB", &C::resultadoB)
        .Field("resultadoC", &C::resultadoC).Field("resultadoAlpha", &C::resultadoAlpha)
        .Field("resultadoBeta", &C::resultadoBeta).Field("resultadoGamma", &C::resultadoGamma)
        .Field("perimetro", &C::perimetro).Field("area", &C::area).Field("altura", &C::altura)
        .Field("anguloGamma", &C::anguloGamma)
        .Field("formula1", &C::formula1).Field("formula2", &C::formula2).Field("formula3", &C::formula3)
        .Field("formula4", &C::formula4).Field("formula5", &C::formula5)
        .Field("resultadoAFormulas", &C::resultadoAFormulas)
        .Field("resultadoBFormulas", &C::resultadoBFormulas)
        .Field("resultadoCFormulas", &C::resultadoCFormulas)
        .Field("resultadoAlphaFormulas", &C::resultadoAlphaFormulas)
        .Field("resultadoBetaFormulas", &C::resultadoBetaFormulas)
        .Field("resultadoGammaFormulas", &C::resultadoGammaFormulas)
        .Field("textErrorFaltaDatos", &C::textErrorFaltaDatos)
        .Field("canvasFormulasTrianguloRectangulo", &C::canvasFormulasTrianguloRectangulo)
        .Field("canvasTrianguloRectangulo", &C::canvasTrianguloRectangulo)
        .Field("botonFormulas", &C::botonFormulas).Field("panelAreaDiam", &C::panelAreaDiam)
        .Field("panelTutorial", &C::panelTutorial)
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
        .Handler("MostrarFormulasTrianguloRectangulo", &C::MostrarFormulasTrianguloRectangulo)
        .Handler("CerrarFormulasTrianguloRectangulo", &C::CerrarFormulasTrianguloRectangulo)
        .Handler("ActivarPanelArea", &C::ActivarPanelArea)
        .Handler("RellenarCanvasConFormulas", &C::RellenarCanvasConFormulas)
        .Handler("MostrarTutorial1", &C::MostrarTutorial1)
        .Handler("QuitarTutorialFinal", &C::QuitarTutorialFinal)
        .Handler("SumarRating", &C::SumarRating)
        .Shared(&C::sharedInstance)
        .Build();
    return info;
}

void CALCULAR::Awake() { ClaimSharedInstance(sharedInstance, this); }

void CALCULAR::Start() {
    ladoA->AddValueChangedListener([this](const std::string&) { LimpiadorCambioLadoA(); });
    ladoB->AddValueChangedListener([this](const std::string&) { LimpiadorCambioLadoB(); });
    ladoC->AddValueChangedListener([this](const std::string&) { LimpiadorCambioLadoC(); });
    anguloAlpha->AddValueChangedListener([this](const std::string&) { LimpiadorCambioAnguloAlpha(); });
    anguloBeta->AddValueChangedListener([this](const std::string&) { LimpiadorCambioAnguloBeta(); });
    gradosORadianes->AddValueChangedListener([this](int) { RevisarGradosORadianes(); });
    formatoGrados = true;
    anguloGammaFloat = 90.0f;
    resultadoGamma->SetText("90");
    if (engine().prefs().GetInt("TutorialMostrado", 0) != 1) MostrarTutorial1();
}

const Ref<InputField>& CALCULAR::FieldRef(int field) const {
    const Ref<InputField>* fields[] = {&ladoA, &ladoB, &ladoC, &anguloAlpha, &anguloBeta};
    return *fields[field];
}

float& CALCULAR::FloatOf(int field) {
    float* floats[] = {&ladoAFloat, &ladoBFloat, &ladoCFloat, &anguloAlphaFloat, &anguloBetaFloat};
    return *floats[field];
}

void CALCULAR::CalcularTriangulo() {
    textError->SetText("");
    textErrorFaltaDatos->SetActive(false);
    SumarRating();
    if (calculado) return;

    bool filled[5];
    for (int i = 0; i < 5; ++i) filled[i] = !FieldRef(i).operator->()->text().empty();
    const auto chosen = right::ChooseCase(filled);
    if (!chosen) {
        textErrorFaltaDatos->SetActive(true);
        return;
    }
    const right::Case c = *chosen;
    const right::GivenPair given = right::Given(c);
    const int first = static_cast<int>(given.first), second = static_cast<int>(given.second);
    calc::ApplyDecimalComma(FieldRef(first));
    calc::ApplyDecimalComma(FieldRef(second));
    FloatOf(first) = calc::ParseField(FieldRef(first));
    FloatOf(second) = calc::ParseField(FieldRef(second));

    if (auto code = right::Check(c, formatoGrados, FloatOf(first), FloatOf(second))) {
        textError->SetText(*code);
        return;
    }

    const right::Solution s = right::Solve(c, formatoGrados, FloatOf(first), FloatOf(second));
    perimetroFloat = s.perimeter;
    areaFloat = s.area;
    calc::ApplyPlan(
        s.plan,
        [this](right::Field field, float v) {
            const int f = static_cast<int>(field);
            FloatOf(f) = v;
            FieldRef(f)->SetText(NumberText(v));
        },
        [this](calc::Result r, float v) {
            calc::ResultTexts{&altura, &area, &perimetro}[r]->SetText(NumberText(v));
        });

    textError->SetText("");
    textErrorFaltaDatos->SetActive(false);
    calculado = true;
    botonFormulas->SetActive(true);
    resultadoA->SetText(ladoA->text());
    resultadoB->SetText(ladoB->text());
    resultadoC->SetText(ladoC->text());
    resultadoAlpha->SetText(anguloAlpha->text());
    resultadoBeta->SetText(anguloBeta->text());
    resultadoGamma->SetText(formatoGrados ? "90" : "1.5708");
    TipoFormula = right::CaseKey(c);
    RellenarCanvasConFormulas();
    ActivarPanelArea();
}

void CALCULAR::Limpiar() {
    ladoA->SetText("");
    ladoB->SetText("");
    ladoC->SetText("");
    anguloAlpha->SetText("");
    anguloBeta->SetText("");
    for (const Ref<Text>* t : {&resultadoA, &resultadoB, &resultadoC, &resultadoAlpha, &resultadoBeta, &area,
                               &altura, &perimetro, &textError})
        (*t)->SetText("");
    textErrorFaltaDatos->SetActive(false);
    calculado = false;
    botonFormulas->SetActive(false);
    panelAreaDiam->SetActive(false);
    perimetroFloat = areaFloat = alturaFloat = 0;
    ladoAFloat = ladoBFloat = ladoCFloat = anguloAlphaFloat = anguloBetaFloat = 0;
}

void CALCULAR::ClearOnEdit(std::initializer_list<const Ref<InputField>*> others, bool formulasButtonFirst) {
    if (!calculado) return;
    calculado = false;
    for (const Ref<InputField>* f : others) (*f)->SetText("");
    for (const Ref<Text>* t : {&area, &altura, &perimetro, &textError, &resultadoA, &resultadoB, &resultadoC,
                               &resultadoAlpha, &resultadoBeta, &resultadoGamma})
        (*t)->SetText("");
    textErrorFaltaDatos->SetActive(false);
    if (formulasButtonFirst) {
        botonFormulas->SetActive(false);
        panelAreaDiam->SetActive(false);
    } else {
        panelAreaDiam->SetActive(false);
        botonFormulas->SetActive(false);
    }
}

void CALCULAR::LimpiadorCambioLadoA() { ClearOnEdit({&ladoB, &ladoC, &anguloAlpha, &anguloBeta}, false); }
void CALCULAR::LimpiadorCambioLadoB() { ClearOnEdit({&ladoA, &ladoC, &anguloAlpha, &anguloBeta}, false); }
void CALCULAR::LimpiadorCambioLadoC() { ClearOnEdit({&ladoB, &ladoA, &anguloAlpha, &anguloBeta}, false); }
void CALCULAR::LimpiadorCambioAnguloAlpha() { ClearOnEdit({&ladoB, &ladoA, &ladoC, &anguloBeta}, false); }
void CALCULAR::LimpiadorCambioAnguloBeta() { ClearOnEdit({&ladoB, &ladoA, &ladoC, &anguloAlpha}, true); }

void CALCULAR::ConvertAngle(const Ref<InputField>& field, float& value, const Ref<Text>& result, float factor,
                            bool solved) {
    if (field->text().empty()) return;
    if (solved) {
        value = value * factor;
    } else {
        // Not solved: the typed text is the angle, read as calculate would.
        auto typed = ParseNumber(DecimalCommaRule(field->text()));
        if (!typed) return;
        value = *typed * factor;
    }
    calculado = false;
    field->SetText(NumberText(value));
    result->SetText(NumberText(value));
    calculado = solved;
}

void CALCULAR::RevisarGradosORadianes() {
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
        anguloGamma->SetText(NumberText(anguloGammaFloat));
        resultadoGamma->SetText(NumberText(anguloGammaFloat));
        calculado = solved;
    }
    RellenarCanvasConFormulas();
}

void CALCULAR::MostrarFormulasTrianguloRectangulo() {
    canvasTrianguloRectangulo->SetActive(false);
    canvasFormulasTrianguloRectangulo->SetActive(true);
}

void CALCULAR::CerrarFormulasTrianguloRectangulo() {
    canvasTrianguloRectangulo->SetActive(true);
    canvasFormulasTrianguloRectangulo->SetActive(false);
}

void CALCULAR::ActivarPanelArea() { panelAreaDiam->SetActive(true); }

void CALCULAR::RellenarCanvasConFormulas() {
    const right::SheetValues v{ladoAFloat,       ladoBFloat,       ladoCFloat, anguloAlphaFloat,
                               anguloBetaFloat,  anguloGammaFloat, areaFloat,  perimetroFloat};
    if (auto texts = right::FormulaTexts(TipoFormula, formatoGrados, v)) {
        const Ref<Text>* lines[] = {&formula1, &formula2, &formula3, &formula4, &formula5};
        for (int i = 0; i < 5; ++i) (*lines[i])->SetText(std::move((*texts)[i]));
    }
    resultadoAFormulas->SetText(NumberText(ladoAFloat));
    resultadoBFormulas->SetText(NumberText(ladoBFloat));
    resultadoCFormulas->SetText(NumberText(ladoCFloat));
    resultadoAlphaFormulas->SetText(NumberText(anguloAlphaFloat));
    resultadoBetaFormulas->SetText(NumberText(anguloBetaFloat));
    resultadoGammaFormulas->SetText(NumberText(anguloGammaFloat));
}

void CALCULAR::MostrarTutorial1() {
    panelTutorial->SetActive(true);
    engine().prefs().SetInt("TutorialMostrado", 1);
}

void CALCULAR::QuitarTutorialFinal() { panelTutorial->SetActive(false); }

void CALCULAR::SumarRating() { calc::SumarRating(engine()); }

}  // namespace orv
