#pragma once
// The common base of the probes placed with a melee enemy; it has no behaviour of its own.
#include "engine/core/GameObject.h"

namespace ff {

class EnemyAnimationTrigger : public Component {};

}  // namespace ff
