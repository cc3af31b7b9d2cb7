#include "app/registry.h"

#include "app/figures/values.h"
#include "app/gui/layout.h"
#include "calculators/calcular.h"
#include "calculators/calcular_escaleno.h"
#include "calculators/calcular_isosceles.h"
#include "calculators/calcular_circulo.h"
#include "calculators/calcular_no_trian_rectangulo.h"
#include "calculators/calcular_rectangulo.h"
#include "calculators/calcular_triangulo_equilatero.h"
#include "calculators/cuadrado.h"
#include "calculators/explicacion_error.h"
#include "consent/gdpr.h"
#include "engagement/compartir.h"
#include "localization/multi_language_manager.h"
#include "localization/multi_language_text.h"
#include "platform/consent.h"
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
        r.Add(CalcularEscaleno::Class());
        r.Add(CalcularCirculo::Class());
        r.Add(Cuadrado::Class());
        r.Add(CalcularNoTrianRectangulo::Class());
        r.Add(CalcularRectangulo::Class());
        r.Add(calcularIsosceles::Class());
        r.Add(CalcularTrianguloEquilatero::Class());
        r.Add(ExplicacionError::Class());
        r.Add(MenuManager::Class());
        r.Add(MultiLanguageText::Class());
        r.Add(MultiLanguageManager::Class());
        r.Add(compartir::Class());
        r.Add(Gdpr::Class());
        r.Add(ConsentForm::Class());
        r.AddStyleCheck([](const nlohmann::json& style, const Registry&) { return gui::RoleError(style); });
        r.AddStyleCheck(figures::DiagramStyleError);
        return r;
    }();
    return registry;
}

}  // namespace orv
