#include "calculators/rectangle/rectangle_screen.h"

#include "calculators/common/common.h"
#include "calculators/rectangle/rectangle_sheet.h"
#include "calculators/rectangle/rectangle_solver.h"
#include "platform/engine.h"
#include "platform/numbers.h"

namespace orv {

std::weak_ptr<CalcularNoTrianRectangulo> CalcularNoTrianRectangulo::sharedInstance;

const ClassInfo& CalcularNoTrianRectangulo::Class() {
    using C = CalcularNoTrianRectangulo;
    static const ClassInfo info = ClassBuilder<C>("CalcularNoTrianRectangulo")
        .Field("ladoA", &C::ladoA).Field("ladoB", &C::ladoB).Field("ladoD", &C::ladoD)
        .Field("anguloAlpha", &C::anguloAlpha)
        .Field("ladoAFloat", &C::ladoAFloat).Field("ladoBFloat", &C::ladoBFloat)
        .Field("anguloAlphaFloat", &C::anguloAlphaFloat).Field("areaFloat", &C::areaFloat)
        .Field("perimetroFloat", &C::perimetroFloat)
        .Field("textError", &C::textError)
        .Field("resultadoA", &C::resultadoA).Field("resultadoB", &C::resultadoB)
        .Field("resultadoC", &C::resultadoC).Field("resultadoD", &C::resultadoD)
        .Field("resultadoAlpha", &C::resultadoAlpha)
        .Field("perimetro", &C::perimetro).Field("area", &C::area).Field("altura", &C::altura)
        .Field("formula1", &C::formula1).Field("formula2", &C::formula2)
        .Field("resultadoAFormulas", &C::resultadoAFormulas)
        .Field("resultadoBFormulas", &C::resultadoBFormulas)
        .Field("resultadoCFormulas", &C::resultadoCFormulas)
        .Field("resultadoDFormulas", &C::resultadoDFormulas)
        .Field("resultadoAlphaFormulas", &C::resultadoAlphaFormulas)
        .Field("textErrorFaltaDatos", &C::textErrorFaltaDatos)
        .Field("canvasFormulasNoTriangRectangulo", &C::canvasFormulasNoTriangRectangulo)
        .Field("canvasNoTriangRectangulo", &C::canvasNoTriangRectangulo)
        .Field("botonFormulas", &C::botonFormulas).Field("panelAreaDiam", &C::panelAreaDiam)
        .Field("TipoFormula", &C::TipoFormula).Field("calculado", &C::calculado)
        .Field("formatoGrados", &C::formatoGrados).Field("gradosORadianes", &C::gradosORadianes)
        .Handler("CalcularTriangulo", &C::CalcularTriangulo)
        .Handler("Limpiar", &C::Limpiar)
        .Handler("LimpiadorCambioLadoA", &C::LimpiadorCambioLadoA)
        .Handler("LimpiadorCambioLadoB", &C::LimpiadorCambioLadoB)
        .Handler("LimpiadorCambioLadoD", &C::LimpiadorCambioLadoD)
        .Handler("RevisarGradosORadianes", &C::RevisarGradosORadianes)
        .Handler("MostrarFormulasRectangulo", &C::MostrarFormulasRectangulo)
        .Handler("CerrarFormulasRectangulo", &C::CerrarFormulasRectangulo)
        .Handler("RellenarCanvasConFormulas", &C::RellenarCanvasConFormulas)
        .Handler("SumarRating", &C::SumarRating)
        .Shared(&C::sharedInstance)
        .Build();
    return info;
}

void CalcularNoTrianRectangulo::Awake() { ClaimSharedInstance(sharedInstance, this); }

void CalcularNoTrianRectangulo::Start() {
    ladoA->AddValueChangedListener([this](const std::string&) { LimpiadorCambioLadoA(); });
    ladoB->AddValueChangedListener([this](const std::string&) { LimpiadorCambioLadoB(); });
    ladoD->AddValueChangedListener([this](const std::string&) { LimpiadorCambioLadoD(); });
    gradosORadianes->AddValueChangedListener([this](int) { RevisarGradosORadianes(); });
    formatoGrados = true;
    anguloAlphaFloat = 90.0f;
    resultadoAlpha->SetText("90");
}

std::string CalcularNoTrianRectangulo::Local(float v) { return LocalNumberText(v, engine().culture()); }

void CalcularNoTrianRectangulo::CalcularTriangulo() {
    textError->SetText("");
    textErrorFaltaDatos->SetActive(false);
    SumarRating();
    if (calculado) return;

    const auto chosen = rectangle::ChooseCase(!ladoA->text().empty(), !ladoB->text().empty());
    if (!chosen) {
        textErrorFaltaDatos->SetActive(true);
        return;
    }
    ladoAFloat = calc::ParseFieldCulture(ladoA, engine());
    ladoBFloat = calc::ParseFieldCulture(ladoB, engine());
    if (auto code = rectangle::Check(ladoAFloat, ladoBFloat)) {
        textError->SetText(*code);
        return;
    }

    const rectangle::Solution s = rectangle::Solve(formatoGrados, ladoAFloat, ladoBFloat);
    anguloAlphaFloat = s.alpha;
    perimetroFloat = s.perimeter;
    areaFloat = s.area;
    calc::ApplyPlan(
        s.plan,
        [this](rectangle::Field f, float v) {
            using F = rectangle::Field;
            (f == F::A ? ladoA : f == F::B ? ladoB : f == F::D ? ladoD : anguloAlpha)->SetText(Local(v));
        },
        [this](calc::Result r, float v) {
            calc::ResultTexts{&altura, &area, &perimetro}[r]->SetText(Local(v));
        });

    textError->SetText("");
    textErrorFaltaDatos->SetActive(false);
    calculado = true;
    botonFormulas->SetActive(true);
    resultadoA->SetText(ladoA->text());
    resultadoC->SetText(ladoA->text());
    resultadoB->SetText(ladoB->text());
    resultadoD->SetText(ladoB->text());
    resultadoAlpha->SetText(formatoGrados ? "90" : "1.5708");
    TipoFormula = rectangle::CaseKey(*chosen);
    RellenarCanvasConFormulas();
}

void CalcularNoTrianRectangulo::Limpiar() {
    ladoA->SetText("");
    ladoB->SetText("");
    anguloAlpha->SetText("");
    for (const Ref<Text>* t : {&resultadoA, &resultadoB, &resultadoD, &resultadoAlpha, &area, &altura, &perimetro,
                               &textError})
        (*t)->SetText("");
    textErrorFaltaDatos->SetActive(false);
    calculado = false;
    botonFormulas->SetActive(false);
    panelAreaDiam->SetActive(false);
    ladoAFloat = ladoBFloat = areaFloat = perimetroFloat = 0;
}

void CalcularNoTrianRectangulo::ClearOnEdit(std::initializer_list<const Ref<InputField>*> others) {
    if (!calculado) return;
    calculado = false;
    for (const Ref<InputField>* f : others) (*f)->SetText("");
    for (const Ref<Text>* t : {&area, &altura, &perimetro, &textError, &resultadoA, &resultadoB, &resultadoD,
                               &resultadoAlpha})
        (*t)->SetText("");
    panelAreaDiam->SetActive(false);
    textErrorFaltaDatos->SetActive(false);
    botonFormulas->SetActive(false);
}

void CalcularNoTrianRectangulo::LimpiadorCambioLadoA() { ClearOnEdit({&ladoB, &ladoD}); }
void CalcularNoTrianRectangulo::LimpiadorCambioLadoB() { ClearOnEdit({&ladoA, &ladoD}); }
void CalcularNoTrianRectangulo::LimpiadorCambioLadoD() { ClearOnEdit({&ladoA, &ladoB}); }

void CalcularNoTrianRectangulo::RevisarGradosORadianes() {
    const auto unit = calc::UnitForOption(gradosORadianes->value());
    if (!unit) return;
    formatoGrados = unit->degrees;
    const float factor = unit->factor;
    if (!anguloAlpha->text().empty()) {
        const bool solved = calculado;
        bool convert = true;
        if (solved) {
            anguloAlphaFloat = anguloAlphaFloat * factor;
        } else {
            // Not solved: the α text is the angle, read with the culture's
            // parse as this screen reads its fields.
            auto typed = ParseNumber(anguloAlpha->text(), engine().culture());
            convert = typed.has_value();
            if (convert) anguloAlphaFloat = *typed * factor;
        }
        if (convert) {
            calculado = false;
            anguloAlpha->SetText(Local(anguloAlphaFloat));
            resultadoAlpha->SetText(Local(anguloAlphaFloat));
            calculado = solved;
        }
    }
    RellenarCanvasConFormulas();
}

void CalcularNoTrianRectangulo::MostrarFormulasRectangulo() {
    canvasNoTriangRectangulo->SetActive(false);
    canvasFormulasNoTriangRectangulo->SetActive(true);
}

void CalcularNoTrianRectangulo::CerrarFormulasRectangulo() {
    canvasNoTriangRectangulo->SetActive(true);
    canvasFormulasNoTriangRectangulo->SetActive(false);
}

void CalcularNoTrianRectangulo::RellenarCanvasConFormulas() {
    panelAreaDiam->SetActive(true);
    if (auto texts = rectangle::FormulaTexts(TipoFormula, ladoAFloat, ladoBFloat, areaFloat, perimetroFloat,
                                             engine().culture())) {
        formula1->SetText((*texts)[0]);
        formula2->SetText((*texts)[1]);
    }
    resultadoAFormulas->SetText(Local(ladoAFloat));
    resultadoCFormulas->SetText(Local(ladoAFloat));
    resultadoBFormulas->SetText(Local(ladoBFloat));
    resultadoDFormulas->SetText(Local(ladoBFloat));
}

void CalcularNoTrianRectangulo::SumarRating() { calc::SumarRating(engine()); }

}  // namespace orv
