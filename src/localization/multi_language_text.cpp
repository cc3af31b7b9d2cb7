/*
 * Shows one translation and keeps the rest in a list, swapping records between the two when the
 * language changes. Enabling a label and a change pushed by MultiLanguageManager both arrive at
 * UpdateLanguage(int), which finds the record and passes a copy to the overload that does the
 * swap.
 */
#include "localization/multi_language_text.h"

#include <algorithm>

#include "localization/multi_language_manager.h"
#include "platform/engine.h"

namespace orv {

const ClassInfo& MultiLanguageText::Class() {
    using M = MultiLanguageText;
    static const ClassInfo info =
        ClassBuilder<M>("MultiLanguageText").Derives<Text>() ORV_FIELDS(M, currentTraduction, otherTraductions).Build();
    return info;
}

void MultiLanguageText::OnEnable() {
    Text::OnEnable();
    UpdateLanguage(MultiLanguageManager::GetCurrentLanguage(engine()));
}

void MultiLanguageText::UpdateLanguage(int language) {
    if (currentTraduction.language == language) return;
    for (const Traduction& t : otherTraductions)
        if (t.language == language) {
            UpdateLanguage(t);  // a copy: the list changes under it
            return;
        }
    engine().log().Warning("Language not present");
    SetText("");
}

void MultiLanguageText::UpdateLanguage(Traduction traduction) {
    // The old record goes in before the search, so passing the current record again leaves no
    // duplicate. With current {14, "Aire"} and a list of {10, "Area"}, choosing 10 makes the list
    // {10}, {14}, then takes {10} out and leaves {14}. A record that was not in the list makes it
    // one longer.
    otherTraductions.push_back(currentTraduction);
    currentTraduction = std::move(traduction);
    auto it = std::find(otherTraductions.begin(), otherTraductions.end(), currentTraduction);
    if (it != otherTraductions.end()) otherTraductions.erase(it);
    SetText(currentTraduction.text);
}

Traduction& MultiLanguageText::AddTraduction(int language) {
    otherTraductions.emplace_back(language);
    return otherTraductions.back();
}

void MultiLanguageText::RemoveTraduction(int language) {
    auto it = std::find_if(otherTraductions.begin(), otherTraductions.end(),
                           [language](const Traduction& t) { return t.language == language; });
    if (it != otherTraductions.end()) otherTraductions.erase(it);
}

void MultiLanguageText::RemoveTraduction(const Traduction& traduction) {
    auto it = std::find(otherTraductions.begin(), otherTraductions.end(), traduction);
    if (it != otherTraductions.end()) otherTraductions.erase(it);
}

std::vector<std::string> MultiLanguageText::Variants() const {
    // The shown record's text comes first, then the others in list order, which changes with each
    // swap.
    std::vector<std::string> out{currentTraduction.text};
    for (const Traduction& t : otherTraductions) out.push_back(t.text);
    return out;
}

}  // namespace orv
