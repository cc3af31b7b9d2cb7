// The About panel's release facts: the app's version and the support mail
// address, written into the panel's texts each time it is shown. The address
// is plain text, so it can be read and copied where no mail app opens.
#pragma once

#include "platform/reflection.h"

namespace orv {

class AcercaDe : public Component {
public:
    static const ClassInfo& Class();

    void OnEnable() override;

    Ref<Text> textoVersion;  // "1.4.0"
    Ref<Text> textoSoporte;  // "support@…"
};

}  // namespace orv
