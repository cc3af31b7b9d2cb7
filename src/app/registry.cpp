/*
 * Builds the registry of component classes and style checks on the first call and returns the same
 * constant object from then on. A component class that is neither listed here nor a screen of the
 * figure table is not in it.
 */
#include "app/registry.h"

#include "app/figures/values.h"
#include "app/layout/layout.h"
#include "calculators/common/explicacion_error.h"
#include "consent/gdpr.h"
#include "engagement/compartir.h"
#include "figure_table/figure_table.h"
#include "history/historial.h"
#include "localization/language_choice.h"
#include "localization/multi_language_manager.h"
#include "localization/multi_language_text.h"
#include "platform/consent.h"
#include "shell/acerca_de.h"
#include "shell/controlador_canvas.h"
#include "shell/elipse.h"
#include "shell/gestor_canvas.h"
#include "shell/menu_manager.h"

namespace orv {

const Registry& AppRegistry() {
    // A local static is initialised once, even when several threads make the first call together.
    static const Registry registry = [] {
        Registry r;
        r.Add(ControladorCanvas::Class());
        r.Add(GestorCanvas::Class());
        r.Add(Elipse::Class());
        // Screen classes come from the figure table, so a figure added there is registered without
        // a change here.
        for (const calc::FigureInfo& f : calc::Figures()) r.Add(f.screenInfo());
        r.Add(ExplicacionError::Class());
        r.Add(MenuManager::Class());
        r.Add(MultiLanguageText::Class());
        r.Add(MultiLanguageManager::Class());
        r.Add(LanguageChoice::Class());
        r.Add(compartir::Class());
        r.Add(Gdpr::Class());
        r.Add(ConsentForm::Class());
        r.Add(Historial::Class());
        r.Add(AcercaDe::Class());
        // The lambda adapts RoleError, which takes the style alone, to the two arguments a check
        // is called with.
        r.AddStyleCheck([](const nlohmann::json& style, const Registry&) { return gui::RoleError(style); });
        r.AddStyleCheck(figures::DiagramStyleError);
        return r;
    }();
    return registry;
}

}  // namespace orv
