/*
 * Turns a dying enemy's figure into a loose physics body, and switches collisions between a whole
 * object tree and one collider.
 */
#include "src/enemies/EnemyRagdoll.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

namespace ff {

Rigidbody2D* EnemyRagdoll::Release(GameObject& figure, Rigidbody2D* holderBody, Vec2 source) {
    // Read before the holder is stopped below, or the figure would start at rest.
    const Vec2 velocity = holderBody ? holderBody->velocity() : Vec2{};
    if (holderBody) {
        holderBody->SetVelocity({});
        holderBody->SetSimulated(false);
    }
    auto* body = figure.GetComponent<Rigidbody2D>();
    if (!body) body = figure.AddComponent<Rigidbody2D>();
    body->SetBodyType(RigidbodyType2D::Dynamic);
    body->SetMass(kMass);
    body->SetAngularDrag(kAngularDrag);
    body->SetVelocity(velocity);
    if (source != Vec2{}) {
        // With the source 2 units to the left at the same height, the impulse is (40, 0), which
        // adds 5 units/s to the 8 kg body.
        body->AddForceAtPosition((body->position() - source) * kSourcePush, source, ForceMode2D::Impulse);
    }
    return body;
}

void EnemyRagdoll::IgnoreCollisions(GameObject& root, Collider2D* other, bool ignore) {
    if (!other) return;
    for (Collider2D* own : root.GetComponentsInChildren<Collider2D>(true)) {
        // The other collider may itself lie under the root, and must not be paired with itself.
        if (own != other) Physics2D::IgnoreCollision(own, other, ignore);
    }
}

}  // namespace ff
