// The debris helpers of Explodable: timed disintegration, shader dissolve and scorch trails.
#include <memory>

#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer2D.h"
#include "engine/time/Tween.h"
#include "src/frame/SceneReference.h"
#include "src/projectiles/ParticleEmitter.h"
#include "src/world/Explodable.h"
#include "src/world/MaterialDef.h"

namespace ff {

namespace {

constexpr int kDustTicks = 10;
constexpr int kParkTick = 7;  // the piece vanishes here; the last ticks dust its old place
constexpr float kTickSeconds = 0.04f;
// The amount falls from 1 to 0 linearly, so with a duration of 2 s the collider goes after about
// 1.4 s of dissolving.
constexpr float kColliderOffBelow = 0.3f;  // dissolve amount

}  // namespace

// Does nothing without the effects service or without something to follow. When both a body and a
// target are given, the body wins and the target is dropped.
void Explodable::GetScorch(ScorchType type, Rigidbody2D* body, Transform* target) {
    ParticleEmitter* effects = ParticleEmitter::Instance();
    if (!effects || (!body && !target)) return;
    if (body) target = nullptr;
    switch (type) {
        case ScorchType::Fire:
            effects->GetFireOrSmokeScorch(body, target);
            break;
        case ScorchType::Smoke:
            effects->GetSmokeOrFireScorch(body, target);
            break;
        case ScorchType::RandomOrNothing:
            // A draw of 0 leaves the piece without a trail; otherwise this case acts like Random.
            if (Random::Range(0, 2) == 0) return;
            effects->GetRandomScorch(body, target);
            break;
        case ScorchType::Random:
            effects->GetRandomScorch(body, target);
            break;
    }
}

Routine Explodable::DissolveParticle(Ref<GameObject> piece, float minTime, float maxTime, float) {
    co_await WaitForSeconds{Random::Range(minTime, maxTime)};
    // The piece may have been destroyed during the wait, so the reference is tested again after
    // each pause.
    if (!piece) co_return;
    // The piece's tag names its material, and so its dust.
    const auto dust = MaterialDef::OfTagged(*piece).dust;
    Vec2 last;
    for (int tick = 0; tick < kDustTicks; ++tick) {
        if (!piece) co_return;
        // Ticks 0 to 6 follow the moving piece. Tick 7 still dusts the place noted at tick 6 and
        // then parks the piece, and ticks 8 and 9 dust that same place, so no dust appears at the
        // parking spot.
        if (tick < kParkTick) last = piece->transform()->position();
        Required<ParticleEmitter>([&](ParticleEmitter& effects) { (effects.*dust)(last); });
        if (tick == kParkTick) {
            piece->transform()->SetPosition(kParking);
            piece->SetActive(false);
        }
        co_await WaitForSeconds{kTickSeconds};
    }
}

void Explodable::DissolveParticleWithShader(GameObject* piece, float minDelay, float maxDelay,
                                            float duration) {
    if (!piece) return;
    // A mesh renderer is preferred and a sprite renderer is the fallback; a piece with neither is
    // left as it is and not destroyed.
    Renderer* renderer = piece->GetComponent<MeshRenderer2D>();
    if (!renderer) renderer = piece->GetComponent<SpriteRenderer>();
    if (!renderer) return;
    Material* material = renderer->material();
    material->shader = Material::kDissolveShader;
    // Full amount from the start, so the piece looks whole during the random delay before the
    // tween runs.
    material->SetFloat(Material::kDissolveAmount, 1.0f);

    Ref<GameObject> self = piece;
    Ref<Renderer> drawn = renderer;
    Ref<Collider2D> collider = piece->GetComponent<Collider2D>();
    // The amount and the flag live on the heap, shared by the tween's callbacks, because this
    // function returns long before they run.
    auto amount = std::make_shared<float>(1.0f);
    auto colliderOff = std::make_shared<bool>(false);
    Tweens::To(
        piece, [amount] { return *amount; },
        [amount, colliderOff, drawn, collider, self](float value) {
            *amount = value;
            if (drawn) drawn->material()->SetFloat(Material::kDissolveAmount, value);
            // The flag makes the switch happen once, although the setter keeps being called with
            // values below the threshold.
            if (value < kColliderOffBelow && !*colliderOff && self) {
                *colliderOff = true;
                if (collider) collider->SetEnabled(false);
            }
        },
        0.0f, duration)
        .SetDelay(Random::Range(minDelay, maxDelay))
        .SetEase(Ease::Linear)
        .OnComplete([self] {
            if (self) Destroy(self.Get());
        });
}

}  // namespace ff
