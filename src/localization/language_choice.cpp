/*
 * Compares a button's language number with the current one and writes the result into its object's
 * style. Enabling and a language change both go through Mark.
 */
#include "localization/language_choice.h"

#include "localization/multi_language_manager.h"
#include "platform/engine.h"

namespace orv {

const ClassInfo& LanguageChoice::Class() {
    using L = LanguageChoice;
    static const ClassInfo info = ClassBuilder<L>("LanguageChoice") ORV_FIELDS(L, language).Build();
    return info;
}

void LanguageChoice::OnEnable() { Mark(MultiLanguageManager::GetCurrentLanguage(engine())); }

void LanguageChoice::Mark(int current) {
    chosen_ = current == language;
    nlohmann::json& style = gameObject().style;
    // Replaces a style that is no object, null included; other keys of an existing object stay.
    if (!style.is_object()) style = nlohmann::json::object();
    style["role"] = chosen_ ? "primary" : "secondary";
    style["pressed"] = chosen_;
}

}  // namespace orv
