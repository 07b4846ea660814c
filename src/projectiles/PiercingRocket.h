#pragma once
// The piercing rocket: on contact with a piece whose body is tagged "Metal" it cuts the metal hole
// at once, before any part of its explosion has loaded, and then explodes with its own contact
// explosion (which clears the loose metal fragments) and no second hole.
#include "src/projectiles/BasicRocketController.h"

namespace ff {

class PiercingRocket : public BasicRocketController {
protected:
    void OnValidImpact(Collider2D* other) override;
    PooledObjectType ExplosionEffect() const override { return PooledObjectType::PiercingContactExplosion; }
    bool CutsMetalHole() const override { return false; }
};

}  // namespace ff
