/*
 * Copies two settings constants into the panel's labels on every enable, replacing whatever text
 * the labels held before.
 */
#include "shell/acerca_de.h"

#include <string>

#include "orvandel_settings.h"
#include "platform/ui.h"

namespace orv {

const ClassInfo& AcercaDe::Class() {
    static const ClassInfo info =
        ClassBuilder<AcercaDe>("AcercaDe") ORV_FIELDS(AcercaDe, textoVersion, textoSoporte).Build();
    return info;
}

void AcercaDe::OnEnable() {
    textoVersion->SetText(std::string(settings::kVersion));
    textoSoporte->SetText(std::string(settings::kSupportMail));
}

}  // namespace orv
