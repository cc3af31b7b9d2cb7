/*
 * Turns one typed side or height into the whole triangle. CalcularTriangulo takes the filled field
 * through equi::ChooseCase, Check and Solve, then writes the returned plan; a refusal on the way
 * returns before the solved values are stored. RellenarCanvasConFormulas prints from the floats a
 * solve leaves, not from the fields' texts. The angle never depends on the input: Start and each
 * solve set it, and RevisarGradosORadianes handles a change of its unit.
 */
#include "calculators/equilateral/equilateral_screen.h"

#include "calculators/common/common.h"
#include "calculators/common/screen_parts.h"
#include "calculators/equilateral/equilateral_sheet.h"
#include "calculators/equilateral/equilateral_solver.h"
#include "platform/engine.h"
#include "platform/numbers.h"

namespace orv {

std::weak_ptr<CalcularTrianguloEquilatero> CalcularTrianguloEquilatero::sharedInstance;

namespace {
using C = CalcularTrianguloEquilatero;

// Besides the missing-data notice, the too-much-data one hides too. The
// angles' results keep their fixed texts on a clear and on an edit; both
// reset the floats (γ's kept).
const std::vector<Ref<GameObject> C::*> kHidden{&C::textErrorFaltaDatos, &C::textoErrorDemasiadosDatos,
                                                &C::botonFormulas, &C::panelAreaDiam};
const std::vector<float C::*> kFloats{&C::perimetroFloat, &C::ladoAFloat, &C::ladohfloat, &C::areaFloat,
                                      &C::alturaFloat};
const calc::ClearParts<C> kClear{
    {&C::ladoA, &C::ladoh},
    {&C::resultadoA, &C::resultadoB, &C::resultadoC, &C::area, &C::altura, &C::perimetro, &C::textError},
    kHidden,
    kFloats};
const calc::ClearParts<C> kEdit{{&C::ladoA, &C::ladoh},
                                {&C::area, &C::altura, &C::perimetro, &C::textError, &C::resultadoA, &C::resultadoB,
                                 &C::resultadoC, &C::resultadoh},
                                kHidden,
                                kFloats};
// The one angle is the label γ, shown in the three angles' results.
const calc::AngleParts<C> kAngles{calc::Numbers::Invariant,
                                  {{.shown = &C::anguloGamma,
                                    .value = &C::anguloGammaFloat,
                                    .results = {&C::resultadoAlpha, &C::resultadoBeta, &C::resultadoGamma}}}};
// Ties each handler name to the field whose edit it answers. Both Class and Start take this list,
// so a new input field needs its entry here to reach either.
constexpr auto kEdits =
    calc::Edits<C>([](C& s, Ref<InputField> C::*f) { calc::ClearOnEdit(s, kEdit, f); },
                   {{"LimpiadorCambioLadoAEquilatero", &C::ladoA}, {"LimpiadorCambioLadohEquilatero", &C::ladoh}});
}  // namespace

// The description is a function's static, built on the first call and shared by later ones.
const ClassInfo& CalcularTrianguloEquilatero::Class() {
    static const ClassInfo info =
        calc::DescribeScreen<C>("CalcularTrianguloEquilatero", kEdits)
            ORV_FIELDS(C, ladoA, ladoh, ladoAFloat, ladohfloat, anguloGammaFloat, areaFloat, alturaFloat,
                       perimetroFloat, resultadoA, resultadoB, resultadoC, resultadoh, resultadoAlpha, resultadoBeta,
                       resultadoGamma, perimetro, area, altura, anguloGamma, formula1, formula2, formula3,
                       resultadoAFormulas, resultadoBFormulas, resultadoCFormulas, resultadohFormulas,
                       resultadoAlphaFormulas, resultadoBetaFormulas, resultadoGammaFormulas, textoErrorDemasiadosDatos,
                       canvasFormulasTrianguloEquilatero, canvasTrianguloEquilatero, formatoGrados)
                ORV_HANDLERS(C, CalcularTriangulo, RevisarGradosORadianes, MostrarFormulasTrianguloEquilatero,
                             CerrarFormulasTrianguloEquilatero, ActivarPanelArea)
                    .Build();
    return info;
}

// The angle starts in degrees, matching formatoGrados, which is true by default.
void CalcularTrianguloEquilatero::Start() {
    calc::StartWithUnits(*this, kEdits);
    anguloGammaFloat = equi::kAngleDeg;
    resultadoGamma->SetText("60");
    resultadoAlpha->SetText("60");
    resultadoBeta->SetText("60");
}

void CalcularTrianguloEquilatero::CalcularTriangulo() {
    if (calc::StartCalculate(*this, {&C::textoErrorDemasiadosDatos})) return;
    // Taken before the comma rule and the plan touch the fields, so that FinishSolve gets the
    // texts as they were typed.
    history::NamedTexts typed = calc::TypedInputs(*this);

    // Only empty text counts as unfilled: a typed "0" fills its field and goes on to Check.
    const equi::Choice choice = equi::ChooseCase(!ladoA->text().empty(), !ladoh->text().empty());
    if (choice.kind != equi::Choice::Kind::Solvable) {
        (choice.kind == equi::Choice::Kind::TooMany ? textoErrorDemasiadosDatos : textErrorFaltaDatos)->SetActive(true);
        return;
    }
    const equi::Case c = choice.c;
    const Ref<InputField>& field = c == equi::Case::A ? ladoA : ladoh;
    // A reference to the member, so the parsed number is stored at once and stays there even when
    // Check refuses it.
    float& given = c == equi::Case::A ? ladoAFloat : ladohfloat;
    calc::ApplyDecimalComma(field);
    given = calc::ParseField(field);
    // A NaN gets through Check, because both of its comparisons are false for one; the test after
    // Solve looks at the given number and the plan again.
    if (auto code = equi::Check(c, given)) {
        textError->SetText(*code);
        return;
    }

    const equi::Solution s = equi::Solve(c, given);
    // Must stay ahead of the stores and writes below, so that a refused solve leaves the other
    // floats and the result texts alone.
    if (calc::RefuseNonNumbers(*this, {given}, s.plan)) return;
    // A side of 4 gives h = 4 * √3 / 2 ≈ 3.4641, area = 16 * √3 / 4 ≈ 6.9282 and perimeter 12. A
    // height of 3 gives a = 6 * √3 / 3 ≈ 3.4641 first, and the rest follows from that side.
    ladoAFloat = s.a;
    ladohfloat = s.h;
    areaFloat = s.area;
    perimetroFloat = s.perimeter;
    // For a given height the plan fills the side field and then rewrites the height; for a given
    // side it writes only the height, so the side keeps its own text.
    calc::ApplyPlan(
        s.plan, [this](equi::Field f, float v) { (f == equi::Field::A ? ladoA : ladoh)->SetText(NumberText(v)); },
        [this](calc::Result r, float v) {
            // The braces must list the texts in the order of calc::Result, as r picks one by
            // position.
            calc::ResultTexts{&altura, &area, &perimetro}[r]->SetText(NumberText(v));
        });
    // These copies have to follow the plan: when the height was given, the side field has no text
    // until then.
    resultadoA->SetText(ladoA->text());
    resultadoB->SetText(ladoA->text());
    resultadoC->SetText(ladoA->text());
    resultadoh->SetText(ladoh->text());

    if (formatoGrados) {
        for (const Ref<Text>* t : {&resultadoAlpha, &resultadoBeta, &resultadoGamma}) (*t)->SetText("60");
        anguloGammaFloat = equi::kAngleDeg;
    } else {
        // The float changes together with the texts, because the formula sheet prints the angle
        // from it.
        anguloGammaFloat = equi::kAngleRad;
        for (const Ref<Text>* t : {&resultadoAlpha, &resultadoBeta, &resultadoGamma})
            (*t)->SetText(NumberText(anguloGammaFloat));
    }

    calc::ShowSolved(*this);
    // The key is "A" or "h", the two that equi::FormulaTexts knows. The typed texts are moved out
    // here, so nothing after this may use them.
    calc::FinishSolve(*this, equi::CaseKey(c), std::move(typed));
}

void CalcularTrianguloEquilatero::CopiarFormulas() { calc::CopySheet(engine(), *canvasFormulasTrianguloEquilatero); }

void CalcularTrianguloEquilatero::Limpiar() { calc::ClearAll(*this, kClear); }

// Apart from the other screens, the sheet is refilled only when γ converted.
void CalcularTrianguloEquilatero::RevisarGradosORadianes() {
    // An empty result counts as 0 and leaves the sheet as it is, just like a switch that converted
    // nothing.
    if (calc::SwitchUnit(*this, kAngles).value_or(0) > 0) RellenarCanvasConFormulas();
}

void CalcularTrianguloEquilatero::MostrarFormulasTrianguloEquilatero() {
    calc::ShowSheet(canvasTrianguloEquilatero, canvasFormulasTrianguloEquilatero, true);
}
void CalcularTrianguloEquilatero::CerrarFormulasTrianguloEquilatero() {
    calc::ShowSheet(canvasTrianguloEquilatero, canvasFormulasTrianguloEquilatero, false);
}

void CalcularTrianguloEquilatero::ActivarPanelArea() { panelAreaDiam->SetActive(true); }

void CalcularTrianguloEquilatero::RellenarCanvasConFormulas() {
    // With a key other than "A" or "h" the three formula lines keep their old texts, while the
    // values below are still refreshed.
    if (auto texts = equi::FormulaTexts(TipoFormula, {ladoAFloat, ladohfloat, areaFloat, perimetroFloat})) {
        formula1->SetText((*texts)[0]);
        formula2->SetText((*texts)[1]);
        formula3->SetText((*texts)[2]);
    }
    // One side text and one angle text serve three results each; the angle is in the unit last
    // stored, about 1.0472 after a solve in radians.
    const std::string a = NumberText(ladoAFloat), gamma = NumberText(anguloGammaFloat);
    resultadoAFormulas->SetText(a);
    resultadoBFormulas->SetText(a);
    resultadoCFormulas->SetText(a);
    resultadohFormulas->SetText(NumberText(ladohfloat));
    resultadoAlphaFormulas->SetText(gamma);
    resultadoBetaFormulas->SetText(gamma);
    resultadoGammaFormulas->SetText(gamma);
}

}  // namespace orv
