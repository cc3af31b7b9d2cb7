/*
 * Solves a right triangle from two typed legs and shows the rest. CalcularTriangulo checks which
 * fields hold text, then the legs, then the solved numbers, and returns at the first refusal; only
 * after that are the solved floats, the fields and the result texts written, in that order. The
 * formula sheet is filled from the stored floats, so it shows a triangle only once a solve has set
 * them.
 */
#include "calculators/compact/compact_screen.h"

#include "calculators/common/common.h"
#include "calculators/common/screen_parts.h"
#include "calculators/compact/compact_solver.h"
#include "platform/engine.h"
#include "platform/numbers.h"

namespace orv {

namespace {
using C = CalcularRectangulo;

// The right screen's parts with d in place of c.
const calc::ClearParts<C> kClear{{&C::ladoA, &C::ladoB, &C::ladoD, &C::anguloAlpha, &C::anguloBeta},
                                 {&C::resultadoA, &C::resultadoB, &C::resultadoD, &C::resultadoAlpha, &C::resultadoBeta,
                                  &C::area, &C::altura, &C::perimetro, &C::textError},
                                 {&C::textErrorFaltaDatos, &C::botonFormulas, &C::panelAreaDiam},
                                 {&C::perimetroFloat, &C::areaFloat, &C::alturaFloat, &C::ladoAFloat, &C::ladoBFloat,
                                  &C::ladoDFloat, &C::anguloAlphaFloat, &C::anguloBetaFloat}};
// Every edit, β's too, hides the formulas button before the area panel.
const calc::ClearParts<C> kEdit{{&C::ladoB, &C::ladoA, &C::ladoD, &C::anguloAlpha, &C::anguloBeta},
                                {&C::area, &C::altura, &C::perimetro, &C::textError, &C::resultadoA, &C::resultadoB,
                                 &C::resultadoD, &C::resultadoAlpha, &C::resultadoBeta, &C::resultadoGamma},
                                {&C::textErrorFaltaDatos, &C::botonFormulas, &C::panelAreaDiam},
                                {}};

// Read and written in the culture's number format.
const calc::AngleParts<C> kAngles{
    calc::Numbers::Culture,
    {{.typed = &C::anguloAlpha, .value = &C::anguloAlphaFloat, .results = {&C::resultadoAlpha}},
     {.typed = &C::anguloBeta, .value = &C::anguloBetaFloat, .results = {&C::resultadoBeta}},
     {.shown = &C::anguloGamma, .value = &C::anguloGammaFloat, .results = {&C::resultadoGamma}}}};
// The d field's handler keeps the name of the right screen's c.
constexpr auto kEdits = calc::Edits<C>([](C& s, Ref<InputField> C::*f) { calc::ClearOnEdit(s, kEdit, f); },
                                       {{"LimpiadorCambioLadoA", &C::ladoA},
                                        {"LimpiadorCambioLadoB", &C::ladoB},
                                        {"LimpiadorCambioLadoC", &C::ladoD},
                                        {"LimpiadorCambioAnguloAlpha", &C::anguloAlpha},
                                        {"LimpiadorCambioAnguloBeta", &C::anguloBeta}});
}  // namespace

const ClassInfo& CalcularRectangulo::Class() {
    static const ClassInfo info =
        calc::DescribeScreen<C>("CalcularRectangulo", kEdits) ORV_FIELDS(
            C, ladoA, ladoB, ladoD, anguloAlpha, anguloBeta, ladoAFloat, ladoBFloat, ladoDFloat, anguloAlphaFloat,
            anguloBetaFloat, anguloGammaFloat, areaFloat, alturaFloat, perimetroFloat, resultadoA, resultadoB,
            resultadoD, resultadoAlpha, resultadoBeta, resultadoGamma, perimetro, area, altura, anguloGamma, formula1,
            formula2, formula3, formula4, formula5, resultadoAFormulas, resultadoBFormulas, resultadoDFormulas,
            resultadoAlphaFormulas, resultadoBetaFormulas, resultadoGammaFormulas, canvasFormulasTrianguloRectangulo,
            panelFiguras, canvasTrianguloRectangulo, formatoGrados)
            ORV_HANDLERS(C, CalcularTriangulo, RevisarGradosORadianes, MostrarFormulasTrianguloRectangulo,
                         CerrarFormulasTrianguloRectangulo, ActivarPanelArea)
                .Build();
    return info;
}

void CalcularRectangulo::Start() {
    calc::StartWithUnits(*this, kEdits);
    // The right angle is fixed by the figure: CalcularTriangulo never writes this float and
    // neither kClear nor kEdit lists it, so the sheet's γ starts from the value set here.
    anguloGammaFloat = 90.0f;
    resultadoGamma->SetText("90");
}

std::string CalcularRectangulo::Local(float v) { return LocalNumberText(v, engine().culture()); }

void CalcularRectangulo::CalcularTriangulo() {
    if (calc::StartCalculate(*this)) return;
    // Taken before the plan fills d, α and β, so the texts handed to FinishSolve are the typed
    // ones and not computed values.
    history::NamedTexts typed = calc::TypedInputs(*this);

    // The one accepted input: both legs, nothing else.
    const bool filled[5] = {!ladoA->text().empty(), !ladoB->text().empty(), !ladoD->text().empty(),
                            !anguloAlpha->text().empty(), !anguloBeta->text().empty()};
    // The flags stand in the order of compact::Field, which ChooseCase uses as the index. Text in
    // A and B alone gives the case AB; a single leg gives nullopt, and so does a third filled
    // field such as d, so one notice covers too few and too many.
    const auto chosen = compact::ChooseCase(filled);
    if (!chosen) {
        textErrorFaltaDatos->SetActive(true);
        return;
    }
    ladoAFloat = calc::ParseFieldCulture(ladoA, engine());
    ladoBFloat = calc::ParseFieldCulture(ladoB, engine());
    // Legs of 0 pass and a negative one ends the press with its code as the error text. The two
    // leg floats already hold the new numbers by then; the solved ones are still untouched.
    if (auto code = compact::Check(ladoAFloat, ladoBFloat)) {
        textError->SetText(*code);
        return;
    }

    // The solved flag is clear, so the value-changed events of these writes
    // change nothing.
    const compact::Solution s = compact::Solve(formatoGrados, ladoAFloat, ladoBFloat);
    // Stands ahead of the assignments below, so a refused solve stores no d, angle, perimeter or
    // area.
    if (calc::RefuseNonNumbers(*this, {ladoAFloat, ladoBFloat}, s.plan)) return;
    ladoDFloat = s.d;
    anguloAlphaFloat = s.alpha;
    anguloBetaFloat = s.beta;
    perimetroFloat = s.perimeter;
    areaFloat = s.area;
    // The plan lists the writes; the first function carries out those to input fields, the second
    // those to result texts. For legs 3 and 4 the d field gets 5. The plan made by Solve has no
    // entry for A or B, so the typed legs keep their text.
    calc::ApplyPlan(
        s.plan,
        [this](compact::Field f, float v) {
            using F = compact::Field;
            (f == F::A       ? ladoA
             : f == F::B     ? ladoB
             : f == F::D     ? ladoD
             : f == F::Alpha ? anguloAlpha
                             : anguloBeta)
                ->SetText(Local(v));
        },
        [this](calc::Result r, float v) {
            calc::ResultTexts{&altura, &area, &perimetro}[r]->SetText(Local(v));
        });

    calc::ShowSolved(*this);
    // Copies from the fields, so it has to follow ApplyPlan: before it, d, α and β are still
    // empty, as ChooseCase required.
    calc::CopyTexts(*this, {{&C::resultadoA, &C::ladoA},
                            {&C::resultadoB, &C::ladoB},
                            {&C::resultadoD, &C::ladoD},
                            {&C::resultadoAlpha, &C::anguloAlpha},
                            {&C::resultadoBeta, &C::anguloBeta}});
    // Written at each solve because kEdit lists this text among those an edit empties. In radians
    // the right angle is π/2 = 1.570796…, shown to four decimals.
    resultadoGamma->SetText(formatoGrados ? "90" : "1.5708");
    calc::FinishSolve(*this, compact::CaseKey(*chosen), std::move(typed));
}

void CalcularRectangulo::CopiarFormulas() { calc::CopySheet(engine(), *canvasFormulasTrianguloRectangulo); }

// kClear lists the stored floats too, while kEdit names none, so only this path is told to reset
// the numbers.
void CalcularRectangulo::Limpiar() { calc::ClearAll(*this, kClear); }

void CalcularRectangulo::RevisarGradosORadianes() {
    // SwitchUnit gets the α, β and γ floats through kAngles, and the sheet's texts are made from
    // those floats, so a switch it reports has to be followed by a refill.
    if (calc::SwitchUnit(*this, kAngles)) RellenarCanvasConFormulas();
}

void CalcularRectangulo::RellenarCanvasConFormulas() {
    calc::ShowNumbers(*this, calc::Numbers::Culture,
                      {{&C::resultadoAFormulas, &C::ladoAFloat},
                       {&C::resultadoBFormulas, &C::ladoBFloat},
                       {&C::resultadoDFormulas, &C::ladoDFloat},
                       {&C::resultadoAlphaFormulas, &C::anguloAlphaFloat},
                       {&C::resultadoBetaFormulas, &C::anguloBetaFloat},
                       {&C::resultadoGammaFormulas, &C::anguloGammaFloat}});
}

// The figure panel goes with the canvas, ahead of it.
void CalcularRectangulo::MostrarFormulasTrianguloRectangulo() {
    panelFiguras->SetActive(false);
    calc::ShowSheet(canvasTrianguloRectangulo, canvasFormulasTrianguloRectangulo, true);
}
void CalcularRectangulo::CerrarFormulasTrianguloRectangulo() {
    panelFiguras->SetActive(true);
    calc::ShowSheet(canvasTrianguloRectangulo, canvasFormulasTrianguloRectangulo, false);
}

void CalcularRectangulo::ActivarPanelArea() { panelAreaDiam->SetActive(true); }

}  // namespace orv
