/*
 * Runs a calculator screen with one input length, which it checks, solves and shows together with
 * its half. A calculation goes from the input text to a float, through the check and the solver,
 * and back into the result texts; each refusal returns early. The two floats it stores are what
 * the formula text is later filled from. Editing the input and the clear handler work from one
 * shared list of parts.
 */
#include "calculators/segment/segment_screen.h"

#include "calculators/common/common.h"
#include "calculators/common/screen_parts.h"
#include "calculators/segment/segment_solver.h"
#include "platform/engine.h"
#include "platform/numbers.h"

namespace orv {

std::weak_ptr<CalcularSegmento> CalcularSegmento::sharedInstance;

namespace {
using C = CalcularSegmento;

// Used by both Limpiar and the edit listener, so a part missing from this list is unknown to
// either of them.
const calc::ClearParts<C> kClear{{&C::ladoA},
                                 {&C::resultadoA, &C::mitad, &C::textError},
                                 {&C::textErrorFaltaDatos, &C::botonFormulas, &C::panelAreaDiam},
                                 {&C::ladoAFloat, &C::mitadFloat}};
constexpr auto kEdits = calc::Edits<C>([](C& s, Ref<InputField> C::*f) { calc::ClearOnEdit(s, kClear, f); },
                                       {{"LimpiadorCambioLadoA", &C::ladoA}});
}  // namespace

const ClassInfo& CalcularSegmento::Class() {
    static const ClassInfo info =
        calc::DescribeScreen<C>("CalcularSegmento", kEdits) ORV_FIELDS(
            C, ladoA, ladoAFloat, mitadFloat, resultadoA, mitad, formula1, canvasFormulasSegmento, canvasSegmento)
            ORV_HANDLERS(C, CalculoSegmento, MostrarFormulasSegmento, CerrarFormulasSegmento, ActivarPanelArea)
                .Build();
    return info;
}

void CalcularSegmento::Start() { calc::ListenForEdits(*this, kEdits); }

void CalcularSegmento::CalculoSegmento() {
    if (calc::StartCalculate(*this)) return;
    // Taken before the comma step and the plan can rewrite ladoA, so that FinishSolve gets the
    // input as it was typed.
    history::NamedTexts typed = calc::TypedInputs(*this);
    if (ladoA->text().empty()) {
        textErrorFaltaDatos->SetActive(true);
        return;
    }
    calc::ApplyDecimalComma(ladoA);
    ladoAFloat = calc::ParseField(ladoA);
    if (auto code = segment::Check(ladoAFloat)) {
        textError->SetText(*code);
        return;
    }
    const segment::Solution s = segment::Solve(ladoAFloat);
    // Stands before mitadFloat and the texts are written, so a refused solution does not reach
    // them.
    if (calc::RefuseNonNumbers(*this, {ladoAFloat}, s.plan)) return;
    mitadFloat = s.half;
    calc::ApplyPlan(
        s.plan, [this](segment::Field, float v) { ladoA->SetText(NumberText(v)); },
        [this](calc::Result, float v) { mitad->SetText(NumberText(v)); });
    calc::ShowSolved(*this);
    // Has to follow ApplyPlan, which may set the text of ladoA that is copied here.
    resultadoA->SetText(ladoA->text());
    calc::FinishSolve(*this, "a", std::move(typed));
}

void CalcularSegmento::CopiarFormulas() { calc::CopySheet(engine(), *canvasFormulasSegmento); }

void CalcularSegmento::Limpiar() { calc::ClearAll(*this, kClear); }

void CalcularSegmento::MostrarFormulasSegmento() { calc::ShowSheet(canvasSegmento, canvasFormulasSegmento, true); }
void CalcularSegmento::CerrarFormulasSegmento() { calc::ShowSheet(canvasSegmento, canvasFormulasSegmento, false); }

void CalcularSegmento::ActivarPanelArea() { panelAreaDiam->SetActive(true); }

// Reads the stored floats, not the input text, so the sheet reflects the last values the
// calculation stored.
void CalcularSegmento::RellenarCanvasConFormulas() { formula1->SetText(segment::FormulaText(ladoAFloat, mitadFloat)); }

}  // namespace orv
