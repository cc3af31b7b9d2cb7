#include "calculators/circle/circle_screen.h"

#include "calculators/circle/circle_sheet.h"
#include "calculators/circle/circle_solver.h"
#include "calculators/common/common.h"
#include "platform/engine.h"
#include "platform/numbers.h"

namespace orv {

std::weak_ptr<CalcularCirculo> CalcularCirculo::sharedInstance;

const ClassInfo& CalcularCirculo::Class() {
    using C = CalcularCirculo;
    static const ClassInfo info = ClassBuilder<C>("CalcularCirculo")
        .Field("ladoR", &C::ladoR).Field("ladoD", &C::ladoD).Field("ladoL", &C::ladoL)
        .Field("ladoRFloat", &C::ladoRFloat).Field("ladoLFloat", &C::ladoLFloat)
        .Field("ladoDFloat", &C::ladoDFloat).Field("areaFloat", &C::areaFloat)
        .Field("diametroFloat", &C::diametroFloat).Field("longitudFloat", &C::longitudFloat)
        .Field("textError", &C::textError)
        .Field("resultadoR", &C::resultadoR).Field("resultadoL", &C::resultadoL)
        .Field("resultadoD", &C::resultadoD)
        .Field("longitud", &C::longitud).Field("area", &C::area).Field("diametro", &C::diametro)
        .Field("formula1", &C::formula1).Field("formula2", &C::formula2).Field("formula3", &C::formula3)
        .Field("resultadoRFormulas", &C::resultadoRFormulas)
        .Field("resultadoLFormulas", &C::resultadoLFormulas)
        .Field("resultadoDFormulas", &C::resultadoDFormulas)
        .Field("textErrorFaltaDatos", &C::textErrorFaltaDatos)
        .Field("canvasFormulasCirculo", &C::canvasFormulasCirculo)
        .Field("canvasCirculo", &C::canvasCirculo)
        .Field("botonFormulas", &C::botonFormulas).Field("panelAreaDiam", &C::panelAreaDiam)
        .Field("TipoFormula", &C::TipoFormula).Field("calculado", &C::calculado)
        .Field("gradosORadianes", &C::gradosORadianes)
        .Handler("CalculoCirculo", &C::CalculoCirculo)
        .Handler("Limpiar", &C::Limpiar)
        .Handler("LimpiadorCambioLadoR", &C::LimpiadorCambioLadoR)
        .Handler("LimpiadorCambioLadoD", &C::LimpiadorCambioLadoD)
        .Handler("LimpiadorCambioLadoL", &C::LimpiadorCambioLadoL)
        .Handler("MostrarFormulasCirculo", &C::MostrarFormulasCirculo)
        .Handler("CerrarFormulasCirculo", &C::CerrarFormulasCirculo)
        .Handler("RellenarCanvasConFormulas", &C::RellenarCanvasConFormulas)
        .Handler("ActivarPanelArea", &C::ActivarPanelArea)
        .Handler("SumarRating", &C::SumarRating)
        .Shared(&C::sharedInstance)
        .Build();
    return info;
}

void CalcularCirculo::Awake() { ClaimSharedInstance(sharedInstance, this); }

void CalcularCirculo::Start() {
    ladoR->AddValueChangedListener([this](const std::string&) { LimpiadorCambioLadoR(); });
    ladoD->AddValueChangedListener([this](const std::string&) { LimpiadorCambioLadoD(); });
    ladoL->AddValueChangedListener([this](const std::string&) { LimpiadorCambioLadoL(); });
}

void CalcularCirculo::CalculoCirculo() {
    textError->SetText("");
    textErrorFaltaDatos->SetActive(false);
    SumarRating();
    if (calculado) return;

    const auto chosen = circle::ChooseCase(!ladoR->text().empty(), !ladoD->text().empty(), !ladoL->text().empty());
    if (!chosen) {
        textErrorFaltaDatos->SetActive(true);
        return;
    }
    const circle::Case c = *chosen;
    const Ref<InputField>& given = c == circle::Case::R ? ladoR : c == circle::Case::D ? ladoD : ladoL;
    float& givenFloat = c == circle::Case::R ? ladoRFloat : c == circle::Case::D ? ladoDFloat : ladoLFloat;
    calc::ApplyDecimalComma(given);
    givenFloat = calc::ParseField(given);
    if (auto code = circle::Check(c, givenFloat)) {
        textError->SetText(*code);
        return;
    }

    const circle::Solution s =
        circle::Solve(c, {ladoRFloat, ladoLFloat, ladoDFloat, areaFloat, diametroFloat, longitudFloat});
    const circle::Floats& f = s.floats;
    ladoRFloat = f.ladoR, ladoLFloat = f.ladoL, ladoDFloat = f.ladoD;
    areaFloat = f.area, diametroFloat = f.diametro, longitudFloat = f.longitud;

    // The two computed lengths go into the two empty fields; the solved flag
    // is clear, so their clear-on-edit listeners return at once.
    calc::ApplyPlan(
        s.plan,
        [this](circle::Field field, float v) {
            (field == circle::Field::R ? ladoR : field == circle::Field::D ? ladoD : ladoL)->SetText(NumberText(v));
        },
        [this](calc::Result r, float v) {
            const calc::ResultTexts texts{.area = &area, .diameter = &diametro, .length = &longitud};
            texts[r]->SetText(NumberText(v));
        });

    textError->SetText("");
    textErrorFaltaDatos->SetActive(false);
    calculado = true;
    botonFormulas->SetActive(true);
    resultadoR->SetText(ladoR->text());
    resultadoD->SetText(diametro->text());
    resultadoL->SetText(longitud->text());
    TipoFormula = circle::CaseKey(c);
    RellenarCanvasConFormulas();
    ActivarPanelArea();
}

void CalcularCirculo::ClearResults() {
    for (const Ref<Text>* t : {&resultadoR, &resultadoD, &resultadoL, &area, &longitud, &diametro, &textError})
        (*t)->SetText("");
}

void CalcularCirculo::ResetFloats() {
    ladoRFloat = ladoLFloat = ladoDFloat = areaFloat = diametroFloat = longitudFloat = 0;
}

void CalcularCirculo::Limpiar() {
    ladoR->SetText("");
    ladoD->SetText("");
    ladoL->SetText("");
    ClearResults();
    textErrorFaltaDatos->SetActive(false);
    calculado = false;
    botonFormulas->SetActive(false);
    panelAreaDiam->SetActive(false);
    ResetFloats();
}

void CalcularCirculo::ClearOnEdit(std::initializer_list<const Ref<InputField>*> others) {
    if (!calculado) return;
    calculado = false;
    for (const Ref<InputField>* f : others) (*f)->SetText("");
    ClearResults();
    textErrorFaltaDatos->SetActive(false);
    botonFormulas->SetActive(false);
    panelAreaDiam->SetActive(false);
    ResetFloats();
}

void CalcularCirculo::LimpiadorCambioLadoR() { ClearOnEdit({&ladoD, &ladoL}); }
void CalcularCirculo::LimpiadorCambioLadoD() { ClearOnEdit({&ladoR, &ladoL}); }
void CalcularCirculo::LimpiadorCambioLadoL() { ClearOnEdit({&ladoR, &ladoD}); }

void CalcularCirculo::MostrarFormulasCirculo() {
    canvasCirculo->SetActive(false);
    canvasFormulasCirculo->SetActive(true);
}

void CalcularCirculo::CerrarFormulasCirculo() {
    canvasCirculo->SetActive(true);
    canvasFormulasCirculo->SetActive(false);
}

void CalcularCirculo::RellenarCanvasConFormulas() {
    const circle::Floats f{ladoRFloat, ladoLFloat, ladoDFloat, areaFloat, diametroFloat, longitudFloat};
    if (auto texts = circle::FormulaTexts(TipoFormula, f, engine().culture())) {
        formula1->SetText((*texts)[0]);
        formula2->SetText((*texts)[1]);
        formula3->SetText((*texts)[2]);
    }
    resultadoRFormulas->SetText(ladoR->text());
    resultadoDFormulas->SetText(ladoD->text());
    resultadoLFormulas->SetText(ladoL->text());
}

void CalcularCirculo::ActivarPanelArea() { panelAreaDiam->SetActive(true); }

void CalcularCirculo::SumarRating() { calc::SumarRating(engine()); }

}  // namespace orv
