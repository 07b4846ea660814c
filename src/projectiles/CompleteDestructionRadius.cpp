/*
 * Wood and stone skip the base class's break point and size: an Explodable goes whole with the
 * stored scorch type, and a collider without one falls back to the "Parent" root rule.
 */
#include "src/projectiles/CompleteDestructionRadius.h"

#include "src/projectiles/ImpactLinks.h"
#include "src/world/Explodable.h"

namespace ff {

void CompleteDestructionRadius::HitWood(Collider2D* other) {
    BreakCompletely(other);
}

void CompleteDestructionRadius::HitStone(Collider2D* other) {
    BreakCompletely(other);
}

void CompleteDestructionRadius::BreakCompletely(Collider2D* other) {
    ImpactLinks::RaiseAttackedCastle();
    if (auto* explodable = other->GetComponent<Explodable>()) {
        explodable->Explode({.scorch = true, .scorchType = scorchType});
        return;
    }
    BreakParentRoot(other);
}

}  // namespace ff
