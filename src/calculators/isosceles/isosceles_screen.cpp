/*
 * Turns two filled inputs into a solved isosceles triangle on screen. A calculation picks the case
 * from which fields hold text, parses the two given values into their floats, has the solver check
 * and solve them, and only then writes the remaining floats, the fields and the result texts. The
 * floats are the shared state: the formula sheet is filled from them and not from the fields. The
 * member-pointer tables at the top tell the common helpers what to clear, which edits to watch and
 * which angles follow a unit switch.
 */
#include "calculators/isosceles/isosceles_screen.h"

#include "calculators/common/common.h"
#include "calculators/common/screen_parts.h"
#include "calculators/isosceles/isosceles_sheet.h"
#include "calculators/isosceles/isosceles_solver.h"
#include "platform/engine.h"
#include "platform/numbers.h"

namespace orv {

// A weak pointer does not keep the screen alive, so a user has to lock it and allow for null.
std::weak_ptr<calcularIsosceles> calcularIsosceles::sharedInstance;

namespace {
using C = calcularIsosceles;

// Clear and clear-on-edit both reset every float.
const std::vector<float C::*> kFloats{&C::ladoAFloat,      &C::ladoBFloat, &C::ladohFloat,  &C::anguloAlphaFloat,
                                      &C::anguloBetaFloat, &C::areaFloat,  &C::alturaFloat, &C::perimetroFloat};
const calc::ClearParts<C> kClear{
    {&C::ladoA, &C::ladoB, &C::ladoh, &C::anguloAlpha, &C::anguloBeta},
    {&C::resultadoA, &C::resultadoB, &C::resultadoA2, &C::resultadoh, &C::resultadoAlpha, &C::resultadoBeta,
     &C::resultadoAlpha2, &C::area, &C::altura, &C::perimetro, &C::textError},
    {&C::textErrorFaltaDatos, &C::botonFormulas, &C::panelAreaDiam},
    kFloats};
// Holds the same members as kClear in another order. A new input, result or float belongs in both
// tables, or it stays behind after one of the two actions.
const calc::ClearParts<C> kEdit{
    {&C::ladoB, &C::ladoA, &C::ladoh, &C::anguloAlpha, &C::anguloBeta},
    {&C::area, &C::altura, &C::perimetro, &C::textError, &C::resultadoA, &C::resultadoA2, &C::resultadoB,
     &C::resultadoh, &C::resultadoAlpha, &C::resultadoBeta, &C::resultadoAlpha2},
    {&C::textErrorFaltaDatos, &C::botonFormulas, &C::panelAreaDiam},
    kFloats};
// α shows in two results. Apart from the other screens the sheet is refilled
// after each angle that holds text, even one that does not read, and not
// after the switch.
const calc::AngleParts<C> kAngles{
    calc::Numbers::Invariant,
    {{.typed = &C::anguloAlpha,
      .value = &C::anguloAlphaFloat,
      .results = {&C::resultadoAlpha, &C::resultadoAlpha2},
      .refillSheet = true},
     {.typed = &C::anguloBeta, .value = &C::anguloBetaFloat, .results = {&C::resultadoBeta}, .refillSheet = true}}};
// One table serves both Class(), which registers the handler names, and Start(). The lambda
// captures nothing and passes on the edited field, so ClearOnEdit knows which input the change
// came from.
constexpr auto kEdits = calc::Edits<C>([](C& s, Ref<InputField> C::*f) { calc::ClearOnEdit(s, kEdit, f); },
                                       {{"LimpiadorCambioLadoA", &C::ladoA},
                                        {"LimpiadorCambioLadoB", &C::ladoB},
                                        {"LimpiadorCambioLadoh", &C::ladoh},
                                        {"LimpiadorCambioAnguloAlpha", &C::anguloAlpha},
                                        {"LimpiadorCambioAnguloBeta", &C::anguloBeta}});
}  // namespace

// The description is built once, on the first call, and later calls return the same object. Fields
// and handlers are registered under their member names, so those names are part of the contract
// with whatever looks them up.
const ClassInfo& calcularIsosceles::Class() {
    static const ClassInfo info =
        calc::DescribeScreen<C>("calcularIsosceles", kEdits) ORV_FIELDS(
            C, ladoA, ladoB, ladoh, anguloAlpha, anguloBeta, ladoAFloat, ladoBFloat, ladohFloat, anguloAlphaFloat,
            anguloBetaFloat, areaFloat, alturaFloat, perimetroFloat, resultadoA, resultadoB, resultadoA2, resultadoh,
            resultadoAlpha, resultadoBeta, resultadoAlpha2, perimetro, area, altura, formula1, formula2, formula3,
            formula4, formula5, resultadoAFormulas, resultadoBFormulas, resultadoCFormulas, resultadohFormulas,
            resultadoAlphaFormulas, resultadoBetaFormulas, resultadoGammaFormulas, canvasFormulasTrianguloIsosceles,
            canvasTrianguloIsosceles, formatoGrados)
            ORV_HANDLERS(C, CalcularTriangulo, RevisarGradosORadianes, MostrarFormulasTrianguloIsosceles,
                         CerrarFormulasTrianguloIsosceles, ActivarPanelArea)
                .Build();
    return info;
}

void calcularIsosceles::Start() { calc::StartWithUnits(*this, kEdits); }

// The index follows the order of iso::Field and must be 0 to 4, as nothing checks it. The array is
// local, but its pointers lead to members, so the returned reference outlives the call.
const Ref<InputField>& calcularIsosceles::FieldRef(int field) const {
    const Ref<InputField>* fields[] = {&ladoA, &ladoB, &ladoh, &anguloAlpha, &anguloBeta};
    return *fields[field];
}

// Keeps the same order as FieldRef, so one index reaches both a field and its float.
float& calcularIsosceles::FloatOf(int field) {
    float* floats[] = {&ladoAFloat, &ladoBFloat, &ladohFloat, &anguloAlphaFloat, &anguloBetaFloat};
    return *floats[field];
}

void calcularIsosceles::CalcularTriangulo() {
    if (calc::StartCalculate(*this)) return;
    // Taken before any field is rewritten below, so the history entry holds the inputs as they
    // stood when the calculation began.
    history::NamedTexts typed = calc::TypedInputs(*this);

    bool filled[5];
    for (int i = 0; i < 5; ++i) filled[i] = !FieldRef(i)->text().empty();
    // Only emptiness counts here, not whether the text reads as a number. With a and b filled the
    // case is AB; a third filled field, or the two angles alone, which fix no size, gives no case.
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
    // The floats are set before the check, so a refused value stays in its float.
    FloatOf(first) = calc::ParseField(FieldRef(first));
    FloatOf(second) = calc::ParseField(FieldRef(second));

    if (auto code = iso::Check(c, formatoGrados, FloatOf(first), FloatOf(second))) {
        textError->SetText(*code);
        return;
    }

    // Every value goes to its float; the write plan says which fields show
    // the number text (given fields not in it keep their typed text).
    const iso::Solution s = iso::Solve(c, formatoGrados, FloatOf(first), FloatOf(second));
    // A NaN passes Check, because each of its comparisons is false for NaN, so this second gate is
    // needed. It comes before the derived floats and the plan are applied.
    if (calc::RefuseNonNumbers(*this, {FloatOf(first), FloatOf(second)}, s.plan)) return;
    // The cast relies on the enumerators running from 0 to 4. The two given values come back from
    // Solve unchanged.
    for (int f = 0; f < 5; ++f) FloatOf(f) = iso::ValueOf(s, static_cast<iso::Field>(f));
    areaFloat = s.area;
    perimetroFloat = s.perimeter;
    // The first callback writes input fields and the second the derived texts, at the places the
    // plan gives them. The initializer order altura, area, perimetro must fit the members of
    // ResultTexts.
    calc::ApplyPlan(
        s.plan, [this](iso::Field f, float v) { FieldRef(static_cast<int>(f))->SetText(NumberText(v)); },
        [this](calc::Result r, float v) {
            calc::ResultTexts{&altura, &area, &perimetro}[r]->SetText(NumberText(v));
        });

    // The a result copies its field, so in the cases AH and AAlpha, where the plan leaves a out,
    // it shows the field's own text. The b and h results are formatted from the floats.
    resultadoA->SetText(ladoA->text());
    resultadoB->SetText(NumberText(ladoBFloat));
    resultadoh->SetText(NumberText(ladohFloat));
    // Has to follow ApplyPlan, since these copies read the fields the plan has just filled.
    calc::CopyTexts(*this, {{&C::resultadoA2, &C::ladoA},
                            {&C::resultadoAlpha, &C::anguloAlpha},
                            {&C::resultadoBeta, &C::anguloBeta},
                            {&C::resultadoAlpha2, &C::anguloAlpha}});
    calc::ShowSolved(*this);
    // The case key is spelled as FormulaTexts compares it. The typed texts are moved out here and
    // must not be used afterwards.
    calc::FinishSolve(*this, iso::CaseKey(c), std::move(typed));
}

void calcularIsosceles::CopiarFormulas() { calc::CopySheet(engine(), *canvasFormulasTrianguloIsosceles); }

void calcularIsosceles::Limpiar() { calc::ClearAll(*this, kClear); }

// The result of SwitchUnit can be dropped, because kAngles already asks for the sheet to be
// refilled after each angle.
void calcularIsosceles::RevisarGradosORadianes() { calc::SwitchUnit(*this, kAngles); }

void calcularIsosceles::MostrarFormulasTrianguloIsosceles() {
    calc::ShowSheet(canvasTrianguloIsosceles, canvasFormulasTrianguloIsosceles, true);
}
void calcularIsosceles::CerrarFormulasTrianguloIsosceles() {
    calc::ShowSheet(canvasTrianguloIsosceles, canvasFormulasTrianguloIsosceles, false);
}

void calcularIsosceles::ActivarPanelArea() { panelAreaDiam->SetActive(true); }

// Reads TipoFormula and the floats, so both must be up to date before a call.
void calcularIsosceles::RellenarCanvasConFormulas() {
    const iso::SheetValues v{ladoAFloat,      ladoBFloat, ladohFloat,    anguloAlphaFloat,
                             anguloBetaFloat, areaFloat,  perimetroFloat};
    // An unknown case key leaves the five formula lines as they were, while the value texts below
    // are still written.
    if (auto texts = iso::FormulaTexts(TipoFormula, formatoGrados, v)) {
        const Ref<Text>* lines[] = {&formula1, &formula2, &formula3, &formula4, &formula5};
        for (int i = 0; i < 5; ++i) (*lines[i])->SetText(std::move((*texts)[i]));
    }
    // The sheet names the triangle generally: A and B the equal sides, C the
    // base, α and γ the base angles, β the apex.
    calc::ShowNumbers(*this, calc::Numbers::Invariant,
                      {{&C::resultadoAFormulas, &C::ladoAFloat},
                       {&C::resultadoBFormulas, &C::ladoAFloat},
                       {&C::resultadoCFormulas, &C::ladoBFloat},
                       {&C::resultadohFormulas, &C::ladohFloat},
                       {&C::resultadoAlphaFormulas, &C::anguloAlphaFloat},
                       {&C::resultadoBetaFormulas, &C::anguloBetaFloat},
                       {&C::resultadoGammaFormulas, &C::anguloAlphaFloat}});
}

}  // namespace orv
