/*
 * Runs a single explosion from any of several triggers. Explode sets the flag and starts
 * ExplodeSequence, which waits for ExplosionKit to spawn the damage parts before it cuts craters,
 * plays the sound and removes the object.
 */
#include "src/projectiles/DynamiteController.h"

#include "src/projectiles/ImpactLinks.h"
#include "src/projectiles/KillerRadius.h"

namespace ff {

void DynamiteController::OnTriggerEnter2D(Collider2D* other) {
    if (other && (other->CompareTag("Arrow") || other->CompareTag(KillerRadius::kTag))) Explode();
}

void DynamiteController::Explode() {
    // The fuse and a blast may both reach the stick before it is gone: one explosion.
    if (exploded) return;
    // Set before the sequence starts, because the sequence can suspend and leave time for another
    // trigger.
    exploded = true;
    ExplodeSequence(this);
}

Task<> DynamiteController::ExplodeSequence(Ref<DynamiteController> self) {
    const Vec2 blastPoint = transform()->position();
    // Impact and effect keep the starting point, while the destruction place is read when it is
    // asked for.
    ExplosionKit::Request request{
        .strength = {playerDamage, DestructionType::Regular, destructionRadius, scorchType, killerRadius,
                     blastRadius, blastForce, blastLifetime, animationSize},
        .places = {.destructionAt = [self] { return self->transform()->position(); },
                   .impactAt = blastPoint,
                   .effectAt = blastPoint},
        .radiusKey = destrouctionType == DestructionType::Regular ? PooledObjectType::DestructionRadius
                                                                  : PooledObjectType::CompleteDestructionRadius,
        .radiusType = DestructionType::Regular};
    std::function<bool()> alive = [self] { return bool(self); };
    Task<bool> parts = ExplosionKit::SpawnParts(std::move(request), std::move(alive));
    // A false result ends the sequence here, before any crater, sound or removal.
    if (!co_await parts) co_return;
    ExplosionKit::CutCraters(shape, transform()->position(), static_cast<float>(groundHoleSize), penetrateConcrete,
                             kConcreteShare);
    ImpactLinks::PlaySound(AudioEventType::Wooden_Box_explosion);
    // Detached before the Destroy below, which would take a child fuse along.
    if (initialFuse) initialFuse->transform()->SetParent(nullptr);
    Destroy(gameObject());
}

}  // namespace ff
