/*
 * Runs the shield bubble from growth to removal. Start measures the radius, holds the bodies
 * inside and starts the growth and the lifetime timer; Disappear, called by that timer or by
 * Update after a death, undoes this and destroys the object once it has shrunk. In between, the
 * trigger handlers sort what touches the bubble: tagged shots go to Absorb on entry, rockets only
 * after a second look at their distance, and explosions lead to RepairGround.
 */
#include "src/player/EnergyShieldController.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/terrain/DestructibleTerrain.h"
#include "engine/time/Tween.h"
#include "src/frame/SoundManager.h"
#include "src/player/PlayerController.h"
#include "src/player/PlayerDynamicHolder.h"
#include "src/projectiles/KillerRadius.h"
#include "src/projectiles/Projectile.h"

namespace ff {

namespace {
// "Rocket" is not listed because OnTriggerStay2D handles that tag; "SkillRocket" is a separate tag
// and is absorbed on entry.
constexpr std::string_view kAbsorbedTags[] = {"cannonBall", "Arrow", "Hammer", "SkillRocket", "NukeBomb"};
constexpr float kHitWeaponsTurn = 45.0f;  // degrees

bool HasAbsorbedTag(const Collider2D& collider) {
    return std::any_of(std::begin(kAbsorbedTags), std::end(kAbsorbedTags),
                       [&](std::string_view tag) { return collider.CompareTag(tag); });
}

void PlaySound(AudioEventType type, Ref<AudioSource>* kept = nullptr) {
    SoundManager* sound = SoundManager::Instance();
    AudioSource* source = sound ? sound->PlayEvent(type) : nullptr;
    // Written even when nothing played, which leaves the reference empty, so the next hit tries
    // the sound again.
    if (kept) *kept = source;
}

void PlayWithChildren(ParticleSystem* system) {
    if (!system) return;
    for (ParticleSystem* part : system->gameObject()->GetComponentsInChildren<ParticleSystem>(false)) {
        part->Play();
    }
}

// A missing gunner counts as dead, so the bubble also goes when there is no player object.
bool PlayerAlive() {
    PlayerController* gunner = PlayerDynamicHolder::Gunner();
    return gunner && !gunner->Health().IsDead();
}
}  // namespace

EnergyShieldController::EnergyShieldController() {
    BindMethod("EndOfLifetime", &EnergyShieldController::EndOfLifetime);
    BindMethod("RearmGroundHeal", &EnergyShieldController::RearmGroundHeal);
}

void EnergyShieldController::Start() {
    if (auto* circle = GetComponent<CircleCollider2D>()) {
        // Has to be measured before SetScale below, which shrinks this very object when bubble is
        // empty. A scale of 2 and a collider radius of 2.4 give 4.8 units; the absolute value
        // keeps a mirrored object's radius positive.
        radius = std::abs(transform()->localScale().x) * circle->radius();
    }
    FreezeBodiesInside();

    SetScale(kSmallScale);
    if (sparks) sparks->Play();
    Ref<EnergyShieldController> self(this);
    Tweens::To(
        gameObject(), [] { return kSmallScale; },
        [self](float value) {
            if (self) self->SetScale(value);
        },
        kFullScale, kGrowSeconds)
        .SetEase(Ease::InOutElastic);
    PlaySound(AudioEventType::Shield_Activate);
    Invoke("EndOfLifetime", lifetime);
}

void EnergyShieldController::Update() {
    if (isActive && !PlayerAlive()) Disappear(true);
}

void EnergyShieldController::FreezeBodiesInside() {
    const int mask = LayerMask::GetMask({"Default", "holder", "player"});
    for (Collider2D* collider : Physics2D::OverlapCircleAll(transform()->position(), radius, mask)) {
        Rigidbody2D* body = collider->attachedRigidbody();
        if (!body) continue;
        // A fan's blades turn inside the bubble; only its own "fan" part is held.
        if (body->gameObject()->CompareTag("Fan") && collider->gameObject()->name != "fan") continue;
        // One body can own several colliders and so turn up more than once. Only the first
        // sighting is recorded, because afterwards the body is already Static and its old type can
        // no longer be read from it.
        const bool recorded = std::any_of(frozenBodies.begin(), frozenBodies.end(),
                                          [&](const auto& entry) { return entry.first.Get() == body; });
        if (recorded) continue;
        frozenBodies.emplace_back(body, body->bodyType());
        body->SetBodyType(RigidbodyType2D::Static);
    }
}

void EnergyShieldController::Disappear(bool keepBodies) {
    if (!isActive) return;
    // Cleared first so that the shrinking starts once only: Update stops asking, and a second call
    // returns at the guard above.
    isActive = false;
    CancelInvoke("EndOfLifetime");
    // After a death the rag doll falls and the platform stays where the death put it; giving them
    // their old types back would hang the rag doll in the air or drop the platform.
    if (!keepBodies) {
        for (auto& [body, type] : frozenBodies) {
            // A body that is no longer Static was changed by something else during the shield, and
            // that newer type is kept.
            if (body && body->bodyType() == RigidbodyType2D::Static) body->SetBodyType(type);
        }
    }
    frozenBodies.clear();
    PlaySound(AudioEventType::Shield_Activate);
    Ref<EnergyShieldController> self(this);
    Tweens::To(
        gameObject(), [] { return kFullScale; },
        [self](float value) {
            if (self) self->SetScale(value);
        },
        kSmallScale, kGrowSeconds)
        .SetEase(Ease::InOutElastic)
        .OnComplete([self] {
            if (self) Destroy(self->gameObject());
        });
}

void EnergyShieldController::SetScale(float value) {
    Transform* picture = bubble ? bubble.Get() : transform();
    picture->SetLocalScale({value, value});
    // The sparks run at half the bubble's scale: 0.05 as it appears and 1.0 at full size.
    if (sparks) sparks->transform()->SetLocalScale({value * 0.5f, value * 0.5f});
}

void EnergyShieldController::OnTriggerEnter2D(Collider2D* other) {
    if (!other) return;
    // A hammer is absorbed with its flash and sound, but its object is not destroyed here.
    if (other->isTrigger() && HasAbsorbedTag(*other)) Absorb(other, !other->CompareTag("Hammer"));
    if (isGroundHealArmed && other->CompareTag(KillerRadius::kTag) && other->GetComponent<KillerRadius>()) {
        RepairGround();
    }
}

void EnergyShieldController::OnTriggerStay2D(Collider2D* other) {
    if (!other || !other->CompareTag("Rocket")) return;
    const float distance = (other->transform()->position() - transform()->position()).Length();
    auto entry = std::find_if(rocketEntryDistance.begin(), rocketEntryDistance.end(),
                              [&](const auto& seen) { return seen.first.Get() == other; });
    if (entry == rocketEntryDistance.end()) {
        // Entries of destroyed rockets are dropped only when a new one is added, which keeps the
        // list from growing with each shot. This invalidates entry, so the function returns
        // without using it again.
        std::erase_if(rocketEntryDistance, [](const auto& seen) { return !seen.first; });
        rocketEntryDistance.emplace_back(other, distance);
        return;
    }
    if (distance < entry->second && other->isTrigger()) Absorb(other, true);
}

void EnergyShieldController::Absorb(Collider2D* shot, bool destroy) {
    const Vec2 at = shot->transform()->position();
    if (auto* projectile = shot->gameObject()->GetComponentInParent<Projectile>()) projectile->Absorb();
    PlayHitEffect(at);
    if (!destroy) return;
    // The collider may sit on a child of the shot, so the object that owns the body is destroyed;
    // without a body, the collider's own object goes.
    Rigidbody2D* body = shot->attachedRigidbody();
    Destroy(body ? body->gameObject() : shot->gameObject());
}

void EnergyShieldController::PlayHitEffect(Vec2 at) {
    // The angle runs from the centre to the shot: one straight above gives 90 degrees for hit and
    // 135 for hitWeapons. hit only turns in place, while hitWeapons also moves to the shot.
    const Vec2 direction = (at - transform()->position()).Normalized();
    const float angle = std::atan2(direction.y, direction.x) * kRad2Deg;
    if (hit) {
        hit->transform()->SetRotation(angle);
        PlayWithChildren(hit.Get());
    }
    if (hitWeapons) {
        hitWeapons->transform()->SetPosition(at);
        hitWeapons->transform()->SetRotation(angle + kHitWeaponsTurn);
        PlayWithChildren(hitWeapons.Get());
    }
    // Shots absorbed while the last sound still plays add no new one.
    if (!absorbSound || !absorbSound->isPlaying()) PlaySound(AudioEventType::Shield_Absorb, &absorbSound);
}

void EnergyShieldController::RepairGround() {
    // Disarmed until the timer below calls RearmGroundHeal, so further explosion contacts in that
    // time do not stamp again.
    isGroundHealArmed = false;
    StampDef heal;
    heal.shape = groundStamp;
    heal.centre = transform()->position();
    // A radius of 4.8 gives a stamp 10.56 units across, a little wider than the 9.6 of the bubble,
    // so the repair reaches past the rim.
    heal.width = heal.height = kHealSizeFactor * radius;
    heal.mode = StampMode::Heal;
    for (int mask : {kGroundCraterMask, kConcreteCraterMask}) {
        heal.layerMask = mask;
        DestructibleTerrain::Stamp(heal);
    }
    Invoke("RearmGroundHeal", kHealRearmSeconds);
}

}  // namespace ff
