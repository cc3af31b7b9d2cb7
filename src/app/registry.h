// Every component class of the app, registered for the scene loader.
#pragma once

#include "platform/reflection.h"

namespace orv {

const Registry& AppRegistry();

}  // namespace orv
