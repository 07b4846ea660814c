/*
 * Runs the nuke skill from its intro through aiming to the falling bomb, switching the start, idle
 * and end objects as it goes. Launch only begins the sound and a timer; SpawnBomb then asks for
 * the template and drops the bomb at startPoint. isBombSpawned and bomb together tell Update
 * whether the bomb is still to come, falling or gone.
 */
#include "src/player/ChooseNukeLocation.h"

#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "src/frame/AssetLoader.h"
#include "src/frame/SceneReference.h"
#include "src/frame/SoundManager.h"
#include "src/player/StrikeLinks.h"

namespace ff {

ChooseNukeLocation::ChooseNukeLocation() {
    fallDirection = {0.0f, -1.0f};
    fallSpeed = 20.0f;
    // Launch reaches SpawnBomb by this name through Invoke, so the two strings have to match.
    BindMethod("SpawnBomb", &ChooseNukeLocation::SpawnBomb);
}

StrikePathDef ChooseNukeLocation::PathDef() const {
    return {.start = startPoint,
            .velocity = initialVelocity,
            .gravityScale = kGravityScale,
            .probeRadius = probeRadius,
            .layerMask = LayerMask::GetMask({"Ground", "Shield", "Concrete"}),
            .ignoredTags = {"Fan"},
            .maxPoints = maxPathPoints,
            .stepSeconds = timeStep};
}

void ChooseNukeLocation::SetupMarkers() {
    if (redRectangle) {
        redRectangle->transform()->SetPosition(StrikeLinks::ViewToWorld({0.5f, 0.0f}));
        redRectangle->SetActive(true);
    }
    // Half a view height above the top edge: for a view from y = 0 to y = 36 this is y = 54.
    startPoint = StrikeLinks::ViewToWorld({0.5f, 1.5f});
    StartCoroutine(Intro());
}

Routine ChooseNukeLocation::Intro() {
    if (start) start->SetActive(true);
    co_await WaitForSeconds(kIntroSeconds);
    if (start) start->SetActive(false);
    if (idle) idle->SetActive(true);
}

float ChooseNukeLocation::StartX() const {
    // The bomb drops straight down, so its start needs no sideways shift from the finger.
    return StrikeLinks::PointerWorldX();
}

void ChooseNukeLocation::FollowPointer(float x) {
    if (redRectangle) redRectangle->transform()->SetPosition({x, redRectangle->transform()->position().y});
}

void ChooseNukeLocation::PlaceMarkers() {
    if (crosshair) crosshair->transform()->SetPosition(PredictedPoint());
}

void ChooseNukeLocation::Launch() {
    if (idle) idle->SetActive(false);
    if (end) end->SetActive(true);
    if (redRectangle) redRectangle->SetActive(false);
    Required<SoundManager>(
        [&](SoundManager& sound) { fallSound = sound.PlayEvent(AudioEventType::Nuke_Bomb_Fall); });
    Invoke("SpawnBomb", kSpawnDelay);
}

void ChooseNukeLocation::SpawnBomb() {
    Ref<ChooseNukeLocation> self = this;
    AssetLoader::GetPooledObject(PooledObjectType::NukeSkillBomb)
        .ContinueWith([self](GameObject* const& bombTemplate) {
            if (!self) return;
            if (bombTemplate) {
                GameObject* dropped = Instantiate(bombTemplate);
                dropped->transform()->SetPosition(self->startPoint);
                if (auto* body = dropped->GetComponent<Rigidbody2D>())
                    body->SetVelocity(self->fallDirection * self->fallSpeed);
                self->bomb = dropped;
            }
            // Reached even when no template came: shooting returns, the chooser is removed and
            // Update takes the bomb as gone.
            self->isBombSpawned = true;
            StrikeLinks::RestoreShooting();
            Destroy(self->gameObject(), kRemoveAfter);
        });
}

void ChooseNukeLocation::Update() {
    // bomb is also empty before the drop, so the flag separates a bomb not yet made from one
    // already destroyed. In the second between launch and drop, bombGone is therefore false.
    const bool bombGone = isBombSpawned && !bomb;
    KeepFallSound(bombGone, launched && !bombGone);
}

}  // namespace ff
