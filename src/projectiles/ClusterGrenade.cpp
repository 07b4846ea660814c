/*
 * Bursts into a fan of five bomblets when its fuse runs out. Awake fixes the fan's directions,
 * FixedUpdate burns the fuse, and Explode starts the burst routine once, guarded by `bursting`.
 * The routine waits for the explosion and then for the fragment template before it launches the
 * bomblets and ends the grenade.
 */
#include "src/projectiles/ClusterGrenade.h"

#include "engine/core/Random.h"
#include "engine/time/Time.h"
#include "src/frame/AssetLoader.h"
#include "src/projectiles/ImpactLinks.h"

namespace ff {

namespace {

Vec2 TurnedUp(float degrees) {
    // Positive angles lean left: 0 gives (0, 1) and 90 gives (-1, 0).
    const float radians = degrees * kDeg2Rad;
    return {-std::sin(radians), std::cos(radians)};
}

}  // namespace

void ClusterGrenade::Awake() {
    GrenadeController::Awake();
    // Each call draws its own jitter, and the outer two directions double it along with the angle.
    // An angle of 15 without jitter gives 30, 15, 0, -15 and -30 degrees.
    auto jittered = [this] { return fragmentsAngle + Random::Range(-kAngleJitter, kAngleJitter); };
    directions[0] = TurnedUp(2.0f * jittered());
    directions[1] = TurnedUp(jittered());
    directions[2] = TurnedUp(0.0f);
    directions[3] = TurnedUp(-jittered());
    directions[4] = TurnedUp(-2.0f * jittered());
}

void ClusterGrenade::OnEnable() {
    Projectile::OnEnable();
    StartCoroutine(BlinkRoutine());
    ResetFlight();
    // Has to run before the sprite and collider are used below.
    CacheParts();
    if (bodySprite) {
        bodySprite->SetEnabled(true);
        bodySprite->color = Color::White();
    }
    if (bodyCollider) bodyCollider->SetEnabled(true);
    bursting = false;
}

void ClusterGrenade::FixedUpdate() {
    if (!landed) Spin();
    if (fuseLeft > 0.0f) {
        // The fuse stops during a burst; the explosion comes one step after it reaches zero.
        if (!bursting) fuseLeft -= Time::fixedDeltaTime();
    } else if (!bursting) {
        Explode();
    }
}

void ClusterGrenade::Explode() {
    if (bursting) return;
    bursting = true;
    BurstRoutine(this);
}

Task<> ClusterGrenade::BurstRoutine(Ref<ClusterGrenade> self) {
    // Taken before the waits, so the bomblets start where the burst began even if the grenade
    // moves on.
    const Vec2 burstPoint = transform()->position();
    Task<bool> exploded = SpawnExplosion(self, burstPoint);
    if (!co_await exploded) co_return;
    ImpactLinks::RaiseAttackedCastle();
    GameObject* fragmentTemplate = co_await AssetLoader::GetPooledObject(PooledObjectType::Cluster_Fragment);
    // The directions, offset and forces are members, so they may be read only while the grenade
    // still exists.
    if (!self) co_return;
    // Without a template no bomblets fly, but the grenade still reports its end and is destroyed.
    if (fragmentTemplate) {
        for (const Vec2& direction : directions) {
            GameObject* fragment = Instantiate(fragmentTemplate, burstPoint + fragmentOffset, 0.0f);
            fragment->SetActive(true);
            if (auto* shot = fragment->GetComponent<Projectile>())
                shot->Shoot(direction, Random::Range(forces[0], forces[1]));
        }
    }
    NotifyEnded();
    Destroy(gameObject());
}

}  // namespace ff
