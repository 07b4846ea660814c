#pragma once
// The smaller rock of the meteor skills: it comes down the chooser's diagonal and goes off like a
// rocket at its first solid contact, with the meteor's explosion and sound. An object destroyer
// (the level's clean-up volume) never sets it off.
#include "src/projectiles/BasicRocketController.h"

namespace ff {

class MeteoriteController : public BasicRocketController {
public:
    void OnTriggerEnter2D(Collider2D* other) override;

protected:
    PooledObjectType ExplosionEffect() const override { return PooledObjectType::MeteorExplosion; }
    // The structure damage goes where the rock's impact point is, not onto the struck collider.
    bool PlacesRadiusAtImpact() const override { return true; }
    bool PlaysImpactSound() const override { return false; }
    void FinishImpact() override;
};

}  // namespace ff
