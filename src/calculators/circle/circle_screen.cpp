/*
 * Turns one typed length of a circle into the other two and the area, and puts them on the screen.
 * A calculation picks the case from which field holds text, parses and checks that number, lets
 * circle::Solve compute, then stores the floats before any result text is written. The formula
 * sheet is filled from those stored floats and from the input fields, so it relies on a finished
 * solve. Clearing and clear-on-edit share one list of members, and the edit handlers are described
 * in one table that both the class description and Start use.
 */
#include "calculators/circle/circle_screen.h"

#include "calculators/circle/circle_sheet.h"
#include "calculators/circle/circle_solver.h"
#include "calculators/common/common.h"
#include "calculators/common/screen_parts.h"
#include "platform/engine.h"
#include "platform/numbers.h"

namespace orv {

std::weak_ptr<CalcularCirculo> CalcularCirculo::sharedInstance;

namespace {
using C = CalcularCirculo;

// Clear and clear-on-edit empty the same texts and reset every float.
const std::vector<Ref<Text> C::*> kResults{&C::resultadoR, &C::resultadoD, &C::resultadoL, &C::area,
                                           &C::longitud,   &C::diametro,   &C::textError};
const std::vector<float C::*> kFloats{&C::ladoRFloat, &C::ladoLFloat,    &C::ladoDFloat,
                                      &C::areaFloat,  &C::diametroFloat, &C::longitudFloat};
// Built from kResults and kFloats, so it has to stay below them: objects in one file are
// initialised from top to bottom.
const calc::ClearParts<C> kClear{{&C::ladoR, &C::ladoD, &C::ladoL},
                                 kResults,
                                 {&C::textErrorFaltaDatos, &C::botonFormulas, &C::panelAreaDiam},
                                 kFloats};
const calc::ClearParts<C> kEdit = kClear;
// The lambda captures nothing and reads kEdit only when an edit happens, which lets this table be
// constexpr although kEdit is built at run time.
constexpr auto kEdits = calc::Edits<C>(
    [](C& s, Ref<InputField> C::*f) { calc::ClearOnEdit(s, kEdit, f); },
    {{"LimpiadorCambioLadoR", &C::ladoR}, {"LimpiadorCambioLadoD", &C::ladoD}, {"LimpiadorCambioLadoL", &C::ladoL}});
}  // namespace

// The description is built on the first call and kept, so every caller gets the same object.
const ClassInfo& CalcularCirculo::Class() {
    static const ClassInfo info =
        calc::DescribeScreen<C>("CalcularCirculo", kEdits) ORV_FIELDS(
            C, ladoR, ladoD, ladoL, ladoRFloat, ladoLFloat, ladoDFloat, areaFloat, diametroFloat, longitudFloat,
            resultadoR, resultadoL, resultadoD, longitud, area, diametro, formula1, formula2, formula3,
            resultadoRFormulas, resultadoLFormulas, resultadoDFormulas, canvasFormulasCirculo, canvasCirculo)
            ORV_HANDLERS(C, CalculoCirculo, MostrarFormulasCirculo, CerrarFormulasCirculo, ActivarPanelArea)
                .Build();
    return info;
}

void CalcularCirculo::Start() { calc::ListenForEdits(*this, kEdits); }

void CalcularCirculo::CalculoCirculo() {
    if (calc::StartCalculate(*this)) return;
    // Taken before the decimal comma is applied and before the solve fills the two empty fields;
    // later it would hold computed values beside the typed one.
    history::NamedTexts typed = calc::TypedInputs(*this);

    // Only emptiness counts here: a field holding a single space is filled, and two filled fields
    // give no case even if their values agree.
    const auto chosen = circle::ChooseCase(!ladoR->text().empty(), !ladoD->text().empty(), !ladoL->text().empty());
    if (!chosen) {
        textErrorFaltaDatos->SetActive(true);
        return;
    }
    const circle::Case c = *chosen;
    // Both references follow the case, so the parsed number lands in the very member that
    // circle::Solve reads for it. With only d filled, given is ladoD and givenFloat is ladoDFloat.
    const Ref<InputField>& given = c == circle::Case::R ? ladoR : c == circle::Case::D ? ladoD : ladoL;
    float& givenFloat = c == circle::Case::R ? ladoRFloat : c == circle::Case::D ? ladoDFloat : ladoLFloat;
    calc::ApplyDecimalComma(given);
    givenFloat = calc::ParseField(given);
    if (auto code = circle::Check(c, givenFloat)) {
        textError->SetText(*code);
        return;
    }

    // The values go in by position, and circle::Floats has L before d, unlike the r, d, L order of
    // the fields and of the enums.
    const circle::Solution s =
        circle::Solve(c, {ladoRFloat, ladoLFloat, ladoDFloat, areaFloat, diametroFloat, longitudFloat});
    // circle::Check lets NaN through, since NaN compares false with everything. This test needs
    // the plan, so it follows Solve, and it comes before the computed floats and texts are
    // written.
    if (calc::RefuseNonNumbers(*this, {givenFloat}, s.plan)) return;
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

    calc::ShowSolved(*this);
    // Has to follow ApplyPlan, which fills ladoR when d or L was given. The radius repeats its
    // field's text, while the other two repeat the result texts just written, so a typed diameter
    // appears here as NumberText formats it.
    resultadoR->SetText(ladoR->text());
    resultadoD->SetText(diametro->text());
    resultadoL->SetText(longitud->text());
    calc::FinishSolve(*this, circle::CaseKey(c), std::move(typed));
}

void CalcularCirculo::CopiarFormulas() { calc::CopySheet(engine(), *canvasFormulasCirculo); }

void CalcularCirculo::Limpiar() { calc::ClearAll(*this, kClear); }

void CalcularCirculo::MostrarFormulasCirculo() { calc::ShowSheet(canvasCirculo, canvasFormulasCirculo, true); }
void CalcularCirculo::CerrarFormulasCirculo() { calc::ShowSheet(canvasCirculo, canvasFormulasCirculo, false); }

// For a TipoFormula other than "R", "d" or "L" the three formula lines keep their texts, but the
// lengths below are still copied from the input fields.
void CalcularCirculo::RellenarCanvasConFormulas() {
    const circle::Floats f{ladoRFloat, ladoLFloat, ladoDFloat, areaFloat, diametroFloat, longitudFloat};
    if (auto texts = circle::FormulaTexts(TipoFormula, f, engine().culture())) {
        formula1->SetText((*texts)[0]);
        formula2->SetText((*texts)[1]);
        formula3->SetText((*texts)[2]);
    }
    calc::CopyTexts(*this, {{&C::resultadoRFormulas, &C::ladoR},
                            {&C::resultadoDFormulas, &C::ladoD},
                            {&C::resultadoLFormulas, &C::ladoL}});
}

void CalcularCirculo::ActivarPanelArea() { panelAreaDiam->SetActive(true); }

}  // namespace orv
