/*
 * Applies the fan's wind to bodies and keeps its look and sound in step with its power. Start
 * caches the wind vectors and the overlap filter, FixedUpdate applies them to what lies in the
 * area, and Update turns the blades and starts or stops the hum. DestroyFan is the one-way end: it
 * scatters the parts and shuts off the area and the particles.
 */
#include "src/world/FanController.h"

#include <cmath>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"
#include "src/enemies/EnemyController.h"
#include "src/frame/SoundManager.h"
#include "src/projectiles/KillerRadius.h"
#include "src/world/MachineImpacts.h"

namespace ff {

namespace {
constexpr std::array<const char*, 4> kIgnoreTags = {"Rocket", "SkillRocket", "NukeBomb", "Generator"};

bool IsIgnored(const Collider2D& collider) {
    for (const char* tag : kIgnoreTags) {
        if (collider.CompareTag(tag)) return true;
    }
    return false;
}

}  // namespace

bool FanController::IsLivingEnemy(const Collider2D& collider) {
    if (!collider.CompareTag("Enemy")) return false;
    const EnemyController* enemy = EnemyController::FromCollider(&collider);
    // A collider tagged Enemy without a controller counts as living, so the wind leaves it alone.
    return !enemy || !enemy->isDead;
}

bool FanController::IsOperational() const {
    return isPowerDriven ? hasPower : fanBody && fanBody->activeSelf();
}

Vec2 FanController::FanBlow(Vec2 point) const {
    const float distance = (transform()->position() - point).Length();
    // With Const 1, K1 2 and K2 0.5, a point 2 units away gets 1 + 2 / e = 1.74 units/s per step;
    // a pulling fan gives -1.74. Distance changes the strength, not the axis.
    const Vec2 blow = constVector + k1Vector / std::exp(K2 * distance);
    return pushing ? blow : blow * -1.0f;
}

void FanController::Start() {
    MachineImpacts::Install();
    pushing = fanType == FanType::Pushing;
    if (pullingParticle) pullingParticle->SetActive(!pushing);
    if (pushingParticle) pushingParticle->SetActive(pushing);
    ListenToCables();
    const Vec2 up = transform()->up();
    // Cached once, so a fan turned after Start keeps blowing along its old axis, and FanBlow needs
    // Start to have run.
    constVector = up * Const;
    k1Vector = up * K1;
    area = GetComponent<Collider2D>();
    filter.useTriggers = true;
    filter.SetLayerMask(LayerMask::GetMask(
        {"Default", "enemy", "playerProjectile", "enemyHand", "penetratingProjectile", "Triggers"}));
}

void FanController::FixedUpdate() {
    if (IsOperational()) Blow();
    // The speed falls by 1 per second, so blades at full speed stand still one second after the
    // power goes.
    if (isPowerDriven && !hasPower && animationSpeed > 0.0f)
        animationSpeed = std::max(0.0f, animationSpeed - Time::fixedDeltaTime());
}

void FanController::Blow() {
    if (!area || !area->enabled()) return;
    const int count = area->Overlap(filter, blown);
    for (int i = 0; i < count; ++i) {
        Collider2D* collider = blown[static_cast<size_t>(i)];
        Rigidbody2D* body = collider->attachedRigidbody();
        if (!body) continue;
        // A rocket's trigger passes while its solid colliders are skipped by tag, so they do not
        // add a second push to the same body.
        const bool rocket = collider->isTrigger() && collider->CompareTag("Rocket");
        if (!rocket && (IsIgnored(*collider) || IsLivingEnemy(*collider))) continue;
        body->SetVelocity(body->velocity() + FanBlow(body->position()));
    }
}

void FanController::Update() {
    if (blades && animationSpeed > 0.0f)
        blades->SetLocalRotation(blades->localRotation() - kBladeSpeed * animationSpeed * Time::deltaTime());
    const bool shouldHum = IsOperational() && Time::timeScale() != 0.0f;
    // Pausing the game also ends the hum; with hum null again, a later frame starts a new one.
    if (hum && !shouldHum) {
        StopHum();
    } else if (!hum && shouldHum) {
        if (SoundManager* sound = SoundManager::Instance())
            hum = sound->PlayEventRepeatable(AudioEventType::Fan_Static, 0.0f);
    }
}

void FanController::StopHum() {
    if (hum) Destroy(hum->gameObject());
    hum = nullptr;
}

void FanController::OnDisable() {
    // Update, which otherwise ends the hum, does not run while the component is disabled.
    StopHum();
}

void FanController::Deactivate() {
    if (!LosePower()) return;
    if (pushingParticle) pushingParticle->SetActive(false);
    if (pullingParticle) pullingParticle->SetActive(false);
}

void FanController::DestroyFan(const std::optional<BlastCircle>& blast) {
    if (destroyed) return;
    destroyed = true;
    // The parts are children of one assembly, so the first part's parent is enough to hide it.
    if (!fanExplodables.empty() && fanExplodables.front()) {
        if (Transform* assembly = fanExplodables.front()->transform()->parent())
            assembly->gameObject()->SetActive(false);
    }
    MachineWreck::Scatter(fanExplodables, blast, transform()->parent());
    if (blades) blades->gameObject()->SetActive(false);
    if (fanBody) fanBody->SetActive(false);
    // A power-driven fan ignores fanBody when it reports whether it works, so the disabled area is
    // what surely stops Blow.
    if (area) area->SetEnabled(false);
    Deactivate();
}

void FanController::OnTriggerEnter2D(Collider2D* other) {
    if (destroyed || !other->CompareTag(KillerRadius::kTag) || !other->GetComponent<KillerRadius>()) return;
    const Vec2 assembly = fanBody ? fanBody->transform()->position() : transform()->position();
    // The wind area can reach much farther than the fan itself: a killer radius entering it 7
    // units away changes nothing.
    if ((other->transform()->position() - assembly).Length() < kImpactReach) DestroyFan();
}

}  // namespace ff
