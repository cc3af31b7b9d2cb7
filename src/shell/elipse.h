// The ellipse screen's object: no fields and no behaviour; its canvas shows
// only what the scene puts on it.
#pragma once

#include "platform/reflection.h"

namespace orv {

class Elipse : public Component {
public:
    static const ClassInfo& Class();
};

}  // namespace orv
