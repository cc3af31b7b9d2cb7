/*
 * Gives calculator handlers their shared steps: counting a press, rewriting decimal commas, and
 * turning field text into floats. When ApplyDecimalComma runs before a parse, the text it records
 * is the one quoted if that parse fails. Both parse functions fail through NotANumber, which
 * informs the explainer first and then throws EngineError, so no caller receives a value for
 * unreadable text.
 */
#include "calculators/common/common.h"

#include <limits>

#include "calculators/common/angles.h"
#include "calculators/common/explicacion_error.h"
#include "platform/engine.h"
#include "platform/engine_error.h"
#include "platform/numbers.h"
#include "shell/gestor_canvas.h"

namespace orv::calc {

void SumarRating(Engine& engine) {
    Prefs& prefs = engine.prefs();
    const int n = prefs.GetInt("Rating", 0);
    const int r = prefs.GetInt("Rateado", 0);
    // Saturate rather than overflow on an absurdly old installation.
    const int next = n == std::numeric_limits<int>::max() ? n : n + 1;
    if (next > 18 && r == 0) {
        // The counter is saved only after this block, so a missing switcher throws and leaves the
        // press uncounted.
        auto gestor = GestorCanvas::sharedInstance.lock();
        if (!gestor) throw EngineError("GestorCanvas.sharedInstance is empty");
        gestor->Show(&GestorCanvas::canvasRating, true);
    }
    prefs.SetInt("Rating", next);
}

// Each factor assumes the angles are still in the other unit: option 0 turns 1.5707964 into 90.
std::optional<AngleUnit> UnitForOption(int option) {
    if (option == 0) return AngleUnit{true, angles::kRadToDeg};
    if (option == 1) return AngleUnit{false, angles::kDegToRad};
    return std::nullopt;
}

// A target whose pointer was left null throws here instead of being dereferenced.
const Ref<Text>& ResultTexts::operator[](Result r) const {
    const Ref<Text>* text = nullptr;
    switch (r) {
        case Result::Height: text = height; break;
        case Result::Area: text = area; break;
        case Result::Perimeter: text = perimeter; break;
        case Result::Diameter: text = diameter; break;
        case Result::Length: text = length; break;
    }
    if (!text) throw EngineError("a write plan names a result text the screen does not have");
    return *text;
}

void ApplyDecimalComma(const Ref<InputField>& field) {
    // Copied before SetText because Typed pairs it with the field's new text: "1,5" stays quotable
    // once the field holds "1.5".
    const std::string typed = field->text();
    field->SetText(DecimalCommaRule(typed));
    // The explainer quotes what the user typed, not the rule's rewrite.
    ExplicacionError::Typed(field->engine(), field->gameObject(), typed);
}

namespace {
[[noreturn]] void NotANumber(const Ref<InputField>& field, bool beyondRange) {
    // The screen's explainer says it in words; the handler still ends here.
    ExplicacionError::NotANumber(field->engine(), field->gameObject(), beyondRange);
    throw EngineError(field.label() + ": the text \"" + field->text() + "\" is not a number");
}
}  // namespace

float ParseField(const Ref<InputField>& field) {
    auto v = ParseNumber(field->text());
    if (!v) NotANumber(field, BeyondFloatRange(field->text()));
    return *v;
}

float ParseFieldCulture(const Ref<InputField>& field, Engine& engine) {
    auto v = ParseNumber(field->text(), engine.culture());
    // The range test takes the same culture as the parse, so both read the separators alike.
    if (!v) NotANumber(field, BeyondFloatRange(field->text(), engine.culture()));
    return *v;
}

}  // namespace orv::calc
