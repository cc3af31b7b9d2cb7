/*
 * Switches the menu's own panels, and passes screen changes to GestorCanvas and language changes
 * to MultiLanguageManager. The three panel handlers each set the same three objects, so at most
 * one panel is open and the open button shows only when both are closed. `currentLanguage` is an
 * index into `languages`, not a language number: Start matches it to the language in force, and
 * the language handlers update it before they set the new language.
 */
#include "shell/menu_manager.h"

#include "localization/multi_language_manager.h"
#include "platform/engine.h"
#include "platform/engine_error.h"
#include "shell/gestor_canvas.h"

namespace orv {

const ClassInfo& MenuManager::Class() {
    using M = MenuManager;
    static const ClassInfo info =
        ClassBuilder<M>("MenuManager")
            ORV_FIELDS(M, mainMenuPanel, optionsPanel, openMenuButton, languages, currentLanguage)
                ORV_HANDLERS(M, CloseAllPanels, OpenMainMenu, OpenOptions, OpenFigures, OpenHistory, ChangeLanguage,
                             ChooseLanguage, FindCurrentLanguageIndex, LoadScene)
                    .Build();
    return info;
}

void MenuManager::Start() {
    CloseAllPanels();
    FindCurrentLanguageIndex();
}

void MenuManager::CloseAllPanels() {
    mainMenuPanel->SetActive(false);
    optionsPanel->SetActive(false);
    openMenuButton->SetActive(true);
}

void MenuManager::OpenMainMenu() {
    optionsPanel->SetActive(false);
    openMenuButton->SetActive(false);
    mainMenuPanel->SetActive(true);
}

void MenuManager::OpenOptions() {
    mainMenuPanel->SetActive(false);
    openMenuButton->SetActive(false);
    optionsPanel->SetActive(true);
}

namespace {

// The GestorCanvas on the menu's object, else the shared one.
std::shared_ptr<GestorCanvas> ScreensOf(GameObject& o, const char* handler) {
    // Both branches give the caller a shared pointer, which keeps the switcher alive until the
    // handler has finished.
    if (GestorCanvas* own = o.Get<GestorCanvas>())
        return std::static_pointer_cast<GestorCanvas>(own->shared_from_this());
    if (auto shared = GestorCanvas::sharedInstance.lock()) return shared;
    throw EngineError(std::string("MenuManager.") + handler + ": no GestorCanvas in the scene");
}

}  // namespace

void MenuManager::OpenFigures() {
    const auto screens = ScreensOf(gameObject(), "OpenFigures");
    screens->CerrarCanvasMenu();
    screens->Show(&GestorCanvas::canvasFiguras, true);
}

// Closing the menu ends by hiding the history list, so the list must be shown after it; the other
// order would leave it hidden.
void MenuManager::OpenHistory() {
    const auto screens = ScreensOf(gameObject(), "OpenHistory");
    screens->CerrarCanvasMenu();
    screens->Show(&GestorCanvas::canvasHistorial, true);
}

void MenuManager::ChangeLanguage() {
    if (languages.empty()) {
        engine().log().Warning("You have to set some languages in MenuManager before switching them.");
        return;
    }
    // The scene may start the index anywhere, negative included.
    const long long n = static_cast<long long>(languages.size());
    // The first remainder can be negative, so n is added before the second: with three languages,
    // -5 gives -4, then -1, then 2, while 2 wraps to 0. The wide type keeps the +1 from
    // overflowing.
    currentLanguage = static_cast<int>(((static_cast<long long>(currentLanguage) + 1) % n + n) % n);
    MultiLanguageManager::SetLanguage(engine(), languages[static_cast<size_t>(currentLanguage)]);
}

void MenuManager::ChooseLanguage(const std::string& language) {
    const int chosen = IntArgument("MenuManager.ChooseLanguage", language);
    if (!MultiLanguageManager::IsAppLanguage(chosen)) {
        engine().log().Warning("The language " + std::to_string(chosen) + " is not one of the app's languages.");
        return;
    }
    // The language button steps on from the one chosen.
    for (size_t i = 0; i < languages.size(); ++i)
        if (languages[i] == chosen) {
            currentLanguage = static_cast<int>(i);
            break;
        }
    // Runs even when `languages` lacks the choice; the index then stays put and the next
    // ChangeLanguage steps on from the old place.
    MultiLanguageManager::SetLanguage(engine(), chosen);
}

// With no match the index keeps its value; with duplicates the first one wins.
void MenuManager::FindCurrentLanguageIndex() {
    for (size_t i = 0; i < languages.size(); ++i) {
        if (MultiLanguageManager::GetCurrentLanguage(engine()) == languages[i]) {
            currentLanguage = static_cast<int>(i);
            return;
        }
    }
}

void MenuManager::LoadScene(const std::string& name) { engine().LoadScene(name); }

}  // namespace orv
