/*
 * Connects the right-triangle solver and its formula sheet to the screen's fields, labels and
 * panels. A calculation runs in one direction: the filled fields choose a case, its two inputs are
 * parsed and checked, the solver returns values with a write plan, and the plan is applied to the
 * fields and result texts. The parsed and solved numbers stay in the float members, which the unit
 * switch and the formula sheet read afterwards. Editing a field clears the shown results, and a
 * first-visit tip is tracked by a stored preference.
 */
#include "calculators/right/right_screen.h"

#include "calculators/common/common.h"
#include "calculators/common/screen_parts.h"
#include "calculators/right/right_sheet.h"
#include "calculators/right/right_solver.h"
#include "history/open_link.h"
#include "history/screen_solve.h"
#include "platform/engine.h"
#include "platform/numbers.h"

namespace orv {

// Being weak, this reference does not keep the screen alive.
std::weak_ptr<CALCULAR> CALCULAR::sharedInstance;

namespace {
using C = CALCULAR;

// Clear keeps γ's result ("90"); clear-on-edit empties it too and keeps the floats.
const calc::ClearParts<C> kClear{{&C::ladoA, &C::ladoB, &C::ladoC, &C::anguloAlpha, &C::anguloBeta},
                                 {&C::resultadoA, &C::resultadoB, &C::resultadoC, &C::resultadoAlpha, &C::resultadoBeta,
                                  &C::area, &C::altura, &C::perimetro, &C::textError},
                                 {&C::textErrorFaltaDatos, &C::botonFormulas, &C::panelAreaDiam},
                                 {&C::perimetroFloat, &C::areaFloat, &C::alturaFloat, &C::ladoAFloat, &C::ladoBFloat,
                                  &C::ladoCFloat, &C::anguloAlphaFloat, &C::anguloBetaFloat}};
const calc::ClearParts<C> kEdit{{&C::ladoB, &C::ladoA, &C::ladoC, &C::anguloAlpha, &C::anguloBeta},
                                {&C::area, &C::altura, &C::perimetro, &C::textError, &C::resultadoA, &C::resultadoB,
                                 &C::resultadoC, &C::resultadoAlpha, &C::resultadoBeta, &C::resultadoGamma},
                                {&C::textErrorFaltaDatos, &C::panelAreaDiam, &C::botonFormulas},
                                {}};
// An edit of β alone hides the formulas button before the area panel.
const calc::ClearParts<C> kEditBeta{
    kEdit.fields, kEdit.texts, {&C::textErrorFaltaDatos, &C::botonFormulas, &C::panelAreaDiam}, {}};

// γ is a label: it converts its stored 90° (or π/2) whenever it shows one.
const calc::AngleParts<C> kAngles{
    calc::Numbers::Invariant,
    {{.typed = &C::anguloAlpha, .value = &C::anguloAlphaFloat, .results = {&C::resultadoAlpha}},
     {.typed = &C::anguloBeta, .value = &C::anguloBetaFloat, .results = {&C::resultadoBeta}},
     {.shown = &C::anguloGamma, .value = &C::anguloGammaFloat, .results = {&C::resultadoGamma}}}};
// One handler serves all five fields; the member pointer f tells it which field was edited, and
// only β selects the other hiding order.
constexpr auto kEdits = calc::Edits<C>(
    [](C& s, Ref<InputField> C::*f) { calc::ClearOnEdit(s, f == &C::anguloBeta ? kEditBeta : kEdit, f); },
    {{"LimpiadorCambioLadoA", &C::ladoA},
     {"LimpiadorCambioLadoB", &C::ladoB},
     {"LimpiadorCambioLadoC", &C::ladoC},
     {"LimpiadorCambioAnguloAlpha", &C::anguloAlpha},
     {"LimpiadorCambioAnguloBeta", &C::anguloBeta}});
}  // namespace

// The description is a function-local static, built on the first call and shared by later ones.
const ClassInfo& CALCULAR::Class() {
    static const ClassInfo info =
        calc::DescribeScreen<C>("CALCULAR", kEdits) ORV_FIELDS(
            C, ladoA, ladoB, ladoC, anguloAlpha, anguloBeta, ladoAFloat, ladoBFloat, ladoCFloat, anguloAlphaFloat,
            anguloBetaFloat, anguloGammaFloat, areaFloat, alturaFloat, perimetroFloat, resultadoA, resultadoB,
            resultadoC, resultadoAlpha, resultadoBeta, resultadoGamma, perimetro, area, altura, anguloGamma, formula1,
            formula2, formula3, formula4, formula5, resultadoAFormulas, resultadoBFormulas, resultadoCFormulas,
            resultadoAlphaFormulas, resultadoBetaFormulas, resultadoGammaFormulas, canvasFormulasTrianguloRectangulo,
            canvasTrianguloRectangulo, panelTutorial, formatoGrados)
            ORV_HANDLERS(C, CalcularTriangulo, RevisarGradosORadianes, MostrarFormulasTrianguloRectangulo,
                         CerrarFormulasTrianguloRectangulo, ActivarPanelArea, MostrarTutorial1, QuitarTutorialFinal)
                .Build();
    return info;
}

void CALCULAR::Start() {
    calc::StartWithUnits(*this, kEdits);
    // γ is never an input or a solver result, so its value has to be seeded here;
    // CalcularTriangulo rewrites only its label.
    anguloGammaFloat = 90.0f;
    resultadoGamma->SetText("90");
    // A visit opened by a result link shows its solve: the tip waits.
    if (engine().prefs().GetInt("TutorialMostrado", 0) != 1 && !history::IsLinkVisit(engine())) MostrarTutorial1();
}

// The index is a right::Field cast to int, so this list must follow that enum's order, and the
// index must lie in 0 to 4.
const Ref<InputField>& CALCULAR::FieldRef(int field) const {
    const Ref<InputField>* fields[] = {&ladoA, &ladoB, &ladoC, &anguloAlpha, &anguloBeta};
    return *fields[field];
}

// Same order as FieldRef, so that one index reaches both a field and its number.
float& CALCULAR::FloatOf(int field) {
    float* floats[] = {&ladoAFloat, &ladoBFloat, &ladoCFloat, &anguloAlphaFloat, &anguloBetaFloat};
    return *floats[field];
}

// Each early return leaves the remaining steps undone: no case shows the missing-data notice, a
// failed check shows its code, and neither reaches the writes of solved values.
void CALCULAR::CalcularTriangulo() {
    if (calc::StartCalculate(*this)) return;
    // Taken before the decimal-comma step and the plan change the fields, so it holds what the
    // user entered rather than solved values.
    history::NamedTexts typed = calc::TypedInputs(*this);

    bool filled[5];
    for (int i = 0; i < 5; ++i) filled[i] = !FieldRef(i).operator->()->text().empty();
    const auto chosen = right::ChooseCase(filled);
    if (!chosen) {
        textErrorFaltaDatos->SetActive(true);
        return;
    }
    const right::Case c = *chosen;
    // The case fixes which two fields are read and in what order; other filled fields are ignored
    // and may be overwritten by the plan.
    const right::GivenPair given = right::Given(c);
    const int first = static_cast<int>(given.first), second = static_cast<int>(given.second);
    calc::ApplyDecimalComma(FieldRef(first));
    calc::ApplyDecimalComma(FieldRef(second));
    // Stored before the check, so the two floats hold the new input even when it is refused.
    FloatOf(first) = calc::ParseField(FieldRef(first));
    FloatOf(second) = calc::ParseField(FieldRef(second));

    if (auto code = right::Check(c, formatoGrados, FloatOf(first), FloatOf(second))) {
        textError->SetText(*code);
        return;
    }

    const right::Solution s = right::Solve(c, formatoGrados, FloatOf(first), FloatOf(second));
    // Comes after Solve because it examines the planned values as well as the inputs, and before
    // the first solved value is stored or shown.
    if (calc::RefuseNonNumbers(*this, {FloatOf(first), FloatOf(second)}, s.plan)) return;
    perimetroFloat = s.perimeter;
    areaFloat = s.area;
    calc::ApplyPlan(
        s.plan,
        [this](right::Field field, float v) {
            // Each solved side or angle goes to its float and its field together. For legs 3 and
            // 4, ladoCFloat becomes 5 and the c field shows it, which the result copy below relies
            // on.
            const int f = static_cast<int>(field);
            FloatOf(f) = v;
            FieldRef(f)->SetText(NumberText(v));
        },
        [this](calc::Result r, float v) {
            calc::ResultTexts{&altura, &area, &perimetro}[r]->SetText(NumberText(v));
        });

    calc::ShowSolved(*this);
    // Results are copied from the fields, so given and solved values are handled alike. This must
    // follow ApplyPlan, or the solved ones would not be in their fields yet.
    calc::CopyTexts(*this, {{&C::resultadoA, &C::ladoA},
                            {&C::resultadoB, &C::ladoB},
                            {&C::resultadoC, &C::ladoC},
                            {&C::resultadoAlpha, &C::anguloAlpha},
                            {&C::resultadoBeta, &C::anguloBeta}});
    // Clear-on-edit empties this label, so every solve has to put it back. 1.5708 is π/2 to four
    // decimals.
    resultadoGamma->SetText(formatoGrados ? "90" : "1.5708");
    calc::FinishSolve(*this, right::CaseKey(c), std::move(typed));
}

void CALCULAR::CopiarFormulas() { calc::CopySheet(engine(), *canvasFormulasTrianguloRectangulo); }

void CALCULAR::Limpiar() {
    calc::ClearAll(*this, kClear);
    // The tip a link visit left waiting comes with the user's first Clear;
    // a solve being opened clears the screen too, and shows none.
    Engine& e = engine();
    // Showing the tip also sets the preference, so this condition stops holding and later clears
    // do not bring the tip back.
    if (history::IsLinkVisit(e) && !history::OpeningSolve(e) && e.prefs().GetInt("TutorialMostrado", 0) != 1)
        MostrarTutorial1();
}

void CALCULAR::RevisarGradosORadianes() {
    // The sheet is refilled after the switch because its lines contain angle values and
    // unit-dependent formulas.
    if (calc::SwitchUnit(*this, kAngles)) RellenarCanvasConFormulas();
}

void CALCULAR::MostrarFormulasTrianguloRectangulo() {
    calc::ShowSheet(canvasTrianguloRectangulo, canvasFormulasTrianguloRectangulo, true);
}
void CALCULAR::CerrarFormulasTrianguloRectangulo() {
    calc::ShowSheet(canvasTrianguloRectangulo, canvasFormulasTrianguloRectangulo, false);
}

void CALCULAR::ActivarPanelArea() { panelAreaDiam->SetActive(true); }

void CALCULAR::RellenarCanvasConFormulas() {
    // Filled by position with eight floats, so a swapped pair would still compile; keep the order
    // of the SheetValues members.
    const right::SheetValues v{ladoAFloat,      ladoBFloat,       ladoCFloat, anguloAlphaFloat,
                               anguloBetaFloat, anguloGammaFloat, areaFloat,  perimetroFloat};
    // Without a matching case the five formula lines stay as they are, but the value labels below
    // are still refreshed from the floats.
    if (auto texts = right::FormulaTexts(TipoFormula, formatoGrados, v)) {
        const Ref<Text>* lines[] = {&formula1, &formula2, &formula3, &formula4, &formula5};
        for (int i = 0; i < 5; ++i) (*lines[i])->SetText(std::move((*texts)[i]));
    }
    calc::ShowNumbers(*this, calc::Numbers::Invariant,
                      {{&C::resultadoAFormulas, &C::ladoAFloat},
                       {&C::resultadoBFormulas, &C::ladoBFloat},
                       {&C::resultadoCFormulas, &C::ladoCFloat},
                       {&C::resultadoAlphaFormulas, &C::anguloAlphaFloat},
                       {&C::resultadoBetaFormulas, &C::anguloBetaFloat},
                       {&C::resultadoGammaFormulas, &C::anguloGammaFloat}});
}

void CALCULAR::MostrarTutorial1() {
    panelTutorial->SetActive(true);
    // Recorded when the tip opens, not when it is dismissed, so leaving it open does not make it
    // return on the next start.
    engine().prefs().SetInt("TutorialMostrado", 1);
}

void CALCULAR::QuitarTutorialFinal() { panelTutorial->SetActive(false); }

}  // namespace orv
