// The class-wide language state: the current language, the user's stored
// choice ("Language") and the update of every translatable text on an active
// object. Never instantiated. The texts themselves are MultiLanguageText; the
// side menu decides when the language changes.
#pragma once

#include "platform/reflection.h"

namespace orv {

class Engine;

class MultiLanguageManager {
public:
    static const ClassInfo& Class();

    // The user's stored choice when it is one of the four languages;
    // otherwise the language derived from the system language (French,
    // Portuguese, English, Spanish, anything else English). Either way it
    // becomes currentLanguage. A stored number outside the four is logged
    // once per run as a warning.
    static int GetCurrentLanguage(Engine& engine);
    // Makes `language` current, stores it under "Language" and updates every
    // translatable text on an active object.
    static void SetLanguage(Engine& engine, int language);
    // Makes `language` current (not stored) and tells every translatable text
    // on an active object, in the order the engine returns them, then every
    // language choice (LanguageChoice), which marks the current one.
    static void UpdateAllLanguages(Engine& engine, int language);
    // The same with currentLanguage, which does not change.
    static void UpdateAllLanguages(Engine& engine);

    // currentLanguage of this run of the app. On first use it is read from
    // the stored preference "Language" when that is one of the four, the raw
    // system language otherwise.
    static int* CurrentLanguage(Engine& engine);

    // The language derived from a system language number.
    static int FromSystemLanguage(int systemLanguage);
    // English, French, Portuguese or Spanish.
    static bool IsAppLanguage(int language);
};

}  // namespace orv
