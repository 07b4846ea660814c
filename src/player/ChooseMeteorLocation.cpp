/*
 * Carries the meteor skills from aiming to the rock's launch: PathDef describes the predicted
 * line, the marker methods show where it ends, and Launch works back from that end to the rock's
 * real start. startPoint links the stages, first as the head of the predicted line, then as the
 * spawn position SpawnStrike reads. The spawn waits for a camera callback and then for the rock's
 * template, so both steps hold the chooser through a Ref and test it first.
 */
#include "src/player/ChooseMeteorLocation.h"

#include "engine/core/Templates.h"
#include "engine/physics/LayerMask.h"
#include "src/frame/AssetLoader.h"
#include "src/frame/SceneReference.h"
#include "src/frame/SoundManager.h"
#include "src/player/StrikeLinks.h"
#include "src/projectiles/Projectile.h"

namespace ff {

ChooseMeteorLocation::ChooseMeteorLocation() {
    fallDirection = {0.5f, -0.5f};
    fallSpeed = 50.0f;
}

// meteorType is read here and again in SpawnStrike, so changing it between aiming and launch would
// show the path of one kind and drop the other.
StrikePathDef ChooseMeteorLocation::PathDef() const {
    const bool meteorite = meteorType == MeteorType::Meteorite;
    return {.start = startPoint,
            .velocity = initialVelocity,
            .probeRadius = meteorite ? meteoriteProbeRadius : meteorProbeRadius,
            .layerMask = meteorite ? LayerMask::GetMask({"Default", "Concrete", "enemy", "Ground",
                                                         "walkingEnemy", "player", "Shield"})
                                   : LayerMask::GetMask({"Ground", "Concrete"}),
            .ignoredTags = {"Fan", "Cable"},
            .maxPoints = maxPathPoints,
            .stepSeconds = timeStep};
}

void ChooseMeteorLocation::SetupMarkers() {
    aimParent = GameObject::Create("ParentAim");
    aimPointInstance = Templates::Create(aimPoint);
    if (aimPointInstance) aimPointInstance->transform()->SetParent(aimParent->transform(), false);
    // 35% across the view and startHeight above its top edge: with the edge at y = 18 and the
    // default 5, the start is at y = 23.
    startPoint = StrikeLinks::ViewToWorld({0.35f, 1.0f}) + Vec2{0.0f, startHeight};
    aimParent->transform()->SetPosition({startPoint.x, aimParent->transform()->position().y});
    aimArrowsInstance = Templates::Create(aimArrows);
    if (aimArrowsInstance) {
        aimArrowsInstance->transform()->SetParent(aimParent->transform(), false);
        aimArrowsInstance->transform()->SetRotation(arrowsAngle);
    }
}

float ChooseMeteorLocation::StartX() const {
    // With the finger at x = 50 the start is at x = 30, and a 45 degree line from there passes
    // under the finger 20 units below the start.
    return StrikeLinks::PointerWorldX() - kPointerShift;
}

void ChooseMeteorLocation::FollowPointer(float x) {
    if (aimParent) aimParent->transform()->SetPosition({x, aimParent->transform()->position().y});
}

void ChooseMeteorLocation::PlaceMarkers() {
    const Vec2 aim = PredictedPoint();
    if (aimPointInstance) aimPointInstance->transform()->SetPosition(aim);
    if (aimArrowsInstance) aimArrowsInstance->transform()->SetPosition(aim + arrowsOffset);
}

void ChooseMeteorLocation::Launch() {
    if (aimParent) aimParent->SetActive(false);
    // Equal shifts on both axes keep the aim point on the fall direction: an aim at (30, 2) starts
    // the rock at (-40, 72).
    startPoint = PredictedPoint() + Vec2{-kLaunchDistance, kLaunchDistance};
    StrikeLinks::RestoreShooting();
    Ref<ChooseMeteorLocation> self = this;
    StrikeLinks::ZoomOutForStrike(
        3.0f, 10.0f,
        [self] {
            if (!self) return;
            Required<SoundManager>([&](SoundManager& sound) {
                self->fallSound = sound.PlayEvent(AudioEventType::Meteor_Falling);
            });
        },
        [self] {
            if (self) self->SpawnStrike();
        });
}

void ChooseMeteorLocation::SpawnStrike() {
    const PooledObjectType key =
        meteorType == MeteorType::Meteorite ? PooledObjectType::Meteorite : PooledObjectType::Meteor;
    Ref<ChooseMeteorLocation> self = this;
    AssetLoader::GetPooledObject(key).ContinueWith([self](GameObject* const& rockTemplate) {
        if (!self) return;
        // Scheduled before the template test, so the chooser is removed even when no rock can be
        // made.
        Destroy(self->gameObject(), kRemoveAfter);
        if (!rockTemplate) return;
        GameObject* rock = Instantiate(rockTemplate);
        rock->transform()->SetPosition(self->startPoint);
        rock->SetActive(true);
        if (auto* projectile = rock->GetComponent<Projectile>())
            projectile->Shoot(self->fallDirection, self->fallSpeed);
        self->meteor = rock;
    });
}

void ChooseMeteorLocation::Update() {
    KeepFallSound(false, meteor && meteor->activeInHierarchy());
}

void ChooseMeteorLocation::OnChooserDestroyed() {
    // aimParent is created as an object of its own, not under the chooser, so it has to be
    // destroyed separately.
    if (aimParent) Destroy(aimParent.Get());
}

}  // namespace ff
