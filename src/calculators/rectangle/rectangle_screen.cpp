/*
 * Solves a rectangle from its two sides and shows the numbers in the engine's culture. A
 * calculation needs both sides filled, parses and checks them, then applies the solver's write
 * plan and copies the field texts to the results. The side, area and perimeter floats carry the
 * solution over to the formula sheet. The angle is no real input: it is a right angle, preset at
 * start and rewritten in the current unit by a calculation.
 */
#include "calculators/rectangle/rectangle_screen.h"

#include "calculators/common/common.h"
#include "calculators/common/screen_parts.h"
#include "calculators/rectangle/rectangle_sheet.h"
#include "calculators/rectangle/rectangle_solver.h"
#include "platform/engine.h"
#include "platform/numbers.h"

namespace orv {

std::weak_ptr<CalcularNoTrianRectangulo> CalcularNoTrianRectangulo::sharedInstance;

namespace {
using C = CalcularNoTrianRectangulo;

// Clear empties the α field but not d, and the results but not C; it keeps
// α's float. An edit of a, b or d empties the other two, α stays.
const calc::ClearParts<C> kClear{{&C::ladoA, &C::ladoB, &C::anguloAlpha},
                                 {&C::resultadoA, &C::resultadoB, &C::resultadoD, &C::resultadoAlpha, &C::area,
                                  &C::altura, &C::perimetro, &C::textError},
                                 {&C::textErrorFaltaDatos, &C::botonFormulas, &C::panelAreaDiam},
                                 {&C::ladoAFloat, &C::ladoBFloat, &C::areaFloat, &C::perimetroFloat}};
// An edit hides the area panel first and keeps the floats.
const calc::ClearParts<C> kEdit{{&C::ladoA, &C::ladoB, &C::ladoD},
                                {&C::area, &C::altura, &C::perimetro, &C::textError, &C::resultadoA, &C::resultadoB,
                                 &C::resultadoD, &C::resultadoAlpha},
                                {&C::panelAreaDiam, &C::textErrorFaltaDatos, &C::botonFormulas},
                                {}};
// α in the culture's number format; the sheet is refilled after a switch
// even when α is empty.
const calc::AngleParts<C> kAngles{
    calc::Numbers::Culture,
    {{.typed = &C::anguloAlpha, .value = &C::anguloAlphaFloat, .results = {&C::resultadoAlpha}}}};
// The angle has no entry, so editing it does not run ClearOnEdit through this table. The same
// table goes to Class() and Start().
constexpr auto kEdits = calc::Edits<C>(
    [](C& s, Ref<InputField> C::*f) { calc::ClearOnEdit(s, kEdit, f); },
    {{"LimpiadorCambioLadoA", &C::ladoA}, {"LimpiadorCambioLadoB", &C::ladoB}, {"LimpiadorCambioLadoD", &C::ladoD}});
}  // namespace

// Built on the first call and shared by later ones, with the members registered under their own
// names.
const ClassInfo& CalcularNoTrianRectangulo::Class() {
    static const ClassInfo info =
        calc::DescribeScreen<C>("CalcularNoTrianRectangulo", kEdits) ORV_FIELDS(
            C, ladoA, ladoB, ladoD, anguloAlpha, ladoAFloat, ladoBFloat, anguloAlphaFloat, areaFloat, perimetroFloat,
            resultadoA, resultadoB, resultadoC, resultadoD, resultadoAlpha, perimetro, area, altura, formula1, formula2,
            resultadoAFormulas, resultadoBFormulas, resultadoCFormulas, resultadoDFormulas, resultadoAlphaFormulas,
            canvasFormulasNoTriangRectangulo, canvasNoTriangRectangulo, formatoGrados)
            ORV_HANDLERS(C, CalcularTriangulo, RevisarGradosORadianes, MostrarFormulasRectangulo,
                         CerrarFormulasRectangulo)
                .Build();
    return info;
}

// The right angle is written after the common start-up, float and text together so that they
// agree. It is given in degrees.
void CalcularNoTrianRectangulo::Start() {
    calc::StartWithUnits(*this, kEdits);
    anguloAlphaFloat = 90.0f;
    resultadoAlpha->SetText("90");
}

// All numbers the write plan puts on screen go through here, so they follow the culture in force
// at the time of the call.
std::string CalcularNoTrianRectangulo::Local(float v) { return LocalNumberText(v, engine().culture()); }

void CalcularNoTrianRectangulo::CalcularTriangulo() {
    if (calc::StartCalculate(*this)) return;
    // Collected before the plan rewrites the fields, so the history gets the inputs as they were
    // entered.
    history::NamedTexts typed = calc::TypedInputs(*this);

    // Text left in the diagonal or angle field has no influence on the choice.
    const auto chosen = rectangle::ChooseCase(!ladoA->text().empty(), !ladoB->text().empty());
    if (!chosen) {
        textErrorFaltaDatos->SetActive(true);
        return;
    }
    // Both floats are overwritten before the check, so they hold the new values even when the
    // input is refused.
    ladoAFloat = calc::ParseFieldCulture(ladoA, engine());
    ladoBFloat = calc::ParseFieldCulture(ladoB, engine());
    if (auto code = rectangle::Check(ladoAFloat, ladoBFloat)) {
        textError->SetText(*code);
        return;
    }

    const rectangle::Solution s = rectangle::Solve(formatoGrados, ladoAFloat, ladoBFloat);
    // Needs the solved plan as well as the inputs, so it follows Solve, and it stops before the
    // derived floats and fields are touched.
    if (calc::RefuseNonNumbers(*this, {ladoAFloat, ladoBFloat}, s.plan)) return;
    anguloAlphaFloat = s.alpha;
    perimetroFloat = s.perimeter;
    areaFloat = s.area;
    // The field callback ends in anguloAlpha for whatever is not a, b or d, so a new solver field
    // would need its own branch.
    calc::ApplyPlan(
        s.plan,
        [this](rectangle::Field f, float v) {
            using F = rectangle::Field;
            (f == F::A ? ladoA : f == F::B ? ladoB : f == F::D ? ladoD : anguloAlpha)->SetText(Local(v));
        },
        [this](calc::Result r, float v) {
            calc::ResultTexts{&altura, &area, &perimetro}[r]->SetText(Local(v));
        });

    calc::ShowSolved(*this);
    // Opposite sides are equal, so C repeats a and D repeats b. D is therefore not the diagonal,
    // which stays in ladoD. The copies follow the plan to pick up the rewritten texts.
    calc::CopyTexts(*this, {{&C::resultadoA, &C::ladoA},
                            {&C::resultadoC, &C::ladoA},
                            {&C::resultadoB, &C::ladoB},
                            {&C::resultadoD, &C::ladoB}});
    // The angle is always right, so fixed texts do: 1.5708 is π/2 to four decimals.
    resultadoAlpha->SetText(formatoGrados ? "90" : "1.5708");
    calc::FinishSolve(*this, rectangle::CaseKey(*chosen), std::move(typed));
}

void CalcularNoTrianRectangulo::CopiarFormulas() { calc::CopySheet(engine(), *canvasFormulasNoTriangRectangulo); }

void CalcularNoTrianRectangulo::Limpiar() { calc::ClearAll(*this, kClear); }

void CalcularNoTrianRectangulo::RevisarGradosORadianes() {
    // kAngles sets no refillSheet here, so the refill is done by hand, and only when SwitchUnit
    // returns true.
    if (calc::SwitchUnit(*this, kAngles)) RellenarCanvasConFormulas();
}

void CalcularNoTrianRectangulo::MostrarFormulasRectangulo() {
    calc::ShowSheet(canvasNoTriangRectangulo, canvasFormulasNoTriangRectangulo, true);
}
void CalcularNoTrianRectangulo::CerrarFormulasRectangulo() {
    calc::ShowSheet(canvasNoTriangRectangulo, canvasFormulasNoTriangRectangulo, false);
}

// Works from the floats, not the fields, so they must be set before a call.
void CalcularNoTrianRectangulo::RellenarCanvasConFormulas() {
    panelAreaDiam->SetActive(true);
    // Without texts for the current TipoFormula both formula lines keep what they show, and the
    // side values below are still written.
    if (auto texts = rectangle::FormulaTexts(TipoFormula, ladoAFloat, ladoBFloat, areaFloat, perimetroFloat,
                                             engine().culture())) {
        formula1->SetText((*texts)[0]);
        formula2->SetText((*texts)[1]);
    }
    // With sides 12 and 4.5 the sheet shows A and C as 12, B and D as 4.5.
    calc::ShowNumbers(*this, calc::Numbers::Culture,
                      {{&C::resultadoAFormulas, &C::ladoAFloat},
                       {&C::resultadoCFormulas, &C::ladoAFloat},
                       {&C::resultadoBFormulas, &C::ladoBFloat},
                       {&C::resultadoDFormulas, &C::ladoBFloat}});
}

}  // namespace orv
