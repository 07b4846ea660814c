/*
 * Ends a bullet at its first contact with a relevant tag, using bulletHit as a latch that OnEnable
 * clears.
 */
#include "src/projectiles/BulletController.h"

#include "src/player/PlayerDynamicHolder.h"
#include "src/projectiles/ImpactLinks.h"

namespace ff {

void BulletController::OnEnable() {
    bulletHit = false;
}

void BulletController::Update() {
    const float y = transform()->position().y;
    if (y < kLowestY || y > kHighestY) gameObject()->SetActive(false);
}

void BulletController::OnTriggerEnter2D(Collider2D* other) {
    if (bulletHit) return;
    const bool ground = other->CompareTag("Ground") || other->CompareTag("Barrel");
    const bool player = other->CompareTag("Player1");
    // Other tags leave the latch open, so the bullet flies on through them. A shield ends it
    // without sound or damage.
    if (!ground && !player && !other->CompareTag("EnergyShield")) return;
    bulletHit = true;
    if (ground) ImpactLinks::PlaySound(AudioEventType::Ground_Impact);
    if (player) {
        ImpactLinks::PlaySound(AudioEventType::Player_Impact);
        // Damage goes to the current gunner, not to the struck collider; without one the bullet
        // still ends.
        if (PlayerController* hit = PlayerDynamicHolder::Gunner()) {
            hit->Health().ReceiveDamage(kPlayerDamage, Vec2{}, false);
        }
    }
    Destroy(gameObject());
}

}  // namespace ff
