#include "app/registry.h"

#include "calculators/calcular.h"
#include "shell/controlador_canvas.h"
#include "shell/elipse.h"
#include "shell/gestor_canvas.h"

namespace orv {

const Registry& AppRegistry() {
    static const Registry registry = [] {
        Registry r;
        r.Add(ControladorCanvas::Class());
        r.Add(GestorCanvas::Class());
        r.Add(Elipse::Class());
        r.Add(CALCULAR::Class());
        return r;
    }();
    return registry;
}

}  // namespace orv
