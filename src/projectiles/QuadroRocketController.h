#pragma once
// The rocket of the four-shot launcher: a plain rocket, a kind of its own for its weapon's templates.
#include "src/projectiles/BasicRocketController.h"

namespace ff {

class QuadroRocketController : public BasicRocketController {};

}  // namespace ff
