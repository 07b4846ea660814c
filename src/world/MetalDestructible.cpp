/*
 * Answers a hard contact with sparks at the first contact point and a metal sound at the object's
 * position. Each effect has its own lock, released by a delayed call after a random 0.4 to 0.6 s,
 * so a rattling object does not repeat them on every contact.
 */
#include "src/world/MetalDestructible.h"

#include "engine/core/Random.h"
#include "src/frame/SceneReference.h"
#include "src/frame/SoundManager.h"
#include "src/projectiles/ParticleEmitter.h"
#include "src/world/WorldLinks.h"

namespace ff {

namespace {
constexpr float kLockMin = 0.4f, kLockMax = 0.6f;  // s
}  // namespace

void MetalDestructible::Awake() {
    BindMethod("ResetHitEffect", &MetalDestructible::ResetHitEffect);
    BindMethod("ResetCollisionSound", &MetalDestructible::ResetCollisionSound);
}

void MetalDestructible::Start() {
    playerBody = WorldLinks::PlatformBody();
}

void MetalDestructible::OnCollisionEnter2D(const Collision2D& collision) {
    if (!(collision.relativeVelocity.Length() > kSparkSpeed)) return;
    // The player's platform body is barred from the sparks alone; its hard contacts still reach
    // the sound below. The lock is taken even if no emitter or contact point exists.
    if (!hitEffectLock && collision.rigidbody != playerBody.Get()) {
        hitEffectLock = true;
        Invoke("ResetHitEffect", Random::Range(kLockMin, kLockMax));
        ParticleEmitter* effects = ParticleEmitter::Instance();
        if (effects && !collision.contacts.empty()) effects->GetMetalSparks(collision.contacts[0].point);
    }
    if (!collisionSoundLock) {
        Required<SoundManager>([&](SoundManager& sound) {
            sound.PlayCollisionSound(CollisionSoundMaterial::Metal, transform()->position());
        });
        collisionSoundLock = true;
        Invoke("ResetCollisionSound", Random::Range(kLockMin, kLockMax));
    }
}

}  // namespace ff
