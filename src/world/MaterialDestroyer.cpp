#include "src/world/MaterialDestroyer.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "src/enemies/EnemyController.h"
#include "src/projectiles/Projectile.h"

namespace ff {

void MaterialDestroyer::OnTriggerEnter2D(Collider2D* other) {
    if (!other) return;
    GameObject* object = other->gameObject();
    for (const char* spared : {"Player1", "ObjectDestroyer", "Ground", "SkillRocket"}) {
        if (object->CompareTag(spared)) return;
    }
    Rigidbody2D* body = other->attachedRigidbody();
    if (!body) return;
    // Parking an enemy silently would leave its stage waiting for a death that never comes.
    if (EnemyController* enemy = EnemyController::FromCollider(other); enemy && !enemy->isDead) {
        Vec2 at = other->transform()->position();
        enemy->Die(at, transform()->position(), false, false);
    }
    // The shot is over: the player may fire again.
    if (auto* projectile = other->GetComponentInParent<Projectile>()) projectile->projectileDisabled.Raise();
    GameObject* carrier = body->gameObject();
    carrier->SetActive(false);
    carrier->transform()->SetPosition(kParking);
}

}  // namespace ff
