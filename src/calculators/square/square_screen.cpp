/*
 * Runs the square calculator from typed text to shown results. A calculation picks the case from
 * the filled field, parses and checks it, solves, and only then stores the floats and writes the
 * texts. The formula sheet is filled from those stored floats and from TipoFormula, not from the
 * input fields. Clearing and editing are driven by the tables of member pointers below, and a unit
 * change only swaps the right angle's text and refills the sheet.
 */
#include "calculators/square/square_screen.h"

#include "calculators/common/common.h"
#include "calculators/common/screen_parts.h"
#include "calculators/square/square_sheet.h"
#include "calculators/square/square_solver.h"
#include "platform/engine.h"
#include "platform/numbers.h"

namespace orv {

// A weak pointer: it does not keep the screen alive.
std::weak_ptr<Cuadrado> Cuadrado::sharedInstance;

namespace {
using C = Cuadrado;

// α shows a fixed right angle: clear keeps it, clear-on-edit empties it; the
// floats stay on an edit.
const calc::ClearParts<C> kClear{
    {&C::ladoA, &C::ladoD},
    {&C::resultadoA, &C::resultadoA2, &C::resultadoD, &C::area, &C::altura, &C::perimetro, &C::textError},
    {&C::textErrorFaltaDatos, &C::botonFormulas, &C::panelAreaDiam},
    {&C::ladoAFloat, &C::ladoDFloat, &C::areaFloat, &C::perimetroFloat}};
// An edit hides the area panel first.
const calc::ClearParts<C> kEdit{{&C::ladoA, &C::ladoD},
                                {&C::area, &C::altura, &C::perimetro, &C::textError, &C::resultadoA, &C::resultadoA2,
                                 &C::resultadoD, &C::resultadoAlpha},
                                {&C::panelAreaDiam, &C::textErrorFaltaDatos, &C::botonFormulas},
                                {}};
// Nothing converts: the unit picks the right angle's text.
const calc::AngleParts<C> kAngles{calc::Numbers::Invariant, {}};
// The lambda captures nothing, which lets the table be constexpr; each entry ties a handler name
// to the input it passes to ClearOnEdit.
constexpr auto kEdits = calc::Edits<C>([](C& s, Ref<InputField> C::*f) { calc::ClearOnEdit(s, kEdit, f); },
                                       {{"LimpiadorCambioLadoA", &C::ladoA}, {"LimpiadorCambioLadoD", &C::ladoD}});
}  // namespace

// Built once, on the first call, and shared afterwards.
const ClassInfo& Cuadrado::Class() {
    static const ClassInfo info =
        calc::DescribeScreen<C>("Cuadrado", kEdits)
            ORV_FIELDS(C, ladoA, ladoD, ladoAFloat, ladoDFloat, anguloAlphaFloat, areaFloat, perimetroFloat, resultadoA,
                       resultadoA2, resultadoD, resultadoAlpha, perimetro, area, altura, formula1, formula2, formula3,
                       resultadoAFormulas, resultadoA2Formulas, resultadoDFormulas, resultadoAlphaFormulas,
                       canvasFormulasCuadrado, canvasCuadrado, formatoGrados)
                ORV_HANDLERS(C, CalcularCuadrado, RevisarGradosORadianes, MostrarFormulasCuadrado,
                             CerrarFormulasCuadrado, ActivarPanelArea)
                    .Build();
    return info;
}

// The literal "90" agrees with formatoGrados, which starts as true.
void Cuadrado::Start() {
    calc::StartWithUnits(*this, kEdits);
    anguloAlphaFloat = 90.0f;
    resultadoAlpha->SetText("90");
}

void Cuadrado::CalcularCuadrado() {
    if (calc::StartCalculate(*this)) return;
    // Taken before the input texts are rewritten below, so the history receives what was typed.
    history::NamedTexts typed = calc::TypedInputs(*this);

    const auto chosen = square::ChooseCase(!ladoA->text().empty(), !ladoD->text().empty());
    if (!chosen) {
        textErrorFaltaDatos->SetActive(true);
        return;
    }
    const square::Case c = *chosen;
    // Binding references to the given field and its float lets both cases share one path.
    const Ref<InputField>& given = c == square::Case::A ? ladoA : ladoD;
    float& givenFloat = c == square::Case::A ? ladoAFloat : ladoDFloat;
    // Must precede the parsing, which reads the field's text.
    calc::ApplyDecimalComma(given);
    givenFloat = calc::ParseField(given);
    // On a refusal the given float already holds the refused value, while the other floats keep
    // theirs.
    if (auto code = square::Check(c, givenFloat)) {
        textError->SetText(*code);
        return;
    }

    const square::Solution s = square::Solve(c, givenFloat);
    // Tested before anything is stored, so a refused result never reaches the remaining floats or
    // the texts.
    if (calc::RefuseNonNumbers(*this, {givenFloat}, s.plan)) return;
    ladoAFloat = s.a;
    ladoDFloat = s.d;
    perimetroFloat = s.perimeter;
    areaFloat = s.area;
    calc::ApplyPlan(
        s.plan, [this](square::Field f, float v) { (f == square::Field::A ? ladoA : ladoD)->SetText(NumberText(v)); },
        [this](calc::Result r, float v) {
            calc::ResultTexts{&altura, &area, &perimetro}[r]->SetText(NumberText(v));
        });

    calc::ShowSolved(*this);
    // Copies the input texts, so it has to follow ApplyPlan, which writes them.
    calc::CopyTexts(*this, {{&C::resultadoA, &C::ladoA}, {&C::resultadoA2, &C::ladoA}, {&C::resultadoD, &C::ladoD}});
    resultadoAlpha->SetText(RightAngleText());
    calc::FinishSolve(*this, square::CaseKey(c), std::move(typed));
}

void Cuadrado::CopiarFormulas() { calc::CopySheet(engine(), *canvasFormulasCuadrado); }

void Cuadrado::Limpiar() { calc::ClearAll(*this, kClear); }

void Cuadrado::RevisarGradosORadianes() {
    // When SwitchUnit returns false, the angle text and the sheet stay as they are.
    if (!calc::SwitchUnit(*this, kAngles)) return;
    resultadoAlpha->SetText(RightAngleText());
    RellenarCanvasConFormulas();
}

void Cuadrado::MostrarFormulasCuadrado() { calc::ShowSheet(canvasCuadrado, canvasFormulasCuadrado, true); }
void Cuadrado::CerrarFormulasCuadrado() { calc::ShowSheet(canvasCuadrado, canvasFormulasCuadrado, false); }

void Cuadrado::RellenarCanvasConFormulas() {
    // Positional initialization of floats: perimeter comes before area, and a swap would compile
    // unnoticed.
    const square::Values v{ladoAFloat, ladoDFloat, perimetroFloat, areaFloat};
    // A TipoFormula without a case leaves the three formulas untouched; the numbers below are
    // refreshed anyway.
    if (auto texts = square::FormulaTexts(TipoFormula, v)) {
        formula1->SetText((*texts)[0]);
        formula2->SetText((*texts)[1]);
        formula3->SetText((*texts)[2]);
    }
    calc::ShowNumbers(*this, calc::Numbers::Invariant,
                      {{&C::resultadoAFormulas, &C::ladoAFloat},
                       {&C::resultadoA2Formulas, &C::ladoAFloat},
                       {&C::resultadoDFormulas, &C::ladoDFloat}});
    resultadoAlphaFormulas->SetText(RightAngleText());
}

void Cuadrado::ActivarPanelArea() { panelAreaDiam->SetActive(true); }

}  // namespace orv
