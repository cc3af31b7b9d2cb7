// A text label that carries its own translations and shows the one for the
// current language. It is a Text, so whatever reads labels reads it; which
// language is current, and telling every text of a change, is
// MultiLanguageManager's job.
#pragma once

#include <vector>

#include "localization/traduction.h"
#include "platform/reflection.h"

namespace orv {

class MultiLanguageText : public Text {
public:
    static const ClassInfo& Class();

    // Each time the label becomes active it shows the current language.
    void OnEnable() override;

    // Shows the translation for `language`. Already current: the label is not
    // touched. Not present: warns "Language not present" and blanks the label,
    // leaving the translations as they are.
    void UpdateLanguage(int language);
    // Makes `traduction` current: the previous current record goes to the end
    // of otherTraductions, then the first record equal to `traduction` is
    // taken out of the list (if any), then the label shows its text.
    void UpdateLanguage(Traduction traduction);

    // Appends a new empty record of that language (even if one exists) and
    // returns it; the reference lasts until the list changes again.
    Traduction& AddTraduction(int language);
    // Removes the first record of that language from otherTraductions.
    void RemoveTraduction(int language);
    // Removes the first record equal to `traduction` from otherTraductions.
    void RemoveTraduction(const Traduction& traduction);

    std::vector<std::string> Variants() const override;

    Traduction currentTraduction;
    std::vector<Traduction> otherTraductions;
};

}  // namespace orv
