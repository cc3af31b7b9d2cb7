#include "calculators/isosceles/isosceles_screen.h"

#include "calculators/common/common.h"
#include "calculators/isosceles/isosceles_sheet.h"
#include "calculators/isosceles/isosceles_solver.h"
#include "platform/engine.h"
#include "platform/numbers.h"

namespace orv {

std::weak_ptr<calcularIsosceles> calcularIsosceles::sharedInstance;

const ClassInfo& calcularIsosceles::Class() {
    using C = calcularIsosceles;
    static const ClassInfo info = ClassBuilder<C>("calcularIsosceles")
        .Field("ladoA", &C::ladoA).Field("ladoB", &C::ladoB).Field("ladoh", &C::ladoh)
        .Field("anguloAlpha", &C::anguloAlpha).Field("anguloBeta", &C::anguloBeta)
        .Field("ladoAFloat", &C::ladoAFloat).Field("ladoBFloat", &C::ladoBFloat)
        .Field("ladohFloat", &C::ladohFloat).Field("anguloAlphaFloat", &C::anguloAlphaFloat)
        .Field("anguloBetaFloat", &C::anguloBetaFloat).Field("areaFloat", &C::areaFloat)
        .Field("alturaFloat", &C::alturaFloat).Field("perimetroFloat", &C::perimetroFloat)
        .Field("textError", &C::textError)
        .Field("resultadoA", &C::resultadoA).Field("resultadoB", &C::resultadoB)
        .Field("resultadoA2", &C::resultadoA2).Field("resultadoh", &C::resultadoh)
        .Field("resultadoAlpha", &C::resultadoAlpha).Field("resultadoBeta", &C::resultadoBeta)
        .Field("resultadoAlpha2", &C::resultadoAlpha2)
        .Field("perimetro", &C::perimetro).Field("area", &C::area).Field("altura", &C::altura)
        .Field("formula1", &C::formula1).Field("formula2", &C::formula2).Field("formula3", &C::formula3)
        .Field("formula4", &C::formula4).Field("formula5", &C::formula5)
        .Field("resultadoAFormulas", &C::resultadoAFormulas)
        .Field("resultadoBFormulas", &C::resultadoBFormulas)
        .Field("resultadoCFormulas", &C::resultadoCFormulas)
        .Field("resultadohFormulas", &C::resultadohFormulas)
        .Field("resultadoAlphaFormulas", &C::resultadoAlphaFormulas)
        .Field("resultadoBetaFormulas", &C::resultadoBetaFormulas)
        .Field("resultadoGammaFormulas", &C::resultadoGammaFormulas)
        .Field("textErrorFaltaDatos", &C::textErrorFaltaDatos)
        .Field("canvasFormulasTrianguloIsosceles", &C::canvasFormulasTrianguloIsosceles)
        .Field("canvasTrianguloIsosceles", &C::canvasTrianguloIsosceles)
        .Field("botonFormulas", &C::botonFormulas).Field("panelAreaDiam", &C::panelAreaDiam)
        .Field("calculado", &C::calculado).Field("formatoGrados", &C::formatoGrados)
        .Field("TipoFormula", &C::TipoFormula).Field("gradosORadianes", &C::gradosORadianes)
        .Handler("CalcularTriangulo", &C::CalcularTriangulo)
        .Handler("Limpiar", &C::Limpiar)
        .Handler("LimpiadorCambioLadoA", &C::LimpiadorCambioLadoA)
        .Handler("LimpiadorCambioLadoB", &C::LimpiadorCambioLadoB)
        .Handler("LimpiadorCambioLadoh", &C::LimpiadorCambioLadoh)
        .Handler("LimpiadorCambioAnguloAlpha", &C::LimpiadorCambioAnguloAlpha)
        .Handler("LimpiadorCambioAnguloBeta", &C::LimpiadorCambioAnguloBeta)
        .Handler("RevisarGradosORadianes", &C::RevisarGradosORadianes)
        .Handler("MostrarFormulasTrianguloIsosceles", &C::MostrarFormulasTrianguloIsosceles)
        .Handler("CerrarFormulasTrianguloIsosceles", &C::CerrarFormulasTrianguloIsosceles)
        .Handler("ActivarPanelArea", &C::ActivarPanelArea)
        .Handler("RellenarCanvasConFormulas", &C::RellenarCanvasConFormulas)
        .Handler("SumarRating", &C::SumarRating)
        .Shared(&C::sharedInstance)
        .Build();
    return info;
}

void calcularIsosceles::Awake() { ClaimSharedInstance(sharedInstance, this); }

void calcularIsosceles::Start() {
    ladoA->AddValueChangedListener([this](const std::string&) { LimpiadorCambioLadoA(); });
    ladoB->AddValueChangedListener([this](const std::string&) { LimpiadorCambioLadoB(); });
    ladoh->AddValueChangedListener([this](const std::string&) { LimpiadorCambioLadoh(); });
    anguloAlpha->AddValueChangedListener([this](const std::string&) { LimpiadorCambioAnguloAlpha(); });
    anguloBeta->AddValueChangedListener([this](const std::string&) { LimpiadorCambioAnguloBeta(); });
    gradosORadianes->AddValueChangedListener([this](int) { RevisarGradosORadianes(); });
    formatoGrados = true;
}

const Ref<InputField>& calcularIsosceles::FieldRef(int field) const {
    const Ref<InputField>* fields[] = {&ladoA, &ladoB, &ladoh, &anguloAlpha, &anguloBeta};
    return *fields[field];
}

float& calcularIsosceles::FloatOf(int field) {
    float* floats[] = {&ladoAFloat, &ladoBFloat, &ladohFloat, &anguloAlphaFloat, &anguloBetaFloat};
    return *floats[field];
}

void calcularIsosceles::ResetFloats() {
    ladoAFloat = ladoBFloat = ladohFloat = anguloAlphaFloat = anguloBetaFloat = 0;
    areaFloat = alturaFloat = perimetroFloat = 0;
}

void calcularIsosceles::CalcularTriangulo() {
    textError->SetText("");
    textErrorFaltaDatos->SetActive(false);
    SumarRating();
    if (calculado) return;

    bool filled[5];
    for (int i = 0; i < 5; ++i) filled[i] = !FieldRef(i)->text().empty();
    const auto chosen = iso::ChooseCase(filled);
    if (!chosen) {
        textErrorFaltaDatos->SetActive(true);
        return;
    }
    const iso::Case c = *chosen;
    const iso::GivenPair given = iso::Given(c);
    const int first = static_cast<int>(given.first), second = static_cast<int>(given.second);
    calc::ApplyDecimalComma(FieldRef(first));
    calc::ApplyDecimalComma(FieldRef(second));
    FloatOf(first) = calc::ParseField(FieldRef(first));
    FloatOf(second) = calc::ParseField(FieldRef(second));

    if (auto code = iso::Check(c, formatoGrados, FloatOf(first), FloatOf(second))) {
        textError->SetText(*code);
        return;
    }

    // Every value goes to its float; the write plan says which fields show
    // the number text (given fields not in it keep their typed text).
    const iso::Solution s = iso::Solve(c, formatoGrados, FloatOf(first), FloatOf(second));
    for (int f = 0; f < 5; ++f) FloatOf(f) = iso::ValueOf(s, static_cast<iso::Field>(f));
    areaFloat = s.area;
    perimetroFloat = s.perimeter;
    calc::ApplyPlan(
        s.plan, [this](iso::Field f, float v) { FieldRef(static_cast<int>(f))->SetText(NumberText(v)); },
        [this](calc::Result r, float v) {
            calc::ResultTexts{&altura, &area, &perimetro}[r]->SetText(NumberText(v));
        });

    textError->SetText("");
    textErrorFaltaDatos->SetActive(false);
    calculado = true;
    resultadoA->SetText(ladoA->text());
    resultadoB->SetText(NumberText(ladoBFloat));
    resultadoh->SetText(NumberText(ladohFloat));
    resultadoA2->SetText(ladoA->text());
    resultadoAlpha->SetText(anguloAlpha->text());
    resultadoBeta->SetText(anguloBeta->text());
    resultadoAlpha2->SetText(anguloAlpha->text());
    botonFormulas->SetActive(true);
    TipoFormula = iso::CaseKey(c);
    RellenarCanvasConFormulas();
    ActivarPanelArea();
}

void calcularIsosceles::Limpiar() {
    ladoA->SetText("");
    ladoB->SetText("");
    ladoh->SetText("");
    anguloAlpha->SetText("");
    anguloBeta->SetText("");
    for (const Ref<Text>* t : {&resultadoA, &resultadoB, &resultadoA2, &resultadoh, &resultadoAlpha, &resultadoBeta,
                               &resultadoAlpha2, &area, &altura, &perimetro, &textError})
        (*t)->SetText("");
    textErrorFaltaDatos->SetActive(false);
    botonFormulas->SetActive(false);
    calculado = false;
    panelAreaDiam->SetActive(false);
    ResetFloats();
}

void calcularIsosceles::ClearOnEdit(std::initializer_list<const Ref<InputField>*> others) {
    if (!calculado) return;
    calculado = false;
    for (const Ref<InputField>* f : others) (*f)->SetText("");
    for (const Ref<Text>* t : {&area, &altura, &perimetro, &textError, &resultadoA, &resultadoA2, &resultadoB,
                               &resultadoh, &resultadoAlpha, &resultadoBeta, &resultadoAlpha2})
        (*t)->SetText("");
    textErrorFaltaDatos->SetActive(false);
    botonFormulas->SetActive(false);
    panelAreaDiam->SetActive(false);
    ResetFloats();
}

void calcularIsosceles::LimpiadorCambioLadoA() { ClearOnEdit({&ladoB, &ladoh, &anguloAlpha, &anguloBeta}); }
void calcularIsosceles::LimpiadorCambioLadoB() { ClearOnEdit({&ladoA, &ladoh, &anguloAlpha, &anguloBeta}); }
void calcularIsosceles::LimpiadorCambioLadoh() { ClearOnEdit({&ladoB, &ladoA, &anguloAlpha, &anguloBeta}); }
void calcularIsosceles::LimpiadorCambioAnguloAlpha() { ClearOnEdit({&ladoB, &ladoA, &ladoh, &anguloBeta}); }
void calcularIsosceles::LimpiadorCambioAnguloBeta() { ClearOnEdit({&ladoB, &ladoA, &ladoh, &anguloAlpha}); }

void calcularIsosceles::ConvertAngle(const Ref<InputField>& field, float& value,
                                     std::initializer_list<const Ref<Text>*> results, float factor, bool solved) {
    if (field->text().empty()) return;
    bool convert = true;
    if (solved) {
        value = value * factor;
    } else if (auto typed = ParseNumber(DecimalCommaRule(field->text()))) {
        // Not solved: the typed text is the angle, read as calculate would.
        value = *typed * factor;
    } else {
        convert = false;  // a text that does not read stays as typed
    }
    if (convert) {
        calculado = false;
        field->SetText(NumberText(value));
        for (const Ref<Text>* r : results) (*r)->SetText(NumberText(value));
        calculado = solved;
    }
    RellenarCanvasConFormulas();
}

void calcularIsosceles::RevisarGradosORadianes() {
    const auto unit = calc::UnitForOption(gradosORadianes->value());
    if (!unit) return;
    formatoGrados = unit->degrees;
    const float factor = unit->factor;
    const bool solved = calculado;
    ConvertAngle(anguloAlpha, anguloAlphaFloat, {&resultadoAlpha, &resultadoAlpha2}, factor, solved);
    ConvertAngle(anguloBeta, anguloBetaFloat, {&resultadoBeta}, factor, solved);
}

void calcularIsosceles::MostrarFormulasTrianguloIsosceles() {
    canvasTrianguloIsosceles->SetActive(false);
    canvasFormulasTrianguloIsosceles->SetActive(true);
}

void calcularIsosceles::CerrarFormulasTrianguloIsosceles() {
    canvasTrianguloIsosceles->SetActive(true);
    canvasFormulasTrianguloIsosceles->SetActive(false);
}

void calcularIsosceles::ActivarPanelArea() { panelAreaDiam->SetActive(true); }

void calcularIsosceles::RellenarCanvasConFormulas() {
    const iso::SheetValues v{ladoAFloat,      ladoBFloat, ladohFloat,    anguloAlphaFloat,
                             anguloBetaFloat, areaFloat,  perimetroFloat};
    if (auto texts = iso::FormulaTexts(TipoFormula, formatoGrados, v)) {
        const Ref<Text>* lines[] = {&formula1, &formula2, &formula3, &formula4, &formula5};
        for (int i = 0; i < 5; ++i) (*lines[i])->SetText(std::move((*texts)[i]));
    }
    // The sheet names the triangle generally: A and B the equal sides, C the
    // base, α and γ the base angles, β the apex.
    resultadoAFormulas->SetText(NumberText(ladoAFloat));
    resultadoBFormulas->SetText(NumberText(ladoAFloat));
    resultadoCFormulas->SetText(NumberText(ladoBFloat));
    resultadohFormulas->SetText(NumberText(ladohFloat));
    resultadoAlphaFormulas->SetText(NumberText(anguloAlphaFloat));
    resultadoBetaFormulas->SetText(NumberText(anguloBetaFloat));
    resultadoGammaFormulas->SetText(NumberText(anguloAlphaFloat));
}

void calcularIsosceles::SumarRating() { calc::SumarRating(engine()); }

}  // namespace orv
