/*
 * Runs one generator from its fade-in to its death. Start finds the bubble, lays the beam
 * invisibly and schedules a tween that raises the shared alpha, while FixedUpdate keeps the beam
 * joined to both ends. Both ways of dying go through DisableGenerator, and isDeactivated makes
 * that happen once.
 */
#include "src/world/ShieldGenerator.h"

#include <limits>

#include "engine/time/Tween.h"
#include "src/projectiles/ImpactLinks.h"
#include "src/world/EnemyShield.h"
#include "src/world/MachineImpacts.h"
#include "src/world/MachineWreck.h"

namespace ff {

namespace {
constexpr const char* kFadeInMethod = "FadeInBeam";

void SetAlpha(SpriteRenderer* look, float alpha) {
    if (look) look->color.a = alpha;
}
void SetAlpha(LineRenderer* line, float alpha) {
    if (!line) return;
    line->startColor.a = alpha;
    line->endColor.a = alpha;
}
}  // namespace

ShieldGenerator::ShieldGenerator() {
    BindMethod(kFadeInMethod, &ShieldGenerator::FadeInBeam);
}

EnemyShield* ShieldGenerator::Feeds() {
    if (!shieldLookedUp && !shieldTransform) {
        // The flag is set before the search, so a level without a bubble is searched once and not
        // on every call.
        shieldLookedUp = true;
        float best = std::numeric_limits<float>::max();
        for (EnemyShield* shield : GameObject::FindObjectsOfType<EnemyShield>(true)) {
            const float distance = (shield->transform()->position() - transform()->position()).Length();
            if (distance < best) {
                best = distance;
                shieldTransform = shield->transform();
            }
        }
    }
    return shieldTransform ? shieldTransform->gameObject()->GetComponent<EnemyShield>() : nullptr;
}

void ShieldGenerator::Start() {
    MachineImpacts::Install();
    Feeds();
    LayBeam();
    SetBeamAlpha(0.0f);
    Alert();
}

void ShieldGenerator::Alert() {
    if (alerted || isDeactivated) return;
    alerted = true;
    Invoke(kFadeInMethod, kFadeInDelay);
}

void ShieldGenerator::FadeInBeam() {
    // The tween's callback holds a Ref and tests it on each call, since the generator can be
    // destroyed while the fade is still running.
    Ref<ShieldGenerator> self(this);
    Tweens::To(
        gameObject(), [] { return 0.0f; },
        [self](float value) {
            if (self) self->SetBeamAlpha(value);
        },
        1.0f, kFadeInSeconds);
}

void ShieldGenerator::SetBeamAlpha(float value) {
    alpha = value;
    for (const Ref<SpriteRenderer>& glow : particles) SetAlpha(glow.Get(), value);
    SetAlpha(line1.Get(), value);
    SetAlpha(lineStart.Get(), value);
    // Values over a limit are skipped, not clamped, so the part keeps its last alpha from below
    // it: steps of 0.15 and then 0.25 leave the end glow at 0.15.
    if (value <= kEndGlowLimit) SetAlpha(lineEnd.Get(), value);
    if (value <= kBeamChildLimit) SetAlpha(line_child.Get(), value);
}

void ShieldGenerator::LayBeam() {
    if (!shieldTransform) return;
    const Vec2 from = transform()->position();
    const Vec2 to = shieldTransform->position();
    toShield = to - from;
    const float distance = toShield.Length();
    // A generator exactly at the bubble's centre has no beam direction, and the division below
    // would be by zero.
    if (distance <= 0.0f) return;
    const Vec2 direction = toShield / distance;
    const Vec2 start = from + direction * beamStartOffset;
    // The beam stops at the bubble's rim, not its centre: the local radius times the scale is the
    // distance to step back.
    const Vec2 end = to - direction * (shieldTransform->localScale().y * EnemyShield::kBubbleRadius);
    if (lineStart) lineStart->transform()->SetPosition(start);
    if (lineEnd) lineEnd->transform()->SetPosition(end);
    for (LineRenderer* beam : {line1.Get(), line_child.Get()}) {
        if (beam) beam->SetPositions({start, end});
    }
}

void ShieldGenerator::FixedUpdate() {
    if (isDeactivated) return;
    if (shieldTransform) LayBeam();
    // With the body gone, DisableGenerator finds explodable null and skips the scattering, but
    // still plays the sound and raises the event.
    if (!explodable) DisableGenerator(transform()->position());
}

void ShieldGenerator::DisableGenerator(Vec2) {
    if (isDeactivated) return;
    for (LineRenderer* beam : {line1.Get(), line_child.Get()}) SetAlpha(beam, 0.0f);
    SetAlpha(lineStart.Get(), 0.0f);
    SetAlpha(lineEnd.Get(), 0.0f);
    // Set before the event is raised, so a listener that calls back into DisableGenerator returns
    // at once.
    isDeactivated = true;
    if (explodable) {
        std::vector<Ref<GameObject>> parts;
        for (Transform* child : explodable->transform()->children()) parts.push_back(child->gameObject());
        // The pieces are given the generator's parent, because the generator itself is destroyed a
        // few lines below.
        MachineWreck::Scatter(parts, std::nullopt, transform()->parent());
    }
    ImpactLinks::PlaySound(AudioEventType::Generator_Explosion);
    generatorDisabled.Raise();
    Destroy(gameObject());
}

}  // namespace ff
