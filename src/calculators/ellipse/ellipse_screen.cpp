/*
 * Takes two of an ellipse's six values and fills in the other four. CalculoElipse finds the pair
 * from which fields hold text, parses those two, has ellipse::Solve complete the set and only then
 * writes floats, fields and result texts. The table kParts is indexed by Quantity, which keeps the
 * field, float, result and sheet text of a value together in the loops. The formula sheet is built
 * from the stored floats and the field texts, with TipoFormula as the key of the solved case.
 */
#include "calculators/ellipse/ellipse_screen.h"

#include <array>

#include "calculators/common/common.h"
#include "calculators/common/screen_parts.h"
#include "calculators/ellipse/ellipse_sheet.h"
#include "calculators/ellipse/ellipse_solver.h"
#include "platform/engine.h"
#include "platform/numbers.h"

namespace orv {

// Weak, so it does not keep the screen alive; it can be empty and has to be locked before use.
std::weak_ptr<CalcularElipse> CalcularElipse::sharedInstance;

namespace {
using C = CalcularElipse;
using ellipse::Quantity;

// Each value's parts, in the solver's order of quantities: its field, its
// float, the result beside the field and its value on the sheet.
struct Part {
    Ref<InputField> C::*field;
    float C::*value;
    Ref<Text> C::*result;
    Ref<Text> C::*sheet;
};
// Rows are found by position: index 2 is Quantity::C and so has to be distanciaFocal. A missing
// row would still compile and leave null member pointers at the end.
const std::array<Part, ellipse::kQuantityCount> kParts{{
    {&C::semiejeA, &C::semiejeAFloat, &C::resultadoA, &C::resultadoAFormulas},
    {&C::semiejeB, &C::semiejeBFloat, &C::resultadoB, &C::resultadoBFormulas},
    {&C::distanciaFocal, &C::distanciaFocalFloat, &C::resultadoC, &C::resultadoCFormulas},
    {&C::excentricidad, &C::excentricidadFloat, &C::resultadoE, &C::resultadoEFormulas},
    {&C::areaElipse, &C::areaElipseFloat, &C::resultadoArea, &C::resultadoAreaFormulas},
    {&C::perimetroElipse, &C::perimetroElipseFloat, &C::resultadoP, &C::resultadoPFormulas},
}};

const Part& PartOf(Quantity q) { return kParts[static_cast<size_t>(q)]; }

// Clear and clear-on-edit empty the same texts, hide both notices and reset
// every float.
const calc::ClearParts<C> kClear{
    {&C::semiejeA, &C::semiejeB, &C::distanciaFocal, &C::excentricidad, &C::areaElipse, &C::perimetroElipse},
    {&C::resultadoA, &C::resultadoB, &C::resultadoC, &C::resultadoE, &C::resultadoArea, &C::resultadoP, &C::area,
     &C::perimetro, &C::textError},
    {&C::textErrorFaltaDatos, &C::textoErrorDemasiadosDatos, &C::botonFormulas, &C::panelAreaDiam},
    {&C::semiejeAFloat, &C::semiejeBFloat, &C::distanciaFocalFloat, &C::excentricidadFloat, &C::areaElipseFloat,
     &C::perimetroElipseFloat}};
// Copied during static initialisation, so kClear must stay defined above it.
const calc::ClearParts<C> kEdit = kClear;
constexpr auto kEdits = calc::Edits<C>([](C& s, Ref<InputField> C::*f) { calc::ClearOnEdit(s, kEdit, f); },
                                       {{"LimpiadorCambioSemiejeA", &C::semiejeA},
                                        {"LimpiadorCambioSemiejeB", &C::semiejeB},
                                        {"LimpiadorCambioDistanciaFocal", &C::distanciaFocal},
                                        {"LimpiadorCambioExcentricidad", &C::excentricidad},
                                        {"LimpiadorCambioArea", &C::areaElipse},
                                        {"LimpiadorCambioPerimetro", &C::perimetroElipse}});
}  // namespace

const ClassInfo& CalcularElipse::Class() {
    static const ClassInfo info =
        calc::DescribeScreen<C>("CalcularElipse", kEdits) ORV_FIELDS(
            C, semiejeA, semiejeB, distanciaFocal, excentricidad, areaElipse, perimetroElipse, semiejeAFloat,
            semiejeBFloat, distanciaFocalFloat, excentricidadFloat, areaElipseFloat, perimetroElipseFloat, resultadoA,
            resultadoB, resultadoC, resultadoE, resultadoArea, resultadoP, area, perimetro, formula1, formula2,
            formula3, formula4, resultadoAFormulas, resultadoBFormulas, resultadoCFormulas, resultadoEFormulas,
            resultadoAreaFormulas, resultadoPFormulas, textoErrorDemasiadosDatos, canvasFormulasElipse, canvasElipse)
            ORV_HANDLERS(C, CalculoElipse, MostrarFormulasElipse, CerrarFormulasElipse, ActivarPanelArea)
                .Build();
    return info;
}

void CalcularElipse::Start() { calc::ListenForEdits(*this, kEdits); }

void CalcularElipse::CalculoElipse() {
    if (calc::StartCalculate(*this, {&C::textoErrorDemasiadosDatos})) return;
    history::NamedTexts typed = calc::TypedInputs(*this);

    bool filled[ellipse::kQuantityCount];
    int count = 0;
    for (size_t i = 0; i < kParts.size(); ++i) {
        filled[i] = !(this->*kParts[i].field)->text().empty();
        count += filled[i];
    }
    const auto chosen = ellipse::ChooseCase(filled);
    // Each pair of the six has a case, so no case means a count other than 2: three or more filled
    // fields show the notice for too many, none or one the notice for missing data.
    if (!chosen) {
        (count > 2 ? textoErrorDemasiadosDatos : textErrorFaltaDatos)->SetActive(true);
        return;
    }

    // Both given values are read before anything is solved: a text that is
    // no number ends the press with the fields as typed.
    ellipse::Values v;
    for (Quantity q : ellipse::Given(*chosen)) {
        const Ref<InputField>& field = this->*PartOf(q).field;
        calc::ApplyDecimalComma(field);
        v.Of(q) = calc::ParseField(field);
    }
    // Solve changes v only when it succeeds, and no solved value has reached the floats or fields
    // yet. For a = 3 and b = 4 the press ends here with "ERR b > a ".
    if (auto code = ellipse::Solve(*chosen, v)) {
        textError->SetText(*code);
        return;
    }

    const auto given = ellipse::Given(*chosen);
    for (size_t i = 0; i < kParts.size(); ++i) {
        const auto q = static_cast<Quantity>(i);
        this->*kParts[i].value = v.Of(q);
        // With a = 5 and b = 3 given, the fields of c, e, A and P are written, c as 4 and e as
        // 0.8, and the two typed ones are passed over; the float above is set for all six.
        if (q != given[0] && q != given[1]) (this->*kParts[i].field)->SetText(NumberText(v.Of(q)));
    }
    // Read back from the fields after the loop, so a given value appears as it stands in its field
    // and a computed one as just formatted.
    for (const Part& p : kParts) (this->*p.result)->SetText((this->*p.field)->text());
    area->SetText(areaElipse->text());
    perimetro->SetText(perimetroElipse->text());

    calc::ShowSolved(*this);
    calc::FinishSolve(*this, ellipse::CaseKey(*chosen), std::move(typed));
}

void CalcularElipse::CopiarFormulas() { calc::CopySheet(engine(), *canvasFormulasElipse); }

void CalcularElipse::Limpiar() { calc::ClearAll(*this, kClear); }

void CalcularElipse::MostrarFormulasElipse() { calc::ShowSheet(canvasElipse, canvasFormulasElipse, true); }
void CalcularElipse::CerrarFormulasElipse() { calc::ShowSheet(canvasElipse, canvasFormulasElipse, false); }

void CalcularElipse::RellenarCanvasConFormulas() {
    ellipse::Values v;
    for (size_t i = 0; i < kParts.size(); ++i) v.Of(static_cast<Quantity>(i)) = this->*kParts[i].value;
    // An unknown key gives nullopt and leaves the four cards as they were, while the values below
    // are copied in either case. The cards follow the order of computation, so formula1 shows c
    // for the pair ab but b for the pair ac.
    if (auto texts = ellipse::FormulaTexts(TipoFormula, v, engine().culture())) {
        const Ref<Text>* cards[] = {&formula1, &formula2, &formula3, &formula4};
        for (size_t i = 0; i < texts->size(); ++i) (*cards[i])->SetText((*texts)[i]);
    }
    for (const Part& p : kParts) (this->*p.sheet)->SetText((this->*p.field)->text());
}

void CalcularElipse::ActivarPanelArea() { panelAreaDiam->SetActive(true); }

}  // namespace orv
