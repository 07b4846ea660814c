#pragma once
// The smart rocket: steered like the controllable one; it keeps its heading when it ends.
#include "src/projectiles/SteerableRocket.h"

namespace ff {

class SmartRocketController : public SteerableRocket {};

}  // namespace ff
