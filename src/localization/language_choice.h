// One language of a choice of languages: a button that names a language in
// that language and is marked while it is the current one (its style: role
// "primary" and "pressed" true; else "secondary" and false). It follows the
// current language as translatable texts do; what a press does is the
// button's binding (MenuManager.ChooseLanguage).
#pragma once

#include "platform/reflection.h"

namespace orv {

class LanguageChoice : public Component {
public:
    static const ClassInfo& Class();

    // Each time the button becomes active it marks itself for the current language.
    void OnEnable() override;
    // Marks the button when `current` is its language, unmarks it otherwise.
    void Mark(int current);
    bool chosen() const { return chosen_; }

    int language = 0;  // the language number this button chooses

private:
    bool chosen_ = false;
};

}  // namespace orv
