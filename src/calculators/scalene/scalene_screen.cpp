/*
 * Turns three typed values into a solved triangle and, when the data fit two, lets the user switch
 * between them. A calculation passes through the input fields, the float members and a
 * scalene::Values copy, which the solver fills and the plan writes back to the screen. Fields,
 * results and floats share one index, 0 to 6, equal to the value of scalene::Field, and that ties
 * the accessors together. The flag segundoTriangulo says whether the second set of values is
 * valid, and verSegundoTriangulo which triangle is on view. Clearing resets both, while a change
 * of unit converts the stored angles without solving again.
 */
#include "calculators/scalene/scalene_screen.h"

#include <algorithm>

#include "calculators/common/common.h"
#include "calculators/common/screen_parts.h"
#include "calculators/scalene/scalene_second.h"
#include "calculators/scalene/scalene_sheet.h"
#include "calculators/scalene/scalene_solver.h"
#include "platform/engine.h"
#include "platform/numbers.h"

namespace orv {

// Weak, so this pointer does not keep the screen alive; it expires when the last owner lets go.
std::weak_ptr<CalcularEscaleno> CalcularEscaleno::sharedInstance;

namespace {
using C = CalcularEscaleno;

// Seven fields in declared order (a, b, c, h, α, β, γ), their results and the
// unsolvable notice besides the missing-data one. An edit keeps the floats.
const std::vector<Ref<InputField> C::*> kFields{&C::ladoA,       &C::ladoB,      &C::ladoC,      &C::ladoH,
                                                &C::anguloAlpha, &C::anguloBeta, &C::anguloGamma};
// The second triangle's floats are not in this list. Limpiar calls HideSecondTriangle instead,
// whose flag keeps the old numbers from being used.
const calc::ClearParts<C> kClear{
    kFields,
    {&C::resultadoA, &C::resultadoB, &C::resultadoC, &C::resultadoH, &C::resultadoAlpha, &C::resultadoBeta,
     &C::resultadoGamma, &C::area, &C::altura, &C::perimetro, &C::textError},
    {&C::textErrorFaltaDatos, &C::botonFormulas, &C::textErrorIrresoluble, &C::panelAreaDiam},
    {&C::ladoAFloat, &C::ladoBFloat, &C::ladoCFloat, &C::ladoHFloat, &C::anguloAlphaFloat, &C::anguloBetaFloat,
     &C::anguloGammaFloat, &C::areaFloat, &C::alturaFloat, &C::perimetroFloat}};
// An edit hides the area panel ahead of the formulas button.
const calc::ClearParts<C> kEdit{
    kFields,
    {&C::area, &C::altura, &C::perimetro, &C::textError, &C::resultadoA, &C::resultadoB, &C::resultadoC, &C::resultadoH,
     &C::resultadoAlpha, &C::resultadoBeta, &C::resultadoGamma},
    {&C::textErrorFaltaDatos, &C::panelAreaDiam, &C::botonFormulas, &C::textErrorIrresoluble},
    {}};
// Only angles appear, since lengths and areas do not depend on the unit. The second triangle's
// angles are not here either, so RevisarGradosORadianes converts those itself.
const calc::AngleParts<C> kAngles{
    calc::Numbers::Invariant,
    {{.typed = &C::anguloAlpha, .value = &C::anguloAlphaFloat, .results = {&C::resultadoAlpha}},
     {.typed = &C::anguloBeta, .value = &C::anguloBetaFloat, .results = {&C::resultadoBeta}},
     {.typed = &C::anguloGamma, .value = &C::anguloGammaFloat, .results = {&C::resultadoGamma}}}};
// Ties a handler name to the field it watches. The lambda captures nothing and gets the screen as
// an argument, which lets one constexpr table serve both Class() and Start().
constexpr auto kEdits = calc::Edits<C>([](C& s, Ref<InputField> C::*f) { s.ClearOnEdit(f); },
                                       {{"LimpiadorCambioLadoA", &C::ladoA},
                                        {"LimpiadorCambioLadoB", &C::ladoB},
                                        {"LimpiadorCambioLadoC", &C::ladoC},
                                        {"LimpiadorCambioLadoH", &C::ladoH},
                                        {"LimpiadorCambioAnguloAlpha", &C::anguloAlpha},
                                        {"LimpiadorCambioAnguloBeta", &C::anguloBeta},
                                        {"LimpiadorCambioAnguloGamma", &C::anguloGamma}});
}  // namespace

// The description is built once, on the first call, and the same object is returned afterwards.
// scalene_row.cpp spells many of these members as strings, which the compiler does not check, so a
// rename has to be made there too.
const ClassInfo& CalcularEscaleno::Class() {
    static const ClassInfo info =
        calc::DescribeScreen<C>("CalcularEscaleno", kEdits) ORV_FIELDS(
            C, ladoA, ladoB, ladoC, ladoH, anguloAlpha, anguloBeta, anguloGamma, ladoAFloat, ladoBFloat, ladoCFloat,
            ladoHFloat, anguloAlphaFloat, anguloBetaFloat, anguloGammaFloat, areaFloat, alturaFloat, perimetroFloat, n,
            resultadoA, resultadoB, resultadoC, resultadoH, resultadoAlpha, resultadoBeta, resultadoGamma, perimetro,
            area, altura, formula1, formula2, formula3, formula4, formula5, formula6, resultadoAFormulas,
            resultadoBFormulas, resultadoCFormulas, resultadoHFormulas, resultadoAlphaFormulas, resultadoBetaFormulas,
            resultadoGammaFormulas, canvasFormulasTrianguloEscaleno, canvasTrianguloEscaleno, textErrorIrresoluble,
            formatoGrados, panelSegundoTriangulo, resultadoSegundoTriangulo, resultadoSegundoMedidas,
            diagramaPrimerTriangulo, diagramaSegundoTriangulo, botonVerSegundoTriangulo, botonVerPrimerTriangulo,
            entradasPrimerTriangulo, entradasSegundoTriangulo, celdasPrimerTriangulo, panelAreaDiamSegundo,
            resultadoSegundoA, resultadoSegundoB, resultadoSegundoC, resultadoSegundoH, resultadoSegundoAlpha,
            resultadoSegundoBeta, resultadoSegundoGamma, resultadoSegundoPerimetro, resultadoSegundoArea,
            resultadoSegundoAltura, segundoLadoAFloat, segundoLadoBFloat, segundoLadoCFloat, segundoLadoHFloat,
            segundoAnguloAlphaFloat, segundoAnguloBetaFloat, segundoAnguloGammaFloat, segundoAreaFloat,
            segundoPerimetroFloat, segundoTriangulo, verSegundoTriangulo)
            ORV_HANDLERS(C, CalcularTrianguloEscaleno, RevisarGradosORadianes, MostrarFormulasTrianguloEscaleno,
                         CerrarFormulasTrianguloEscaleno, ActivarPanelArea, VerSegundoTriangulo, VerPrimerTriangulo,
                         AlternarSegundoTriangulo)
                .Build();
    return info;
}

void CalcularEscaleno::Start() { calc::StartWithUnits(*this, kEdits); }

// The index is a scalene::Field cast to int, so this array must keep the enum's order, and field
// must be 0 to 6. The array is local but holds addresses of members, so the returned reference
// outlives the call.
const Ref<InputField>& CalcularEscaleno::FieldRef(int field) const {
    const Ref<InputField>* fields[] = {&ladoA, &ladoB, &ladoC, &ladoH, &anguloAlpha, &anguloBeta, &anguloGamma};
    return *fields[field];
}

// Takes the same index as FieldRef, so index 4 is α in both.
const Ref<Text>& CalcularEscaleno::ResultRef(int field) const {
    const Ref<Text>* results[] = {&resultadoA,     &resultadoB,    &resultadoC,    &resultadoH,
                                  &resultadoAlpha, &resultadoBeta, &resultadoGamma};
    return *results[field];
}

// Returns a writable reference: the calculation stores the parsed numbers through it.
float& CalcularEscaleno::FloatOf(int field) {
    float* floats[] = {&ladoAFloat,       &ladoBFloat,      &ladoCFloat,      &ladoHFloat,
                       &anguloAlphaFloat, &anguloBetaFloat, &anguloGammaFloat};
    return *floats[field];
}

// Runs in stages that can each end the call: choice of case, check of values, refusal of
// non-numbers, test for a real triangle. Solved values reach the input fields only after all of
// them pass, but the float members are overwritten earlier, so after a refusal they may hold
// numbers that are not on screen.
void CalcularEscaleno::CalcularTrianguloEscaleno() {
    if (calc::StartCalculate(*this, {&C::textErrorIrresoluble})) return;
    // Taken before the comma step and the plan change the fields, so the history gets what the
    // user typed and not the solved values.
    history::NamedTexts typed = calc::TypedInputs(*this);

    // Only emptiness counts here: a field holding "0" is filled, and its value is judged later by
    // Check.
    bool filled[scalene::kFieldCount];
    for (int i = 0; i < scalene::kFieldCount; ++i) filled[i] = !FieldRef(i)->text().empty();
    const scalene::Choice choice = scalene::ChooseCase(filled);
    if (choice.kind == scalene::Choice::Kind::Unsolvable) {
        textErrorIrresoluble->SetActive(true);
        return;
    }
    if (choice.kind == scalene::Choice::Kind::Missing) {
        textErrorFaltaDatos->SetActive(true);
        return;
    }
    const scalene::Case c = choice.c;
    const std::vector<scalene::Field> given = scalene::Given(c);
    // Runs before the parse below, which reads the same fields.
    for (scalene::Field f : given) calc::ApplyDecimalComma(FieldRef(static_cast<int>(f)));
    // Only the three given floats are replaced. The other four keep what an earlier solve left,
    // since an edit does not reset them, and enter v like that.
    for (scalene::Field f : given) FloatOf(static_cast<int>(f)) = calc::ParseField(FieldRef(static_cast<int>(f)));

    // Filled by position, so the order must match the members of scalene::Values; two floats
    // swapped here would still compile.
    scalene::Values v{ladoAFloat,      ladoBFloat,       ladoCFloat, ladoHFloat,     anguloAlphaFloat,
                      anguloBetaFloat, anguloGammaFloat, areaFloat,  perimetroFloat, n};
    // Solve runs only when Check returns no code, so it can rely on values that passed.
    const auto code = scalene::Check(c, formatoGrados, engine().culture(), v);
    if (!code) v = scalene::Solve(c, formatoGrados, engine().culture(), v);
    // Stored before the error return below, so the members take v whether or not the check passed.
    ladoAFloat = v.a, ladoBFloat = v.b, ladoCFloat = v.c, ladoHFloat = v.h;
    anguloAlphaFloat = v.alpha, anguloBetaFloat = v.beta, anguloGammaFloat = v.gamma;
    areaFloat = v.area, perimetroFloat = v.perimeter, n = v.n;
    if (code) {
        textError->SetText(*code);
        return;
    }
    // Values too large or too small for floats are named before the notice
    // below, which the not-a-number results they give would bring up. Of
    // ordinary values, not-a-number means no triangle: the notice says it.
    const auto refused = [&](const scalene::Values& solved) {
        // The given values are the same for both triangles, so the lambda reads them from the
        // members and takes only the solved set as its argument. It needs three entries in given.
        const float g0 = FloatOf(static_cast<int>(given[0])), g1 = FloatOf(static_cast<int>(given[1])),
                    g2 = FloatOf(static_cast<int>(given[2]));
        // A flat case has zeros that belong to the answer, and the rule is told so to keep them
        // from being taken for a failed result.
        const calc::NonNumberRule rule{.zerosOnPurpose = scalene::IsFlat(c, solved), .noTriangleNotice = true};
        return calc::RefuseNonNumbers(*this, {g0, g1, g2}, scalene::Plan(c, solved), rule);
    };
    if (refused(v)) return;
    // Values that pass the checks but make no triangle are not shown as a solve.
    if (!scalene::IsTriangle(v)) {
        // The given texts stay in their fields and no results are written, so the user can correct
        // the input.
        textErrorIrresoluble->SetActive(true);
        return;
    }
    // The second triangle the data may fit is shown with the first.
    if (const auto second = scalene::SecondTriangle(c, formatoGrados, v); second && refused(*second)) return;

    // Both triangles have passed by now, so nothing below has to be undone. The plan fixes the
    // order of the writes; the first callback receives input fields, the second height, area and
    // perimeter.
    calc::ApplyPlan(
        scalene::Plan(c, v),
        [this](scalene::Field f, float value) { FieldRef(static_cast<int>(f))->SetText(NumberText(value)); },
        [this](calc::Result r, float value) {
            // Indexed by calc::Result, so the order altura, area, perimetro must match that enum.
            calc::ResultTexts{&altura, &area, &perimetro}[r]->SetText(NumberText(value));
        });

    calc::ShowSolved(*this);
    // Copies text after the plan has filled the fields, so a result reads exactly like its field,
    // with no second formatting of the number.
    for (int i = 0; i < scalene::kFieldCount; ++i) ResultRef(i)->SetText(FieldRef(i)->text());
    // typed is moved from here and must not be read afterwards.
    calc::FinishSolve(*this, scalene::CaseKey(c), std::move(typed));
    // Comes after FinishSolve, which is given the case key, because it finds the case through
    // TipoFormula.
    ShowSecondTriangle();
}

void CalcularEscaleno::CopiarFormulas() { calc::CopySheet(engine(), *canvasFormulasTrianguloEscaleno); }

// Hides the second triangle unconditionally, unlike an edit, which does so only when the shared
// clear reports that it acted.
void CalcularEscaleno::Limpiar() {
    calc::ClearAll(*this, kClear);
    HideSecondTriangle();
}

void CalcularEscaleno::ClearOnEdit(Ref<InputField> C::*edited) {
    // When the shared clear returns false the edit is ignored, and the second triangle must stay
    // as well.
    if (calc::ClearOnEdit(*this, kEdit, edited)) HideSecondTriangle();
}

// The second triangle's angles follow the first's when one is shown.
void CalcularEscaleno::RevisarGradosORadianes() {
    // unit is dereferenced only further down, after SwitchUnit has accepted the change.
    const auto unit = calc::UnitForOption(gradosORadianes->value());
    if (!calc::SwitchUnit(*this, kAngles)) return;
    // Has to follow the switch, because the sheet prints the angle floats and depends on the unit.
    RellenarCanvasConFormulas();
    if (calculado && segundoTriangulo) {
        // Indices 4, 5 and 6 are α, β and γ. They are scaled in place: with a factor of π/180, 90
        // becomes about 1.5708.
        for (int field : {4, 5, 6}) SecondFloatOf(field) = SecondFloatOf(field) * unit->factor;
        // Follows SwitchUnit because a given angle is copied from the first triangle's result
        // text.
        WriteSecondTriangle();
    }
}

void CalcularEscaleno::MostrarFormulasTrianguloEscaleno() {
    calc::ShowSheet(canvasTrianguloEscaleno, canvasFormulasTrianguloEscaleno, true);
}
void CalcularEscaleno::CerrarFormulasTrianguloEscaleno() {
    calc::ShowSheet(canvasTrianguloEscaleno, canvasFormulasTrianguloEscaleno, false);
}

void CalcularEscaleno::ActivarPanelArea() { panelAreaDiam->SetActive(true); }

// Works from the float members and TipoFormula, not from the input fields, so it can be repeated
// after a change of unit without a new solve.
void CalcularEscaleno::RellenarCanvasConFormulas() {
    const scalene::Values v{ladoAFloat,      ladoBFloat,       ladoCFloat, ladoHFloat,     anguloAlphaFloat,
                            anguloBetaFloat, anguloGammaFloat, areaFloat,  perimetroFloat, n};
    // With no texts for this key the six lines keep their content, while the numbers below are
    // still refreshed.
    if (auto texts = scalene::FormulaTexts(TipoFormula, formatoGrados, v, engine().culture())) {
        const Ref<Text>* lines[] = {&formula1, &formula2, &formula3, &formula4, &formula5, &formula6};
        for (int i = 0; i < 6; ++i) (*lines[i])->SetText(std::move((*texts)[i]));
    }
    calc::ShowNumbers(*this, calc::Numbers::Invariant,
                      {{&C::resultadoAFormulas, &C::ladoAFloat},
                       {&C::resultadoBFormulas, &C::ladoBFloat},
                       {&C::resultadoCFormulas, &C::ladoCFloat},
                       {&C::resultadoHFormulas, &C::ladoHFloat},
                       {&C::resultadoAlphaFormulas, &C::anguloAlphaFloat},
                       {&C::resultadoBetaFormulas, &C::anguloBetaFloat},
                       {&C::resultadoGammaFormulas, &C::anguloGammaFloat}});
}

// Same indices as FloatOf, for the second triangle. Its area and perimeter are separate members
// outside this range.
float& CalcularEscaleno::SecondFloatOf(int field) {
    float* floats[] = {&segundoLadoAFloat,       &segundoLadoBFloat,      &segundoLadoCFloat,      &segundoLadoHFloat,
                       &segundoAnguloAlphaFloat, &segundoAnguloBetaFloat, &segundoAnguloGammaFloat};
    return *floats[field];
}

const Ref<Text>& CalcularEscaleno::SecondResultRef(int field) const {
    const Ref<Text>* results[] = {&resultadoSegundoA,    &resultadoSegundoB,     &resultadoSegundoC,
                                  &resultadoSegundoH,    &resultadoSegundoAlpha, &resultadoSegundoBeta,
                                  &resultadoSegundoGamma};
    return *results[field];
}

// Recomputes the second triangle from the stored first one. For a = 10, b = 6, α = 30° the first
// has γ ≈ 56.44° and β ≈ 93.56°; the second takes γ = 180 − 56.44 = 123.56°, leaving β ≈ 26.44°
// and c ≈ 5.34. When no second one exists it returns without touching the screen.
void CalcularEscaleno::ShowSecondTriangle() {
    const auto c = scalene::CaseFromKey(TipoFormula);
    if (!c) return;
    const scalene::Values first{ladoAFloat,      ladoBFloat,       ladoCFloat, ladoHFloat,     anguloAlphaFloat,
                                anguloBetaFloat, anguloGammaFloat, areaFloat,  perimetroFloat, n};
    const auto second = scalene::SecondTriangle(*c, formatoGrados, first);
    if (!second) return;
    segundoLadoAFloat = second->a, segundoLadoBFloat = second->b;
    segundoLadoCFloat = second->c, segundoLadoHFloat = second->h;
    segundoAnguloAlphaFloat = second->alpha, segundoAnguloBetaFloat = second->beta;
    segundoAnguloGammaFloat = second->gamma;
    segundoAreaFloat = second->area, segundoPerimetroFloat = second->perimeter;
    segundoTriangulo = true;
    WriteSecondTriangle();
    // A new solve opens on the first triangle, whatever view was shown before; the switch appears
    // after that.
    ShowDiagram(false);
    panelSegundoTriangulo->SetActive(true);
}

// Clearing the flag is enough to retire the stored floats and texts, as the view switch and the
// unit change test it first. The diagram goes back to the first triangle so the next solve does
// not start on an outdated view.
void CalcularEscaleno::HideSecondTriangle() {
    segundoTriangulo = false;
    panelSegundoTriangulo->SetActive(false);
    ShowDiagram(false);
}

// Writes the same numbers in two forms: a text list of the values that were not given, and the
// card with its cells. Needs the second floats and TipoFormula to be set already.
void CalcularEscaleno::WriteSecondTriangle() {
    static const char* const kNames[] = {"a", "b", "c", "h", "α", "β", "γ"};
    const auto c = scalene::CaseFromKey(TipoFormula);
    // Without a known case nothing counts as given, and all seven values are listed.
    const std::vector<scalene::Field> given = c ? scalene::Given(*c) : std::vector<scalene::Field>{};
    std::string lines;
    for (int i = 0; i < scalene::kFieldCount; ++i) {
        // For a, b and α given, the list keeps c, h, β and γ, in that order.
        if (std::find(given.begin(), given.end(), static_cast<scalene::Field>(i)) != given.end()) continue;
        // The break goes before every line but the first, so the text does not end in an empty
        // line.
        if (!lines.empty()) lines += "\n";
        lines += std::string(kNames[i]) + " = " + NumberText(SecondFloatOf(i));
    }
    resultadoSegundoTriangulo->SetText(lines);
    resultadoSegundoMedidas->SetText(NumberText(segundoAreaFloat) + "\n" + NumberText(segundoPerimetroFloat));
    // The card and cells of the second view: a given value is the first
    // triangle's own result text, the rest the second's numbers.
    for (int i = 0; i < scalene::kFieldCount; ++i) {
        const bool isGiven = std::find(given.begin(), given.end(), static_cast<scalene::Field>(i)) != given.end();
        // Reusing the first triangle's text makes a given value look identical in both views.
        SecondResultRef(i)->SetText(isGiven ? ResultRef(i)->text() : NumberText(SecondFloatOf(i)));
    }
    // The height cell shows the h value, so it has no float of its own.
    calc::ShowNumbers(*this, calc::Numbers::Invariant,
                      {{&C::resultadoSegundoPerimetro, &C::segundoPerimetroFloat},
                       {&C::resultadoSegundoArea, &C::segundoAreaFloat},
                       {&C::resultadoSegundoAltura, &C::segundoLadoHFloat}});
}

// Switches the paired objects to opposite states, so one triangle's set is visible at a time. It
// does not check that a second triangle exists; ShowTriangle does that for the user's switch.
void CalcularEscaleno::ShowDiagram(bool second) {
    verSegundoTriangulo = second;
    diagramaPrimerTriangulo->SetActive(!second);
    diagramaSegundoTriangulo->SetActive(second);
    entradasPrimerTriangulo->SetActive(!second);
    entradasSegundoTriangulo->SetActive(second);
    // The first's cells go in a group of their own, so panelAreaDiam keeps
    // the flag the first triangle's solve gave it.
    celdasPrimerTriangulo->SetActive(!second);
    panelAreaDiamSegundo->SetActive(second);
    // The switch marks the shown triangle.
    botonVerPrimerTriangulo->style["role"] = second ? "secondary" : "primary";
    botonVerSegundoTriangulo->style["role"] = second ? "primary" : "secondary";
}

// The history keeps the triangle shown: a change of view keeps the solve
// again.
void CalcularEscaleno::ShowTriangle(bool second) {
    // Stops a repeated choice of the same view from storing the solve again.
    if (!segundoTriangulo || second == verSegundoTriangulo) return;
    ShowDiagram(second);
    if (calculado) calc::KeepShown(*this);
}

void CalcularEscaleno::VerSegundoTriangulo() { ShowTriangle(true); }

void CalcularEscaleno::VerPrimerTriangulo() { ShowTriangle(false); }

// Without a second triangle the flag is false, so this asks for the second view and the guard in
// ShowTriangle turns it down.
void CalcularEscaleno::AlternarSegundoTriangulo() { ShowTriangle(!verSegundoTriangulo); }

}  // namespace orv
