#pragma once
// The wooden structure: takes damage from hard contacts, breaks apart above 800, and burns when
// fire particles hit it (blackens and dissolves over 7 s, then is switched off).
#include "engine/render/SpriteRenderer.h"
#include "src/world/Barricade.h"

namespace ff {

class Explodable;

class WoodBarricade : public Barricade {
public:
    static constexpr int lifePoints = 800;
    static constexpr float kBreakSize = 0.2f;     // units, radius of the break around the centre
    static constexpr float kLooseMass = 4.0f;     // kg of a piece falling off a remainder
    static constexpr float kLooseGravity = 3.6f;  // times gravity
    static constexpr float kBurnSeconds = 7.0f;
    static constexpr int kBurnPuffs = 25;             // flame emissions, kBurnPuffInterval apart
    static constexpr float kBurnPuffInterval = 0.2f;  // s
    static constexpr float kColliderOffBelow = 0.4f;  // dissolve amount that switches the collider off

    bool ignoreDamageFromCollisions = false;

    float RemainingLifePoints() const override { return lifePoints - damageReceived; }
    // The island split; split-off bodies get a new WoodBarricade.
    void FindIslands();
    // The wood's hold on the remainder of a partial break: undamaged, split by connectivity.
    static void TakeOverRemainder(GameObject& remainder);
    bool isBurning() const { return burning; }
    // The flames of burning wood: `puffs` emissions for the renderer, kBurnPuffInterval apart; it
    // ends early once the renderer is gone. Explosive barrels burn the same way.
    static Routine BurnPuffs(Ref<SpriteRenderer> renderer, int puffs);

    void Awake() override;
    void Start() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;
    void OnParticleCollision(GameObject* particles) override;

private:
    void CheckBreak();
    void Burn();

    Ref<Explodable> explodable;
    Ref<SpriteRenderer> spriteRenderer;
    Ref<PolygonCollider2D> polygonCollider;
    bool brokenUp = false;
    bool burning = false;
};

}  // namespace ff
