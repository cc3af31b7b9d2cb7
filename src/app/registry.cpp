#include "app/registry.h"

#include "calculators/calcular.h"
#include "localization/multi_language_manager.h"
#include "localization/multi_language_text.h"
#include "shell/controlador_canvas.h"
#include "shell/elipse.h"
#include "shell/gestor_canvas.h"
#include "shell/menu_manager.h"

namespace orv {

const Registry& AppRegistry() {
    static const Registry registry = [] {
        Registry r;
        r.Add(ControladorCanvas::Class());
        r.Add(GestorCanvas::Class());
        r.Add(Elipse::Class());
        r.Add(CALCULAR::Class());
        r.Add(MenuManager::Class());
        r.Add(MultiLanguageText::Class());
        r.Add(MultiLanguageManager::Class());
        return r;
    }();
    return registry;
}

}  // namespace orv
