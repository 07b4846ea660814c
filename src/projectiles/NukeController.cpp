/*
 * Detonates the bomb at its first valid contact and chooses between the explosion with and without
 * a flash. The showFlash flag is read when the effect is requested and again when it arrives,
 * because the stage can be passed in between. The flash object found then is remembered so that
 * DisableFlash can still put it out.
 */
#include "src/projectiles/NukeController.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "src/frame/AssetLoader.h"
#include "src/level/LevelProgression.h"
#include "src/player/CameraController.h"
#include "src/projectiles/ExplosionKit.h"

namespace ff {

namespace {

constexpr int kPlayerProjectileLayer = 10;
constexpr const char* kFlashChild = "NukeFlash";

}  // namespace

void NukeController::Start() {
    if (LevelProgression* progression = LevelProgression::Instance())
        stagePassed = progression->stagePassed.Subscribe([this] { DisableFlash(); });
    if (const CameraController* camera = CameraController::Instance(); camera && camera->isCameraMoving)
        showFlash = false;
    bombSprite = GetComponentInChildren<SpriteRenderer>();
    // These are the four pooled kinds a detonation can spawn; they are requested here ahead of use
    // and the results are not kept.
    for (PooledObjectType key :
         {PooledObjectType::BlastForce, PooledObjectType::KillerRadius, PooledObjectType::NukeSkillExplosion,
          PooledObjectType::NukeSkillExplosionNoFlash})
        AssetLoader::GetPooledObject(key);
}

void NukeController::OnEnable() {
    Projectile::OnEnable();
    ResetCharge();
    // A reused bomb must not inherit the flash state or the flash object of its previous flight.
    showFlash = true;
    flashObject = nullptr;
    gameObject()->layer = kPlayerProjectileLayer;
}

void NukeController::OnTriggerEnter2D(Collider2D* other) {
    // Colliders whose transform has no parent do not set the bomb off, nor do those with the tags
    // below.
    if (!other || !other->transform()->parent() || hasExploded || !gameObject()->activeInHierarchy()) return;
    for (const char* tag : {"Star", "Barrel", "FlyArea"}) {
        if (other->CompareTag(tag)) return;
    }
    StartCoroutine(Detonation(this));
}

void NukeController::DisableFlash() {
    showFlash = false;
    if (flashObject) flashObject->SetActive(false);
}

float NukeController::MetalHoleAngle() const {
    // Each call draws a new angle, so the metal holes of successive bombs differ.
    return Random::Range(0.0f, ExplosionKit::kMaxCraterTurn);
}

void NukeController::SpawnEffect(Vec2 at) {
    if (!showFlash) {
        PlaceEffect(PooledObjectType::NukeSkillExplosionNoFlash, at);
        return;
    }
    // The callback may run after the bomb is destroyed, so it holds a Ref and tests it instead of
    // using this.
    Ref<NukeController> self = this;
    PlaceEffect(PooledObjectType::NukeSkillExplosion, at, [self](GameObject& effect) {
        if (!self) return;
        if (Transform* child = effect.transform()->Find(kFlashChild)) self->flashObject = child->gameObject();
        // The stage may have been passed while the effect loaded.
        if (!self->showFlash && self->flashObject) self->flashObject->SetActive(false);
    });
}

}  // namespace ff
