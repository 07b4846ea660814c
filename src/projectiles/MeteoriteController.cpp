/*
 * Drops contacts with the clean-up volume before the rocket's own handling sees them, and plays
 * the meteor's distant sound ahead of the rocket's finish.
 */
#include "src/projectiles/MeteoriteController.h"

#include "src/projectiles/ImpactLinks.h"

namespace ff {

void MeteoriteController::OnTriggerEnter2D(Collider2D* other) {
    if (other && other->CompareTag("ObjectDestroyer")) return;
    BasicRocketController::OnTriggerEnter2D(other);
}

void MeteoriteController::FinishImpact() {
    ImpactLinks::PlayDistantSound(transform()->position(), AudioEventType::Meteor_Explosion);
    BasicRocketController::FinishImpact();
}

}  // namespace ff
