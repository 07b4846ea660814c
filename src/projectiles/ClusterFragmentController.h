#pragma once
// A bomblet of the cluster grenade: it explodes like a plain rocket with its own small explosion
// effect, and is switched off at the end of its impact instead of destroyed, since the grenade
// launches it again.
#include "src/projectiles/BasicRocketController.h"

namespace ff {

class ClusterFragmentController : public BasicRocketController {
protected:
    PooledObjectType ExplosionEffect() const override { return PooledObjectType::ClusterFragmetExplosion; }
    void FinishImpact() override { gameObject()->SetActive(false); }
};

}  // namespace ff
