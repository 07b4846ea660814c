/*
 * Runs the damage to the mage's cage and to the cannon whose frost mends it. Awake installs two
 * hooks, through which hits reach DamageCage and DamageCannon, and OnDestroy clears them. The two
 * are linked by isCannonDestroyed: while it is false, a crack fades and the health it cost is
 * given back; once it is true, hits add up until FreeMage runs. FreeMage takes the cage apart
 * first, then waits for the blast template before the blast, the camera move and the effects.
 */
#include "src/world/MageWomanController.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "src/frame/AssetLoader.h"
#include "src/frame/SoundManager.h"
#include "src/player/CameraController.h"
#include "src/projectiles/BlastController.h"
#include "src/projectiles/ImpactHooks.h"
#include "src/world/Explodable.h"
#include "src/world/ExplosionParts.h"

namespace ff {

namespace {
constexpr Color kClearWhite{1, 1, 1, 0};
constexpr float kPieceDissolveLow = 2.0f, kPieceDissolveHigh = 4.0f, kPieceDissolveSeconds = 2.0f;
constexpr float kBlastRadius = 7.0f, kBlastLifetime = 0.14f;
constexpr int kBlastForce = 600;

void SetColour(const Ref<SpriteRenderer>& sprite, Color colour) {
    if (sprite) sprite->color = colour;
}
}  // namespace

MageWomanController* MageWomanController::FromCollider(const Collider2D* collider) {
    return collider ? collider->gameObject()->GetComponentInParent<MageWomanController>() : nullptr;
}

void MageWomanController::Awake() {
    Singleton<MageWomanController>::Awake();
    // An instance that is not the current one stops here and installs nothing; OnDestroy makes the
    // same test, so such an instance cannot clear the hooks of the current one.
    if (Instance() != this) return;
    actors.mage = this;
    actorsLink = Provider<LevelRescueActors>::Register(actors);
    ImpactHooks& hooks = ImpactHooks::Get();
    // The functions hold no instance. They search upwards from the struck collider, so a hit on
    // any child collider reaches the controller above it, and other colliders are ignored.
    hooks.damageCage = [](Collider2D* collider) {
        if (MageWomanController* mage = FromCollider(collider)) mage->DamageCage();
    };
    hooks.damageCannon = [](Collider2D* collider) {
        if (MageWomanController* mage = FromCollider(collider)) mage->DamageCannon();
    };
}

void MageWomanController::OnDestroy() {
    if (Instance() == this) {
        ImpactHooks::Get().damageCage = nullptr;
        ImpactHooks::Get().damageCannon = nullptr;
        actors.mage = nullptr;
    }
    Singleton<MageWomanController>::OnDestroy();
}

void MageWomanController::Start() {
    // The placeholder enemy sits on the parent of the first piece, so it has to be found before
    // FreeMage detaches the pieces.
    if (!explodableParts.empty() && explodableParts[0]) {
        if (Transform* holder = explodableParts[0]->transform()->parent())
            placeholder = holder->gameObject()->GetComponent<FakeEnemyController>();
    }
}

void MageWomanController::DamageCage() {
    // The switch looks at the health before the hit: 3 shows the first crack, 2 the second, 1
    // frees the mage. For other values the count still drops, but nothing else happens.
    const int health = cageHealth;
    cageHealth = health - 1;
    switch (health) {
        case 3:
            ShowCrack(1);
            break;
        case 2:
            // ShowCrack hides the intact cage alone, so the first crack has to be cleared here
            // before the second appears.
            SetColour(cageSprites.size() > 1 ? cageSprites[1] : Ref<SpriteRenderer>{}, Color::Clear());
            ShowCrack(2);
            break;
        case 1:
            FreeMage(this);
            return;
        default:
            return;
    }
    SoundManager::PlayIfPresent(AudioEventType::Ice_Cracked);
    // With the cannon standing, a hit at 3 takes the health to 2 and back to 3. With it destroyed,
    // three hits count 3, 2, 1 and the third frees the mage.
    if (!isCannonDestroyed) {
        ++cageHealth;  // the frost mends the crack: the cage never gets past its first
        Heal(health == 3 ? 1 : 2);
    }
}

void MageWomanController::ShowCrack(int crackSprite) {
    // Running fades end before the colours are set; a live tween would overwrite them at its next
    // step.
    StopHealing();
    if (cageSprites.empty() || static_cast<size_t>(crackSprite) >= cageSprites.size()) return;
    SetColour(cageSprites[0], Color::Clear());
    SetColour(cageSprites[static_cast<size_t>(crackSprite)], Color::White());
}

// The crack fades out while the intact cage fades back in.
void MageWomanController::Heal(int crackSprite) {
    if (static_cast<size_t>(crackSprite) >= cageSprites.size()) return;
    Ref<SpriteRenderer> crack = cageSprites[static_cast<size_t>(crackSprite)], intact = cageSprites[0];
    // Shared by the getter and the setter, which outlive this call. At 0.25 the crack has alpha
    // 0.75 and the intact cage 0.25.
    auto amount = std::make_shared<float>(0.0f);
    healing.push_back(Tweens::To(
                          gameObject(), [amount] { return *amount; },
                          [amount, crack, intact](float mended) {
                              *amount = mended;
                              SetColour(crack, Color::Lerp(Color::White(), kClearWhite, mended));
                              SetColour(intact, Color::Lerp(kClearWhite, Color::White(), mended));
                          },
                          1.0f, kHealSeconds)
                          .SetDelay(kHealDelay)
                          .SetEase(Ease::Linear));
}

void MageWomanController::StopHealing() {
    for (Tween& tween : healing) tween.Kill();
    healing.clear();
}

void MageWomanController::DamageCannon() {
    const int health = cannonHealth;
    cannonHealth = health - 1;
    // Tests for exactly 1 before the hit, so later hits, which keep lowering the count, do not
    // break the cannon again.
    if (health == 1) BreakCannon();
}

void MageWomanController::BreakCannon() {
    // Frost and parts leave their parents before canonAnim is switched off, so whatever hung below
    // it stays active.
    if (frost) {
        frost->transform()->SetParent(nullptr);
        frost->Stop();
    }
    for (const Ref<PolygonCollider2D>& part : cannonParts) {
        if (!part) continue;
        part->SetEnabled(true);
        if (Rigidbody2D* body = part->attachedRigidbody()) body->SetBodyType(RigidbodyType2D::Dynamic);
        part->transform()->SetParent(nullptr);
    }
    if (canonAnim) canonAnim->SetActive(false);
    isCannonDestroyed = true;
}

void MageWomanController::RemoveObjects() {
    if (womanAnim) Destroy(womanAnim->gameObject());
    if (canonAnim) Destroy(canonAnim.Get());
    // Without this the cage would go on mending after the cannon is gone.
    isCannonDestroyed = true;
}

Task<> MageWomanController::FreeMage(Ref<MageWomanController> self) {
    freed = true;
    StopHealing();
    for (const Ref<SpriteRenderer>& sprite : cageSprites) {
        if (sprite) sprite->gameObject()->SetActive(false);
    }
    if (placeholder && !placeholder->isDead) placeholder->Die({}, {}, false, false);
    for (const Ref<Rigidbody2D>& part : explodableParts) {
        if (!part) continue;
        // Once detached, a piece is no longer destroyed along with this object while it dissolves.
        part->transform()->SetParent(nullptr);
        part->gameObject()->SetActive(true);
        part->SetAngularVelocity(
            static_cast<float>(Random::Range(static_cast<int>(kSpinLow), static_cast<int>(kSpinHigh))));
        Explodable::DissolveParticleWithShader(part->gameObject(), kPieceDissolveLow, kPieceDissolveHigh,
                                               kPieceDissolveSeconds);
    }
    GameObject* blastTemplate = co_await AssetLoader::GetPooledObject(PooledObjectType::BlastForce);
    // This object may have been destroyed during the wait, so self is tested before any member is
    // used.
    if (!self) co_return;
    PlaceExplosionPart(blastTemplate, transform()->position(), [](GameObject& part) {
        if (auto* blast = part.GetComponent<BlastController>())
            blast->Setup(kBlastRadius, kBlastForce, kBlastLifetime, 0.0f);
    });
    // Without the woman there is nobody to show: the blast has been placed, but the zoom, the
    // trigger and the effects are skipped.
    if (!womanAnim) co_return;
    if (CameraController* camera = CameraController::Instance()) {
        const float x = camera->transform()->position().x;
        camera->ZoomPosition({x + kZoomOffsetX, kZoomY}, kZoomSize, kZoomSeconds, 0.0f);
        // The callback looks the camera up again, as it may have gone by then, and subtracts the
        // offset from its current x. If the camera moved on by 2 meanwhile, the way back keeps
        // those 2.
        Tweens::DelayedCall(gameObject(), kZoomBackAfter, [] {
            if (CameraController* later = CameraController::Instance()) {
                const float now = later->transform()->position().x;
                later->ZoomPosition({now - kZoomOffsetX, 0.0f}, kZoomBackSize, kZoomSeconds, 0.0f);
            }
        });
    }
    womanAnim->SetTrigger("free");
    if (foundation) foundation->Play();
    if (flash) flash->Play();
}

}  // namespace ff
