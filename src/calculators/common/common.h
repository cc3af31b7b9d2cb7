// Helpers every calculator screen calls: the rating counter, the decimal comma
// rule on a field, and parsing a field's text (a text that is not a number ends
// the handler with an error naming the field and the text).
#pragma once

#include <optional>
#include <string>

#include "calculators/common/write_plan.h"
#include "platform/ref.h"
#include "platform/ui.h"

namespace orv {

class Engine;

namespace calc {

// Counts one calculate press in "Rating" and, from the 19th press on while
// "Rateado" is 0, shows the rating canvas through the screen switcher.
void SumarRating(Engine& engine);

// Replaces every ',' by '.' and writes the result back into the field (a
// changed text raises the field's value-changed event).
void ApplyDecimalComma(const Ref<InputField>& field);

// The field's text by the invariant number parse; throws EngineError when it
// does not parse.
float ParseField(const Ref<InputField>& field);

// The field's text by the current culture's number parse.
float ParseFieldCulture(const Ref<InputField>& field, Engine& engine);

// The unit dropdown's option: 0 is degrees, 1 radians, each with the factor
// that turns the stored angles into the new unit; any other option is none.
struct AngleUnit {
    bool degrees;
    float factor;
};
std::optional<AngleUnit> UnitForOption(int option);

// A screen's result texts, for the result targets of a solver's write plan;
// a screen names only the ones its plans use.
struct ResultTexts {
    const Ref<Text>* height = nullptr;
    const Ref<Text>* area = nullptr;
    const Ref<Text>* perimeter = nullptr;
    const Ref<Text>* diameter = nullptr;
    const Ref<Text>* length = nullptr;

    const Ref<Text>& operator[](Result r) const;
};

}  // namespace calc
}  // namespace orv
