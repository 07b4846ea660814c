/*
 * Carries a chest to the player by tweens alone: the hook set in Awake finds the chest behind a
 * collider and calls GetReward, which first strips the physics.
 */
#include "src/world/Chest.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Tween.h"
#include "src/player/PlayerDynamicHolder.h"
#include "src/projectiles/ImpactHooks.h"

namespace ff {

Chest* Chest::FromCollider(const Collider2D* collider) {
    return collider ? collider->gameObject()->GetComponentInParent<Chest>() : nullptr;
}

void Chest::Awake() {
    // The hook holds no chest, so it may outlive them.
    ImpactHooks& hooks = ImpactHooks::Get();
    if (!hooks.chestReward) {
        hooks.chestReward = [](Collider2D* collider) {
            if (Chest* chest = FromCollider(collider)) chest->GetReward();
        };
    }
}

void Chest::Start() {
    if (PlayerController* gunner = PlayerDynamicHolder::Gunner()) player = gunner->transform();
}

void Chest::GetReward() {
    // Without body and polygon, physics no longer moves the chest against the tweens.
    if (auto* body = GetComponent<Rigidbody2D>()) Destroy(body);
    if (auto* collider = GetComponent<PolygonCollider2D>()) Destroy(collider);
    Transform* t = transform();
    Tweens::MoveY(t, t->position().y + kRise, kRiseSeconds);
    Tweens::Rotate(t, kTip, kRiseSeconds).OnComplete([t] {
        Tweens::ShakePosition(t, kShakeSeconds, {kShakeStrength, kShakeStrength});
    });
    Ref<Transform> target = player;
    // Timeline with the current constants: rise and tip until 0.8 s, shake and swell until 1.8 s,
    // flight and shrinking until 2.8 s.
    Sequence::Create(gameObject())
        .AppendInterval(kRiseSeconds)
        .Append(Tweens::Scale(t, kSwell, kSwellSeconds))
        .OnComplete([t, target] {
            // The target is read once, at take-off; without a player the chest shrinks where it
            // is.
            if (target) Tweens::Move(t, target->position(), kFlySeconds);
            Tweens::Scale(t, 0.0f, kFlySeconds);
        });
}

}  // namespace ff
