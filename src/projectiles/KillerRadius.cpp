/*
 * Sorts the contacts of a short-lived trigger: the shield test comes first, then the tag picks the
 * enemy, device or player branch. Setup supplies the radius, kind and player damage that later
 * contacts read, while enabling clears the player flag and arms the removal.
 */
#include "src/projectiles/KillerRadius.h"

#include "src/enemies/EnemyController.h"
#include "src/player/PlayerController.h"
#include "src/projectiles/ImpactLinks.h"

namespace ff {

KillerRadius::KillerRadius() {
    BindMethod("Deactivate", &KillerRadius::Deactivate);
}

void KillerRadius::Awake() {
    circle = GetComponent<CircleCollider2D>();
}

void KillerRadius::OnEnable() {
    hasHitPlayer = false;
    Invoke("Deactivate", kLifetime);
}

void KillerRadius::Setup(float radius, DamageKind kind_, int playerDamage_) {
    if (circle) circle->SetRadius(radius);
    kind = kind_;
    damageToPlayer = playerDamage_;
}

void KillerRadius::Deactivate() {
    Destroy(gameObject());
}

void KillerRadius::OnTriggerEnter2D(Collider2D* other) {
    // The test takes the touched object's own position, not the point of overlap, so a wide
    // collider that reaches into a bubble is still hit when its origin lies outside.
    if (ImpactLinks::IsShielded(other->transform()->position())) return;
    if (other->CompareTag("Enemy")) {
        HitEnemy(other);
    } else if (kind == DamageKind::NoPlayerDmg || !other->CompareTag("Player1")) {
        HitDevice(other);
    } else if (!hasHitPlayer) {
        HitPlayer();
    }
}

void KillerRadius::HitEnemy(Collider2D* other) {
    // Raised before the lookup, so a dead enemy's collider still raises the event.
    ImpactLinks::RaiseAttackedCastle();
    EnemyController* enemy = EnemyController::FromCollider(other);
    if (!enemy || enemy->isDead) return;
    enemy->DamageEnemy(other->transform()->position(), transform()->position(), false, false, kind);
}

void KillerRadius::HitDevice(Collider2D* other) {
    const ImpactHooks& hooks = ImpactHooks::Get();
    if (other->CompareTag("Barrel")) {
        ImpactHooks::Call(hooks.explodeBarrel, other);
    } else if (other->CompareTag("FrostCage")) {
        ImpactHooks::Call(hooks.damageCage, other);
    } else if (other->CompareTag("FrostCannon")) {
        ImpactHooks::Call(hooks.damageCannon, other);
    } else if (other->CompareTag("Generator")) {
        if (hooks.disableGenerator) hooks.disableGenerator(other, transform()->position());
    }
}

void KillerRadius::HitPlayer() {
    // Set before the damage, so a player with two colliders in the circle loses the default 60,
    // not 120.
    hasHitPlayer = true;
    if (PlayerController* player = ImpactLinks::LivingPlayer()) {
        player->Health().ReceiveDamage(damageToPlayer, transform()->position(), true);
    }
}

}  // namespace ff
