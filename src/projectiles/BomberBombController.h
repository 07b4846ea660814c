#pragma once
// A bomb of the bomber plane: it explodes like a plain rocket, with the same defaults.
#include "src/projectiles/BasicRocketController.h"

namespace ff {

class BomberBombController : public BasicRocketController {};

}  // namespace ff
