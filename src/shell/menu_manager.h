// The side menu: shows and hides its main panel, options panel and open-menu
// button in fixed orders, steps through the scene's language list (or takes
// the one a choice button names) and loads scenes by name. The language
// itself is MultiLanguageManager's; what the panels hold is scene data.
#pragma once

#include <string>
#include <vector>

#include "platform/reflection.h"

namespace orv {

class MenuManager : public Component {
public:
    static const ClassInfo& Class();

    // Closes every panel, then finds the current language in the list.
    void Start() override;

    void CloseAllPanels();
    void OpenMainMenu();
    void OpenOptions();
    // The menu's "Figures" entry: closes the menu (back to the home canvas)
    // and opens the figure picker over it, so the figure picked next is the
    // one seen. Uses the GestorCanvas on this object, else the shared one.
    void OpenFigures();
    // The menu's "History" entry: closes the menu the same way and opens the
    // history list over the home canvas.
    void OpenHistory();
    // The next language of the list, stored and shown at once; an empty list
    // only logs a warning.
    void ChangeLanguage();
    // One of the four languages, by its number ("34"), as a choice button
    // passes it: stored and shown at once, and currentLanguage moves to its
    // place in the list (when the list holds it). Another number is logged
    // as a warning and changes nothing.
    void ChooseLanguage(const std::string& language);
    // currentLanguage := the first place of the current language in the list;
    // unchanged when the list does not hold it.
    void FindCurrentLanguageIndex();
    // Loaded at the end of the frame; a name that is not a bare scene name is
    // logged and ignored.
    void LoadScene(const std::string& name);

    Ref<GameObject> mainMenuPanel;
    Ref<GameObject> optionsPanel;
    Ref<GameObject> openMenuButton;
    std::vector<int> languages;
    int currentLanguage = 0;
};

}  // namespace orv
