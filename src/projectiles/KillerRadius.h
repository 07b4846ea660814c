#pragma once
// The part of an explosion that hurts creatures: a circle trigger, tagged "impact", that damages
// every enemy collider it overlaps by its DamageKind, the player at most once, and sets off
// barrels, the caged mage's cage and cannon and shield generators. What an active enemy shield
// holds is spared. It removes itself 0.1 s after it is enabled; its first contact does not end it.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/CircleCollider2D.h"
#include "src/enemies/DamageKind.h"

namespace ff {

class KillerRadius : public Component {
public:
    static constexpr float kLifetime = 0.1f;  // s
    static constexpr int kDefaultPlayerDamage = 60;
    static constexpr const char* kTag = "impact";

    KillerRadius();

    // The circle must be cached already, so the template is active when it is created.
    void Setup(float radius, DamageKind kind, int playerDamage);
    void Deactivate();

    DamageKind damageKind() const { return kind; }
    int playerDamage() const { return damageToPlayer; }
    bool playerHit() const { return hasHitPlayer; }

    void Awake() override;
    void OnEnable() override;
    void OnTriggerEnter2D(Collider2D* other) override;

private:
    void HitEnemy(Collider2D* other);
    void HitDevice(Collider2D* other);
    void HitPlayer();

    Ref<CircleCollider2D> circle;
    DamageKind kind = DamageKind::Regular;
    int damageToPlayer = kDefaultPlayerDamage;
    bool hasHitPlayer = false;
};

}  // namespace ff
