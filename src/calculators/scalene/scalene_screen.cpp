#include "calculators/scalene/scalene_screen.h"

#include <algorithm>

#include "calculators/common/common.h"
#include "calculators/scalene/scalene_second.h"
#include "calculators/scalene/scalene_sheet.h"
#include "calculators/scalene/scalene_solver.h"
#include "platform/engine.h"
#include "platform/numbers.h"

namespace orv {

std::weak_ptr<CalcularEscaleno> CalcularEscaleno::sharedInstance;

const ClassInfo& CalcularEscaleno::Class() {
    using C = CalcularEscaleno;
    static const ClassInfo info = ClassBuilder<C>("CalcularEscaleno")
        .Field("ladoA", &C::ladoA).Field("ladoB", &C::ladoB).Field("ladoC", &C::ladoC).Field("ladoH", &C::ladoH)
        .Field("anguloAlpha", &C::anguloAlpha).Field("anguloBeta", &C::anguloBeta)
        .Field("anguloGamma", &C::anguloGamma)
        .Field("ladoAFloat", &C::ladoAFloat).Field("ladoBFloat", &C::ladoBFloat)
        .Field("ladoCFloat", &C::ladoCFloat).Field("ladoHFloat", &C::ladoHFloat)
        .Field("anguloAlphaFloat", &C::anguloAlphaFloat).Field("anguloBetaFloat", &C::anguloBetaFloat)
        .Field("anguloGammaFloat", &C::anguloGammaFloat)
        .Field("areaFloat", &C::areaFloat).Field("alturaFloat", &C::alturaFloat)
        .Field("perimetroFloat", &C::perimetroFloat).Field("n", &C::n)
        .Field("textError", &C::textError)
        .Field("resultadoA", &C::resultadoA).Field("resultadoB", &C::resultadoB)
        .Field("resultadoC", &C::resultadoC).Field("resultadoH", &C::resultadoH)
        .Field("resultadoAlpha", &C::resultadoAlpha).Field("resultadoBeta", &C::resultadoBeta)
        .Field("resultadoGamma", &C::resultadoGamma)
        .Field("perimetro", &C::perimetro).Field("area", &C::area).Field("altura", &C::altura)
        .Field("formula1", &C::formula1).Field("formula2", &C::formula2).Field("formula3", &C::formula3)
        .Field("formula4", &C::formula4).Field("formula5", &C::formula5).Field("formula6", &C::formula6)
        .Field("resultadoAFormulas", &C::resultadoAFormulas)
        .Field("resultadoBFormulas", &C::resultadoBFormulas)
        .Field("resultadoCFormulas", &C::resultadoCFormulas)
        .Field("resultadoHFormulas", &C::resultadoHFormulas)
        .Field("resultadoAlphaFormulas", &C::resultadoAlphaFormulas)
        .Field("resultadoBetaFormulas", &C::resultadoBetaFormulas)
        .Field("resultadoGammaFormulas", &C::resultadoGammaFormulas)
        .Field("textErrorFaltaDatos", &C::textErrorFaltaDatos)
        .Field("canvasFormulasTrianguloEscaleno", &C::canvasFormulasTrianguloEscaleno)
        .Field("canvasTrianguloEscaleno", &C::canvasTrianguloEscaleno)
        .Field("botonFormulas", &C::botonFormulas)
        .Field("textErrorIrresoluble", &C::textErrorIrresoluble)
        .Field("panelAreaDiam", &C::panelAreaDiam)
        .Field("TipoFormula", &C::TipoFormula).Field("calculado", &C::calculado)
        .Field("formatoGrados", &C::formatoGrados).Field("gradosORadianes", &C::gradosORadianes)
        .Field("panelSegundoTriangulo", &C::panelSegundoTriangulo)
        .Field("resultadoSegundoTriangulo", &C::resultadoSegundoTriangulo)
        .Field("resultadoSegundoMedidas", &C::resultadoSegundoMedidas)
        .Field("diagramaPrimerTriangulo", &C::diagramaPrimerTriangulo)
        .Field("diagramaSegundoTriangulo", &C::diagramaSegundoTriangulo)
        .Field("botonVerSegundoTriangulo", &C::botonVerSegundoTriangulo)
        .Field("botonVerPrimerTriangulo", &C::botonVerPrimerTriangulo)
        .Field("entradasPrimerTriangulo", &C::entradasPrimerTriangulo)
        .Field("entradasSegundoTriangulo", &C::entradasSegundoTriangulo)
        .Field("celdasPrimerTriangulo", &C::celdasPrimerTriangulo)
        .Field("panelAreaDiamSegundo", &C::panelAreaDiamSegundo)
        .Field("resultadoSegundoA", &C::resultadoSegundoA).Field("resultadoSegundoB", &C::resultadoSegundoB)
        .Field("resultadoSegundoC", &C::resultadoSegundoC).Field("resultadoSegundoH", &C::resultadoSegundoH)
        .Field("resultadoSegundoAlpha", &C::resultadoSegundoAlpha)
        .Field("resultadoSegundoBeta", &C::resultadoSegundoBeta)
        .Field("resultadoSegundoGamma", &C::resultadoSegundoGamma)
        .Field("resultadoSegundoPerimetro", &C::resultadoSegundoPerimetro)
        .Field("resultadoSegundoArea", &C::resultadoSegundoArea)
        .Field("resultadoSegundoAltura", &C::resultadoSegundoAltura)
        .Field("segundoLadoAFloat", &C::segundoLadoAFloat).Field("segundoLadoBFloat", &C::segundoLadoBFloat)
        .Field("segundoLadoCFloat", &C::segundoLadoCFloat).Field("segundoLadoHFloat", &C::segundoLadoHFloat)
        .Field("segundoAnguloAlphaFloat", &C::segundoAnguloAlphaFloat)
        .Field("segundoAnguloBetaFloat", &C::segundoAnguloBetaFloat)
        .Field("segundoAnguloGammaFloat", &C::segundoAnguloGammaFloat)
        .Field("segundoAreaFloat", &C::segundoAreaFloat).Field("segundoPerimetroFloat", &C::segundoPerimetroFloat)
        .Field("segundoTriangulo", &C::segundoTriangulo).Field("verSegundoTriangulo", &C::verSegundoTriangulo)
        .Handler("CalcularTrianguloEscaleno", &C::CalcularTrianguloEscaleno)
        .Handler("Limpiar", &C::Limpiar)
        .Handler("LimpiadorCambioLadoA", &C::LimpiadorCambioLadoA)
        .Handler("LimpiadorCambioLadoB", &C::LimpiadorCambioLadoB)
        .Handler("LimpiadorCambioLadoC", &C::LimpiadorCambioLadoC)
        .Handler("LimpiadorCambioLadoH", &C::LimpiadorCambioLadoH)
        .Handler("LimpiadorCambioAnguloAlpha", &C::LimpiadorCambioAnguloAlpha)
        .Handler("LimpiadorCambioAnguloBeta", &C::LimpiadorCambioAnguloBeta)
        .Handler("LimpiadorCambioAnguloGamma", &C::LimpiadorCambioAnguloGamma)
        .Handler("RevisarGradosORadianes", &C::RevisarGradosORadianes)
        .Handler("MostrarFormulasTrianguloEscaleno", &C::MostrarFormulasTrianguloEscaleno)
        .Handler("CerrarFormulasTrianguloEscaleno", &C::CerrarFormulasTrianguloEscaleno)
        .Handler("ActivarPanelArea", &C::ActivarPanelArea)
        .Handler("RellenarCanvasConFormulas", &C::RellenarCanvasConFormulas)
        .Handler("SumarRating", &C::SumarRating)
        .Handler("VerSegundoTriangulo", &C::VerSegundoTriangulo)
        .Handler("VerPrimerTriangulo", &C::VerPrimerTriangulo)
        .Handler("AlternarSegundoTriangulo", &C::AlternarSegundoTriangulo)
        .Shared(&C::sharedInstance)
        .Build();
    return info;
}

void CalcularEscaleno::Awake() { ClaimSharedInstance(sharedInstance, this); }

void CalcularEscaleno::Start() {
    ladoA->AddValueChangedListener([this](const std::string&) { LimpiadorCambioLadoA(); });
    ladoB->AddValueChangedListener([this](const std::string&) { LimpiadorCambioLadoB(); });
    ladoC->AddValueChangedListener([this](const std::string&) { LimpiadorCambioLadoC(); });
    ladoH->AddValueChangedListener([this](const std::string&) { LimpiadorCambioLadoH(); });
    anguloAlpha->AddValueChangedListener([this](const std::string&) { LimpiadorCambioAnguloAlpha(); });
    anguloBeta->AddValueChangedListener([this](const std::string&) { LimpiadorCambioAnguloBeta(); });
    anguloGamma->AddValueChangedListener([this](const std::string&) { LimpiadorCambioAnguloGamma(); });
    gradosORadianes->AddValueChangedListener([this](int) { RevisarGradosORadianes(); });
    formatoGrados = true;
}

const Ref<InputField>& CalcularEscaleno::FieldRef(int field) const {
    const Ref<InputField>* fields[] = {&ladoA, &ladoB, &ladoC, &ladoH, &anguloAlpha, &anguloBeta, &anguloGamma};
    return *fields[field];
}

const Ref<Text>& CalcularEscaleno::ResultRef(int field) const {
    const Ref<Text>* results[] = {&resultadoA,     &resultadoB,    &resultadoC,    &resultadoH,
                                  &resultadoAlpha, &resultadoBeta, &resultadoGamma};
    return *results[field];
}

float& CalcularEscaleno::FloatOf(int field) {
    float* floats[] = {&ladoAFloat,       &ladoBFloat,      &ladoCFloat,      &ladoHFloat,
                       &anguloAlphaFloat, &anguloBetaFloat, &anguloGammaFloat};
    return *floats[field];
}

void CalcularEscaleno::CalcularTrianguloEscaleno() {
    textError->SetText("");
    textErrorFaltaDatos->SetActive(false);
    textErrorIrresoluble->SetActive(false);
    SumarRating();
    if (calculado) return;

    bool filled[scalene::kFieldCount];
    for (int i = 0; i < scalene::kFieldCount; ++i) filled[i] = !FieldRef(i)->text().empty();
    const scalene::Choice choice = scalene::ChooseCase(filled);
    if (choice.kind == scalene::Choice::Kind::Unsolvable) {
        textErrorIrresoluble->SetActive(true);
        return;
    }
    if (choice.kind == scalene::Choice::Kind::Missing) {
        textErrorFaltaDatos->SetActive(true);
        return;
    }
    const scalene::Case c = choice.c;
    const std::vector<scalene::Field> given = scalene::Given(c);
    for (scalene::Field f : given) calc::ApplyDecimalComma(FieldRef(static_cast<int>(f)));
    for (scalene::Field f : given) FloatOf(static_cast<int>(f)) = calc::ParseField(FieldRef(static_cast<int>(f)));

    scalene::Values v{ladoAFloat,      ladoBFloat, ladoCFloat,     ladoHFloat, anguloAlphaFloat,
                      anguloBetaFloat, anguloGammaFloat, areaFloat, perimetroFloat, n};
    const auto code = scalene::Check(c, formatoGrados, engine().culture(), v);
    if (!code) v = scalene::Solve(c, formatoGrados, engine().culture(), v);
    ladoAFloat = v.a, ladoBFloat = v.b, ladoCFloat = v.c, ladoHFloat = v.h;
    anguloAlphaFloat = v.alpha, anguloBetaFloat = v.beta, anguloGammaFloat = v.gamma;
    areaFloat = v.area, perimetroFloat = v.perimeter, n = v.n;
    if (code) {
        textError->SetText(*code);
        return;
    }
    // Values that pass the checks but make no triangle are not shown as a solve.
    if (!scalene::IsTriangle(v)) {
        textErrorIrresoluble->SetActive(true);
        return;
    }

    calc::ApplyPlan(
        scalene::Plan(c, v),
        [this](scalene::Field f, float value) { FieldRef(static_cast<int>(f))->SetText(NumberText(value)); },
        [this](calc::Result r, float value) {
            calc::ResultTexts{&altura, &area, &perimetro}[r]->SetText(NumberText(value));
        });

    textError->SetText("");
    textErrorFaltaDatos->SetActive(false);
    calculado = true;
    botonFormulas->SetActive(true);
    for (int i = 0; i < scalene::kFieldCount; ++i) ResultRef(i)->SetText(FieldRef(i)->text());
    TipoFormula = scalene::CaseKey(c);
    RellenarCanvasConFormulas();
    ActivarPanelArea();
    ShowSecondTriangle();
}

void CalcularEscaleno::Limpiar() {
    for (int i = 0; i < scalene::kFieldCount; ++i) FieldRef(i)->SetText("");
    for (int i = 0; i < scalene::kFieldCount; ++i) ResultRef(i)->SetText("");
    area->SetText("");
    altura->SetText("");
    perimetro->SetText("");
    textError->SetText("");
    textErrorFaltaDatos->SetActive(false);
    calculado = false;
    botonFormulas->SetActive(false);
    textErrorIrresoluble->SetActive(false);
    panelAreaDiam->SetActive(false);
    ladoAFloat = ladoBFloat = ladoCFloat = ladoHFloat = 0;
    anguloAlphaFloat = anguloBetaFloat = anguloGammaFloat = 0;
    areaFloat = alturaFloat = perimetroFloat = 0;
    HideSecondTriangle();
}

void CalcularEscaleno::ClearOnEdit(int edited) {
    if (!calculado) return;
    calculado = false;
    for (int i = 0; i < scalene::kFieldCount; ++i)
        if (i != edited) FieldRef(i)->SetText("");
    area->SetText("");
    altura->SetText("");
    perimetro->SetText("");
    textError->SetText("");
    for (int i = 0; i < scalene::kFieldCount; ++i) ResultRef(i)->SetText("");
    textErrorFaltaDatos->SetActive(false);
    panelAreaDiam->SetActive(false);
    botonFormulas->SetActive(false);
    textErrorIrresoluble->SetActive(false);
    HideSecondTriangle();
}

void CalcularEscaleno::LimpiadorCambioLadoA() { ClearOnEdit(0); }
void CalcularEscaleno::LimpiadorCambioLadoB() { ClearOnEdit(1); }
void CalcularEscaleno::LimpiadorCambioLadoC() { ClearOnEdit(2); }
void CalcularEscaleno::LimpiadorCambioLadoH() { ClearOnEdit(3); }
void CalcularEscaleno::LimpiadorCambioAnguloAlpha() { ClearOnEdit(4); }
void CalcularEscaleno::LimpiadorCambioAnguloBeta() { ClearOnEdit(5); }
void CalcularEscaleno::LimpiadorCambioAnguloGamma() { ClearOnEdit(6); }

void CalcularEscaleno::ConvertAngle(int field, float factor, bool solved) {
    const Ref<InputField>& input = FieldRef(field);
    if (input->text().empty()) return;
    float& value = FloatOf(field);
    if (solved) {
        value = value * factor;
    } else {
        // Not solved: the typed text is the angle, read as calculate would.
        auto typed = ParseNumber(DecimalCommaRule(input->text()));
        if (!typed) return;
        value = *typed * factor;
    }
    calculado = false;
    input->SetText(NumberText(value));
    ResultRef(field)->SetText(NumberText(value));
    calculado = solved;
}

void CalcularEscaleno::RevisarGradosORadianes() {
    const auto unit = calc::UnitForOption(gradosORadianes->value());
    if (!unit) return;
    formatoGrados = unit->degrees;
    const float factor = unit->factor;
    const bool solved = calculado;
    for (int field : {4, 5, 6}) ConvertAngle(field, factor, solved);
    RellenarCanvasConFormulas();
    if (solved && segundoTriangulo) {
        for (int field : {4, 5, 6}) SecondFloatOf(field) = SecondFloatOf(field) * factor;
        WriteSecondTriangle();
    }
}

void CalcularEscaleno::MostrarFormulasTrianguloEscaleno() {
    canvasTrianguloEscaleno->SetActive(false);
    canvasFormulasTrianguloEscaleno->SetActive(true);
}

void CalcularEscaleno::CerrarFormulasTrianguloEscaleno() {
    canvasTrianguloEscaleno->SetActive(true);
    canvasFormulasTrianguloEscaleno->SetActive(false);
}

void CalcularEscaleno::ActivarPanelArea() { panelAreaDiam->SetActive(true); }

void CalcularEscaleno::RellenarCanvasConFormulas() {
    const scalene::Values v{ladoAFloat,      ladoBFloat,       ladoCFloat, ladoHFloat,     anguloAlphaFloat,
                            anguloBetaFloat, anguloGammaFloat, areaFloat,  perimetroFloat, n};
    if (auto texts = scalene::FormulaTexts(TipoFormula, formatoGrados, v, engine().culture())) {
        const Ref<Text>* lines[] = {&formula1, &formula2, &formula3, &formula4, &formula5, &formula6};
        for (int i = 0; i < 6; ++i) (*lines[i])->SetText(std::move((*texts)[i]));
    }
    resultadoAFormulas->SetText(NumberText(ladoAFloat));
    resultadoBFormulas->SetText(NumberText(ladoBFloat));
    resultadoCFormulas->SetText(NumberText(ladoCFloat));
    resultadoHFormulas->SetText(NumberText(ladoHFloat));
    resultadoAlphaFormulas->SetText(NumberText(anguloAlphaFloat));
    resultadoBetaFormulas->SetText(NumberText(anguloBetaFloat));
    resultadoGammaFormulas->SetText(NumberText(anguloGammaFloat));
}

void CalcularEscaleno::SumarRating() { calc::SumarRating(engine()); }

float& CalcularEscaleno::SecondFloatOf(int field) {
    float* floats[] = {&segundoLadoAFloat,       &segundoLadoBFloat,      &segundoLadoCFloat,
                       &segundoLadoHFloat,       &segundoAnguloAlphaFloat, &segundoAnguloBetaFloat,
                       &segundoAnguloGammaFloat};
    return *floats[field];
}

const Ref<Text>& CalcularEscaleno::SecondResultRef(int field) const {
    const Ref<Text>* results[] = {&resultadoSegundoA,     &resultadoSegundoB,    &resultadoSegundoC,
                                  &resultadoSegundoH,     &resultadoSegundoAlpha, &resultadoSegundoBeta,
                                  &resultadoSegundoGamma};
    return *results[field];
}

void CalcularEscaleno::ShowSecondTriangle() {
    const auto c = scalene::CaseFromKey(TipoFormula);
    if (!c) return;
    const scalene::Values first{ladoAFloat,      ladoBFloat,       ladoCFloat, ladoHFloat,     anguloAlphaFloat,
                                anguloBetaFloat, anguloGammaFloat, areaFloat,  perimetroFloat, n};
    const auto second = scalene::SecondTriangle(*c, formatoGrados, first);
    if (!second) return;
    segundoLadoAFloat = second->a, segundoLadoBFloat = second->b;
    segundoLadoCFloat = second->c, segundoLadoHFloat = second->h;
    segundoAnguloAlphaFloat = second->alpha, segundoAnguloBetaFloat = second->beta;
    segundoAnguloGammaFloat = second->gamma;
    segundoAreaFloat = second->area, segundoPerimetroFloat = second->perimeter;
    segundoTriangulo = true;
    WriteSecondTriangle();
    ShowDiagram(false);
    panelSegundoTriangulo->SetActive(true);
}

void CalcularEscaleno::HideSecondTriangle() {
    segundoTriangulo = false;
    panelSegundoTriangulo->SetActive(false);
    ShowDiagram(false);
}

void CalcularEscaleno::WriteSecondTriangle() {
    static const char* const kNames[] = {"a", "b", "c", "h", "α", "β", "γ"};
    const auto c = scalene::CaseFromKey(TipoFormula);
    const std::vector<scalene::Field> given = c ? scalene::Given(*c) : std::vector<scalene::Field>{};
    std::string lines;
    for (int i = 0; i < scalene::kFieldCount; ++i) {
        if (std::find(given.begin(), given.end(), static_cast<scalene::Field>(i)) != given.end()) continue;
        if (!lines.empty()) lines += "\n";
        lines += std::string(kNames[i]) + " = " + NumberText(SecondFloatOf(i));
    }
    resultadoSegundoTriangulo->SetText(lines);
    resultadoSegundoMedidas->SetText(NumberText(segundoAreaFloat) + "\n" + NumberText(segundoPerimetroFloat));
    // The card and cells of the second view: a given value is the first
    // triangle's own result text, the rest the second's numbers.
    for (int i = 0; i < scalene::kFieldCount; ++i) {
        const bool isGiven = std::find(given.begin(), given.end(), static_cast<scalene::Field>(i)) != given.end();
        SecondResultRef(i)->SetText(isGiven ? ResultRef(i)->text() : NumberText(SecondFloatOf(i)));
    }
    resultadoSegundoPerimetro->SetText(NumberText(segundoPerimetroFloat));
    resultadoSegundoArea->SetText(NumberText(segundoAreaFloat));
    resultadoSegundoAltura->SetText(NumberText(segundoLadoHFloat));
}

void CalcularEscaleno::ShowDiagram(bool second) {
    verSegundoTriangulo = second;
    diagramaPrimerTriangulo->SetActive(!second);
    diagramaSegundoTriangulo->SetActive(second);
    entradasPrimerTriangulo->SetActive(!second);
    entradasSegundoTriangulo->SetActive(second);
    // The first's cells go in a group of their own, so panelAreaDiam keeps
    // the flag the first triangle's solve gave it.
    celdasPrimerTriangulo->SetActive(!second);
    panelAreaDiamSegundo->SetActive(second);
    // The switch marks the shown triangle.
    botonVerPrimerTriangulo->style["role"] = second ? "secondary" : "primary";
    botonVerSegundoTriangulo->style["role"] = second ? "primary" : "secondary";
}

void CalcularEscaleno::VerSegundoTriangulo() {
    if (segundoTriangulo) ShowDiagram(true);
}

void CalcularEscaleno::VerPrimerTriangulo() {
    if (segundoTriangulo) ShowDiagram(false);
}

void CalcularEscaleno::AlternarSegundoTriangulo() {
    if (!segundoTriangulo) return;
    ShowDiagram(!verSegundoTriangulo);
}

}  // namespace orv
