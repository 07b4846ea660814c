#include "src/world/Bone.h"

#include <array>

#include "src/projectiles/KillerRadius.h"

namespace ff {

void Bone::Start() {
    body = GetComponent<Rigidbody2D>();
    polygon = GetComponent<PolygonCollider2D>();
}

void Bone::OnTriggerEnter2D(Collider2D* other) {
    if (!stillTrigger || checkPending || !other->CompareTag(KillerRadius::kTag)) return;
    checkPending = true;
    StartCoroutine(Check());
}

// Every solid collider counts, on any layer: a bone that turned solid inside one would be thrown out.
Routine Bone::Check() {
    co_await EndOfFrame{};
    checkPending = false;
    if (!polygon || !body) co_return;
    ContactFilter2D solidOnly;
    solidOnly.useTriggers = false;
    std::array<Collider2D*, kOverlapResults> found{};
    if (polygon->Overlap(solidOnly, found) > 0) co_return;
    polygon->SetIsTrigger(false);
    body->SetBodyType(RigidbodyType2D::Dynamic);
    stillTrigger = false;
}

}  // namespace ff
