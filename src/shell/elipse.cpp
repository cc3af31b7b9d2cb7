/*
 * Registers Elipse under its name, with no fields or handlers.
 */
#include "shell/elipse.h"

namespace orv {

const ClassInfo& Elipse::Class() {
    static const ClassInfo info = ClassBuilder<Elipse>("Elipse").Build();
    return info;
}

}  // namespace orv
