/*
 * Drives a rocket that switches between free flight and tunnelling. A contact goes through
 * DigOrExplode to StartDigging, which makes the body kinematic and launches DigRoutine; each step
 * of that routine pays from the budget, looks for terrain and then cuts, stops, restarts or
 * explodes. The digging flag ties the parts together: Update uses it for aim and sound,
 * FixedUpdate for path checks, and the routine to know when to end. savedVelocity carries the
 * flight speed across a dig, so StopDigging has to come before any restart.
 */
#include "src/projectiles/DiggingRocketController.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/physics/ContactFilter2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/terrain/DestructibleSprite.h"
#include "engine/terrain/DestructibleTerrain.h"
#include "engine/time/Time.h"
#include "src/frame/SoundManager.h"
#include "src/projectiles/ParticleEmitter.h"

namespace ff {

namespace {

constexpr float kMinDigInterval = 0.05f;  // s; a dig step never comes every frame
constexpr float kLookAhead = 0.25f;       // units beyond the edge of the last cut

bool StartsWith(std::string_view text, std::string_view prefix) {
    // A text shorter than the prefix gives a shorter substr and simply compares unequal.
    return text.substr(0, prefix.size()) == prefix;
}

// a + (b - a) t with the difference wrapped into (-180, 180] degrees.
float LerpAngle(float a, float b, float t) {
    // From 350 to 10 the raw difference is -340, which wraps to 20, so t = 0.5 gives 360; the
    // result itself is not wrapped.
    float delta = std::fmod(b - a, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    if (delta <= -180.0f) delta += 360.0f;
    return a + delta * std::clamp(t, 0.0f, 1.0f);
}

}  // namespace

void DiggingRocketController::Awake() {
    BasicRocketController::Awake();
    if (colliderObj) digCollider = colliderObj->GetComponent<CircleCollider2D>();
    groundMask = LayerMask::GetMask({"Ground", "Concrete"});
    projectileLayer = LayerMask::NameToLayer("playerProjectile");
    undergroundLayer = LayerMask::NameToLayer("undergroundObjects");
}

void DiggingRocketController::OnEnable() {
    ResetRocket();
    digSpeedsValid = groundDiggingSpeed > 0.0f && concreteDiggingSpeed > 0.0f;
    if (!digSpeedsValid) {
        Log::Error("Digging rocket \"", gameObject()->name, "\" has a digging speed of 0 or less (ground ",
                   groundDiggingSpeed, ", concrete ", concreteDiggingSpeed, "); it explodes without digging");
    }
    if (Rigidbody2D* body = Body()) body->SetBodyType(RigidbodyType2D::Dynamic);
    digging = false;
    currentSurface = DiggingSurface::None;
    // A budget of exactly 0 is not unlimited: the first dig step takes it below zero and the
    // rocket explodes without a cut.
    durability = diggingDurability < 0.0f ? Rules().unlimitedDurability : diggingDurability;
}

void DiggingRocketController::Update() {
    Projectile::Update();
    if (!isActiveAndEnabled()) return;
    // Underground the rocket keeps the angle it entered with.
    if (!digging) PointAlongFlight();
    const bool paused = Time::timeScale() == 0.0f;
    // The loop is destroyed on pause rather than muted; the branch below starts a new one when
    // time runs again and the rocket is still digging.
    if (digSound && (!digging || paused)) {
        StopDigSound();
    } else if (!digSound && digging && !paused) {
        if (SoundManager* sound = SoundManager::Instance())
            digSound = sound->PlayEventRepeatable(AudioEventType::Digging, 0.0f);
    }
}

void DiggingRocketController::StopDigSound() {
    if (digSound) Destroy(digSound->gameObject());
    digSound = nullptr;
}

void DiggingRocketController::FixedUpdate() {
    // Underground the rocket moves through its own tunnel: the surfaces on that path are not hits.
    if (digging) {
        ForgetPath();
        return;
    }
    BasicRocketController::FixedUpdate();
}

bool DiggingRocketController::IsIndestructible(const GameObject& terrain) {
    return StartsWith(terrain.name, "InDestructibleGround");
}

DiggingRocketController::DiggingSurface DiggingRocketController::SurfaceOf(const GameObject& terrain) {
    const Transform* parent = terrain.transform()->parent();
    return parent && StartsWith(parent->gameObject()->name, "Ground") ? DiggingSurface::Ground
                                                                       : DiggingSurface::Concrete;
}

void DiggingRocketController::OnValidImpact(Collider2D* other) {
    DigOrExplode(other);
}

void DiggingRocketController::DigOrExplode(Collider2D* other) {
    const bool terrain = LayerMask::Contains(groundMask, other->gameObject()->layer);
    // Invalid speeds are tested first because StartDigging divides by the speed.
    if (!digSpeedsValid || !terrain || IsIndestructible(*other->gameObject())) {
        ExplodeOnHit(other);
    } else if (gameObject()->activeInHierarchy()) {
        StartDigging(other->gameObject(), DiggingSurface::None);
    }
}

void DiggingRocketController::StartDigging(const GameObject* terrain, DiggingSurface kind) {
    // The digging check also keeps a second contact from launching a second DigRoutine.
    if (digging || hasExplodedFlag() || !terrain) return;
    currentSurface = kind == DiggingSurface::None ? SurfaceOf(*terrain) : kind;
    Rigidbody2D* body = Body();
    if (!body) return;
    // Saved before the slowdown below. StopDigging restores it, and TerrainHere takes its heading
    // from it while digging.
    savedVelocity = body->velocity();
    const float speed = currentSurface == DiggingSurface::Ground ? groundDiggingSpeed : concreteDiggingSpeed;
    // A digging speed of 20 moves the rocket at 2 units/s.
    body->SetVelocity(savedVelocity.Normalized() * (speed * kSpeedFactor));
    body->SetBodyType(RigidbodyType2D::Kinematic);
    digging = true;
    SetDiggingLayer(undergroundLayer);
    OnDigStart();
    // A steep dig steps less often than a shallow one.
    float z = std::fmod(transform()->rotation(), 360.0f);
    if (z < 0.0f) z += 360.0f;
    // Folds a downward tilt onto its upward twin: 330 degrees becomes 30, so t is 1/3.
    const float w = z > 90.0f ? 360.0f - z : z;
    const float t = std::clamp(w / 90.0f, 0.0f, 1.0f);
    const DigRules rules = Rules();
    // With the default rules, speed 20 and t = 1/3 the interval runs from 0.4 towards 0.8 s and
    // comes to about 0.53 s. At speed 400 a level dig would give 0.02 s and is raised to 0.05 s.
    interval = std::max(kMinDigInterval, LerpAngle(rules.shallowSteps / speed, rules.steepSteps / speed, t));
    StartCoroutine(DigRoutine());
}

void DiggingRocketController::StopDigging() {
    if (Rigidbody2D* body = Body()) {
        body->SetBodyType(RigidbodyType2D::Dynamic);
        body->SetVelocity(savedVelocity);
    }
    SetDiggingLayer(projectileLayer);
    digging = false;
}

void DiggingRocketController::SetDiggingLayer(int layer) {
    gameObject()->layer = layer;
    // The collider can sit on an object of its own, so both need the layer.
    if (colliderObj) colliderObj->layer = layer;
}

GameObject* DiggingRocketController::TerrainHere() {
    if (digCollider) {
        ContactFilter2D filter;
        filter.SetLayerMask(groundMask);
        // One slot is enough, as any touching terrain piece answers the question.
        std::array<Collider2D*, 1> found{};
        if (digCollider->Overlap(filter, found) > 0 && found[0]) return found[0]->gameObject();
    }
    // Static terrain is outlined by surface chains, which have no inside, and the last cut has
    // cleared the rocket's own place: the texels just beyond that cut, ahead along the way it
    // digs, tell whether it is still in the terrain.
    const Rigidbody2D* body = Body();
    Vec2 heading = digging ? savedVelocity : (body ? body->velocity() : Vec2{});
    // A rocket almost at rest has no usable direction; the zero heading makes the probe fall on
    // its own position.
    heading = heading.Length() > 1e-4f ? heading.Normalized() : Vec2{};
    // With the default stamp size of 2 the probe lies 1.25 units ahead. It grows with digStampSize
    // so that it stays past the cut.
    const Vec2 ahead = Vec2(transform()->position()) + heading * (digStampSize * 0.5f + kLookAhead);
    for (DestructibleSprite* sprite : DestructibleSprite::All()) {
        if (!LayerMask::Contains(groundMask, sprite->gameObject()->layer)) continue;
        const Vec2 texel = sprite->LocalToTexel(sprite->transform()->InverseTransformPoint(ahead));
        // Floor puts -0.3 in texel -1, where a bare cast would give texel 0.
        if (sprite->alpha().IsSolid(static_cast<int>(std::floor(texel.x)), static_cast<int>(std::floor(texel.y))))
            return sprite->gameObject();
    }
    return nullptr;
}

Routine DiggingRocketController::DigRoutine() {
    while (true) {
        co_await WaitForSeconds{interval};
        // The rocket may have exploded or stopped digging during the wait, so the state is read
        // again after it.
        if (!digging || hasExplodedFlag()) co_return;
        // The cost is paid before the cut: a budget of 1.0 s at 0.4 s per step leaves 0.6, 0.2,
        // then -0.2, which makes two cuts and explodes on the third step.
        durability -= StepCost();
        if (durability < 0.0f) {
            ExplodeOnHit(digCollider.Get());
            co_return;
        }
        GameObject* terrain = TerrainHere();
        if (!terrain) {
            StopDigging();
            // Without an exit timer the shot flies on until a contact it cannot dig.
            if (!Rules().explodesAfterLeaving) co_return;
            co_await WaitForSeconds{explodeTimerOnExit};
            if (hasExplodedFlag()) co_return;
            GameObject* again = TerrainHere();
            if (!again) {
                ExplodeOnHit(digCollider.Get());
            } else if (!IsIndestructible(*again)) {
                currentSurface = SurfaceOf(*again);
                // Cuts at once, since the new routine waits a full interval before its first step.
                // The surface has to be set before this call. If a contact already restarted the
                // dig during the wait, StartDigging returns and that routine carries on alone.
                DigStep();
                StartDigging(again, currentSurface);
            }
            co_return;
        }
        if (SurfaceOf(*terrain) != currentSurface) {
            // Restoring the flight velocity first matters: otherwise StartDigging would save the
            // tenfold slower digging velocity as the one to leave with. This routine then ends, as
            // the restart launches its own.
            StopDigging();
            StartDigging(terrain, SurfaceOf(*terrain));
            co_return;
        }
        DigStep();
    }
}

void DiggingRocketController::DigStep() {
    if (currentSurface == DiggingSurface::None) return;
    const bool ground = currentSurface == DiggingSurface::Ground;
    const Vec2 at = digCollider ? Vec2(digCollider->transform()->position()) : transform()->position();
    if (ParticleEmitter* effects = ParticleEmitter::Instance()) {
        if (ground) {
            effects->GroundDig(at, kDigParticles);
        } else {
            effects->ConcreteDig(at, kDigParticles);
        }
    }
    DestructibleTerrain::Stamp({.shape = diggingShape,
                                .centre = DigCentre(),
                                .width = digStampSize,
                                .height = digStampSize,
                                .angle = 0.0f,
                                .layerMask = ground ? ExplosionKit::kGroundMask : ExplosionKit::kConcreteMask});
}

PooledObjectType DiggingRocketController::DestructionRadiusTemplate() const {
    return destructionType == DestructionType::Regular ? PooledObjectType::DestructionRadius
                                                       : PooledObjectType::CompleteDestructionRadius;
}

void DiggingRocketController::ExplodeOnHit(Collider2D* other) {
    if (hasExplodedFlag()) return;
    // Cleared first so that a waiting DigRoutine ends when it wakes and Update does not start the
    // sound again.
    digging = false;
    StopDigSound();
    BasicRocketController::ExplodeOnHit(other);
}

}  // namespace ff
