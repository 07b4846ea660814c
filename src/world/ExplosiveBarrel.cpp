/*
 * Turns hits, fire and blasts into one explosion of the barrel. Hard hits and arrow or impact
 * triggers go through TriggerExplosion, which starts the flash and invokes Explode later;
 * particles burn the barrel first; the hook set in Awake calls Explode directly. Explode and its
 * show variant both end in ExplodeSequence, which waits for one pooled template after another,
 * places each, then cuts the holes, plays the sound and destroys the object. triggered and burning
 * stop a second warning or fire, while hasExploded lets just one of the competing routes run the
 * sequence.
 */
#include "src/world/ExplosiveBarrel.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/terrain/DestructibleTerrain.h"
#include "src/frame/AssetLoader.h"
#include "src/frame/SoundManager.h"
#include "src/projectiles/BlastController.h"
#include "src/projectiles/DestructionRadius.h"
#include "src/projectiles/ImpactHooks.h"
#include "src/projectiles/KillerRadius.h"
#include "src/world/ExplosionParts.h"
#include "src/world/StructureFactory.h"
#include "src/world/WoodBarricade.h"

namespace ff {

namespace {
constexpr int kConcreteMask = 8;
constexpr int kGroundMask = 4096;
// Invoke finds a method by its name, so these strings must be the ones the constructor binds.
constexpr const char* kExplodeMethod = "Explode";
constexpr const char* kExplodeVisuallyMethod = "ExplodeVisually";

// The warning flash: after a first wait, 14 colour toggles that come faster and faster; the last
// falls at the explosion, 1.5 s after the warning began.
struct FlashPhase {
    int toggles;
    // Waited after each toggle of the phase, except after the final toggle of the last phase.
    float interval;  // s
};
constexpr float kFlashFirstWait = 0.2f;  // s
constexpr FlashPhase kFlashPhases[] = {{4, 0.2f}, {4, 0.1f}, {6, 0.05f}};

// Any colour but white turns white, so a renderer that starts white is red after an odd number of
// toggles and white after the fourteenth.
void ToggleFlashColour(SpriteRenderer& renderer) {
    renderer.color = renderer.color == Color::White() ? Color{1, 0, 0, 1} : Color::White();
}
}  // namespace

ExplosiveBarrel::ExplosiveBarrel() {
    BindMethod(kExplodeMethod, &ExplosiveBarrel::Explode);
    BindMethod(kExplodeVisuallyMethod, &ExplosiveBarrel::ExplodeVisually);
}

ExplosiveBarrel* ExplosiveBarrel::FromCollider(const Collider2D* collider) {
    return collider ? collider->gameObject()->GetComponentInParent<ExplosiveBarrel>() : nullptr;
}

void ExplosiveBarrel::Awake() {
    spriteRenderer = GetComponent<SpriteRenderer>();
    body = GetComponent<Rigidbody2D>();
    // The killer radius reaches barrels through this hook; it holds no barrel, so it may outlive them.
    ImpactHooks& hooks = ImpactHooks::Get();
    // The first barrel to wake installs the hook for all of them; going straight to Explode, it
    // skips the warning.
    if (!hooks.explodeBarrel) {
        hooks.explodeBarrel = [](Collider2D* collider) {
            if (ExplosiveBarrel* barrel = FromCollider(collider)) barrel->Explode();
        };
    }
}

void ExplosiveBarrel::OnCollisionEnter2D(const Collision2D& collision) {
    if (triggered || !collision.rigidbody) return;
    const float speed = collision.relativeVelocity.Length();
    // Both limits must be exceeded: 20 kg at 8 units/s carries 160 but is too slow, 10 kg at 12
    // units/s carries only 120, and 10 kg at 13 units/s starts the warning.
    if (speed > kHitSpeed && speed * collision.rigidbody->mass() > kHitMomentum) TriggerExplosion();
}

void ExplosiveBarrel::OnTriggerEnter2D(Collider2D* other) {
    if (triggered) return;
    if (other->CompareTag("Arrow") || other->CompareTag("impact")) TriggerExplosion();
}

void ExplosiveBarrel::OnParticleCollision(GameObject*) {
    // triggered is not tested, so a flashing barrel can also catch fire; whichever route reaches
    // Explode first wins.
    if (burning) return;
    burning = true;
    StartCoroutine(BurnThenExplode());
}

Routine ExplosiveBarrel::BurnThenExplode() {
    // This local lives in the coroutine's frame, so the test after the wait reads no member of a
    // barrel that may be gone.
    Ref<SpriteRenderer> renderer = spriteRenderer;
    co_await WoodBarricade::BurnPuffs(renderer, kBurnPuffs);
    if (!renderer) co_return;
    Explode();
}

void ExplosiveBarrel::TriggerExplosion() {
    // Explode does not set triggered, so hasExploded must refuse a warning for a barrel that was
    // set off at once.
    if (triggered || hasExploded) return;
    StartCoroutine(FlashRoutine());
    Invoke(kExplodeMethod, kWarningSeconds);
    triggered = true;
}

Routine ExplosiveBarrel::FlashRoutine() {
    Ref<SpriteRenderer> renderer = spriteRenderer;
    co_await WaitForSeconds{kFlashFirstWait};
    for (const FlashPhase& phase : kFlashPhases) {
        for (int i = 0; i < phase.toggles; ++i) {
            if (!renderer) co_return;
            ToggleFlashColour(*renderer);
            // The last toggle of all is the moment of the explosion; nothing waits after it.
            if (&phase != &kFlashPhases[std::size(kFlashPhases) - 1] || i + 1 < phase.toggles)
                co_await WaitForSeconds{phase.interval};
        }
    }
}

void ExplosiveBarrel::Explode() {
    if (hasExploded) return;
    // Set before any part is placed, because the barrel's own killer radius can reach it again
    // through the hook.
    hasExploded = true;
    ExplodeSequence(this, true);
}

// Setting triggered blocks a later warning, but Explode stays open: a killer radius arriving
// during the delay causes the full explosion, and ExplodeVisually then returns at once.
void ExplosiveBarrel::RandomVisualExposion() {
    StartCoroutine(WoodBarricade::BurnPuffs(spriteRenderer, WoodBarricade::kBurnPuffs));
    if (body) body->SetMass(kShowBurnMass);
    Invoke(kExplodeVisuallyMethod, Random::Range(kShowDelayLow, kShowDelayHigh));
    triggered = true;
}

void ExplosiveBarrel::ExplodeVisually() {
    if (hasExploded) return;
    hasExploded = true;
    ExplodeSequence(this, false);
}

Task<> ExplosiveBarrel::ExplodeSequence(Ref<ExplosiveBarrel> self, bool withDamage) {
    const Vec2 centre = transform()->position();
    if (withDamage) {
        GameObject* radiusTemplate =
            co_await AssetLoader::GetPooledObject(PooledObjectType::DestructionRadius);
        // The barrel can be destroyed while a template loads, and the setup reads its fields, so
        // self is tested after each wait.
        if (!self || !radiusTemplate) co_return;
        PlaceExplosionPart(radiusTemplate, centre, [&](GameObject& part) {
            if (auto* radius = part.GetComponent<DestructionRadius>())
                radius->Setup(destructionRadius, scorchType, DestructionType::Regular, kMetalDamage);
        });
        GameObject* killerTemplate = co_await AssetLoader::GetPooledObject(PooledObjectType::KillerRadius);
        if (!self || !killerTemplate) co_return;
        PlaceExplosionPart(killerTemplate, centre, [&](GameObject& part) {
            if (auto* killer = part.GetComponent<KillerRadius>())
                killer->Setup(killerRadius, DamageKind::Barrel, playerDamage);
        });
    }
    GameObject* blastTemplate = co_await AssetLoader::GetPooledObject(PooledObjectType::BlastForce);
    if (!self || !blastTemplate) co_return;
    // The show explosion happens where the barrel has rolled to by then.
    const Vec2 at = withDamage ? centre : transform()->position();
    PlaceExplosionPart(blastTemplate, at, [&](GameObject& part) {
        if (auto* blast = part.GetComponent<BlastController>())
            blast->Setup(blastRadius, blastForce, blastLifetime, 0.0f);
    });
    GameObject* effectTemplate = co_await AssetLoader::GetPooledObject(PooledObjectType::RegularExplosion);
    if (!self || !effectTemplate) co_return;
    PlaceExplosionPart(effectTemplate, at, [&](GameObject& part) {
        part.transform()->SetLocalScale({animationSize, animationSize});
    });
    // The show position is read once more, since the barrel may have rolled on while the effect
    // template loaded.
    CutHoles(withDamage ? centre : transform()->position());
    PlayExplosionSound();
    Destroy(gameObject());
}

void ExplosiveBarrel::CutHoles(Vec2 centre) const {
    const float size = static_cast<float>(groundHoleSize);
    // With groundHoleSize 13 and no penetration the concrete hole is 13 * 0.7 = 9.1 units wide,
    // while the ground hole keeps 13.
    const float concreteSize = penetrateConcrete ? size : size * kConcreteShare;
    DestructibleTerrain::Stamp({.shape = groundStamp,
                                .centre = centre,
                                .width = concreteSize,
                                .height = concreteSize,
                                .angle = Random::Range(0.0f, kMaxHoleTurn),
                                .layerMask = kConcreteMask});
    DestructibleTerrain::Stamp({.shape = groundStamp,
                                .centre = centre,
                                .width = size,
                                .height = size,
                                .angle = Random::Range(0.0f, kMaxHoleTurn),
                                .layerMask = kGroundMask});
    // The metal hole turns with the barrel; the two above each draw their own random angle.
    DestructibleTerrain::Stamp({.shape = metalStamp,
                                .centre = centre,
                                .width = metalHoleSize,
                                .height = metalHoleSize,
                                .angle = transform()->rotation(),
                                .layerMask = LayerMask::GetMask({kStructureLayer})});
}

void ExplosiveBarrel::PlayExplosionSound() const {
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlayEvent(isBarrel ? AudioEventType::Barrel_Explosion : AudioEventType::Wooden_Box_explosion);
}

}  // namespace ff
