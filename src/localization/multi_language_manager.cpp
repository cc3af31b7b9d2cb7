/*
 * Works out the current language and pushes it to active labels and language buttons. One
 * LanguageState per engine holds the current number and the warning flag, and the functions share
 * it through State. GetCurrentLanguage derives the language again from the preference and the
 * system on each call; labels and buttons call it when they are enabled. SetLanguage stores a
 * choice and then pushes it, while UpdateAllLanguages pushes without storing.
 */
#include "localization/multi_language_manager.h"

#include <optional>
#include <string>

#include "localization/language_choice.h"
#include "localization/multi_language_text.h"
#include "platform/engine.h"

namespace orv {

namespace {

// The class-wide state, owned by the engine: one per run of the app.
struct LanguageState {
    // Without a usable stored choice this is the raw system number, which may be none of the four
    // until GetCurrentLanguage maps it.
    explicit LanguageState(Engine& engine) : currentLanguage(engine.services().systemLanguage) {
        if (auto chosen = StoredChoice(engine)) currentLanguage = *chosen;
    }
    int currentLanguage;
    bool warned = false;

    // The stored "Language" when it is one of the app's four; any other
    // number (a damaged store) is passed over, with one warning per run.
    std::optional<int> StoredChoice(Engine& engine) {
        const auto stored = engine.prefs().Find("Language");
        // Covers two cases: nothing stored returns the empty optional without a warning, and one
        // of the four returns itself.
        if (!stored || MultiLanguageManager::IsAppLanguage(*stored)) return stored;
        if (!warned) {
            warned = true;
            engine.log().Warning("The stored language " + std::to_string(*stored) +
                                 " is not one of the app's languages; the system language is used.");
        }
        return std::nullopt;
    }
};

LanguageState& State(Engine& engine) { return engine.ClassState<LanguageState>(); }
int& Current(Engine& engine) { return State(engine).currentLanguage; }
}  // namespace

const ClassInfo& MultiLanguageManager::Class() {
    using M = MultiLanguageManager;
    static const ClassInfo info =
        ClassBuilder<M>("MultiLanguageManager")
            .ClassField("currentLanguage", &M::CurrentLanguage)
            .ClassHandler("SetLanguage", static_cast<void (*)(Engine&, int)>(&M::SetLanguage))
            .ClassHandler("UpdateAllLanguages", static_cast<void (*)(Engine&, int)>(&M::UpdateAllLanguages))
            .Build();
    return info;
}

bool MultiLanguageManager::IsAppLanguage(int language) {
    return language == lang::English || language == lang::French || language == lang::Portuguese ||
           language == lang::Spanish;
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
    // The first use builds the state, which already looks up the stored choice. The lookup below
    // is a second one, and the `warned` flag keeps a bad number from being logged twice.
    int& current = Current(engine);
    // The user's choice outlives the text that shows it and the run that made it.
    if (auto chosen = State(engine).StoredChoice(engine))
        current = *chosen;
    else
        current = FromSystemLanguage(engine.services().systemLanguage);
    return current;
}

void MultiLanguageManager::SetLanguage(Engine& engine, int language) {
    Current(engine) = language;
    // Stored as well as made current, because a label enabled later asks GetCurrentLanguage, which
    // overwrites the current number from this preference.
    engine.prefs().SetInt("Language", language);
    UpdateAllLanguages(engine, language);
}

void MultiLanguageManager::UpdateAllLanguages(Engine& engine, int language) {
    Current(engine) = language;
    UpdateAllLanguages(engine);
}

void MultiLanguageManager::UpdateAllLanguages(Engine& engine) {
    const int language = Current(engine);
    // Only active objects are reached; one that is inactive now catches up in its OnEnable.
    for (MultiLanguageText* t : engine.FindAllActive<MultiLanguageText>()) t->UpdateLanguage(language);
    for (LanguageChoice* c : engine.FindAllActive<LanguageChoice>()) c->Mark(language);
}

}  // namespace orv
