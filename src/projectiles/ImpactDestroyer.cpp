/*
 * Enabling the object arms a timed switch-off, and until that fires the trigger callback sorts
 * contacts by tag. The object is deactivated, not destroyed, so a later enable starts a fresh run.
 */
#include "src/projectiles/ImpactDestroyer.h"

#include "engine/physics/Collider2D.h"
#include "src/projectiles/ImpactHooks.h"
#include "src/world/Explodable.h"

namespace ff {

ImpactDestroyer::ImpactDestroyer() {
    // Invoke finds the method by this string, so it must match the one used in OnEnable.
    BindMethod("Deactivate", &ImpactDestroyer::Deactivate);
}

void ImpactDestroyer::OnEnable() {
    Invoke("Deactivate", kLifetime);
}

void ImpactDestroyer::Deactivate() {
    gameObject()->SetActive(false);
}

void ImpactDestroyer::OnTriggerEnter2D(Collider2D* other) {
    GameObject* object = other->gameObject();
    if (object->CompareTag("Metal")) {
        if (!other->GetComponent<Explodable>()) Destroy(object);
    } else if (object->CompareTag("Chest")) {
        ImpactHooks::Call(ImpactHooks::Get().chestReward, other);
    }
}

}  // namespace ff
