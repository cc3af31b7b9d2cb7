#include "localization/multi_language_manager.h"

#include "localization/multi_language_text.h"
#include "platform/engine.h"

namespace orv {

namespace {
// The class-wide state, owned by the engine: one per run of the app.
struct LanguageState {
    explicit LanguageState(Engine& engine)
        : currentLanguage(engine.prefs().GetInt("Language", engine.services().systemLanguage)) {}
    int currentLanguage;
};

int& Current(Engine& engine) { return engine.ClassState<LanguageState>().currentLanguage; }
}  // namespace

const ClassInfo& MultiLanguageManager::Class() {
    using M = MultiLanguageManager;
    static const ClassInfo info = ClassBuilder<M>("MultiLanguageManager")
        .ClassField("currentLanguage", &M::CurrentLanguage)
        .ClassHandler("SetLanguage", static_cast<void (*)(Engine&, int)>(&M::SetLanguage))
        .ClassHandler("UpdateAllLanguages", static_cast<void (*)(Engine&, int)>(&M::UpdateAllLanguages))
        .Build();
    return info;
}

int* MultiLanguageManager::CurrentLanguage(Engine& engine) { return &Current(engine); }

int MultiLanguageManager::FromSystemLanguage(int systemLanguage) {
    switch (systemLanguage) {
        case lang::French: return lang::French;
        case lang::Portuguese: return lang::Portuguese;
        case lang::English: return lang::English;
        case lang::Spanish: return lang::Spanish;
        default: return lang::English;
    }
}

int MultiLanguageManager::GetCurrentLanguage(Engine& engine) {
    int& current = Current(engine);
    // The user's choice outlives the text that shows it and the run that made it.
    if (auto chosen = engine.prefs().Find("Language")) current = *chosen;
    else current = FromSystemLanguage(engine.services().systemLanguage);
    return current;
}

void MultiLanguageManager::SetLanguage(Engine& engine, int language) {
    Current(engine) = language;
    engine.prefs().SetInt("Language", language);
    UpdateAllLanguages(engine, language);
}

void MultiLanguageManager::UpdateAllLanguages(Engine& engine, int language) {
    Current(engine) = language;
    UpdateAllLanguages(engine);
}

void MultiLanguageManager::UpdateAllLanguages(Engine& engine) {
    const int language = Current(engine);
    for (MultiLanguageText* t : engine.FindAllActive<MultiLanguageText>()) t->UpdateLanguage(language);
}

}  // namespace orv
