#pragma once
// The rocket of the rapid launcher's three-shot bursts: a plain rocket, a kind of its own.
#include "src/projectiles/BasicRocketController.h"

namespace ff {

class RapidRocketController : public BasicRocketController {};

}  // namespace ff
