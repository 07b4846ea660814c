/*
 * Runs a grenade that goes off repeatedly, on contact or when lying still. Both triggers call
 * Explode, which raises the count at once and starts a sequence that waits for its explosion
 * parts. Sequences can overlap, and the first one to finish with the count at bounceAmount ends
 * the grenade.
 */
#include "src/projectiles/BouncingGrenadeController.h"

#include "engine/core/Random.h"
#include "engine/physics/Collision2D.h"
#include "src/projectiles/GrenadeController.h"
#include "src/projectiles/ImpactLinks.h"

namespace ff {

BouncingGrenadeController::BouncingGrenadeController() {
    BindMethod("Rearm", &BouncingGrenadeController::Rearm);
}

void BouncingGrenadeController::OnEnable() {
    Projectile::OnEnable();
    explosions = 0;
    spinSpeed = Random::Range(GrenadeController::kMinSpin, GrenadeController::kMaxSpin);
    armed = true;
    positionsSeen = 0;
}

void BouncingGrenadeController::FixedUpdate() {
    // spinSpeed is added whole at each physics step, not scaled by time.
    transform()->SetRotation(transform()->rotation() + spinSpeed);
    const Vec2 now = transform()->position();
    // All three earlier positions must be close, so a single slow step does not count as rest. The
    // fourth step after enabling is the first that can pass. This path ignores `armed`, and the
    // history is not cleared, so a resting grenade goes off again at the next step.
    if (positionsSeen >= 3 && Vec2::Distance(now, oldestPosition) <= kRestDistance &&
        Vec2::Distance(now, middlePosition) <= kRestDistance &&
        Vec2::Distance(now, newestPosition) <= kRestDistance) {
        Explode();
    }
    oldestPosition = middlePosition;
    middlePosition = newestPosition;
    newestPosition = now;
    if (positionsSeen < 3) ++positionsSeen;
}

void BouncingGrenadeController::OnCollisionEnter2D(const Collision2D& collision) {
    // Further contacts within kRearmSeconds belong to the same bounce and cost no explosion.
    if (armed) {
        Explode();
        armed = false;
        Invoke("Rearm", kRearmSeconds);
    }
    if (collision.gameObject && collision.gameObject->CompareTag("Barrel")) {
        NotifyEnded();
        gameObject()->SetActive(false);
    }
}

void BouncingGrenadeController::Explode() {
    ++explosions;
    ExplodeSequence(this);
}

Task<> BouncingGrenadeController::ExplodeSequence(Ref<BouncingGrenadeController> self) {
    // Several explosions may be on their way at once; the last one ends the grenade, and the
    // others still go off where they started.
    const Vec2 at = transform()->position();
    // The tuning, position and concrete flag are copied before the wait, because the grenade may
    // be destroyed by the time the holes are cut.
    const ExplosiveTuning tuning = *this;
    const bool fullConcrete = penetrateConcrete;
    ExplosionKit::Request request{.strength = tuning.Strength(),
                                  .places = {.impactAt = at, .effectAt = at},
                                  .kind = DamageKind::Grenade,
                                  .radiusKey = ExplosionKit::DestructionRadiusKey(destructionType),
                                  .radiusType = destructionType};
    // This condition never turns false, so the parts are still wanted after the grenade has ended.
    std::function<bool()> always = [] { return true; };
    Task<bool> parts = ExplosionKit::SpawnParts(std::move(request), std::move(always));
    co_await parts;
    ExplosionKit::CutHoles(tuning, at, fullConcrete, at, Random::Range(0.0f, ExplosionKit::kMaxCraterTurn));
    ImpactLinks::PlayDistantSound(at, AudioEventType::Grenade_Explosion);
    ImpactLinks::RaiseAttackedCastle();
    // An overlapping sequence may already have destroyed the grenade, and Deactivate reads its
    // members.
    if (self) Deactivate();
}

void BouncingGrenadeController::Deactivate() {
    // Counts explosions started, not finished: with bounceAmount 5 and five under way, the first
    // to finish ends the grenade.
    if (explosions < bounceAmount) return;
    NotifyEnded();
    Destroy(gameObject());
}

}  // namespace ff
