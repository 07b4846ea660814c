#pragma once
// An enemy shield bubble: it grows 0.3 s after the level starts and freezes what stands inside
// it; projectiles that reach it are absorbed with a ripple, solid things that touch it from
// outside are taken away, craters cut under it heal at once, and every damage source spares what
// lies inside it. It stands until every shield generator that feeds it has been disabled and
// collapses 0.5 s after the last one.
#include <optional>
#include <utility>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"

namespace ff {

class ShieldGenerator;

class EnemyShield : public Component {
public:
    // Rockets pass into it rather than explode on it, so that it absorbs them.
    static constexpr const char* kTag = "ShieldGen";
    static constexpr float kBubbleRadius = 1.28f;  // local units: the collider and the freeze circle
    static constexpr float kGrowDelay = 0.3f;      // s
    static constexpr float kGrowSeconds = 0.8f;
    static constexpr float kSmallScale = 0.1f;
    static constexpr float kCollapseDelay = 0.5f;       // s after the last generator
    static constexpr float kHitRearm = 0.3f;            // s between plain ripples
    static constexpr float kProjectileHitRearm = 0.1f;  // s between absorbed-projectile ripples
    static constexpr float kHealRearm = 0.04f;          // s
    static constexpr float kHealShare = 2.5f;           // of shieldSize: the ground heal's width and height
    static constexpr Vec2 kParking{-500.0f, -200.0f};

    std::vector<Ref<ShieldGenerator>> shieldGenerators;
    bool isDeactivated = false;
    float shieldSize = 5.0f;  // the full-grown uniform scale
    Ref<GameObject> particleParent;
    Ref<GameObject> hitWave, hitSparkle;  // the ripple of a plain hit
    Ref<GameObject> projectileHitWave, projectileHitSparkle, projectileHitSparkleBig;

    EnemyShield();

    // The level's bubbles that still stand, in the order they started.
    static std::vector<EnemyShield*> ActiveShields();

    // Strictly inside the bubble as it is now, widened by margin (a circle's radius).
    bool IsInsideShield(Vec2 point, float margin) const;
    // The top of the bubble, where the thunderstorm's bolts strike; with playHit, the ripple plays
    // there first.
    Vec2 GetShieldEdge(bool playHit);
    // Where a strike falling onto the point meets this bubble (its hit effect played there);
    // empty when the bubble does not cover the point.
    std::optional<Vec2> EdgeAbove(Vec2 point);

    // The ripple of a plain hit, at most once per kHitRearm.
    virtual void PlayHitEffect(Vec2 point);
    void PlayProjectileHitEffect(Vec2 point, bool big);
    bool isGrown() const;
    size_t frozenCount() const { return frozenBodies.size(); }

    void Start() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;
    void OnTriggerEnter2D(Collider2D* other) override;

protected:
    // False while the plain ripple is still re-arming; otherwise starts the re-arm.
    bool ArmHitEffect();
    // Degrees from the bubble's centre toward the point.
    float HitAngle(Vec2 point) const;
    void PlaySparkle(const Ref<GameObject>& sparkle, Vec2 point, float angle);
    void PlayAbsorbSound();
    SpriteRenderer* bubblePicture() const { return bubbleSprite.Get(); }

private:
    void FindGenerators();
    void FreezeBodiesInside();
    void Alert();
    void Grow();
    void OnGeneratorDisabled();
    void Collapse();
    void HealGround();
    void RearmHitEffect();
    void RearmProjectileHitEffect();
    void RearmHeal();

    Ref<CircleCollider2D> bubbleCollider;
    Ref<SpriteRenderer> bubbleSprite;
    bool alerted = false;
    Ref<AudioSource> absorbSound;
    // Each frozen body with its type before the freeze.
    std::vector<std::pair<Ref<Rigidbody2D>, RigidbodyType2D>> frozenBodies;
    std::vector<Subscription> generatorListeners;
    bool hitEffectReady = true;
    bool projectileEffectReady = true;
    bool healReady = true;
};

}  // namespace ff
