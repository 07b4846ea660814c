/*
 * Cuts the metal hole before handing the contact to ExplodeOnHit; a collider without an attached
 * body skips the cut.
 */
#include "src/projectiles/PiercingRocket.h"

#include "engine/physics/Rigidbody2D.h"

namespace ff {

void PiercingRocket::OnValidImpact(Collider2D* other) {
    Rigidbody2D* body = other->attachedRigidbody();
    if (body && body->gameObject()->CompareTag("Metal")) CutMetalHole(other);
    ExplodeOnHit(other);
}

}  // namespace ff
